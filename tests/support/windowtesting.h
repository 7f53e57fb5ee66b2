#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QString>

#include <functional>

class FormWindow;
class QWidget;
class QMessageBox;

namespace WindowTesting {

// Sets the test's application up as the program sets up its own: the
// layouts' faces mapped to installed ones, Qt's zh_CN texts on the standard
// buttons, and no quitting when the last window hides. Every window test
// calls it in initTestCase, before it makes a window.
void setUpApplication();

// Makes a fresh window of one kind, owned by the caller: a column of a
// table that runs a check over several windows.
using WindowMaker = std::function<FormWindow *()>;

// Clicks the title-bar close box of a shown window: the close request comes
// from the window system, as the user's click does. A hidden window gets a
// plain close(). Returns whether the window accepted the close.
bool clickCloseBox(QWidget *window);

// The message box that is up now, or nullptr.
QMessageBox *activeMessageBox();

// The text of a widget's standard button as the user reads it.
QString buttonText(QMessageBox *box, int standardButton);

// The class of the control `name` of `window`, empty when it has none. A
// test compares it to say what kind a control is: unlike a lookup through
// FormWindow::control(), a wrong kind or a missing name is a failed check,
// not a stop.
QByteArray controlClass(const QWidget &window, const QString &name);

} // namespace WindowTesting

Q_DECLARE_METATYPE(WindowTesting::WindowMaker)
