// The shape and drawing dialogs as the editor runs them: each builds or edits through its
// widgets, OK gives one undo step whose undo and redo restore the item's stream exactly, and
// Cancel leaves the scene, the stream and the undo stack as they were.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/itembytes.h"
#include "common/sceneitems.h"
#include "editor/editorfixture.h"

#include "controls/scalemarks/calibrationitem.h"
#include "controls/table/tableitem.h"
#include "core/colorbutton.h"
#include "core/colortext.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/dialogkit.h"
#include "dialogs/shapes/fillshape.h"
#include "dialogs/shapes/lineshape.h"
#include "dialogs/shapes/pathshapedlg.h"
#include "dialogs/shapes/qlinedlg.h"
#include "dialogs/shapes/qrectdlg.h"
#include "dialogs/shapes/scalesdlg.h"
#include "dialogs/shapes/shapedialogs.h"
#include "dialogs/shapes/tabledlg.h"
#include "editor/itemdialogs.h"
#include "editor/vtldrawtools.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/itemtools.h"
#include "items/qelipseitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qsimpletextitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qlinecircleitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/vtlitemdata.h"
#include "ui_scalesdlg.h"

#include <QBuffer>
#include <QCheckBox>
#include <QRadioButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

namespace {

// Matches on both class and object name, at any depth below the parent: a widget of the right name
// but another class also counts as missing. The warning puts the name sought in the test log,
// since the result alone would be just a null pointer.
template <class W>
W *child(QObject &parent, const char *name)
{
    W *w = parent.findChild<W *>(QLatin1String(name));
    if (!w)
        qWarning("no widget %s", name);
    return w;
}

// Clicks at most one button: "okButton" first, and "accept" only where the first is absent. It
// goes through the button and not through accept(), so the dialog's own checks run and may refuse;
// the result then stays 0, which is Rejected.
void clickOk(QDialog &d)
{
    if (auto *ok = d.findChild<QPushButton *>(QStringLiteral("okButton")))
        ok->click();
    else if (auto *accept = d.findChild<QPushButton *>(QStringLiteral("accept")))
        accept->click();
}

} // namespace

// Each test sets fill to drive the widgets, then opens the dialog through editAndCheck or
// cancelChangesNothing. The answerer installed in init stands in for the user: it runs fill, then
// presses OK or rejects, as pressOk says. Qt Test calls init and cleanup around every data row, so
// no state passes from one row to the next.
class TestShapeDialogs : public QObject
{
    Q_OBJECT
    TestEnv *env = nullptr;
    // Made after env and deleted before it, so the editor lives wholly within the test
    // environment.
    EditorFixture *f = nullptr;
    // Colours the next colour dialogs pick, in order; none left: the colour dialog is cancelled.
    QList<QColor> picks;
    // Fills the property dialog; whether to press OK after.
    std::function<void(QDialog &)> fill;
    // With false the answerer still runs fill but clicks no button and returns Rejected. That lets
    // a test read widgets without adding an undo step.
    bool pressOk = true;
    // Texts of the message boxes raised so far, each answered with OK.
    QStringList boxes;
    QList<int> helpTopics;

