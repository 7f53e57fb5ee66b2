#include "app/form5.h"

#include "toolkit/layoutrows.h"

#include <QLabel>
#include <QPushButton>

namespace {

WindowLayout form5Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("作者");
    layout.client = { 60, 450, 6045, 3855 };
    layout.maximizeBox = false;
    layout.movable = true;
    layout.visibleWhenLoaded = false;
    // The name and the number are placeholders: the number starts with 0,
    // which no real account number does.
    layout.controls = {
        label(QStringLiteral("Label1"), { 360, 240, 1335, 375 }, QStringLiteral("制作者："), kai(14.25, true)),
        label(QStringLiteral("Label2"), { 720, 720, 4815, 735 }, QStringLiteral("示例作者（示例中学初二3班）"),
              kai(15)),
        label(QStringLiteral("Label3"), { 360, 1800, 1215, 375 }, QStringLiteral("QQ："), kai(14.25, true)),
        label(QStringLiteral("Label4"), { 480, 2280, 4575, 495 }, QStringLiteral("0000000（昵称：示例）"),
              kai(14.25)),
        label(QStringLiteral("Label5"), { 480, 2760, 4335, 375 }, QStringLiteral("如果有问题，请用QQ联系我！"),
              std::nullopt),
        button(QStringLiteral("Command1"), { 1800, 3240, 2055, 375 }, QStringLiteral("关闭"), kai(14.25)),
    };
    layout.focusOrder = { QStringLiteral("Command1") };
    return layout;
}

} // namespace

Form5::Form5(QWidget *parent)
    : FormWindow(form5Layout(), parent)
    , Label1(control<QLabel>(QStringLiteral("Label1")))
    , Label2(control<QLabel>(QStringLiteral("Label2")))
    , Label3(control<QLabel>(QStringLiteral("Label3")))
    , Label4(control<QLabel>(QStringLiteral("Label4")))
    , Label5(control<QLabel>(QStringLiteral("Label5")))
    , Command1(control<QPushButton>(QStringLiteral("Command1")))
{
}
