#include "ciphers/numberreader.h"

#include <cmath>

namespace ciphers {

std::optional<double> readNumber(const QString &text, const QLocale &locale)
{
    bool ok = false;
    const double value = locale.toDouble(text, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double roundHalfToEven(double value)
{
    // Rounding half to even is symmetric, so work on the magnitude: for a
    // non-negative double the difference from its floor is exact, which it
    // is not for every negative one between -1 and 0.
    const double magnitude = std::fabs(value);
    const double below = std::floor(magnitude);
    const double fraction = magnitude - below;
    double rounded = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0))
        rounded = below + 1.0;
    return std::copysign(rounded, value);
}

} // namespace ciphers