    QGraphicsItem *add(QGraphicsItem *item, QPointF at = {100, 100}) { return SceneItems::place(f->scene, item, at); }
    // The editing helpers take entry 0 of this list for the item under test, so a test keeps one
    // top-level item in the scene at a time.
    QList<QGraphicsItem *> topItems() const { return SceneItems::stored(f->scene); }
    // Double-clicks the item and checks the one-step contract; returns the item now in its place.
    QGraphicsItem *editAndCheck(QGraphicsItem *item)
    {
        // Taken before the dialog opens, because this is the state that undo has to bring back
        // byte for byte.
        const QByteArray before = ItemBytes::withCode(item);
        const int steps = f->project.undoStack->count();
        f->actions.SlotItemDBClick(item);
        // Exactly one more step is asked for, even when OK follows no edit: no step and two steps
        // both fail here.
        if (f->project.undoStack->count() != steps + 1) {
            qWarning("no undo step");
            return nullptr;
        }
        QGraphicsItem *now = topItems().value(0);
        const QByteArray after = ItemBytes::withCode(now);
        f->project.undoStack->undo();
        // The pointer is compared as well as the bytes: undo has to put back the very object that
        // was there, and an equal copy would not do. The redo check below asks the same of the
        // replacement.
        if (topItems().value(0) != item || ItemBytes::withCode(item) != before) {
            qWarning("undo does not restore the stream");
            return nullptr;
        }
        f->project.undoStack->redo();
        if (topItems().value(0) != now || ItemBytes::withCode(now) != after) {
            qWarning("redo does not restore the stream");
            return nullptr;
        }
        // The last move was a redo, so this is the object now in the scene. Later edits must go on
        // from it and not from the item passed in, which the step has replaced.
        return now;
    }
    // Double-clicks with Cancel: nothing may change.
    bool cancelChangesNothing(QGraphicsItem *item)
    {
        const QByteArray before = ItemBytes::withCode(item);
        const int steps = f->project.undoStack->count();
        const bool saved = f->project.saved;
        pressOk = false;
        // The test's fill is set aside, so the dialog is opened and rejected with no widget
        // touched, and is put back for the edit that follows. pressOk is set to true at the end
        // whatever it was before.
        const auto kept = fill;
        fill = nullptr;
        f->actions.SlotItemDBClick(item);
        fill = kept;
        pressOk = true;
        // The list must hold this item and nothing else, so the call suits only a scene with one
        // stored item. The saved flag is compared with its earlier value, not with true, so a
        // project already modified passes too.
        return topItems() == QList<QGraphicsItem *>{item} && ItemBytes::withCode(item) == before
               && f->project.undoStack->count() == steps && f->project.saved == saved;
    }

private slots:
    // Runs before each test function and each data row. The handlers set here capture this object,
    // and cleanup takes them out again.
    void init()
    {
        env = new TestEnv;
        f = new EditorFixture;
        ItemDialogs::clear();
        EditorActions::installItemDialogs();
        picks.clear();
        boxes.clear();
        helpTopics.clear();
        fill = nullptr;
        pressOk = true;
        HelpRequest::setHandler([this](QWidget *, int topic) { helpTopics << topic; });
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        // Picks are used up in the order of the clicks, so a fill must list its colours in the
        // order it presses the buttons. An invalid QColor is what Qt's colour dialog returns when
        // it is cancelled.
        ColorButton::setColorDialogRunner(
            [this](const QColor &, QWidget *) { return picks.isEmpty() ? QColor() : picks.takeFirst(); });
        // The result is read back after the click and not assumed: a dialog that refuses its OK
        // reports 0, and the editor sees a cancel.
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            if (fill)
                fill(d);
            if (!pressOk)
                return int(QDialog::Rejected);
            clickOk(d);
            return d.result();
        });
    }
    // The fixture goes first, while the handlers are still in place, then the handlers, and the
    // environment last.
    void cleanup()
    {
        delete f;
        f = nullptr;
        TestEnv::resetSeams();
        ColorButton::setColorDialogRunner({});
        HelpRequest::setHandler({});
        ItemDialogs::clear();
        delete env;
    }

    void rectDialog_data();
    void rectDialog();
    void rectDialogKeepsCodesNoEntryShows();
    void rectDialogPreviewsACopy();
    void lineDialog_data();
    void lineDialog();
    void lineReopensOnItsLook_data();
    void lineReopensOnItsLook();
    void roundedRectAndArc();
    void table();
    void scale();
    void scaleValues_data();
    void scaleValues();
    void patternTexts();
};

// One row for each of the three filled classes. The columns are the codes the stream must hold;
// the test turns them into list positions, so width 9 picks index 8, the last of the entries 1 to
// 9.
void TestShapeDialogs::rectDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("lineType");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("pattern");
    QTest::addColumn<int>("alpha");
    QTest::addColumn<QString>("title");
    // type, line type, width, pattern, alpha
    QTest::newRow("red dashed rectangle") << 65571 << 2 << 3 << 1 << 255 << "矩形";
    QTest::newRow("plain ellipse, no line, gradient") << 65552 << 0 << 1 << 7 << 128 << "圆/椭圆";
    QTest::newRow("polygon, transparent fill") << 65574 << 5 << 9 << 0 << 10 << "多边形";
}

