#include "app/form6.h"
#include "app/navigation.h"
#include "toolkit/application.h"
#include "toolkit/windowset.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    setUpApplication(app);
    // Ties the windows to the installed desktop entry, whose icon is the
    // program's.
    QGuiApplication::setDesktopFileName(QStringLiteral("kelvastin"));

    WindowSet windows;
    Navigation navigation(windows);
    // The program lives as long as any window is loaded, shown or hidden:
    // the notice and the main window hide each other at start.
    QObject::connect(&windows, &WindowSet::emptied, &app, &QCoreApplication::quit);

    windows.load<Form6>();
    return app.exec();
}
