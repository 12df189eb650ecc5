// The global and init macro managers, reached from the menu entries and the tree nodes: what
// their dialogs enter is undoable step by step and compiles into SysPara.dat's macro tables.
#include "compiler/compilefixture.h"
#include "common/testmain.h"
#include "common/testbytes.h"
#include "macroeditor/globalscriptdlg.h"
#include "controllers/macro/macroactions.h"
#include "macro/macronames.h"
#include "project/settingseditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {


MacroRecord macro(const QString &name, bool isMacro = true)
{
    MacroRecord m;
    m.sName = name;
    m.isMacro = isMacro;
    if (isMacro)
        m.sSource = MacroNames::newMacroTemplate();
    // Built before: the compile refuses global and init macros naming a macro that never built.
    m.setCompiled(isMacro);
    return m;
}

struct Entry
{
    QString name;
    int rate;
    int count;
    QString address;    // empty: not controlled
};

} // namespace

class TstGlobalMacros : public QObject
{
    Q_OBJECT

private slots:
    void managersEditUndoAndCompile();
    void aListLongerThanTheMacrosIsToldInTheManagerAndTheCompile_data();
    void aListLongerThanTheMacrosIsToldInTheManagerAndTheCompile();
};

void TstGlobalMacros::managersEditUndoAndCompile()
{
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    // Positions in the macro list: the library counts too.
    f.project.macros << macro(QStringLiteral("lib"), false) << macro(QStringLiteral("Pump"))
                     << macro(QStringLiteral("Init"));
    QWidget parent;
    MacroActions actions(f.project, &parent);

    // The manager's script: each step is one click on it; the entry dialog that a step opens
    // takes the next answer.
    QList<std::function<void(MacroListDialog &)>> steps;
    QList<Entry> answers;
    QStringList offered;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        if (auto *manager = qobject_cast<MacroListDialog *>(&d)) {
            for (const auto &step : std::as_const(steps))
                step(*manager);
            steps.clear();
            return int(QDialog::Accepted);
        }
        if (answers.isEmpty())
            return int(QDialog::Rejected);
        const Entry e = answers.takeFirst();
        auto *name = d.findChild<QComboBox *>(QStringLiteral("comboBox_name"));
        offered.clear();
        for (int i = 0; i < name->count(); ++i)
            offered << name->itemText(i);
        name->setCurrentIndex(name->findText(e.name));
        if (auto *g = qobject_cast<newGlobalScriptDlg *>(&d)) {
            g->rateSpin->setValue(e.rate);
            g->countSpin->setValue(e.count);
            g->controlCheck->setChecked(!e.address.isEmpty());
            if (!e.address.isEmpty())
                g->addressEdit->setText(e.address);
        }
        d.accept();
        // A refused entry leaves the dialog open: the next answer is typed into it.
        while (d.result() != QDialog::Accepted && !answers.isEmpty()) {
            const Entry retry = answers.takeFirst();
            static_cast<newGlobalScriptDlg &>(d).addressEdit->setText(retry.address);
            d.accept();
        }
        return d.result();
    });
    auto click = [](QPushButton *MacroListDialog::*button) {
        return [button](MacroListDialog &m) { (m.*button)->click(); };
    };
    auto select = [](int row) { return [row](MacroListDialog &m) { m.table->setCurrentCell(row, 0); }; };

    // A word address cannot gate a macro: refused with a message, then a bit is typed.
    answers = {{"Pump", 25, 7, "LW5"}, {"Pump", 25, 7, "LB12"}, {"Init", 3, 0, ""}, {"Init", 4, 0, ""},
               {"Pump", 9, 1, ""}, {"Pump", 25, 7, "LB12"}};
    steps = {click(&MacroListDialog::addButton), click(&MacroListDialog::addButton), select(1),
             click(&MacroListDialog::changeButton), click(&MacroListDialog::addButton), select(2),
             click(&MacroListDialog::deleteButton),
             // Changed to what it was, and cancelled: neither is a step.
             select(0), click(&MacroListDialog::changeButton), click(&MacroListDialog::changeButton)};
    f.boxes.clear();
    actions.on_action_GlobalMacro_triggered();
    QCOMPARE(f.boxes.size(), 1);
    QVERIFY(f.boxes.at(0).text.startsWith(QStringLiteral("受控地址")));
    QCOMPARE(offered, QStringList({"Pump", "Init"}));
    const QVector<GlobalScript> &globals = f.project.systemParams->globalMacros;
    QCOMPARE(globals.size(), 2);
    QCOMPARE(globals.at(0).sMacroName, QString("Pump"));
    QCOMPARE(globals.at(0).sEntry, QString("MACRO_MAIN"));
    QCOMPARE(globals.at(0).nRunRate, 25);
    QCOMPARE(globals.at(0).nRunCount, 7);
    QVERIFY(globals.at(0).bAddrControl);
    QCOMPARE(globals.at(0).nControlOn, 1);
    QCOMPARE(globals.at(0).controlAddr.sShowAddr, QString("LB12"));
    QCOMPARE(globals.at(1).nRunRate, 4);
    QVERIFY(!globals.at(1).bAddrControl);
    QCOMPARE(globals.at(1).controlAddr.sShowAddr, QString("LB0"));
    QCOMPARE(f.project.undoStack->count(), 5);
    QVERIFY(!f.project.saved);

    // Undo takes back one step at a time: the delete, then the add before it.
    f.project.undoStack->undo();
    QCOMPARE(globals.size(), 3);
    QCOMPARE(globals.at(2).nRunRate, 9);
    f.project.undoStack->undo();
    f.project.undoStack->undo();
    QCOMPARE(globals.size(), 2);
    QCOMPARE(globals.at(1).nRunRate, 3);
    f.project.undoStack->redo();
    f.project.undoStack->redo();
    f.project.undoStack->redo();
    QCOMPARE(globals.size(), 2);
    QCOMPARE(globals.at(1).nRunRate, 4);

    // The init macros through the tree node's editor: the order of entry is the run order.
    answers = {{"Init", 0, 0, ""}, {"Pump", 0, 0, ""}};
    steps = {click(&MacroListDialog::addButton), click(&MacroListDialog::addButton)};
    QVERIFY(SettingsEditors::runners[SettingsEditors::InitMacroEditor]);
    SettingsEditors::runners[SettingsEditors::InitMacroEditor](f.project, &parent);
    QCOMPARE(f.project.systemParams->initMacros.size(), 2);
    QCOMPARE(f.project.undoStack->count(), 7);

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QFile file(f.file(QStringLiteral("SysPara.dat")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray sp = file.readAll();
    QCOMPARE(TestBytes::u8(sp, 1312), quint8(2));
    QCOMPARE(TestBytes::u8(sp, 1316), quint8(1));       // Pump
    QCOMPARE(TestBytes::u8(sp, 1317), quint8(25));
    QCOMPARE(TestBytes::i32(sp, 1324), 7);
    QCOMPARE(TestBytes::u8(sp, 1328), quint8(2));       // Init
    QCOMPARE(TestBytes::u8(sp, 1329), quint8(4));
    QCOMPARE(TestBytes::i32(sp, 1336), 0);
    QCOMPARE(TestBytes::u8(sp, 1340), quint8(0));
    QCOMPARE(TestBytes::u16(sp, 2170), quint16(1));
    QCOMPARE(TestBytes::u8(sp, 2174 + 1), quint8('B'));
    QCOMPARE(TestBytes::i32(sp, 2174 + 8), 12);
    QCOMPARE(TestBytes::u16(sp, 2210), quint16(0));
    QCOMPARE(TestBytes::u8(sp, 2084), quint8(2));
    QCOMPARE(TestBytes::u8(sp, 2084 + 2), quint8(0));
    QCOMPARE(TestBytes::u8(sp, 2084 + 24), quint8(2));
    QCOMPARE(TestBytes::u8(sp, 2084 + 25), quint8(1));
    QVERIFY(f.rows().contains(QStringLiteral("本组态工程使用全局宏.......")));
}

void TstGlobalMacros::aListLongerThanTheMacrosIsToldInTheManagerAndTheCompile_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<int>("entries");
    QTest::addColumn<QString>("warning");   // empty: none
    // Two macros in the list (a library counts): the panel runs a table of two entries, not of three.
    QTest::newRow("global, as many as macros") << true << 2 << QString();
    QTest::newRow("global, one more")
        << true << 3 << QStringLiteral("全局宏列表有3项，多于工程的2个宏指令和函数库：面板不运行任何全局宏，请删去重复的项");
    QTest::newRow("init, as many as macros") << false << 2 << QString();
    QTest::newRow("init, one more")
        << false << 3 << QStringLiteral("初始化宏列表有3项，多于工程的2个宏指令和函数库：面板不运行任何宏指令，请删去重复的项");
}

