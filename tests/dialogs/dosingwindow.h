#pragma once
// A dosing project in the main window, as the studio shows it: three screens and two windows
// of names, numbers and kinds that all differ, the tree and the screen tabs built; and the
// user's hand on it: a double click where a control is drawn, a Delete from the tree's menu,
// the compile through its menu action.
#include "common/testenv.h"

#include "compiler/compileactions.h"
#include "core/modelcatalogue.h"
#include "controllers/editor/editoractions.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "editor/vtldrawtools.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "mainwindow/screentabs.h"
#include "ui_mainwindow.h"

#include <QElapsedTimer>
#include <QGraphicsView>
#include <QMenu>
#include <QTabBar>
#include <QTableWidget>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

// A dosing project of three screens and two windows, in the main window.
struct DosingWindow
{
    TestEnv env;
    SystemParams params;
    SystemSettings settings;
    ProjectInfo info;
    MainWindow w;
    Project &p = *w.project;

    DosingWindow()
    {
        if (!env.copyFromProgramDir("model.dat") || ModelCatalogue::instance().models().isEmpty())
            qFatal("no model.dat in VTL_PROGRAM_DIR (%s)", qPrintable(TestEnv::builtProgramDir()));
        params.sModelName = QStringLiteral("RMX043");
        params.nLanguageCount = 1;
        params.nScreenWidth = 480;
        params.nScreenHeight = 272;
        p.systemSettings = &settings;
        p.systemParams = &params;
        p.projectInfo = &info;
        p.noProject = false;
        const QList<QPair<QString, int>> scenes{{"加药", 0}, {"加药副本", 0}, {"报警", 0}, {"提示", 1}, {"确认", 1}};
        for (int i = 0; i < scenes.size(); ++i) {
            w.screenActions->createSceneAndView(0, 480, 272);
            VtlDrawScene *scene = p.sceneList.last();
            scene->sceneName = scenes.at(i).first;
            scene->nSceneKind = scenes.at(i).second;
            scene->sceneNumber = QStringLiteral("%1").arg(i, 3, 10, QLatin1Char('0'));
        }
        w.treeActions->openPro_reTreeCtl();
        w.screenActions->refreshScreenTabs();
        w.enableProjectActions();
        w.resize(1200, 800);
        w.show();
        w.activateWindow();
    }
    ~DosingWindow()
    {
        waitDone();
        p.undoStack->clear();
        p.systemSettings = nullptr;
        p.systemParams = nullptr;
        p.projectInfo = nullptr;
    }

    VtlDrawScene *scene(const QString &name) const
    {
        for (VtlDrawScene *s : std::as_const(p.sceneList))
            if (s->sceneName == name)
                return s;
        return nullptr;
    }
    // The entry's Delete, chosen from its menu in the project tree.
    void deleteFromTree(const QString &name, bool window)
    {
        QTreeWidgetItem *node = window ? w.treeActions->windowNodeCopy : w.treeActions->screenNodeCopy;
        QTreeWidgetItem *entry = nullptr;
        for (int i = 0; i < node->childCount(); ++i)
            if (node->child(i)->text(0).endsWith(QLatin1Char(':') + name))
                entry = node->child(i);
        QVERIFY2(entry, qPrintable(name));
        SceneHost::setMenuRunner([](QMenu &menu) {
            for (QAction *a : menu.actions())
                if (a->text() == QStringLiteral("删除(&D)") || a->text() == QStringLiteral("Delete(&D)"))
                    return a->trigger();
        });
        VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
        QTreeWidget *tree = w.projectTree;
        tree->scrollToItem(entry);
        const QPoint at = tree->visualItemRect(entry).center();
        QTest::mousePress(tree->viewport(), Qt::RightButton, {}, at);
        QTest::mouseRelease(tree->viewport(), Qt::RightButton, {}, at);
        SceneHost::setMenuRunner({});
        QVERIFY2(!scene(name), qPrintable(name + " still there"));
    }
    // The screen's tab clicked, as the user brings a screen up.
    void showScreen(VtlDrawScene *on)
    {
        QTabBar *bar = w.screenTabs->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            if (bar->tabText(i) == on->sceneName)
                QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
        QCOMPARE(w.editView->scene(), on);
    }
    // A click on the shown screen, where a control from the toolbox is placed.
    void clickAt(QPointF at)
    {
        const QPoint p = w.editView->mapFromScene(at);
        QTest::mousePress(w.editView->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(w.editView->viewport(), Qt::LeftButton, {}, p);
    }
    // A double click on the control where it is drawn (its middle, moved by offset), with its
    // screen's tab shown.
    void doubleClick(VtlDrawScene *on, QGraphicsItem *control, QPointF offset = QPointF())
    {
        showScreen(on);
        w.editorActions->tools().currentType = VtlDrawTool::Select;
        const QPoint at = w.editView->mapFromScene(control->sceneBoundingRect().center() + offset);
        QTest::mouseDClick(w.editView->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(w.editView->viewport(), Qt::LeftButton, {}, at);
    }
    bool waitDone()
    {
        QElapsedTimer timer;
        timer.start();
        while ((w.compileActions->isRunning() || p.compiling) && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return !w.compileActions->isRunning();
    }
    QStringList compile()
    {
        w.messageTable->setRowCount(0);
        w.ui->action_compile->trigger();
        waitDone();
        QStringList out;
        for (int r = 0; r < w.messageTable->rowCount(); ++r)
            out << (w.messageTable->item(r, 0) ? w.messageTable->item(r, 0)->text() : QString());
        return out;
    }
};

