#pragma once

#include "toolkit/formwindow.h"

class MultiLineTextBox;
class QLabel;
class QPushButton;

// The cipher methods: a reference text to read beside the cipher windows.
class Form4 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form4(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    MultiLineTextBox *Text1 = nullptr;
    QPushButton *Command2 = nullptr;
};
