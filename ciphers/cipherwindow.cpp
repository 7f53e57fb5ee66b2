#include "ciphers/cipherwindow.h"

#include "ciphers/texttransforms.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>

CipherWindow::CipherWindow(const WindowLayout &layout, QWidget *parent)
    : FormWindow(layout, parent)
    , T1(control<MultiLineTextBox>(QStringLiteral("T1")))
    , T2(control<MultiLineTextBox>(QStringLiteral("T2")))
    , T3(control<QLineEdit>(QStringLiteral("T3")))
    , O1(control<QRadioButton>(QStringLiteral("O1")))
    , O2(control<QRadioButton>(QStringLiteral("O2")))
    , Command1(control<QPushButton>(QStringLiteral("Command1")))
    , Command2(control<QPushButton>(QStringLiteral("Command2")))
    , Command3(control<QPushButton>(QStringLiteral("Command3")))
    , Label1(control<QLabel>(QStringLiteral("Label1")))
    , Label2(control<QLabel>(QStringLiteral("Label2")))
    , Label3(control<QLabel>(QStringLiteral("Label3")))
    , Label4(control<QLabel>(QStringLiteral("Label4")))
    , Label5(control<QLabel>(QStringLiteral("Label5")))
{
    connect(Command1, &QPushButton::clicked, this, &CipherWindow::ReverseText);
    connect(Command2, &QPushButton::clicked, this, &CipherWindow::RotateText);
}

void CipherWindow::ReverseText()
{
    T2->setText(ciphers::reverseText(T1->text()));
}

void CipherWindow::RotateText()
{
    const QString countText = T3->text();
    const QString text = T1->text();
    const auto direction = O1->isChecked() ? ciphers::Direction::Forward
                                           : ciphers::Direction::Backward;
    // The count is typed the way the user writes numbers.
    const std::optional<QString> rotated =
        ciphers::rotateText(text, countText, direction, QLocale(), ShowPrompt);
    if (rotated)
        T2->setText(*rotated);
}

void CipherWindow::applyRailFence(QString (*transform)(QStringView))
{
    const QString text = T1->text();
    if (!text.isEmpty())
        T2->setText(transform(text));
}
