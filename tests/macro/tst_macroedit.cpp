// The macro editor window on a project's macros: the tree, the editor's flags, the function
// library, find and replace, compiling (a stand-in make), export and import, the variable
// dialogs and the name dialog.
#include "common/testenv.h"
#include "common/testmain.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/switch/switchdlg.h"
#include "macroeditor/addlib.h"
#include "macroeditor/finddialog.h"
#include "controllers/macro/macroactions.h"
#include "macroeditor/macrolistedits.h"
#include "macroeditor/macroedit.h"
#include "macroeditor/qsciscintillaex.h"
#include "macroeditor/varsettingwidget.h"
#include "macro/fakemake.h"
#include "macro/macrocmptrd.h"
#include "macro/macronames.h"
#include "project/project.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QLabel>
#include <QLayout>
#include <QtTest>

namespace {

// One project in a temporary environment, with message boxes answered by code and make replaced by
// the fake. Tests fill the project through add() and then open editors on it, which must be gone
// before the fixture is.
struct Fixture
{
    TestEnv env;
    Project project;
    // Owned by the fixture; the project only gets the pointer.
    SystemParams *params = new SystemParams;
    QStringList boxes;
    // The button returned for every message box. Tests change it between steps to play a different
    // user choice.
    int boxAnswer = QMessageBox::Ok;

    // The answerer keeps a pointer to this fixture, so a fixture must stay where it was built and
    // must not be copied.
    Fixture()
    {
        project.systemParams = params;
        project.noProject = false;
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &box) {
            boxes << box.text;
            return boxAnswer;
        });
        installFakeMake(env.programFolder());
    }
    // The members are destroyed after this body, so the project lets go of the parameters before
    // they are deleted. The answerers and the make program are shared by the process and have to
    // be put back for the next test.
    ~Fixture()
    {
        project.systemParams = nullptr;
        delete params;
        TestEnv::resetSeams();
        VtlDialogs::setFileAnswerer({});
        MacroToolchain::setMakeProgram(QStringLiteral("make"));
    }

    // The reference points into the project's vector and is good only until the next add(), which
    // may move the records. Fill in the record first, then add another.
    MacroRecord &add(const QString &name, bool isMacro = true, const QString &code = MacroNames::newMacroTemplate())
    {
        MacroRecord m;
        m.sName = name;
        m.isMacro = isMacro;
        m.sSource = code;
        project.macros << m;
        return project.macros.last();
    }
};

QStringList childTexts(QTreeWidgetItem *item)
{
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i)
        out << item->child(i)->text(0);
    return out;
}

// The thread's end alone is not enough: the toolbar is enabled again only once the window has
// handled the result, and the output is complete by then. qWaitFor keeps events running meanwhile
// and gives false after 20 seconds.
bool waitIdle(MacroEdit &editor)
{
    return QTest::qWaitFor([&editor] { return !editor.mCompileThread->isRunning() && editor.mToolBar->isEnabled(); },
                           20000);
}

} // namespace

// The tests reach straight into the editor's members and call its slots, so most steps need no
// simulated mouse or keyboard. Results are read from the project's records as well as from the
// widgets, because the two differ until the code is saved.
class TstMacroEdit : public QObject
{
    Q_OBJECT

private slots:
    void opensTheFirstEntryOrNone()
    {
        Fixture f;
        {
            // With no macro to show there is nowhere to store code, so the editor is read-only and
            // closing it asks nothing.
            MacroEdit editor(f.project, QString());
            QVERIFY(!editor.mCurMacroItem);
            QVERIFY(editor.mEditor->isReadOnly());
            editor.close();
            QVERIFY(f.boxes.isEmpty());
        }
        f.add(QStringLiteral("first"));
        f.add(QStringLiteral("second"), true, QStringLiteral("int b;"));
        MacroEdit editor(f.project, QString());
        QCOMPARE(editor.mCurMacroItem->text(0), QStringLiteral("first"));
        QCOMPARE(editor.mEditor->text(), MacroNames::newMacroTemplate());
        QVERIFY(!editor.mEditor->isModified());
        QVERIFY(!editor.mEditor->isReadOnly());
        // A name given to the constructor picks that entry instead of the first. Two editors may
        // be open on one project at once.
        MacroEdit second(f.project, QStringLiteral("second"));
        QCOMPARE(second.mEditor->text(), QStringLiteral("int b;"));
    }

