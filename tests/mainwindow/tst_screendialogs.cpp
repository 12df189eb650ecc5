// The screen, window and copy-name dialogs driven by their fields, the screen actions'
// commands over the project's screen references, and the recipe and data-log deletions of
// the tree, on a project with its tree and screen actions.
#include "core/globals.h"
#include "common/testmain.h"
#include "core/startup.h"
#include "core/colorbutton.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "controllers/screen/scenecommands.h"
#include "dialogs/screens/screendialogs.h"
#include "mainwindow/screensfixture.h"
#include "dialogs/screens/scriptfun.h"
#include "ui_qcopyscreendlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QTableWidget>
#include <QGraphicsView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QtTest>

namespace {

// Builds a switch control without drawing anything: an empty group whose property list sits in
// data slot 66537. Entry 19 is the control's ID, 48 the index of the scene it switches to, 56 that
// scene's name and 57 a flag set to "1". references() reads the same four entries, so the two must
// change together.
QItemGroup *button(const QString &id, int target, const QString &name)
{
    auto *item = new QItemGroup;
    QStringList list;
    // The list is filled first because the assignments below write to existing positions; indexing
    // past the end of a QStringList is not allowed.
    for (int i = 0; i < 130; ++i)
        list << QString();
    list[19] = id;
    list[48] = QString::number(target);
    list[56] = name;
    list[57] = "1";
    item->setData(66537, list);
    return item;
}

// Looks a child widget up by object name and exact widget type, at any depth below the dialog. A
// missing field ends the whole run through qFatal, so callers use the result without a null check.
// A wrong T fails the same way as a wrong name.
template <class T> T *field(QWidget *dialog, const char *name)
{
    T *w = dialog->findChild<T *>(QLatin1String(name));
    if (!w)
        qFatal("no field %s", name);
    return w;
}

// The inherited constructor takes one kind per scene, 0 for a screen and 1 for a window, and the
// scenes are named and numbered by their position. {0, 0, 1} gives Screen0, Screen1 and Window2,
// numbered 000, 001 and 002.
struct ScreenDialogsFixture : ScreensFixture
{
    using ScreensFixture::ScreensFixture;

    // Every switch target and the start screen's name, as the user would check them.
    QString references()
    {
        // Turns the project's references into one string, so that the state before and after an
        // undo can be compared in a single check. A switch SB0001 on Screen0 to scene 1 becomes
        // "Screen0/SB0001>1,Screen1,1".
        QStringList out;
        for (VtlDrawScene *s : std::as_const(project.sceneList)) {
            for (QGraphicsItem *item : s->items()) {
                const QStringList list = item->data(66537).toStringList();
                // Entry 57 is the highest one read, so shorter lists, and items with no list at
                // all, are passed over.
                if (list.size() > 57)
                    out << s->sceneName + "/" + list.at(19) + ">" + list.at(48) + "," + list.at(56) + "," + list.at(57);
            }
        }
        // The switches are sorted because the order in which a scene returns its items must not
        // matter. The scene names below are left unsorted on purpose of the comparison: a scene
        // put back at the wrong index has to show.
        out.sort();
        QStringList names;
        for (VtlDrawScene *s : std::as_const(project.sceneList))
            names << s->sceneName;
        return out.join(' ') + " | first=" + settings.sFirstScene + " | " + names.join(',') + " | "
               + childTexts(tree.screenNode).join(',') + " | " + childTexts(tree.windowNode).join(',');
    }
};

} // namespace

// Qt Test runs the private slots as separate tests. The tests build their own fixture, so no
// project state passes from one to the next; what does outlive a test is the set of handlers
// installed on the dialog helpers.
class TestScreenDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before every test function and before every data row.
    void init()
    {
        // The expected messages and names below are the Chinese texts, so the English interface
        // has to be off.
        englishUi = false;
        Startup::registerMetaTypes();
    }
    // Runs after a test even when a failed QCOMPARE has returned from it early. The handlers
    // capture locals of the test by reference, so one left installed would point at variables that
    // are gone.
    void cleanup()
    {
        VtlDialogs::setBoxAnswerer({});
        VtlDialogs::setDialogAnswerer({});
        HelpRequest::setHandler({});
        englishUi = false;
    }

    // Qt Test pairs this with copyNameChecks by its name and runs that test once for each row
    // added here.
    void copyNameChecks_data();
    void copyNameChecks();
    void newScreenByFields();
    void propertyOkWritesEveryFieldCancelNone();
    void propertyDialogShowsEachScenesBackground();
    void screenDialogRefusals();
    void newWindowByFields();
    void windowRangesOfVerticalPanel();
    void copyScreenGivesFreshIds();
    void copiedControlsGetDistinctIds();
    void undoRedoKeepsReferences();
    void undoOfADeleteSelectsTheEntryPutBack();
    void renameOfEachScreenUndoesAndRedoes();
    void deleteWithNoSceneChosenIsRefused();
    void refusedRemovalKeepsTheList();
    void recipeDeleteUndoReinserts();
    void macroTableAppliesOnOk();
    void macroCallRefusals();
    void helpButtonsAskTheirTopics();
};

void TestScreenDialogs::copyNameChecks_data()
{
    // The column names must match the QFETCH names in copyNameChecks. An accepted name has an
    // empty message, which stands for no box shown.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "" << false << "画面名字不可以为空，请输入一个名字";
    QTest::newRow("colon") << "a:b" << false << "名字中不可以有\":\"";
    QTest::newRow("taken") << "Screen0" << false << "名字已经存在，请重新输入";
    // The rows run against both a screen copy and a window copy. Screen0 and Window1 are therefore
    // each refused for either kind: names are unique over screens and windows together.
    QTest::newRow("source itself") << "Window1" << false << "名字已经存在，请重新输入";
    // The name check is case sensitive, so "screen0" may stand beside Screen0.
    QTest::newRow("other case") << "screen0" << true << "";
    // A blank is not trimmed away before the empty check, so a single space counts as a name.
    QTest::newRow("one space") << " " << true << "";
}

