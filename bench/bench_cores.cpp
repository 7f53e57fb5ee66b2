// Throughput of the pure conversions, each set against a plain deep copy of
// a text as large as its result, so that the ratios hold on any machine.
//
//   bench_cores [--enforce-targets] [Google Benchmark flags]
//
// After the usual table it prints, per conversion and size, the cost per
// code unit and the ratio to the copy, then PASS or MISS for each target.
// With --enforce-targets a MISS makes the exit status non-zero.

#include "bench/benchtexts.h"
#include "ciphers/decimaltobinary.h"
#include "ciphers/numberreader.h"
#include "ciphers/texttransforms.h"
#include "morse/morsecodec.h"

#include <benchmark/benchmark.h>

#include <QHash>
#include <QLocale>
#include <QString>

#include <malloc.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr qsizetype KiB = 1024;
constexpr qsizetype MiB = 1024 * KiB;
const std::vector<qsizetype> Sizes = {KiB, 64 * KiB, MiB, 16 * MiB};

enum class InputKind { Plain, Morse, MorseSameSymbols, Number };

enum Baselines { CopyOfOutput = 1, CopyOfInput = 2 };

struct Conversion
{
    std::string name;
    InputKind input;
    std::function<QString(const QString &)> run;
    // What the ratio to a copy of the result must stay under; 0 for none.
    double copyTarget;
    // What the cost per input unit at 1 MiB must stay under, in ns; 0 for none.
    double unitTarget;
    // Which copies to measure beside it: the output where there is one,
    // and the input where it is much larger than the output.
    int baselines;
};

// The conversions are measured on their own, without the limit of a box.
constexpr qsizetype NoLimit = std::numeric_limits<qsizetype>::max();

const morse::MorseSymbols DefaultSymbols{QStringLiteral("\u00b7"), QStringLiteral("\u2014")};
// Every element the same: most rendered patterns collide, and decoding must
// still find the first entry of the table among many equal ones.
const morse::MorseSymbols SameSymbols{QStringLiteral("x"), QStringLiteral("x")};

[[noreturn]] void fail(const char *what)
{
    std::fprintf(stderr, "bench_cores: %s\n", what);
    std::exit(2);
}

// Words of lower-case letters and digits hold nothing outside the table.
void noPrompt(const QString &message)
{
    std::fprintf(stderr, "bench_cores: unexpected prompt %s\n", qPrintable(message));
    std::exit(2);
}

QString checked(std::optional<QString> result, const char *what)
{
    if (!result)
        fail(what);
    return *std::move(result);
}

const std::vector<Conversion> &conversions()
{
    static const std::vector<Conversion> list = {
        {"encode", InputKind::Plain,
         [](const QString &in) { return checked(morse::encode(in, DefaultSymbols, NoLimit, noPrompt), "encode refused"); },
         0, 2.5, CopyOfOutput | CopyOfInput},
        {"encode_same_symbols", InputKind::Plain,
         [](const QString &in) { return checked(morse::encode(in, SameSymbols, NoLimit, noPrompt), "encode refused"); },
         0, 2.5, CopyOfOutput | CopyOfInput},
        {"decode", InputKind::Morse,
         [](const QString &in) { return checked(morse::decode(in, DefaultSymbols, NoLimit, noPrompt), "decode refused"); },
         0, 3.5, CopyOfOutput | CopyOfInput},
        {"decode_same_symbols", InputKind::MorseSameSymbols,
         [](const QString &in) { return checked(morse::decode(in, SameSymbols, NoLimit, noPrompt), "decode refused"); },
         0, 3.5, CopyOfOutput | CopyOfInput},
        {"reverse", InputKind::Plain, [](const QString &in) { return ciphers::reverseText(in); }, 3, 0, CopyOfOutput},
        {"rotate_forward", InputKind::Plain,
         [](const QString &in) { return ciphers::rotate(in, int(in.size() / 3), ciphers::Direction::Forward); },
         3, 0, CopyOfOutput},
        {"rotate_backward", InputKind::Plain,
         [](const QString &in) { return ciphers::rotate(in, int(in.size() / 3), ciphers::Direction::Backward); },
         3, 0, CopyOfOutput},
        {"rail_fence_split", InputKind::Plain, [](const QString &in) { return ciphers::railFenceSplit(in); }, 3, 0, CopyOfOutput},
        {"rail_fence_merge", InputKind::Plain, [](const QString &in) { return ciphers::railFenceMerge(in); }, 3, 0, CopyOfOutput},
        {"read_number", InputKind::Number,
         [](const QString &in) {
             const auto value = ciphers::readNumber(in, QLocale::c());
             if (!value || *value != 2147483647.0)
                 fail("read_number misread its input");
             return QString();
         },
         0, 0, CopyOfInput},
        {"decimal_to_binary", InputKind::Number,
         [](const QString &in) {
             return checked(ciphers::decimalToBinary(in, QLocale::c(), noPrompt), "decimal_to_binary refused");
         },
         0, 0, CopyOfInput},
    };
    return list;
}

