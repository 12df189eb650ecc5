// The whole road through the studio's main window: a project made by the new-project wizard,
// its controls placed from the toolbox and set in their dialogs, a switch copied and pasted
// onto a second screen, the bit alarms and a recipe set from the project tree, saved, closed,
// opened again, compiled by the menu's compile and run on the headless panel, which is then
// touched as an operator would. Shorter roads through the same window check what the text
// list and the project tree show of such a project.
#include "contract/dialogfill.h"
#include "contract/panelfixture.h"
#include "common/testenv.h"
#include "common/testmain.h"

#include "core/modelcatalogue.h"
#include "core/startup.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/settings/bitalarmdialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "dialogs/trend/xytrenddlg.h"
#include "dialogs/trend/xytrendgendlg.h"
#include "items/qitemgroup.h"
#include "controllers/editor/editoractions.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "dialogs/textviewer/textviewer.h"
#include "newproject/qnewprodlgex.h"
#include "project/projectactions.h"
#include "ui_bitalarmdialog.h"
#include "ui_mainwindow.h"
#include "ui_recipepropertydialog.h"
#include "ui_textviewer.h"

#include "simulator/runtime/rt_startup.h"
#include "simulator/runtime/rt_state.h"

#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTreeWidget>
#include <QtTest>

#include <deque>
#include <functional>
#include <memory>

class TstStudioWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void projectBuiltInTheWindow_data();
    void projectBuiltInTheWindow();
    void textListShowsEachControlsId_data();
    void textListShowsEachControlsId();
    void startEntryFollowsTheLanguage_data();
    void startEntryFollowsTheLanguage();
};

namespace {

using Answer = std::function<int(QDialog &)>;

template <typename T> T *child(QWidget *w, const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

// The first model of the panel size the runtime runs (480 x 272) that has a serial port.
QString panelModel()
{
    const auto &models = ModelCatalogue::instance().models();
    for (auto it = models.cbegin(); it != models.cend(); ++it)
        if (it.value().pixels() == QLatin1String("480*272") && it.value().bCom1)
            return it.key();
    return QString();
}

// The texts the number displays of the shown screen show, sorted.
QStringList numberTexts()
{
    QStringList out;
    for (int i = 0; i < CONTROL_SLOTS; ++i)
        if (rt.screens.control[i].kind == 12)
            out << Panel::shownText(i);
    out.sort();
    return out;
}

// The studio's main window as a user drives it: each dialog it opens is answered in turn
// (one that was not expected is named), message boxes are kept and answered with OK.
struct StudioRoad
{
    TestEnv env;
    std::deque<Answer> answers;
    QStringList unexpected, boxes;
    std::unique_ptr<MainWindow> window;
    QString folder;

    bool start(bool english)
    {
        if (!env.copyFromProgramDir(QStringLiteral("model.dat")) || !env.copyFromProgramDir(QStringLiteral("Link/serial"))
            || !env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")))
            return false;
        folder = env.path(QStringLiteral("work"));
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            if (answers.empty()) {
                unexpected << QString::fromLatin1(d.metaObject()->className());
                return int(QDialog::Rejected);
            }
            const Answer answer = answers.front();
            answers.pop_front();
            return answer(d);
        });
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
            boxes << r.text;
            return int(QMessageBox::Ok);
        });
        window = std::make_unique<MainWindow>();
        if (english)
            window->ui->action_english->trigger();
        window->resize(1280, 900);
        window->show();
        return QDir().mkpath(folder) && QTest::qWaitForWindowExposed(window.get());
    }

    // File > New: the wizard's three pages make the project "road" of the given model.
    void newProject(const QString &model)
    {
        answers.push_back([this, model](QDialog &d) {
            auto *wizard = qobject_cast<qNewProDlgEx *>(&d);
            if (!wizard)
                return int(QDialog::Rejected);
            child<QLineEdit>(wizard, "newprojectwizard_name")->setText(QStringLiteral("road"));
            child<QLabel>(wizard, "newpro_label_pos")->setText(QString(folder).replace('/', '\\') + '\\');
            auto *models = child<QComboBox>(wizard, "HMImodel");
            models->setCurrentIndex(models->findText(model));
            child<QPushButton>(wizard, "pushButton_Next")->click();
            child<QPushButton>(wizard, "pushButton_Next")->click();
            child<QPushButton>(wizard, "pushButton_Done")->click();
            return wizard->result();
        });
        window->projectActions->createprodlg();
    }

    // The window in the given language with a new project of one screen.
    bool startWithProject(bool english)
    {
        if (!start(english))
            return false;
        newProject(panelModel());
        return window->project->sceneList.size() == 1;
    }

    // A click in the screen editor's view (each screen may have a view of its own).
    void click(QPointF at) const
    {
        QGraphicsView *view = window->editView;
        const QPoint p = view->mapFromScene(at);
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, p);
    }

    // A control from the toolbox, its dialog answered, placed by a click (or drawn by a drag to
    // a second corner): its box on the screen.
    QRect placeFromToolbox(const char *button, Answer answer, QPointF at, QPointF to = QPointF())
    {
        answers.push_back(std::move(answer));
        child<QPushButton>(window.get(), button)->click();
        QGraphicsItem *pending = window->editorActions->pendingControl();
        if (!pending)
            return QRect();
        if (to.isNull()) {
            click(at);
        } else {
            QGraphicsView *view = window->editView;
            QTest::mousePress(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(at));
            QTest::mouseMove(view->viewport(), view->mapFromScene(to));
            QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, view->mapFromScene(to));
        }
        return pending->scene() ? pending->sceneBoundingRect().toAlignedRect() : QRect();
    }

    void openTreeNode(QTreeWidgetItem *node) const
    {
        if (!node)
            return;
        mytreeWidget *tree = window->projectTree;
        tree->expandAll();
        tree->scrollToItem(node);
        QCoreApplication::processEvents();  // the tree lays its rows out
        const QPoint at = tree->visualItemRect(node).center();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    }

    // The shown entry of a screen: the tree shows a copy of its screen branch.
    QTreeWidgetItem *screenEntry(const QString &text) const
    {
        for (QTreeWidgetItemIterator it(window->projectTree); *it; ++it) {
            bool shown = (*it)->text(0) == text;
            for (QTreeWidgetItem *up = *it; shown && up; up = up->parent())
                shown = !up->isHidden();
            if (shown)
                return *it;
        }
        return nullptr;
    }

    // Screen i shown through its tree entry, as the user picks it.
    void showScreen(int i) const { openTreeNode(screenEntry(window->treeActions->sceneEntries[i]->text(0))); }
};

