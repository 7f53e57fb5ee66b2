#pragma once

class QApplication;

// What every run of the program, and every test of a window, sets up before
// the first widget is made: the substitutions that map the layouts' font
// faces to installed Kai and Song faces, Qt's own zh_CN translations for the
// standard buttons, and ending by the window set rather than by Qt's
// last-window-closed rule.
void setUpApplication(QApplication &app);

// The layouts' faces to installed ones: "楷体_GB2312" to a Kai face,
// "宋体" to a Song face, with Noto CJK behind them; behind those and the
// application's default face, the face of the text boxes' marks. Needs the
// application object, whose default font it reads.
void installFontSubstitutions();
