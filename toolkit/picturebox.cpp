#include "toolkit/picturebox.h"

#include <QImageReader>

PictureBox::PictureBox(QWidget *parent) : QLabel(parent)
{
    setScaledContents(true);
    setFocusPolicy(Qt::NoFocus);
}

void PictureBox::setPicture(const QString &path)
{
    QImageReader reader(path);
    // Decode at the shown size: the background picture is far larger than
    // its control, and decoding it whole would slow every start.
    const qreal ratio = devicePixelRatioF();
    const QSize shown = size() * ratio;
    if (!shown.isEmpty())
        reader.setScaledSize(shown);
    const QImage image = reader.read();
    if (image.isNull()) {
        if (!path.isEmpty())
            qWarning("PictureBox: cannot read %s: %s", qUtf8Printable(path),
                     qUtf8Printable(reader.errorString()));
        setPixmap(QPixmap());
        return;
    }
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    setPixmap(pixmap);
}