// Inputs are made on first use, so that a filtered run makes only what it
// measures; the check that each is sound runs outside the timed loops.
const QString &input(InputKind kind, qsizetype size)
{
    static std::map<std::pair<InputKind, qsizetype>, QString> cache;
    auto found = cache.find({kind, size});
    if (found != cache.end())
        return found->second;

    QString text;
    switch (kind) {
    case InputKind::Plain:
        text = benchtexts::plainWords(size);
        break;
    case InputKind::Morse: {
        text = benchtexts::morseWords(size, DefaultSymbols.dot, DefaultSymbols.dash);
        // A measurement of a conversion that gets the text wrong is
        // worthless: the words must survive the way there and back.
        const QString plain = checked(morse::decode(text, DefaultSymbols, NoLimit, noPrompt), "decode refused");
        if (checked(morse::encode(plain, DefaultSymbols, NoLimit, noPrompt), "encode refused") != text)
            fail("decoding and encoding again did not give the Morse text back");
        break;
    }
    case InputKind::MorseSameSymbols:
        text = benchtexts::morseWords(size, SameSymbols.dot, SameSymbols.dash);
        break;
    case InputKind::Number:
        text = benchtexts::longNumber(size);
        break;
    }
    return cache.emplace(std::make_pair(kind, size), std::move(text)).first->second;
}

const QString &fillerOfLength(qsizetype length)
{
    static QHash<qsizetype, QString> cache;
    auto found = cache.find(length);
    if (found == cache.end())
        found = cache.insert(length, QString(length, QLatin1Char('a')));
    return *found;
}

qsizetype outputLength(const Conversion &conversion, qsizetype size)
{
    static std::map<std::pair<std::string, qsizetype>, qsizetype> cache;
    auto found = cache.find({conversion.name, size});
    if (found == cache.end())
        found = cache.emplace(std::make_pair(conversion.name, size),
                              conversion.run(input(conversion.input, size)).size()).first;
    return found->second;
}

// Input units per benchmark name, for the cost per unit in the summary.
std::map<std::string, qsizetype> &inputUnits()
{
    static std::map<std::string, qsizetype> units;
    return units;
}

std::string nameOf(const std::string &prefix, const Conversion &conversion, qsizetype size)
{
    return prefix + conversion.name + "/" + std::to_string(size);
}

// One untimed pass before the first timed one, so that the heap already
// holds pages enough for the result: a large conversion runs only once or
// twice in its measurement, and first touches of memory would swamp it.
void warmUp(const std::string &name, const std::function<void()> &pass)
{
    static std::set<std::string> warm;
    if (warm.insert(name).second)
        pass();
}

void measureConversion(benchmark::State &state, const Conversion *conversion, qsizetype size)
{
    const QString &in = input(conversion->input, size);
    warmUp(nameOf("", *conversion, size), [&] { benchmark::DoNotOptimize(conversion->run(in).constData()); });
    for (auto _ : state) {
        QString out = conversion->run(in);
        benchmark::DoNotOptimize(out.constData());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * in.size());
    state.counters["input_units"] = double(in.size());
    inputUnits()[nameOf("", *conversion, size)] = in.size();
}

