// Every worked example in the cipher methods text is worked again here, from
// the text's own numbers and letters, so that a reader who follows the text
// by hand gets the answer it promises. The rail fence goes through the
// program's own transposition, which the text teaches.

#include "app/resourcetext.h"
#include "ciphers/decimaltobinary.h"
#include "ciphers/texttransforms.h"
#include "tests/resources/texttools.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using texttools::crlfLines;

namespace {

// Lowercase a..z, so Alphabet[i] is the letter at place i + 1; the Caesar, binary and Vigenère
// checks use it both to index letters and to find their places.
const QString Alphabet = QStringLiteral("abcdefghijklmnopqrstuvwxyz");

// Each letter replaced by the key just above it on a QWERTY keyboard.
QString keyAbove(const QString &text)
{
    // Row r maps to row r - 1 at the same index, so 'q' (row 1, index 0) becomes '1', 'a' becomes
    // 'q' and 'z' becomes 'a'. Capitals, spaces and anything else absent from rows 1..3 pass
    // through unchanged.
    static const QStringList rows = {
        QStringLiteral("1234567890"), QStringLiteral("qwertyuiop"),
        QStringLiteral("asdfghjkl"), QStringLiteral("zxcvbnm"),
    };
    QString out;
    for (QChar c : text) {
        QChar mapped = c;
        // The loop starts at 1 because the digit row has nothing above it. Each key sits in only
        // one row, so a character is reassigned at most once.
        for (int r = 1; r < rows.size(); ++r) {
            const qsizetype at = rows[r].indexOf(c);
            if (at >= 0)
                mapped = rows[r - 1][at];
        }
        out += mapped;
    }
    return out;
}

// "53" is the third letter on key 5 of a phone keypad.
QString phoneKeypadDecode(const QString &groups)
{
    // The index is the key digit. Keys 0 and 1 hold no letters, and keys 7 and 9 hold four, so
    // "74" decodes to 's'.
    static const QStringList keys = {
        QString(), QString(), QStringLiteral("abc"), QStringLiteral("def"),
        QStringLiteral("ghi"), QStringLiteral("jkl"), QStringLiteral("mno"),
        QStringLiteral("pqrs"), QStringLiteral("tuv"), QStringLiteral("wxyz"),
    };
    QString out;
    // Groups are split on single spaces. Any malformed group makes the whole result null, so the
    // caller's comparison fails instead of passing on a partial decode.
    for (const QString &group : groups.split(u' ')) {
        if (group.size() != 2)
            return QString();
        // digitValue gives -1 for a non-digit, so key < 2 and place < 1 reject that too. Example
        // "53": key 5 is "jkl", place 3 picks keys[5][2] = 'l'.
        const int key = group[0].digitValue();
        const int place = group[1].digitValue();
        if (key < 2 || place < 1 || place > keys[key].size())
            return QString();
        out += keys[key][place - 1];
    }
    return out;
}

// The digits and letters read upside down on a screen: the order reverses
// and each sign turns into the one it looks like.
QString upsideDown(const QString &digits)
{
    // Maps each digit to the letter it resembles once the display is turned over.
    static const QHash<QChar, QChar> turned = {
        {u'0', u'O'}, {u'1', u'I'}, {u'2', u'Z'}, {u'3', u'E'}, {u'4', u'h'},
        {u'5', u'S'}, {u'6', u'g'}, {u'7', u'L'}, {u'8', u'B'}, {u'9', u'G'},
    };
    QString out;
    // Walks from the end because turning the display reverses the reading order. For example "07"
    // is read as 7 then 0, giving "LO".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] == u'.')
            continue; // the decimal point is too small to read as a letter
        // A sign outside the table nulls the result, so the comparison with the quote that follows
        // fails.
        if (!turned.contains(digits[i]))
            return QString();
        out += turned.value(digits[i]);
    }
    return out;
}

// Place of a key on a numeric keypad: 7 8 9 on top, 1 2 3 at the bottom.
QPoint numpadCell(QChar digit)
{
    // x is the column, (d - 1) % 3, and y is the row, 2 - (d - 1) / 3, with row 0 on top. '7'
    // gives d - 1 = 6, so (0, 0); '3' gives d - 1 = 2, so (2, 2). The caller checks that the digit
    // is 1..9 before calling.
    const int d = digit.digitValue();
    return QPoint((d - 1) % 3, 2 - (d - 1) / 3);
}