Answer switchAnswer(const QString &address)
{
    return [address](QDialog &d) {
        auto *dialog = qobject_cast<SwitchDlg *>(&d);
        return dialog && fillSwitchDialog(*dialog, {QStringLiteral("radio_bit")},
                                          {{QStringLiteral("edit_operatingAddr"), address},
                                           {QStringLiteral("comboBox_operateType"), 3}})
                   ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
}

Answer numberAnswer(const NumberFields &fields)
{
    return [fields](QDialog &d) {
        auto *dialog = qobject_cast<QValueDlg *>(&d);
        return dialog && fillNumberDialog(*dialog, fields) ? int(QDialog::Accepted) : int(QDialog::Rejected);
    };
}

} // namespace

void TstStudioWindow::initTestCase() { Startup::registerMetaTypes(); }

void TstStudioWindow::cleanup() { TestEnv::resetSeams(); }

void TstStudioWindow::projectBuiltInTheWindow_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void TstStudioWindow::projectBuiltInTheWindow()
{
    QFETCH(bool, english);
    StudioRoad road;
    QVERIFY(road.start(english));
    const QString model = panelModel();
    QVERIFY(!model.isEmpty());
    MainWindow &w = *road.window;
    TestEnv &env = road.env;
    const QString &folder = road.folder;
    std::deque<Answer> &answers = road.answers;
    const QStringList &unexpected = road.unexpected, &boxes = road.boxes;
    // VTL_SHOTS names a folder for pictures of the window along the road.
    const QString shots = qEnvironmentVariable("VTL_SHOTS");
    const auto shot = [&](const char *name) {
        if (!shots.isEmpty() && QDir().mkpath(shots))
            w.grab().save(QStringLiteral("%1/%2-%3.png").arg(shots, QLatin1String(english ? "en" : "zh"),
                                                              QLatin1String(name)));
    };

    road.newProject(model);
    QCOMPARE(w.project->sceneList.size(), 1);
    QCOMPARE(w.project->systemParams->sModelName, model);

    QVERIFY(w.editView);
    // The second screen, from the menu; then back to the first through the tree.
    answers.push_back([](QDialog &d) {
        child<QLineEdit>(&d, "newscreen_name_lineedit")->setText(QStringLiteral("画面2"));
        d.accept();
        return d.result();
    });
    w.ui->action_new_screen->trigger();
    QCOMPARE(w.project->sceneList.size(), 2);
    VtlDrawScene *first = w.project->sceneList.at(0), *second = w.project->sceneList.at(1);
    QCOMPARE(second->sceneName, QStringLiteral("画面2"));
    road.openTreeNode(road.screenEntry(w.treeActions->sceneEntries[0]->text(0)));
    QCOMPARE(w.editView->scene(), first);

    const QRect lamp = road.placeFromToolbox("btn_switch", switchAnswer(QStringLiteral("LB20")), {20, 20});
    const QRect decimals = road.placeFromToolbox(
        "btn_dataDisplay",
        numberAnswer({QStringLiteral("LW100"), true, QStringLiteral("0"), QStringLiteral("50"), 5, 2}), {20, 140});
    const QRect chooser = road.placeFromToolbox(
        "btn_dataDisplay", numberAnswer({QStringLiteral("RWI0"), true, QStringLiteral("0"), QStringLiteral("2")}),
        {240, 20});
    const QRect value = road.placeFromToolbox("btn_dataDisplay", numberAnswer({QStringLiteral("RWI1")}), {240, 100});
    const QRect alarmSwitch = road.placeFromToolbox("btn_switch", switchAnswer(QStringLiteral("LB11")), {360, 170});
    // A message display of the recipe number, a text of its own width for each recipe.
    const QRect message = road.placeFromToolbox("btn_messageDisplay", [](QDialog &d) {
        auto *dialog = qobject_cast<qMessageShow *>(&d);
        const QStringList texts{QStringLiteral("R0"), QStringLiteral("配方1"), QStringLiteral("RECIPE 2")};
        return dialog && fillMessageDialog(*dialog, {QStringLiteral("RWI0"), false, {texts}})
                   ? int(QDialog::Accepted) : int(QDialog::Rejected);
    }, {130, 150});
    for (const QRect &box : {lamp, decimals, chooser, value, alarmSwitch, message})
        QVERIFY2(box.isValid() && QRect(0, 0, 480, 272).contains(box), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                                  .arg(box.x()).arg(box.y())
                                                                                  .arg(box.width()).arg(box.height())));

    shot("0-first-screen");
    // The alarm's switch, copied and pasted onto the second screen, clears the alarm there.
    first->clearSelection();
    road.click(alarmSwitch.center());
    QCOMPARE(first->selectedItems().size(), 1);
    w.ui->action_copy->trigger();
    road.openTreeNode(road.screenEntry(w.treeActions->sceneEntries[1]->text(0)));
    QCOMPARE(w.editView->scene(), second);
    w.ui->action_paste->trigger();
    road.click({300, 60});
    QCOMPARE(second->selectedItems().size(), 1);
    const QRect pasted = second->selectedItems().first()->sceneBoundingRect().toAlignedRect();
    QCOMPARE(pasted.size(), alarmSwitch.size());
    // And the recipe chooser, so that the recipe can be changed there too.
    road.openTreeNode(road.screenEntry(w.treeActions->sceneEntries[0]->text(0)));
    first->clearSelection();
    road.click(chooser.center());
    QCOMPARE(first->selectedItems().size(), 1);
    w.ui->action_copy->trigger();
    road.openTreeNode(road.screenEntry(w.treeActions->sceneEntries[1]->text(0)));
    w.ui->action_paste->trigger();
    road.click({310, 172});
    QCOMPARE(second->selectedItems().size(), 1);
    const QRect chooserThere = second->selectedItems().first()->sceneBoundingRect().toAlignedRect();

    // Beside it six X-Y trends of the recipe's two values, sampling while the first switch's
    // LB20 is set, and an alarm bar along the bottom.
    QVector<QRect> charts;
    for (int i = 0; i < 6; ++i) {
        const QPointF corner(5 + (i % 3) * 97, 5 + (i / 3) * 110);
        charts << road.placeFromToolbox("btn_XYtrend", [](QDialog &d) {
            auto *dialog = qobject_cast<XYTrendDlg *>(&d);
            if (!dialog)
                return int(QDialog::Rejected);
            XYTrendGenDlg *page = dialog->channelPage();
            page->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB20"));
            page->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("RWI1"));
            dialog->on_accept_clicked();
            return dialog->result();
        }, corner, corner + QPointF(90, 100));
        QVERIFY(charts.last().isValid());
    }
    QRect ticker = road.placeFromToolbox("btn_alarmbar", [](QDialog &d) {
        d.accept();
        return d.result();
    }, {5, 232}, {474, 266});
    QVERIFY(ticker.isValid());
    ticker.adjust(3, 3, -3, -3);

    shot("1-alarm-screen");
    // Bit alarms LB10 and LB11 from the tree: the second jumps to 画面2 and comes back to the
    // first screen.
    const QString firstName = first->sceneName;
    answers.push_back([firstName](QDialog &d) {
        auto *dialog = qobject_cast<BitAlarmDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        Ui::BitAlarmDialog *ui = dialog->form();
        ui->sReadAddr->setText(QStringLiteral("LB10"));
        ui->nReadLen->setCurrentIndex(2);
        for (int row = 0; row < 2; ++row) {
            ui->BitAlarmTable->setCurrentCell(row, 2);
            ui->sMessage->setText(QStringLiteral("alarm %1").arg(row));
            emit ui->sMessage->textEdited(ui->sMessage->text());
        }
        ui->BitAlarmTable->setCurrentCell(1, 2);
        ui->nJumpScreen->setCurrentIndex(ui->nJumpScreen->findText(QStringLiteral("画面2")));
        ui->nBackScreen->setCurrentIndex(ui->nBackScreen->findText(firstName));
        dialog->accept();
        return dialog->result();
    });
    road.openTreeNode(w.treeActions->bitAlarmNode);

    // A recipe of two values in three recipes, made by the tree's new-recipe entry.
    answers.push_back([](QDialog &d) {
        auto *dialog = qobject_cast<RecipePropertyDialog *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        Ui::RecipePropertyDialog *ui = dialog->form();
        ui->sRecipeName->setText(QStringLiteral("R"));
        ui->nRecipeLen->setValue(2);
        ui->nRecipeTotalNum->setValue(3);
        ui->tabWidget->setCurrentIndex(1);
        for (int recipe = 0; recipe < 3; ++recipe)
            for (int k = 0; k < 2; ++k) {
                ui->RecipeDataTable->setCurrentCell(k, recipe);
                const QString text = QString::number(300 * (recipe + 1) + 10 * k);
                ui->sRecipeData->setText(text);
                emit ui->sRecipeData->textEdited(text);
            }
        dialog->accept();
        return dialog->result();
    });
    w.treeActions->handleCreateRecipe();
    QVERIFY2(answers.empty(), "a dialog of the road did not open");
    QCOMPARE(w.project->systemSettings->vRecipe.size(), 1);
    QCOMPARE(w.project->systemSettings->bitAlarm.nReadLen, 2);

    // Saved, closed and opened again: the compile works on what the file kept.
    w.ui->action_save->trigger();
    const QString file = folder + QStringLiteral("/road.sm");
    QVERIFY(QFile::exists(file));
    w.projectActions->closeProject();
    QVERIFY(w.project->noProject);
    w.projectActions->createopenprodlg(file);
    QCOMPARE(w.project->sceneList.size(), 2);
    w.ui->action_compile->trigger();
    QElapsedTimer timer;
    timer.start();
    while ((w.compileActions->isRunning() || w.project->compiling) && timer.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::processEvents();
    QStringList rows;
    for (int r = 0; r < w.messageTable->rowCount(); ++r)
        rows << (w.messageTable->item(r, 0) ? w.messageTable->item(r, 0)->text() : QString());
    QVERIFY2(rows.contains(english ? QStringLiteral("Compile Success...") : QStringLiteral("编译成功...")),
             qPrintable(rows.join('\n')));
    shot("2-compiled");
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(' ')));

    QVERIFY(Panel::keepCompiledFolder(env.path(QStringLiteral("compile"))));

    Panel panel;
    QString why;
    QVERIFY2(panel.start(&why), qPrintable(why));
    rt.services.setup_chinese_layout = 0;

    // The switch alternates its bit, and its lamp follows it.
    const QVector<uint32_t> off = Panel::area(lamp);
    panel.tap(lamp.center());
    QCOMPARE(panel.bit(20), 1);
    QVERIFY(Panel::area(lamp) != off);
    panel.tap(lamp.center());
    QCOMPARE(panel.bit(20), 0);
    QCOMPARE(Panel::area(lamp), off);
    panel.tap(lamp.center());  // on again: the X-Y trends sample

    // Two decimals and 0..50 (as the operator types them): 12.34 writes 1234; 50.01, one step
    // past the limit, writes nothing and the keypad stays.
    panel.tap(decimals.center());
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(panel.enter({"1", "2", ".", "3", "4"}), QString());
    panel.advance(400);
    QCOMPARE(panel.word(100), quint16(1234));
    panel.tap(decimals.center());
    QCOMPARE(panel.enter({"5", "0", ".", "0", "1"}), QString());
    QVERIFY(rt.keypads.window != 0);
    QCOMPARE(panel.word(100), quint16(1234));
    QVERIFY(panel.key("Esc"));
    panel.advance(400);
    QCOMPARE(rt.keypads.window, 0u);

    // The width of the message display's text in half-width cells of 8 pixels (black on white
    // inside its frame), 0 for none.
    const auto messageCells = [&] {
        const QRect ink = Panel::ink(message.adjusted(4, 4, -4, -4), Panel::shade(Qt::white));
        return ink.isNull() ? 0 : (ink.width() + 3) / 8;
    };
    QCOMPARE(messageCells(), 2);

    // The recipe chosen on the keypad: its first value shows, and the message display its text.
    panel.tap(chooser.center());
    QCOMPARE(panel.enter({"2"}), QString());
    panel.advance(600);
    QCOMPARE(int(rt.memory.internal_words_z[0]), 2);
    QCOMPARE(int(rt.memory.internal_words_z[1]), 900);
    QCOMPARE(numberTexts(), (QStringList{"12.34", "2", "900"}));
    QCOMPARE(messageCells(), 8);
    panel.tap(chooser.center());
    QCOMPARE(panel.enter({"0"}), QString());
    panel.advance(1500);
    QCOMPARE(int(rt.memory.internal_words_z[1]), 300);
    QCOMPARE(messageCells(), 2);

    // The alarm's switch raises it and the panel jumps; the pasted switch there clears it and
    // the panel comes back.
    panel.tap(alarmSwitch.center());
    panel.advance(3000);
    QCOMPARE(Panel::activeAlarms(), QStringList{"alarm 1"});
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 1);
    // There: a curve for each of the six charts, drawn as the recipes change, and the ticker
    // running.
    QCOMPARE(rt.services.curve_count, 6);
    for (const char *recipe : {"2", "1"}) {
        panel.tap(chooserThere.center());
        QCOMPARE(panel.enter({recipe}), QString());
        panel.advance(1500);
    }
    QCOMPARE(int(rt.memory.internal_words_z[1]), 600);
    const uint32_t red = Panel::shade(Qt::red);
    QVERIFY2(Panel::count(charts.last(), red) > 10, qPrintable(QString::number(Panel::count(charts.last(), red))));
    const QVector<uint32_t> bar = Panel::area(ticker);
    QVERIFY2(bar.size() - Panel::count(ticker, bar.first()) > 20, "the ticker's text");
    panel.tap(pasted.center());
    panel.advance(3000);
    QCOMPARE(panel.bit(11), 0);
    QVERIFY(Panel::activeAlarms().isEmpty());
    QCOMPARE(int(rt.sys.system_parameter[SP_CURRENT_SHEET]), 0);
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.join('\n')));
}

