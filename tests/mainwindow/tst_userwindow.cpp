// The user's project (common/userproject.h: two screens and two windows of controls, two
// languages, locked shapes) saved and opened in the main window by File > Open, as a user
// finds it: the tree's entries lead to their scenes with their own counts and colours on the
// painted view, and File > Close leaves no field of the project behind, in either language.
#include "common/testenv.h"
#include "common/testmain.h"
#include "common/userprojectfixture.h"
#include "core/globals.h"
#include "core/startup.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "items/qrectitem.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/screentabs.h"
#include "project/projectfile.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTreeWidgetItemIterator>
#include <QWheelEvent>
#include <QtTest>

#include <memory>

namespace {

// The built project written where the window's File > Open finds it. Each scene holds one
// item more than the one before it of its kind, so no two scenes' counts are alike.
struct SavedUserProject
{
    UserProjectFixture made;
    QString file;

    SavedUserProject() : file(made.studio.env.path(QStringLiteral("user.sm")))
    {
        for (int s = 0; s < made.project().sceneList.size(); ++s) {
            if (s % 2)
                made.project().sceneList.at(s)->addItemWithZ(new QRectItem(QRectF(2, 2, 6, 6), nullptr));
        }
        made.project().saved = true;
    }
    bool write() { return made.built.refused.isEmpty() && ProjectFile::write(made.project(), file, 1); }
    // The middle of the first bit switch, on the first screen.
    QPointF onBitSwitch() const
    {
        const UserProject::Placed *bitSwitch = made.built.of(UserProject::What::BitSwitch).value(0);
        return bitSwitch ? bitSwitch->item->sceneBoundingRect().center() : QPointF();
    }
};

// The window opens the file by its menu entry, the file dialog answered with it.
void openByMenu(MainWindow &w, const QString &file)
{
    VtlDialogs::setFileAnswerer([file](const VtlDialogs::FileRequest &) { return file; });
    w.ui->action_open_pro->trigger();
    VtlDialogs::setFileAnswerer({});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window in the language asked, at the size of a user's screen, shown.
bool showWindow(MainWindow &w, bool english)
{
    if (english)
        w.ui->action_english->trigger();
    w.resize(1280, 800);
    w.show();
    return QTest::qWaitForWindowExposed(&w);
}

// A click of the finger on the editing view at a point of its scene.
void clickOnView(MainWindow &w, const QPointF &scenePos)
{
    const QPoint at = w.editView->mapFromScene(scenePos);
    QTest::mousePress(w.editView->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(w.editView->viewport(), Qt::LeftButton, {}, at);
    QCoreApplication::processEvents();
}

QTreeWidgetItem *treeEntry(MainWindow &w, const QString &endsWith)
{
    w.projectTree->expandAll();
    for (QTreeWidgetItemIterator it(w.projectTree); *it; ++it) {
        if ((*it)->text(0).endsWith(endsWith) && (*it)->parent() && (*it)->parent()->parent())
            return *it;
    }
    return nullptr;
}

void doubleClickEntry(MainWindow &w, QTreeWidgetItem *item)
{
    w.projectTree->scrollToItem(item);
    const QPoint at = w.projectTree->visualItemRect(item).center();
    QTest::mouseClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(w.projectTree->viewport(), Qt::LeftButton, {}, at);
}

// A point of the scene where no item lies, the screen's own colour under it.
QPointF bareSpot(VtlDrawScene *scene)
{
    const QRectF r = scene->screenRect;
    for (int dy = 4; dy < r.height(); dy += 7) {
        for (int dx = 4; dx < r.width(); dx += 7) {
            const QPointF p(r.right() - dx + 0.5, r.bottom() - dy + 0.5);
            if (!VtlDrawScene::itemAtPoint(scene, p) && scene->items(QRectF(p - QPointF(2, 2), QSizeF(4, 4))).isEmpty())
                return p;
        }
    }
    return QPointF(-1, -1);
}

// The new-screen dialog of the window's menu, its picture button answered with answer and the
// dialog cancelled: the folder the file dialog was asked to start in.
QString newScreenPictureStart(MainWindow &w, const QString &answer)
{
    QString asked = QStringLiteral("(no file dialog)");
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        asked = r.folder;
        return answer;
    });
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        if (auto *b = d.findChild<QPushButton *>(QStringLiteral("newscreen_picture_pushButton")))
            b->click();
        return int(QDialog::Rejected);
    });
    w.ui->action_new_screen->trigger();
    VtlDialogs::setDialogAnswerer({});
    VtlDialogs::setFileAnswerer({});
    return asked;
}

} // namespace

class TstUserWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Startup::registerMetaTypes();
        saved = std::make_unique<SavedUserProject>();
        QVERIFY(saved->write());
    }
    void cleanupTestCase() { saved.reset(); }
    void cleanup() { englishUi = false; }
    void treeEntryShowsItsSceneWithItsCount_data();
    void treeEntryShowsItsSceneWithItsCount();
    void closeLeavesNoFieldOfTheProject_data();
    void closeLeavesNoFieldOfTheProject();
    void editMenuStepKeepsCountAndSave_data();
    void editMenuStepKeepsCountAndSave();
    void wheelOnTheViewZoomsWithControl_data();
    void wheelOnTheViewZoomsWithControl();
    void openByMenuTellsWhatTheFileLacks_data();
    void openByMenuTellsWhatTheFileLacks();
    void screenPictureStartsWhereTheProjectLastChose();

private:
    // Built once: every row opens it in a window of its own.
    std::unique_ptr<SavedUserProject> saved;
};

// From one scene to another by a double click on the tree's entry: the view paints the new
// scene, and the title, the combo and the control count name it. Each scene holds its own
// number of items, so a count left from the scene before shows.
void TstUserWindow::treeEntryShowsItsSceneWithItsCount_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<bool>("english");
    QTest::newRow("screen to screen") << 0 << 1 << false;
    QTest::newRow("screen to the first screen") << 1 << 0 << false;
    QTest::newRow("screen to window") << 1 << 2 << false;
    QTest::newRow("window to window") << 2 << 3 << false;
    QTest::newRow("window to screen") << 3 << 0 << false;
    QTest::newRow("English, screen to window") << 0 << 3 << true;
}

void TstUserWindow::treeEntryShowsItsSceneWithItsCount()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(bool, english);
    MainWindow w;
    auto chinese = qScopeGuard([&w] { w.ui->action_chinese->trigger(); });
    QVERIFY(showWindow(w, english));
    openByMenu(w, saved->file);
    QCOMPARE(w.project->sceneList.size(), 4);
    QList<int> counts;
    for (VtlDrawScene *scene : w.project->sceneList)
        counts << scene->topLevelCount();
    QCOMPARE(QSet<int>(counts.begin(), counts.end()).size(), 4);

    const auto show = [&w](int s) {
        VtlDrawScene *scene = w.project->sceneList.at(s);
        QTreeWidgetItem *entry = treeEntry(w, QStringLiteral(":") + scene->sceneName);
        QVERIFY2(entry, qPrintable(scene->sceneName));
        doubleClickEntry(w, entry);
    };
    show(from);
    QCOMPARE(w.editView->scene(), static_cast<QGraphicsScene *>(w.project->sceneList.at(from)));
    show(to);
    VtlDrawScene *shown = w.project->sceneList.at(to);
    QCOMPARE(w.editView->scene(), static_cast<QGraphicsScene *>(shown));
    QVERIFY2(w.windowTitle().endsWith(QStringLiteral("--") + shown->sceneName), qPrintable(w.windowTitle()));
    QCOMPARE(w.screenCombo->currentText(), shown->sceneName);
    QCOMPARE(w.screenTabs->tabText(w.screenTabs->currentIndex()), shown->sceneName);
    QCOMPARE(w.controlCountEdit->text(), QString::number(counts.at(to)));
    // The painted view shows the scene's own colour.
    const QPointF spot = bareSpot(shown);
    QVERIFY(spot.x() >= 0);
    const QPoint at = w.editView->mapFromScene(spot);
    QVERIFY(w.editView->viewport()->rect().contains(at));
    QCOMPARE(w.editView->viewport()->grab().toImage().pixelColor(at), shown->backColor);
}

// File > Close takes the project's fields away with its screens: the resolution, the states of
// the control selected, the count, the item fields and the page memory. The next open fills
// them again.
void TstUserWindow::closeLeavesNoFieldOfTheProject_data()
{
    QTest::addColumn<bool>("english");
    QTest::newRow("Chinese") << false;
    QTest::newRow("English") << true;
}