    void aLoadKeepsTheCompiledFlagAndAnEditClearsIt()
    {
        Fixture f;
        MacroRecord &m = f.add(QStringLiteral("m"));
        m.bCompiled = true;
        m.md5 = "x";
        f.add(QStringLiteral("n")).bCompiled = true;
        MacroEdit editor(f.project, QStringLiteral("m"));
        // Loading puts text into the editor, which must not count as an edit, or merely opening a
        // macro would force a new compile.
        QVERIFY(f.project.macros[0].isCompiled());
        editor.treeItemChanged(editor.mMacroRoot->child(1), 0);
        QCOMPARE(editor.mCurMacroItem->text(0), QStringLiteral("n"));
        QVERIFY(f.project.macros[1].isCompiled());
        // One inserted character is enough to clear the flag, before any save, and only for the
        // macro being shown.
        editor.mEditor->insert(QStringLiteral("x"));
        QVERIFY(!f.project.macros[1].isCompiled());
        QVERIFY(f.project.macros[0].isCompiled());
        QVERIFY(f.project.macros[0].md5 == "x");
    }

    void aLibraryListsItsPublicStaticFunctions()
    {
        Fixture f;
        f.add(QStringLiteral("lib"), false, QString());
        f.add(QStringLiteral("mac"));
        MacroEdit editor(f.project, QStringLiteral("lib"));
        // The sample covers the edges of the scan: doubled blanks between the words, a blank
        // before the bracket, a second foo that must not be listed twice, and declarations inside
        // both kinds of comment that must be ignored.
        editor.mEditor->setText(QStringLiteral("public static int foo(int a)\n{ }\n"
                                               "public  static void bar (char *p, int n)\n"
                                               "public static int foo(int b)\n"
                                               "/* public static int hidden(int) */\n"
                                               "// public static int gone(int)\n"));
        QCOMPARE(childTexts(editor.mCurMacroItem), (QStringList{"foo", "bar"}));
        // The tree follows the text at once, but the record's function names and source are
        // updated only by saving.
        editor.save();
        QCOMPARE(f.project.macros[0].functionNames, (QStringList{"foo", "bar"}));
        QCOMPARE(f.project.macros[0].sSource, editor.mEditor->text());
        // A macro never gets children, whatever it holds.
        editor.treeItemChanged(editor.mMacroRoot->child(1), 0);
        editor.mEditor->setText(QStringLiteral("public static int foo(int a)\n"));
        QCOMPARE(editor.mCurMacroItem->childCount(), 0);
    }

    void closingAsksAboutUnstoredCode()
    {
        Fixture f;
        f.add(QStringLiteral("m"));
        MacroEdit editor(f.project, QStringLiteral("m"));
        editor.show();
        editor.mEditor->insert(QStringLiteral("int z;"));
        // Cancel in the question must keep the window open with its unstored code.
        f.boxAnswer = QMessageBox::Cancel;
        QTest::keyClick(editor.mEditor, Qt::Key_Escape);   // Escape in the code reaches the window
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY(f.boxes.at(0).startsWith(QStringLiteral("是否保存代码到宏：m")));
        QVERIFY(editor.isVisible());
        f.boxAnswer = QMessageBox::Close;   // "不保存"
        editor.close();
        QVERIFY(!editor.isVisible());
        // The refused code is dropped and the record keeps the source it had before the edit.
        QCOMPARE(f.project.macros[0].sSource, MacroNames::newMacroTemplate());
        QVERIFY(!f.project.macros[0].isCompiled());

        MacroEdit again(f.project, QStringLiteral("m"));
        again.show();
        again.mEditor->insert(QStringLiteral("int y;"));
        f.boxAnswer = QMessageBox::Ok;   // "保存"
        again.close();
        // A freshly loaded text has its cursor at the start, so the inserted code comes first in
        // what is stored.
        QVERIFY(f.project.macros[0].sSource.startsWith(QStringLiteral("int y;")));
    }

