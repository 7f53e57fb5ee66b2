/*
 * Tests FormWindow as built from a WindowLayout: each control kind becomes its own class, twip
 * places and point fonts carry over, overlapping controls stack by creation order, focus follows
 * focusOrder, options form one group, timers start at construction, and closing asks Unload first.
 * sampleLayout supplies one window holding a control of every kind, and each test builds a fresh
 * FormWindow from it, changing one layout field where a row needs to. Tests of geometry, stacking
 * or focus show the window and wait for it to be exposed or active before reading anything.
 */
#include "tests/support/windowtesting.h"
#include "toolkit/formtimer.h"
#include "toolkit/formwindow.h"
#include "toolkit/layoutrows.h"
#include "toolkit/multilinetextbox.h"
#include "toolkit/picturebox.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Keeps the table in sampleLayout short: kind, name, place and the optional text and font go
// straight to layoutrows::control.
ControlLayout item(ControlKind kind, const QString &name, Placement place,
                   const QString &text = QString(), std::optional<ControlFont> font = std::nullopt)
{
    return layoutrows::control(kind, name, place, text, font);
}

// Fonts shared by the sample layout; 14.25 and 10.5 are fractional so that any rounding of point
// sizes shows up.
const ControlFont Kai1425{ QStringLiteral("楷体_GB2312"), 14.25, false };
const ControlFont Kai105{ QStringLiteral("楷体_GB2312"), 10.5, false };
const ControlFont Song12Bold{ QStringLiteral("宋体"), 12, true };

// A small window with one control of every kind, overlapping where the
// designs overlap: a label reaching under a box, two options sharing width.
WindowLayout sampleLayout()
{
    WindowLayout layout;
    layout.caption = QStringLiteral("翻译区");
    // Client area in twips; at the 15 twips per pixel that placesFromTwips expects, 6000 x 4500
    // becomes a 400 x 300 pixel client area.
    layout.client = { 60, 450, 6000, 4500 };
    layout.controls = {
        item(ControlKind::Label, QStringLiteral("Label1"), { 240, 120, 3000, 495 },
             QStringLiteral("单词与单词间隔符为“/”,字母与字母之间用空格隔开！"), Kai105),
        item(ControlKind::TextBox, QStringLiteral("T1"), { 240, 480, 4500, 1500 },
             QString(), Song12Bold),
        item(ControlKind::TextBox, QStringLiteral("T3"), { 240, 2100, 600, 375 },
             QStringLiteral("·")),
        item(ControlKind::OptionButton, QStringLiteral("O1"), { 1200, 2100, 1095, 255 },
             QStringLiteral("向前"), Kai105),
        item(ControlKind::OptionButton, QStringLiteral("O2"), { 2040, 2100, 735, 255 },
             QStringLiteral("向后"), Kai105),
        item(ControlKind::CommandButton, QStringLiteral("Command1"), { 240, 2700, 1815, 495 },
             QStringLiteral("电码转明文"), Kai1425),
        item(ControlKind::CommandButton, QStringLiteral("Command2"), { 1800, 2700, 1815, 495 },
             QStringLiteral("返回")),
        // Listed last, yet drawn beneath the button it reaches under.
        item(ControlKind::Label, QStringLiteral("Label2"), { 3000, 2700, 1500, 495 },
             QStringLiteral("点："), Kai1425),
    };
    // Index 1 is T1: it is made multi-line and given a CR LF text, which controlSettings reads
    // back unchanged.
    layout.controls[1].multiLine = true;
    layout.controls[1].text = QStringLiteral("a\r\nb");
    // Index 4 is O2, so the option group starts with O2 checked and O1 unchecked.
    layout.controls[4].selected = true;
    // A timer has no place, text or font, so it is filled in field by field instead of through
    // item; its interval and tag are what timerRunsFromCreation reads back.
    ControlLayout timer;
    timer.kind = ControlKind::Timer;
    timer.name = QStringLiteral("Timer1");
    timer.interval = 1000;
    timer.tag = QStringLiteral("1");
    layout.controls.append(timer);
    // Label1 heads the list but takes no focus, so T3 is the first stop; T1 comes after Command2
    // here, unlike in the control list, so the Tab test tells focusOrder apart from creation
    // order.
    layout.focusOrder = { QStringLiteral("Label1"), QStringLiteral("T3"), QStringLiteral("O1"),
                          QStringLiteral("O2"), QStringLiteral("Command2"), QStringLiteral("T1"),
                          QStringLiteral("Command1") };
    return layout;
}

