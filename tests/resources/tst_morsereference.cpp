// The Morse reference text teaches codes to the user, so every code in it is
// checked: letters and figures against the table the translator uses, the
// other signs against International Morse code (ITU-R M.1677-1) or, where
// the text says a sign is only customary, against the customary code.

#include "app/resourcetext.h"
#include "morse/morsecodec.h"
#include "morse/morsetable.h"
#include "tests/resources/texttools.h"

#include <QHash>
#include <QRegularExpression>
#include <QTest>

using texttools::crlfLines;

namespace {

// "·—" -> ".-"; null when the text holds anything but the two signs.
QString toPattern(QStringView written)
{
    QString pattern;
    for (QChar c : written) {
        if (c == QChar(0x00B7))
            pattern += u'.';
        else if (c == QChar(0x2014))
            pattern += u'-';
        else
            return QString();
    }
    return pattern;
}

QString tablePattern(QChar key)
{
    for (const morse::MorseEntry &entry : morse::MorseTable()) {
        if (entry.key == key.toLower())
            return entry.pattern;
    }
    return QString();
}

// Letters and figures of a word, sent one after the other: codes split by
// single spaces. Null if a code is not in the table.
QString decodeSpaced(const QString &written)
{
    QString out;
    for (const QString &code : written.split(u' ')) {
        const QString pattern = toPattern(code);
        QChar found;
        for (const morse::MorseEntry &entry : morse::MorseTable()) {
            if (found.isNull() && entry.pattern == pattern)
                found = entry.key;
        }
        if (found.isNull() || pattern.isEmpty())
            return QString();
        out += found;
    }
    return out;
}

// The signal drawn one dot length a character: "=" on, "." off. The
// message is written the way the translator writes it: letters split by a
// space, every word closed by "/".
QString timingRow(const QString &message)
{
    QString row;
    QStringList words = message.split(u'/');
    if (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    for (qsizetype w = 0; w < words.size(); ++w) {
        if (w > 0)
            row += QStringLiteral(".......");
        const QStringList letters = words[w].split(u' ');
        for (qsizetype l = 0; l < letters.size(); ++l) {
            if (l > 0)
                row += QStringLiteral("...");
            const QString pattern = toPattern(letters[l]);
            for (qsizetype e = 0; e < pattern.size(); ++e) {
                if (e > 0)
                    row += u'.';
                row += pattern[e] == u'.' ? QStringLiteral("=") : QStringLiteral("===");
            }
        }
    }
    return row;
}

// How operators say the code aloud: "di" for a dot inside a character,
// "dit" for one that ends it, "dah" for a dash; each word capitalised, the
// words split by ", " and the message closed by ".".
QString spokenRow(const QString &message)
{
    QStringList spokenWords;
    QStringList words = message.split(u'/');
    if (!words.isEmpty() && words.last().isEmpty())
        words.removeLast();
    for (const QString &word : words) {
        QStringList spokenLetters;
        for (const QString &letter : word.split(u' ')) {
            const QString pattern = toPattern(letter);
            QStringList syllables;
            for (qsizetype e = 0; e < pattern.size(); ++e) {
                if (pattern[e] == u'-')
                    syllables << QStringLiteral("dah");
                else
                    syllables << (e + 1 == pattern.size() ? QStringLiteral("dit") : QStringLiteral("di"));
            }
            spokenLetters << syllables.join(u'-');
        }
        QString spoken = spokenLetters.join(u' ');
        if (!spoken.isEmpty())
            spoken[0] = spoken[0].toUpper();
        spokenWords << spoken;
    }
    return spokenWords.join(QStringLiteral(", ")) + u'.';
}

struct Sign
{
    const char *row;
    QString key;
    const char *pattern;
    bool itu;
};

// Punctuation of ITU-R M.1677-1, then four customary signs outside it.
const QList<Sign> &punctuationSigns()
{
    static const QList<Sign> signs = {
        {"full stop", QStringLiteral("."), ".-.-.-", true},
        {"comma", QStringLiteral(","), "--..--", true},
        {"colon", QStringLiteral(":"), "---...", true},
        {"question mark", QStringLiteral("?"), "..--..", true},
        {"apostrophe", QStringLiteral("'"), ".----.", true},
        {"hyphen", QStringLiteral("-"), "-....-", true},
        {"fraction bar", QStringLiteral("/"), "-..-.", true},
        {"left bracket", QStringLiteral("("), "-.--.", true},
        {"right bracket", QStringLiteral(")"), "-.--.-", true},
        {"inverted commas", QStringLiteral("\""), ".-..-.", true},
        {"double hyphen", QStringLiteral("="), "-...-", true},
        {"cross", QStringLiteral("+"), ".-.-.", true},
        {"commercial at", QStringLiteral("@"), ".--.-.", true},
        {"semicolon, customary", QStringLiteral(";"), "-.-.-.", false},
        {"exclamation mark, customary", QStringLiteral("!"), "-.-.--", false},
        {"underscore, customary", QStringLiteral("_"), "..--.-", false},
        {"dollar, customary", QStringLiteral("$"), "...-..-", false},
    };
    return signs;
}

// É is the one letter beyond A to Z in ITU-R M.1677-1; the others are
// widespread extensions.
const QList<Sign> &otherLatinSigns()
{
    static const QList<Sign> signs = {
        {"e acute", QStringLiteral("É"), "..-..", true},
        {"a umlaut, ae", QStringLiteral("Ä、Æ"), ".-.-", false},
        {"a grave, a ring", QStringLiteral("À、Å"), ".--.-", false},
        {"c cedilla", QStringLiteral("Ç"), "-.-..", false},
        {"ch", QStringLiteral("CH"), "----", false},
        {"eth", QStringLiteral("Ð"), "..--.", false},
        {"e grave", QStringLiteral("È"), ".-..-", false},
        {"n tilde", QStringLiteral("Ñ"), "--.--", false},
        {"o umlaut, o slash", QStringLiteral("Ö、Ø"), "---.", false},
        {"u umlaut", QStringLiteral("Ü"), "..--", false},
        {"thorn", QStringLiteral("Þ"), ".--..", false},
    };
    return signs;
}

} // namespace

class TestMorseReference : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void timingRule_data();
    void timingRule();
    void sectionOrder();
    void workedExample();

