// The macro tool chain for real: the ARM cross compiler builds every example of the function
// library through the files the studio writes under script/, and a broken macro reports its
// line and leaves no binary to be taken.
#include "common/testenv.h"
#include "common/testmain.h"
#include "macro/macrocmptrd.h"
#include "macro/macrolibrary.h"
#include "macro/macronames.h"
#include "macro/macrotoolchain.h"

#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QtTest>

namespace {

// The example inside the body of the new-macro template, as a user pastes it.
QString macroWithBody(const QString &body)
{
    QString code = MacroNames::newMacroTemplate();
    code.replace(QStringLiteral("// TO DO\r\n"), body + QStringLiteral("\r\n"));
    return code;
}

} // namespace

class TstMacroToolchain : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("arm-none-eabi-gcc")).isEmpty())
            QFAIL("arm-none-eabi-gcc is missing: scripts/setup.sh installs the tool chain");
    }

    void everyLibraryExampleBuilds_data()
    {
        QTest::addColumn<QString>("example");
        const auto add = [](const QVector<MacroLibrary::LibraryFunction> &list) {
            for (const MacroLibrary::LibraryFunction &f : list)
                QTest::newRow(qPrintable(f.name)) << f.example;
        };
        add(MacroLibrary::systemFunctions());
        add(MacroLibrary::drawFunctions());
    }

    void everyLibraryExampleBuilds()
    {
        QFETCH(QString, example);
        TestEnv env;
        MacroRecord macro;
        macro.sName = QStringLiteral("example_1");
        macro.sSource = macroWithBody(example);
        MacroVariable v;
        v.sName = QStringLiteral("speed");
        v.nDataType = 3;
        macro.variables << v;
        const MacroToolchain::Outcome outcome = MacroToolchain::compile(macro);
        QVERIFY2(outcome.compiled, qPrintable(outcome.errors));
        QVERIFY(macro.isCompiled());
        QFile bin(env.path(QStringLiteral("script/example_1.bin")));
        QVERIFY(bin.open(QIODevice::ReadOnly));
        const QByteArray bytes = bin.readAll();
        QVERIFY(bytes.size() > 0);
        QVERIFY(bytes.size() < 65535);
        QCOMPARE(macro.md5, QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
        // The stored code keeps its own include lines; only the compiler's copy has "/".
        QVERIFY(macro.sSource.contains(QStringLiteral("#include \"include\\macrolib.h\"")));
    }

    void aSyntaxErrorReportsItsLineAndLeavesNoBinary()
    {
        TestEnv env;
        MacroRecord macro;
        macro.sName = QStringLiteral("broken");
        macro.sSource = macroWithBody(QStringLiteral("int x = ;"));   // line 8 of the template
        MacroToolchain::compile(macro);
        QVERIFY(!macro.isCompiled());

        // An earlier good build left its binary: the failed compile must not take it.
        macro.sSource = macroWithBody(QStringLiteral("LocalWord[1] = 2;"));
        QVERIFY(MacroToolchain::compile(macro).compiled);
        QVERIFY(QFile::exists(env.path(QStringLiteral("script/broken.bin"))));
        macro.sSource = macroWithBody(QStringLiteral("int x = ;"));

        MacroCmptrd thread;
        QSignalSpy spy(&thread, &MacroCmptrd::signalOutPut);
        thread.enqueueMacro(&macro);
        thread.start();
        QVERIFY(thread.wait(60000));
        QCOMPARE(spy.size(), 1);
        const QString errors = spy.at(0).at(1).toString();
        QVERIFY2(errors.contains(QStringLiteral("broken.c:8:")), qPrintable(errors));
        QVERIFY(errors.contains(QStringLiteral("error")));
        QVERIFY(!macro.isCompiled());
        QVERIFY(macro.md5.isEmpty());
        QVERIFY(!QFile::exists(env.path(QStringLiteral("script/broken.bin"))));
    }

    void aMacroWithoutEntryDoesNotLink()
    {
        TestEnv env;
        MacroRecord macro;
        macro.sName = QStringLiteral("noentry");
        macro.sSource = QStringLiteral("#include \"macro.h\"\nvoid other(void) { LocalWord[0] = 1; }\n");
        const MacroToolchain::Outcome outcome = MacroToolchain::compile(macro);
        QVERIFY(!outcome.compiled);
        QVERIFY2(outcome.errors.contains(QStringLiteral("Macro_Entry")), qPrintable(outcome.errors));
    }
};

VTL_TEST_GUILESS_MAIN(TstMacroToolchain)
#include "tst_macrotoolchain.moc"
