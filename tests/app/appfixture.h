#pragma once

#include "app/form1.h"
#include "app/form6.h"
#include "app/navigation.h"
#include "toolkit/formwindow.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/windowset.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>

// The program's windows as main() puts them together, without the event loop
// of its own: a window set with every window defined by the navigation.
class AppFixture
{
public:
    WindowSet windows;
    Navigation navigation{windows};

    ~AppFixture()
    {
        windows.unloadAll();
        flushDeletes();
    }

    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // The loaded window whose class is `name`, or nullptr.
    FormWindow *window(const QString &name) const
    {
        const auto loaded = windows.windows();
        for (FormWindow *w : loaded) {
            if (w && QLatin1String(w->metaObject()->className()) == name)
                return w;
        }
        return nullptr;
    }

    // The classes of the shown windows, sorted.
    QStringList visibleNames() const
    {
        QStringList result;
        const auto loaded = windows.windows();
        for (FormWindow *w : loaded) {
            if (w && w->isVisible())
                result << QString::fromLatin1(w->metaObject()->className());
        }
        result.sort();
        return result;
    }

    QMap<QString, FormWindow *> loadedByName() const
    {
        QMap<QString, FormWindow *> result;
        const auto loaded = windows.windows();
        for (FormWindow *w : loaded)
            result.insert(QString::fromLatin1(w->metaObject()->className()), w);
        return result;
    }

    // Loads the main window and lets its first tick bring up the notice.
    // Returns false when the notice did not come.
    bool startUp()
    {
        windows.load<Form6>();
        return QTest::qWaitFor([this] {
            Form1 *notice = windows.loaded<Form1>();
            return notice && notice->isVisible();
        }, 5000);
    }

    // Start-up followed by the user's acceptance of the notice.
    bool startAndAccept()
    {
        if (!startUp())
            return false;
        QTest::mouseClick(windows.loaded<Form1>()->Command1, Qt::LeftButton);
        return windows.loaded<Form6>() && windows.loaded<Form6>()->isVisible();
    }

    // A step of a scripted session: "Form2.Command6" clicks that button of
    // that window; "-Form6" hides a window as the Visible property does.
    // Returns an empty text when the step ran, else what went wrong; a
    // button the window's layout lacks stops the test, as control() does.
    QString run(const QString &step)
    {
        if (step.startsWith(QLatin1Char('-'))) {
            FormWindow *w = window(step.mid(1));
            if (!w)
                return step + QStringLiteral(": window not loaded");
            w->hide();
            return QString();
        }
        const QStringList parts = step.split(QLatin1Char('.'));
        if (parts.size() != 2)
            return step + QStringLiteral(": not a step");
        FormWindow *w = window(parts[0]);
        if (!w)
            return step + QStringLiteral(": window not loaded");
        if (!w->isVisible())
            return step + QStringLiteral(": window not visible");
        QTest::mouseClick(w->control<QAbstractButton>(parts[1]), Qt::LeftButton);
        return QString();
    }

    QString runAll(const QStringList &steps)
    {
        for (const QString &step : steps) {
            const QString error = run(step);
            if (!error.isEmpty())
                return error;
        }
        return QString();
    }
};

// The text of a text box of either kind.
inline QString boxText(QWidget *box)
{
    if (auto *multi = qobject_cast<MultiLineTextBox *>(box))
        return multi->text();
    if (auto *single = qobject_cast<QLineEdit *>(box))
        return single->text();
    return QStringLiteral("<not a text box>");
}

inline void setBoxText(QWidget *box, const QString &text)
{
    if (auto *multi = qobject_cast<MultiLineTextBox *>(box))
        multi->setText(text);
    else if (auto *single = qobject_cast<QLineEdit *>(box))
        single->setText(text);
}