void TestScreenDialogs::copyNameChecks()
{
    QFETCH(QString, name);
    QFETCH(bool, accepted);
    QFETCH(QString, message);
    ScreenDialogsFixture f({0, 1});
    QStringList shown;
    // The comma expression records the box's text and then answers it with OK, so no real message
    // box waits for a user.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    // The cast gives both pointers the common type that the braced list needs.
    for (QDialog *dialog : {static_cast<QDialog *>(f.screens.copyScreenDialog), static_cast<QDialog *>(f.screens.copyWindowDialog)}) {
        shown.clear();
        // The dialog is never opened here, only its OK button is clicked. Starting from Rejected
        // means that Accepted can come from nothing but that click.
        dialog->setResult(QDialog::Rejected);
        field<QLineEdit>(dialog, "lineEdit")->setText(name);
        field<QPushButton>(dialog, "pushButton_ok")->click();
        QCOMPARE(dialog->result() == QDialog::Accepted, accepted);
        // Joining checks the number of boxes as well: none gives an empty string, and a second box
        // would add a "|" and fail the comparison.
        QCOMPARE(shown.join('|'), message);
    }
    // A copy that is cancelled leaves no name for the next one.
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    f.screens.copyScene(SceneKind::Screen);
    // The loop above wrote the row's name into this same line edit, so an empty text here has to
    // come from copyScene.
    QVERIFY(f.screens.copyScreenDialog->ui->lineEdit->text().isEmpty());
}

void TestScreenDialogs::newScreenByFields()
{
    ScreenDialogsFixture f({0, 0, 1});
    ScreenActions &w = f.screens;
    ProjectTree &t = f.tree;
    // Moves Screen1 from number 001 to 003, in the tree entry and in the scene so that they still
    // agree. Numbers 000, 002 and 003 are then in use and 1 is the lowest free one, which is what
    // the dialog must offer below.
    t.sceneEntries[1]->setText(0, "003:Screen1");
    f.scene(1)->sceneNumber = "003";
    QString offered;
    int offeredNumber = -1;
    bool pictureIcon = false;
    // The answerer takes the place of showing the dialog. It reads what is offered, fills in the
    // fields, clicks OK and returns the result that the click left, so a refused OK comes back as
    // not accepted.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        offered = field<QLineEdit>(&d, "newscreen_name_lineedit")->text();
        offeredNumber = field<QSpinBox>(&d, "spinBox")->value();
        // The picture button has no text: its icon is all the user sees of it.
        pictureIcon = !field<QPushButton>(&d, "newscreen_picture_pushButton")->icon().pixmap(16).isNull();
        field<QLineEdit>(&d, "newscreen_name_lineedit")->setText("Main");
        field<QSpinBox>(&d, "spinBox")->setValue(7);
        field<QPushButton>(&d, "pushButton_sure")->click();
        return d.result();
    });
    w.newScene(SceneKind::Screen);
    // The name and the number are found separately: with three scenes in the project the name ends
    // in 4, while the number fills the gap at 1.
    QCOMPARE(offered, QString("画面4"));
    QCOMPARE(offeredNumber, 1);
    QVERIFY(pictureIcon);
    QCOMPARE(f.project.sceneList.size(), 4);
    // The new scene goes to the end of the list, at index 3, and becomes the current one. The
    // property step further down relies on that, as it does not set the index again.
    QCOMPARE(w.currentSceneIndex, 3);
    QCOMPARE(f.project.sceneList.last()->sceneName, QString("Main"));
    // No colour was picked in the dialog, so this is the background a new screen gets by default.
    QCOMPARE(f.project.sceneList.last()->backColor, QColor(197, 222, 255));
    QCOMPARE(childTexts(t.screenNodeCopy), (QStringList{"000:Screen0", "003:Screen1", "007:Main"}));
    QCOMPARE(f.project.undoStack->count(), 1);

    // Properties: its own number passes, the name is written back to the entry.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        offeredNumber = field<QSpinBox>(&d, "spinBox")->value();
        field<QLineEdit>(&d, "newscreen_name_lineedit")->setText("Home");
        field<QPushButton>(&d, "pushButton_sure")->click();
        return d.result();
    });
    w.sceneProperty(SceneKind::Screen);
    QCOMPARE(offeredNumber, 7);
    QCOMPARE(f.project.sceneList.last()->sceneName, QString("Home"));
    QCOMPARE(childTexts(t.screenNodeCopy).last(), QString("007:Home"));
    // The validator takes no colon.
    auto *edit = field<QLineEdit>(w.screenDialog, "newscreen_name_lineedit");
    // validate() takes both arguments by non-const reference, so they have to be variables.
    QString text = "a:b";
    int pos = 0;
    QCOMPARE(edit->validator()->validate(text, pos), QValidator::Invalid);
}

