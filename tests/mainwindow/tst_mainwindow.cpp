/*
 * Builds real main windows in a TestEnv folder and checks their starting state, their texts in
 * both languages, and how they close while a compile runs or a project is unsaved. Before each
 * test, init installs a box answerer that logs every question in asked and takes its reply from
 * answers, so a test queues replies before closing and reads the questions afterwards. Closing
 * goes through closeWindow, and its lasting effect is read back from language.ini. Two small
 * compile threads take the place of a real compile; they are handed to compileActions before they
 * start, so that the window finds them running.
 */
#include "core/addresscontext.h"
#include "common/testmain.h"
#include "compiler/compileactions.h"
#include "compiler/compilethrd.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/transferactions.h"
#include "core/globals.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mydockwidget.h"
#include "project/projectcontext.h"
#include "core/startup.h"
#include "common/testenv.h"
#include "common/filesizelimit.h"
#include "ui_mainwindow.h"
#include "core/vtldialogs.h"

#include <QCloseEvent>
#include <QPointer>
#include <QTabBar>
#include <QTabWidget>
#include <QDockWidget>
#include <QFile>
#include <QMenuBar>
#include <QSettings>
#include <QToolBar>
#include <QtTest>
#include <QSemaphore>

#include <memory>

namespace {
// A compile that runs until it is asked to stop.
class EndlessCompile : public CompileThrd
{
protected:
    // Nothing but a stop request ends this loop, so a window that waits for the thread without
    // asking it to stop would hang.
    void run() override
    {
        while (!stopWasRequested())
            msleep(2);
    }
};

// A missing file gives a null string, which compares equal to "". The tests use that to state that
// closing wrote nothing.
QString iniLanguage(const TestEnv &env)
{
    if (!QFile::exists(env.path("language.ini")))
        return QString();
    QSettings ini(env.path("language.ini"), QSettings::IniFormat);
    return ini.value("language/language").toString();
}

// What a stopping compile saw when it called into the GUI thread, as a blocking queued call
// does, with a time limit so a test fails rather than hangs.
struct LastCall
{
    // Set once the GUI thread has run the call; it stays 0 when the worker's wait runs out first.
    QAtomicInt answered;
    // Set only if the project could still be reached at the moment the call ran.
    QAtomicInt windowSeen;
};

// A compile that, once asked to stop, makes one call into the GUI thread that reads the project.
class CallingCompile : public CompileThrd
{
public:
    explicit CallingCompile(std::shared_ptr<LastCall> call) : call(std::move(call)) {}

protected:
    void run() override
    {
        while (!stopWasRequested())
            msleep(2);
        // Shared with the queued call, because after a timeout run returns while that call may
        // still be pending and would release the semaphore later.
        auto done = std::make_shared<QSemaphore>();
        // A local copy lets the lambda hold the record itself instead of this, so it does not
        // depend on the thread object still being alive.
        std::shared_ptr<LastCall> c = call;
        // Using qApp as the context puts the call into the GUI thread's event queue, so it runs
        // only if that thread handles events while it waits for the worker.
        QMetaObject::invokeMethod(qApp, [c, done] {
            c->windowSeen.storeRelaxed(ProjectContext::Scope::project() != nullptr);
            c->answered.storeRelaxed(1);
            done->release();
        }, Qt::QueuedConnection);
        // Gives up after five seconds. A window that blocks without handling events then fails the
        // check on answered instead of deadlocking with this thread.
        done->tryAcquire(1, 5000);
    }

private:
    std::shared_ptr<LastCall> call;
};

// A close event starts out accepted, so the result is false only when the window refuses it.
// Sending the event directly instead of calling close() leaves out Qt's own hiding and deleting,
// so a test can close the same window more than once.
bool closeWindow(MainWindow &w)
{
    QCloseEvent event;
    QCoreApplication::sendEvent(&w, &event);
    return event.isAccepted();
}
} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void constructionState();
    void startFilesPrepared();
    void formTextsFollowLanguage();
    void closeDecisions_data();
    void closeDecisions();
    void closeDuringCompile();
    void administratorMessage();
    void nothingOutlivesTheWindow();
    void threadsStopBeforeTheWindowGoes();
    void languageIniWrittenWholeOrNotAtAll();

private:
    // The boxes shown so far, in order, each as "title|text".
    QStringList asked;
    // Replies still to be given, taken from the front, so they have to be queued in the order in
    // which the questions will come.
    QList<int> answers;
};