    void theOutputWindowActionTogglesThePages()
    {
        Fixture f;
        MacroEdit editor(f.project, QString());
        editor.show();
        // The first trigger hides the pages and the second brings them back, so they are shown
        // when the window opens.
        editor.mActMsgWindow->trigger();
        QVERIFY(editor.mMsgTabs->isHidden());
        editor.mActMsgWindow->trigger();
        QVERIFY(!editor.mMsgTabs->isHidden());
        QCOMPARE(editor.mActFind->shortcut(), QKeySequence(QKeySequence::Find));
        QCOMPARE(editor.mToolBar->actions().size(), 13);
    }

    void compilingReportsErrorsWithTheirLinesAndTheResult()
    {
        Fixture f;
        f.add(QStringLiteral("m1"));
        f.add(QStringLiteral("lib"), false, QString());
        MacroEdit editor(f.project, QStringLiteral("m1"));
        editor.mEditor->setText(QStringLiteral("int a;\r\n#error broken\r\n"));
        // The call returns while the thread is still working. Until it ends the toolbar is off, so
        // no second run can be started, and the code is read-only, so it stays equal to what is
        // being compiled.
        editor.compile();
        QVERIFY(!editor.mToolBar->isEnabled());
        QVERIFY(editor.mEditor->isReadOnly());
        QVERIFY(waitIdle(editor));
        const QString out = editor.mOutput->toPlainText();
        QVERIFY2(out.contains(QStringLiteral("m1.c:2:2: error")), qPrintable(out));
        QVERIFY(out.contains(QStringLiteral("编译脚本m1 失败")));
        QVERIFY(!f.project.macros[0].isCompiled());
        QVERIFY(!editor.mEditor->isReadOnly());
        // The stored code is what was compiled.
        QCOMPARE(f.project.macros[0].sSource, QStringLiteral("int a;\r\n#error broken\r\n"));

        editor.mEditor->setText(MacroNames::newMacroTemplate());
        editor.onCompileAll();
        QVERIFY(waitIdle(editor));
        const QString all = editor.mOutput->toPlainText();
        QVERIFY(all.contains(QStringLiteral("编译脚本m1 失败")));   // appended to the first run
        QVERIFY(all.contains(QStringLiteral("编译脚本m1 成功")));
        QVERIFY(f.project.macros[0].isCompiled());
        QVERIFY(!f.project.macros[0].md5.isEmpty());
        // The library is part of the project but is not compiled by itself, so its name appears in
        // no output line.
        QVERIFY(!all.contains(QStringLiteral("lib")));
    }

    void closingDuringACompileStopsItAndWaits()
    {
        Fixture f;
        const QString slow = f.env.path(QStringLiteral("slowmake.sh"));
        QFile script(slow);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec sleep 30\n");
        script.close();
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
        MacroToolchain::setMakeProgram(slow);
        // Marked as compiled beforehand, so the last check shows that a stopped compile takes the
        // flag away.
        f.add(QStringLiteral("m1")).bCompiled = true;
        QElapsedTimer timer;
        timer.start();
        {
            MacroEdit editor(f.project, QStringLiteral("m1"));
            editor.compile();
            // Closed while make runs (the sources are written by then).
            QVERIFY(QTest::qWaitFor([&f] { return QFile::exists(f.env.path(QStringLiteral("script/m1.c"))); }, 10000));
            // The source file appears before make is started, so a short wait follows, and the
            // next line makes sure that the close really meets a running compile.
            QTest::qWait(200);
            QVERIFY(editor.mCompileThread->isRunning());
            // close() returns only after the thread has ended. Otherwise the editor could be
            // destroyed at the end of this block while the thread still uses it.
            editor.close();
            QVERIFY(!editor.mCompileThread->isRunning());
        }
        // The script sleeps for 30 seconds, so less than 15 in all means make was stopped and not
        // waited out.
        QVERIFY(timer.elapsed() < 15000);
        QVERIFY(!f.project.macros[0].isCompiled());
    }