    void lettersAndFigures_data();
    void lettersAndFigures();
    void punctuation_data();
    void punctuation();
    void otherLatinLetters_data();
    void otherLatinLetters();
    void everyCodeLineIsChecked_data();
    void everyCodeLineIsChecked();

    void runTogetherSigns_data();
    void runTogetherSigns();
    void spacedSigns();

    void abbreviationOrder();
    void abbreviationMeanings_data();
    void abbreviationMeanings();

private:
    // The lines after a heading line, up to the next empty line.
    QStringList section(const QString &heading) const;
    // The line of a section that begins with a given text.
    QString lineStarting(const QString &heading, const QString &start) const;

    QStringList m_lines;
};

void TestMorseReference::initTestCase()
{
    m_lines = crlfLines(resourceText(QStringLiteral(":/resources/morse-reference.txt")));
    QVERIFY(m_lines.size() > 150);
    QCOMPARE(morse::MorseTable().size(), 36);
}

QStringList TestMorseReference::section(const QString &heading) const
{
    return texttools::section(m_lines, heading);
}

QString TestMorseReference::lineStarting(const QString &heading, const QString &start) const
{
    for (const QString &line : section(heading)) {
        if (line.startsWith(start))
            return line;
    }
    return QString();
}

// The helper that checks the drawn timing must itself follow the rules:
// dash three dots, one dot inside a character, three between characters,
// seven between words.
void TestMorseReference::timingRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expected");
    QTest::newRow("one dot") << QStringLiteral("·/") << QStringLiteral("=");
    QTest::newRow("a: dot dash") << QStringLiteral("·—/") << QStringLiteral("=.===");
    QTest::newRow("et: two letters") << QStringLiteral("· —/") << QStringLiteral("=...===");
    QTest::newRow("e e: two words") << QStringLiteral("·/·/") << QStringLiteral("=.......=");
    QTest::newRow("sos") << QStringLiteral("··· ——— ···/")
                         << QStringLiteral("=.=.=...===.===.===...=.=.=");
}

void TestMorseReference::timingRule()
{
    QFETCH(QString, message);
    QFETCH(QString, expected);
    QCOMPARE(timingRow(message), expected);
}

