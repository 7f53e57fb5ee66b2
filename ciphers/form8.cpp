#include "ciphers/form8.h"

#include "ciphers/texttransforms.h"
#include "toolkit/layoutrows.h"

#include <QPushButton>

namespace {

WindowLayout form8Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("解密区");
    layout.client = { 60, 345, 8400, 4755 };
    layout.maximizeBox = true;
    layout.movable = true;
    layout.visibleWhenLoaded = true;
    layout.controls = {
        label(QStringLiteral("Label1"), { 2760, 120, 2295, 495 }, QStringLiteral("暗文解密"), kai(24)),
        label(QStringLiteral("Label4"), { 240, 600, 1935, 375 }, QStringLiteral("暗文："), kai(15)),
        multiLineBox(QStringLiteral("T1"), { 240, 960, 7815, 975 }, song(14.25)),
        label(QStringLiteral("Label5"), { 240, 2040, 1935, 375 }, QStringLiteral("明文："), kai(15)),
        multiLineBox(QStringLiteral("T2"), { 240, 2400, 7815, 975 }, song(14.25)),
        label(QStringLiteral("Label2"), { 240, 3600, 2055, 495 }, QStringLiteral("凯撒移位法："), kai(15)),
        option(QStringLiteral("O1"), { 1920, 3600, 1095, 255 }, QStringLiteral("向前"), kai(10.5), false),
        option(QStringLiteral("O2"), { 2760, 3600, 735, 255 }, QStringLiteral("向后"), kai(10.5), true),
        label(QStringLiteral("Label3"), { 3600, 3600, 1575, 375 }, QStringLiteral("移动几位："), kai(14.25)),
        lineBox(QStringLiteral("T3"), { 5040, 3600, 375, 375 }),
        button(QStringLiteral("Command1"), { 240, 4200, 1575, 375 }, QStringLiteral("前后倒置"), kai(14.25)),
        button(QStringLiteral("Command2"), { 1920, 4200, 1695, 375 }, QStringLiteral("恺撒移位"), kai(14.25)),
        button(QStringLiteral("Command3"), { 3720, 4200, 1575, 375 }, QStringLiteral("栅栏易位"), kai(14.25)),
        button(QStringLiteral("Command4"), { 5520, 4200, 1695, 375 }, QStringLiteral("返回"), kai(15)),
    };
    layout.focusOrder = {
        QStringLiteral("Command3"), QStringLiteral("Command2"), QStringLiteral("T2"),
        QStringLiteral("T1"), QStringLiteral("T3"), QStringLiteral("O2"), QStringLiteral("O1"),
        QStringLiteral("Command1"), QStringLiteral("Command4"),
    };
    return layout;
}

} // namespace

Form8::Form8(QWidget *parent)
    : CipherWindow(form8Layout(), parent)
    , Command4(control<QPushButton>(QStringLiteral("Command4")))
{
    connect(Command3, &QPushButton::clicked, this, &Form8::RailFenceSplit);
}

void Form8::RailFenceSplit()
{
    applyRailFence(ciphers::railFenceSplit);
}