void TestMainWindow::init()
{
    englishUi = false;
    asked.clear();
    answers.clear();
    Startup::registerMetaTypes();
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        asked << r.title + "|" + r.text;
        // A question no test planned for gets Cancel, which keeps an unsaved window open, and its
        // text stays in asked for the checks.
        return answers.isEmpty() ? int(QMessageBox::Cancel) : answers.takeFirst();
    });
}

void TestMainWindow::cleanup()
{
    TestEnv::resetSeams();
}

void TestMainWindow::constructionState()
{
    TestEnv env;
    MainWindow w;
    QCOMPARE(ProjectContext::Scope::project(), w.project);
    QCOMPARE(w.windowTitle(), QString("VantrelStudio"));
    QVERIFY(w.project->noProject);
    // A new window counts as unsaved and in need of a compile although it has no project. Closing
    // must therefore look at noProject too, or it would ask about saving nothing.
    QVERIFY(!w.project->saved);
    QVERIFY(w.project->needsCompile);
    QCOMPARE(w.project->projectVersion, 113);
    QCOMPARE(w.zoomPercent, 100);
    for (QAction *a : {w.ui->action_36, w.ui->action_37, w.ui->action_38, w.ui->action_39, w.ui->action_40,
                       w.ui->action_41, w.ui->action_42}) {
        QVERIFY2(a->isCheckable() && a->isChecked(), qPrintable(a->objectName()));
    }
    QVERIFY(w.ui->action_tool->isCheckable() && !w.ui->action_tool->isChecked());
    // Exactly one of the two languages is checked; which one is left open here.
    QVERIFY(w.ui->action_chinese->isChecked() != w.ui->action_english->isChecked());

    // With no project the editing actions are off and the project commands stay on.
    for (QAction *a : {w.ui->action_save, w.ui->action_copy, w.ui->action_rect, w.ui->action_compile,
                       w.ui->action_bitbutton, w.ui->action_split, w.ui->action_zoonbig})
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
    for (QAction *a : {w.ui->action_new_pro, w.ui->action_open_pro, w.ui->action_quit, w.ui->action_H})
        QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
    w.project->noProject = false;
    // Changing the field alone does not touch the actions; this call brings them in line with it.
    // Split stays off even with a project open.
    w.enableProjectActions();
    QVERIFY(w.ui->action_save->isEnabled());
    QVERIFY(!w.ui->action_split->isEnabled());

    // Menus and toolbars of the form.
    QCOMPARE(w.menuBar()->actions().size(), 8);
    QCOMPARE(w.menuBar()->actions().first()->text(), QString("文件(&F)"));
    // The extended toolbar also holds the spacing, alignment and order menus; the edit
    // toolbar ends with the combos' container.
    QCOMPARE(w.ui->mapToolBar->actions().size(), 13);
    QCOMPARE(w.ui->toolBar_2->actions().size(), 6);
    QCOMPARE(w.toolBarArea(w.ui->toolBar_5), Qt::TopToolBarArea);
    QVERIFY(w.toolBarBreak(w.ui->toolBar) && w.toolBarBreak(w.ui->toolBar_5));
    QVERIFY(!w.ui->action_new_pro->icon().isNull());
    QVERIFY(!w.ui->action_stateon->icon().pixmap(16).isNull());
    QVERIFY(!w.ui->btn_switch->icon().isNull());
    QCOMPARE(w.ui->action_tool->shortcut(), QKeySequence("Ctrl+B"));

    // The edit menu opens with undo and redo, then a separator before cut, and ends with the
    // macro commands.
    const QList<QAction *> edit = w.ui->menu_E->actions();
    const int cut = int(edit.indexOf(w.ui->action_cut));
    // indexOf gives -1 for a missing action, and the lines below reach three places back, so this
    // check also keeps those indexes valid.
    QVERIFY(cut >= 3);
    QCOMPARE(edit.at(cut - 3), w.undoAction);
    QCOMPARE(edit.at(cut - 2), w.redoAction);
    QVERIFY(edit.at(cut - 1)->isSeparator());
    QCOMPARE(edit.mid(edit.size() - 2), (QList<QAction *>{w.ui->action_macro_find, w.ui->action_macro_admin}));
}

void TestMainWindow::startFilesPrepared()
{
    TestEnv env;
    // The marker has to exist before the window does, since constructing the window is what
    // removes it.
    QFile marker(env.path("gEKip"));
    QVERIFY(marker.open(QIODevice::WriteOnly));
    marker.close();
    // Shows that the folder is not there beforehand, so finding it later proves that the window
    // made it.
    QVERIFY(!QFileInfo::exists(env.path("compile")));
    MainWindow w;
    QVERIFY(!QFile::exists(env.path("gEKip")));
    QVERIFY(QFileInfo(env.path("compile")).isDir());
}

