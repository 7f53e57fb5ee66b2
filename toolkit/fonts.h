#pragma once

#include "toolkit/layout.h"

#include <QFont>

// The QFont of a layout font: the face by its layout name (resolved through
// the substitutions of installFontSubstitutions), the size in points exactly
// as given, fractions included.
QFont toQFont(const ControlFont &font);
