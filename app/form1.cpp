#include "app/form1.h"

#include "app/confirmclose.h"
#include "app/form6.h"
#include "app/resourcetext.h"
#include "toolkit/layoutrows.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/windowset.h"

#include <QLabel>
#include <QPushButton>

namespace {

WindowLayout form1Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("使用须知");
    layout.client = { 0, 0, 7260, 4200 };
    layout.maximizeBox = false;
    layout.movable = false;
    layout.visibleWhenLoaded = false;
    layout.controls = {
        label(QStringLiteral("Label1"), { 2160, 120, 4215, 495 }, QStringLiteral("本产品使用须知："), kai(18, true)),
        multiLineBox(QStringLiteral("Text1"), { 240, 600, 6615, 2895 }, song(12),
                     resourceText(QStringLiteral(":/resources/notice.txt"))),
        button(QStringLiteral("Command1"), { 1200, 3720, 4695, 375 }, QStringLiteral("我接受且同意并继续"),
               kai(14.25)),
    };
    layout.focusOrder = { QStringLiteral("Text1"), QStringLiteral("Label1"), QStringLiteral("Command1") };
    return layout;
}

} // namespace

Form1::Form1(QWidget *parent)
    : FormWindow(form1Layout(), parent)
    , Label1(control<QLabel>(QStringLiteral("Label1")))
    , Text1(control<MultiLineTextBox>(QStringLiteral("Text1")))
    , Command1(control<QPushButton>(QStringLiteral("Command1")))
{
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
}

void Form1::Unload(bool &cancel)
{
    ConfirmClose(windowSet(), cancel);
}

// The main window comes back before the notice goes, as at start-up.
void Form1::Command1_Click()
{
    WindowSet *windows = windowSet();
    if (!windows)
        return;
    windows->setVisible<Form6>(true);
    windows->setVisible<Form1>(false);
}