// The same look is made twice, once through the widgets and once through the setters of a clone,
// and the two streams are compared. A field the dialog drops, mixes up or changes on its own shows
// as a difference.
void TestShapeDialogs::rectDialog()
{
    QFETCH(int, type);
    QFETCH(int, lineType);
    QFETCH(int, width);
    QFETCH(int, pattern);
    QFETCH(int, alpha);
    QFETCH(QString, title);
    QGraphicsItem *item = nullptr;
    if (type == 65571)
        item = new QRectBasicItem(QRectF(0, 0, 80, 40), nullptr);
    else if (type == 65552)
        item = new QElipseItem(QRectF(0, 0, 60, 60));
    else
        item = new QPolygonBasicItem(QPolygonF({QPointF(0, 0), QPointF(50, 0), QPointF(25, 40)}));
    add(item);
    QVERIFY(cancelChangesNothing(item));

    QString shownTitle;
    fill = [&](QDialog &d) {
        shownTitle = d.windowTitle();
        child<QComboBox>(d, "Line_Type")->setCurrentIndex(lineType);
        // The width list starts at 1, so width 3 sits at index 2. Line type and pattern start at
        // 0, and their index is the code itself.
        child<QComboBox>(d, "Line_Width")->setCurrentIndex(width - 1);
        child<QComboBox>(d, "Pattern")->setCurrentIndex(pattern);
        // In click order: line red, back blue, front green. The alpha of 40 on the green has to be
        // lost, since transparency comes from the Alpha box alone.
        picks = {QColor(255, 0, 0), QColor(0, 0, 255), QColor(0, 255, 0, 40)};
        child<QPushButton>(d, "Line_Color")->click();
        child<QPushButton>(d, "Back_Color")->click();
        child<QPushButton>(d, "Fore_Color")->click();
        child<QSpinBox>(d, "Alpha")->setValue(alpha);
    };
    // The expectation is set on a clone because the item itself must stay untouched for the undo
    // check. The generic lambda is compiled for each shape class, so one body serves rectangle,
    // ellipse and polygon.
    QGraphicsItem *expected = nullptr;
    ItemTools::cloneItem(expected, item);
    withFillShape(expected, [&](auto *s) {
        s->setLineType(lineType);
        s->setLineWidth(width);
        s->setLineColor(QColor(255, 0, 0));
        s->setPattern(pattern);
        s->setBackColor(QColor(0, 0, 255));
        s->setFrontColor(QColor(0, 255, 0)); // the button shows the colour opaque
        s->setAlpha(alpha);
    });
    QGraphicsItem *now = editAndCheck(item);
    // The edit swaps in another object, and does not write into the one that was clicked.
    QVERIFY(now && now != item);
    QCOMPARE(shownTitle, title);
    QCOMPARE(ItemBytes::withCode(now), ItemBytes::withCode(expected));
    // The clone was never put in a scene, so nothing else deletes it.
    delete expected;
}

// A width or pattern a file brought that no entry shows survives an OK without edits.
void TestShapeDialogs::rectDialogKeepsCodesNoEntryShows()
{
    auto *rect = new QRectItem(QRectF(0, 0, 50, 50), nullptr);
    // 12 lies past the entries 1 to 9, so the dialog has to show it as an entry of its own. The
    // test reads the text and not the index, as the index would not tell the width.
    rect->setLineWidth(12);
    rect->setPattern(1);
    rect->setLineType(1);
    add(rect);
    // What the editor's copy of the rectangle streams as, untouched.
    QGraphicsItem *untouched = nullptr;
    // The baseline is a clone and not the rectangle, because the editor also works on a copy. A
    // difference that copying alone makes is then not taken for an edit.
    ItemTools::cloneItem(untouched, rect);
    const QByteArray before = ItemBytes::withCode(untouched);
    delete untouched;
    int shownWidth = 0;
    fill = [&](QDialog &d) { shownWidth = child<QComboBox>(d, "Line_Width")->currentText().toInt(); };
    QGraphicsItem *now = editAndCheck(rect);
    QCOMPARE(shownWidth, 12);
    QCOMPARE(ItemBytes::withCode(now), before);

    // Help asks for the kind's topic and leaves the dialog open.
    fill = [&](QDialog &d) {
        d.findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
        // Result 0 means the help click has not accepted the dialog. A failed check inside a
        // lambda leaves only the lambda; Qt Test records the failure and the rest of the test
        // still runs.
        QVERIFY(d.result() == 0);
    };
    pressOk = false;
    f->actions.SlotItemDBClick(now);
    QCOMPARE(helpTopics, QList<int>{65551});
}

// The preview shows a copy of the shape alone in its scene, which the user can neither select
// nor move; the shape itself stays where it was.
void TestShapeDialogs::rectDialogPreviewsACopy()
{
    // Declared before the dialog, so it is destroyed after it. It is never put in a scene, which
    // lets the check below tell whether the dialog moved the shape itself into its preview.
    QRectItem rect(QRectF(0, 0, 50, 30), nullptr);
    QRectDlg dialog(&rect, nullptr);
    QGraphicsItem *shown = dialog.previewItem();
    QVERIFY(shown && shown != &rect);
    QVERIFY(shown->scene() && !rect.scene());
    // Only items without a parent are counted, so parts that belong to the shown copy do not add
    // to the total.
    int alone = 0;
    for (QGraphicsItem *i : shown->scene()->items())
        alone += i->parentItem() ? 0 : 1;
    QCOMPARE(alone, 1);
    QVERIFY(!(shown->flags() & QGraphicsItem::ItemIsSelectable));
    QVERIFY(!(shown->flags() & QGraphicsItem::ItemIsMovable));
}

