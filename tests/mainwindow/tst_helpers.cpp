// The studio's small helpers, the message panel from any thread, and the help lookup through
// the help library.
#include "compiler/compilefiles.h"
#include "common/testmain.h"
#include "core/filewrite.h"
#include "core/globals.h"
#include "mainwindow/helptopic.h"
#include "mainwindow/mainwindow.h"
#include "core/startup.h"
#include "common/testenv.h"
#include "ui_mainwindow.h"
#include "core/vtldialogs.h"

#include <QDir>
#include <QFile>
#include <QLibrary>
#include <QTableWidget>
#include <QThread>
#include <QUrl>
#include <QtTest>

namespace {
using HelpDocFunction = QString (*)(int, int);

// Creates the parent folders first, so a test can name a nested path directly. A folder that
// cannot be made shows up as a failed open, and a short write also counts as failure.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, so a comparison with expected text fails cleanly.
// An empty result therefore does not tell a missing file from an empty one.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fixed start of a help command: a program name, one space, then a single argument that ends
// in the page's path. Tests append a page to it, both to build input and to state the expected
// output.
const QString kBase = QStringLiteral("hh.exe mk:@MSITStore:VantrelStudio.chm::/");
} // namespace

class TestHelpers : public QObject
{
    Q_OBJECT
private slots:
    // Runs before each test function and again before each data row. englishUi is a global that
    // several tests change, so it is put back here and no row inherits the language of the one
    // before.
    void init()
    {
        englishUi = false;
        Startup::registerMetaTypes();
    }
    // Runs even when a failed check leaves a test early. The callbacks that tests install capture
    // their locals by reference, and those locals are gone by then, so the reset belongs here and
    // not at the end of each test.
    void cleanup() { TestEnv::resetSeams(); }
    void setModifiedEnablesSave();
    void writeToFile();
    void modelFamily_data();
    void modelFamily();
    void deleteFilesKeepsFolders();
    void sendInformationFromAnotherThread();
    void helpLibraryTopics_data();
    void helpLibraryTopics();
    void helpLibraryMissing_data();
    void helpLibraryMissing();
    void helpWithoutOpenerSaysWhere();
    void helpOpensLocalPage();
    void helpPageStaysInHelpFolder();
    void helpViewerWhenInstalled();
};

void TestHelpers::setModifiedEnablesSave()
{
    TestEnv env;
    MainWindow w;
    w.project->saved = true;
    w.project->needsCompile = false;
    // The fields above are set directly, which refreshes no action. Save is off because a new
    // window has no project.
    QVERIFY(!w.ui->action_save->isEnabled());
    // The window's own setModified turns Save on even though noProject is still true here; the
    // project's setModified, tried below, depends on that flag.
    w.setModified();
    QVERIFY(!w.project->saved);
    QVERIFY(w.project->needsCompile);
    QVERIFY(w.ui->action_save->isEnabled());

    // A change the project itself announces (a replace, an arc's angle drag) makes an open
    // project savable; with no project open there is nothing to save.
    for (bool open : {true, false}) {
        w.project->noProject = !open;
        // Switched off by hand in each pass, since the first one leaves Save on and the second
        // would otherwise see that leftover state.
        w.ui->action_save->setEnabled(false);
        w.project->setModified();
        QCOMPARE(w.ui->action_save->isEnabled(), open);
    }
}

void TestHelpers::writeToFile()
{
    TestEnv env;
    const QString file = env.path("out.bin");
    // The last argument chooses between starting the file anew (true) and appending (false): six
    // bytes, then two more, give the eight bytes read back.
    QVERIFY(writeBytesToFile("abcdef", 6, file, true));
    QVERIFY(writeBytesToFile("gh", 2, file, false));
    QCOMPARE(readFile(file), QByteArray("abcdefgh"));
    // Truncating leaves exactly the new bytes of a longer file.
    QVERIFY(writeBytesToFile("xy", 2, file, true));
    QCOMPARE(readFile(file), QByteArray("xy"));
    // A missing parent folder is not created; the call reports failure.
    QVERIFY(!writeBytesToFile("xy", 2, env.path("missing/folder/out.bin"), true));
}