// The screen's property dialog edited in every field: OK writes each of them, Cancel none.
void TestScreenDialogs::propertyOkWritesEveryFieldCancelNone()
{
    // Both rounds make the same edits and differ only in the closing button, so a field that
    // Cancel lets through is caught by the same test that shows it being written by OK.
    for (const bool ok : {false, true}) {
        ScreenDialogsFixture f({0, 0});
        ScreenActions &w = f.screens;
        w.currentSceneIndex = 1;
        VtlDrawScene *scene = f.scene(1);
        // The starting values differ from the edits and from one another, so neither a skipped
        // write nor two swapped colours can pass unnoticed.
        scene->backColor = QColor(1, 2, 3);
        scene->frontColor = QColor(4, 5, 6);
        scene->fillPattern = 1;
        const QString nameWas = scene->sceneName, numberWas = scene->sceneNumber;
        // A queue of answers for the colour dialog, used up in click order: the background button
        // below takes the first colour and the front colour button the second.
        QList<QColor> chosen{QColor(200, 10, 20), QColor(30, 180, 40)};
        ColorButton::setColorDialogRunner([&](const QColor &, QWidget *) { return chosen.takeFirst(); });
        VtlDialogs::setDialogAnswerer([&](QDialog &d) {
            field<QLineEdit>(&d, "newscreen_name_lineedit")->setText("Edited");
            field<QSpinBox>(&d, "spinBox")->setValue(9);
            field<QPushButton>(&d, "newscreen_pushButton_bk")->click();
            field<QPushButton>(&d, "newscreen_pushButton_frontcolor")->click();
            field<QComboBox>(&d, "newscreen_style_combobox")->setCurrentIndex(3);
            field<QPushButton>(&d, ok ? "pushButton_sure" : "pushButton_cancel")->click();
            return d.result();
        });
        w.sceneProperty(SceneKind::Screen);
        // The runner refers to the local queue, so it is removed before the queue goes out of
        // scope at the end of the round.
        ColorButton::setColorDialogRunner({});
        VtlDialogs::setDialogAnswerer({});
        // An empty queue shows that both colour buttons really asked for a colour. In the Cancel
        // round this makes sure there were edits to throw away.
        QVERIFY(chosen.isEmpty());
        if (ok) {
            QCOMPARE(scene->sceneName, QString("Edited"));
            // The spin box value 9 is stored as text padded to three digits.
            QCOMPARE(scene->sceneNumber, QString("009"));
            QCOMPARE(scene->backColor, QColor(200, 10, 20));
            QCOMPARE(scene->frontColor, QColor(30, 180, 40));
            QCOMPARE(scene->fillPattern, 3);
        } else {
            QCOMPARE(scene->sceneName, nameWas);
            QCOMPARE(scene->sceneNumber, numberWas);
            QCOMPARE(scene->backColor, QColor(1, 2, 3));
            QCOMPARE(scene->frontColor, QColor(4, 5, 6));
            QCOMPARE(scene->fillPattern, 1);
            QCOMPARE(f.project.undoStack->count(), 0);
        }
    }
}

// One dialog serves every screen (and one every window): each opens showing its own scene's
// background, a picture's after a colour's and back.
void TestScreenDialogs::propertyDialogShowsEachScenesBackground()
{
    // Scenes 0 and 1 are screens, 2 and 3 are windows. In either pair the first has a picture and
    // the second a plain colour.
    ScreenDialogsFixture f({0, 0, 1, 1});
    const QStringList paths{"/pics/screen.png", "", "/pics/window.png", ""};
    for (int i = 0; i < 4; ++i) {
        // Mode 1 is a picture background and 0 a colour; the path is empty for a colour.
        f.scene(i)->backgroundMode = paths.at(i).isEmpty() ? 0 : 1;
        f.scene(i)->picturePath = paths.at(i);
    }
    QStringList seen;
    // The screen and the window dialog use the same object names for these fields, so one answerer
    // reads both.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        const bool picture = field<QRadioButton>(&d, "newscreen_picture_radiobutton")->isChecked();
        const bool colour = field<QRadioButton>(&d, "newscreen_silence_radiobutton")->isChecked();
        // Gives for example "1 0 /pics/screen.png" for a picture. A colour gives "0 1 " with a
        // space at the end, because its path is empty.
        seen << QStringLiteral("%1 %2 %3").arg(picture).arg(colour).arg(field<QLineEdit>(&d, "newscreen_picture_lineedit")->text());
        return int(QDialog::Rejected);
    });
    // The order is the point of the test: picture, colour, picture on the screen dialog, then the
    // same on the window dialog. A background left over from the scene shown before would appear
    // in the second or third reading.
    for (int i : {0, 1, 0, 2, 3, 2}) {
        f.screens.currentSceneIndex = i;
        f.screens.sceneProperty(i < 2 ? SceneKind::Screen : SceneKind::Window);
    }
    VtlDialogs::setDialogAnswerer({});
    QCOMPARE(seen, QStringList({"1 0 /pics/screen.png", "0 1 ", "1 0 /pics/screen.png", "1 0 /pics/window.png",
                                "0 1 ", "1 0 /pics/window.png"}));
    QCOMPARE(f.project.undoStack->count(), 0);
}

void TestScreenDialogs::screenDialogRefusals()
{
    ScreenDialogsFixture f({0, 1});
    ScreenActions &w = f.screens;
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    struct Case { QString name; int number; bool picture; QString message; };
    // The cases break one rule at a time. Number 5 is free, while number 1 and the name in the
    // last case belong to Window1, so a new screen is checked against windows too.
    const QList<Case> cases = {
        {"", 5, false, "画面名字不可以位空，请输入一个名字"},
        {"X", 5, true, "请选择一张图片！"},
        {"X", 1, false, "画面和窗口编号不能重复"},
        {"Window1", 5, false, "名字已经存在，请重新输入"},
    };
    for (const Case &c : cases) {
        shown.clear();
        // One dialog object serves all the cases, so it is set up again before the fields are
        // filled; the picture choice of the second case is not part of the later ones.
        w.screenDialog->InitScreenDlg();
        QDialog *d = w.screenDialog;
        d->setResult(QDialog::Rejected);
        field<QLineEdit>(d, "newscreen_name_lineedit")->setText(c.name);
        field<QSpinBox>(d, "spinBox")->setValue(c.number);
        if (c.picture)
            field<QRadioButton>(d, "newscreen_picture_radiobutton")->setChecked(true);
        field<QPushButton>(d, "pushButton_sure")->click();
        QCOMPARE(d->result(), int(QDialog::Rejected));
        // Comparing the whole list also checks that a refusal shows exactly one box.
        QCOMPARE(shown, QStringList{c.message});
    }
}