// The help topic is not always the item's type: 65573 and 65553 both ask for 65553, and the
// line-circle 65561 asks for 65557. Only the stand-alone line gets a title of its own.
void TestShapeDialogs::lineDialog_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("endShape");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("help");
    QTest::newRow("stand-alone line") << 65573 << 1 << 1 << "直线" << 65553;
    QTest::newRow("plain line keeps the form's title") << 65553 << 4 << 0 << "Dialog" << 65553;
    QTest::newRow("line-circle") << 65561 << 5 << 1 << "Dialog" << 65557;
}

// Built like rectDialog: widgets on one side, setters on a clone on the other, then the streams
// compared. Help is pressed after the edits and before OK, so it may neither close the dialog nor
// lose what was set.
void TestShapeDialogs::lineDialog()
{
    QFETCH(int, type);
    QFETCH(int, arrow);
    QFETCH(int, endShape);
    QFETCH(QString, title);
    QFETCH(int, help);
    QPainterPath path(QPointF(0, 0));
    path.lineTo(200, 30);
    QGraphicsItem *item = nullptr;
    if (type == 65573)
        item = new QLineBasicItem(path, nullptr);
    else if (type == 65553)
        item = new QLineItem(path, nullptr);
    else {
        item = new QLineCircleItem(path, nullptr);
    }
    add(item);
    QVERIFY(cancelChangesNothing(item));

    QString shownTitle;
    QStringList shownCap;
    fill = [&](QDialog &d) {
        shownTitle = d.windowTitle();
        auto *cap = child<QComboBox>(d, "End_Cap");
        // The entries and then the current text are read before any widget is changed. Two entries
        // plus the current one give the three texts compared below, the last being the end a fresh
        // line starts with.
        for (int i = 0; i < cap->count(); ++i)
            shownCap << cap->itemText(i);
        shownCap << cap->currentText();
        child<QComboBox>(d, "Line_Type")->setCurrentIndex(3);
        child<QComboBox>(d, "Line_Width")->setCurrentIndex(1);
        child<QComboBox>(d, "End_Arrow")->setCurrentIndex(arrow);
        child<QComboBox>(d, "End_Cap")->setCurrentIndex(endShape);
        // The alpha of 99 is not kept: the expected colour is opaque, and the line's alpha is the
        // 77 from the spin box.
        picks = {QColor(10, 20, 30, 99)};
        child<QPushButton>(d, "Line_Color")->click();
        child<QSpinBox>(d, "Alpha")->setValue(77);
        d.findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
    };
    QGraphicsItem *expected = nullptr;
    ItemTools::cloneItem(expected, item);
    withLineShape(expected, [&](auto *l) {
        l->setLineType(3);
        l->setLineWidth(2);
        l->setLineColor(QColor(10, 20, 30));
        l->setAlpha(77);
        l->setEndArrow(arrow);
        l->setEndShape(endShape);
    });
    QGraphicsItem *now = editAndCheck(item);
    QVERIFY(now);
    QCOMPARE(shownTitle, title);
    // A fresh line has the plain end, among the dialog's two.
    QCOMPARE(shownCap, QStringList({"矩形", "半圆", "矩形"}));
    // Exactly one topic is expected: the cancelled opening before ran without fill and so never
    // pressed help.
    QCOMPARE(helpTopics, QList<int>{help});
    QCOMPARE(ItemBytes::withCode(now), ItemBytes::withCode(expected));
    delete expected;
}

// Six kinds by two arrows by two ends give 24 rows, and the curve line adds three, 27 in all. The
// end's text travels with its code, so the test compares what the user reads with what is stored.
void TestShapeDialogs::lineReopensOnItsLook_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("arrow");
    QTest::addColumn<int>("endShape");
    QTest::addColumn<QString>("cap");   // the end shown
    const QStringList kinds = {"line", "stand-alone line", "fold line", "stand-alone fold line", "free line",
                               "stand-alone free line"};
    for (const QString &kind : kinds)
        for (int arrow : {0, 5})
            for (const auto &[shape, cap] : {std::pair{0, "矩形"}, std::pair{1, "半圆"}})
                QTest::addRow("%s, arrow %d, end %d", qPrintable(kind), arrow, shape)
                    << kind << arrow << shape << QString::fromUtf8(cap);
    // A curve line keeps no end of its own through a copy: only its arrow is looked at.
    for (int arrow : {0, 3, 5})
        QTest::addRow("curve line, arrow %d", arrow) << "curve line" << arrow << 0 << QString::fromUtf8("矩形");
}