// Lowercase letters a..z as 1..26, anything else 0.
int alphabetPosition(QChar c)
{
    // indexOf gives -1 for anything but a letter, so the + 1 turns that into 0. 'C' is lowered
    // first and gives 3.
    return int(Alphabet.indexOf(c.toLower())) + 1;
}

} // namespace

// QTest runs the private slots in declaration order, after initTestCase. Each test reads one
// section of the shared m_lines.
class TestCipherMethods : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void headings();
    void railFence();
    void caesar();
    void binary();
    void letterFrequencies();
    void vigenereSquare();
    void vigenereExample();
    void keyboardShift();
    void phoneKeypad();
    void numpadShapes();
    void upsideDownStory();

private:
    QStringList section(const QString &heading) const;
    // With nth left at 0 the first line that starts with the label is used.
    QString valueAfter(const QStringList &lines, const QString &label, int nth = 0) const;

    // The whole resource text, one entry per line, filled once by initTestCase and only read
    // afterwards.
    QStringList m_lines;
};

void TestCipherMethods::initTestCase()
{
    m_lines = crlfLines(resourceText(QStringLiteral(":/resources/cipher-methods.txt")));
    // A short list means the resource failed to load or lost its line breaks, and every later
    // section lookup would be meaningless.
    QVERIFY(m_lines.size() > 60);
}

QStringList TestCipherMethods::section(const QString &heading) const
{
    return texttools::section(m_lines, heading);
}

// The text after "label" on the nth line that begins with it.
QString TestCipherMethods::valueAfter(const QStringList &lines, const QString &label, int nth) const
{
    for (const QString &line : lines) {
        // The post-decrement counts down only on lines that start with the label, because &&
        // short-circuits. With nth = 1, the first match tests 1 == 0 and leaves nth at 0, and the
        // second match tests 0 == 0 and returns. Too few matches yield a null string.
        if (line.startsWith(label) && nth-- == 0)
            return line.mid(label.size());
    }
    return QString();
}

void TestCipherMethods::headings()
{
    const QStringList expected = {
        QStringLiteral("几种常见密码形式："),
        QStringLiteral("1、栅栏易位法。"),
        QStringLiteral("2、恺撒移位密码。"),
        QStringLiteral("3、进制转换密码。"),
        QStringLiteral("4、字母频率密码。"),
        QStringLiteral("5、维热纳尔方阵。"),
        QStringLiteral("一些新兴的密码形式："),
        QStringLiteral("1、利用键盘"),
        QStringLiteral("2、字母形状"),
    };
    // The first heading must be the very first line, not merely present.
    QCOMPARE(m_lines.first(), expected.first());
    qsizetype previous = -1;
    for (const QString &heading : expected) {
        // Each search starts just past the previous hit, so the headings must appear in this
        // order. A missing one gives -1 and fails at > previous.
        const qsizetype at = m_lines.indexOf(heading, previous + 1);
        QVERIFY2(at > previous, qPrintable(heading));
        previous = at;
    }
}

void TestCipherMethods::railFence()
{
    const QStringList lines = section(QStringLiteral("1、栅栏易位法。"));
    const QString cipher = valueAfter(lines, QStringLiteral("例如密文："));
    const QString upper = valueAfter(lines, QStringLiteral("上行："));
    const QString lower = valueAfter(lines, QStringLiteral("下行："));
    const QString merged = valueAfter(lines, QStringLiteral("上下交替合并："));
    const QString sentence = valueAfter(lines, QStringLiteral("断开单词就是："));

    QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]{26}$")).match(cipher).hasMatch());
    // The cipher is 26 letters and the top row has 13, so the two rows split it into equal halves.
    QCOMPARE(upper.size(), 13);
    QCOMPARE(upper + lower, cipher);
    QCOMPARE(merged, ciphers::railFenceMerge(cipher));
    // The text describes enciphering as the split: the example goes both ways.
    QCOMPARE(ciphers::railFenceSplit(merged), cipher);
    // Only the text before the full-width parenthesis is the sentence. At least three spaces means
    // it is broken into four or more words.
    const QString words = sentence.left(sentence.indexOf(QStringLiteral("（")));
    QCOMPARE(QString(words).remove(u' '), merged);
    QVERIFY(words.count(u' ') >= 3);
}

