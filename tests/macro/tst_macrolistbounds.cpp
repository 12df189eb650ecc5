// The global and init macro managers at their edges: the last entry each list holds and the
// first it refuses, the period and count typed on their bounds and one past, the entry shown
// again on a change, the row a delete takes, and the states in which no manager opens.
#include "compiler/compilefixture.h"
#include "common/layoutlook.h"
#include "common/testmain.h"
#include "macroeditor/globalscriptdlg.h"
#include "controllers/macro/macroactions.h"
#include "macro/macronames.h"
#include "project/settingseditors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

MacroRecord builtMacroForLists(const QString &name, bool isMacro = true)
{
    MacroRecord m;
    m.sName = name;
    m.isMacro = isMacro;
    if (isMacro)
        m.sSource = MacroNames::newMacroTemplate();
    m.setCompiled(isMacro);
    return m;
}

GlobalScript globalEntryOf(const QString &name, int rate, int count, const QString &address = QString())
{
    GlobalScript g;
    g.sMacroName = name;
    g.sEntry = QStringLiteral("MACRO_MAIN");
    g.nRunRate = rate;
    g.nRunCount = count;
    g.bAddrControl = !address.isEmpty();
    g.nControlOn = g.bAddrControl ? 1 : 0;
    g.controlAddr.sShowAddr = address.isEmpty() ? QStringLiteral("LB0") : address;
    return g;
}

InitScript initEntryOf(const QString &name)
{
    InitScript i;
    i.sMacroName = name;
    return i;
}

// Replaces a spin box's text by keys, as a user selects it and types.
void typeIntoSpin(QSpinBox *spin, const QString &keys)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClick(spin, Qt::Key_Delete);
    QTest::keyClicks(spin, keys);
    spin->interpretText();
}

struct ListsFixture
{
    CompileFixture f;
    QWidget parent;
    MacroActions actions{f.project, &parent};
    // What the manager does while it is open, and what each entry dialog it opens does.
    std::function<void(MacroListDialog &)> onManager;
    std::function<int(QDialog &)> onEntry;
    int managersOpened = 0;
    int entriesOpened = 0;

    ListsFixture()
    {
        f.addScene(QStringLiteral("画面1"));
        f.project.macros << builtMacroForLists(QStringLiteral("lib"), false) << builtMacroForLists(QStringLiteral("Pump"))
                         << builtMacroForLists(QStringLiteral("Fan")) << builtMacroForLists(QStringLiteral("Init"));
        VtlDialogs::setDialogAnswerer([this](QDialog &d) {
            if (auto *manager = qobject_cast<MacroListDialog *>(&d)) {
                ++managersOpened;
                if (onManager)
                    onManager(*manager);
                return int(QDialog::Accepted);
            }
            ++entriesOpened;
            d.show();
            return onEntry ? onEntry(d) : int(QDialog::Rejected);
        });
    }
    void run(bool global)
    {
        SettingsEditors::runners[global ? SettingsEditors::GlobalMacroEditor : SettingsEditors::InitMacroEditor](
            f.project, &parent);
    }
    QVector<GlobalScript> &globals() { return f.project.systemParams->globalMacros; }
    QVector<InitScript> &inits() { return f.project.systemParams->initMacros; }
};

// OK on the entry dialog as it shows, clicked as the user clicks it.
int acceptEntryAsShown(QDialog &d)
{
    auto *ok = d.findChild<QPushButton *>(QStringLiteral("pushButton_ok"));
    if (!ok || !ok->isVisible())
        return int(QDialog::Rejected);
    QTest::mouseClick(ok, Qt::LeftButton);
    return d.result();
}

} // namespace

class TstMacroListBounds : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { TestEnv::resetSeams(); }
    void capacity_data();
    void capacity();
    void periodAndCountBounds_data();
    void periodAndCountBounds();
    void changeShowsTheEntry_data();
    void changeShowsTheEntry();
    void deleteTakesTheSelectedRow_data();
    void deleteTakesTheSelectedRow();
    void controlFieldsFollowTheCheck();
    void managerTableByMouseAndKeys_data();
    void managerTableByMouseAndKeys();
    void undoAndRedoMarkTheProject_data();
    void undoAndRedoMarkTheProject();
    void entryWithoutAMacroIsRefused_data();
    void entryWithoutAMacroIsRefused();
    void dialogsLook();
    void noManagerWithoutAnOpenIdleProject_data();
    void noManagerWithoutAnOpenIdleProject();
};