// Every kind of open line opened again shows its end and its arrow as stored, and OK without
// a change keeps them.
void TestShapeDialogs::lineReopensOnItsLook()
{
    QFETCH(QString, kind);
    QFETCH(int, arrow);
    QFETCH(int, endShape);
    QFETCH(QString, cap);
    QPainterPath path(QPointF(0, 0));
    path.lineTo(200, 30);
    // The second segment gives the path a corner, so the fold and free lines carry more than a
    // straight stretch.
    path.lineTo(260, 90);
    QGraphicsItem *item = nullptr;
    if (kind == "line")
        item = new QLineItem(path, nullptr);
    else if (kind == "stand-alone line")
        item = new QLineBasicItem(path, nullptr);
    else if (kind == "fold line")
        item = new QFoldLineItem(path, nullptr);
    else if (kind == "stand-alone fold line")
        item = new QFoldLineBasicItem(path, nullptr);
    else if (kind == "free line")
        item = new QFreeLineItem(path, nullptr);
    else if (kind == "stand-alone free line")
        item = new QFreeLineBasicItem(path, nullptr);
    else
        item = new QLineCircleItem(path, nullptr);
    // The look is set straight on the item before it is placed, so the dialog meets it as stored
    // state and not as an edit of its own.
    withLineShape(item, [&](auto *l) {
        l->setEndArrow(arrow);
        l->setEndShape(endShape);
    });
    // Reads the fields the dialog could alter into a plain list, so that one comparison covers
    // them all. The end shape comes first because the check on the stored look reads entry 0.
    const auto look = [](QGraphicsItem *line) {
        QList<int> fields;
        withLineShape(line, [&](auto *l) {
            fields = {l->endShape(), l->endArrow(), l->lineType(), l->lineWidth(), int(l->lineColor().rgba())};
        });
        return fields;
    };
    add(item);
    const QList<int> stored = look(item);
    const int storedType = item->type();
    QCOMPARE(stored.value(0), endShape);
    QString shownCap;
    // No row uses arrow -1, so a dialog that never opened cannot pass for one that showed the
    // right arrow.
    int shownArrow = -1;
    fill = [&](QDialog &d) {
        shownCap = child<QComboBox>(d, "End_Cap")->currentText();
        shownArrow = child<QComboBox>(d, "End_Arrow")->currentIndex();
    };
    QGraphicsItem *now = editAndCheck(item);
    QVERIFY(now);
    QCOMPARE(shownCap, cap);
    QCOMPARE(shownArrow, arrow);
    // The replacement must be of the same kind: a stand-alone line may not come back as a plain
    // one, although both have the same fields.
    QCOMPARE(now->type(), storedType);
    QCOMPARE(look(now), stored);
}

void TestShapeDialogs::roundedRectAndArc()
{
    // A radius above what the spin boxes show, and a front alpha of 128: OK without edits
    // keeps the radius and gives all three colours the alpha.
    auto *rounded = new QRoundedRectBasic;
    rounded->setRect(QRectF(0, 0, 300, 200));
    // The radii fail to fit the integer spin boxes in two ways: 150 is over the limit and shows as
    // 99, and 12.5 has a fraction. Both must come through OK unchanged, so a radius is written
    // only when its box was edited.
    rounded->setXRadius(150);
    rounded->setYRadius(12.5);
    QColor front(0, 0, 0, 128);
    rounded->setFrontColor(front);
    // The dialog has no part in this setting, so it shows whether the replacement carries over
    // what the dialog does not edit.
    SecurityInfo access;
    access.bShowEnabled = true;
    rounded->setSecurityInfo(access);
    add(rounded);
    QVERIFY(cancelChangesNothing(rounded));
    int shownRadius = 0;
    fill = [&](QDialog &d) {
        shownRadius = child<QSpinBox>(d, "m_XR")->value();
    };
    auto *now = dynamic_cast<QRoundedRectBasic *>(editAndCheck(rounded));
    QVERIFY(now);
    QCOMPARE(shownRadius, 99);
    QCOMPARE(now->xRadius(), 150.0);
    QCOMPARE(now->yRadius(), 12.5);
    QCOMPARE(now->backColor().alpha(), 128);
    QCOMPARE(now->lineColor().alpha(), 128);
    QCOMPARE(now->securityInfo().bShowEnabled, true);
    QCOMPARE(VtlItemData::kind(now), 65562);
    QCOMPARE(now->width(), 300.0);

    // An edited radius is written.
    fill = [&](QDialog &d) {
        // 20 is within the box's range and differs from the 99 shown, so this time the box counts
        // as edited and its value replaces 150.
        child<QSpinBox>(d, "m_XR")->setValue(20);
        child<QComboBox>(d, "m_Pattern")->setCurrentIndex(4);
    };
    now = dynamic_cast<QRoundedRectBasic *>(editAndCheck(now));
    QVERIFY(now);
    QCOMPARE(now->xRadius(), 20.0);
    QCOMPARE(now->pattern(), 4);

    // The arc: colours and line, kind 65563, help 65563.
    f->project.undoStack->clear();
    // The undo history is emptied just before, so no step is left that refers to items deleted
    // here. The arc then is the only item, as the helpers need; the earlier pointers must not be
    // used after this.
    f->scene->clear();
    auto *arc = new QArcBasicItem;
    arc->setRect(QRectF(0, 0, 80, 80));
    add(arc);
    fill = nullptr;
    QVERIFY(cancelChangesNothing(arc));
    fill = [&](QDialog &d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("扇形"));
        picks = {QColor(200, 0, 0)};
        child<QPushButton>(d, "m_BackColorBtn")->click();
        child<QComboBox>(d, "m_LineType")->setCurrentIndex(2);
        // Index 4 is width 5, as the list starts at 1.
        child<QComboBox>(d, "m_LineWidth")->setCurrentIndex(4);
        d.findChild<QPushButton *>(QStringLiteral("helpButton"))->click();
    };
    auto *arcNow = dynamic_cast<QArcBasicItem *>(editAndCheck(arc));
    QVERIFY(arcNow);
    QCOMPARE(arcNow->backColor(), QColor(200, 0, 0));
    QCOMPARE(arcNow->lineType(), 2);
    QCOMPARE(arcNow->lineWidth(), 5);
    QCOMPARE(VtlItemData::kind(arcNow), 65563);
    QCOMPARE(helpTopics, QList<int>{65563});
}

