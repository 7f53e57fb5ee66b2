#pragma once

#include "toolkit/formwindow.h"

#include <QStringView>

class MultiLineTextBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// What the encryption and decryption windows share: the input and result
// boxes, the rotation's count and direction, the reversal and rotation
// buttons and their handlers. Each window gives its own layout and adds the
// buttons that differ. The window's controls are its whole state: every
// handler reads them afresh and writes only T2.
class CipherWindow : public FormWindow
{
    Q_OBJECT

public:
    MultiLineTextBox *T1 = nullptr;
    MultiLineTextBox *T2 = nullptr;
    QLineEdit *T3 = nullptr;
    QRadioButton *O1 = nullptr;
    QRadioButton *O2 = nullptr;
    QPushButton *Command1 = nullptr;
    QPushButton *Command2 = nullptr;
    QPushButton *Command3 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;

public slots:
    void ReverseText();
    void RotateText();

protected:
    explicit CipherWindow(const WindowLayout &layout, QWidget *parent = nullptr);

    // Runs a rail fence direction on T1. An empty T1 leaves T2 as it was:
    // the transposition writes nothing when it has no character to place.
    void applyRailFence(QString (*transform)(QStringView));
};