// The baseline: QString(ptr, len) allocates and copies every unit, as a
// conversion that writes its whole result must at least do.
void measureCopy(benchmark::State &state, const Conversion *conversion, qsizetype size, bool ofInput)
{
    const qsizetype length = ofInput ? input(conversion->input, size).size() : outputLength(*conversion, size);
    const QString &source = fillerOfLength(length);
    warmUp(nameOf(ofInput ? "copy_in:" : "copy_out:", *conversion, size),
           [&] { benchmark::DoNotOptimize(QString(source.constData(), source.size()).constData()); });
    for (auto _ : state) {
        QString copy(source.constData(), source.size());
        benchmark::DoNotOptimize(copy.constData());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * length);
    state.counters["input_units"] = double(input(conversion->input, size).size());
}


// Keeps the time of every run next to the console output.
class CollectingReporter : public benchmark::ConsoleReporter
{
public:
    std::map<std::string, double> secondsPerIteration;

    void ReportRuns(const std::vector<Run> &reports) override
    {
        ConsoleReporter::ReportRuns(reports);
        for (const Run &run : reports) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            const double seconds = run.real_accumulated_time / double(run.iterations);
            auto [it, inserted] = secondsPerIteration.emplace(run.benchmark_name(), seconds);
            if (!inserted)
                it->second = std::min(it->second, seconds);
        }
    }
};

bool summarise(const CollectingReporter &reporter)
{
    const auto timeOf = [&](const std::string &name) -> double {
        auto found = reporter.secondsPerIteration.find(name);
        return found == reporter.secondsPerIteration.end() ? -1 : found->second;
    };

    std::printf("\n%-22s %10s %12s %12s %12s %12s\n", "conversion", "units", "ns/unit", "Munits/s",
                "x copy(out)", "x copy(in)");
    bool allMet = true;
    std::vector<std::string> verdicts;
    for (const Conversion &conversion : conversions()) {
        std::map<qsizetype, double> nsPerUnit;
        std::map<qsizetype, double> copyNsPerUnit;
        double worstRatio = 0;
        qsizetype worstRatioSize = 0;
        for (qsizetype size : Sizes) {
            const std::string name = nameOf("", conversion, size);
            const double seconds = timeOf(name);
            if (seconds < 0)
                continue;
            const qsizetype units = inputUnits()[name];
            const double copyOut = timeOf(nameOf("copy_out:", conversion, size));
            const double copyIn = timeOf(nameOf("copy_in:", conversion, size));
            const double perUnit = seconds * 1e9 / double(units);
            nsPerUnit[size] = perUnit;
            if (copyOut > 0 || copyIn > 0)
                copyNsPerUnit[size] = (copyOut > 0 ? copyOut : copyIn) * 1e9 / double(units);
            const double ratioOut = copyOut > 0 ? seconds / copyOut : -1;
            const double ratioIn = copyIn > 0 ? seconds / copyIn : -1;
            std::printf("%-22s %10lld %12.3f %12.1f %12.2f %12.2f\n", conversion.name.c_str(),
                        static_cast<long long>(units), perUnit, 1e3 / perUnit, ratioOut, ratioIn);
            // Below 64 KiB the fixed cost of a call dominates; the targets
            // are about texts a user might paste.
            if (size >= 64 * KiB && conversion.copyTarget > 0 && ratioOut > worstRatio) {
                worstRatio = ratioOut;
                worstRatioSize = size;
            }
        }

        char line[256];
        if (conversion.copyTarget > 0) {
            if (worstRatioSize == 0) {
                std::snprintf(line, sizeof line, "%-22s ratio to copy <= %.0fx: not measured",
                              conversion.name.c_str(), conversion.copyTarget);
            } else {
                const bool met = worstRatio <= conversion.copyTarget;
                allMet = allMet && met;
                std::snprintf(line, sizeof line, "%-22s ratio to copy <= %.0fx: %s (worst %.2fx at %lld units)",
                              conversion.name.c_str(), conversion.copyTarget, met ? "PASS" : "MISS",
                              worstRatio, static_cast<long long>(worstRatioSize));
            }
            verdicts.emplace_back(line);
        }

        if (conversion.unitTarget > 0) {
            const auto atMiB = nsPerUnit.find(MiB);
            if (atMiB == nsPerUnit.end()) {
                std::snprintf(line, sizeof line, "%-22s ns per unit at 1 MiB <= %.1f: not measured",
                              conversion.name.c_str(), conversion.unitTarget);
            } else {
                const bool met = atMiB->second <= conversion.unitTarget;
                allMet = allMet && met;
                std::snprintf(line, sizeof line, "%-22s ns per unit at 1 MiB <= %.1f: %s (%.2f)",
                              conversion.name.c_str(), conversion.unitTarget, met ? "PASS" : "MISS",
                              atMiB->second);
            }
            verdicts.emplace_back(line);
        }

        const auto base = nsPerUnit.find(64 * KiB);
        double worstGrowth = 0;
        qsizetype worstGrowthSize = 0;
        if (base != nsPerUnit.end()) {
            for (auto it = std::next(base); it != nsPerUnit.end(); ++it) {
                const double growth = it->second / base->second;
                if (growth > worstGrowth) {
                    worstGrowth = growth;
                    worstGrowthSize = it->first;
                }
            }
        }
        if (worstGrowthSize == 0) {
            std::snprintf(line, sizeof line, "%-22s flat cost per unit 64 KiB..16 MiB <= 1.5x: not measured",
                          conversion.name.c_str());
        } else {
            const bool met = worstGrowth <= 1.5;
            allMet = allMet && met;
            // The copy beside it shows how much of a rise the memory
            // itself brings once the text no longer fits in the caches.
            const double copyGrowth = copyNsPerUnit.count(64 * KiB) && copyNsPerUnit.count(worstGrowthSize)
                    ? copyNsPerUnit[worstGrowthSize] / copyNsPerUnit[64 * KiB]
                    : -1;
            std::snprintf(line, sizeof line,
                          "%-22s flat cost per unit 64 KiB..16 MiB <= 1.5x: %s (%.2fx at %lld nominal units;"
                          " a plain copy %.2fx)",
                          conversion.name.c_str(), met ? "PASS" : "MISS", worstGrowth,
                          static_cast<long long>(worstGrowthSize), copyGrowth);
        }
        verdicts.emplace_back(line);
    }
    std::printf("\nTargets:\n");
    for (const std::string &verdict : verdicts)
        std::printf("  %s\n", verdict.c_str());
    return allMet;
}

} // namespace

