// The least CPU time that any Qt program ticking a 1 ms timer uses on this
// machine: an event loop with such a timer and nothing else, for the same
// time the program is watched idling. The program's idle figure is judged
// against this floor, since waking a thousand times a second costs what
// the system makes it cost.
//
//   bench_idlefloor [seconds, default 10]

#include <QCoreApplication>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int seconds = arguments.size() > 1 ? arguments.at(1).toInt() : 10;

    long ticks = 0;
    QTimer timer;
    timer.setInterval(1);
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });

    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    timer.start();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    rusage after{};
    getrusage(RUSAGE_SELF, &after);

    const auto toSeconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    const double cpu = toSeconds(after.ru_utime) - toSeconds(before.ru_utime) + toSeconds(after.ru_stime)
            - toSeconds(before.ru_stime);
    std::printf("a bare 1 ms timer: %ld ticks in %d s, %.2f%% of one core, %.1f us a tick\n", ticks, seconds,
                100 * cpu / seconds, ticks > 0 ? 1e6 * cpu / double(ticks) : 0.0);
    return ticks > 0 ? 0 : 1;
}
