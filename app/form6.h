#pragma once

#include "toolkit/formwindow.h"

class FormTimer;
class PictureBox;
class QPushButton;

// The main window: the picture, the buttons that open the other windows, and
// the timer whose first tick puts the usage notice in front of everything.
class Form6 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form6(QWidget *parent = nullptr);

    PictureBox *Image1 = nullptr;
    FormTimer *Timer1 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;
    QPushButton *Command6 = nullptr;

    void Unload(bool &cancel) override;

public slots:
    void StartUpStep();
};