void TstStudioWindow::textListShowsEachControlsId_data() { projectBuiltInTheWindow_data(); }

// Controls placed from the toolbox, pasted and brought along by a screen copy each carry an ID
// of their own, and the text list shows it beside the control's texts; the file keeps them.
void TstStudioWindow::textListShowsEachControlsId()
{
    QFETCH(bool, english);
    StudioRoad road;
    QVERIFY(road.startWithProject(english));
    MainWindow &w = *road.window;
    VtlDrawScene *first = w.project->sceneList.at(0);
    road.showScreen(0);

    const QRect lamp = road.placeFromToolbox("btn_switch", switchAnswer(QStringLiteral("LB20")), {20, 20});
    road.placeFromToolbox("btn_dataDisplay", numberAnswer({QStringLiteral("LW100")}), {20, 140});
    road.placeFromToolbox("btn_switch", switchAnswer(QStringLiteral("LB21")), {240, 20}, {330, 80});
    first->clearSelection();
    road.click(lamp.center());
    QCOMPARE(first->selectedItems().size(), 1);
    w.ui->action_copy->trigger();
    w.ui->action_paste->trigger();
    road.click({300, 150});
    road.answers.push_back([](QDialog &d) {
        child<QLineEdit>(&d, "lineEdit")->setText(QStringLiteral("copy"));
        child<QPushButton>(&d, "pushButton_ok")->click();
        return d.result();
    });
    w.screenActions->copyScene(SceneKind::Screen);
    QCOMPARE(w.project->sceneList.size(), 2);

    // Each row's ID cell against the ID its control carries; one entry per control.
    const auto listedIds = [&]() {
        QMap<QGraphicsItem *, QString> ids;
        road.answers.push_back([&](QDialog &d) {
            auto *viewer = qobject_cast<TextViewer *>(&d);
            if (!viewer)
                return int(QDialog::Rejected);
            for (int r = 0; r < viewer->rows.size(); ++r) {
                const QString cell = viewer->ui->tableWidget->item(r, 0)->text();
                QGraphicsItem *control = viewer->rows.at(r).control;
                if (ids.value(control, cell) != cell)
                    ids[control] = QStringLiteral("two IDs");
                else
                    ids[control] = cell;
            }
            return int(QDialog::Accepted);
        });
        w.ui->action_TextView->trigger();
        return ids;
    };
    const auto checkIds = [&](const QMap<QGraphicsItem *, QString> &ids) {
        QStringList cells;
        for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
            auto *group = dynamic_cast<QItemGroup *>(it.key());
            QVERIFY(group);
            QCOMPARE(it.value(), QString::number(group->itemId));
            cells << it.value();
        }
        // Three switches on the first screen and their three copies on the second.
        QCOMPARE(cells.size(), 6);
        cells.removeDuplicates();
        QCOMPARE(cells.size(), 6);
    };
    const QMap<QGraphicsItem *, QString> before = listedIds();
    checkIds(before);
    if (QTest::currentTestFailed())
        return;

    w.ui->action_save->trigger();
    const QString file = road.folder + QStringLiteral("/road.sm");
    QVERIFY(QFile::exists(file));
    w.projectActions->closeProject();
    w.projectActions->createopenprodlg(file);
    QCOMPARE(w.project->sceneList.size(), 2);
    const QMap<QGraphicsItem *, QString> after = listedIds();
    checkIds(after);
    QStringList was = before.values(), is = after.values();
    was.sort();
    is.sort();
    QCOMPARE(is, was);
    QVERIFY2(road.answers.empty(), "a dialog of the road did not open");
    QVERIFY2(road.unexpected.isEmpty(), qPrintable(road.unexpected.join(' ')));
    QVERIFY2(road.boxes.isEmpty(), qPrintable(road.boxes.join('\n')));
}

