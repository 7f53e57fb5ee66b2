#pragma once

#include "toolkit/windowset.h"

#include <QList>
#include <QObject>
#include <QPushButton>

#include <utility>

// The buttons that move between the windows. Each only shows or hides
// windows; nothing passes between them. Every window is defined here, so
// that its buttons are wired whenever it is created, also afresh after the
// user closed it.
class Navigation : public QObject
{
    Q_OBJECT

public:
    explicit Navigation(WindowSet &windows, QObject *parent = nullptr);

public slots:
    void Form6_Command1_Click();
    void Form6_Command2_Click();
    void Form6_Command3_Click();
    void Form6_Command4_Click();
    void Form6_Command5_Click();
    void Form6_Command6_Click();

    void Form2_Command2_Click();
    void Form2_Command3_Click();
    void Form2_Command4_Click();
    void Form2_Command5_Click();
    void Form2_Command6_Click();

    void Form7_Command5_Click();
    void Form8_Command4_Click();

    void Form3_Command2_Click();
    void Form4_Command2_Click();
    void Form5_Command1_Click();

private:
    // A button of a window of type Form and the slot its click runs.
    template<class Form>
    using Move = std::pair<QPushButton *Form::*, void (Navigation::*)()>;

    // Defines the window type with a factory that wires its buttons as
    // `moves` says, each time the window is created.
    template<class Form>
    void define(const QList<Move<Form>> &moves)
    {
        m_windows.define<Form>([this, moves] {
            auto *form = new Form;
            for (const auto &[button, slot] : moves)
                connect(form->*button, &QPushButton::clicked, this, slot);
            return form;
        });
    }

    WindowSet &m_windows;
};