void TestMainWindow::formTextsFollowLanguage()
{
    TestEnv env;
    // Set before the window is built, because the constructor picks its texts and the checked
    // language from it.
    englishUi = true;
    MainWindow w;
    QVERIFY(w.ui->action_english->isChecked());
    QCOMPARE(w.ui->action_paste->text(), QString("Paste(&P)"));
    QCOMPARE(w.ui->action_paste->toolTip(), QString("Paste(P)"));
    QCOMPARE(w.ui->action_zoonbig->text(), QString("Zoom In"));
    QCOMPARE(w.ui->action_zoonbig->statusTip(), QString("Zoom In"));
    QCOMPARE(w.ui->label_19->text(), QString("Data Group"));
    QCOMPARE(w.messageDock->windowTitle(), QString("InfoOutput"));
    // Switching translates the existing window in place: the texts change, the shortcut of
    // action_TextView is still there, and englishUi follows.
    w.ui->action_chinese->trigger();   // the menu entry toggles its check mark first
    QCOMPARE(w.ui->action_paste->text(), QString("粘贴(&P)"));
    QCOMPARE(w.ui->action_TextView->text(), QString("文本\n一览表"));
    QCOMPARE(w.ui->action_TextView->shortcut(), QKeySequence("Ctrl+T"));
    QVERIFY(!englishUi);
}

void TestMainWindow::closeDecisions_data()
{
    QTest::addColumn<bool>("project");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<bool>("english");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<QString>("ini");
    // In rows that lead to no question the answer 0 goes unused. An empty last column means that
    // language.ini must not be written, which goes with a refused close.
    QTest::newRow("no project") << false << false << false << 0 << true << "chinese";
    QTest::newRow("no project, english") << false << false << true << 0 << true << "english";
    QTest::newRow("saved project") << true << true << false << 0 << true << "chinese";
    QTest::newRow("unsaved, cancel") << true << false << false << int(QMessageBox::Cancel) << false << "";
    QTest::newRow("unsaved, no") << true << false << false << int(QMessageBox::No) << true << "chinese";
    // The save cannot succeed here, so OK must keep the window and the project.
    QTest::newRow("unsaved, ok, save fails") << true << false << false << int(QMessageBox::Ok) << false << "";
}

void TestMainWindow::closeDecisions()
{
    QFETCH(bool, project);
    QFETCH(bool, saved);
    QFETCH(bool, english);
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QFETCH(QString, ini);
    TestEnv env;
    englishUi = english;
    MainWindow w;
    w.project->noProject = !project;
    w.project->saved = saved;
    answers << answer;
    QCOMPARE(closeWindow(w), closes);
    QCOMPARE(iniLanguage(env), ini);
    // Only an open project with unsaved changes may raise the question; in the other rows a box of
    // any kind is a failure.
    if (project && !saved)
        QCOMPARE(asked, QStringList{"提示|是否保存当前工程"});
    else
        QVERIFY(asked.isEmpty());
}

void TestMainWindow::closeDuringCompile()
{
    TestEnv env;
    MainWindow w;
    auto *compile = new EndlessCompile;
    w.compileActions->setCompileThread(compile);
    w.project->noProject = false;
    w.project->saved = false;
    compile->start();

    // No to the first question ends the attempt: the compile goes on, and the question about
    // saving is not reached.
    answers << int(QMessageBox::No);
    QVERIFY(!closeWindow(w));
    QVERIFY(compile->isRunning());
    QCOMPARE(asked, QStringList{"提示|编译正在进行中，是否强制关闭"});

    // OK stops the compile and waits for it, then asks about the unsaved project.
    asked.clear();
    // Two replies for two questions in turn: OK to stopping the compile, then No to saving.
    answers << int(QMessageBox::Ok) << int(QMessageBox::No);
    QVERIFY(closeWindow(w));
    QVERIFY(compile->isFinished());
    QCOMPARE(asked, (QStringList{"提示|编译正在进行中，是否强制关闭", "提示|是否保存当前工程"}));
    QCOMPARE(iniLanguage(env), QString("chinese"));
    delete compile;
}

