// The macro records, names and the compile through make (a stand-in make here; the real
// tool chain has tst_macrotoolchain).
#include "common/filesizelimit.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "macro/fakemake.h"
#include "macro/macrocmptrd.h"
#include "macro/macronames.h"
#include "macro/macrotoolchain.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A missing or unreadable file gives the same empty array as an empty one, so a comparison with
// expected bytes fails in either case without a separate check.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// QFile::open creates no folders, so the parent path is made first. QVERIFY returns only from this
// helper when it fails: the failure is recorded, but the calling test runs on.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Left at its default, the code is the new macro template, which the fake make builds because it
// holds no "#error". Tests that need a failing macro pass that word in their own source.
MacroRecord macroNamed(const QString &name, const QString &code = MacroNames::newMacroTemplate())
{
    MacroRecord m;
    m.sName = name;
    m.sSource = code;
    return m;
}

} // namespace

// The first tests check pure functions and the record. The later ones give MacroToolchain a shell
// script in make's place, inside a fresh TestEnv, and judge the run by the record's flag and md5,
// the error text and the files left in script/.
class TstMacro : public QObject
{
    Q_OBJECT

private slots:
    // The make program is a setting shared by the whole process. Qt Test calls this after each
    // test and each data row, so a script path from one test's folder never reaches the next.
    void cleanup() { MacroToolchain::setMakeProgram(QStringLiteral("make")); }

