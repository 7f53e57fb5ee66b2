#include "toolkit/fonts.h"

QFont toQFont(const ControlFont &font)
{
    QFont result(font.face);
    // Sizes such as 14.25 pt and 10.5 pt are part of the designs: an integer
    // point size would round them away.
    result.setPointSizeF(font.pointSize);
    result.setWeight(font.bold ? QFont::Bold : QFont::Normal);
    result.setItalic(false);
    result.setUnderline(false);
    result.setStrikeOut(false);
    return result;
}