void TstUserWindow::closeLeavesNoFieldOfTheProject()
{
    QFETCH(bool, english);
    const QPointF onSwitch = saved->onBitSwitch();
    QVERIFY(!onSwitch.isNull());
    MainWindow w;
    auto chinese = qScopeGuard([&w] { w.ui->action_chinese->trigger(); });
    QVERIFY(showWindow(w, english));
    for (int round = 0; round < 2; ++round) {
        openByMenu(w, saved->file);
        QVERIFY(!w.project->noProject);
        QCOMPARE(w.resolutionEdit->text(), QStringLiteral("480*272"));
        QTRY_VERIFY(w.editView->isVisible());
        clickOnView(w, onSwitch);
        QCOMPARE(w.project->sceneList.first()->selectedItems().size(), 1);
        QCOMPARE(w.stateCombo->count(), 2);
        QCOMPARE(w.stateCombo->currentText(), english ? QStringLiteral("St0") : QStringLiteral("状态0"));
        QVERIFY(!w.controlCountEdit->text().isEmpty());
        QVERIFY(!w.itemXEdit->text().isEmpty());
        QCOMPARE(w.languageCombo->count(), 2);

        w.project->saved = true;
        w.ui->action_close->trigger();
        QVERIFY(w.project->noProject);
        QCOMPARE(w.resolutionEdit->text(), QString());
        QCOMPARE(w.stateCombo->count(), 0);
        QCOMPARE(w.stateCombo->currentText(), QString());
        QCOMPARE(w.controlCountEdit->text(), QString());
        QCOMPARE(w.pageMemoryEdit->text(), QString());
        for (QLineEdit *field : {w.itemXEdit, w.itemYEdit, w.itemWidthEdit, w.itemHeightEdit})
            QCOMPARE(field->text(), QString());
        QCOMPARE(w.languageCombo->count(), 0);
        QCOMPARE(w.screenCombo->count(), 0);
    }
}

// Each step of the Edit menu on its own, from a saved project: the status bar counts the scene's
// controls after it, and the project is marked with Save lit, whichever step it was.
void TstUserWindow::editMenuStepKeepsCountAndSave_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("change");
    QTest::addColumn<bool>("english");
    QTest::newRow("cut") << QStringList{"action_cut"} << -1 << false;
    QTest::newRow("delete") << QStringList{"action_delete"} << -1 << false;
    QTest::newRow("cut, undo") << QStringList{"action_cut", "undo"} << 0 << false;
    QTest::newRow("delete, undo, redo") << QStringList{"action_delete", "undo", "redo"} << -1 << false;
    QTest::newRow("copy, paste at a click") << QStringList{"action_copy", "action_paste", "click"} << 1 << false;
    QTest::newRow("English, cut") << QStringList{"action_cut"} << -1 << true;
}

void TstUserWindow::editMenuStepKeepsCountAndSave()
{
    QFETCH(QStringList, steps);
    QFETCH(int, change);
    QFETCH(bool, english);
    const QPointF onSwitch = saved->onBitSwitch();
    QVERIFY(!onSwitch.isNull());
    MainWindow w;
    auto chinese = qScopeGuard([&w] { w.ui->action_chinese->trigger(); });
    QVERIFY(showWindow(w, english));
    openByMenu(w, saved->file);
    VtlDrawScene *scene = w.project->sceneList.first();
    QTRY_VERIFY(w.editView->isVisible());
    QCOMPARE(w.editView->scene(), static_cast<QGraphicsScene *>(scene));
    const int controls = scene->topLevelCount();
    clickOnView(w, onSwitch);
    QCOMPARE(scene->selectedItems().size(), 1);

    for (const QString &step : steps) {
        w.project->saved = true;
        w.ui->action_save->setEnabled(false);
        if (step == QLatin1String("undo"))
            w.undoAction->trigger();
        else if (step == QLatin1String("redo"))
            w.redoAction->trigger();
        else if (step == QLatin1String("click"))
            QTest::mouseClick(w.editView->viewport(), Qt::LeftButton, {}, w.editView->mapFromScene(bareSpot(scene)));
        else
            w.findChild<QAction *>(step)->trigger();
        QCoreApplication::processEvents();
        // A copy, and a paste still waiting for its click, change nothing of the project.
        const bool changes = step != QLatin1String("action_copy") && step != QLatin1String("action_paste");
        QVERIFY2(w.project->saved != changes, qPrintable(step));
        QVERIFY2(w.ui->action_save->isEnabled() == changes, qPrintable(step));
    }
    QCOMPARE(scene->topLevelCount(), controls + change);
    QCOMPARE(w.controlCountEdit->text(), QString::number(controls + change));
    // Nothing selected is left after a cut or a delete: no field names the control taken away.
    if (steps.last().startsWith(QLatin1String("action_"))) {
        QCOMPARE(scene->selectedItems().size(), 0);
        for (QLineEdit *field : {w.itemXEdit, w.itemYEdit, w.itemWidthEdit, w.itemHeightEdit})
            QCOMPARE(field->text(), QString());
        QCOMPARE(w.itemNameLabel->text().trimmed(), QString());
    }
}

// The wheel over the screen zooms the view a step with Control held, either way; without
// Control it zooms nothing.
void TstUserWindow::wheelOnTheViewZoomsWithControl_data()
{
    QTest::addColumn<int>("delta");
    QTest::addColumn<bool>("control");
    QTest::addColumn<int>("percent");
    QTest::newRow("Control, up") << 120 << true << 125;
    QTest::newRow("Control, down") << -120 << true << 75;
    QTest::newRow("up") << 120 << false << 100;
    QTest::newRow("down") << -120 << false << 100;
}

