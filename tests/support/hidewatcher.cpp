/*
 * Filters the watched widget's events and, on each Hide event, appends what the look function
 * reports to seen.
 */
#include "tests/support/hidewatcher.h"

#include <QEvent>
#include <QWidget>

HideWatcher::HideWatcher(QWidget *watched, std::function<QString()> look)
    : m_look(std::move(look))
{
    watched->installEventFilter(this);
}

bool HideWatcher::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == QEvent::Hide)
        seen << m_look();
    return false;
}