// The control of `window` drawn at `point`, whatever part of it is there.
QWidget *controlAt(const QWidget &window, QPoint point)
{
    // childAt returns the deepest widget under the point, such as an inner part of a text box, so
    // the loop climbs up to the window's direct child; the result is null where no control covers
    // the point.
    QWidget *widget = window.childAt(point);
    while (widget && widget->parentWidget() != &window)
        widget = widget->parentWidget();
    return widget;
}

} // namespace

class TestFormWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsOfTheirKind_data();
    void controlsOfTheirKind();
    void controlSettings();
    void placesFromTwips_data();
    void placesFromTwips();
    void fonts_data();
    void fonts();
    void titleBarBoxes_data();
    void titleBarBoxes();
    void opensCentred();
    void controlsKeepPlacesOnResize();
    void laterControlsAndLabels();
    void focusOrderAndFirstFocus();
    void focusKeptWhileHidden_data();
    void focusKeptWhileHidden();
    void optionGroupIsOneTabStop();
    void optionsExcludeEachOther();
    void unmovableWindowGoesBack_data();
    void unmovableWindowGoesBack();
    void singleLineBoxKeepsAnyLength_data();
    void singleLineBoxKeepsAnyLength();
    void timerRunsFromCreation();
    void iconAndPicture();
    void unloadOutsideASet();
};

void TestFormWindow::initTestCase()
{
    // Runs the program's own setup once, before any window is made, so the fonts and button texts
    // match the program's.
    WindowTesting::setUpApplication();
}

// Each row: a control's name and the class its kind makes; none for a name
// the layout lacks.
void TestFormWindow::controlsOfTheirKind_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("type");
    QTest::newRow("label") << "Label1" << QByteArray("QLabel");
    QTest::newRow("multi-line box") << "T1" << QByteArray("MultiLineTextBox");
    QTest::newRow("single-line box") << "T3" << QByteArray("QLineEdit");
    QTest::newRow("option") << "O1" << QByteArray("QRadioButton");
    QTest::newRow("button") << "Command1" << QByteArray("QPushButton");
    QTest::newRow("timer") << "Timer1" << QByteArray("FormTimer");
    // An empty expected class checks that FormWindow creates no control for a name the layout
    // lacks.
    QTest::newRow("not in the layout") << "Nothing" << QByteArray();
}

void TestFormWindow::controlsOfTheirKind()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, type);

    FormWindow window(sampleLayout());
    QCOMPARE(WindowTesting::controlClass(window, name), type);
}