void TestMorseReference::sectionOrder()
{
    const QStringList headings = {
        QStringLiteral("字母"),
        QStringLiteral("数字"),
        QStringLiteral("标点符号"),
        QStringLiteral("非英语拉丁文字母"),
        QStringLiteral("特殊符号（同一符号）"),
        QStringLiteral("特殊符号（非同一符号）"),
        QStringLiteral("【常用缩写】"),
    };
    qsizetype previous = -1;
    for (const QString &heading : headings) {
        const qsizetype at = m_lines.indexOf(heading);
        QVERIFY2(at > previous, qPrintable(heading));
        QVERIFY2(m_lines.indexOf(heading, at + 1) < 0, qPrintable(heading + QStringLiteral(" twice")));
        // A heading stands after an empty line, so it reads as one.
        QVERIFY2(at > 0 && m_lines[at - 1].isEmpty(), qPrintable(heading));
        previous = at;
    }
}

// "MORSE CODE" in code, its timing drawn as "=" and ".", and the same said
// aloud: each of the three must follow from the codes.
void TestMorseReference::workedExample()
{
    const QRegularExpression codeLine(QStringLiteral("^[\\x{00B7}\\x{2014} /]+$"));
    const QRegularExpression timingLine(QStringLiteral("^[=.]+$"));
    const QRegularExpression spokenLine(QStringLiteral("^D[a-z -]+[,.]"));

    qsizetype at = -1;
    for (qsizetype i = 0; i < m_lines.size() && at < 0; ++i) {
        if (codeLine.match(m_lines[i]).hasMatch())
            at = i;
    }
    QVERIFY2(at >= 0, "no line of Morse code");
    const QString message = m_lines[at];
    QVERIFY(m_lines[at - 1].contains(QStringLiteral("MORSE CODE")));

    QStringList words = message.split(u'/');
    QCOMPARE(words.takeLast(), QString());
    QStringList decoded;
    for (const QString &word : std::as_const(words))
        decoded << decodeSpaced(word);
    QCOMPARE(decoded.join(u' '), QStringLiteral("morse code"));
    // The text says it is written as the translator writes it.
    QStringList prompts;
    const auto prompt = [&](const QString &p) { prompts << p; };
    const morse::MorseSymbols symbols{QStringLiteral("·"), QStringLiteral("—")};
    QCOMPARE(morse::encode(QStringLiteral("morse code"), symbols, 1000, prompt), std::optional<QString>(message));
    QVERIFY(prompts.isEmpty());

    QString drawn;
    QString spoken;
    for (qsizetype i = at + 1; i < m_lines.size() && m_lines[i] != QStringLiteral("字母"); ++i) {
        if (drawn.isEmpty() && timingLine.match(m_lines[i]).hasMatch())
            drawn = m_lines[i];
        if (spoken.isEmpty() && spokenLine.match(m_lines[i]).hasMatch())
            spoken = m_lines[i];
    }
    QCOMPARE(drawn, timingRow(message));
    QCOMPARE(spoken, spokenRow(message));
    QCOMPARE(spoken, QStringLiteral("Dah-dah dah-dah-dah di-dah-dit di-di-dit dit, "
                                    "Dah-di-dah-dit dah-dah-dah dah-di-dit dit."));
}

void TestMorseReference::lettersAndFigures_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("keys");
    QTest::newRow("letters") << QStringLiteral("字母") << QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    QTest::newRow("figures") << QStringLiteral("数字") << QStringLiteral("1234567890");
}

// One line a sign, in order, each with the code the translator itself uses.
void TestMorseReference::lettersAndFigures()
{
    QFETCH(QString, heading);
    QFETCH(QString, keys);
    const QStringList lines = section(heading);
    QCOMPARE(lines.size(), keys.size());
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QString prefix = keys[i] + QStringLiteral("：");
        QVERIFY2(lines[i].startsWith(prefix), qPrintable(lines[i]));
        const QString pattern = toPattern(QStringView(lines[i]).mid(prefix.size()));
        QVERIFY2(!pattern.isEmpty(), qPrintable(lines[i]));
        QCOMPARE(pattern, tablePattern(keys[i]));
    }
}

void TestMorseReference::punctuation_data()
{
    QTest::addColumn<QString>("mark");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("itu");
    for (const Sign &sign : punctuationSigns())
        QTest::newRow(sign.row) << sign.key << QString::fromLatin1(sign.pattern) << sign.itu;
}

