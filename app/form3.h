#pragma once

#include "toolkit/formwindow.h"

class MultiLineTextBox;
class QLabel;
class QPushButton;

// The Morse table: a reference text to read beside the translation window.
class Form3 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form3(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    MultiLineTextBox *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
};
