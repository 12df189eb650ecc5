// The common widgets: number validator, colour button, view, tree, dock and styles.
#include "core/colorbutton.h"
#include "common/testmain.h"
#include "core/doublevalidator.h"
#include "core/globals.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mygraphicsview.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/qmystyle.h"
#include "editor/vtldrawscene.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSignalSpy>
#include <QStyleOption>
#include <QToolButton>
#include <QtTest>

namespace {
// A scene that records the keys its editing handler receives.
class KeyScene : public VtlDrawScene
{
public:
    // Key codes in the order they came. Reading the whole list, not just the last entry, lets a
    // test show that a key arrived once and that nothing else did.
    QList<int> keys;
    // The base handler is left out on purpose of the record: a key that arrives is noted and edits
    // nothing in the scene.
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};
} // namespace

// Each test builds its widgets on its own stack, so what one test leaves for the next is only the
// pair of static hooks on ColorButton, which cleanup() resets.
class TestWidgets : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test runs this after every test function and data row, also after a failed one. The hooks
    // are static and some of the lambdas set below hold references to a test's locals, so a hook
    // left in place would later write to variables that no longer exist.
    void cleanup()
    {
        ColorButton::setColorDialogRunner({});
        ColorButton::setScreenPixelReader({});
    }
    void validator_data();
    void validator();
    void colourButtonStart();
    void colourDialog();
    void paletteAndName();
    void swatchFollowsSize();
    void screenPicker();
    void viewHandsTabToScene();
    void treeAndDock();
    void menuFrameColour();
};

// Each row gives a range, the decimals allowed, the number base, the typed text and the state
// expected. Invalid means no further typing can mend the text, Intermediate that more characters
// still can. States are held as int, a type the data table knows without registration.
void TestWidgets::validator_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    const int I = QValidator::Invalid, M = QValidator::Intermediate, A = QValidator::Acceptable;
    QTest::newRow("empty") << 0.0 << 100.0 << 2 << 10 << "" << M;
    QTest::newRow("lone point") << 0.0 << 100.0 << 2 << 10 << "." << M;
    QTest::newRow("minus, no negatives") << 0.0 << 100.0 << 2 << 10 << "-" << I;
    QTest::newRow("-1, no negatives") << 0.0 << 100.0 << 2 << 10 << "-1" << I;
    QTest::newRow("two decimals") << 0.0 << 100.0 << 2 << 10 << "12.34" << A;
    QTest::newRow("three decimals") << 0.0 << 100.0 << 2 << 10 << "12.345" << I;
    // The exponent form is read as its value: 1e2 is 100, equal to the top, so this row also shows
    // that the upper bound belongs to the range.
    QTest::newRow("exponent") << 0.0 << 100.0 << 2 << 10 << "1e2" << A;
    QTest::newRow("above top") << 0.0 << 100.0 << 2 << 10 << "101" << I;
    QTest::newRow("blank") << 0.0 << 100.0 << 2 << 10 << "1 2" << I;
    QTest::newRow("nan") << 0.0 << 100.0 << 2 << 10 << "nan" << I;
    QTest::newRow("NaN, negatives allowed") << -50.0 << 50.0 << 0 << 10 << "NaN" << I;
    QTest::newRow("inf") << 0.0 << 100.0 << 2 << 10 << "inf" << I;
    QTest::newRow("lone minus") << -50.0 << 50.0 << 0 << 10 << "-" << M;
    // With no decimals allowed a point can't lead anywhere, so this is Invalid although the lone
    // minus before it is Intermediate.
    QTest::newRow("minus point") << -50.0 << 50.0 << 0 << 10 << "-." << I;
    QTest::newRow("point, no decimals") << -50.0 << 50.0 << 0 << 10 << "1.5" << I;
    QTest::newRow("-5") << -50.0 << 50.0 << 0 << 10 << "-5" << A;
    QTest::newRow("-51") << -50.0 << 50.0 << 0 << 10 << "-51" << I;
    // A prefix below the range that more digits can still bring into it.
    QTest::newRow("first digit of 15") << 10.0 << 100.0 << 0 << 10 << "1" << M;
    QTest::newRow("zero towards 10") << 10.0 << 100.0 << 0 << 10 << "0" << M;
    QTest::newRow("9 can become 90") << 10.0 << 100.0 << 0 << 10 << "9" << M;
    QTest::newRow("too many digits") << 10.0 << 100.0 << 0 << 10 << "1000" << I;
    // The single decimal is used up, so the text is stuck at 0.5 and can't climb to 10.
    QTest::newRow("prefix with decimals") << 10.0 << 100.0 << 1 << 10 << "0.5" << I;
    // One decimal is left, so 1.4 reaches 1.49 at the most, still under 1.5.
    QTest::newRow("decimal prefix below") << 1.5 << 2.0 << 2 << 10 << "1.4" << I;
    // Here the remaining decimal is enough: 1.5 can become 1.55 up to 1.59, which lies in the
    // range.
    QTest::newRow("decimal prefix reaches") << 1.55 << 2.0 << 2 << 10 << "1.5" << M;
    // For negatives the prefix lies above the top instead of below the bottom: -5 is greater than
    // -10, but one more digit makes it -50 to -59, and -50 is in range.
    QTest::newRow("negative prefix") << -50.0 << -10.0 << 0 << 10 << "-5" << M;
    QTest::newRow("positive in negative range") << -50.0 << -10.0 << 0 << 10 << "5" << I;
    QTest::newRow("hex FF") << 0.0 << 65535.0 << 0 << 16 << "FF" << A;
    QTest::newRow("hex ff") << 0.0 << 65535.0 << 0 << 16 << "ff" << A;
    // Hex 10000 is 65536, one past the top.
    QTest::newRow("hex above") << 0.0 << 65535.0 << 0 << 16 << "10000" << I;
    QTest::newRow("hex G1") << 0.0 << 65535.0 << 0 << 16 << "G1" << I;
    QTest::newRow("octal 777") << 0.0 << 4095.0 << 0 << 8 << "777" << A;
    QTest::newRow("octal 8") << 0.0 << 4095.0 << 0 << 8 << "8" << I;
    QTest::newRow("base 2 reads decimal") << 0.0 << 100.0 << 0 << 2 << "99" << A;
}

