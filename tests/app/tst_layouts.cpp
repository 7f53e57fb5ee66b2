#include "app/form1.h"
#include "app/form3.h"
#include "app/form4.h"
#include "app/form5.h"
#include "app/form6.h"
#include "tests/support/windowtesting.h"
#include "toolkit/formtimer.h"
#include "toolkit/picturebox.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

using WindowTesting::WindowMaker;

class TestLayouts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { WindowTesting::setUpApplication(); }

    void tabOrder_data();
    void tabOrder();
    void mainButtonsLieOverThePicture();
};

// Each row: the controls in the order Tab visits them, starting from the one
// that holds the focus when the window opens.
void TestLayouts::tabOrder_data()
{
    QTest::addColumn<WindowMaker>("make");
    QTest::addColumn<QStringList>("order");

    QTest::newRow("main") << WindowMaker([] { return new Form6; })
                          << QStringList{"Command6", "Command5", "Command4", "Command3", "Command2", "Command1"};
    QTest::newRow("notice") << WindowMaker([] { return new Form1; }) << QStringList{"Text1", "Command1"};
    QTest::newRow("Morse table") << WindowMaker([] { return new Form3; }) << QStringList{"Command2", "Text1"};
    QTest::newRow("cipher methods") << WindowMaker([] { return new Form4; }) << QStringList{"Command2", "Text1"};
    QTest::newRow("author") << WindowMaker([] { return new Form5; }) << QStringList{"Command1"};
}

void TestLayouts::tabOrder()
{
    QFETCH(WindowMaker, make);
    QFETCH(QStringList, order);

    std::unique_ptr<FormWindow> window(make());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));

    QStringList visited;
    for (int i = 0; i < order.size() + 1; ++i) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        visited << focus->objectName();
        // Tab from a multi-line box moves on rather than typing a tab.
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    // Once round and back to the first.
    QCOMPARE(visited, order + QStringList{order.first()});
}

// The picture is made first, so every button is drawn over it and takes the
// clicks; the picture itself is 2 pixels larger than the window each way and
// cut off by its edge.
void TestLayouts::mainButtonsLieOverThePicture()
{
    Form6 main;
    main.Timer1->stop();
    const QList<QPushButton *> buttons{main.Command1, main.Command2, main.Command3,
                                       main.Command4, main.Command5, main.Command6};
    for (QPushButton *button : buttons)
        QCOMPARE(main.childAt(button->geometry().center()), static_cast<QWidget *>(button));
    QCOMPARE(main.childAt(QPoint(5, 5)), static_cast<QWidget *>(main.Image1));
    QVERIFY(main.Image1->geometry().contains(main.rect()));
    QVERIFY(main.Image1->geometry() != main.rect());
}

QTEST_MAIN(TestLayouts)
#include "tst_layouts.moc"