    void theFunctionTreeInsertsPrototypesAndExamples()
    {
        Fixture f;
        f.add(QStringLiteral("m"), true, QString());
        MacroEdit editor(f.project, QStringLiteral("m"));
        // The fixed counts and the first and last names pin the catalogue's size and order, on
        // which the row numbers used below depend.
        QCOMPARE(editor.mFuncLibItem->childCount(), 28);
        QCOMPARE(editor.mDrawLibItem->childCount(), 8);
        QCOMPARE(editor.mFuncLibItem->child(0)->text(0), QStringLiteral("ADDSUM"));
        QCOMPARE(editor.mFuncLibItem->child(27)->text(0), QStringLiteral("ENABLELCD"));
        QVERIFY(editor.mFuncLibItem->child(26)->toolTip(0).contains(QStringLiteral("Extinguish LCD screen")));

        editor.mFuncTree->setCurrentItem(editor.mFuncLibItem->child(25));   // ScreenOpen
        editor.AddFunction();
        // A library function is inserted without the semicolon that ends its prototype in the
        // generated header, while a drawing function below goes in exactly as listed, with its
        // blanks and semicolon.
        QCOMPARE(editor.mEditor->text(), QStringLiteral("void ScreenOpen(short screenindex)"));
        editor.mEditor->clear();
        editor.mFuncTree->setCurrentItem(editor.mDrawLibItem->child(1));   // row 1 of the drawing group
        editor.AddFunction();
        QCOMPARE(editor.mEditor->text(), QStringLiteral("void DrawLine(int x1,int y1,int x2,int y2,int color  );"));
        editor.mEditor->clear();
        // The group node itself is no function, so inserting from it must leave the code
        // untouched.
        editor.mFuncTree->setCurrentItem(editor.mFuncLibItem);
        editor.AddFunction();
        QVERIFY(editor.mEditor->text().isEmpty());
        editor.mFuncTree->setCurrentItem(editor.mFuncLibItem->child(26));
        // This inserts the example call of the selected function in place of its prototype.
        editor.CopyFuncExple();
        QCOMPARE(editor.mEditor->text(), QStringLiteral("DISABLELCD();\n"));
    }

    void findAndReplaceFollowTheirStates()
    {
        Fixture f;
        f.add(QStringLiteral("m"), true, QStringLiteral("alpha beta alpha"));
        MacroEdit editor(f.project, QStringLiteral("m"));
        editor.show();
        editor.onFind();
        FindDialog *d = editor.mFindDlg;
        QVERIFY(d && d->isVisible());
        // With nothing to look for the button is off, and typing a text turns it on.
        QVERIFY(!d->mFindButton->isEnabled());
        d->mFindEdit->setText(QStringLiteral("alpha"));
        QVERIFY(d->mFindButton->isEnabled());
        editor.mEditor->setCursorPosition(0, 0);
        d->mFindButton->click();
        QCOMPARE(editor.mEditor->selectedText(), QStringLiteral("alpha"));
        // After a hit the dialog remembers that the selection is a match and that the search is
        // under way, so the next click goes on from there instead of starting over.
        QVERIFY(d->bMatched && !d->bNewSearch);
        int line = 0, from = 0, lineTo = 0, to = 0;
        editor.mEditor->getSelection(&line, &from, &lineTo, &to);
        QCOMPARE(from, 0);
        d->mFindButton->click();
        editor.mEditor->getSelection(&line, &from, &lineTo, &to);
        // "alpha beta " is 11 characters long, so the second match starts in column 11.
        QCOMPARE(from, 11);
        // Replace replaces the match, then searches again.
        d->mReplaceEdit->setText(QStringLiteral("gamma"));   // a new replacement: search first
        QVERIFY(!d->bMatched);
        // Without a current match this click only searches. The next one replaces the match and
        // clears the flag again, so each replacement takes two clicks.
        d->mReplaceButton->click();
        QVERIFY(d->bMatched);
        d->mReplaceButton->click();
        QCOMPARE(editor.mEditor->text().count(QStringLiteral("gamma")), 1);
        QVERIFY(!d->bMatched);
        d->mReplaceButton->click();
        d->mReplaceButton->click();
        // Two pairs of clicks have changed both words, and the text between them is untouched.
        QCOMPARE(editor.mEditor->text(), QStringLiteral("gamma beta gamma"));
        d->mReplaceButton->click();   // none left
        QCOMPARE(f.boxes.last(), QStringLiteral("找不到\"alpha\""));
        d->mCaseCheck->setChecked(true);
        d->close();
        // Closing keeps the dialog object, and opening it again reuses it with the search text and
        // options cleared.
        editor.onFind();
        QVERIFY(d->mFindEdit->text().isEmpty());
        QVERIFY(!d->mCaseCheck->isChecked());
        QVERIFY(!d->mFindButton->isEnabled());
        QCOMPARE(editor.mFindDlg, d);
    }

