#include "app/form3.h"

#include "app/resourcetext.h"
#include "toolkit/layoutrows.h"
#include "toolkit/multilinetextbox.h"

#include <QLabel>
#include <QPushButton>

namespace {

WindowLayout form3Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("摩尔斯电码表");
    layout.client = { 60, 450, 9570, 6315 };
    layout.maximizeBox = false;
    layout.movable = true;
    layout.visibleWhenLoaded = false;
    layout.controls = {
        label(QStringLiteral("Label1"), { 3000, 120, 3855, 615 }, QStringLiteral("摩尔斯电码表"), kai(26.25)),
        multiLineBox(QStringLiteral("Text1"), { 360, 840, 8895, 4695 }, kai(12),
                     resourceText(QStringLiteral(":/resources/morse-reference.txt"))),
        button(QStringLiteral("Command2"), { 2640, 5640, 3735, 495 }, QStringLiteral("返回"), kai(21.75)),
    };
    layout.focusOrder = { QStringLiteral("Command2"), QStringLiteral("Text1") };
    return layout;
}

} // namespace

Form3::Form3(QWidget *parent)
    : FormWindow(form3Layout(), parent)
    , Label1(control<QLabel>(QStringLiteral("Label1")))
    , Text1(control<MultiLineTextBox>(QStringLiteral("Text1")))
    , Command2(control<QPushButton>(QStringLiteral("Command2")))
{
}
