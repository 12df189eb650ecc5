// Macro find and the macro manager in the main window, as the toolbar and the edit menu run
// them: the uses of a macro as rows of the message panel that lead to their places, and the
// project's macros listed, opened, added, renamed and deleted with the tree's refusals.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/switch/switchitem.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/startup.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "items/qrectitem.h"
#include "macroeditor/addlib.h"
#include "macroeditor/globalscriptdlg.h"
#include "macroeditor/macroedit.h"
#include "macroeditor/macrofinddlg.h"
#include "macroeditor/macromanagerdlg.h"
#include "macro/macronames.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mydockwidget.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "project/project.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// A macro gets the new-macro template as its source and counts as compiled; a library is left with
// no source and not compiled. Tests use the compiled mark to tell an untouched record from a
// renamed one.
MacroRecord findMacro(const QString &name, bool isMacro = true)
{
    MacroRecord m;
    m.sName = name;
    m.isMacro = isMacro;
    if (isMacro)
        m.sSource = MacroNames::newMacroTemplate();
    m.setCompiled(isMacro);
    return m;
}

// The switch is returned without an owner; the scene it is added to takes it over. With use false
// the name stays set but the flag is off, which gives a control that holds a macro name without
// calling it.
SwitchItem *switchCalling(const QString &name, bool use, const QPointF &at)
{
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    s->setPos(at);
    s->bUseMacro = use;
    s->sMacroName = name;
    // Without the selectable flag Qt ignores setSelected, so the checks on selectedItems after a
    // jump to the control would find nothing.
    s->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
    return s;
}

// A double click as a mouse gives it: a click first, then the double click, the button lifted.
void doubleClickAt(QWidget *viewport, const QPoint &at)
{
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, at);
}

// The studio with a project of one screen ("Main") and one window ("Popup"); every dialog and
// box it runs is answered here.
struct FindStudio
{
    // Declared first, so it is built before the window and destroyed after it.
    TestEnv env;
    std::unique_ptr<MainWindow> w;
    QList<VtlDialogs::BoxRequest> boxes;
    int boxAnswer = QMessageBox::Ok;
    // Answers whatever dialog is run, also one opened from inside another dialog's answer. While
    // it is empty, each dialog ends as Rejected, as if cancelled.
    std::function<int(QDialog &)> onDialog;

    FindStudio()
    {
        // The file has to be in place before the main window is constructed on the next line.
        env.copyFromProgramDir("model.dat");
        w = std::make_unique<MainWindow>();
        Project &p = *w->project;
        auto *params = new SystemParams;
        params->sModelName = QStringLiteral("RMX070");
        p.replaceRecords(params, new SystemSettings, new ProjectInfo);
        p.noProject = false;
        // Scene 0 becomes the screen Main and scene 1 the window Popup; tests address them by
        // these indexes. Both are created by the same call and get their kind, number and name
        // afterwards, which is why the tree and the tabs are filled after the loop.
        for (int kind : {0, 1}) {
            w->screenActions->createSceneAndView(0, 800, 480);
            VtlDrawScene *scene = p.sceneList.last();
            scene->nSceneKind = kind;
            scene->sceneNumber = kind == 0 ? QStringLiteral("000") : QStringLiteral("001");
            scene->sceneName = kind == 0 ? QStringLiteral("Main") : QStringLiteral("Popup");
        }
        w->treeActions->openPro_reTreeCtl();
        w->screenActions->refreshScreenTabs();
        w->enableProjectActions();
        // Each box is recorded before it is answered, so a test can check its text and buttons and
        // how many were shown. The answer is read at call time: changing boxAnswer between two
        // clicks changes the next reply.
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r;
            return boxAnswer;
        });
        VtlDialogs::setDialogAnswerer([this](QDialog &d) { return onDialog ? onDialog(d) : int(QDialog::Rejected); });
    }
    ~FindStudio()
    {
        // The answerer captures this, so it is taken out before the members go. The undo stack is
        // cleared while the project and its scenes still exist, and the seams are reset once the
        // window is gone.
        VtlDialogs::setDialogAnswerer({});
        w->project->undoStack->clear();
        w.reset();
        TestEnv::resetSeams();
    }

    Project &project() { return *w->project; }
    VtlDrawScene *scene(int i) { return project().sceneList.at(i); }
    SystemParams &params() { return *project().systemParams; }

    // The first column of the message panel from top to bottom. A row without an item yields an
    // empty string, so list indexes stay equal to row numbers.
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < w->messageTable->rowCount(); ++r)
            out << (w->messageTable->item(r, 0) ? w->messageTable->item(r, 0)->text() : QString());
        return out;
    }
    void doubleClickRow(int row)
    {
        QTableWidget *t = w->messageTable;
        // Pending events are handled first so that the table is laid out; the row is then scrolled
        // into view, because visualItemRect gives viewport coordinates and a row outside the
        // viewport could not be hit.
        QCoreApplication::processEvents();
        t->scrollToItem(t->item(row, 0));
        doubleClickAt(t->viewport(), QPoint(20, t->visualItemRect(t->item(row, 0)).center().y()));
    }
    // The find for the name, typed into its dialog.
    void find(const QString &name)
    {
        onDialog = [name](QDialog &d) {
            auto *dialog = qobject_cast<MacroFindDlg *>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            dialog->nameCombo->setEditText(name);
            dialog->accept();
            // The dialog's own result is passed on instead of a fixed Accepted, since accept() may
            // refuse the name and leave the dialog open.
            return dialog->result();
        };
        w->ui->action_macro_find->trigger();
        // Back to cancelling, so a dialog opened later by a row does not run into this answer.
        onDialog = {};
    }
};

