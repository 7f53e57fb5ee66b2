#pragma once

#include "ciphers/cipherwindow.h"

// The encryption window "明文加密": the shared transforms, the rail fence
// merge and the decimal-to-binary conversion. Command5 goes back to the main
// window; the program wires it.
class Form7 : public CipherWindow
{
    Q_OBJECT

public:
    explicit Form7(QWidget *parent = nullptr);

    QPushButton *Command4 = nullptr;
    QPushButton *Command5 = nullptr;

public slots:
    void RailFenceMerge();
    void DecimalToBinary();
};
