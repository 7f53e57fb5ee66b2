/*
 * Builds the translation window from a layout of labels, text boxes and buttons, then fetches each
 * control by the name it has in that layout to fill Form2's pointers. Only the two conversion
 * buttons are connected here: Command7 reads T2 and writes T1 through morse::encode, and Command1
 * reads T1 and writes T2 through morse::decode. Both read the dot and dash symbols from T3 and T4
 * at each click. Both cap the result at the multi-line box's MaxTextLength and send every refusal
 * or unknown-character message through ShowPrompt.
 */
#include "morse/form2.h"

#include "morse/morsecodec.h"
#include "toolkit/layoutrows.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/prompts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The window is built hidden, movable and without a maximise box; the order of the controls list
// sets which control is drawn over which.
WindowLayout form2Layout()
{
    using namespace layoutrows;
    WindowLayout layout;
    layout.caption = QStringLiteral("翻译区");
    layout.client = { 60, 450, 8385, 5430 };
    layout.maximizeBox = false;
    layout.movable = true;
    layout.visibleWhenLoaded = false;
    // T3 and T4 come after the labels that reach under them, so that they
    // are drawn on top.
    layout.controls = {
        label(QStringLiteral("Label1"), { 240, 120, 1935, 375 }, QStringLiteral("摩尔斯电码："), kai(15)),
        multiLineBox(QStringLiteral("T1"), { 240, 480, 7815, 1695 }, song(14.25)),
        label(QStringLiteral("Label2"), { 240, 2160, 1815, 375 }, QStringLiteral("明文："), kai(15)),
        multiLineBox(QStringLiteral("T2"), { 240, 2520, 7815, 1215 }, song(14.25)),
        button(QStringLiteral("Command1"), { 240, 3960, 1815, 495 }, QStringLiteral("电码转明文"), kai(15)),
        button(QStringLiteral("Command7"), { 2160, 3960, 1815, 495 }, QStringLiteral("明文转电码"), kai(15)),
        label(QStringLiteral("了"), { 4080, 4080, 615, 495 }, QStringLiteral("点："), kai(14.25)),
        lineBox(QStringLiteral("T3"), { 4560, 4080, 375, 375 }, QStringLiteral("·"), song(14.25)),
        label(QStringLiteral("Label5"), { 5040, 4080, 615, 495 }, QStringLiteral("划："), kai(14.25)),
        lineBox(QStringLiteral("T4"), { 5520, 4080, 375, 375 }, QStringLiteral("—"), song(12)),
        label(QStringLiteral("Label7"), { 6000, 3960, 2295, 735 },
              QStringLiteral("单词与单词间隔符为“/”,字母与字母之间用空格隔开！"), kai(12)),
        button(QStringLiteral("Command2"), { 360, 4800, 1335, 375 }, QStringLiteral("返回"), kai(12)),
        button(QStringLiteral("Command3"), { 1920, 4800, 1455, 375 }, QStringLiteral("解密界面"), kai(12)),
        button(QStringLiteral("Command6"), { 3480, 4800, 1455, 375 }, QStringLiteral("加密界面"), kai(12)),
        button(QStringLiteral("Command4"), { 5040, 4800, 1455, 375 }, QStringLiteral("摩尔斯电码表"), kai(10.5)),
        button(QStringLiteral("Command5"), { 6720, 4800, 1215, 375 }, QStringLiteral("加密方法表"), kai(10.5)),
    };
    // The dash box first, so that a new window opens with the focus there.
    layout.focusOrder = {
        QStringLiteral("T4"), QStringLiteral("T3"), QStringLiteral("Command7"),
        QStringLiteral("Command6"), QStringLiteral("Command3"), QStringLiteral("Command5"),
        QStringLiteral("Command4"), QStringLiteral("Command2"), QStringLiteral("Command1"),
        QStringLiteral("T2"), QStringLiteral("T1"),
    };
    return layout;
}

} // namespace

// Each pointer is fetched by the same name string used in form2Layout, so renaming a control means
// changing both places.
Form2::Form2(QWidget *parent)
    : FormWindow(form2Layout(), parent)
    , Label1(control<QLabel>(QStringLiteral("Label1")))
    , T1(control<MultiLineTextBox>(QStringLiteral("T1")))
    , Label2(control<QLabel>(QStringLiteral("Label2")))
    , T2(control<MultiLineTextBox>(QStringLiteral("T2")))
    , Command1(control<QPushButton>(QStringLiteral("Command1")))
    , Command7(control<QPushButton>(QStringLiteral("Command7")))
    , 了(control<QLabel>(QStringLiteral("了")))
    , T3(control<QLineEdit>(QStringLiteral("T3")))
    , Label5(control<QLabel>(QStringLiteral("Label5")))
    , T4(control<QLineEdit>(QStringLiteral("T4")))
    , Label7(control<QLabel>(QStringLiteral("Label7")))
    , Command2(control<QPushButton>(QStringLiteral("Command2")))
    , Command3(control<QPushButton>(QStringLiteral("Command3")))
    , Command6(control<QPushButton>(QStringLiteral("Command6")))
    , Command4(control<QPushButton>(QStringLiteral("Command4")))
    , Command5(control<QPushButton>(QStringLiteral("Command5")))
{
    // Command7 is the plain-to-Morse button and Command1 the Morse-to-plain one, going by their
    // captions in the layout.
    connect(Command7, &QPushButton::clicked, this, &Form2::EncodeMorse);
    connect(Command1, &QPushButton::clicked, this, &Form2::DecodeMorse);
}

// T1 is written only once the whole text is converted: while the prompts
// for unknown characters are up, and after a refusal, it keeps its old text.
void Form2::EncodeMorse()
{
    const QString plain = T2->text();
    // The symbols are read anew on every click, so an edit to T3 or T4 takes effect at the next
    // conversion; the layout starts them as "·" and "—".
    const morse::MorseSymbols symbols { T3->text(), T4->text() };
    // A result longer than MaxTextLength is refused with a prompt, and T1 keeps its old text.
    const std::optional<QString> code = morse::encode(plain, symbols, MultiLineTextBox::MaxTextLength, ShowPrompt);
    if (code)
        T1->setText(*code);
}

void Form2::DecodeMorse()
{
    const QString code = T1->text();
    const morse::MorseSymbols symbols { T3->text(), T4->text() };
    // Limited by MaxTextLength because T2, the box that receives the plain text, is also a
    // MultiLineTextBox; on nullopt T2 keeps its old text.
    const std::optional<QString> plain = morse::decode(code, symbols, MultiLineTextBox::MaxTextLength, ShowPrompt);
    if (plain)
        T2->setText(*plain);
}
