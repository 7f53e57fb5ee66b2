#pragma once

#include "toolkit/formwindow.h"

class MultiLineTextBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The translation window: plain text in T2, Morse code in T1, and the user's
// dot and dash symbols in T3 and T4. The five buttons that lead to other
// windows are wired by the application, which owns the moves between them.
class Form2 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form2(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    MultiLineTextBox *T1 = nullptr;
    QLabel *Label2 = nullptr;
    MultiLineTextBox *T2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command7 = nullptr;
    QLabel *了 = nullptr; // the dot box's heading, named after its own character
    QLineEdit *T3 = nullptr;
    QLabel *Label5 = nullptr;
    QLineEdit *T4 = nullptr;
    QLabel *Label7 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command6 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;

public slots:
    void EncodeMorse();
    void DecodeMorse();
};