    void exportAndImportRoundTripAndCheckEachRow()
    {
        Fixture f;
        MacroRecord &m = f.add(QStringLiteral("m"));
        MacroVariable a;
        a.sName = QStringLiteral("a");
        a.nDataType = 1;
        a.address.sShowAddr = QStringLiteral("LW10");
        a.address.sRegName = QStringLiteral("LW");
        a.address.sAddrNum = QStringLiteral("10");
        // b copies the whole address of a, and only the shown text changes to LW20: its number
        // part still says 10. The import below gets 20 back, which shows that the parts are parsed
        // from the shown address and not carried over.
        MacroVariable b = a;
        b.sName = QStringLiteral("pair");
        b.nDataType = 3;
        b.nLength = 2;
        b.address.sShowAddr = QStringLiteral("LW20");
        m.variables << a << b;
        f.add(QStringLiteral("target"), true, QString());
        const QString codeFile = f.env.path(QStringLiteral("out/code.txt"));
        QDir().mkpath(f.env.path(QStringLiteral("out")));
        // The same path answers both the save and the open dialog, so the import reads what the
        // export wrote.
        VtlDialogs::setFileAnswerer([&codeFile](const VtlDialogs::FileRequest &) {
            return codeFile;
        });
        MacroEdit editor(f.project, QStringLiteral("m"));
        editor.onSaveCode();
        QFile code(codeFile);
        QVERIFY(code.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromLocal8Bit(code.readAll()), MacroNames::newMacroTemplate());
        // The variables do not go beside the chosen file but into script/, under the same stem
        // with the suffix xml.
        QFile xml(f.env.path(QStringLiteral("script/code.xml")));
        QVERIFY(xml.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = xml.readAll().split('\n');
        QCOMPARE(lines.at(0), QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QCOMPARE(QString::fromUtf8(lines.at(1)), QStringLiteral("<宏指令变量 >"));
        QCOMPARE(QString::fromUtf8(lines.at(4)), QStringLiteral("<数据类别>16位整数</数据类别>"));
        QCOMPARE(QString::fromUtf8(lines.at(5)), QStringLiteral("<地址长度>1</地址长度>"));
        QCOMPARE(QString::fromUtf8(lines.at(13)), QStringLiteral("<地址长度>4</地址长度>"));
        xml.close();

        // Import into another macro: the rows come back with their addresses parsed.
        editor.treeItemChanged(editor.mMacroRoot->child(1), 0);
        editor.onLoadCode();
        QCOMPARE(editor.mEditor->text(), MacroNames::newMacroTemplate());
        // The two halves of an import differ: the code waits in the editor as an unsaved change,
        // while the variables go into the record at once.
        QVERIFY(editor.mEditor->isModified());
        const QVector<MacroVariable> &got = f.project.macros[1].variables;
        QCOMPARE(got.size(), 2);
        QCOMPARE(got.at(0).sName, QStringLiteral("a"));
        QCOMPARE(got.at(0).address.sShowAddr, QStringLiteral("LW10"));
        QCOMPARE(got.at(0).address.sAddrNum, QStringLiteral("10"));
        QCOMPARE(got.at(1).nDataType, 3);
        QCOMPARE(got.at(1).nLength, 2);
        QCOMPARE(got.at(1).address.sAddrNum, QStringLiteral("20"));
        QCOMPARE(got.at(1).address.nLength, 4);
        // Two variables fill two rows, and one more row follows them.
        QCOMPARE(editor.mVarTable->rowCount(), 3);
        QVERIFY(f.boxes.isEmpty());

        // Rows a user could not have typed are refused, with a message naming them.
        QVERIFY(xml.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Only the first row is usable. The others have a blank in the name, an address out of
        // range and a bit type on a word address, and the last row breaks off, so the document
        // itself ends unfinished.
        xml.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<宏指令变量 >\n"
                                 "<变量><变量名>ok1</变量名><数据类别>16位整数</数据类别><读写属性>读</读写属性><地址>LW30</地址></变量>\n"
                                 "<变量><变量名>bad name</变量名><地址>LW31</地址></变量>\n"
                                 "<变量><变量名>far</变量名><地址>LW99999</地址></变量>\n"
                                 "<变量><变量名>bit</变量名><数据类别>位</数据类别><地址>LW5</地址></变量>\n"
                                 "<变量><变量名>cut</变量名>")
                      .toUtf8());
        // Closing flushes the rows to disk before the editor opens the file by itself.
        xml.close();
        editor.onLoadCode();
        // Imported rows are added to those already there, 2 + 1 = 3, and a bad row does not hold
        // back a good one.
        QCOMPARE(f.project.macros[1].variables.size(), 3);
        QCOMPARE(f.project.macros[1].variables.last().sName, QStringLiteral("ok1"));
        QCOMPARE(f.project.macros[1].variables.last().nAccess, 0);
        // All refused rows share one message instead of a box each.
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY(f.boxes.at(0).contains(QStringLiteral("bad name")));
        QVERIFY(f.boxes.at(0).contains(QStringLiteral("LW99999")));
        QVERIFY(f.boxes.at(0).contains(QStringLiteral("bit")));
        QVERIFY(!f.project.macros[1].isCompiled());
    }

    void exportFailuresAreReported()
    {
        Fixture f;
        f.add(QStringLiteral("m"));
        VtlDialogs::setFileAnswerer([&f](const VtlDialogs::FileRequest &) {
            // The folder does not exist, so the code can be neither written nor, further down,
            // read. Each attempt must give one message.
            return f.env.path(QStringLiteral("no/such/folder/code.txt"));
        });
        MacroEdit editor(f.project, QStringLiteral("m"));
        editor.onSaveCode();
        QCOMPARE(f.boxes.size(), 1);
        QVERIFY(f.boxes.at(0).startsWith(QStringLiteral("代码导出失败")));
        editor.onLoadCode();
        QCOMPARE(f.boxes.size(), 2);
        QCOMPARE(editor.mEditor->text(), MacroNames::newMacroTemplate());   // nothing lost
    }

    void fileStemDropsOnlyTheLastSuffix()
    {
        // The result keeps its dot, so a new suffix can be put straight behind it. In the last
        // case the name also begins with "txt", which must survive when the suffix goes.
        QCOMPARE(MacroEdit::fileStem(QStringLiteral("/x/code.txt")), QStringLiteral("code."));
        QCOMPARE(MacroEdit::fileStem(QStringLiteral("/x/code.c")), QStringLiteral("code."));
        QCOMPARE(MacroEdit::fileStem(QStringLiteral("/x/txtcode.txt")), QStringLiteral("txtcode."));
    }

    void deletingAMacroTouchesNoFile()
    {
        Fixture f;
        f.add(QStringLiteral("m"));
        f.add(QStringLiteral("n"));
        // A file whose path is unrelated to the deleted macro. It must still be there after the
        // deletion.
        QDir().mkpath(f.env.path(QStringLiteral("mlmacro/ml")));
        QFile jar(f.env.path(QStringLiteral("mlmacro/ml/ml.jar")));
        QVERIFY(jar.open(QIODevice::WriteOnly));
        jar.close();
        MacroEdit editor(f.project, QStringLiteral("m"));
        editor.mMacroTree->setCurrentItem(editor.mMacroRoot->child(0));
        editor.slotDelete();
        QCOMPARE(f.project.macros.size(), 1);
        // With the shown macro gone, the editor moves on to the one that is left.
        QCOMPARE(editor.mCurMacroItem->text(0), QStringLiteral("n"));
        QVERIFY(jar.exists());
    }

    void theNameDialogChecksPatternUseAndReservedWords_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("new") << "Pump_2" << true;
        // The project already holds "pump", so names in use are compared without regard to case,
        // unlike the names of a macro's variables.
        QTest::newRow("in use, other case") << "PUMP" << false;
        QTest::newRow("reserved") << "while" << false;
        QTest::newRow("empty") << "" << false;
    }