void TestScreenDialogs::newWindowByFields()
{
    ScreenDialogsFixture f({0});
    ScreenActions &w = f.screens;
    ProjectTree &t = f.tree;
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    // Counts the times the dialog is answered: the first answer gives x = 1000 and the next x =
    // 20.
    int rounds = 0;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        field<QLineEdit>(&d, "lineEdit_name")->setText("Popup");
        field<QSpinBox>(&d, "spinBox")->setValue(120);
        field<QSpinBox>(&d, "spinBox_w")->setValue(300);
        field<QSpinBox>(&d, "spinBox_h")->setValue(200);
        // Choosing a fixed position is what turns centring off, which is checked on the finished
        // window below.
        field<QRadioButton>(&d, "radioButton_pos")->click();
        // First a position that pushes the window off the panel.
        field<QSpinBox>(&d, "spinBox_x")->setValue(rounds++ == 0 ? 1000 : 20);
        field<QSpinBox>(&d, "spinBox_y")->setValue(30);
        // The object name says radio button but the widget is a check box, and field() needs the
        // real type to find it.
        field<QCheckBox>(&d, "radioButton_close")->setChecked(false);
        field<QPushButton>(&d, "pushButton_ok")->click();
        return d.result();
    });
    w.newScene(SceneKind::Window);
    // The refused OK leaves the dialog unaccepted, so newScene adds nothing and the list still
    // holds the one screen.
    QCOMPARE(shown, QStringList{"X输入超过范围"});
    QCOMPARE(f.project.sceneList.size(), 1);
    w.newScene(SceneKind::Window);
    QCOMPARE(f.project.sceneList.size(), 2);
    VtlDrawScene *s = f.project.sceneList.last();
    QCOMPARE(s->nSceneKind, 1);
    QCOMPARE(s->sceneNumber, QString("120"));
    // A window's size is the scene rectangle, which starts at 0,0. Its place on the panel is kept
    // apart from it, in windowPos.
    QCOMPARE(s->sceneRect(), QRectF(0, 0, 300, 200));
    QVERIFY(!s->centered);
    QCOMPARE(s->windowPos, QPoint(20, 30));
    QVERIFY(!s->closeButton);
    QCOMPARE(childTexts(t.windowNodeCopy), QStringList{"120:Popup"});

    // The copy takes the source's size whatever the dialog showed last.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        field<QLineEdit>(&d, "lineEdit")->setText("Popup2");
        field<QPushButton>(&d, "pushButton_ok")->click();
        return d.result();
    });
    // Leaves a wrong width in the shared window dialog. A copy that took its size from the dialog
    // would be 240 wide instead of 300.
    field<QSpinBox>(w.windowDialog, "spinBox_w")->setValue(240);
    w.copyScene(SceneKind::Window);
    QCOMPARE(f.project.sceneList.size(), 3);
    QCOMPARE(f.project.sceneList.last()->sceneRect(), QRectF(0, 0, 300, 200));
    QCOMPARE(field<QSpinBox>(w.windowDialog, "spinBox_w")->value(), 300);
    // The copy gets number 001, the lowest one free beside 000 and 120.
    QCOMPARE(childTexts(t.windowNodeCopy), (QStringList{"120:Popup", "001:Popup2"}));
}

void TestScreenDialogs::windowRangesOfVerticalPanel()
{
    // A vertical panel's size is stored turned; the Chinese direction text must not turn it again.
    for (const QString &direction : {QStringLiteral("垂直"), QStringLiteral("Vertical")}) {
        ScreenDialogsFixture f({0});
        f.params.nScreenWidth = 480;
        f.params.nScreenHeight = 800;
        f.params.nOrientation = 2;
        f.info.sOrientationText = direction;
        QSize range;
        // The limits are read while the dialog is open. Rejecting it then keeps the project as it
        // was.
        VtlDialogs::setDialogAnswerer([&](QDialog &d) {
            range = QSize(field<QSpinBox>(&d, "spinBox_w")->maximum(), field<QSpinBox>(&d, "spinBox_h")->maximum());
            return int(QDialog::Rejected);
        });
        f.screens.newScene(SceneKind::Window);
        // Turning the size a second time would give 800 by 480 here.
        QCOMPARE(range, QSize(480, 800));
    }
}

void TestScreenDialogs::copyScreenGivesFreshIds()
{
    ScreenDialogsFixture f({0, 0});
    ScreenActions &w = f.screens;
    ProjectTree &t = f.tree;
    // The items are made without a parent; the scene or group they are added to becomes their
    // owner.
    auto rect = [] { return new QRectItem(QRectF(0, 0, 20, 10), nullptr); };
    f.scene(0)->addItemWithZ(rect(), 2.7);
    // A user group with a nested user group: the copy holds one group of every leaf.
    auto *inner = new QItemGroup;
    inner->addToGroup(rect());
    inner->addToGroup(rect());
    // The value 199 in data slot 66536 marks a user group. The copy's group is found by it further
    // down.
    inner->setData(66536, 199);
    auto *group = new QItemGroup;
    group->addToGroup(rect());
    group->addToGroup(inner);
    group->setData(66536, 199);
    f.scene(0)->addItemWithZ(group, 5);
    w.currentSceneIndex = 0;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        field<QLineEdit>(&d, "lineEdit")->setText("Copy");
        field<QPushButton>(&d, "pushButton_ok")->click();
        return d.result();
    });
    w.copyScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.size(), 3);
    VtlDrawScene *cp = f.project.sceneList.last();
    QCOMPARE(cp->sceneName, QString("Copy"));
    QCOMPARE(cp->sceneNumber, QString("002"));
    QCOMPARE(childTexts(t.screenNodeCopy).last(), QString("002:Copy"));
    QList<double> zs;
    QGraphicsItem *copiedGroup = nullptr;
    for (QGraphicsItem *item : cp->topLevelItems()) {
        zs << item->zValue();
        if (item->data(66536).toInt() == 199)
            copiedGroup = item;
    }
    std::sort(zs.begin(), zs.end());
    // The Z value 2.7 reads back as 2 in the copy: only the whole part is kept.
    QCOMPARE(zs, (QList<double>{2, 5}));
    QVERIFY(copiedGroup);
    // One rectangle of the outer group and two of the inner one make three direct children, with
    // no group left between them.
    QCOMPARE(copiedGroup->childItems().size(), 3);
    QCOMPARE(f.scene(0)->topLevelItems().size(), 2);
    // The source keeps its own nesting, a rectangle and the inner group: flattening is done to the
    // copy alone.
    QCOMPARE(group->childItems().size(), 2);
    QCOMPARE(f.view->scene(), cp);
}