void TestWidgets::validator()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(int, base);
    QFETCH(QString, text);
    QFETCH(int, state);
    DoubleValidator v(nullptr, base);
    v.setRange(bottom, top, decimals);
    int pos = 0;
    QString input = text;
    QCOMPARE(int(v.validate(input, pos)), state);
    // validate() takes the text by reference and could rewrite it; the validator must judge the
    // text and leave it as typed.
    QCOMPARE(input, text);
    DoubleValidator ranged(bottom, top, decimals, nullptr);
    QCOMPARE(ranged.numberBase, 10);
}

void TestWidgets::colourButtonStart()
{
    ColorButton button;
    QCOMPARE(button.color(), QColor(Qt::black));
    QVERIFY(!button.isColorChosen());
    QCOMPARE(ColorButton::paletteColors().size(), 50);
    QCOMPARE(ColorButton::paletteColors().first(), QColor(214, 214, 214));
    QCOMPARE(ColorButton::paletteColors().at(40), QColor(0, 0, 0));
    QCOMPARE(ColorButton::paletteColors().last(), QColor(50, 135, 18));
    QCOMPARE(button.popupMode(), QToolButton::MenuButtonPopup);
    QCOMPARE(button.menu(), button.paletteMenu());
    // The menu belongs to the button and goes with it. The other tests also rely on this parentage
    // when they look up the name field and the colour label through button.findChild().
    QCOMPARE(button.paletteMenu()->parent(), &button);
    QVERIFY(!QPixmap(":/btn/images/pick.gif").isNull());   // the picker cursor's picture
}

// Follows two results apart: colorChanged, which setColor() also sends, and isColorChosen(), which
// turns true only once the dialog is accepted. The counts run 1 after setColor(), still 1 after
// the cancel, 2 after the accept.
void TestWidgets::colourDialog()
{
    ColorButton button;
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    button.setColor(QColor(1, 2, 3));
    QColor offered;
    ColorButton::setColorDialogRunner([&](const QColor &initial, QWidget *) {
        offered = initial;
        // An invalid QColor is how the runner reports a cancel, the same as
        // QColorDialog::getColor().
        return QColor();   // cancelled
    });
    button.showColorDialog();
    QCOMPARE(offered, QColor(1, 2, 3));
    QVERIFY(!button.isColorChosen());
    QCOMPARE(button.color(), QColor(1, 2, 3));
    QCOMPARE(changed.size(), 1);
    // Accepting the colour it started from still counts as a choice.
    ColorButton::setColorDialogRunner([](const QColor &initial, QWidget *) { return initial; });
    button.showColorDialog();
    QVERIFY(button.isColorChosen());
    QCOMPARE(changed.size(), 2);
    // A click on the button's main part opens the dialog.
    ColorButton::setColorDialogRunner([](const QColor &, QWidget *) { return QColor(9, 8, 7); });
    button.click();
    QCOMPARE(button.color(), QColor(9, 8, 7));
}

