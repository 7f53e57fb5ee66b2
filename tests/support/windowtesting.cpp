/*
 * Helpers the window tests share: setting up the test application as the program sets up its own,
 * closing a window through the window system as a user's click does, and reading message boxes and
 * controls so that a missing one fails a check instead of stopping the test.
 */
#include "tests/support/windowtesting.h"

#include "toolkit/application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>

namespace WindowTesting {

void setUpApplication()
{
    ::setUpApplication(*qApp);
}

bool clickCloseBox(QWidget *window)
{
    if (!window)
        return false;
    QWindow *handle = window->windowHandle();
    // A hidden window, or one without a platform window, cannot receive a close from the window
    // system, so it falls back to QWidget::close.
    if (!window->isVisible() || !handle)
        return window->close();
    // QWindow::close goes through the platform window, which sends the same
    // spontaneous close event as a click on the close box.
    return handle->close();
}

QMessageBox *activeMessageBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

QString buttonText(QMessageBox *box, int standardButton)
{
    if (!box)
        return QString();
    QAbstractButton *button = box->button(QMessageBox::StandardButton(standardButton));
    return button ? button->text() : QString();
}

QByteArray controlClass(const QWidget &window, const QString &name)
{
    // Only direct children are searched, so a widget nested inside a control never answers for
    // that name.
    const QObject *control = window.findChild<QObject *>(name, Qt::FindDirectChildrenOnly);
    return control ? QByteArray(control->metaObject()->className()) : QByteArray();
}

} // namespace WindowTesting