void TestFormWindow::controlSettings()
{
    FormWindow window(sampleLayout());
    QCOMPARE(window.windowTitle(), QStringLiteral("翻译区"));
    // Timer1 is a control but not a QWidget, so a widget lookup by its name finds nothing, while
    // controlClass, which searches QObjects, finds it.
    QVERIFY(!window.findChild<QWidget *>(QStringLiteral("Timer1")));

    auto *T1 = window.control<MultiLineTextBox>(QStringLiteral("T1"));
    QCOMPARE(T1->text(), QStringLiteral("a\r\nb"));
    QCOMPARE(T1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(T1->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(T1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // Tab moves the focus on instead of typing a tab, which is why T1 can be an ordinary stop in
    // the Tab order tested below.
    QVERIFY(T1->tabChangesFocus());
    QCOMPARE(window.control<QLineEdit>(QStringLiteral("T3"))->text(), QStringLiteral("·"));

    auto *label = window.control<QLabel>(QStringLiteral("Label1"));
    QVERIFY(label->wordWrap());
    QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    // With plain text, characters in a caption are never read as markup; with no focus, Label1 at
    // the head of focusOrder is passed over.
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);

    for (QPushButton *button : window.findChildren<QPushButton *>()) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
}

void TestFormWindow::placesFromTwips_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");
    // Each place is the layout's twips divided by 15: Label1 at 240, 120, 3000, 495 twips becomes
    // 16, 8, 200, 33 pixels.
    QTest::newRow("label") << "Label1" << QRect(16, 8, 200, 33);
    QTest::newRow("multi-line box") << "T1" << QRect(16, 32, 300, 100);
    QTest::newRow("single-line box") << "T3" << QRect(16, 140, 40, 25);
    // O2 at 2040, 2100, 735, 255 twips becomes 136, 140, 49, 17 pixels.
    QTest::newRow("option") << "O2" << QRect(136, 140, 49, 17);
    QTest::newRow("button") << "Command1" << QRect(16, 180, 121, 33);
}

void TestFormWindow::placesFromTwips()
{
    QFETCH(QString, name);
    QFETCH(QRect, pixels);
    FormWindow window(sampleLayout());
    window.show();
    // Sizes are read only once the window is exposed, after the window system has settled its
    // geometry.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The layout's client size is the window's client area: 6000 x 4500 twips.
    QCOMPARE(window.size(), QSize(400, 300));
    QCOMPARE(window.control(name)->geometry(), pixels);
}

void TestFormWindow::fonts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("14.25 pt stays 14.25") << "Command1" << "楷体_GB2312" << 14.25 << false;
    QTest::newRow("10.5 pt stays 10.5") << "O1" << "楷体_GB2312" << 10.5 << false;
    QTest::newRow("bold Song") << "T1" << "宋体" << 12.0 << true;
}

void TestFormWindow::fonts()
{
    QFETCH(QString, name);
    QFETCH(QString, family);
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    FormWindow window(sampleLayout());
    // Each control takes the font of its own layout entry: T1 the bold 12 point Song face, O1 and
    // Command1 their fractional Kai sizes.
    const QFont font = window.control(name)->font();
    QCOMPARE(font.family(), family);
    QCOMPARE(font.pointSizeF(), points);
    QCOMPARE(font.bold(), bold);
    QVERIFY(!font.italic());
}

void TestFormWindow::titleBarBoxes_data()
{
    QTest::addColumn<bool>("maximizeBox");
    QTest::newRow("with maximize box") << true;
    QTest::newRow("without maximize box") << false;
}

void TestFormWindow::titleBarBoxes()
{
    QFETCH(bool, maximizeBox);
    WindowLayout layout = sampleLayout();
    layout.maximizeBox = maximizeBox;
    FormWindow window(layout);
    const Qt::WindowFlags flags = window.windowFlags();
    // Only the maximize box depends on the layout; the minimize box, close box and title bar stay
    // in both rows.
    QCOMPARE(bool(flags & Qt::WindowMaximizeButtonHint), maximizeBox);
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowTitleHint);
    // The window's type bits must be a plain top-level window, not a dialog or tool window.
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Window);
    // The border stays sizable.
    QVERIFY(!(flags & Qt::MSWindowsFixedSizeDialogHint));
    // Equal minimum and maximum sizes would fix the size even without the dialog hint.
    QVERIFY(window.minimumSize() != window.maximumSize());
}

void TestFormWindow::opensCentred()
{
    FormWindow window(sampleLayout());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Centres are compared within the screen's available area and on the frame, title bar
    // included; 2 pixels of slack allow for rounding when halving odd sizes.
    const QPoint screenCentre = window.screen()->availableGeometry().center();
    const QPoint windowCentre = window.frameGeometry().center();
    QVERIFY2((screenCentre - windowCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre %1,%2")
                                .arg(windowCentre.x()).arg(windowCentre.y())));
}