void TestWidgets::paletteAndName()
{
    ColorButton button;
    QSignalSpy changed(&button, &ColorButton::colorChanged);
    const QList<QToolButton *> swatches = button.paletteMenu()->findChildren<QToolButton *>();
    QToolButton *last = nullptr;
    for (QToolButton *b : swatches) {
        // Swatches are told apart by the colour stored in their action's data. The null check
        // comes first because a tool button need not have a default action.
        if (b->defaultAction() && b->defaultAction()->data().value<QColor>() == QColor(50, 135, 18))
            last = b;
    }
    QVERIFY(last);
    QCOMPARE(last->size(), QSize(24, 24));
    last->defaultAction()->trigger();
    QCOMPARE(button.color(), QColor(50, 135, 18));
    QVERIFY(!button.isColorChosen());

    auto *name = button.findChild<QLineEdit *>("ColorName");
    auto *current = button.findChild<QLabel *>("CurrentColor");
    QVERIFY(name && current);
    name->setText("#0a0b0c");
    // The label follows the text while it is edited; the button's own colour waits for Return.
    QCOMPARE(current->styleSheet(), QString("background:#0a0b0c"));
    // The signal is raised by name, so the field needs neither focus nor a visible menu.
    QMetaObject::invokeMethod(name, "returnPressed");
    QCOMPARE(button.color(), QColor(10, 11, 12));
    name->setText("red");
    QMetaObject::invokeMethod(name, "returnPressed");
    QCOMPARE(button.color(), QColor(Qt::red));
    // A name the parser does not know keeps the colour.
    name->setText("not a colour");
    QMetaObject::invokeMethod(name, "returnPressed");
    QCOMPARE(button.color(), QColor(Qt::red));
    QVERIFY(!button.isColorChosen());
    // Three changes: the swatch, #0a0b0c and red. The unknown name sent none.
    QCOMPARE(changed.size(), 3);
}

void TestWidgets::swatchFollowsSize()
{
    ColorButton button;
    button.resize(40, 20);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    // repaint() paints at once instead of queueing, so the icon is up to date when it is read
    // below. At 40 by 20 it takes the full height and 8 pixels less than the width.
    button.repaint();
    QCOMPARE(button.iconSize(), QSize(32, 20));
    QCOMPARE(button.icon().pixmap(QSize(32, 20)).toImage().pixelColor(5, 5), QColor(Qt::black));
}

void TestWidgets::screenPicker()
{
    ColorButton button;
    button.setColor(QColor(1, 1, 1));
    QList<QPoint> grabbed;
    // Stands in for reading the real screen, so the result doesn't depend on what the desktop
    // shows, and the points asked for are recorded.
    ColorButton::setScreenPixelReader([&](const QPoint &p) {
        grabbed << p;
        return QColor(200, 100, 50);
    });
    QMenu *menu = button.paletteMenu();
    menu->popup(QPoint(100, 100));
    // The menu must be on screen before its geometry is used: the global points below are worked
    // out from its position.
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    auto *name = button.findChild<QLineEdit *>("ColorName");
    QCOMPARE(name->text(), QString("#010101"));

    // Over the first palette button: its colour's name; the label turns that grey.
    QToolButton *first = nullptr;
    for (QToolButton *b : menu->findChildren<QToolButton *>()) {
        if (b->defaultAction() && b->defaultAction()->data().value<QColor>() == QColor(214, 214, 214))
            first = b;
    }
    QVERIFY(first);
    const QPoint over = first->mapToGlobal(first->rect().center());
    QMouseEvent moveOver(QEvent::MouseMove, first->rect().center(), over, Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
    QCoreApplication::sendEvent(first, &moveOver);
    QCOMPARE(name->text(), QString("#d6d6d6"));
    QCOMPARE(button.findChild<QLabel *>("CurrentColor")->styleSheet(), QString("background:#d6d6d6"));

    // Outside the menu: the pixel under the pointer; a left press takes it.
    const QPoint outside = menu->frameGeometry().bottomRight() + QPoint(50, 50);
    // The local position (0, 0) lies in the menu while the global one lies outside it, so the
    // pixel read at the global point shows which of the two counts.
    QMouseEvent moveOut(QEvent::MouseMove, QPointF(0, 0), outside, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &moveOut);
    // Exactly one point: the earlier move over the swatch took the swatch's colour and read no
    // pixel.
    QCOMPARE(grabbed, QList<QPoint>{outside});
    QCOMPARE(name->text(), QString("#c86432"));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), outside, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(menu, &press);
    QCOMPARE(button.color(), QColor(200, 100, 50));
    // The closing is waited for, since it need not be finished when sendEvent() returns.
    QTRY_VERIFY(!menu->isVisible());
    QVERIFY(!button.isColorChosen());
}

