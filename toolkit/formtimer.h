#pragma once

#include <QTimer>

// A timer control with the Tag text that a window may keep on it.
class FormTimer : public QTimer
{
    Q_OBJECT

public:
    explicit FormTimer(QObject *parent = nullptr);

    QString Tag() const;
    void setTag(const QString &tag);

private:
    QString m_tag;
};