void TestHelpers::modelFamily_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("family");
    QTest::newRow("RMX") << "RMX043" << 1;
    QTest::newRow("MWP") << "MWP070" << 1;
    QTest::newRow("MOVA") << "MOVA43" << 2;
    QTest::newRow("GX4043F") << "GX4043F-A" << 3;
    // 0 is the result for a model that fits no family. The F matters: "GX4043F-A" gives 3, while
    // the same name without it gives 0.
    QTest::newRow("GX4043 without F") << "GX4043" << 0;
    QTest::newRow("PD301") << "PD301" << 4;
    // This name holds both PLW and Q7, so it pins the order of the tests: checking Q7 first would
    // give 6 instead of 5.
    QTest::newRow("PLW and Q7: the earlier test") << "PLWQ7" << 5;
    QTest::newRow("Q7") << "Q7-070" << 6;
    QTest::newRow("HTB") << "HTB070P" << 7;
    QTest::newRow("case-sensitive") << "rmx043" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestHelpers::modelFamily()
{
    QFETCH(QString, model);
    QFETCH(int, family);
    QCOMPARE(Project::modelFamily(model), family);
}

void TestHelpers::deleteFilesKeepsFolders()
{
    TestEnv env;
    const QString root = env.path("compile");
    QVERIFY(writeFile(root + "/a.dat", "1"));
    QVERIFY(writeFile(root + "/sub/b.dat", "2"));
    QVERIFY(writeFile(root + "/sub/deeper/c.dat", "3"));
    // A hidden file is expected to survive the removal, unlike the visible files around it.
    QVERIFY(writeFile(root + "/.hidden", "4"));
    QVERIFY(QDir().mkpath(root + "/empty"));
    // A link into another folder is removed as a link; the files behind it stay.
    QVERIFY(writeFile(env.path("elsewhere/keep.dat"), "5"));
    QVERIFY(QFile::link(env.path("elsewhere"), root + "/link"));
    // One call at the root has to reach files at three depths while leaving their folders, also
    // those it has just emptied. Following the link would delete keep.dat outside the root.
    CompileFiles::removeFilesBelow(root);
    QVERIFY(QFileInfo(root + "/sub/deeper").isDir());
    QVERIFY(QFileInfo(root + "/empty").isDir());
    QVERIFY(!QFile::exists(root + "/a.dat"));
    QVERIFY(!QFile::exists(root + "/sub/b.dat"));
    QVERIFY(!QFile::exists(root + "/sub/deeper/c.dat"));
    QVERIFY(QFile::exists(root + "/.hidden"));
    QVERIFY(QFile::exists(env.path("elsewhere/keep.dat")));
}

void TestHelpers::sendInformationFromAnotherThread()
{
    TestEnv env;
    MainWindow w;
    QThread *worker = QThread::create([&w] { emit w.project->message("from the compile", MSG_ERROR); });
    worker->start();
    // Blocks the GUI thread without running its event loop, so the message cannot be delivered yet
    // and the row count below is still 0. The thread must also have finished before it is deleted.
    worker->wait();
    delete worker;
    QCOMPARE(w.messageTable->rowCount(), 0);   // queued into the GUI thread
    // Runs the event loop until the queued message arrives and adds its row.
    QTRY_COMPARE(w.messageTable->rowCount(), 1);
    QCOMPARE(w.messageTable->item(0, 0)->text(), QString("from the compile"));
    QCOMPARE(w.messageTable->item(0, 0)->foreground().color(), QColor(255, 0, 0));
    // Sent from the GUI thread itself, the signal is delivered directly, so the second row is
    // there without any return to the event loop.
    emit w.project->message("at once", MSG_INFO);
    QCOMPARE(w.messageTable->rowCount(), 2);
}