// A plain QWidget uses Tab to move the focus. Here the press has to reach the scene's key handler
// instead, and sendEvent() returning true shows the view took the key.
void TestWidgets::viewHandsTabToScene()
{
    myGraphicsView view;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QVERIFY(QCoreApplication::sendEvent(&view, &tab));   // no scene: swallowed
    // Declared after the view, so it is destroyed first; a QGraphicsScene takes itself off its
    // views when it goes.
    KeyScene scene;
    view.setScene(&scene);
    QVERIFY(QCoreApplication::sendEvent(&view, &tab));
    QCOMPARE(scene.keys, QList<int>{Qt::Key_Tab});
    QKeyEvent backtab(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::sendEvent(&view, &backtab);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &release);
    // Still the one Tab: neither Shift+Tab nor the release of Tab is handed on, and the press sent
    // before there was a scene was not kept for later.
    QCOMPARE(scene.keys, QList<int>{Qt::Key_Tab});
}

void TestWidgets::treeAndDock()
{
    mytreeWidget tree;
    QCOMPARE(tree.sizeHint(), QSize(200, 900));
    myDockWidget dock("dock");
    QCOMPARE(dock.dockNumber, 0);
    QSignalSpy closed(&dock, &myDockWidget::dockWidgetClose);
    dock.show();
    dock.close();
    // Changed between the two closes, so the signal must carry the number the dock has at the
    // moment it closes: 0 first, then 2.
    dock.dockNumber = 2;
    dock.show();
    dock.close();
    QCOMPARE(closed.size(), 2);
    QCOMPARE(closed.at(0).at(0).toInt(), 0);
    QCOMPARE(closed.at(1).at(0).toInt(), 2);
    QVERIFY(!dock.isVisible());
}

void TestWidgets::menuFrameColour()
{
    QMyStyleXP xp;
    QMyStyleVista vista;
    // The list type is spelled out because &xp and &vista are pointers to different classes, from
    // which no common element type is deduced.
    for (QStyle *style : std::initializer_list<QStyle *>{&xp, &vista}) {
        QImage image(40, 40, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOption option;
        // A QRect of 20 by 20 at (10, 10) covers pixels 10 to 29. So (10, 10) and (29, 29) must
        // have the frame's colour, while 9 and 30 lie just outside and stay white.
        option.rect = QRect(10, 10, 20, 20);
        style->drawPrimitive(QStyle::PE_FrameMenu, &option, &painter);
        painter.end();
        QCOMPARE(image.pixelColor(10, 10), QColor(102, 123, 142));
        QCOMPARE(image.pixelColor(29, 29), QColor(102, 123, 142));
        QCOMPARE(image.pixelColor(9, 9), QColor(Qt::white));
        QCOMPARE(image.pixelColor(30, 30), QColor(Qt::white));
    }
    // Other elements are the base style's.
    QImage mine(40, 40, QImage::Format_ARGB32), fusion(40, 40, QImage::Format_ARGB32);
    mine.fill(Qt::white);
    fusion.fill(Qt::white);
    // The frame variant of the option is needed, as styles cast to it for a line edit's frame and
    // draw nothing from a plain QStyleOption.
    QStyleOptionFrame option;
    option.rect = QRect(2, 2, 30, 30);
    option.palette = QApplication::palette();
    {
        QPainter p(&mine);
        xp.drawPrimitive(QStyle::PE_FrameLineEdit, &option, &p);
    }
    {
        QPainter p(&fusion);
        // The same element drawn by the base style directly, with the same option, must match
        // pixel for pixel.
        xp.baseStyle()->drawPrimitive(QStyle::PE_FrameLineEdit, &option, &p);
    }
    QCOMPARE(mine, fusion);

    // A real pop-up menu shows the frame around its items.
    for (QStyle *style : std::initializer_list<QStyle *>{&xp, &vista}) {
        QMenu menu;
        // setStyle() doesn't take ownership; the styles outlive the menu, which ends with each
        // pass of the loop.
        menu.setStyle(style);
        menu.addAction(QStringLiteral("新建工程"));
        menu.addAction(QStringLiteral("打开工程"));
        // The menu is never shown, so it is given its size here; grab() then renders it off
        // screen.
        menu.adjustSize();
        const QImage shot = menu.grab().toImage();
        QCOMPARE(shot.pixelColor(0, 0), QColor(102, 123, 142));
        QCOMPARE(shot.pixelColor(shot.width() - 1, shot.height() / 2), QColor(102, 123, 142));
        // The middle must differ, or a menu filled entirely with the frame's colour would pass
        // too.
        QVERIFY(shot.pixelColor(shot.width() / 2, shot.height() / 2) != QColor(102, 123, 142));
    }
}

VTL_TEST_MAIN(TestWidgets)
#include "tst_widgets.moc"
