#include "app/form4.h"

#include "app/resourcetext.h"
#include "toolkit/layoutrows.h"
#include "toolkit/multilinetextbox.h"

#include <QLabel>
#include <QPushButton>

namespace {

WindowLayout form4Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("加密方法表");
    layout.client = { 60, 450, 10020, 5850 };
    layout.maximizeBox = false;
    layout.movable = true;
    layout.visibleWhenLoaded = false;
    // Unlike the Morse table, this text has no font of its own and shows in
    // the window's default font.
    layout.controls = {
        label(QStringLiteral("Label1"), { 3600, 120, 2895, 615 }, QStringLiteral("加密方法表"), kai(26.25)),
        multiLineBox(QStringLiteral("Text1"), { 360, 720, 9375, 4335 }, std::nullopt,
                     resourceText(QStringLiteral(":/resources/cipher-methods.txt"))),
        button(QStringLiteral("Command2"), { 3000, 5160, 3735, 495 }, QStringLiteral("返回"), kai(21.75)),
    };
    layout.focusOrder = { QStringLiteral("Command2"), QStringLiteral("Text1") };
    return layout;
}

} // namespace

Form4::Form4(QWidget *parent)
    : FormWindow(form4Layout(), parent)
    , Label1(control<QLabel>(QStringLiteral("Label1")))
    , Text1(control<MultiLineTextBox>(QStringLiteral("Text1")))
    , Command2(control<QPushButton>(QStringLiteral("Command2")))
{
}