// A line reads "名称（mark）：code", with a note when the code is not ITU's.
void TestMorseReference::punctuation()
{
    QFETCH(QString, mark);
    QFETCH(QString, pattern);
    QFETCH(bool, itu);
    const QString key = QStringLiteral("（") + mark + QStringLiteral("）：");
    QString line;
    for (const QString &l : section(QStringLiteral("标点符号"))) {
        if (l.contains(key))
            line = l;
    }
    QVERIFY2(!line.isEmpty(), qPrintable(mark));
    const QString rest = line.mid(line.indexOf(key) + key.size());
    const QString code = rest.left(rest.indexOf(QStringLiteral("（")));
    QCOMPARE(toPattern(code), pattern);
    QCOMPARE(!line.contains(QStringLiteral("非ITU")), itu);
}

void TestMorseReference::otherLatinLetters_data()
{
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("itu");
    for (const Sign &sign : otherLatinSigns())
        QTest::newRow(sign.row) << sign.key << QString::fromLatin1(sign.pattern) << sign.itu;
}

void TestMorseReference::otherLatinLetters()
{
    QFETCH(QString, letters);
    QFETCH(QString, pattern);
    QFETCH(bool, itu);
    const QString line = lineStarting(QStringLiteral("非英语拉丁文字母"), letters + QStringLiteral("："));
    QVERIFY2(!line.isEmpty(), qPrintable(letters));
    const QString rest = line.mid(letters.size() + 1);
    QCOMPARE(toPattern(rest.left(rest.indexOf(QStringLiteral("（")))), pattern);
    QCOMPARE(!line.contains(QStringLiteral("非ITU")), itu);
    QVERIFY(line.contains(QStringLiteral("ITU")));
}

void TestMorseReference::everyCodeLineIsChecked_data()
{
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QStringList>("checkedLines");
    QStringList punctuation;
    for (const Sign &sign : punctuationSigns())
        punctuation << QStringLiteral("（") + sign.key + QStringLiteral("）：");
    QStringList letters;
    for (const Sign &sign : otherLatinSigns())
        letters << sign.key + QStringLiteral("：");
    QTest::newRow("punctuation") << QStringLiteral("标点符号") << punctuation;
    QTest::newRow("other Latin letters") << QStringLiteral("非英语拉丁文字母") << letters;
}

// A code added to these sections without a row in the tables above would go
// unchecked, so every line that gives a code must be one of them.
void TestMorseReference::everyCodeLineIsChecked()
{
    QFETCH(QString, heading);
    QFETCH(QStringList, checkedLines);
    const QRegularExpression codeInLine(QStringLiteral("：[\\x{00B7}\\x{2014}]"));
    for (const QString &line : section(heading)) {
        if (!codeInLine.match(line).hasMatch())
            continue;
        bool known = false;
        for (const QString &key : checkedLines)
            known = known || line.contains(key);
        QVERIFY2(known, qPrintable(QStringLiteral("unchecked code: ") + line));
    }
}

void TestMorseReference::runTogetherSigns_data()
{
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("AR end of message") << QStringLiteral("AR") << QStringLiteral(".-.-.") << QStringLiteral("结束");
    QTest::newRow("AS wait") << QStringLiteral("AS") << QStringLiteral(".-...") << QStringLiteral("等待");
    QTest::newRow("K invitation to transmit") << QStringLiteral("K") << QStringLiteral("-.-") << QStringLiteral("发报");
    QTest::newRow("SK end of work") << QStringLiteral("SK") << QStringLiteral("...-.-") << QStringLiteral("联络结束");
    QTest::newRow("BT separator") << QStringLiteral("BT") << QStringLiteral("-...-") << QStringLiteral("分隔");
}

// These are sent as one sign: the letters' codes with no gap between them.
void TestMorseReference::runTogetherSigns()
{
    QFETCH(QString, sign);
    QFETCH(QString, pattern);
    QFETCH(QString, meaning);
    const QString line = lineStarting(QStringLiteral("特殊符号（同一符号）"), sign + QStringLiteral("："));
    QVERIFY2(!line.isEmpty(), qPrintable(sign));
    const QString rest = line.mid(sign.size() + 1);
    const QString code = toPattern(rest.left(rest.indexOf(QStringLiteral("（"))));
    QCOMPARE(code, pattern);
    QString joined;
    for (QChar letter : sign)
        joined += tablePattern(letter);
    QCOMPARE(code, joined);
    QVERIFY2(rest.contains(meaning), qPrintable(line));
}