void TestHelpers::helpLibraryTopics_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("switch") << 10 << "Switch/Switch.htm";
    QTest::newRow("ascii display") << 16 << "NumberInputDisplay/ASCIIinputDisplay/ASCIIIndex.htm";
    QTest::newRow("picture display shares") << 17 << "pictureShow/PictureShowIndex.htm";
    // The escape has to stay as written: a real space in the page name would add a second space to
    // the command, which is split at its only one.
    QTest::newRow("keyboard keeps %20") << 23 << "KeyBoard/KeyBoard%20.htm";
    QTest::newRow("trend") << 113 << "trend/trendIndex.htm";
    QTest::newRow("languages") << 137 << "SystemSetUp/mainframeProject/languageSet.htm";
    QTest::newRow("cloud") << 145 << "SystemSetUp/mainframeProject/wifi.html";
    QTest::newRow("protocol") << 300 << "Connection/Connection-deal.htm";
    QTest::newRow("alarm login") << 308 << "ALarm/AlarmLogin/AlarmLoginBase.htm";
    QTest::newRow("rectangle") << 65551 << "BaseItem/rect.htm";
    QTest::newRow("simple text as static text") << 65558 << "StaticText/StaticText.htm";
    QTest::newRow("arc") << 65563 << "BaseItem/sector.htm";
    QTest::newRow("main window's own") << 136 << "Interface/Interface.htm";
    // From here on, topics without a page of their own, whether zero, negative, in a gap or above
    // the table, fall back to the main window's page.
    QTest::newRow("zero") << 0 << "Interface/Interface.htm";
    QTest::newRow("negative") << -5 << "Interface/Interface.htm";
    QTest::newRow("gap 13") << 13 << "Interface/Interface.htm";
    QTest::newRow("group type") << 65559 << "Interface/Interface.htm";
    QTest::newRow("above the table") << 99999 << "Interface/Interface.htm";
}

void TestHelpers::helpLibraryTopics()
{
    QFETCH(int, topic);
    QFETCH(QString, page);
    // Loaded by name from the program folder, as the studio does.
    QLibrary library(QDir(TestEnv::builtProgramDir()).filePath("VantrelStudio_HelpDoc"));
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    // resolve gives null for a missing symbol, so the pointer is checked before the first call.
    // The cast is unchecked: HelpDocFunction has to match the exported signature, two ints in and
    // a QString returned by value.
    auto helpDoc = reinterpret_cast<HelpDocFunction>(library.resolve("VantrelStudio_HelpDoc"));
    QVERIFY(helpDoc);
    // The same command is expected for different language arguments, so the page depends on the
    // topic alone.
    for (int language : {0, 1, 7}) {
        const QString command = helpDoc(topic, language);
        QCOMPARE(command, kBase + page);
        QCOMPARE(command.count(QLatin1Char(' ')), 1);
    }
}

void TestHelpers::helpLibraryMissing_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::newRow("chinese") << false << "VantrelStudio_HelpDoc.dll未找到！" << "确定";
    QTest::newRow("english") << true << "VantrelStudio_HelpDoc.dll is not found!" << "OK";
}

void TestHelpers::helpLibraryMissing()
{
    QFETCH(bool, english);
    QFETCH(QString, text);
    QFETCH(QString, button);
    TestEnv env;   // a program folder without the help library
    englishUi = english;
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown << r.title + "|" + r.text + "|" + r.buttonTexts.join(",");
        return int(QMessageBox::Ok);
    });
    int started = 0;
    // The comma expression counts the call and then reports success. Launcher and opener share one
    // counter, so starting either of them without the library would show up below.
    HelpTopic::setLauncher([&](const QString &, const QStringList &) { return ++started, true; });
    HelpTopic::setOpener([&](const QUrl &) { return ++started, true; });
    showHelpTopic(nullptr, 10);
    // Comparing the whole list also proves that exactly one box appeared, with a single button in
    // the chosen language.
    QCOMPARE(shown, QStringList{"VantrelStudio|" + text + "|" + button});
    QCOMPARE(started, 0);
}

