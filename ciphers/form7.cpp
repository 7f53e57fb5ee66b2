#include "ciphers/form7.h"

#include "ciphers/decimaltobinary.h"
#include "ciphers/texttransforms.h"
#include "toolkit/layoutrows.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/prompts.h"

#include <QLocale>
#include <QPushButton>

namespace {

WindowLayout form7Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("明文加密");
    layout.client = { 60, 345, 8325, 4725 };
    layout.maximizeBox = true;
    layout.movable = true;
    layout.visibleWhenLoaded = true;
    layout.controls = {
        label(QStringLiteral("Label1"), { 2880, 120, 2295, 495 }, QStringLiteral("明文加密"), kai(24)),
        label(QStringLiteral("Label5"), { 360, 600, 1935, 375 }, QStringLiteral("明文："), kai(15)),
        multiLineBox(QStringLiteral("T1"), { 360, 960, 7815, 975 }, song(14.25)),
        label(QStringLiteral("Label4"), { 360, 2040, 1935, 375 }, QStringLiteral("暗文："), kai(15)),
        multiLineBox(QStringLiteral("T2"), { 360, 2400, 7815, 975 }, song(14.25)),
        label(QStringLiteral("Label2"), { 360, 3600, 2055, 495 }, QStringLiteral("凯撒移位法："), kai(15)),
        option(QStringLiteral("O1"), { 2040, 3600, 1095, 255 }, QStringLiteral("向前"), kai(10.5), false),
        option(QStringLiteral("O2"), { 2880, 3600, 735, 255 }, QStringLiteral("向后"), kai(10.5), true),
        label(QStringLiteral("Label3"), { 3720, 3600, 1575, 375 }, QStringLiteral("移动几位："), kai(14.25)),
        lineBox(QStringLiteral("T3"), { 5160, 3600, 375, 375 }),
        button(QStringLiteral("Command5"), { 7680, 3600, 495, 975 }, QStringLiteral("返回"), kai(14.25)),
        button(QStringLiteral("Command1"), { 360, 4200, 1575, 375 }, QStringLiteral("前后倒置"), kai(14.25)),
        button(QStringLiteral("Command2"), { 2040, 4200, 1695, 375 }, QStringLiteral("恺撒移位"), kai(14.25)),
        button(QStringLiteral("Command3"), { 3840, 4200, 1575, 375 }, QStringLiteral("栅栏易位"), kai(14.25)),
        button(QStringLiteral("Command4"), { 5520, 4200, 2055, 375 }, QStringLiteral("十进制转二进制"), kai(12)),
    };
    layout.focusOrder = {
        QStringLiteral("Command1"), QStringLiteral("O1"), QStringLiteral("O2"),
        QStringLiteral("T3"), QStringLiteral("T1"), QStringLiteral("T2"),
        QStringLiteral("Command2"), QStringLiteral("Command3"), QStringLiteral("Command4"),
        QStringLiteral("Command5"),
    };
    return layout;
}

} // namespace

Form7::Form7(QWidget *parent)
    : CipherWindow(form7Layout(), parent)
    , Command4(control<QPushButton>(QStringLiteral("Command4")))
    , Command5(control<QPushButton>(QStringLiteral("Command5")))
{
    connect(Command3, &QPushButton::clicked, this, &Form7::RailFenceMerge);
    connect(Command4, &QPushButton::clicked, this, &Form7::DecimalToBinary);
}

void Form7::RailFenceMerge()
{
    applyRailFence(ciphers::railFenceMerge);
}

void Form7::DecimalToBinary()
{
    // The number is typed the way the user writes numbers.
    const std::optional<QString> digits =
        ciphers::decimalToBinary(T1->text(), QLocale(), ShowPrompt);
    if (digits)
        T2->setText(*digits);
}