void TstStudioWindow::startEntryFollowsTheLanguage_data() { projectBuiltInTheWindow_data(); }

// The start screen's tree entry, made in one language, reads in the other after each switch.
void TstStudioWindow::startEntryFollowsTheLanguage()
{
    QFETCH(bool, english);
    StudioRoad road;
    QVERIFY(road.startWithProject(english));
    MainWindow &w = *road.window;
    const QString picture = road.env.path(QStringLiteral("logo.bmp"));
    QImage logo(64, 40, QImage::Format_RGB32);
    logo.fill(QColor(20, 90, 160));
    QVERIFY(logo.save(picture));
    road.answers.push_back([picture](QDialog &d) {
        child<QRadioButton>(&d, "radioButton")->click();
        child<QLineEdit>(&d, "newscreen_picture_lineedit")->setText(picture);
        child<QPushButton>(&d, "pushButton_sure")->click();
        return d.result();
    });
    w.screenActions->tree_modifylogoscreen();
    QTreeWidgetItem *entry = w.treeActions->startScreenEntry;
    QVERIFY(entry);
    QVERIFY(w.project->startScene);
    const QString start = QStringLiteral("Start"), chinese = QStringLiteral("启动");
    QCOMPARE(entry->text(0), english ? start : chinese);
    road.openTreeNode(entry);
    QCOMPARE(w.editView->scene(), w.project->startScene);
    const QString shots = qEnvironmentVariable("VTL_SHOTS");
    for (bool toEnglish : {!english, english}) {
        (toEnglish ? w.ui->action_english : w.ui->action_chinese)->trigger();
        QCOMPARE(englishUi, toEnglish);
        QCOMPARE(entry->text(0), toEnglish ? start : chinese);
        if (!shots.isEmpty() && QDir().mkpath(shots))
            w.grab().save(QStringLiteral("%1/start-entry-made-%2-shown-%3.png")
                              .arg(shots, QLatin1String(english ? "en" : "zh"), QLatin1String(toEnglish ? "en" : "zh")));
    }
    QVERIFY2(road.answers.empty(), "a dialog of the road did not open");
    QVERIFY2(road.unexpected.isEmpty(), qPrintable(road.unexpected.join(' ')));
}

VTL_TEST_MAIN(TstStudioWindow)
#include "tst_studiowindow.moc"