void TstMacroListBounds::capacity_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<int>("capacity");
    QTest::newRow("global macros") << true << 64;
    QTest::newRow("init macros") << false << 16;
}

// One below the capacity an add is taken; at the capacity it is refused with the number
// named, before any entry dialog opens, and the list and the undo stack stay as they were.
void TstMacroListBounds::capacity()
{
    QFETCH(bool, global);
    QFETCH(int, capacity);
    ListsFixture x;
    for (int k = 0; k < capacity - 1; ++k) {
        if (global)
            x.globals() << globalEntryOf(QStringLiteral("Pump"), 1 + k % 200, k);
        else
            x.inits() << initEntryOf(QStringLiteral("Init"));
    }
    x.onEntry = [](QDialog &d) {
        auto *name = d.findChild<QComboBox *>(QStringLiteral("comboBox_name"));
        name->setCurrentIndex(name->findText(QStringLiteral("Fan")));
        return acceptEntryAsShown(d);
    };
    x.onManager = [](MacroListDialog &m) { m.addButton->click(); };
    x.f.boxes.clear();
    x.run(global);
    QCOMPARE(x.f.boxes.size(), 0);
    QCOMPARE(x.entriesOpened, 1);
    QCOMPARE(global ? x.globals().size() : x.inits().size(), capacity);
    QCOMPARE(global ? x.globals().last().sMacroName : x.inits().last().sMacroName, QString("Fan"));
    QCOMPARE(x.f.project.undoStack->count(), 1);

    const QVector<GlobalScript> globalsBefore = x.globals();
    const QVector<InitScript> initsBefore = x.inits();
    x.f.project.saved = true;
    x.run(global);
    QCOMPARE(x.entriesOpened, 1);
    QCOMPARE(x.f.boxes.size(), 1);
    QVERIFY2(x.f.boxes.at(0).text.contains(QString::number(capacity)), qPrintable(x.f.boxes.at(0).text));
    QVERIFY(x.globals() == globalsBefore);
    QVERIFY(x.inits() == initsBefore);
    QCOMPARE(x.f.project.undoStack->count(), 1);
    QVERIFY(x.f.project.saved);

    // Every entry of the full list reaches the compiled tables.
    QVERIFY(x.f.compile());
    QVERIFY2(x.f.succeeded(), qPrintable(x.f.rows().join('\n')));
    QFile file(x.f.file(QStringLiteral("SysPara.dat")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray sp = file.readAll();
    QCOMPARE(int(quint8(sp.at(global ? 1312 : 2084))), capacity);
}

void TstMacroListBounds::periodAndCountBounds_data()
{
    QTest::addColumn<QString>("rateKeys");
    QTest::addColumn<QString>("countKeys");
    QTest::addColumn<int>("rate");
    QTest::addColumn<int>("count");
    // The period is one byte of 100 ms steps, at least one; the count two bytes, 0 for ever.
    QTest::newRow("lowest") << "1" << "0" << 1 << 0;
    QTest::newRow("highest") << "255" << "65535" << 255 << 65535;
    QTest::newRow("one past the highest") << "256" << "65536" << 25 << 6553;
    QTest::newRow("below the lowest") << "0" << "-1" << 7 << 1;
}

// What the keys leave in the fields is what the entry holds and the compile writes.
void TstMacroListBounds::periodAndCountBounds()
{
    QFETCH(QString, rateKeys);
    QFETCH(QString, countKeys);
    QFETCH(int, rate);
    QFETCH(int, count);
    ListsFixture x;
    x.onEntry = [&](QDialog &d) {
        auto &g = static_cast<newGlobalScriptDlg &>(d);
        // A start away from both bounds: a refused key leaves this value.
        g.rateSpin->setValue(7);
        g.countSpin->setValue(9);
        typeIntoSpin(g.rateSpin, rateKeys);
        typeIntoSpin(g.countSpin, countKeys);
        return acceptEntryAsShown(d);
    };
    x.onManager = [](MacroListDialog &m) { m.addButton->click(); };
    x.run(true);
    QCOMPARE(x.globals().size(), 1);
    QCOMPARE(x.globals().at(0).nRunRate, rate);
    QCOMPARE(x.globals().at(0).nRunCount, count);
    QVERIFY(x.f.compile());
    QVERIFY2(x.f.succeeded(), qPrintable(x.f.rows().join('\n')));
    QFile file(x.f.file(QStringLiteral("SysPara.dat")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray sp = file.readAll();
    QCOMPARE(int(quint8(sp.at(1317))), rate);
    QCOMPARE(qFromLittleEndian<qint32>(sp.constData() + 1324), count);
}

void TstMacroListBounds::changeShowsTheEntry_data()
{
    QTest::addColumn<int>("row");
    QTest::newRow("first") << 0;
    QTest::newRow("middle") << 1;
    QTest::newRow("last") << 2;
}

// A change opens on the selected entry with each of its fields; a field changed there is
// the only one that changes, and the neighbours keep theirs.
void TstMacroListBounds::changeShowsTheEntry()
{
    QFETCH(int, row);
    ListsFixture x;
    x.globals() = {globalEntryOf("Pump", 3, 11), globalEntryOf("Fan", 200, 0, "LB17"), globalEntryOf("Init", 1, 65535, "LB4095")};
    x.inits() = {initEntryOf("Fan"), initEntryOf("Init"), initEntryOf("Pump")};
    const QVector<GlobalScript> globalsBefore = x.globals();
    const QVector<InitScript> initsBefore = x.inits();
    GlobalScript shown;
    QString shownInit;
    x.onEntry = [&](QDialog &d) {
        auto *name = d.findChild<QComboBox *>(QStringLiteral("comboBox_name"));
        if (auto *g = qobject_cast<newGlobalScriptDlg *>(&d)) {
            shown.sMacroName = name->currentText();
            shown.nRunRate = g->rateSpin->value();
            shown.nRunCount = g->countSpin->value();
            shown.bAddrControl = g->controlCheck->isChecked();
            shown.controlAddr.sShowAddr = g->addressEdit->text();
            typeIntoSpin(g->countSpin, QStringLiteral("42"));
        } else {
            shownInit = name->currentText();
            name->setCurrentIndex(name->findText(QStringLiteral("Pump") == shownInit ? "Fan" : "Pump"));
        }
        return acceptEntryAsShown(d);
    };
    x.onManager = [&](MacroListDialog &m) {
        m.table->setCurrentCell(row, 0);
        m.changeButton->click();
    };
    x.run(true);
    const GlobalScript &was = globalsBefore.at(row);
    QCOMPARE(shown.sMacroName, was.sMacroName);
    QCOMPARE(shown.nRunRate, was.nRunRate);
    QCOMPARE(shown.nRunCount, was.nRunCount);
    QCOMPARE(shown.bAddrControl, was.bAddrControl);
    QCOMPARE(shown.controlAddr.sShowAddr, was.controlAddr.sShowAddr);
    for (int r = 0; r < 3; ++r) {
        GlobalScript expected = globalsBefore.at(r);
        if (r == row)
            expected.nRunCount = 42;
        QCOMPARE(x.globals().at(r).sMacroName, expected.sMacroName);
        QCOMPARE(x.globals().at(r).nRunRate, expected.nRunRate);
        QCOMPARE(x.globals().at(r).nRunCount, expected.nRunCount);
        QCOMPARE(x.globals().at(r).bAddrControl, expected.bAddrControl);
        QCOMPARE(x.globals().at(r).controlAddr.sShowAddr, expected.controlAddr.sShowAddr);
    }

    x.run(false);
    QCOMPARE(shownInit, initsBefore.at(row).sMacroName);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(x.inits().at(r).sMacroName,
                 r == row ? QString(shownInit == "Pump" ? "Fan" : "Pump") : initsBefore.at(r).sMacroName);
    QCOMPARE(x.f.project.undoStack->count(), 2);
    // Undone in turn: the init change, then the global one.
    x.f.project.undoStack->undo();
    QVERIFY(x.inits() == initsBefore);
    QCOMPARE(x.globals().at(row).nRunCount, 42);
    x.f.project.undoStack->undo();
    QVERIFY(x.globals() == globalsBefore);
}

void TstMacroListBounds::deleteTakesTheSelectedRow_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<int>("row");
    for (bool global : {true, false})
        for (int row : {0, 1, 2})
            QTest::addRow("%s row %d", global ? "global" : "init", row) << global << row;
}

// The selected row goes, the others keep their order; the selection stays on a row, so a
// second delete takes the row that came after (or the new last).
void TstMacroListBounds::deleteTakesTheSelectedRow()
{
    QFETCH(bool, global);
    QFETCH(int, row);
    ListsFixture x;
    const QStringList names = {"Pump", "Fan", "Init"};
    for (int r = 0; r < 3; ++r) {
        x.globals() << globalEntryOf(names.at(r), r + 1, r);
        x.inits() << initEntryOf(names.at(r));
    }
    const auto listed = [&] {
        QStringList shown;
        if (global)
            for (const GlobalScript &g : x.globals())
                shown << g.sMacroName;
        else
            for (const InitScript &i : x.inits())
                shown << i.sMacroName;
        return shown;
    };
    QStringList tableAfterFirst;
    x.onManager = [&](MacroListDialog &m) {
        m.table->setCurrentCell(row, 0);
        m.deleteButton->click();
        for (int r = 0; r < m.table->rowCount(); ++r)
            tableAfterFirst << m.table->item(r, 0)->text();
        m.deleteButton->click();
    };
    x.run(global);
    QStringList afterFirst = names;
    afterFirst.removeAt(row);
    QCOMPARE(tableAfterFirst, afterFirst);
    QStringList afterSecond = afterFirst;
    afterSecond.removeAt(qMin(row, int(afterFirst.size()) - 1));
    QCOMPARE(listed(), afterSecond);
    QCOMPARE(global ? x.inits().size() : x.globals().size(), 3);
    QCOMPARE(x.f.project.undoStack->count(), 2);
    x.f.project.undoStack->undo();
    QCOMPARE(listed(), afterFirst);
    x.f.project.undoStack->undo();
    QCOMPARE(listed(), names);
}

// Type and address are offered only while a bit gates the macro; an entry without the gate
// keeps the default bit, whatever was typed.
void TstMacroListBounds::controlFieldsFollowTheCheck()
{
    ListsFixture x;
    GlobalScript entry = globalEntryOf("Pump", 5, 0);
    newGlobalScriptDlg d(x.f.project, &entry);
    const QList<QWidget *> gated = {d.typeCombo, d.addressEdit, d.addressButton};
    for (QWidget *w : gated)
        QVERIFY(!w->isEnabled());
    d.controlCheck->click();
    for (QWidget *w : gated)
        QVERIFY(w->isEnabled());
    d.addressEdit->setText("LB9");
    d.controlCheck->click();
    for (QWidget *w : gated)
        QVERIFY(!w->isEnabled());
    d.accept();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    QVERIFY(!entry.bAddrControl);
    QCOMPARE(entry.nControlOn, 0);
    QCOMPARE(entry.controlAddr.sShowAddr, QString("LB0"));

    GlobalScript gatedEntry = globalEntryOf("Fan", 5, 0, "LB33");
    newGlobalScriptDlg again(x.f.project, &gatedEntry);
    QVERIFY(again.typeCombo->isEnabled() && again.addressEdit->isEnabled() && again.addressButton->isEnabled());
    QCOMPARE(again.addressEdit->text(), QString("LB33"));
}

// The four dialogs as shown: fields side by side, the closing buttons at the right with
// Cancel after OK, the managers' lists filling their width; Enter on an entry is OK.
void TstMacroListBounds::managerTableByMouseAndKeys_data()
{
    QTest::addColumn<bool>("global");
    QTest::newRow("global macros") << true;
    QTest::newRow("init macros") << false;
}

// A click anywhere in a row selects that whole row; keys typed on the table edit no cell; a
// double click opens that row's entry and no cell editor; Close closes the manager.
void TstMacroListBounds::managerTableByMouseAndKeys()
{
    QFETCH(bool, global);
    ListsFixture x;
    const QStringList names = {"Pump", "Fan", "Init"};
    for (int r = 0; r < 3; ++r) {
        x.globals() << globalEntryOf(names.at(r), r + 1, r);
        x.inits() << initEntryOf(names.at(r));
    }
    QStringList entriesShown;
    x.onEntry = [&](QDialog &d) {
        entriesShown << d.findChild<QComboBox *>(QStringLiteral("comboBox_name"))->currentText();
        return int(QDialog::Rejected);
    };
    bool closed = false;
    x.onManager = [&](MacroListDialog &m) {
        m.show();
        QVERIFY(QTest::qWaitForWindowActive(&m));
        QTableWidget *t = m.table;
        const auto texts = [t] {
            QStringList all;
            for (int r = 0; r < t->rowCount(); ++r)
                for (int c = 0; c < t->columnCount(); ++c)
                    all << t->item(r, c)->text();
            return all;
        };
        const QStringList before = texts();
        const auto editorOpen = [t] {
            for (QLineEdit *e : t->viewport()->findChildren<QLineEdit *>())
                if (e->isVisible())
                    return true;
            return false;
        };
        const int lastColumn = t->columnCount() - 1;
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, t->visualItemRect(t->item(1, lastColumn)).center());
        QCOMPARE(t->currentRow(), 1);
        QCOMPARE(t->selectedItems().size(), t->columnCount());
        for (QTableWidgetItem *i : t->selectedItems())
            QCOMPARE(i->row(), 1);
        for (const auto key : {Qt::Key_Z, Qt::Key_F2, Qt::Key_1})
            QTest::keyClick(t, key);
        QVERIFY(!editorOpen());
        QCOMPARE(texts(), before);
        // A double click as the finger makes it: a click, the second press, and the lift.
        const QPoint third = t->visualItemRect(t->item(2, lastColumn)).center();
        QTest::mouseClick(t->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseDClick(t->viewport(), Qt::LeftButton, {}, third);
        QTest::mouseRelease(t->viewport(), Qt::LeftButton, {}, third);
        QCOMPARE(entriesShown, QStringList{names.at(2)});
        QVERIFY(!editorOpen());
        QCOMPARE(texts(), before);
        auto *close = m.findChild<QPushButton *>(QStringLiteral("pushButton_close"));
        QVERIFY(close);
        QTest::mouseClick(close, Qt::LeftButton);
        closed = !m.isVisible() && m.result() == QDialog::Accepted;
    };
    x.run(global);
    QCOMPARE(x.managersOpened, 1);
    QVERIFY(closed);
    QCOMPARE(x.f.project.undoStack->count(), 0);
}

void TstMacroListBounds::undoAndRedoMarkTheProject_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<QString>("edit");
    for (bool global : {true, false})
        for (const char *edit : {"add", "change", "delete"})
            QTest::addRow("%s, %s", global ? "global" : "init", edit) << global << QString::fromLatin1(edit);
}

// Each edit of a manager is one undo step; undoing or redoing it on a saved project changes
// the lists back or again and marks the project as changed, so that it is saved once more.
void TstMacroListBounds::undoAndRedoMarkTheProject()
{
    QFETCH(bool, global);
    QFETCH(QString, edit);
    ListsFixture x;
    x.globals() << globalEntryOf("Pump", 2, 0) << globalEntryOf("Fan", 3, 1);
    x.inits() << initEntryOf("Pump") << initEntryOf("Fan");
    x.onEntry = [](QDialog &d) {
        auto *name = d.findChild<QComboBox *>(QStringLiteral("comboBox_name"));
        name->setCurrentIndex(name->findText(QStringLiteral("Init")));
        return acceptEntryAsShown(d);
    };
    x.onManager = [&](MacroListDialog &m) {
        m.table->setCurrentCell(1, 0);
        (edit == "add" ? m.addButton : edit == "change" ? m.changeButton : m.deleteButton)->click();
    };
    const QVector<GlobalScript> globalsBefore = x.globals();
    const QVector<InitScript> initsBefore = x.inits();
    x.f.project.setSaved(true);
    x.run(global);
    QVERIFY(!x.f.project.saved);
    QCOMPARE(x.f.project.undoStack->count(), 1);
    const QVector<GlobalScript> globalsAfter = x.globals();
    const QVector<InitScript> initsAfter = x.inits();
    QVERIFY(global ? globalsAfter != globalsBefore : initsAfter != initsBefore);
    QVERIFY(global ? initsAfter == initsBefore : globalsAfter == globalsBefore);

    x.f.project.setSaved(true);
    x.f.project.undoStack->undo();
    QVERIFY(!x.f.project.saved);
    QVERIFY(x.globals() == globalsBefore && x.inits() == initsBefore);
    x.f.project.setSaved(true);
    x.f.project.undoStack->redo();
    QVERIFY(!x.f.project.saved);
    QVERIFY(x.globals() == globalsAfter && x.inits() == initsAfter);
}

void TstMacroListBounds::entryWithoutAMacroIsRefused_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<bool>("libraryOnly");   // a function library, never run alone, or nothing
    for (bool global : {true, false})
        for (bool library : {true, false})
            QTest::addRow("%s, %s", global ? "global" : "init", library ? "a library only" : "no macro")
                << global << library;
}

// With no macro to run, OK on the entry asks for one and the entry stays open; nothing is added.
void TstMacroListBounds::entryWithoutAMacroIsRefused()
{
    QFETCH(bool, global);
    QFETCH(bool, libraryOnly);
    ListsFixture x;
    x.f.project.macros.clear();
    if (libraryOnly)
        x.f.project.macros << builtMacroForLists(QStringLiteral("lib"), false);
    bool stayedOpen = false;
    int offered = -1;
    x.onEntry = [&](QDialog &d) {
        offered = d.findChild<QComboBox *>(QStringLiteral("comboBox_name"))->count();
        acceptEntryAsShown(d);
        stayedOpen = d.isVisible() && d.result() != QDialog::Accepted;
        return d.result();
    };
    x.onManager = [](MacroListDialog &m) { m.addButton->click(); };
    x.f.boxes.clear();
    x.run(global);
    QCOMPARE(x.entriesOpened, 1);
    QCOMPARE(offered, 0);
    QVERIFY(stayedOpen);
    QCOMPARE(x.f.boxes.size(), 1);
    QCOMPARE(x.f.boxes.at(0).text, QString("请选择一个宏指令"));
    QVERIFY(x.globals().isEmpty() && x.inits().isEmpty());
    QCOMPARE(x.f.project.undoStack->count(), 0);
}

void TstMacroListBounds::dialogsLook()
{
    ListsFixture x;
    x.globals() << globalEntryOf("Pump", 3, 1);
    x.inits() << initEntryOf("Init");
    GlobalScript g = globalEntryOf("Fan", 9, 2);
    InitScript i = initEntryOf("Fan");
    newGlobalScriptDlg global(x.f.project, &g);
    newInitScriptDlg init(x.f.project, &i);
    globalScriptDlg globals(x.f.project);
    initScriptDlg inits(x.f.project);
    for (QDialog *d : std::initializer_list<QDialog *>{&global, &init, &globals, &inits}) {
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d));
        const QStringList faults = LayoutLook::faultsOnEveryPage(d) + LayoutLook::tablesNotFilled(d)
                                   + (qobject_cast<MacroListDialog *>(d) ? QStringList() : LayoutLook::closingButtonsAside(d));
        QVERIFY2(faults.isEmpty(), qPrintable(d->objectName() + ": " + faults.join("; ")));
    }
    for (QDialog *d : std::initializer_list<QDialog *>{&global, &init}) {
        d->activateWindow();
        QTest::keyClick(d, Qt::Key_Return);
        QCOMPARE(d->result(), int(QDialog::Accepted));
    }
    QCOMPARE(g.nRunRate, 9);
    QCOMPARE(i.sMacroName, QString("Fan"));
}