// Every control of a screen copy gets an ID of its own: none equal to another's, the
// smallest numbers free after its prefix.
void TestScreenDialogs::copiedControlsGetDistinctIds()
{
    ScreenDialogsFixture f({0, 0});
    // A control is drawn: a group with no part is no control, and a copy leaves it out.
    const auto drawn = [](QItemGroup *control) {
        control->addToGroup(new QRectItem(QRectF(0, 0, 20, 10), nullptr));
        return control;
    };
    // The source uses numbers 1, 3, 4 and 5 of the prefix TB, two of them inside a group. The gaps
    // at 0 and 2 are there for the copy to fill.
    f.scene(0)->addItemWithZ(drawn(button("TB0001", 0, "")), 1);
    f.scene(0)->addItemWithZ(drawn(button("TB0003", 0, "")), 2);
    auto *group = new QItemGroup;
    group->addToGroup(drawn(button("TB0004", 0, "")));
    group->addToGroup(drawn(button("TB0005", 0, "")));
    group->setData(66536, 199);
    f.scene(0)->addItemWithZ(group, 3);
    // The controls, in a group or not, with project-wide item IDs of their own.
    const auto controls = [&f] {
        // items() also returns children of groups, so grouped controls are found too. Rectangles
        // and the user group carry no property list and fall out at the size check, which
        // guarantees that entry 19, the ID, exists.
        QList<QItemGroup *> found;
        for (VtlDrawScene *scene : std::as_const(f.project.sceneList))
            for (QGraphicsItem *item : scene->items())
                if (item->data(66537).toStringList().size() >= 20)
                    found << dynamic_cast<QItemGroup *>(item);
        return found;
    };
    // Gives the four source controls the item IDs 10 to 13, so that a copy that took over its
    // source's ID would be noticed.
    int next = 10;
    for (QItemGroup *control : controls())
        control->itemId = next++;
    f.screens.currentSceneIndex = 0;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        field<QLineEdit>(&d, "lineEdit")->setText("Copy");
        field<QPushButton>(&d, "pushButton_ok")->click();
        return d.result();
    });
    f.screens.copyScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.size(), 3);
    QSet<int> itemIds;
    for (QItemGroup *control : controls())
        itemIds << control->itemId;
    // Four source controls and four copies. A set drops duplicates, so one shared item ID would
    // make the count 7 or less.
    QCOMPARE(itemIds.size(), 8);
    QStringList ids;
    for (QGraphicsItem *item : f.project.sceneList.last()->items()) {
        const QStringList list = item->data(66537).toStringList();
        if (list.size() >= 20)
            ids << list.at(19);
    }
    ids.sort();
    // With 1, 3, 4 and 5 taken, the free numbers counted up from zero are 0, 2, 6 and 7.
    QCOMPARE(ids, (QStringList{"TB0000", "TB0002", "TB0006", "TB0007"}));
}

void TestScreenDialogs::undoRedoKeepsReferences()
{
    ScreenDialogsFixture f({0, 0, 0, 1});
    ScreenActions &w = f.screens;
    ProjectTree &t = f.tree;
    // The switches point at the screen to be deleted, at a screen after it whose index moves down,
    // and at the window that contains the switch itself.
    f.scene(0)->addItemWithZ(button("SB0001", 1, "Screen1"));
    f.scene(0)->addItemWithZ(button("SB0002", 2, "Screen2"));
    f.scene(3)->addItemWithZ(button("SB0003", 3, "Window3"));
    // The start screen is the one that the first operation deletes, so undo has to bring this
    // reference back as well.
    f.settings.sFirstScene = "Screen1";
    // The setup must leave no undo step of its own, or the count of 1 after the first operation
    // would prove nothing.
    QVERIFY(f.project.undoStack->count() == 0);
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });

    // Each operation, then undo, redo, undo: the same picture before and after every undo.
    struct Op { const char *name; std::function<void()> run; };
    // The operations run one after another on the same project. They set the current scene they
    // need themselves, since earlier undos may have moved it.
    const QList<Op> ops = {
        {"delete screen", [&] { w.currentSceneIndex = 1; f.treeWidget.setCurrentItem(t.screenNodeCopy->child(1)); w.deleteScene(SceneKind::Screen); }},
        {"delete window", [&] { w.currentSceneIndex = 3; w.deleteScene(SceneKind::Window); }},
        {"new screen", [&] {
             // Accepts the dialog with the name and number it offers.
             VtlDialogs::setDialogAnswerer([](QDialog &d) { field<QPushButton>(&d, "pushButton_sure")->click(); return d.result(); });
             w.newScene(SceneKind::Screen); }},
        {"copy screen", [&] {
             w.currentSceneIndex = 0;
             VtlDialogs::setDialogAnswerer([](QDialog &d) {
                 field<QLineEdit>(&d, "lineEdit")->setText("Dup");
                 field<QPushButton>(&d, "pushButton_ok")->click();
                 return d.result(); });
             w.copyScene(SceneKind::Screen); }},
    };
    for (const Op &op : ops) {
        const QString before = f.references();
        op.run();
        QCOMPARE(f.project.undoStack->count(), 1);
        const QString after = f.references();
        // Without a real change, the undo comparisons below would pass even if undo did nothing.
        QVERIFY2(after != before, op.name);
        f.project.undoStack->undo();
        QCOMPARE(f.references(), before);
        f.project.undoStack->redo();
        QCOMPARE(f.references(), after);
        f.project.undoStack->undo();
        QCOMPARE(f.references(), before);
        QCOMPARE(f.project.sceneList.size(), 4);
        // The project is back in its first state here. Emptying the stack lets the next operation
        // be counted from zero.
        f.project.undoStack->clear();
    }
}