// One macro listed again and again: the manager says so once the list outgrows the macros,
// and the compile warns, naming the list and both counts.
void TstGlobalMacros::aListLongerThanTheMacrosIsToldInTheManagerAndTheCompile()
{
    QFETCH(bool, global);
    QFETCH(int, entries);
    QFETCH(QString, warning);
    CompileFixture f;
    f.addScene(QStringLiteral("画面1"));
    f.project.macros << macro(QStringLiteral("lib"), false) << macro(QStringLiteral("Pump"));
    QWidget parent;
    MacroActions actions(f.project, &parent);
    QList<bool> told;
    QString text;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        if (auto *manager = qobject_cast<MacroListDialog *>(&d)) {
            for (int i = 0; i < entries; ++i) {
                told << !manager->overLabel->isHidden();
                manager->addButton->click();
            }
            told << !manager->overLabel->isHidden();
            text = manager->overLabel->text();
            // Taking one back quiets it again.
            manager->table->setCurrentCell(0, 0);
            manager->deleteButton->click();
            told << !manager->overLabel->isHidden();
            f.project.undoStack->undo();
            return int(QDialog::Accepted);
        }
        d.findChild<QComboBox *>(QStringLiteral("comboBox_name"))->setCurrentText(QStringLiteral("Pump"));
        d.accept();
        return d.result();
    });
    if (global)
        actions.on_action_GlobalMacro_triggered();
    else
        actions.on_action_InitMacro_triggered();
    const int listed = int(global ? f.project.systemParams->globalMacros.size() : f.project.systemParams->initMacros.size());
    QCOMPARE(listed, entries);
    const bool over = !warning.isEmpty();
    QList<bool> expected(entries + 1, false);
    expected.last() = over;
    expected << false;
    QCOMPARE(told, expected);
    QCOMPARE(text, over ? QStringLiteral("列表有3项，多于工程的2个宏指令和函数库：%1，请删去重复的项")
                              .arg(global ? QStringLiteral("面板不运行任何全局宏") : QStringLiteral("面板不运行任何宏指令"))
                        : QString());

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QByteArray sp = f.read(QStringLiteral("SysPara.dat"));
    QCOMPARE(TestBytes::u8(sp, global ? 1312 : 2084), quint8(entries));
    QStringList warnings;
    for (const TestCompileHost::Row &row : std::as_const(f.host.rows)) {
        if (row.type == MSG_WARNING)
            warnings << row.text;
    }
    QCOMPARE(warnings, over ? QStringList{warning} : QStringList());
}

VTL_TEST_MAIN(TstGlobalMacros)
#include "tst_globalmacros.moc"