    void theNameDialogChecksPatternUseAndReservedWords()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        Fixture f;
        f.add(QStringLiteral("pump"));
        VtlDialogs::setDialogAnswerer([&name](QDialog &d) {
            auto &dialog = static_cast<AddLib &>(d);
            dialog.mNameEdit->setText(name);
            // A refused name leaves the dialog open and its result at Rejected, so returning the
            // result plays a user who then gives up.
            dialog.accepted();
            return dialog.result();
        });
        // The return value is the new macro's name, or empty when none was added.
        const QString added = MacroListEdits::addMacroByDialog(f.project, nullptr, true, QStringLiteral("t"));
        QCOMPARE(!added.isEmpty(), accepted);
        QCOMPARE(f.project.macros.size(), accepted ? 2 : 1);
        if (accepted) {
            QCOMPARE(f.project.macros.last().sSource, MacroNames::newMacroTemplate());
            QVERIFY(!f.project.macros.last().isCompiled());
        }
    }

    // A control dialog's "写宏" reaches the macro controller through the project it edits: the
    // name dialog titled as asked, then the editor on the new macro, and the project is marked.
    void controlDialogsWriteMacrosThroughTheirProject()
    {
        Fixture f;
        f.add(QStringLiteral("pump"));
        QWidget parent;
        QStringList shown;
        // Each dialog leaves its class and title in the list, which shows both which ones opened
        // and in what order. The editor is turned away at once, since only its opening matters
        // here.
        VtlDialogs::setDialogAnswerer([&shown](QDialog &d) {
            shown << QString::fromLatin1(d.metaObject()->className()) + QLatin1Char('|') + d.windowTitle();
            if (auto *name = qobject_cast<AddLib *>(&d)) {
                name->mNameEdit->setText(QStringLiteral("valve"));
                name->accepted();
                return name->result();
            }
            return int(QDialog::Rejected);
        });
        // Without the controller there is no writer: nothing is asked, nothing added.
        SwitchDlg::writeMacro(f.project, &parent, QStringLiteral("添加宏"));
        QVERIFY(shown.isEmpty());
        // Creating the controller is what connects the project to a macro writer. The same call
        // that did nothing above now opens both dialogs.
        MacroActions actions(f.project, &parent);
        f.project.saved = true;
        SwitchDlg::writeMacro(f.project, &parent, QStringLiteral("添加宏"));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0), QStringLiteral("AddLib|添加宏"));
        QVERIFY2(shown.at(1).startsWith(QStringLiteral("MacroEdit|")), qPrintable(shown.at(1)));
        QCOMPARE(f.project.macros.size(), 2);
        QCOMPARE(f.project.macros.last().sName, QStringLiteral("valve"));
        // A macro, not a library: the control calls it.
        QVERIFY(f.project.macros.last().isMacro);
        QCOMPARE(f.project.macros.last().sSource, MacroNames::newMacroTemplate());
        QVERIFY(!f.project.saved);
        // A name dialog cancelled writes nothing and leaves the project as it was.
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        // The flag was cleared by the macro just added. It is set again so that the cancelled
        // attempt can be seen to leave it alone.
        f.project.saved = true;
        SwitchDlg::writeMacro(f.project, &parent, QStringLiteral("添加宏"));
        QCOMPARE(f.project.macros.size(), 2);
        QVERIFY(f.project.saved);
        VtlDialogs::setDialogAnswerer({});
    }

    void findDialogShowsItsOptionsWhole()
    {
        for (bool english : {false, true}) {
            // The texts are chosen when the dialog is built, so the language is switched before
            // that. Both languages are measured because their labels differ in width.
            englishUi = english;
            FindDialog dialog;
            dialog.show();
            // Activating the layout settles the widths now, without waiting for the event loop.
            dialog.layout()->activate();
            for (QCheckBox *box : dialog.findChildren<QCheckBox *>())
                QVERIFY2(box->width() >= box->sizeHint().width(), qPrintable(box->text()));
            for (QLabel *label : dialog.findChildren<QLabel *>())
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            // It keeps that size: a user cannot drag it smaller than its options.
            QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
            QVERIFY(dialog.width() >= 300);
        }
        // The language is a global, and the tests after this one expect it switched back.
        englishUi = false;
    }

    void batchVariablesAreCheckedOneByOne()
    {
        Fixture f;
        varSettingWidget dialog(f.project, nullptr, true);
        // The address button shows its picture: a button without it is an empty square.
        QVERIFY(!dialog.mAddrButton->icon().pixmap(16, 16).isNull());
        dialog.setVarInfo({}, MacroVariable());
        dialog.mNameEdit->setText(QStringLiteral("v1"));
        dialog.mTypeCombo->setCurrentIndex(1);
        // Three 16-bit variables take one word each, from LW4094 to LW4096. The first two fit and
        // the third does not, so the whole batch is refused and the message names the address at
        // fault.
        dialog.mAddrEdit->setText(QStringLiteral("LW4094"));
        dialog.mCountSpin->setValue(3);
        dialog.saveVarInfo();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));   // LW4096 is past the area
        QVERIFY(!f.boxes.isEmpty());
        QVERIFY(f.boxes.last().contains(QStringLiteral("LW4096")));
        dialog.mAddrEdit->setText(QStringLiteral("LW10"));
        // The refusal left the dialog usable with its other entries intact, so a corrected address
        // is enough.
        dialog.saveVarInfo();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The number at the end of the name counts up with the address: v1 at LW10, v2 at LW11, v3
        // at LW12.
        QCOMPARE(dialog.mBatchVars.size(), 3);
        QCOMPARE(dialog.mBatchVars.at(2).sName, QStringLiteral("v3"));
        QCOMPARE(dialog.mBatchVars.at(2).address.sShowAddr, QStringLiteral("LW12"));

        varSettingWidget longNames(f.project, nullptr, true);
        longNames.setVarInfo({}, MacroVariable());
        // Twenty letters and a 9 make 21 characters, which is still allowed. Counting up turns the
        // 9 into 10 and the second name has 22, so each generated name must be checked, not just
        // the typed one.
        longNames.mNameEdit->setText(QString(20, QLatin1Char('a')) + QStringLiteral("9"));
        longNames.mTypeCombo->setCurrentIndex(1);
        longNames.mAddrEdit->setText(QStringLiteral("LW10"));
        longNames.mCountSpin->setValue(2);
        longNames.saveVarInfo();   // "aaa...10" has 22 characters
        QCOMPARE(longNames.result(), int(QDialog::Rejected));
    }
};

// These tests create windows and dialogs, so they need the full application and not the form
// without a GUI.
VTL_TEST_MAIN(TstMacroEdit)
#include "tst_macroedit.moc"