void TestHelpers::helpOpensLocalPage()
{
    TestEnv env;
    // The TestEnv folder acts as the program folder, so the library and the pages have to be
    // copied in before the lookup can find them.
    QVERIFY(env.copyFromProgramDir("libVantrelStudio_HelpDoc.so"));
    QVERIFY(env.copyFromProgramDir("help"));
    QList<QUrl> opened;
    QStringList launched;
    HelpTopic::setOpener([&](const QUrl &url) { return opened << url, true; });
    HelpTopic::setLauncher([&](const QString &program, const QStringList &) { return launched << program, true; });
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) -> int {
        // qFail records the failure but does not leave the lambda, so an answer still has to be
        // returned.
        QTest::qFail("no message expected", __FILE__, __LINE__);
        return QMessageBox::Ok;
    });

    // No help viewer here: the topic's own page of the help folder opens.
    for (bool english : {false, true}) {
        englishUi = english;
        showHelpTopic(nullptr, 23);
        // The library names the page "KeyBoard%20.htm", while the file on disk has a real space;
        // the escape is decoded before the file is looked up.
        QCOMPARE(opened.last(), QUrl::fromLocalFile(env.path("help/KeyBoard/KeyBoard .htm")));
    }
    MainWindow w;
    // The help action carries no topic of its own and ends at the main window's page, through the
    // same opener.
    w.ui->action_H->trigger();
    QCOMPARE(opened.last(), QUrl::fromLocalFile(env.path("help/Interface/Interface.htm")));
    QVERIFY(launched.isEmpty());
    QVERIFY(readFile(env.path("help/Interface/Interface.htm")).contains("VantrelStudio help"));
}

void TestHelpers::helpWithoutOpenerSaysWhere()
{
    TestEnv env;
    QVERIFY(env.copyFromProgramDir("libVantrelStudio_HelpDoc.so"));
    QVERIFY(env.copyFromProgramDir("help"));
    // With the opener reporting failure, the user is told the full path of the page instead, which
    // the box text is checked for.
    HelpTopic::setOpener([](const QUrl &) { return false; });   // no desktop opener
    QStringList shown;
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) { return shown << r.text, int(QMessageBox::Ok); });
    englishUi = false;
    showHelpTopic(nullptr, 23);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.first().startsWith("无法打开帮助页面"));
    QVERIFY(shown.first().contains(env.path("help/KeyBoard/KeyBoard .htm")));
}

void TestHelpers::helpPageStaysInHelpFolder()
{
    TestEnv env;
    QVERIFY(writeFile(env.path("help/Interface/Interface.htm"), "index"));
    // The file really exists one level above the help folder, so the fallback to the index page
    // below comes from its place and not from its absence.
    QVERIFY(writeFile(env.path("secret.htm"), "no"));
    QCOMPARE(HelpTopic::localHelpPage(kBase + "../secret.htm"), env.path("help/Interface/Interface.htm"));
    QCOMPARE(HelpTopic::localHelpPage(kBase + "Missing/Page.htm"), env.path("help/Interface/Interface.htm"));
    // A command without any page part also leads to the index page.
    QCOMPARE(HelpTopic::localHelpPage("hh.exe"), env.path("help/Interface/Interface.htm"));
}

void TestHelpers::helpViewerWhenInstalled()
{
    TestEnv env;
    const QString viewer = env.path("bin/hh.exe");
    QVERIFY(writeFile(viewer, "#!/bin/sh\n"));
    // The lookup along PATH accepts only executable files, so the viewer needs its execute bit.
    QVERIFY(QFile::setPermissions(viewer, QFile::ReadOwner | QFile::ExeOwner));
    const QByteArray oldPath = qgetenv("PATH");
    // The test's folder goes first so that its viewer is found before any other of that name.
    qputenv("PATH", QFile::encodeName(env.path("bin")) + ":" + oldPath);
    QStringList launched;
    int opened = 0;
    HelpTopic::setLauncher([&](const QString &program, const QStringList &args) {
        return launched << program << args, true;
    });
    HelpTopic::setOpener([&](const QUrl &) { return ++opened, true; });
    HelpTopic::runHelpCommand(kBase + "Switch/Switch.htm");
    // Restored before the comparisons, because a failed QCOMPARE returns at once and would leave
    // the changed PATH to later tests.
    qputenv("PATH", oldPath);
    // The command is split at its space: the program name becomes the full path found along PATH,
    // and the rest stays one argument.
    QCOMPARE(launched, (QStringList{viewer, "mk:@MSITStore:VantrelStudio.chm::/Switch/Switch.htm"}));
    QCOMPARE(opened, 0);
}

VTL_TEST_MAIN(TestHelpers)
#include "tst_helpers.moc"
