// A project with two macros and five variables: compiled (a stand-in make builds the
// binaries), packed into MarcoRun.dat and MarcoVar.dat at their offsets, and downloaded to a
// fake panel as the macro image.
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "common/testbytes.h"
#include "downloadfixture.h"
#include "macro/macronames.h"
#include "plc/addresstext.h"

#include <QtTest>

namespace {

// Builds one macro variable. Type 0 is parsed with address kind 0 and the other types with kind 1.
// The address length doubles for types 3, 4, 6 and 7, which take two words per element, so type 7
// with length 2 gives 4, while type 2 with length 1 gives 1.
MacroVariable variable(const QString &name, int type, const QString &address, int length = 1, int access = 2)
{
    MacroVariable v;
    v.sName = name;
    v.nDataType = type;
    v.nLength = length;
    v.nAccess = access;
    AddressText::parse(&v.address, address, type == 0 ? 0 : 1, QVector<PlcLink>());
    v.address.nLength = length * ((type == 3 || type == 4 || type == 6 || type == 7) ? 2 : 1);
    return v;
}


} // namespace

class TstMacroProject : public QObject
{
    Q_OBJECT

private slots:
    void twoMacrosCompileAndDownload()
    {
        // Declared outside the block so that the compiled image outlives the compile fixture and
        // can feed the download below.
        QByteArray run;
        {
            CompileFixture f;
            f.addScene(QStringLiteral("画面1"));
            MacroRecord m1;
            m1.sName = QStringLiteral("first");
            m1.sSource = MacroNames::newMacroTemplate();
            m1.variables << variable(QStringLiteral("a"), 1, QStringLiteral("LW10"))
                         << variable(QStringLiteral("b"), 3, QStringLiteral("LW20"))
                         << variable(QStringLiteral("c"), 0, QStringLiteral("LB5"), 1, 0);
            // The library sits between the two macros to check that list positions are kept: it
            // holds entry 1 but adds no image and no variable block.
            MacroRecord lib;
            lib.sName = QStringLiteral("helpers");
            lib.isMacro = false;
            // The copy keeps the source of m1; only its name and variables are replaced.
            MacroRecord m2 = m1;
            m2.sName = QStringLiteral("second2");
            m2.variables = {variable(QStringLiteral("d"), 7, QStringLiteral("LW30"), 2, 1),
                            variable(QStringLiteral("e"), 2, QStringLiteral("LW40"))};
            f.project.macros << m1 << lib << m2;
            QVERIFY(f.compile());
            QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
            QVERIFY(f.project.macros.at(0).isCompiled());
            QVERIFY(f.project.macros.at(2).isCompiled());

            QFile runFile(f.file(QStringLiteral("MarcoRun.dat")));
            QVERIFY(runFile.open(QIODevice::ReadOnly));
            run = runFile.readAll();
            QCOMPARE(run.size(), 1024 + 9 + 11);
            QCOMPARE(quint8(run.at(0)), quint8(3));      // entries of the list, the library's slot empty
            QCOMPARE(quint8(run.at(1)), quint8(0xFF));
            // The sizes are 16-bit, one per list entry from offset 102, so entries 0, 1 and 2
            // stand at 102, 104 and 106.
            QCOMPARE(TestBytes::u16(run, 102), quint16(9));          // "BIN:first", the stand-in's image
            QCOMPARE(TestBytes::u16(run, 104), quint16(0));
            QCOMPARE(TestBytes::u16(run, 106), quint16(11));
            QCOMPARE(run.mid(1024), QByteArray("BIN:firstBIN:second2"));

            QFile varFile(f.file(QStringLiteral("MarcoVar.dat")));
            QVERIFY(varFile.open(QIODevice::ReadOnly));
            const QByteArray vars = varFile.readAll();
            QCOMPARE(vars.size(), 2 * 904);
            QCOMPARE(quint8(vars.at(2)), quint8(3));
            QCOMPARE(quint8(vars.at(904 + 2)), quint8(2));
            // Variable records are 36 bytes each from offset 4 of a macro's 904-byte block: b, the
            // second, starts at 40, with its word count at 43 and its type at 46.
            QCOMPARE(quint8(vars.at(4 + 36 + 3)), quint8(2));    // b: one 32-bit element, two words
            QCOMPARE(quint8(vars.at(4 + 36 + 6)), quint8(3));
            QCOMPARE(quint8(vars.at(4 + 72 + 5)), quint8(0));    // c: read
            QCOMPARE(quint8(vars.at(904 + 4 + 3)), quint8(4));   // d: two floats
            QCOMPARE(quint8(vars.at(904 + 4 + 5)), quint8(1));
            QCOMPARE(quint8(vars.at(904 + 4 + 6)), quint8(7));
        }
        DownloadFixture d;
        d.panel->connect();
        downloadTrd trd;
        trd.setProject(d.project());
        // The download fixture has compiled nothing itself, so the image read above is first
        // written into its compile folder.
        QVERIFY(safeWriteFile(d.env.path(QStringLiteral("compile/MarcoRun.dat")), run));
        QVERIFY(trd.downloadMarcoRun());
        // The panel must receive the whole file, the 1024 leading bytes included, not just the
        // images.
        QCOMPARE(d.panel->payload(0x1d), run);
    }
};

VTL_TEST_MAIN(TstMacroProject)
#include "tst_macroproject.moc"