// Types a name into the name dialog and presses OK until one is taken or the names run out;
// the refusals it shows are collected.
int answerName(AddLib &dialog, QStringList &names, QStringList &refusals, QString *title = nullptr,
               QString *filled = nullptr)
{
    if (title)
        *title = dialog.windowTitle();
    // Read before the loop, as the first typed name would overwrite what the dialog had filled in.
    if (filled)
        *filled = dialog.mNameEdit->text();
    // Names are taken off the caller's list, so what one dialog leaves is there for the next. With
    // {"PUMP", "while", "", "Valve"} three refusals are collected and the fourth name ends the
    // loop as Accepted; an empty list skips the loop and the dialog counts as cancelled.
    while (!names.isEmpty() && dialog.result() != QDialog::Accepted) {
        const QString name = names.takeFirst();
        if (name != QLatin1String("="))    // "=": OK on what the field holds
            dialog.mNameEdit->setText(name);
        // Called directly as the press of OK. Whether the name was taken shows in result(), and
        // the reason for a refusal in the message label.
        dialog.accepted();
        if (dialog.result() != QDialog::Accepted)
            refusals << dialog.mMsgLabel->text();
    }
    return dialog.result();
}

} // namespace

// The test functions share no state: each builds its own FindStudio, and so its own window and
// project.
class TstMacroFind : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { Startup::registerMetaTypes(); }

    // The rows come in a fixed order: a heading, then for each scene its macro calls before its
    // controls, then the global list, then the initial list, then the count. Positions count from
    // 1, so Pump in {other, pump} is item 2, and in the globals {Pump, Other, Pump} items 1 and 3.
    // The six uses are 1 + 1 + 1 + 2 + 1. Without a hit, a single not-found row takes the place of
    // the count.
    void findListsEveryUseAndEachRowLeadsToItsPlace_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("used everywhere")
            << "Pump"
            << QStringList{"正在查找宏指令 'Pump'...", "位置: Main-画面宏指令 第2项", "位置: Main-开关 (100,40)",
                           "位置: Popup-数值显示器 (30,60)", "位置: 全局宏 第1项", "位置: 全局宏 第3项",
                           "位置: 初始化宏 第1项", "6 个结果被找到"};
        // A macro deleted since keeps its callers: they are found by the name typed in.
        QTest::newRow("deleted, still called")
            << "Gone" << QStringList{"正在查找宏指令 'Gone'...", "位置: Popup-画面宏指令 第1项", "1 个结果被找到"};
        // Names match exactly, as the compile resolves them.
        QTest::newRow("other case") << "pump" << QStringList{"正在查找宏指令 'pump'...", "没有找到宏指令 'pump' 的使用"};
        // lib is in the project as a library and nothing set up in the test calls it, so being
        // listed there is not itself a use.
        QTest::newRow("library") << "lib" << QStringList{"正在查找宏指令 'lib'...", "没有找到宏指令 'lib' 的使用"};
    }

    void findListsEveryUseAndEachRowLeadsToItsPlace()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, expected);
        FindStudio s;
        Project &p = s.project();
        p.macros << findMacro(QStringLiteral("lib"), false) << findMacro(QStringLiteral("Pump")) << findMacro(QStringLiteral("Other"));
        // Other and Pump have a record in the project, Gone has none: its call on Popup is all
        // that remains of it.
        MacroTrigger other, pump, gone;
        other.sMacroName = QStringLiteral("Other");
        pump.sMacroName = QStringLiteral("Pump");
        gone.sMacroName = QStringLiteral("Gone");
        s.scene(0)->macroTriggers = {other, pump};
        s.scene(1)->macroTriggers = {gone};
        SwitchItem *pumpSwitch = switchCalling(QStringLiteral("Pump"), true, QPointF(100, 40));
        s.scene(0)->addItem(pumpSwitch);
        s.scene(0)->addItem(switchCalling(QStringLiteral("Other"), true, QPointF(200, 40)));
        // Its macro box was cleared: the name it still holds calls nothing.
        s.scene(0)->addItem(switchCalling(QStringLiteral("Pump"), false, QPointF(300, 40)));
        // A drawn shape beside the controls, as screens have: no control, no use.
        s.scene(0)->addItem(new QRectItem(QRectF(400, 40, 30, 20), nullptr));
        auto *input = new DataDisplayItem;
        input->mode = 0;
        input->numeric.bUseMacro = true;
        input->numeric.sMacroName = QStringLiteral("Pump");
        // The position is what the expected row shows: (30,60) on Popup, as (100,40) for the
        // switch on Main.
        input->setPos(30, 60);
        input->setFlags(QGraphicsItem::ItemIsSelectable | QGraphicsItem::ItemIsMovable);
        s.scene(1)->addItem(input);
        GlobalScript pumpEntry, otherEntry;
        pumpEntry.sMacroName = QStringLiteral("Pump");
        otherEntry.sMacroName = QStringLiteral("Other");
        // The same entry twice, with another between them, so that the find has to report both
        // places and the jump has to pick the right one.
        s.params().globalMacros << pumpEntry << otherEntry << pumpEntry;
        InitScript i;
        i.sMacroName = QStringLiteral("Pump");
        s.params().initMacros << i;

        // The window must really be shown: a dock in a hidden window is never visible, and the
        // double clicks need a panel that is laid out.
        s.w->show();
        QVERIFY(QTest::qWaitForWindowExposed(s.w.get()));
        // The panel starts hidden with its menu action unchecked, so the checks after the find see
        // a change and not the initial state.
        s.w->messageDock->hide();
        s.w->ui->action_41->setChecked(false);
        // The exact comparison of the rows below fails if this one survives: a find replaces what
        // the panel held.
        s.w->MessageOut(QStringLiteral("an earlier row"), MSG_INFO);
        s.find(name);
        QCOMPARE(s.rows(), expected);
        QVERIFY(s.w->messageDock->isVisible());
        QVERIFY(s.w->ui->action_41->isChecked());
        // The jumps are tried with the Pump rows alone; their numbers below index that expected
        // list.
        if (name != QLatin1String("Pump"))
            return;

        // The input on the window: its scene in view, the control selected.
        s.doubleClickRow(3);
        // Popup comes first and Main next, so that the second jump has to change the scene in
        // view.
        QCOMPARE(s.w->editView->scene(), s.scene(1));
        QCOMPARE(s.scene(1)->selectedItems(), QList<QGraphicsItem *>{input});
        // The screen's macro call: the screen in view.
        s.doubleClickRow(1);
        QCOMPARE(s.w->editView->scene(), s.scene(0));
        QVERIFY(s.w->windowTitle().endsWith(QStringLiteral("--Main")));
        s.doubleClickRow(2);
        QCOMPARE(s.scene(0)->selectedItems(), QList<QGraphicsItem *>{pumpSwitch});
        // The list entries: their manager, the entry chosen.
        QStringList opened;
        // Notes which list dialog was opened and on which table row, then cancels it, so the lists
        // stay as they were.
        s.onDialog = [&opened](QDialog &d) {
            if (auto *m = qobject_cast<MacroListDialog *>(&d))
                opened << d.objectName() + QStringLiteral(":") + QString::number(m->table->currentRow());
            return int(QDialog::Rejected);
        };
        // Panel row 5 is item 3 of the global list, which is table row 2 in its dialog; panel row
        // 6 is item 1 of the initial list, table row 0.
        s.doubleClickRow(5);
        s.doubleClickRow(6);
        QCOMPARE(opened, (QStringList{"globalScriptDlg:2", "initScriptDlg:0"}));
        // The heading and the count lead nowhere.
        s.doubleClickRow(0);
        // Row 7 is the count, the last of the eight rows. Neither it nor the heading may open a
        // dialog or change the scene in view.
        s.doubleClickRow(7);
        QCOMPARE(opened.size(), 2);
        QCOMPARE(s.w->editView->scene(), s.scene(0));
        // Nothing was edited.
        QCOMPARE(p.macros.size(), 3);
        QCOMPARE(s.params().globalMacros.size(), 3);
    }

    void findRefusesAnEmptyNameAndCancelChangesNothing()
    {
        FindStudio s;
        s.project().macros << findMacro(QStringLiteral("Pump"));
        s.w->MessageOut(QStringLiteral("kept"), MSG_INFO);
        QString shown;
        bool placed = false;
        // QVERIFY returns without a value and cannot be used in a handler that returns int, so the
        // findings are carried out in shown and placed and checked after the trigger.
        s.onDialog = [&shown, &placed](QDialog &d) {
            auto &dialog = static_cast<MacroFindDlg &>(d);
            // The label's visibility and the geometries mean something only once the dialog is on
            // screen.
            dialog.show();
            if (!QTest::qWaitForWindowExposed(&dialog))
                return int(QDialog::Rejected);
            shown = dialog.nameCombo->currentText();
            dialog.nameCombo->setEditText(QString());
            dialog.accept();
            // The refusal stands between the name and the buttons, not over them.
            const QWidget *buttons = dialog.findChild<QWidget *>(QStringLiteral("buttonBox"));
            // geometry() is relative to the parent widget, so the comparison relies on the label,
            // the combo box and the button box having the same parent.
            placed = dialog.msgLabel->isVisible() && dialog.msgLabel->text() == QStringLiteral("请输入宏指令名称")
                && dialog.msgLabel->geometry().top() >= dialog.nameCombo->geometry().bottom()
                && dialog.msgLabel->geometry().bottom() <= buttons->geometry().top();
            return dialog.result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
        };
        s.w->ui->action_macro_find->trigger();
        QCOMPARE(shown, QStringLiteral("Pump"));
        QVERIFY(placed);
        // Neither the refused name nor the cancel that follows clears the panel or adds a row to
        // it.
        QCOMPARE(s.rows(), QStringList{"kept"});
    }

    void managerListsOpensAddsRenamesAndDeletes()
    {
        FindStudio s;
        Project &p = s.project();
        p.macros << findMacro(QStringLiteral("Pump")) << findMacro(QStringLiteral("lib"), false);
        // Starts from a saved project, so the check at the end shows that the manager's steps
        // marked it as changed.
        p.setSaved(true);
        MacroManagerDlg *manager = nullptr;
        QStringList table, names, refusals, titles, filled, edited;
        // Reads the table through the manager pointer at each call, so it may be used only while
        // the manager dialog is being answered. Each row becomes name/kind.
        auto listed = [&] {
            QStringList out;
            for (int r = 0; r < manager->table->rowCount(); ++r)
                out << manager->table->item(r, 0)->text() + QStringLiteral("/") + manager->table->item(r, 1)->text();
            return out;
        };
        // Returns void so that QVERIFY and QCOMPARE can be used inside. A failed check leaves just
        // the steps; the handler then closes the manager and the test goes on to the checks below
        // the trigger.
        std::function<void()> steps;
        // Entered again from within itself: the steps click the manager's buttons, these run the
        // editor or the name dialog, and both are answered here while the manager's own answer is
        // still pending.
        s.onDialog = [&](QDialog &d) {
            if (auto *m = qobject_cast<MacroManagerDlg *>(&d)) {
                manager = m;
                steps();
                return int(QDialog::Accepted);
            }
            if (auto *editor = qobject_cast<MacroEdit *>(&d)) {
                // Notes the entry the editor came up with, or an empty string if it has none, and
                // closes it at once.
                edited << (editor->mCurMacroItem ? editor->mCurMacroItem->text(0) : QString());
                return int(QDialog::Rejected);
            }
            if (auto *name = qobject_cast<AddLib *>(&d)) {
                QString title, field;
                const int result = answerName(*name, names, refusals, &title, &field);
                titles << title;
                filled << field;
                return result;
            }
            return int(QDialog::Rejected);
        };

        steps = [&] {
            manager->show();
            QVERIFY(QTest::qWaitForWindowExposed(manager));
            QCOMPARE(listed(), (QStringList{"Pump/宏指令", "lib/函数库"}));
            QCOMPARE(manager->windowTitle(), QStringLiteral("宏指令管理器"));
            // A name of twenty characters is shown whole.
            QVERIFY(manager->table->columnWidth(0)
                    > manager->table->fontMetrics().horizontalAdvance(QStringLiteral("Conveyor_Line2_Speed")));
            // Open: the editor on the chosen entry.
            manager->table->setCurrentCell(1, 0);
            // The library is opened with the button and Pump by a double click, so the order lib,
            // Pump in edited covers both ways.
            manager->openButton->click();
            manager->table->setCurrentCell(0, 0);
            doubleClickAt(manager->table->viewport(), manager->table->visualItemRect(manager->table->item(0, 0)).center());
            // Add: the name dialog's refusals, then a new macro with the template, chosen.
            names = {"PUMP", "while", "", "Valve"};
            // PUMP is refused because of Pump, so names are compared without regard to case here,
            // unlike in the find. A reserved word and an empty name are refused too, and the
            // dialog stays open until Valve is taken.
            manager->addMacroButton->click();
            QCOMPARE(listed().last(), QStringLiteral("Valve/宏指令"));
            QCOMPARE(manager->table->currentRow(), 2);
            names = {"Helpers"};
            manager->addLibButton->click();
            // Rename: the old name filled in counts as existing; then a new one.
            manager->table->setCurrentCell(2, 0);
            names = {"=", "lib", "Valve2"};
            // Three attempts: the unchanged Valve and the library's name lib are refused, Valve2
            // is taken. The entry keeps its row and stays chosen.
            manager->renameButton->click();
            QCOMPARE(listed(), (QStringList{"Pump/宏指令", "lib/函数库", "Valve2/宏指令", "Helpers/函数库"}));
            QCOMPARE(manager->table->currentRow(), 2);
            // Delete: Cancel keeps it, 删除 takes it.
            s.boxAnswer = QMessageBox::Cancel;
            manager->deleteButton->click();
            QCOMPARE(manager->table->rowCount(), 4);
            s.boxAnswer = QMessageBox::Ok;
            // Removes row 2 of four, so Helpers moves up into it; the checks on row 2 after this
            // are about Helpers.
            manager->deleteButton->click();
            QCOMPARE(listed(), (QStringList{"Pump/宏指令", "lib/函数库", "Helpers/函数库"}));
            // A cancelled add and rename change nothing.
            names.clear();
            manager->addMacroButton->click();
            // The rename dialog still opens, as the fifth title shows, so an entry remains chosen
            // after the delete.
            manager->renameButton->click();
            QCOMPARE(manager->table->rowCount(), 3);
            // A library added by the manager has no source, where a new macro gets the template.
            QVERIFY(!p.macros.at(2).isMacro);
            QVERIFY(p.macros.at(2).sSource.isEmpty());
            // Deleting the last entry chooses the one above it.
            manager->table->setCurrentCell(2, 0);
            manager->deleteButton->click();
            QCOMPARE(listed(), (QStringList{"Pump/宏指令", "lib/函数库"}));
            QCOMPARE(manager->table->currentRow(), 1);
            QVERIFY(manager->deleteButton->isEnabled());
        };
        s.w->ui->action_macro_admin->trigger();
        // Tested for null alone, which shows that the manager was run at all.
        QVERIFY(manager);
        QCOMPARE(edited, (QStringList{"lib", "Pump"}));
        // Collected over all name dialogs in order: the first three come from adding Valve, the
        // last two from renaming it.
        QCOMPARE(refusals, (QStringList{"PUMP已存在", "while是保留关键字", "名称不能为空！", "Valve已存在", "lib已存在"}));
        QCOMPARE(titles, (QStringList{"添加宏指令", "添加函数库", "修改宏名称", "添加宏指令", "修改宏名称"}));
        // Index 2 is the first rename, after the two adds: its field held the old name.
        QCOMPARE(filled.at(2), QStringLiteral("Valve"));
        // One question for the cancelled delete of Valve2, one for the confirmed one, and one for
        // Helpers.
        QCOMPARE(s.boxes.size(), 3);
        QCOMPARE(s.boxes.at(0).text, QStringLiteral("是否删除：Valve2？"));
        QCOMPARE(s.boxes.at(0).buttonTexts, (QStringList{"删除", "取消"}));
        QCOMPARE(s.boxes.at(2).text, QStringLiteral("是否删除：Helpers？"));

        QCOMPARE(p.macros.size(), 2);
        QCOMPARE(p.macros.at(0).sName, QStringLiteral("Pump"));
        // Pump was opened in the editor but not changed, so it keeps its compiled mark through all
        // the steps on other entries.
        QVERIFY(p.macros.at(0).isCompiled());
        QVERIFY(!p.saved);
    }

    // In English the manager's delete question and its buttons read in English.
    void managersDeleteQuestionInEnglish()
    {
        FindStudio s;
        s.project().macros << findMacro(QStringLiteral("Pump"));
        s.w->ui->action_english->trigger();
        // Switches back on every way out, also when a failed check returns early, so that later
        // tests find Chinese texts. Being declared after s, the guard runs while the window still
        // exists.
        auto chineseBack = qScopeGuard([&s] { s.w->ui->action_chinese->trigger(); });
        s.boxAnswer = QMessageBox::Cancel;
        s.onDialog = [](QDialog &d) {
            if (auto *m = qobject_cast<MacroManagerDlg *>(&d)) {
                m->table->setCurrentCell(0, 0);
                m->deleteButton->click();
            }
            return int(QDialog::Accepted);
        };
        s.w->ui->action_macro_admin->trigger();
        QCOMPARE(s.boxes.size(), 1);
        QCOMPARE(s.boxes.at(0).text, QStringLiteral("Delete Pump?"));
        QCOMPARE(s.boxes.at(0).buttonTexts, (QStringList{"Delete", "Cancel"}));
        QCOMPARE(s.project().macros.size(), 1);
    }

    // Each step of the manager on its own, from a saved project: one that changes the list
    // marks the project (a close then asks), one cancelled leaves it saved and the list as it
    // was. The list holds a macro and a library, the step works on the second row.
    void managerStepMarksTheProjectOnItsOwn_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("names");    // typed into the name dialog, none: Cancel
        QTest::addColumn<int>("answer");           // to the delete question
        QTest::addColumn<QStringList>("listed");
        const QStringList both{"Pump/宏指令", "lib/函数库"};
        QTest::newRow("add a macro") << "pushButton_addMacro" << QStringList{"Valve"} << 0
                                     << QStringList{"Pump/宏指令", "lib/函数库", "Valve/宏指令"};
        QTest::newRow("add a library") << "pushButton_addLib" << QStringList{"Helpers"} << 0
                                       << QStringList{"Pump/宏指令", "lib/函数库", "Helpers/函数库"};
        QTest::newRow("add cancelled") << "pushButton_addMacro" << QStringList() << 0 << both;
        QTest::newRow("rename") << "pushButton_rename" << QStringList{"lib2"} << 0
                                << QStringList{"Pump/宏指令", "lib2/函数库"};
        QTest::newRow("rename cancelled") << "pushButton_rename" << QStringList() << 0 << both;
        QTest::newRow("delete") << "pushButton_delete" << QStringList() << int(QMessageBox::Ok)
                                << QStringList{"Pump/宏指令"};
        QTest::newRow("delete cancelled") << "pushButton_delete" << QStringList() << int(QMessageBox::Cancel)
                                          << both;
    }

    void managerStepMarksTheProjectOnItsOwn()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, names);
        QFETCH(int, answer);
        QFETCH(QStringList, listed);
        FindStudio s;
        Project &p = s.project();
        p.macros << findMacro(QStringLiteral("Pump")) << findMacro(QStringLiteral("lib"), false);
        p.setSaved(true);
        // Disabled by hand, so that a change has to enable the action again.
        s.w->ui->action_save->setEnabled(false);    // as after a save
        s.boxAnswer = answer;
        QStringList shown, refusals;
        s.onDialog = [&](QDialog &d) {
            if (auto *m = qobject_cast<MacroManagerDlg *>(&d)) {
                // Row 1 is lib, the entry that rename and delete act on; Pump must come through
                // each case as it was.
                m->table->setCurrentCell(1, 0);
                // findChild gives null for a name it does not find, so the button column must
                // match the dialog's object names exactly.
                m->findChild<QPushButton *>(button)->click();
                // The table is read here, while the dialog is still being answered, and compared
                // after the trigger.
                for (int r = 0; r < m->table->rowCount(); ++r)
                    shown << m->table->item(r, 0)->text() + QStringLiteral("/") + m->table->item(r, 1)->text();
                return int(QDialog::Accepted);
            }
            if (auto *name = qobject_cast<AddLib *>(&d))
                return answerName(*name, names, refusals);
            return int(QDialog::Rejected);
        };
        s.w->ui->action_macro_admin->trigger();
        QCOMPARE(shown, listed);
        QVERIFY(refusals.isEmpty());
        // Worked out from the expected list instead of a column of its own: adding Valve makes it
        // differ from the starting two entries, so the project must be unsaved and save enabled; a
        // cancelled step leaves it equal, and both must stay as they were.
        const bool changed = listed != QStringList({QStringLiteral("Pump/宏指令"), QStringLiteral("lib/函数库")});
        QCOMPARE(!p.saved, changed);
        QCOMPARE(s.w->ui->action_save->isEnabled(), changed);
    }

    // The editor's tree renames and deletes through the same steps: the same refusals, the
    // same question.
    void theEditorsTreeRefusesAlike()
    {
        FindStudio s;
        Project &p = s.project();
        p.macros << findMacro(QStringLiteral("Pump")) << findMacro(QStringLiteral("Valve"));
        // Built directly and not run as a dialog, so the handler below gets name dialogs and its
        // cast to AddLib holds. Declared after s, the editor is destroyed before the window and
        // the project it works on.
        MacroEdit editor(p, QStringLiteral("Pump"));
        QStringList names{"=", "valve", "Tank"}, refusals;
        s.onDialog = [&](QDialog &d) { return answerName(static_cast<AddLib &>(d), names, refusals); };
        // rename() and slotDelete() work on the tree's current item, so it is chosen first: child
        // 0 is Pump, child 1 is Valve.
        editor.mMacroTree->setCurrentItem(editor.mMacroRoot->child(0));
        editor.rename();
        QCOMPARE(refusals, (QStringList{"Pump已存在", "valve已存在"}));
        QCOMPARE(p.macros.at(0).sName, QStringLiteral("Tank"));
        // The record was set up as compiled; the rename takes that mark away.
        QVERIFY(!p.macros.at(0).isCompiled());
        QCOMPARE(editor.mMacroRoot->child(0)->text(0), QStringLiteral("Tank"));
        editor.mMacroTree->setCurrentItem(editor.mMacroRoot->child(1));
        s.boxAnswer = QMessageBox::Cancel;
        // Cancelled first, then confirmed: both ask, which makes two boxes, but one macro goes and
        // Tank is left.
        editor.slotDelete();
        s.boxAnswer = QMessageBox::Ok;
        editor.slotDelete();
        QCOMPARE(s.boxes.size(), 2);
        QCOMPARE(s.boxes.at(1).text, QStringLiteral("是否删除：Valve？"));
        QCOMPARE(p.macros.size(), 1);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this source file
// and not in a header.
VTL_TEST_MAIN(TstMacroFind)
#include "tst_macrofind.moc"
