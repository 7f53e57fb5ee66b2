#include "app/navigation.h"

#include "app/form1.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/form5.h"
#include "app/form6.h"
#include "ciphers/form7.h"
#include "ciphers/form8.h"
#include "morse/form2.h"
#include "toolkit/windowset.h"

#include <QPushButton>

Navigation::Navigation(WindowSet &windows, QObject *parent)
    : QObject(parent)
    , m_windows(windows)
{
    define<Form1>({});
    define<Form6>({
        { &Form6::Command1, &Navigation::Form6_Command1_Click },
        { &Form6::Command2, &Navigation::Form6_Command2_Click },
        { &Form6::Command3, &Navigation::Form6_Command3_Click },
        { &Form6::Command4, &Navigation::Form6_Command4_Click },
        { &Form6::Command5, &Navigation::Form6_Command5_Click },
        { &Form6::Command6, &Navigation::Form6_Command6_Click },
    });
    define<Form2>({
        { &Form2::Command2, &Navigation::Form2_Command2_Click },
        { &Form2::Command3, &Navigation::Form2_Command3_Click },
        { &Form2::Command4, &Navigation::Form2_Command4_Click },
        { &Form2::Command5, &Navigation::Form2_Command5_Click },
        { &Form2::Command6, &Navigation::Form2_Command6_Click },
    });
    define<Form7>({ { &Form7::Command5, &Navigation::Form7_Command5_Click } });
    define<Form8>({ { &Form8::Command4, &Navigation::Form8_Command4_Click } });
    define<Form3>({ { &Form3::Command2, &Navigation::Form3_Command2_Click } });
    define<Form4>({ { &Form4::Command2, &Navigation::Form4_Command2_Click } });
    define<Form5>({ { &Form5::Command1, &Navigation::Form5_Command1_Click } });
}

void Navigation::Form6_Command1_Click() { m_windows.setVisible<Form2>(true); }
void Navigation::Form6_Command2_Click() { m_windows.setVisible<Form8>(true); }
void Navigation::Form6_Command3_Click() { m_windows.setVisible<Form7>(true); }
void Navigation::Form6_Command4_Click() { m_windows.setVisible<Form3>(true); }
void Navigation::Form6_Command5_Click() { m_windows.setVisible<Form4>(true); }
void Navigation::Form6_Command6_Click() { m_windows.setVisible<Form5>(true); }

// The translation window's own back button shows nothing: the main window
// stayed on screen while it was open.
void Navigation::Form2_Command2_Click() { m_windows.setVisible<Form2>(false); }
void Navigation::Form2_Command3_Click() { m_windows.setVisible<Form8>(true); }
void Navigation::Form2_Command4_Click() { m_windows.setVisible<Form3>(true); }
void Navigation::Form2_Command5_Click() { m_windows.setVisible<Form4>(true); }
void Navigation::Form2_Command6_Click() { m_windows.setVisible<Form7>(true); }

// Main window first, so that the program never has no window on screen.
void Navigation::Form7_Command5_Click()
{
    m_windows.setVisible<Form6>(true);
    m_windows.setVisible<Form7>(false);
}

void Navigation::Form8_Command4_Click()
{
    m_windows.setVisible<Form6>(true);
    m_windows.setVisible<Form8>(false);
}

void Navigation::Form3_Command2_Click() { m_windows.setVisible<Form3>(false); }
void Navigation::Form4_Command2_Click() { m_windows.setVisible<Form4>(false); }
void Navigation::Form5_Command1_Click() { m_windows.setVisible<Form5>(false); }