void TestScreenDialogs::undoOfADeleteSelectsTheEntryPutBack()
{
    // The screen or window an undo puts back is the tree's current entry, in its own branch.
    ScreenDialogsFixture f({0, 0, 1, 1});
    ScreenActions &w = f.screens;
    ProjectTree &t = f.tree;
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
    // The index counts scenes of both kinds, while the entry's place counts within its branch:
    // scene 3 is the second window, child 1 of the window branch.
    const struct { SceneKind kind; int index; const char *entry; } cases[] = {
        {SceneKind::Screen, 1, "001:Screen1"},
        {SceneKind::Window, 3, "003:Window3"},
    };
    for (const auto &c : cases) {
        w.currentSceneIndex = c.index;
        f.treeWidget.setCurrentItem(t.shownBranch(c.kind)->child(1));
        w.deleteScene(c.kind);
        QCOMPARE(f.project.sceneList.size(), 3);
        // Moves the selection away, so that the entry can only be current again because the undo
        // selected it.
        f.treeWidget.setCurrentItem(t.rootNode);
        f.project.undoStack->undo();
        QCOMPARE(f.project.sceneList.size(), 4);
        QTreeWidgetItem *current = f.treeWidget.currentItem();
        QVERIFY(current);
        QCOMPARE(current->text(0), QString::fromLatin1(c.entry));
        QCOMPARE(current->parent(), t.shownBranch(c.kind));
        f.project.undoStack->clear();
    }
}

void TestScreenDialogs::renameOfEachScreenUndoesAndRedoes()
{
    // The first screen (index 0) and a later one: the undo gives the old name back to the
    // scene and its tree entry, the redo the new one.
    for (const int index : {0, 2}) {
        ScreenDialogsFixture f({0, 0, 0, 1});
        f.screens.currentSceneIndex = index;
        const QString oldName = f.scene(index)->sceneName;
        VtlDialogs::setDialogAnswerer([](QDialog &d) {
            field<QLineEdit>(&d, "newscreen_name_lineedit")->setText("Home");
            field<QPushButton>(&d, "pushButton_sure")->click();
            return d.result();
        });
        f.screens.sceneProperty(SceneKind::Screen);
        VtlDialogs::setDialogAnswerer({});
        // The fixture numbers scenes by index, so index 2 gives the prefix "002:".
        const QString entry = QStringLiteral("%1:").arg(index, 3, 10, QLatin1Char('0'));
        QCOMPARE(f.scene(index)->sceneName, QString("Home"));
        QCOMPARE(f.project.undoStack->count(), 1);
        f.project.undoStack->undo();
        QCOMPARE(f.scene(index)->sceneName, oldName);
        // The screens come before the window in the scene list, so here a scene's index is also
        // its place among the screen entries.
        QCOMPARE(childTexts(f.tree.screenNode).at(index), entry + oldName);
        f.project.undoStack->redo();
        QCOMPARE(f.scene(index)->sceneName, QString("Home"));
        QCOMPARE(childTexts(f.tree.screenNode).at(index), entry + "Home");
    }
}

void TestScreenDialogs::deleteWithNoSceneChosenIsRefused()
{
    // No scene chosen (before the first or past the last), or the project's one scene: a
    // screen's delete says why, a window's says nothing, and neither takes a scene out nor
    // leaves an undo step.
    const QList<int> three{0, 0, 1};
    // With three scenes the valid indexes are 0 to 2, so -1 and 3 lie just outside on either side.
    // The last two cases hold a single scene and choose it.
    const struct { QList<int> kinds; SceneKind kind; int index; QStringList boxes; } cases[] = {
        {three, SceneKind::Screen, -1, {"请选择一个要删除的项"}},
        {three, SceneKind::Screen, 3, {"请选择一个要删除的项"}},
        {three, SceneKind::Window, -1, {}},
        {three, SceneKind::Window, 3, {}},
        {{0}, SceneKind::Screen, 0, {"最后一个画面不可以删除"}},
        {{1}, SceneKind::Window, 0, {}},
    };
    for (const auto &c : cases) {
        ScreenDialogsFixture f(c.kinds);
        QStringList shown;
        VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
        const QString before = f.references();
        f.screens.currentSceneIndex = c.index;
        f.screens.deleteScene(c.kind);
        QCOMPARE(shown, c.boxes);
        QCOMPARE(f.project.sceneList.size(), c.kinds.size());
        QCOMPARE(f.references(), before);
        QCOMPARE(f.project.undoStack->count(), 0);
        // The answerer refers to this round's list, so it is taken out before the list is
        // destroyed.
        VtlDialogs::setBoxAnswerer({});
    }
}

void TestScreenDialogs::refusedRemovalKeepsTheList()
{
    // An undo that cannot take its scene out (an index past the list, or the project's one
    // scene) changes nothing: a screen's says why, a window's says nothing.
    const struct { SceneKind kind; int scenes; int index; QStringList boxes; } cases[] = {
        {SceneKind::Screen, 2, 5, {"请选择一个要删除的项"}},
        {SceneKind::Window, 2, 5, {}},
        {SceneKind::Screen, 1, 0, {"最后一个画面不可以删除"}},
        {SceneKind::Window, 1, 0, {}},
    };
    for (const auto &c : cases) {
        // The round brackets matter: they make a list of c.scenes equal entries, where braces
        // would make a list of the two numbers.
        ScreenDialogsFixture f(QList<int>(c.scenes, int(c.kind)));
        QStringList shown;
        VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
        const QStringList entries = childTexts(f.tree.branch(c.kind));
        // The addition is built by hand, because a real one would record an index that its undo
        // could remove.
        auto *added = new SceneListCommand(f.screens, c.kind, SceneListCommand::Addition, f.scene(0), c.index, 0, true,
                                           SceneReferenceState::capture(f.project));
        // push() calls redo() at once and gives the command to the stack. The list must end at its
        // starting size, so this redo may not add a scene either.
        f.project.undoStack->push(added);
        f.project.undoStack->undo();
        QCOMPARE(shown, c.boxes);
        QCOMPARE(f.project.sceneList.size(), c.scenes);
        QCOMPARE(childTexts(f.tree.branch(c.kind)), entries);
        // Nothing was taken out, so the command still counts as applied after the refused undo.
        QVERIFY(added->applied);
        VtlDialogs::setBoxAnswerer({});
    }
}