void TestFormWindow::controlsKeepPlacesOnResize()
{
    FormWindow window(sampleLayout());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QHash<QWidget *, QRect> before;
    // Only direct children are recorded, since those are the controls themselves and their inner
    // parts move with them.
    for (QWidget *child : window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        before.insert(child, child->geometry());
    QVERIFY(!before.isEmpty());

    window.resize(900, 700);
    // QTRY_COMPARE waits because the window system applies the resize asynchronously.
    QTRY_COMPARE(window.size(), QSize(900, 700));
    window.showMaximized();
    // A short wait lets the maximize take effect; controls keep their twip places instead of
    // stretching with the window.
    QTest::qWait(20);
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QCOMPARE(it.key()->geometry(), it.value());
}

void TestFormWindow::laterControlsAndLabels()
{
    FormWindow window(sampleLayout());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Label1 reaches into T1: the box is drawn over the label.
    QCOMPARE(controlAt(window, QPoint(50, 36)), window.control(QStringLiteral("T1")));
    // O1 and O2 share width; Command1 and Command2 overlap: the later wins.
    QCOMPARE(controlAt(window, QPoint(140, 145)), window.control(QStringLiteral("O2")));
    // At x 125 Command1 (16 to 137) and Command2 (120 to 241) both cover the point, and Command2,
    // created later, is on top.
    QCOMPARE(controlAt(window, QPoint(125, 190)), window.control(QStringLiteral("Command2")));
    // At x 220 Command2 (120 to 241) and Label2 (200 to 300) overlap; Label2 comes later in the
    // list, yet the button is on top because labels are drawn beneath.
    QCOMPARE(controlAt(window, QPoint(220, 190)), window.control(QStringLiteral("Command2")));
    // At x 260 only Label2 covers the point, which shows it is present there and only beneath
    // elsewhere.
    QCOMPARE(controlAt(window, QPoint(260, 190)), window.control(QStringLiteral("Label2")));
}

void TestFormWindow::focusOrderAndFirstFocus()
{
    FormWindow window(sampleLayout());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The label that heads the list takes no focus; T3 is the first stop.
    QTRY_COMPARE(QApplication::focusWidget(), window.control(QStringLiteral("T3")));

    // From T3, Tab goes to O2, the checked option standing for the group, skipping O1, then
    // through the rest of focusOrder, and wraps from Command1 back to T3, skipping Label1.
    const QStringList expected = { "O2", "Command2", "T1", "Command1", "T3" };
    for (const QString &name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    // Backtab from T3 wraps back to the last stop, Command1.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command1"));
}

// A window hidden and shown again holds the focus where it was, also when
// the window system activated it after it had been hidden: Qt then finds its
// focus control hidden with it and moves the focus on along the Tab order.
void TestFormWindow::focusKeptWhileHidden_data()
{
    QTest::addColumn<bool>("activeBeforeHiding");
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("focus");
    // Hidden at once after the show, before activation has arrived; the focus must still end on
    // T3, the first stop.
    QTest::newRow("hidden before it was activated") << false << QString() << "T3";
    QTest::newRow("hidden while active") << true << QString() << "T3";
    // Clicking Command2 moves the focus there, and it must still be there after the window is
    // hidden and shown again.
    QTest::newRow("focus moved by the user") << true << "Command2" << "Command2";
}

void TestFormWindow::focusKeptWhileHidden()
{
    QFETCH(bool, activeBeforeHiding);
    QFETCH(QString, clicked);
    QFETCH(QString, focus);
    FormWindow window(sampleLayout());
    window.show();
    if (activeBeforeHiding)
        QVERIFY(QTest::qWaitForWindowActive(&window));
    if (!clicked.isEmpty())
        QTest::mouseClick(window.control<QPushButton>(clicked), Qt::LeftButton);

    window.hide();
    // Lets the window system's activation of the hidden window come through.
    QTest::qWait(50);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // A second wait lets any late activation move the focus before it is read.
    QTest::qWait(50);
    QVERIFY(window.focusWidget());
    QCOMPARE(window.focusWidget()->objectName(), focus);
}

void TestFormWindow::optionGroupIsOneTabStop()
{
    FormWindow window(sampleLayout());
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *O1 = window.control<QRadioButton>(QStringLiteral("O1"));
    auto *O2 = window.control<QRadioButton>(QStringLiteral("O2"));

    // Selected from code, without the focus: the stop moves with it.
    O1->setChecked(true);
    window.control(QStringLiteral("T3"))->setFocus();
    // With O1 now checked, the group's stop after T3 is O1, not O2, which was checked before.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), O1);
    // Tab from O1 leaves the group entirely instead of stepping on to O2.
    QTest::keyClick(O1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("Command2"));

    // Selected by a click: the same.
    QTest::mouseClick(O2, Qt::LeftButton);
    QVERIFY(O2->isChecked());
    // The focus goes back to T3, so the next Tab enters the group from outside.
    window.control(QStringLiteral("T3"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), O2);
}

void TestFormWindow::optionsExcludeEachOther()
{
    FormWindow window(sampleLayout());
    auto *O1 = window.control<QRadioButton>(QStringLiteral("O1"));
    auto *O2 = window.control<QRadioButton>(QStringLiteral("O2"));
    QVERIFY(!O1->isChecked());
    QVERIFY(O2->isChecked());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The options are siblings on the window, so clicking O1 makes Qt's auto-exclusive radio
    // buttons uncheck O2.
    QTest::mouseClick(O1, Qt::LeftButton);
    QVERIFY(O1->isChecked());
    QVERIFY(!O2->isChecked());
}

void TestFormWindow::unmovableWindowGoesBack_data()
{
    QTest::addColumn<bool>("movable");
    QTest::newRow("unmovable") << false;
    QTest::newRow("movable") << true;
}

void TestFormWindow::unmovableWindowGoesBack()
{
    QFETCH(bool, movable);
    WindowLayout layout = sampleLayout();
    layout.movable = movable;
    FormWindow window(layout);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // The window is moved through its platform window, but positions are compared with
    // window.pos(); both shift by the same 40, 30.
    const QPoint opened = window.pos();
    const QPoint dragged = opened + QPoint(40, 30);
    // The window system moves the window, as a drag of the title bar does.
    window.windowHandle()->setPosition(window.windowHandle()->position() + QPoint(40, 30));
    // A short wait lets the move, and any move back made by FormWindow, arrive before the position
    // is read.
    QTest::qWait(20);
    QCOMPARE(window.pos(), movable ? dragged : opened);
}

void TestFormWindow::singleLineBoxKeepsAnyLength_data()
{
    QTest::addColumn<bool>("pasted");
    QTest::addColumn<QString>("text");

    // 39,990 blanks and a digit are longer than QLineEdit's default maximum length of 32767, so
    // the box must take texts past that limit, whether set from code or pasted.
    const QString blanksAndDigit = QString(39990, u' ') + u'3';
    QTest::newRow("set") << false << blanksAndDigit;
    QTest::newRow("pasted") << true << blanksAndDigit;
    // 1 << 20 is 1,048,576 characters, well beyond the limit even when pasted.
    QTest::newRow("pasted, a mebi-unit") << true << QString(1 << 20, u'—');
}

void TestFormWindow::singleLineBoxKeepsAnyLength()
{
    QFETCH(bool, pasted);
    QFETCH(QString, text);

    FormWindow window(sampleLayout());
    auto *T3 = window.control<QLineEdit>(QStringLiteral("T3"));
    if (pasted) {
        QGuiApplication::clipboard()->setText(text);
        // Selecting everything first makes the paste replace T3's initial text instead of being
        // inserted beside it.
        T3->selectAll();
        T3->paste();
    } else {
        T3->setText(text);
    }
    // The lengths are compared first, so a cut-short text fails with two numbers before the full
    // texts are compared.
    QCOMPARE(T3->text().size(), text.size());
    QCOMPARE(T3->text(), text);
}

void TestFormWindow::timerRunsFromCreation()
{
    FormWindow window(sampleLayout());
    auto *timer = window.control<FormTimer>(QStringLiteral("Timer1"));
    // The timer runs from construction, without the window ever being shown.
    QVERIFY(timer->isActive());
    QCOMPARE(timer->interval(), 1000);
    QCOMPARE(timer->Tag(), QStringLiteral("1"));
    // The tag is text that can be changed after creation and reads back as it was set.
    timer->setTag(QStringLiteral("0"));
    QCOMPARE(timer->Tag(), QStringLiteral("0"));
}

void TestFormWindow::iconAndPicture()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString iconPath = dir.filePath(QStringLiteral("icon.png"));
    const QString picturePath = dir.filePath(QStringLiteral("picture.jpg"));
    // The images are written to a temporary directory, so the test relies on none of the program's
    // resources.
    QImage icon(64, 64, QImage::Format_RGB888);
    icon.fill(Qt::red);
    QVERIFY(icon.save(iconPath));
    // 1280 x 800 is far larger than the control's 200 x 100 pixels (3000 x 1500 twips), so a
    // pixmap of the control's size shows the picture was scaled when it was loaded.
    QImage picture(1280, 800, QImage::Format_RGB888);
    picture.fill(Qt::blue);
    QVERIFY(picture.save(picturePath));

    WindowLayout layout = sampleLayout();
    layout.icon = iconPath;
    ControlLayout image = item(ControlKind::Picture, QStringLiteral("Image1"), { 0, 0, 3000, 1500 });
    image.picture = picturePath;
    // Prepended, so the picture is created first and lies beneath every control after it.
    layout.controls.prepend(image);
    FormWindow window(layout);
    QVERIFY(!window.windowIcon().isNull());

    auto *box = window.control<PictureBox>(QStringLiteral("Image1"));
    QVERIFY(box->hasScaledContents());
    const QPixmap shown = box->pixmap();
    // Decoded at the control's size, not at the picture's own.
    QCOMPARE(shown.deviceIndependentSize().toSize(), QSize(200, 100));
    // The centre of the 200 x 100 pixmap; the margins of 240 and 16 allow for the small colour
    // shifts of JPEG.
    const QColor middle = shown.toImage().pixelColor(100, 50);
    QVERIFY(middle.blue() > 240 && middle.red() < 16 && middle.green() < 16);

    // Beneath everything created after it.
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(controlAt(window, QPoint(30, 190)), window.control(QStringLiteral("Command1")));

    FormWindow plain(sampleLayout());
    // The window made without an icon in its layout has a different icon, so the layout's icon was
    // really applied.
    QVERIFY(plain.windowIcon().cacheKey() != window.windowIcon().cacheKey());
}

void TestFormWindow::unloadOutsideASet()
{
    // A window that answers Unload with its keep flag as the cancel and counts each time it is
    // asked.
    struct Keeping : FormWindow
    {
        using FormWindow::FormWindow;
        void Unload(bool &cancel) override { cancel = keep; ++asked; }
        bool keep = true;
        int asked = 0;
    } window(sampleLayout());
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // With keep true, Unload cancels, so close returns false and the window stays shown.
    QVERIFY(!window.close());
    QVERIFY(window.isVisible());
    window.keep = false;
    QVERIFY(window.close());
    QVERIFY(!window.isVisible());
    // Each close asks Unload exactly once, so the two closes give a count of 2.
    QCOMPARE(window.asked, 2);
}

QTEST_MAIN(TestFormWindow)
#include "tst_formwindow.moc"