void TestCipherMethods::caesar()
{
    const QStringList lines = section(QStringLiteral("2、恺撒移位密码。"));
    const QString plainRow = valueAfter(lines, QStringLiteral("明文："));
    const QString cipherRow = valueAfter(lines, QStringLiteral("密文："));
    QCOMPARE(QString(plainRow).remove(u' '), Alphabet);

    // The lines are joined so the key can be matched wherever it falls in the section.
    const QRegularExpressionMatch key = QRegularExpression(QStringLiteral("密钥是(\\d+)")).match(lines.join(u'\n'));
    QVERIFY(key.hasMatch());
    const int shift = key.captured(1).toInt();
    QCOMPARE(shift, 3);
    QString shifted;
    for (qsizetype i = 0; i < Alphabet.size(); ++i)
        shifted += Alphabet[(i + shift) % 26].toUpper();
    QCOMPARE(QString(cipherRow).remove(u' '), shifted);

    const QRegularExpressionMatch example = QRegularExpression(
        QStringLiteral("例如明文 ([a-z]+)，.*密文 ([A-Z]+)")).match(lines.join(u'\n'));
    QVERIFY(example.hasMatch());
    const QString word = example.captured(1);
    QCOMPARE(word.size(), 4);
    QString enciphered;
    for (QChar c : word)
        enciphered += shifted[alphabetPosition(c) - 1];
    QCOMPARE(example.captured(2), enciphered);
}

void TestCipherMethods::binary()
{
    const QStringList lines = section(QStringLiteral("3、进制转换密码。"));
    const QStringList binaries = valueAfter(lines, QStringLiteral("例如：")).split(u' ');
    const QStringList decimals = valueAfter(lines, QStringLiteral("换算成十进制：")).split(u' ');
    QCOMPARE(binaries.size(), 4);
    QCOMPARE(decimals.size(), binaries.size());

    QString letters;
    QStringList places;
    for (qsizetype i = 0; i < binaries.size(); ++i) {
        QVERIFY(QRegularExpression(QStringLiteral("^[01]+$")).match(binaries[i]).hasMatch());
        bool ok = false;
        // Base-2 parsing sets ok to false for anything that is not a valid number, so the next
        // check catches it.
        const int value = binaries[i].toInt(&ok, 2);
        QVERIFY(ok);
        QCOMPARE(decimals[i].toInt(), value);
        // The encryption window's own conversion gives the same digits.
        QStringList prompts;
        // This runs the same decimal-to-binary routine the program uses, in the C locale, and
        // collects every prompt it raises. A valid example must convert silently to exactly the
        // printed binary.
        const std::optional<QString> digits = ciphers::decimalToBinary(
            decimals[i], QLocale::c(), [&](const QString &p) { prompts << p; });
        QCOMPARE(digits, std::optional<QString>(binaries[i]));
        QVERIFY(prompts.isEmpty());
        // The range check keeps value - 1 a valid Alphabet index.
        QVERIFY(value >= 1 && value <= 26);
        letters += Alphabet[value - 1].toUpper();
        places << decimals[i];
    }
    const QString answer = valueAfter(lines, QStringLiteral("对应字母表中的第"));
    // The answer line must list the decimals in order, joined by 、, before 个字母：.
    QVERIFY2(answer.startsWith(places.join(u'、') + QStringLiteral("个字母：")), qPrintable(answer));
    const QRegularExpressionMatch m = QRegularExpression(
        QStringLiteral("：([A-Z ]+)，即 ([a-z]+)")).match(answer);
    QVERIFY(m.hasMatch());
    QCOMPARE(m.captured(1).remove(u' '), letters);
    QCOMPARE(m.captured(2), letters.toLower());
}

