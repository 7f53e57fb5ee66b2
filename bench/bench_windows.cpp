// From the click to the result standing in its box, in the translation and
// encryption windows, next to the cost of only setting that result into the
// box: the difference is what the program itself adds (reading the input box,
// converting, handing the text over).
//
//   bench_windows [--smoke] [--enforce-targets]
//
// --smoke measures the 64 KiB inputs once and fails only when a result is
// wrong or a click takes longer than two seconds (twenty times the target),
// which no noisy machine explains. Without it every size is measured
// several times and the median judged against the targets.

#include "bench/benchtexts.h"
#include "ciphers/form7.h"
#include "ciphers/texttransforms.h"
#include "morse/form2.h"
#include "morse/morsecodec.h"
#include "tests/support/recordingprompts.h"
#include "toolkit/application.h"
#include "toolkit/multilinetextbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * KiB;

constexpr double ClickTargetMs = 100;      // for a 64 KiB input
constexpr double OwnShareTarget = 0.10;    // of the box's own cost, at 1 MiB
constexpr double SmokeClickLimitMs = 2000;

// The result stands in the box once the click's events are handled and the
// box has been painted: painting is what lays out the visible lines.
void settle(MultiLineTextBox *box)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    box->viewport()->repaint();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Case
{
    const char *name;
    // Puts the input into the window and gives the result the click must
    // write, worked out by the core on its own.
    std::function<QString(qsizetype size)> prepare;
    std::function<void()> click;
    std::function<void()> convertOnly;
    MultiLineTextBox *resultBox;
};

struct Figures
{
    double clickMs;
    double boxMs;
    double coreMs;
    qsizetype resultUnits;
};