    // The rows pin the length limit from both sides, 21 characters accepted and 22 refused. They
    // also cover characters that would change a path or a make argument, since the name ends up in
    // both.
    void namesFollowThePattern_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "Macro_1" << true;
        QTest::newRow("underscore first") << "_m" << true;
        QTest::newRow("21 characters") << QString(21, QLatin1Char('a')) << true;
        QTest::newRow("22 characters") << QString(22, QLatin1Char('a')) << false;
        QTest::newRow("digit first") << "1m" << false;
        QTest::newRow("path") << "../m" << false;
        QTest::newRow("blank") << "a b" << false;
        QTest::newRow("make variable") << "a=b" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("Chinese") << "宏" << false;
    }

    void namesFollowThePattern()
    {
        QFETCH(QString, name);
        QFETCH(bool, valid);
        QCOMPARE(MacroNames::isValid(name), valid);
    }

    void reservedWordsAndTemplate()
    {
        // These exact counts pin the word list and the template. A word added or a template line
        // changed on purpose has to be changed here too.
        QCOMPARE(MacroNames::reservedWords().size(), 52);
        QVERIFY(MacroNames::reservedWords().contains(QStringLiteral("SysInit")));
        const QString code = MacroNames::newMacroTemplate();
        QCOMPARE(code.size(), 191);
        QCOMPARE(code.count(QStringLiteral("\r\n")), 9);
        QVERIFY(code.contains(QStringLiteral("void Macro_Entry( )")));
    }

    void recordFlagsAndVariables()
    {
        MacroRecord m = macroNamed(QStringLiteral("m"));
        // Setting the flag to true leaves the md5 alone, while setting it to false also empties
        // it, so a macro that is not compiled carries no checksum of an earlier binary.
        m.bCompiled = true;
        m.md5 = "abc";
        m.setCompiled(true);
        QCOMPARE(m.md5, QByteArray("abc"));
        m.setCompiled(false);
        QVERIFY(!m.isCompiled());
        QVERIFY(m.md5.isEmpty());
        MacroVariable v;
        v.sName = QStringLiteral("a");
        QVERIFY(m.addVariable(v));
        v.nDataType = 3;
        QVERIFY(!m.addVariable(v));   // the same name: refused, the first kept
        QCOMPARE(m.variables.size(), 1);
        QCOMPARE(m.variables.at(0).nDataType, 0);
        v.sName = QStringLiteral("A");   // names compare exactly
        QVERIFY(m.addVariable(v));
    }

    void includeLinesGetForwardSlashesForTheCompiler()
    {
        // Only include lines are rewritten. The second one is still recognised with blanks before
        // and after the hash, while the backslash in the char string must stay, or the program's
        // text would change. The CRLF line ends survive as well.
        const QString stored = QStringLiteral("#include \"include\\macrolib.h\"\r\n  # include \"a\\b\\c.h\"\r\n"
                                              "char *s = \"x\\ty\";\r\n");
        const QString built = MacroToolchain::sourceForCompiler(stored);
        QCOMPARE(built, QStringLiteral("#include \"include/macrolib.h\"\r\n  # include \"a/b/c.h\"\r\n"
                                       "char *s = \"x\\ty\";\r\n"));
    }

    void generatedFilesDescribeTheMacro()
    {
        // Variables are laid out one after another from MACRO_VAR_AREA. The float speed takes
        // bytes 0 to 3, so table starts at offset 4. With a length of 3, table becomes a pointer
        // to index, while speed is dereferenced at once and reads like a plain variable.
        MacroRecord m = macroNamed(QStringLiteral("m"));
        MacroVariable a;
        a.sName = QStringLiteral("speed");
        a.nDataType = 7;
        MacroVariable b;
        b.sName = QStringLiteral("table");
        b.nDataType = 1;
        b.nLength = 3;
        m.variables << a << b;
        const QString header = MacroToolchain::macroHeader(m);
        QVERIFY(header.contains(QStringLiteral("#define speed (*(volatile float *)(MACRO_VAR_AREA + 0u))")));
        QVERIFY(header.contains(QStringLiteral("#define table ((volatile short *)(MACRO_VAR_AREA + 4u))")));
        // A name that is no C name never reaches the compiler.
        m.variables[1].sName = QStringLiteral("int");
        // The second argument receives the reason. One bad name empties the whole header rather
        // than dropping just that variable.
        QString error;
        QVERIFY(MacroToolchain::macroHeader(m, &error).isEmpty());
        QVERIFY(error.contains(QStringLiteral("int")));
        // Every prototype of the catalogue is declared, and the colours the examples use.
        QVERIFY(MacroToolchain::libraryHeader().contains(QStringLiteral("void ScreenOpen(short screenindex);")));
        QVERIFY(MacroToolchain::drawHeader().contains(QStringLiteral("#define COLOR_YELLOW 0xffe0")));
        QVERIFY(MacroToolchain::librarySymbols().contains(QStringLiteral("PROVIDE(ADDSUM = 0x30E00000);")));
    }

    void aNameFromTheFileIsCheckedBeforeMakeRuns()
    {
        TestEnv env;
        installFakeMake(env.programFolder());
        for (const QString &name : {QStringLiteral("../evil"), QStringLiteral("a b"), QStringLiteral("x;rm")}) {
            MacroRecord m = macroNamed(name);
            // The record starts as compiled with an md5, so the checks below show that a refusal
            // clears both and not merely that they were never set.
            m.bCompiled = true;
            m.md5 = "old";
            const MacroToolchain::Outcome outcome = MacroToolchain::compile(m);
            QVERIFY(!outcome.compiled);
            QVERIFY(!m.isCompiled());
            QVERIFY(m.md5.isEmpty());
            QVERIFY(outcome.errors.contains(name));
        }
        // The fake make appends to make.log before it does anything else, so a missing log proves
        // that it was never started. From script/, the name "../evil" would have put its source
        // one folder up, which the next line rules out.
        QVERIFY(!QFile::exists(env.path(QStringLiteral("script/make.log"))));
        QVERIFY(!QFile::exists(env.path(QStringLiteral("evil.c"))));
    }

    void aFailedCompileTakesNoStaleOutput()
    {
        TestEnv env;
        installFakeMake(env.programFolder());
        // Leftovers of an earlier run: a binary that could be taken for the new one, and two
        // message files that could be reported as this run's errors.
        writeFile(env.path(QStringLiteral("script/m1.bin")), "OLD");
        writeFile(env.path(QStringLiteral("script/cerr.txt")), "old compiler text\n");
        writeFile(env.path(QStringLiteral("script/lerr.txt")), "old linker text\n");
        // The "#error" stands on the second line, so the fake's grep yields 2 and its message
        // reads "m1.c:2:2: error".
        MacroRecord m = macroNamed(QStringLiteral("m1"), QStringLiteral("int a;\r\n#error here\r\n"));
        m.bCompiled = true;
        const MacroToolchain::Outcome outcome = MacroToolchain::compile(m);
        QVERIFY(!outcome.compiled);
        QVERIFY(!m.isCompiled());
        QVERIFY(m.md5.isEmpty());
        QVERIFY(!QFile::exists(env.path(QStringLiteral("script/m1.bin"))));
        QVERIFY2(outcome.errors.contains(QStringLiteral("m1.c:2:2: error")), qPrintable(outcome.errors));
        // On failure the fake rewrites cerr.txt but leaves lerr.txt untouched. The old linker text
        // therefore stays out only if the tool chain itself discards it or does not report it.
        QVERIFY(!outcome.errors.contains(QStringLiteral("old")));

        m.sSource = MacroNames::newMacroTemplate();
        QVERIFY(MacroToolchain::compile(m).compiled);
        // The fake writes "BIN:" and the name without a line end, so the md5 is that of exactly
        // these six bytes of the binary. The same record recovers from its failure without being
        // rebuilt.
        QCOMPARE(m.md5, QCryptographicHash::hash("BIN:m1", QCryptographicHash::Md5));
        QVERIFY(m.isCompiled());
    }

    // A disk that fills up while the binary is written: the compiler's warning alone would
    // hide the cause, so the failing tool's own words come with it.
    void aFullDiskNamesTheWriteError()
    {
        TestEnv env;
        const QString fake = env.path(QStringLiteral("fullmake.sh"));
        // The script leaves a harmless warning in cerr.txt, then writes 65536 bytes. When that
        // write fails, head's complaint and the echoed make line go to standard error, not to
        // cerr.txt, so both channels must reach the outcome.
        writeFile(fake, "#!/bin/sh\n"
                        "echo \"m1.c:3:9: warning: unused variable 'a' [-Wunused-variable]\" > cerr.txt\n"
                        ": > lerr.txt\n"
                        "head -c 65536 /dev/zero > m1.bin || { echo 'make: *** [makefile:25: m1.bin] Error 1' >&2; exit 2; }\n");
        QFile(fake).setPermissions(QFile(fake).permissions() | QFileDevice::ExeOwner);
        MacroToolchain::setMakeProgram(fake);
        MacroRecord m = macroNamed(QStringLiteral("m1"));
        MacroToolchain::compile(m);   // the sources are written once, before the disk fills
        MacroToolchain::Outcome outcome;
        {
            // The limit of 4096 bytes is far below the 65536 that the script writes, yet leaves
            // room for the short message files. The block keeps it to this one compile.
            FileSizeLimit full(4096);
            outcome = MacroToolchain::compile(m);
        }
        QVERIFY(!outcome.compiled);
        // The first compile left a whole binary and the second may leave a cut one. Neither may
        // remain after the failure.
        QVERIFY(!QFile::exists(env.path(QStringLiteral("script/m1.bin"))));
        QVERIFY2(outcome.errors.contains(QStringLiteral("unused variable")), qPrintable(outcome.errors));
        QVERIFY2(outcome.errors.contains(QStringLiteral("File too large")), qPrintable(outcome.errors));
        QVERIFY2(outcome.errors.contains(QStringLiteral("Error 1")), qPrintable(outcome.errors));
    }

    void missingMakeIsAFailureWithAMessage()
    {
        TestEnv env;
        // The path names no file, so the process cannot start and there is no tool output to
        // report. The message has to come from the tool chain itself.
        MacroToolchain::setMakeProgram(env.path(QStringLiteral("no-such-make")));
        MacroRecord m = macroNamed(QStringLiteral("m1"));
        const MacroToolchain::Outcome outcome = MacroToolchain::compile(m);
        QVERIFY(!outcome.compiled);
        QVERIFY(outcome.errors.startsWith(QStringLiteral("make:")));
    }

    void theThreadReportsEachMacroAndPassesLibraries()
    {
        TestEnv env;
        installFakeMake(env.programFolder());
        QVector<MacroRecord> list{macroNamed(QStringLiteral("good")), macroNamed(QStringLiteral("lib")),
                                  macroNamed(QStringLiteral("bad"), QStringLiteral("#error x\n"))};
        list[1].isMacro = false;
        MacroCmptrd thread;
        QSignalSpy spy(&thread, &MacroCmptrd::signalOutPut);
        // The thread is handed the addresses of the list's elements and writes its results into
        // them, so the list must not grow or be reassigned before wait() returns.
        for (MacroRecord &m : list)
            thread.enqueueMacro(&m);
        thread.start();
        QVERIFY(thread.wait(20000));
        // Three records were queued but only two signals arrive: the library is passed over
        // without a report, and the log below shows that make never ran for it either.
        QCOMPARE(spy.size(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("good"));
        QCOMPARE(spy.at(1).at(0).toString(), QStringLiteral("bad"));
        QVERIFY(list.at(0).isCompiled());
        QVERIFY(!list.at(2).isCompiled());
        QCOMPARE(readFile(env.path(QStringLiteral("script/make.log"))), QByteArray("good\nbad\n"));

        // The project compile's run stops at the first macro that fails and names it.
        thread.startCompileAll(list);
        QVERIFY(thread.wait(20000));
        QVERIFY(!thread.resultOk());
        QCOMPARE(thread.failedMacro(), QStringLiteral("bad"));
    }

    // Three macros and a library, one macro failing first, in the middle, last or none: the
    // macros compiled one by one go on past a failure, each reported, the failure named; the
    // project compile stops at it and runs make for none after it.
    void aFailureAnywhereInTheRun_data()
    {
        // The number is an index into the names m0 to m2, not into the record list, which also
        // holds the library. -1 matches no index, so nothing fails.
        QTest::addColumn<int>("failing");
        QTest::newRow("first") << 0;
        QTest::newRow("middle") << 1;
        QTest::newRow("last") << 2;
        QTest::newRow("none") << -1;
    }

    void aFailureAnywhereInTheRun()
    {
        QFETCH(int, failing);
        TestEnv env;
        installFakeMake(env.programFolder());
        const QStringList names{"m0", "m1", "m2"};
        QVector<MacroRecord> list;
        for (int i = 0; i < 3; ++i) {
            list << macroNamed(names.at(i), i == failing ? QStringLiteral("#error x\n") : MacroNames::newMacroTemplate());
            // The library goes in right after m0, giving the order m0, lib, m1, m2. A run that
            // miscounts because of it would name the wrong macro.
            if (i == 0) {
                list << macroNamed(QStringLiteral("lib"));
                list.last().isMacro = false;
            }
        }
        const QString log = env.path(QStringLiteral("script/make.log"));
        const QString failedName = failing < 0 ? QString() : names.at(failing);

        MacroCmptrd thread;
        QSignalSpy spy(&thread, &MacroCmptrd::signalOutPut);
        for (MacroRecord &m : list)
            thread.enqueueMacro(&m);
        thread.start();
        QVERIFY(thread.wait(20000));
        QStringList reported;
        for (const QList<QVariant> &row : std::as_const(spy))
            reported << row.at(0).toString();
        QCOMPARE(reported, names);
        QCOMPARE(thread.resultOk(), failing < 0);
        QCOMPARE(thread.failedMacro(), failedName);
        for (const MacroRecord &m : std::as_const(list)) {
            // The library's flag is left out, as it is not built on its own.
            if (m.isMacro)
                QVERIFY2(m.isCompiled() == (m.sName != failedName), qPrintable(m.sName));
        }
        QCOMPARE(readFile(log), QByteArray("m0\nm1\nm2\n"));

        // The fake only appends to its log, so the first run's lines have to go before the second
        // run is counted. The removal also fails if no log was ever written.
        QVERIFY(QFile::remove(log));
        spy.clear();
        thread.startCompileAll(list);
        QVERIFY(thread.wait(20000));
        QCOMPARE(thread.resultOk(), failing < 0);
        QCOMPARE(thread.failedMacro(), failedName);
        // With failing at 1, mid(0, 2) gives m0 and m1: the failing macro is still made and
        // reported, m2 is not.
        const QStringList made = failing < 0 ? names : names.mid(0, failing + 1);
        reported.clear();
        for (const QList<QVariant> &row : std::as_const(spy))
            reported << row.at(0).toString();
        QCOMPARE(reported, made);
        // Macros that the first run compiled appear in the log again, so the project compile does
        // not skip a macro because its flag is already set.
        QCOMPARE(readFile(log), (made.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }

    void aStopEndsMakeAndLeavesTheMacroUncompiled()
    {
        TestEnv env;
        const QString slow = env.path(QStringLiteral("slowmake.sh"));
        // With exec the shell becomes the sleep itself, so ending the started process ends the
        // wait too and leaves no child behind.
        writeFile(slow, "#!/bin/sh\nexec sleep 30\n");
        QFile(slow).setPermissions(QFile(slow).permissions() | QFileDevice::ExeOwner);
        MacroToolchain::setMakeProgram(slow);
        MacroRecord m = macroNamed(QStringLiteral("m1"));
        m.bCompiled = true;
        MacroCmptrd thread;
        thread.enqueueMacro(&m);
        QElapsedTimer timer;
        timer.start();
        thread.start();
        // The pause gives the thread time to start make, so that the interruption meets a running
        // process. The script would sleep for 30 seconds, so finishing within 10 means it was
        // ended early.
        QTest::qWait(300);
        thread.requestInterruption();
        QVERIFY(thread.wait(10000));
        QVERIFY(timer.elapsed() < 10000);
        QVERIFY(!m.isCompiled());
    }
};

// No test here creates a widget, so the form without a GUI is enough.
VTL_TEST_GUILESS_MAIN(TstMacro)
#include "tst_macro.moc"