// Lewand's table as quoted on Wikipedia's "Letter frequency".
void TestCipherMethods::letterFrequencies()
{
    // Reference percentages per letter. The text must quote them to within 1e-9, meaning digit for
    // digit.
    static const QHash<QChar, double> lewand = {
        {u'a', 8.167}, {u'b', 1.492}, {u'c', 2.782}, {u'd', 4.253}, {u'e', 12.702},
        {u'f', 2.228}, {u'g', 2.015}, {u'h', 6.094}, {u'i', 6.966}, {u'j', 0.153},
        {u'k', 0.772}, {u'l', 4.025}, {u'm', 2.406}, {u'n', 6.749}, {u'o', 7.507},
        {u'p', 1.929}, {u'q', 0.095}, {u'r', 5.987}, {u's', 6.327}, {u't', 9.056},
        {u'u', 2.758}, {u'v', 0.978}, {u'w', 2.360}, {u'x', 0.150}, {u'y', 1.974},
        {u'z', 0.074},
    };
    const QString text = section(QStringLiteral("4、字母频率密码。")).join(u'\n');
    QVERIFY(text.contains(QStringLiteral("Lewand")));

    QHash<QChar, double> found;
    QRegularExpressionMatchIterator it = QRegularExpression(
        QStringLiteral("\\b([a-z]) (\\d+\\.\\d+)%")).globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const QChar letter = m.captured(1)[0];
        // A letter listed twice fails here rather than being silently overwritten.
        QVERIFY2(!found.contains(letter), qPrintable(m.captured()));
        found.insert(letter, m.captured(2).toDouble());
    }
    QCOMPARE(found.size(), 26);
    double sum = 0;
    for (auto i = found.cbegin(); i != found.cend(); ++i) {
        // The default of -1 makes a key missing from the reference table fail the tolerance.
        QVERIFY2(qAbs(i.value() - lewand.value(i.key(), -1)) < 1e-9,
                 qPrintable(QString(i.key())));
        sum += i.value();
    }
    // Three-decimal values are rounded, so the total is allowed 0.05 either side of 100.
    QVERIFY2(qAbs(sum - 100.0) < 0.05, qPrintable(QString::number(sum)));

    // The ranking the text states follows from its table.
    const QRegularExpressionMatch ranking = QRegularExpression(
        QStringLiteral("e最常见，其次是([a-z](?:、[a-z])*)")).match(text);
    QVERIFY(ranking.hasMatch());
    QList<QChar> order = found.keys();
    // The letters are ordered by descending percentage, so order[0] is the most common letter.
    std::sort(order.begin(), order.end(), [&](QChar a, QChar b) { return found[a] > found[b]; });
    QCOMPARE(order.first(), QChar(u'e'));
    const QStringList named = ranking.captured(1).split(u'、');
    for (qsizetype i = 0; i < named.size(); ++i)
        QCOMPARE(named[i], QString(order[i + 1]));
}

// Row n is the capital alphabet begun n places after A, so row 1 begins with
// B and row 26 with A again.
void TestCipherMethods::vigenereSquare()
{
    const QStringList lines = section(QStringLiteral("5、维热纳尔方阵。"));
    // The heading row is four spaces, then a..z separated by single spaces. Splitting on an empty
    // string with SkipEmptyParts yields the single letters.
    const qsizetype head = lines.indexOf(QStringLiteral("    ") + QStringList(Alphabet.split(QString(), Qt::SkipEmptyParts)).join(u' '));
    QVERIFY2(head >= 0, "no heading row a..z");
    QVERIFY(head + 26 < lines.size());
    for (int n = 1; n <= 26; ++n) {
        // arg(n, 2) right-aligns the number to width 2, giving " 1  B C ..." and "26  A B ...".
        QString expected = QStringLiteral("%1  ").arg(n, 2);
        for (int c = 0; c < 26; ++c)
            expected += Alphabet[(c + n) % 26].toUpper() + (c < 25 ? QStringLiteral(" ") : QString());
        QCOMPARE(lines[head + n], expected);
    }
}