void TestShapeDialogs::table()
{
    // Created: 4 by 4, lines at 40, 80, 120, black frame and lines, #e0e0e0 fill.
    fill = nullptr;
    // The dialog is answered with OK and no edits, so what follows are its defaults. The result is
    // not in the scene yet: it waits as the pending control until a click would place it.
    f->actions.OnCreateTable();
    QCOMPARE(f->actions.tools().currentType, VtlDrawTool::Placing);
    auto *pending = dynamic_cast<QTableItem *>(f->actions.pendingControl());
    QVERIFY(pending);
    // A reference into the pending table, read only while that table is still the pending control.
    const TableAttributes &a = pending->attributes();
    QCOMPARE(a.nHCount, qint16(4));
    QCOMPARE(a.nVCount, qint16(4));
    QCOMPARE(a.backColor, QColor(224, 224, 224));
    QCOMPARE(a.nLineType, qint16(1));
    QCOMPARE(a.nAlpha, qint16(255));
    QCOMPARE(a.hAddr.sShowAddr, QStringLiteral("LW0"));
    QCOMPARE(VtlItemData::kind(pending), 105);
    QCOMPARE(pending->data(VtlItemData::Addresses).toStringList().size(), 51);
    QStringList names;
    QList<double> at;
    for (QGraphicsItem *c : pending->childItems()) {
        names << VtlItemData::name(c);
        if (VtlItemData::name(c).startsWith(QLatin1String("HLine")))
            at << c->boundingRect().center().y();
    }
    QCOMPARE(names, QStringList({"mRect", "HLine1", "HLine2", "HLine3", "VLine1", "VLine2", "VLine3"}));
    QCOMPARE(at.size(), 3);
    // Four rows need three inner lines, 40 apart. The centre is taken from the bounding rectangle,
    // hence the tolerance of under one unit.
    QVERIFY(qAbs(at[0] - 40) < 1 && qAbs(at[1] - 80) < 1 && qAbs(at[2] - 120) < 1);

    // Placed, then edited: two rows, no vertical lines, a red line colour.
    auto *table = dynamic_cast<QTableItem *>(pending->Clone());
    // Cleared only after the clone is made, since the clone is read from the pending table. From
    // here on the test works with the clone.
    f->actions.setPendingControl(nullptr);
    add(table);
    QVERIFY(cancelChangesNothing(table));
    fill = [&](QDialog &d) {
        child<QSpinBox>(d, "m_hnumberspin")->setValue(2);
        child<QCheckBox>(d, "m_vcheck")->click();
        picks = {QColor(255, 0, 0)};
        child<QPushButton>(d, "m_linecolorbtn")->click();
        child<QSpinBox>(d, "m_TransparentspBox")->setValue(100);
    };
    auto *now = dynamic_cast<QTableItem *>(editAndCheck(table));
    QVERIFY(now);
    QCOMPARE(now->attributes().nHCount, qint16(2));
    QCOMPARE(now->attributes().bVLines, false);
    // Hiding the vertical lines keeps their count, so that showing them again brings back four
    // columns.
    QCOMPARE(now->attributes().nVCount, qint16(4));
    QCOMPARE(now->attributes().lineColor, QColor(255, 0, 0));
    QCOMPARE(now->attributes().nAlpha, qint16(100));
    int lines = 0;
    for (QGraphicsItem *c : now->childItems())
        lines += VtlItemData::name(c).contains(QLatin1String("Line"));
    // Two rows leave one inner horizontal line, and the vertical ones are gone. The frame, mRect,
    // does not match the name sought.
    QCOMPARE(lines, 1);

    // Every other line type, alone: each line of the table is drawn in it.
    fill = [&](QDialog &d) { child<QCheckBox>(d, "m_vcheck")->click(); };
    // The second click on the check box brings the vertical lines back, so the loop below can
    // check both directions.
    auto *both = dynamic_cast<QTableItem *>(editAndCheck(now));
    QVERIFY(both);
    int count = 0, current = -1;
    fill = [&](QDialog &d) {
        count = child<QComboBox>(d, "m_linetypecmb")->count();
        current = child<QComboBox>(d, "m_linetypecmb")->currentIndex();
    };
    // This opening only reads the list, and is rejected so that it adds no undo step.
    pressOk = false;
    f->actions.SlotItemDBClick(both);
    pressOk = true;
    QVERIFY(count > 2 && current >= 0);
    // Each choice differs from the one before, the stored one coming back last.
    QList<int> order;
    // With four entries and the second one current, the order would be 0, 2, 3, 1.
    for (int index = 0; index < count; ++index)
        if (index != current)
            order << index;
    order << current;
    QTableItem *edited = both;
    for (int index : std::as_const(order)) {
        int code = -1;
        // The stored value is the entry's code and not its index, so the code is read from the
        // list after the choice. The lambda refers to this pass's variables and is therefore set
        // anew in each pass.
        fill = [&](QDialog &d) {
            auto *types = child<QComboBox>(d, "m_linetypecmb");
            types->setCurrentIndex(index);
            code = DialogKit::currentValue(types, -1);
        };
        auto *after = dynamic_cast<QTableItem *>(editAndCheck(edited));
        QVERIFY(after);
        QCOMPARE(after->attributes().nLineType, qint16(code));
        QStringList drawn;
        for (QGraphicsItem *c : after->childItems())
            if (auto *line = dynamic_cast<QLineItem *>(c))
                drawn << QStringLiteral("%1 %2").arg(VtlItemData::name(c)).arg(line->lineType());
        // Two rows and four columns give one horizontal and three vertical lines. The cast to
        // QLineItem leaves out the frame, so only the lines have to carry the code.
        QCOMPARE(drawn, QStringList({QStringLiteral("HLine1 %1").arg(code), QStringLiteral("VLine1 %1").arg(code),
                                     QStringLiteral("VLine2 %1").arg(code), QStringLiteral("VLine3 %1").arg(code)}));
        // The next pass must edit the table now in the scene, as this one has been replaced.
        edited = after;
    }
}

