#pragma once

#include "toolkit/formwindow.h"

class MultiLineTextBox;
class QLabel;
class QPushButton;

// The usage notice, shown once at every start while the main window waits
// hidden behind it.
class Form1 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form1(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    MultiLineTextBox *Text1 = nullptr;
    QPushButton *Command1 = nullptr;

    void Unload(bool &cancel) override;

public slots:
    void Command1_Click();
};