void TestMainWindow::administratorMessage()
{
    QStringList buttons;
    // Replaces the answerer from init, because this test also needs the button texts, which that
    // one does not record.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        asked << r.title + "|" + r.text;
        buttons = r.buttonTexts;
        return int(QMessageBox::Ok);
    });
    englishUi = false;
    Startup::showAdministratorMessage();
    englishUi = true;
    Startup::showAdministratorMessage();
    QCOMPARE(asked, (QStringList{"提示|VantrelStudio 需要以管理员身份运行",
                                 "Tips|VantrelStudio Need To Run As Administrator"}));
    // buttons is overwritten by each box, so this checks the second one, shown in English.
    QCOMPARE(buttons, QStringList{"OK"});
}

void TestMainWindow::nothingOutlivesTheWindow()
{
    TestEnv env;
    // A QPointer turns null when its object is destroyed. These are declared outside the block so
    // that they can be read after the window is gone.
    QPointer<QThread> compile, usb, serial;
    QPointer<QTabWidget> tabs;
    {
        MainWindow w;
        compile = w.compileActions->compileThread();
        usb = w.transferActions->usbThread();
        serial = w.transferActions->serialThread();
        tabs = w.screenTabs;
        // All four must be set while the window lives; otherwise the null checks after the block
        // would pass without proving anything.
        QVERIFY(compile && usb && serial && tabs);
    }
    QCOMPARE(ProjectContext::Scope::project(), nullptr);
    QVERIFY(AddressCompileContext::current().plcLinks().isEmpty());
    QVERIFY(!compile);
    QVERIFY(!usb);
    QVERIFY(!serial);
    QVERIFY(!tabs);
}

// A worker's last call into the GUI thread is delivered while the window waits for it, with
// the project still reachable, both when closing during a compile and when the window is
// destroyed.
void TestMainWindow::threadsStopBeforeTheWindowGoes()
{
    TestEnv env;
    {
        auto call = std::make_shared<LastCall>();
        MainWindow w;
        auto *compile = new CallingCompile(call);
        // As a child of the window the thread object is deleted along with it, so this test does
        // not delete it.
        compile->setParent(&w);
        w.compileActions->setCompileThread(compile);
        w.project->noProject = false;
        // Marked as saved so that the running compile raises the only question and one reply is
        // enough.
        w.project->saved = true;
        compile->start();
        answers << int(QMessageBox::Ok);
        QVERIFY(closeWindow(w));
        QVERIFY(compile->isFinished());
        QVERIFY(call->answered.loadRelaxed());
        QVERIFY(call->windowSeen.loadRelaxed());
    }
    // Created outside the block, since here the record is read only after the window has been
    // destroyed.
    auto call = std::make_shared<LastCall>();
    {
        MainWindow w;
        auto *compile = new CallingCompile(call);
        compile->setParent(&w);
        w.compileActions->setCompileThread(compile);
        // No close event is sent this time. The block ends right after the start, so the window's
        // destructor alone has to stop the thread and let its last call through while the project
        // is still there.
        compile->start();
    }
    QVERIFY(call->answered.loadRelaxed());
    QVERIFY(call->windowSeen.loadRelaxed());
}

// language.ini: closing sets the language in it and keeps every other line; a write that
// fails leaves the file as it was and tells the user.
void TestMainWindow::languageIniWrittenWholeOrNotAtAll()
{
    TestEnv env;
    const QString path = env.path("language.ini");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The second section is there to show that closing changes only the language entry and
        // keeps the rest.
        f.write("[language]\nlanguage=chinese\n\n[other]\nkey=1\n");
    }
    MainWindow w;
    w.ui->action_chinese->setChecked(false);
    w.ui->action_english->setChecked(true);
    QVERIFY(closeWindow(w));     // no project: closing writes language.ini
    {
        QSettings ini(path, QSettings::IniFormat);
        QCOMPARE(ini.value("language/language").toString(), QString("english"));
        QCOMPARE(ini.value("other/key").toString(), QString("1"));
    }
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    // The exact bytes are kept, so that the later comparison notices any change, even one that
    // QSettings would read as equal.
    const QByteArray before = f.readAll();
    f.close();
    // The successful write raised no message, so the single one counted at the end belongs to the
    // failed write.
    QVERIFY(asked.isEmpty());

    w.ui->action_english->setChecked(false);
    w.ui->action_chinese->setChecked(true);
    {
        // The limit lasts only for this block: it covers the write made while closing and is gone
        // before the file is read back. The window still closes although the write fails.
        FileSizeLimit limit(8);
        QVERIFY(closeWindow(w));
    }
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // The message is answered with the default Cancel, as no reply was queued, and that does not
    // hold the close back.
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked.first().startsWith("提示|语言设置保存失败"), qPrintable(asked.first()));
}

VTL_TEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
