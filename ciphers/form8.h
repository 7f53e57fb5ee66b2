#pragma once

#include "ciphers/cipherwindow.h"

// The decryption window "解密区": the shared transforms and the rail fence
// split, which undoes the encryption window's merge. Command4 goes back to
// the main window; the program wires it.
class Form8 : public CipherWindow
{
    Q_OBJECT

public:
    explicit Form8(QWidget *parent = nullptr);

    QPushButton *Command4 = nullptr;

public slots:
    void RailFenceSplit();
};