// Decipher by the method the text gives: the key letter's place picks the
// row, the cipher letter's column in that row gives the plain letter.
void TestCipherMethods::vigenereExample()
{
    const QStringList lines = section(QStringLiteral("5、维热纳尔方阵。"));
    const QString text = lines.join(u'\n');
    const QRegularExpressionMatch example = QRegularExpression(
        QStringLiteral("例如：密文 ([A-Z]+)，密钥 ([a-z]+)。")).match(text);
    QVERIFY(example.hasMatch());
    const QString cipher = example.captured(1);
    const QString key = example.captured(2);
    QCOMPARE(cipher.size(), 4);
    QCOMPARE(key.size(), 4);

    // Read the rows from the text, so the example is checked against the
    // square as printed.
    QHash<int, QString> rows;
    // The optional leading space admits the right-aligned one-digit row numbers. The captured
    // letters lose their spaces, leaving 26.
    const QRegularExpression rowLine(QStringLiteral("^\\s?(\\d{1,2})  ([A-Z ]+)$"));
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = rowLine.match(line);
        if (m.hasMatch())
            rows.insert(m.captured(1).toInt(), m.captured(2).remove(u' '));
    }
    QCOMPARE(rows.size(), 26);

    QString plain;
    const QRegularExpression step(QStringLiteral(
        "^密钥第(\\d)个字母([a-z])是字母表中的第(\\d+)个字母，在第(\\d+)行找到([A-Z])，它所在列最上面是([a-z])"));
    int steps = 0;
    for (const QString &line : lines) {
        const QRegularExpressionMatch m = step.match(line);
        if (!m.hasMatch())
            continue;
        const int i = m.captured(1).toInt() - 1;
        // Steps must be numbered 1, 2, 3, 4 in the order they appear.
        QCOMPARE(i, steps++);
        QCOMPARE(m.captured(2), QString(key[i]));
        const int row = alphabetPosition(key[i]);
        QCOMPARE(m.captured(3).toInt(), row);
        QCOMPARE(m.captured(4).toInt(), row);
        QCOMPARE(m.captured(5), QString(cipher[i]));
        // The cipher letter's index in its row is the plain letter's index in Alphabet. For key
        // 'c', row 3 begins with 'D', so cipher 'D' at column 0 gives 'a'.
        const qsizetype column = rows.value(row).indexOf(cipher[i]);
        QVERIFY(column >= 0);
        QCOMPARE(m.captured(6), QString(Alphabet[column]));
        plain += Alphabet[column];
    }
    QCOMPARE(steps, 4);
    const QRegularExpressionMatch answer = QRegularExpression(QStringLiteral("所以明文是 ([a-z]+)")).match(text);
    QVERIFY(answer.hasMatch());
    QCOMPARE(answer.captured(1), plain);

    // Enciphering the answer with the key the way the text describes gives
    // the cipher text back.
    QString again;
    for (int i = 0; i < 4; ++i)
        again += Alphabet[(alphabetPosition(plain[i]) - 1 + alphabetPosition(key[i])) % 26].toUpper();
    QCOMPARE(again, cipher);
}

void TestCipherMethods::keyboardShift()
{
    const QStringList lines = section(QStringLiteral("1、利用键盘"));
    // The keyboard section holds three cipher/plain pairs. The first is the shift, the second the
    // phone keypad and the third the numpad shapes.
    const QString cipher = valueAfter(lines, QStringLiteral("密文："), 0);
    const QString plain = valueAfter(lines, QStringLiteral("明文："), 0);
    QVERIFY(!plain.isEmpty());
    QCOMPARE(keyAbove(plain), cipher);
    // Unmapped characters pass through keyAbove, so this rules out a plain text that would
    // trivially equal itself.
    QVERIFY(cipher != plain);
}

void TestCipherMethods::phoneKeypad()
{
    const QStringList lines = section(QStringLiteral("1、利用键盘"));
    const QString cipher = valueAfter(lines, QStringLiteral("密文："), 1);
    const QString plain = valueAfter(lines, QStringLiteral("明文："), 1);
    // Only the word before the full-width parenthesis is decoded.
    const QString word = plain.left(plain.indexOf(QStringLiteral("（")));
    QVERIFY(!word.isEmpty());
    QCOMPARE(phoneKeypadDecode(cipher), word);
}

