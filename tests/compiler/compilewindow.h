/*
 * Wraps a main window around a project whose parameters and settings are plain members, marked
 * saved and open so that its actions are enabled. Message boxes are answered with Ok and dialogs
 * with Rejected, so no test waits for a user. A test adds scenes, starts the compile through the
 * window, calls waitDone and then reads rows.
 */
#pragma once
// The main window with a small project of its own, for the tests of what the window adds to
// the compile: its action, its message panel and the project archive it packs.
#include "compiler/compileactions.h"
#include "compiler/compilethrd.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "common/testenv.h"

#include <QTableWidget>
#include <QtTest>

struct CompileWindow
{
    TestEnv env;
    SystemParams params;
    SystemSettings settings;
    MainWindow w;

    CompileWindow()
    {
        params.sModelName = QStringLiteral("RMX043");
        params.nLanguageCount = 1;
        params.nScreenWidth = 480;
        params.nScreenHeight = 272;
        w.project->systemParams = &params;
        w.project->systemSettings = &settings;
        w.project->saved = true;
        w.project->noProject = false;
        w.enableProjectActions();
        VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    }
    ~CompileWindow()
    {
        // A running compile may still use params and settings, so it is waited for before the
        // project lets go of them.
        waitDone();
        w.project->systemParams = nullptr;
        w.project->systemSettings = nullptr;
        TestEnv::resetSeams();
    }

    VtlDrawScene *addScene(const QString &name)
    {
        auto *scene = new VtlDrawScene(&w);
        scene->sceneName = name;
        scene->setScreenRect(QRectF(0, 0, 480, 272));
        w.project->sceneList << scene;
        return scene;
    }
    // Runs the event loop in short turns while the action or the project reports a compile, for
    // 60000 ms at most. False means the action was still running then.
    bool waitDone()
    {
        QElapsedTimer timer;
        timer.start();
        while ((w.compileActions->isRunning() || w.project->compiling) && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return !w.compileActions->isRunning();
    }
    QStringList rows() const
    {
        QStringList out;
        for (int r = 0; r < w.messageTable->rowCount(); ++r)
            out << (w.messageTable->item(r, 0) ? w.messageTable->item(r, 0)->text() : QString());
        return out;
    }
};
