// The least a Qt Widgets program does to put a window on screen: one label
// in a window with a title. scripts/bench.sh sets the program's start-up
// against this one's, both started the same way in the same run.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("One label"));
    label.setWindowTitle(QStringLiteral("One label"));
    label.show();
    return app.exec();
}
