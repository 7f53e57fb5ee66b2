/*
 * Keeps a window's Tag text on a QTimer; timing is QTimer's own.
 */
#include "toolkit/formtimer.h"

FormTimer::FormTimer(QObject *parent) : QTimer(parent) {}

QString FormTimer::Tag() const
{
    return m_tag;
}

void FormTimer::setTag(const QString &tag)
{
    m_tag = tag;
}
