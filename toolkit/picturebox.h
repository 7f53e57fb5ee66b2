#pragma once

#include <QLabel>

// A picture control stretching its image over its own area. The image is
// decoded at the size it is shown, not at its full size.
class PictureBox : public QLabel
{
    Q_OBJECT

public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QString &path);
};
