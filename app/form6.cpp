#include "app/form6.h"

#include "app/confirmclose.h"
#include "app/form1.h"
#include "toolkit/formtimer.h"
#include "toolkit/layoutrows.h"
#include "toolkit/picturebox.h"
#include "toolkit/windowset.h"

#include <QPushButton>

namespace {

WindowLayout form6Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("Kelvastin");
    layout.client = { 0, 0, 8745, 3345 };
    layout.icon = QStringLiteral(":/resources/icon.png");
    layout.maximizeBox = false;
    layout.movable = true;
    layout.visibleWhenLoaded = true;
    // The picture comes first so that every button is drawn over it. It is
    // 30 twips larger than the client area each way; the window's edge cuts
    // off that strip, and with it the same strip of Command6.
    layout.controls = {
        picture(QStringLiteral("Image1"), { 0, 0, 8775, 3375 }, QStringLiteral(":/resources/background.jpg")),
        timer(QStringLiteral("Timer1"), 1, QStringLiteral("1")),
        button(QStringLiteral("Command1"), { 240, 2640, 1335, 375 }, QStringLiteral("翻译界面"), kai(12)),
        button(QStringLiteral("Command2"), { 1920, 2640, 1335, 375 }, QStringLiteral("解密界面"), kai(12)),
        button(QStringLiteral("Command3"), { 3600, 2640, 1335, 375 }, QStringLiteral("加密界面"), kai(12)),
        button(QStringLiteral("Command4"), { 5280, 2640, 1455, 375 }, QStringLiteral("摩斯电码表"), kai(12)),
        button(QStringLiteral("Command5"), { 6960, 2640, 1455, 375 }, QStringLiteral("加密方法表"), kai(12)),
        button(QStringLiteral("Command6"), { 8160, 3120, 615, 255 }, QStringLiteral("作者"), std::nullopt),
    };
    layout.focusOrder = {
        QStringLiteral("Command6"), QStringLiteral("Command5"), QStringLiteral("Command4"),
        QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("Command1"),
    };
    return layout;
}

} // namespace

Form6::Form6(QWidget *parent)
    : FormWindow(form6Layout(), parent)
    , Image1(control<PictureBox>(QStringLiteral("Image1")))
    , Timer1(control<FormTimer>(QStringLiteral("Timer1")))
    , Command1(control<QPushButton>(QStringLiteral("Command1")))
    , Command2(control<QPushButton>(QStringLiteral("Command2")))
    , Command3(control<QPushButton>(QStringLiteral("Command3")))
    , Command4(control<QPushButton>(QStringLiteral("Command4")))
    , Command5(control<QPushButton>(QStringLiteral("Command5")))
    , Command6(control<QPushButton>(QStringLiteral("Command6")))
{
    connect(Timer1, &QTimer::timeout, this, &Form6::StartUpStep);
}

void Form6::Unload(bool &cancel)
{
    ConfirmClose(windowSet(), cancel);
}

// The Tag is the only record that the notice has been shown: "1" until the
// first tick, "0" ever after. The timer itself is never stopped.
void Form6::StartUpStep()
{
    bool isNumber = false;
    const double tag = Timer1->Tag().toDouble(&isNumber);
    if (!isNumber || tag != 1.0)
        return;

    WindowSet *windows = windowSet();
    if (!windows)
        return;
    // Notice first, main window last, so that there is never a moment with
    // no window of the program on screen.
    windows->setVisible<Form1>(true);
    Timer1->setTag(QString::number(0));
    windows->setVisible<Form6>(false);
}