void TestScreenDialogs::recipeDeleteUndoReinserts()
{
    ScreenDialogsFixture f({0});
    ProjectTree &t = f.tree;
    // Two records from a file, none made through the tree: undo still brings back the erased one.
    RecipeProperty a, b;
    a.sRecipeName = "A";
    b.sRecipeName = "B";
    f.settings.vRecipe = {a, b};
    // The tree entries are made by hand in the order of the settings list, because a delete names
    // its record by index and the two must match.
    new QTreeWidgetItem(t.recipeNode, QStringList("A"));
    new QTreeWidgetItem(t.recipeNode, QStringList("B"));
    t.handleDeleteRecipe(0);
    QCOMPARE(childTexts(t.recipeNode), QStringList{"B"});
    f.project.undoStack->undo();
    // The record returns to its old place in front of B and is not added at the end.
    QCOMPARE(childTexts(t.recipeNode), (QStringList{"A", "B"}));
    QCOMPARE(f.settings.vRecipe.at(0).sRecipeName, QString("A"));
    f.project.undoStack->redo();
    QCOMPARE(childTexts(t.recipeNode), QStringList{"B"});
    QCOMPARE(f.settings.vRecipe.size(), 1);

    HisdatalogProperty log;
    log.sHisdatalogName = "Log";
    f.settings.vHisdatalog = {log};
    new QTreeWidgetItem(t.hisdatalogNode, QStringList("Log"));
    t.handleDeleteHisdatalog(5);   // deletes nothing, and its undo adds nothing
    // The delete that found no record still takes an undo step, and this undo uses it up.
    // Otherwise it would undo the recipe delete before it, and A would be back among the recipe
    // entries checked at the end.
    f.project.undoStack->undo();
    QCOMPARE(f.settings.vHisdatalog.size(), 1);
    t.handleDeleteHisdatalog(0);
    QVERIFY(f.settings.vHisdatalog.isEmpty());
    f.project.undoStack->undo();
    QCOMPARE(childTexts(t.hisdatalogNode), QStringList{"Log"});

    // Creation: one record at most, a cancelled dialog adds nothing.
    SettingsEditors::recipeRunner = [](Project &, QWidget *, RecipeProperty *r, int) { r->sRecipeName = "New"; return int(QDialog::Accepted); };
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    // Recipe B is still in the list, so creation is refused with a box.
    t.handleCreateRecipe();
    QCOMPARE(shown, QStringList{"已经达到最大配方数量，请删除后再新建。"});
    f.settings.vRecipe.clear();
    // takeChild() detaches the entry and hands it to the caller, who has to delete it. Settings
    // list and tree are both emptied so that they agree.
    delete t.recipeNode->takeChild(0);
    t.handleCreateRecipe();
    QCOMPARE(childTexts(t.recipeNode), QStringList{"New"});
    // The new record is also kept in the project as its last recipe.
    QCOMPARE(f.project.lastRecipe.sRecipeName, QString("New"));
    // The runner is a static pointer that cleanup() does not reset, so it is put back here.
    SettingsEditors::recipeRunner = nullptr;
}