bool measure(const Case &c, qsizetype size, int repetitions, RecordingPrompts &prompts, Figures &figures)
{
    const QString expected = c.prepare(size);
    std::vector<double> click, box, core;
    QElapsedTimer timer;
    for (int i = 0; i < repetitions; ++i) {
        c.resultBox->setText(QString());
        settle(c.resultBox);
        timer.start();
        c.click();
        settle(c.resultBox);
        click.push_back(timer.nsecsElapsed() / 1e6);

        if (c.resultBox->text() != expected || !prompts.prompts.isEmpty()) {
            std::fprintf(stderr, "%s, %lld units: the box does not hold the expected result (%lld units, "
                                 "%lld prompts)\n",
                         c.name, static_cast<long long>(size),
                         static_cast<long long>(c.resultBox->text().size()),
                         static_cast<long long>(prompts.prompts.size()));
            return false;
        }

        c.resultBox->setText(QString());
        settle(c.resultBox);
        timer.start();
        c.resultBox->setText(expected);
        settle(c.resultBox);
        box.push_back(timer.nsecsElapsed() / 1e6);

        timer.start();
        c.convertOnly();
        core.push_back(timer.nsecsElapsed() / 1e6);
    }
    figures = {median(click), median(box), median(core), expected.size()};
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    setUpApplication(app);
    const QStringList arguments = app.arguments();
    const bool smoke = arguments.contains(QStringLiteral("--smoke"));
    const bool enforce = arguments.contains(QStringLiteral("--enforce-targets"));

    RecordingPrompts prompts;
    Form2 form2;
    Form7 form7;
    form2.show();
    form7.show();
    if (!QTest::qWaitForWindowExposed(&form2) || !QTest::qWaitForWindowExposed(&form7)) {
        std::fprintf(stderr, "the windows were not shown\n");
        return 1;
    }
    const morse::MorseSymbols symbols{form2.T3->text(), form2.T4->text()};
    const auto noPrompt = [](const QString &) {};

    const std::vector<Case> cases = {
        {"Form2 encode",
         [&](qsizetype size) {
             form2.T2->setText(benchtexts::plainWords(size));
             return *morse::encode(form2.T2->text(), symbols, MultiLineTextBox::MaxTextLength, noPrompt);
         },
         [&] { QTest::mouseClick(form2.Command7, Qt::LeftButton); },
         [&] { (void)morse::encode(form2.T2->text(), symbols, MultiLineTextBox::MaxTextLength, noPrompt); }, form2.T1},
        {"Form2 decode",
         [&](qsizetype size) {
             form2.T1->setText(benchtexts::morseWords(size, symbols.dot, symbols.dash));
             return *morse::decode(form2.T1->text(), symbols, MultiLineTextBox::MaxTextLength, noPrompt);
         },
         [&] { QTest::mouseClick(form2.Command1, Qt::LeftButton); },
         [&] { (void)morse::decode(form2.T1->text(), symbols, MultiLineTextBox::MaxTextLength, noPrompt); }, form2.T2},
        {"Form7 rotate",
         [&](qsizetype size) {
             form7.T1->setText(benchtexts::plainWords(size));
             form7.T3->setText(QStringLiteral("7"));
             form7.O1->setChecked(true);
             return ciphers::rotate(form7.T1->text(), 7, ciphers::Direction::Forward);
         },
         [&] { QTest::mouseClick(form7.Command2, Qt::LeftButton); },
         [&] { (void)ciphers::rotate(form7.T1->text(), 7, ciphers::Direction::Forward); }, form7.T2},
    };

    const std::vector<qsizetype> sizes = smoke ? std::vector<qsizetype>{64 * KiB}
                                               : std::vector<qsizetype>{64 * KiB, MiB};
    std::printf("%-14s %9s %9s %11s %11s %11s %11s %10s\n", "window", "input", "result", "click ms",
                "box ms", "own ms", "core ms", "own/box");
    bool ok = true;
    std::vector<QString> verdicts;
    for (const Case &c : cases) {
        for (qsizetype size : sizes) {
            Figures f{};
            if (!measure(c, size, smoke ? 1 : (size >= MiB ? 5 : 9), prompts, f))
                return 1;
            const double own = f.clickMs - f.boxMs;
            std::printf("%-14s %9lld %9lld %11.2f %11.2f %11.2f %11.2f %9.1f%%\n", c.name,
                        static_cast<long long>(size), static_cast<long long>(f.resultUnits), f.clickMs,
                        f.boxMs, own, f.coreMs, 100 * own / f.boxMs);
            if (smoke) {
                if (f.clickMs > SmokeClickLimitMs) {
                    std::fprintf(stderr, "%s: a click took %.0f ms\n", c.name, f.clickMs);
                    ok = false;
                }
                continue;
            }
            if (size == 64 * KiB) {
                const bool met = f.clickMs <= ClickTargetMs;
                ok = ok && met;
                verdicts.push_back(QStringLiteral("%1 64 KiB click to result <= %2 ms: %3 (%4 ms)")
                                    .arg(QLatin1String(c.name)).arg(ClickTargetMs)
                                    .arg(met ? QStringLiteral("PASS") : QStringLiteral("MISS"))
                                    .arg(f.clickMs, 0, 'f', 1));
            } else if (size == MiB) {
                const bool met = own <= OwnShareTarget * f.boxMs;
                ok = ok && met;
                verdicts.push_back(QStringLiteral("%1 1 MiB own share <= %2% of the box: %3 (%4%)")
                                    .arg(QLatin1String(c.name)).arg(OwnShareTarget * 100)
                                    .arg(met ? QStringLiteral("PASS") : QStringLiteral("MISS"))
                                    .arg(100 * own / f.boxMs, 0, 'f', 1));
            }
        }
    }
    if (!verdicts.empty()) {
        std::printf("\nTargets:\n");
        for (const QString &verdict : verdicts)
            std::printf("  %s\n", qPrintable(verdict));
    }
    if (smoke)
        return ok ? 0 : 1;
    return enforce && !ok ? 3 : 0;
}