void TestShapeDialogs::scale()
{
    f->actions.OnCreateScales();
    auto *pending = dynamic_cast<CalibrationItem *>(f->actions.pendingControl());
    QVERIFY(pending);
    const ScaleParams &p = pending->scaleParams();
    QCOMPARE(p.position, qint16(2));
    QCOMPARE(p.textDirectionText, QStringLiteral("向上"));
    QCOMPARE(p.mainMarkCount, qint16(4));
    QCOMPARE(p.subDivisions, qint16(1));
    QCOMPARE(p.minText, QStringLiteral("0"));
    QCOMPARE(p.maxText, QStringLiteral("100"));
    QCOMPARE(p.fontSizeText, QStringLiteral("10"));
    QCOMPARE(p.lineColor, QStringLiteral("0+0+0"));
    QStringList names, texts;
    for (QGraphicsItem *c : pending->childItems()) {
        names << VtlItemData::name(c);
        if (auto *t = dynamic_cast<QSimpleTextItem *>(c))
            texts << t->text();
    }
    // Each of the four main marks is followed by its text. They leave three gaps, and one
    // subdivision puts one small mark in each: SLine1, SLine3 and SLine5. The order of the
    // children is checked too.
    QCOMPARE(names, QStringList({"MainLine", "SubLine0", "Txt0", "SubLine1", "Txt1", "SubLine2", "Txt2", "SubLine3",
                                 "Txt3", "SLine1", "SLine3", "SLine5"}));
    // Four marks divide 0 to 100 into three steps of 33.3, rounded to whole numbers and counted
    // down from the top.
    QCOMPARE(texts, QStringList({"100", "67", "33", "0"}));

    // Placed and edited: the left side names its ticks MLine; min above max is refused.
    auto *scale = dynamic_cast<CalibrationItem *>(pending->Clone());
    f->actions.setPendingControl(nullptr);
    add(scale);
    QVERIFY(cancelChangesNothing(scale));
    fill = [&](QDialog &d) {
        child<QRadioButton>(d, "m_radio1")->click();
        child<QSpinBox>(d, "m_mainspin")->setValue(3);
        child<QLineEdit>(d, "m_minedit")->setText(QStringLiteral("200"));
        // This first OK is pressed with a minimum of 200 over a maximum of 100. The dialog must
        // stay open with one message; once the minimum is -100, the answerer presses OK again, and
        // only that press may give an undo step.
        clickOk(d);
        QCOMPARE(d.result(), 0);
        QCOMPARE(boxes, QStringList{QStringLiteral("最小值不能大于最大值")});
        child<QLineEdit>(d, "m_minedit")->setText(QStringLiteral("-100"));
    };
    auto *now = dynamic_cast<CalibrationItem *>(editAndCheck(scale));
    QVERIFY(now);
    QCOMPARE(now->scaleParams().position, qint16(1));
    QCOMPARE(now->scaleParams().minText, QStringLiteral("-100"));
    names.clear();
    for (QGraphicsItem *c : now->childItems())
        names << VtlItemData::name(c);
    QVERIFY(names.contains(QStringLiteral("MLine2")));
    // The old tick names must be gone: the marks are rebuilt for the new side and not added to
    // those already there.
    QVERIFY(!names.contains(QStringLiteral("SubLine0")));
}