void TstUserWindow::wheelOnTheViewZoomsWithControl()
{
    QFETCH(int, delta);
    QFETCH(bool, control);
    QFETCH(int, percent);
    MainWindow w;
    QVERIFY(showWindow(w, false));
    openByMenu(w, saved->file);
    QTRY_VERIFY(w.editView->isVisible());
    QCOMPARE(w.zoomPercent, 100);
    const QPoint at = w.editView->mapFromScene(w.project->sceneList.first()->screenRect.center());
    const Qt::KeyboardModifiers held = control ? Qt::ControlModifier : Qt::NoModifier;
    QWheelEvent wheel(at, w.editView->viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, held,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.editView->viewport(), &wheel);
    QCOMPARE(w.zoomPercent, percent);
    QCOMPARE(w.editView->transform().m11(), percent / 100.0);
}

// File > Open of a file the studio refuses: one box, with its title, text and icon, after the
// project that was open is gone, and no project left open.
void TstUserWindow::openByMenuTellsWhatTheFileLacks_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("icon");
    const int info = QMessageBox::Information;
    QTest::newRow("cut") << false << "cut" << "错误" << "不是*.sm支持的文件格式，或者工程文件已损坏" << info;
    QTest::newRow("newer") << false << "newer" << "错误" << "该组态是高版本软件生成，请将软件升级到最新版本" << info;
    QTest::newRow("gone") << false << "gone" << "打开文件失败" << "请确认文件是否存在！" << info;
    QTest::newRow("English, cut") << true << "cut" << "Error"
                                  << "No*.smSupport file format,perhaps project file have destroy" << info;
    QTest::newRow("English, newer") << true << "newer" << "Error"
        << "The project was made by a newer release of the software; please update the software" << info;
    QTest::newRow("English, gone") << true << "gone" << "Open file failed" << "Please confirm whether the file exists!"
                                   << info;
}

void TstUserWindow::openByMenuTellsWhatTheFileLacks()
{
    QFETCH(bool, english);
    QFETCH(QString, fault);
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(int, icon);
    QFile source(saved->file);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QByteArray bytes = source.readAll();
    const QString bad = saved->made.studio.env.path(QStringLiteral("bad.sm"));
    QFile::remove(bad);
    if (fault == QLatin1String("cut")) {
        bytes.truncate(bytes.size() / 2);
    } else if (fault == QLatin1String("newer")) {
        // The version follows the header text "VantrelStudio-V1.0.2": 4 + 20 * 2 bytes in.
        QCOMPARE(bytes.mid(44, 4).toHex(), QByteArray("00000071"));
        bytes[47] = char(0x72);
    }
    if (fault != QLatin1String("gone")) {
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }

    MainWindow w;
    auto chinese = qScopeGuard([&w] { w.ui->action_chinese->trigger(); });
    QVERIFY(showWindow(w, english));
    openByMenu(w, saved->file);
    QCOMPARE(w.project->sceneList.size(), 4);
    QList<VtlDialogs::BoxRequest> boxes;
    bool projectGone = false;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        boxes << r;
        projectGone = w.project->noProject && w.project->sceneList.isEmpty();
        return int(QMessageBox::Ok);
    });
    auto answerer = qScopeGuard([] { VtlDialogs::setBoxAnswerer({}); });
    openByMenu(w, bad);
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().title, title);
    QCOMPARE(boxes.first().text, text);
    QCOMPARE(int(boxes.first().icon), icon);
    QCOMPARE(boxes.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(projectGone);
    QVERIFY(w.project->noProject);
    QVERIFY(w.project->sceneList.isEmpty());
}

// The screen dialogs' picture chooser starts at the picture this project chose last; opening a
// file starts it over at "/home".
void TstUserWindow::screenPictureStartsWhereTheProjectLastChose()
{
    const QString home = QStringLiteral("/home");
    const QString pump = saved->made.studio.env.path(QStringLiteral("pump.png"));
    QVERIFY(QImage(8, 8, QImage::Format_RGB32).save(pump));
    MainWindow w;
    QVERIFY(showWindow(w, false));
    openByMenu(w, saved->file);
    QVERIFY(!w.project->noProject);
    QCOMPARE(newScreenPictureStart(w, QString()), home);
    QCOMPARE(newScreenPictureStart(w, pump), home);
    QCOMPARE(w.project->lastPicturePath, pump);
    QCOMPARE(newScreenPictureStart(w, QString()), pump);
    // A cancelled new screen leaves the project as it was saved: the open asks nothing.
    QVERIFY(w.project->saved);
    openByMenu(w, saved->file);
    QCOMPARE(w.project->lastPicturePath, home);
    QCOMPARE(newScreenPictureStart(w, QString()), home);
}

VTL_TEST_MAIN(TstUserWindow)
#include "tst_userwindow.moc"