// Each group, pressed in order on the numeric keypad, is one stroke from key
// to neighbouring key, and the keys it covers form the letter.
void TestCipherMethods::numpadShapes()
{
    // Which of the nine keys each letter covers, top row first.
    static const QHash<QChar, QStringList> shapes = {
        {u'I', {QStringLiteral(".#."), QStringLiteral(".#."), QStringLiteral(".#.")}},
        {u'L', {QStringLiteral("#.."), QStringLiteral("#.."), QStringLiteral("###")}},
        {u'O', {QStringLiteral("###"), QStringLiteral("#.#"), QStringLiteral("###")}},
        {u'V', {QStringLiteral("#.#"), QStringLiteral("#.#"), QStringLiteral(".#.")}},
        {u'E', {QStringLiteral("###"), QStringLiteral("##."), QStringLiteral("###")}},
        {u'U', {QStringLiteral("#.#"), QStringLiteral("#.#"), QStringLiteral("###")}},
    };
    const QStringList lines = section(QStringLiteral("1、利用键盘"));
    const QStringList groups = valueAfter(lines, QStringLiteral("密文："), 2).split(u' ');
    const QString phrase = valueAfter(lines, QStringLiteral("明文："), 2);
    const QString letters = QString(phrase).remove(u' ');
    QCOMPARE(groups.size(), 6);
    // There is one key group per letter of the phrase, with spaces ignored.
    QCOMPARE(groups.size(), letters.size());

    for (qsizetype g = 0; g < groups.size(); ++g) {
        const QString &group = groups[g];
        // A 3×3 grid, top row first, where each pressed key is marked '#'. Pressing a key twice
        // marks it only once.
        QStringList covered = {QStringLiteral("..."), QStringLiteral("..."), QStringLiteral("...")};
        for (qsizetype i = 0; i < group.size(); ++i) {
            // QVERIFY2 returns on failure, so numpadCell only ever sees 1..9.
            QVERIFY2(group[i] >= u'1' && group[i] <= u'9', qPrintable(group));
            const QPoint cell = numpadCell(group[i]);
            covered[cell.y()][cell.x()] = u'#';
            if (i > 0) {
                const QPoint step = cell - numpadCell(group[i - 1]);
                // Consecutive keys may differ by at most one in each direction, diagonals
                // included, but must not be the same key.
                QVERIFY2(qAbs(step.x()) <= 1 && qAbs(step.y()) <= 1 && step != QPoint(),
                         qPrintable(group + QStringLiteral(": keys not side by side")));
            }
        }
        QVERIFY2(shapes.contains(letters[g]), qPrintable(phrase));
        QCOMPARE(covered, shapes.value(letters[g]));
    }
}

void TestCipherMethods::upsideDownStory()
{
    const QString story = section(QStringLiteral("2、字母形状")).join(u'\n');
    QStringList quoted;
    QRegularExpressionMatchIterator it = QRegularExpression(QStringLiteral("“([^”]+)”")).globalMatch(story);
    while (it.hasNext())
        quoted << it.next().captured(1);
    int pairs = 0;
    // Each all-digit-and-dot quote must be followed by its upside-down reading. The bound i + 1 <
    // size keeps the last quote from starting a pair.
    for (qsizetype i = 0; i + 1 < quoted.size(); ++i) {
        if (!QRegularExpression(QStringLiteral("^[0-9.]+$")).match(quoted[i]).hasMatch())
            continue;
        QCOMPARE(upsideDown(quoted[i]), quoted[i + 1]);
        ++pairs;
    }
    QVERIFY(pairs >= 1);

    // The look-alikes the story lists must be the ones it uses.
    QRegularExpressionMatchIterator likes = QRegularExpression(QStringLiteral("(\\d)像([A-Za-z])")).globalMatch(story);
    while (likes.hasNext()) {
        const QRegularExpressionMatch m = likes.next();
        QCOMPARE(upsideDown(m.captured(1)), m.captured(2));
    }
}

// This expands to a main that runs the slots without a GUI application, and the moc include
// supplies the Q_OBJECT code for a class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCipherMethods)
#include "tst_ciphermethods.moc"