// These are sent letter by letter: the code written with gaps must spell
// the letters the line names; the error sign is ITU's eight dots.
void TestMorseReference::spacedSigns()
{
    const QStringList lines = section(QStringLiteral("特殊符号（非同一符号）"));
    const QRegularExpression spelled(QStringLiteral("^[^：]+：([\\x{00B7}\\x{2014} ]+)（即(?:字母|单词)([A-Z]+)"));
    int spelledLines = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = spelled.match(line);
        if (!m.hasMatch())
            continue;
        ++spelledLines;
        QVERIFY2(m.captured(1).contains(u' '), qPrintable(line));
        QCOMPARE(decodeSpaced(m.captured(1)), m.captured(2).toLower());
    }
    QCOMPARE(spelledLines, 2);
    QVERIFY(!lineStarting(QStringLiteral("特殊符号（非同一符号）"), QStringLiteral("重复上一个单词：")).isEmpty());

    const QString error = lineStarting(QStringLiteral("特殊符号（非同一符号）"), QStringLiteral("错误："));
    QVERIFY(!error.isEmpty());
    const QString rest = error.mid(3);
    QCOMPARE(toPattern(rest.left(rest.indexOf(QStringLiteral("（")))), QStringLiteral("........"));
}

// "A to 99": letters first in alphabetical order, then the numbers.
void TestMorseReference::abbreviationOrder()
{
    const QRegularExpression entry(QStringLiteral("^([A-Z0-9]+)：([A-Za-z0-9].*)$"));
    QStringList abbreviations;
    for (const QString &line : section(QStringLiteral("【常用缩写】"))) {
        const QRegularExpressionMatch m = entry.match(line);
        if (m.hasMatch())
            abbreviations << m.captured(1);
        else
            QVERIFY2(abbreviations.isEmpty(), qPrintable(QStringLiteral("not an entry: ") + line));
    }
    QVERIFY(abbreviations.size() > 50);
    QVERIFY(abbreviations.first().startsWith(u'A'));
    QCOMPARE(abbreviations.last(), QStringLiteral("99"));
    // Digits sort after letters here, so "B4" comes after "BN".
    auto sortKey = [](const QString &s) {
        QString key;
        for (QChar c : s)
            key += c.isDigit() ? QChar(u'z' + (c.unicode() - u'0')) : c;
        return key;
    };
    for (qsizetype i = 1; i < abbreviations.size(); ++i)
        QVERIFY2(sortKey(abbreviations[i - 1]) < sortKey(abbreviations[i]),
                 qPrintable(abbreviations[i - 1] + QStringLiteral(" before ") + abbreviations[i]));
}

void TestMorseReference::abbreviationMeanings_data()
{
    QTest::addColumn<QString>("abbreviation");
    QTest::addColumn<QString>("expansion");
    QTest::newRow("73") << QStringLiteral("73") << QStringLiteral("Best regards");
    QTest::newRow("88") << QStringLiteral("88") << QStringLiteral("Love and kisses");
    QTest::newRow("99") << QStringLiteral("99") << QStringLiteral("Go away");
    QTest::newRow("CQ") << QStringLiteral("CQ") << QStringLiteral("Calling any station");
    QTest::newRow("DE") << QStringLiteral("DE") << QStringLiteral("From; this is");
    QTest::newRow("QTH") << QStringLiteral("QTH") << QStringLiteral("Location");
    QTest::newRow("QSL") << QStringLiteral("QSL") << QStringLiteral("I acknowledge receipt");
    QTest::newRow("QRS") << QStringLiteral("QRS") << QStringLiteral("Send more slowly");
    QTest::newRow("QRQ") << QStringLiteral("QRQ") << QStringLiteral("Send faster");
    QTest::newRow("RST") << QStringLiteral("RST") << QStringLiteral("Readability, strength, tone");
    QTest::newRow("K") << QStringLiteral("K") << QStringLiteral("Over; invitation to transmit");
    QTest::newRow("TNX") << QStringLiteral("TNX") << QStringLiteral("Thanks");
    QTest::newRow("ES") << QStringLiteral("ES") << QStringLiteral("And");
}

// Spot checks of the standard meanings most often met on the air.
void TestMorseReference::abbreviationMeanings()
{
    QFETCH(QString, abbreviation);
    QFETCH(QString, expansion);
    const QString line = lineStarting(QStringLiteral("【常用缩写】"), abbreviation + QStringLiteral("："));
    QVERIFY2(!line.isEmpty(), qPrintable(abbreviation));
    const QString rest = line.mid(abbreviation.size() + 1);
    QCOMPARE(rest.left(rest.indexOf(QStringLiteral("（"))), expansion);
}

QTEST_GUILESS_MAIN(TestMorseReference)
#include "tst_morsereference.moc"
