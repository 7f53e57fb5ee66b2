#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

// Records, at each moment the watched window hides, what `look` says of the
// rest of the program: it catches a hide done before the show that should
// precede it.
class HideWatcher : public QObject
{
public:
    HideWatcher(QWidget *watched, std::function<QString()> look);

    QStringList seen; // what `look` said at each hide, in order

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::function<QString()> m_look;
};