void TestShapeDialogs::scaleValues_data()
{
    QTest::addColumn<QString>("min");
    QTest::addColumn<QString>("max");
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("texts");
    // The step is the range divided by ticks less one, here 100 / 3. Direction 0 starts at the
    // maximum and 1 at the minimum.
    QTest::newRow("down from the top") << "0" << "100" << 4 << 0 << 0 << QStringList{"100", "67", "33", "0"};
    QTest::newRow("up from the top") << "0" << "100" << 4 << 0 << 1 << QStringList{"0", "33", "67", "100"};
    // The decimals move the point and do not just add digits: 100 becomes 10.0 and 66.7 becomes
    // 6.7, while zero stays a bare "0". In the next row two decimals turn -5 into -0.05.
    QTest::newRow("one decimal") << "0" << "100" << 4 << 1 << 0 << QStringList{"10.0", "6.7", "3.3", "0"};
    QTest::newRow("around zero") << "-5" << "5" << 3 << 2 << 1 << QStringList{"-0.05", "0", "0.05"};
}

// Works on the dialog's widgets directly, without an item or the editor: formatValue has to take
// the range, tick count, decimals and direction from what the widgets hold at the time of the
// call.
void TestShapeDialogs::scaleValues()
{
    QFETCH(QString, min);
    QFETCH(QString, max);
    QFETCH(int, ticks);
    QFETCH(int, decimals);
    QFETCH(int, direction);
    QFETCH(QStringList, texts);
    qScale dialog(nullptr, nullptr);
    Ui::ScalesDlg *ui = dialog.page()->ui;
    ui->m_minedit->setText(min);
    ui->m_maxedit->setText(max);
    ui->m_mainspin->setValue(ticks);
    ui->m_pointnumcmb->setCurrentIndex(decimals);
    ui->m_textdirectioncmb->setCurrentIndex(direction);
    QStringList shown;
    for (int i = 0; i < ticks; ++i)
        shown << dialog.formatValue(i);
    QCOMPARE(shown, texts);
}

// The two corner spokes: codes kept, English texts where they point.
void TestShapeDialogs::patternTexts()
{
    QComboBox combo;
    ColorText::fillPatternCombo(&combo, true);
    QCOMPARE(combo.itemText(10), QStringLiteral("top right-Spoke"));
    QCOMPARE(combo.itemText(11), QStringLiteral("top left-Spoke"));
    ColorText::fillPatternCombo(&combo, false);
    // The second call adds to the list without clearing it. The first one left 13 entries, so
    // entry 10 of the Chinese texts is at 23, and it must name the same corner as the English
    // entry 10.
    QCOMPARE(combo.itemText(13 + 10), QStringLiteral("右上角辐射"));
}

VTL_TEST_MAIN(TestShapeDialogs)
#include "tst_shapedialogs.moc"
