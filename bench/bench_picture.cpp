// What the main window's background picture costs at start-up: decoding the
// JPEG at the size the picture control shows it, as the program does, next
// to decoding it whole and scaling it down afterwards.
//
//   bench_picture [--smoke]
//
// --smoke decodes once and checks the picture only; the full run takes the
// median of several decodes.

#include "toolkit/picturebox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

const QString Picture = QStringLiteral(":/resources/background.jpg");
// The picture control of the main window, 8775 by 3375 twips.
const QSize ShownSize(8775 / 15, 3375 / 15);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool smoke = app.arguments().contains(QStringLiteral("--smoke"));
    const int repetitions = smoke ? 1 : 15;

    QImageReader probe(Picture);
    const QSize fullSize = probe.size();
    if (fullSize != QSize(2560, 1600) || probe.format() != "jpeg") {
        std::fprintf(stderr, "the background is not a 2560x1600 JPEG: %dx%d %s\n", fullSize.width(),
                     fullSize.height(), probe.format().constData());
        return 1;
    }

    std::vector<double> control, full, fullScaled;
    QElapsedTimer timer;
    for (int i = 0; i < repetitions; ++i) {
        PictureBox box;
        box.resize(ShownSize);
        timer.start();
        box.setPicture(Picture);
        control.push_back(timer.nsecsElapsed() / 1e6);
        const QPixmap shown = box.pixmap();
        if (shown.isNull()) {
            std::fprintf(stderr, "the picture control holds no picture\n");
            return 1;
        }

        timer.start();
        QImage whole = QImageReader(Picture).read();
        full.push_back(timer.nsecsElapsed() / 1e6);
        timer.start();
        const QImage scaled = whole.scaled(ShownSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        fullScaled.push_back(full.back() + timer.nsecsElapsed() / 1e6);
        if (whole.size() != fullSize || scaled.size() != ShownSize) {
            std::fprintf(stderr, "the picture did not decode\n");
            return 1;
        }
    }

    std::printf("background %dx%d shown at %dx%d\n", fullSize.width(), fullSize.height(), ShownSize.width(),
                ShownSize.height());
    std::printf("  picture control, decoded at shown size: %8.2f ms\n", median(control));
    std::printf("  whole picture decoded:                  %8.2f ms\n", median(full));
    std::printf("  whole picture decoded, then scaled:     %8.2f ms\n", median(fullScaled));
    return 0;
}
