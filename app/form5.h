#pragma once

#include "toolkit/formwindow.h"

class QLabel;
class QPushButton;

// About the author.
class Form5 : public FormWindow
{
    Q_OBJECT

public:
    explicit Form5(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QPushButton *Command1 = nullptr;
};