void TstMacroListBounds::noManagerWithoutAnOpenIdleProject_data()
{
    QTest::addColumn<bool>("global");
    QTest::addColumn<QString>("state");
    for (bool global : {true, false})
        for (const char *state : {"open", "no project", "compiling", "no parameters"})
            QTest::addRow("%s %s", global ? "global" : "init", state) << global << QString(state);
}

void TstMacroListBounds::noManagerWithoutAnOpenIdleProject()
{
    QFETCH(bool, global);
    QFETCH(QString, state);
    ListsFixture x;
    SystemParams *params = x.f.project.systemParams;
    if (state == "no project")
        x.f.project.noProject = true;
    else if (state == "compiling")
        x.f.project.compiling = true;
    else if (state == "no parameters")
        x.f.project.systemParams = nullptr;
    x.onManager = [](MacroListDialog &m) { m.addButton->click(); };
    x.onEntry = acceptEntryAsShown;
    x.run(global);
    x.f.project.systemParams = params;
    x.f.project.noProject = false;
    x.f.project.compiling = false;
    const bool opens = state == "open";
    QCOMPARE(x.managersOpened, opens ? 1 : 0);
    QCOMPARE(global ? x.globals().size() : x.inits().size(), opens ? 1 : 0);
}

VTL_TEST_MAIN(TstMacroListBounds)
#include "tst_macrolistbounds.moc"
