#include "app/form1.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/form5.h"
#include "app/form6.h"
#include "ciphers/form7.h"
#include "ciphers/form8.h"
#include "morse/form2.h"
#include "tests/support/windowtesting.h"
#include "toolkit/multilinetextbox.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QLabel>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include <memory>

// Every text that a window shows in its controls must be drawn with real
// glyphs: a character that no font the control resolves to can draw shows
// as an empty box. Chinese text must come from the face the layout names
// (through its substitution), not from whatever fallback happens to be
// installed, or the windows lose their Kai and Song look.
class TestGlyphs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTesting::setUpApplication(); }

    void everyCaptionDrawsWithRealGlyphs_data();
    void everyCaptionDrawsWithRealGlyphs();
    void marksDrawWithRealGlyphs_data();
    void marksDrawWithRealGlyphs();
};

using WindowTesting::WindowMaker;

// One row for each window; `withTextBoxes` keeps those with a multi-line box.
static void addWindowRows(bool withTextBoxes)
{
    QTest::addColumn<WindowMaker>("make");

    const struct
    {
        const char *name;
        WindowMaker make;
        bool hasTextBox;
    } windows[] = {
        { "notice", [] { return new Form1; }, true },
        { "translation", [] { return new Form2; }, true },
        { "Morse table", [] { return new Form3; }, true },
        { "cipher methods", [] { return new Form4; }, true },
        { "author", [] { return new Form5; }, false },
        { "main", [] { return new Form6; }, false },
        { "encryption", [] { return new Form7; }, true },
        { "decryption", [] { return new Form8; }, true },
    };
    for (const auto &window : windows) {
        if (!withTextBoxes || window.hasTextBox)
            QTest::newRow(window.name) << window.make;
    }
}

void TestGlyphs::everyCaptionDrawsWithRealGlyphs_data()
{
    addWindowRows(false);
}

static QString shownText(QWidget *w)
{
    if (auto *b = qobject_cast<QAbstractButton *>(w))
        return b->text();
    if (auto *l = qobject_cast<QLabel *>(w))
        return l->text();
    if (auto *e = qobject_cast<QLineEdit *>(w))
        return e->text();
    if (auto *t = qobject_cast<MultiLineTextBox *>(w))
        return t->text();
    return QString();
}

void TestGlyphs::everyCaptionDrawsWithRealGlyphs()
{
    QFETCH(WindowMaker, make);
    std::unique_ptr<FormWindow> window(make());

    QStringList missing;
    int checked = 0;
    for (const ControlLayout &c : window->layout().controls) {
        if (c.kind == ControlKind::Timer)
            continue;
        QWidget *w = window->control(c.name);
        const QString text = shownText(w);
        const QFontMetrics metrics(w->font());
        const QRawFont face = QRawFont::fromFont(w->font());
        const QList<uint> characters = text.toUcs4();
        for (const uint ch : characters) {
            if (ch == '\r' || ch == '\n' || ch == '\t')
                continue;
            ++checked;
            const QString at = QStringLiteral("%1: U+%2").arg(c.name).arg(ch, 4, 16, QLatin1Char('0'));
            if (!metrics.inFontUcs4(ch))
                missing << at + QStringLiteral(" has no glyph");
            else if (c.font && QChar::script(ch) == QChar::Script_Han && !face.supportsCharacter(ch))
                missing << at + QStringLiteral(" not in ") + face.familyName();
        }
    }
    QVERIFY(checked > 0);
    missing.removeDuplicates();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 20).join(QLatin1Char('\n'))));
}

void TestGlyphs::marksDrawWithRealGlyphs_data()
{
    addWindowRows(true);
}

// A unit that a text box keeps as a mark is only there for the user if its
// mark is drawn: a mark without a glyph leaves a blank gap. The mark must
// come from a face the box names (the one its font resolves to, or one of
// that family's substitutions), not from whatever fontconfig's own fallback
// happens to find on a machine.
void TestGlyphs::marksDrawWithRealGlyphs()
{
    QFETCH(WindowMaker, make);
    std::unique_ptr<FormWindow> window(make());

    // Every unit kept as a mark, each between letters so that CR and LF
    // stand alone.
    const QString units = QStringLiteral("a\rb\nc\u2028d\u2029e\uFDD0f\uFDD1g");

    QStringList missing;
    int boxes = 0;
    for (const ControlLayout &c : window->layout().controls) {
        if (c.kind != ControlKind::TextBox || !c.multiLine)
            continue;
        auto *box = window->control<MultiLineTextBox>(c.name);
        ++boxes;
        box->setText(units);
        const QTextBlock block = box->document()->firstBlock();
        // One block, one shown character for each unit.
        QCOMPARE(block.text().size(), units.size());
        const QTextLayout *layout = block.layout();
        QVERIFY(layout->lineCount() > 0);

        QStringList named = QFont::substitutes(box->font().family());
        named << QFontInfo(box->font()).family();
        for (int i = 0; i < block.text().size(); ++i) {
            const QChar shown = block.text().at(i);
            const QString at = QStringLiteral("%1: U+%2 for U+%3")
                                       .arg(c.name)
                                       .arg(shown.unicode(), 4, 16, QLatin1Char('0'))
                                       .arg(units.at(i).unicode(), 4, 16, QLatin1Char('0'));
            const QList<QGlyphRun> runs = layout->glyphRuns(i, 1);
            if (runs.isEmpty())
                missing << at + QStringLiteral(" is not laid out");
            for (const QGlyphRun &run : runs) {
                const QString face = run.rawFont().familyName();
                if (!run.rawFont().supportsCharacter(shown) || run.glyphIndexes().contains(0))
                    missing << at + QStringLiteral(" has no glyph in ") + face;
                else if (!named.contains(face, Qt::CaseInsensitive))
                    missing << at + QStringLiteral(" drawn by ") + face + QStringLiteral(", not named by ")
                                    + named.join(QStringLiteral(", "));
            }
        }
    }
    QVERIFY(boxes > 0);
    QVERIFY2(missing.isEmpty(), qPrintable(missing.mid(0, 20).join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestGlyphs)
#include "tst_glyphs.moc"