int main(int argc, char **argv)
{
    // Keep freed blocks in the heap instead of giving them back to the
    // system. Large texts are otherwise mapped afresh on every iteration,
    // and on a virtual machine whose host backs memory lazily the first
    // touch of each page costs far more than the conversion itself (about
    // 140 ms for 32 MiB on the machine these figures were first taken on):
    // that would measure the host, not the code.
    mallopt(M_MMAP_MAX, 0);
    mallopt(M_TRIM_THRESHOLD, INT_MAX);

    bool enforce = false;
    std::vector<char *> args;
    for (int i = 0; i < argc; ++i) {
        if (std::strcmp(argv[i], "--enforce-targets") == 0)
            enforce = true;
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;

    for (const Conversion &conversion : conversions()) {
        for (qsizetype size : Sizes) {
            const Conversion *c = &conversion;
            const auto unit = size >= MiB ? benchmark::kMillisecond : benchmark::kMicrosecond;
            benchmark::RegisterBenchmark(nameOf("", conversion, size).c_str(),
                                         [c, size](benchmark::State &state) { measureConversion(state, c, size); })
                    ->Unit(unit);
            if (conversion.baselines & CopyOfOutput)
                benchmark::RegisterBenchmark(nameOf("copy_out:", conversion, size).c_str(),
                                             [c, size](benchmark::State &state) { measureCopy(state, c, size, false); })
                        ->Unit(unit);
            if (conversion.baselines & CopyOfInput)
                benchmark::RegisterBenchmark(nameOf("copy_in:", conversion, size).c_str(),
                                             [c, size](benchmark::State &state) { measureCopy(state, c, size, true); })
                        ->Unit(unit);
        }
    }

    CollectingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    const bool met = summarise(reporter);
    return enforce && !met ? 3 : 0;
}