void TestScreenDialogs::macroTableAppliesOnOk()
{
    ScreenDialogsFixture f({0, 1});
    ScreenActions &w = f.screens;
    for (const char *name : {"M1", "M2"}) {
        MacroRecord m;
        m.sName = name;
        f.project.macros << m;
    }
    // The one call the screen starts with. Its rate of 5 shows as 500 in the table, as the dialog
    // displays a hundred times the stored value.
    MacroTrigger first;
    first.sMacroName = "M1";
    first.nRate = 5;
    f.scene(0)->macroTriggers = {first};
    // Reads a table as one comma-separated string per row, with "-" for a cell that has no item.
    auto rows = [](QTableWidget *t) {
        QStringList out;
        for (int r = 0; r < t->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t->columnCount(); ++c)
                cells << (t->item(r, c) ? t->item(r, c)->text() : QString("-"));
            out << cells.join(',');
        }
        return out;
    };
    // Add a call started by an address, delete the first one, then close the dialog by finish.
    QStringList shownAtStart, shownAfterEdits;
    // Names the button that closes the outer dialog. The answerer refers to it, so the same edits
    // can be run with Cancel and then with OK.
    QString finish;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        // Clicking the new-call button opens the call dialog from within the outer one, so this
        // answerer is entered again while its first call is still running. The cast tells the two
        // dialogs apart.
        if (qobject_cast<scriptFun *>(&d)) {
            field<QComboBox>(&d, "comboBox_name")->setCurrentText("M2");
            field<QSpinBox>(&d, "spinBox_freq")->setValue(3);
            field<QComboBox>(&d, "comboBox_type")->setCurrentIndex(1);
            field<QLineEdit>(&d, "lineEdit_addr")->setText("LW5");
            field<QPushButton>(&d, "pushButton_ok")->click();
            return d.result();
        }
        auto *table = field<QTableWidget>(&d, "tableWidget");
        shownAtStart = rows(table);
        field<QPushButton>(&d, "pushButton_new")->click();
        // The delete button works on the current row. Row 0 is the old call, so the new one
        // remains.
        table->setCurrentCell(0, 0);
        field<QPushButton>(&d, "pushButton_del")->click();
        shownAfterEdits = rows(table);
        // The temporary byte array lives until the end of the full expression, so the pointer
        // stays valid while field() uses it.
        field<QPushButton>(&d, finish.toLatin1().constData())->click();
        return d.result();
    });
    w.currentSceneIndex = 0;
    finish = "pushButton_cancel";
    w.sceneProperty(SceneKind::Screen);
    QCOMPARE(shownAtStart, QStringList{"M1,500,0,位地址,"});
    // Rate 3 is shown as 300, and type index 1 appears as mode 0's counterpart for word addresses
    // with LW5 in the last column.
    QCOMPARE(shownAfterEdits, QStringList{"M2,300,0,字地址,LW5"});
    // Cancel: the screen keeps its calls.
    QCOMPARE(f.scene(0)->macroTriggers, QList<MacroTrigger>{first});

    finish = "pushButton_sure";
    w.sceneProperty(SceneKind::Screen);
    // The table starts from the scene's call again, so the edits dropped by Cancel did not stay
    // behind in the dialog.
    QCOMPARE(shownAtStart, QStringList{"M1,500,0,位地址,"});
    QCOMPARE(f.scene(0)->macroTriggers.size(), 1);
    const MacroTrigger now = f.scene(0)->macroTriggers.first();
    QCOMPARE(now.sMacroName, QString("M2"));
    QCOMPARE(now.nMode, qint16(1));
    QCOMPARE(now.triggerAddr.sShowAddr, QString("LW5"));

    // The window dialog works the same way; a new window takes its pending calls.
    w.currentSceneIndex = 1;
    finish = "pushButton_ok";
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        if (qobject_cast<scriptFun *>(&d)) {
            field<QPushButton>(&d, "pushButton_ok")->click();
            return d.result();
        }
        field<QLineEdit>(&d, "lineEdit_name")->setText("Pop");
        field<QSpinBox>(&d, "spinBox")->setValue(50);
        field<QPushButton>(&d, "pushButton_new")->click();
        shownAfterEdits = rows(field<QTableWidget>(&d, "tableWidget"));
        field<QPushButton>(&d, finish.toLatin1().constData())->click();
        return d.result();
    });
    w.newScene(SceneKind::Window);
    // The call dialog was accepted untouched: it offers the project's first macro, M1, the lowest
    // displayed rate used here, 100, and no address.
    QCOMPARE(shownAfterEdits, QStringList{"M1,100,0,位地址,"});
    QCOMPARE(f.project.sceneList.size(), 3);
    QCOMPARE(f.project.sceneList.last()->macroTriggers.size(), 1);
    // The pending call goes to the window being created and not to the window that was current
    // when the dialog opened.
    QVERIFY(f.scene(1)->macroTriggers.isEmpty());

    // A copied screen has the source's calls.
    w.currentSceneIndex = 0;
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        field<QLineEdit>(&d, "lineEdit")->setText("Dup");
        field<QPushButton>(&d, "pushButton_ok")->click();
        return d.result();
    });
    w.copyScene(SceneKind::Screen);
    QCOMPARE(f.project.sceneList.last()->macroTriggers, f.scene(0)->macroTriggers);
}

void TestScreenDialogs::macroCallRefusals()
{
    ScreenDialogsFixture f({0});
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    MacroTrigger call;
    call.sMacroName = "Old";
    // A copy to compare with at the end, since the dialogs are given a pointer to the call itself.
    const MacroTrigger before = call;
    {
        // No macro in the project: nothing to call.
        scriptFun d(f.project, &f.screens, &call);
        d.setResult(QDialog::Rejected);
        field<QPushButton>(&d, "pushButton_ok")->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(shown, QStringList{"请选择一个宏指令"});
    }
    MacroRecord m;
    m.sName = "M1";
    f.project.macros << m;
    shown.clear();
    // With M1 in the project there is a macro to choose, so OK gets as far as checking the
    // address.
    scriptFun d(f.project, &f.screens, &call);
    d.setResult(QDialog::Rejected);
    field<QComboBox>(&d, "comboBox_type")->setCurrentIndex(1);
    field<QLineEdit>(&d, "lineEdit_addr")->setText("no address");
    field<QPushButton>(&d, "pushButton_ok")->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    // A bad address is reported through the fixture's own list of refused addresses.
    QCOMPARE(f.refusedAddresses, QStringList{"no address"});
    // The macro choice, type and address were all edited in the dialog, yet a refused OK may not
    // write even part of them to the caller's record.
    QVERIFY(call == before);
}

// Each dialog's Help asks the application's help service for its own page, over the
// dialog's parent.
void TestScreenDialogs::helpButtonsAskTheirTopics()
{
    ScreenDialogsFixture f({0, 1});
    // Declared before the dialogs so that it is destroyed after them. In the other order the
    // parent would try to delete dialogs that live on the stack.
    QWidget parent;
    QTreeCtrlNewScreenDlg screen(f.project, f.screens, &parent);
    QNewWindowDlg window(f.project, f.screens, &parent);
    QList<QPair<QWidget *, int>> asked;
    HelpRequest::setHandler([&](QWidget *over, int topic) { asked.append({over, topic}); });
    field<QPushButton>(&screen, "pushButton_help")->click();
    field<QPushButton>(&window, "helpbtn")->click();
    // Topic 143 belongs to the screen dialog and 144 to the window dialog, and the widget passed
    // along is the parent, not the dialog whose button was clicked.
    QCOMPARE(asked, (QList<QPair<QWidget *, int>>{{&parent, 143}, {&parent, 144}}));
}

// The class with Q_OBJECT is defined in a source file, so its generated moc code has to be
// included after it, at the end.
VTL_TEST_MAIN(TestScreenDialogs)
#include "tst_screendialogs.moc"
