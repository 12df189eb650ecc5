// The block settings dialogs walked widget by widget: every editable check box, choice,
// number and address is set away from what the dialog opened with; after OK a dialog opened
// again on the stored block shows every one of them, and after Cancel the block is as it was.
#include "common/testmain.h"
#include "common/dialogwalk.h"
#include "dialogs/buttonwalk.h"
#include "settingsfixture.h"

#include "core/alarmrecords.h"
#include "core/reciperecords.h"
#include "core/systemsettings.h"
#include "dialogs/settings/bitalarmdialog.h"
#include "dialogs/settings/clockpropertydialog.h"
#include "dialogs/settings/condalarmdialog.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/settings/hisdatalogpropertydialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "core/vtlfiledialog.h"
#include "dialogs/settings/hmistatusdialog.h"
#include "dialogs/settings/plccontroldialog.h"

#include <QTabWidget>
#include <QtTest>

#include <functional>

namespace {

struct DialogCase
{
    const char *name;
    // Widgets the walk leaves alone, so that the ones they would disable are walked too.
    QStringList leave;
    // Opens the dialog on the case's block, runs the step on it, and says whether the block
    // now differs from the one it started from.
    std::function<bool(SettingsFixture &, const std::function<void(QDialog &)> &)> run;
};

template <class Dialog, class Block>
DialogCase dialogCase(const char *name, Block *(*blockOf)(SettingsFixture &), const QStringList &leave = {})
{
    return {name, leave, [blockOf](SettingsFixture &f, const std::function<void(QDialog &)> &step) {
                Block *block = blockOf(f);
                const Block before = *block;
                Dialog d(f.project, block);
                step(d);
                return !(*block == before);
            }};
}

// Every tab shown once, as a user looks at the pages before editing them (a page of channels
// shows the first channel when its tab comes up), and the first tab again.
void visitTabs(QDialog &d)
{
    for (QTabWidget *tabs : d.findChildren<QTabWidget *>()) {
        for (int i = 1; i < tabs->count(); ++i)
            tabs->setCurrentIndex(i);
        tabs->setCurrentIndex(0);
    }
}

// A record of a list that holds two, named apart, as the project tree opens the second one.
template <class Dialog, class Block>
DialogCase listCase(const char *name, QVector<Block> &(*listOf)(SettingsFixture &),
                    void (*name2)(Block &, const QString &), const QStringList &leave = {})
{
    return {name, leave, [listOf, name2](SettingsFixture &f, const std::function<void(QDialog &)> &step) {
                QVector<Block> &list = listOf(f);
                if (list.size() != 2) {
                    list = {Block(), Block()};
                    name2(list[0], "First");
                    name2(list[1], "Second");
                }
                const QVector<Block> before = list;
                Dialog d(f.project, &list[1], 1);
                visitTabs(d);
                step(d);
                return !(list == before);
            }};
}

DataTransProperty g_entry;

QVector<DialogCase> dialogCases()
{
    return {
        dialogCase<ClockPropertyDialog, ClockProperty>("clock", [](SettingsFixture &f) { return &f.settings().clock; }),
        // Writing off and the read side timed: its interval is reachable.
        dialogCase<ClockPropertyDialog, ClockProperty>(
            "clock, read side", [](SettingsFixture &f) { return &f.settings().clock; },
            {"bWriteToPLC", "bReadByAddrTrigger"}),
        dialogCase<HMIStatusDialog, PanelStatusProperty>(
            "panel status", [](SettingsFixture &f) { return &f.settings().panelStatus; }),
        dialogCase<PLCControlDialog, PLCControlProperty>(
            "panel control", [](SettingsFixture &f) { return &f.settings().plcControl; }),
        dialogCase<DataTransPropertyDialog, DataTransProperty>("data transmission",
                                                               [](SettingsFixture &) { return &g_entry; }),
        dialogCase<BitAlarmDialog, BitAlarmProperty>("bit alarm",
                                                     [](SettingsFixture &f) { return &f.settings().bitAlarm; }),
        dialogCase<CondAlarmDialog, CondAlarmProperty>("condition alarm",
                                                       [](SettingsFixture &f) { return &f.settings().condAlarm; }),
        listCase<RecipePropertyDialog, RecipeProperty>(
            "second recipe", [](SettingsFixture &f) -> QVector<RecipeProperty> & { return f.settings().vRecipe; },
            [](RecipeProperty &r, const QString &n) { r.sRecipeName = n; }),
        listCase<HisdatalogPropertyDialog, HisdatalogProperty>(
            "second data collection",
            [](SettingsFixture &f) -> QVector<HisdatalogProperty> & { return f.settings().vHisdatalog; },
            [](HisdatalogProperty &r, const QString &n) { r.sHisdatalogName = n; }),
    };
}

} // namespace

class TestDialogWalk : public QObject
{
    Q_OBJECT
private slots:
    void okKeepsEveryWidget_data();
    void okKeepsEveryWidget();
    void cancelKeepsTheBlock_data() { okKeepsEveryWidget_data(); }
    void cancelKeepsTheBlock();
    void keypadsThroughTheirButtons_data();
    void keypadsThroughTheirButtons();
};

void TestDialogWalk::okKeepsEveryWidget_data()
{
    QTest::addColumn<int>("index");
    const QVector<DialogCase> cases = dialogCases();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestDialogWalk::okKeepsEveryWidget()
{
    QFETCH(int, index);
    SettingsFixture f;
    g_entry = DataTransProperty();
    const DialogCase c = dialogCases().at(index);
    QMap<QString, QString> set;
    QMap<QString, QString> opened;
    bool accepted = false;
    const bool changed = c.run(f, [&](QDialog &d) {
        opened = DialogWalk::shownValues(d);
        DialogWalk::setEveryWidget(d, c.leave);
        set = DialogWalk::shownValues(d);
        DialogWalk::press(d, true);
        accepted = d.result() == QDialog::Accepted;
    });
    QVERIFY2(accepted, qPrintable(f.boxTexts().join("; ")));
    QVERIFY(changed);
    QMap<QString, QString> reopened;
    c.run(f, [&](QDialog &d) { reopened = DialogWalk::shownValues(d); });
    QStringList differ;
    int moved = 0;
    for (auto it = set.cbegin(); it != set.cend(); ++it) {
        // A widget the walk left alone may show a stored form of what it held (an empty
        // limit shows 0), so only the moved ones are compared.
        if (opened.value(it.key()) == it.value())
            continue;
        ++moved;
        if (reopened.value(it.key()) != it.value())
            differ << QString("%1: set %2, shows %3").arg(it.key(), it.value(), reopened.value(it.key()));
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join("; ")));
    QVERIFY(moved > 0);
}

void TestDialogWalk::cancelKeepsTheBlock()
{
    QFETCH(int, index);
    SettingsFixture f;
    g_entry = DataTransProperty();
    const DialogCase c = dialogCases().at(index);
    const bool changed = c.run(f, [&](QDialog &d) {
        DialogWalk::setEveryWidget(d, c.leave);
        DialogWalk::press(d, false);
    });
    QVERIFY(!changed);
}

void TestDialogWalk::keypadsThroughTheirButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("everyOption");
    // Clicked after every option is on: a trigger chosen in place of a time, a tick taken off.
    QTest::addColumn<QStringList>("choices");
    const QVector<DialogCase> cases = dialogCases();
    for (int i = 0; i < cases.size(); ++i) {
        QTest::newRow(cases[i].name) << i << false << QStringList();
        QTest::newRow(qPrintable(QString("%1, every option on").arg(cases[i].name))) << i << true << QStringList();
    }
    const auto indexOf = [&cases](const char *name) {
        for (int i = 0; i < cases.size(); ++i)
            if (QLatin1String(cases[i].name) == QLatin1String(name))
                return i;
        return -1;
    };
    QTest::newRow("clock, written by trigger") << indexOf("clock") << true << QStringList{"bWriteByAddrTrigger"};
    QTest::newRow("clock, read by trigger") << indexOf("clock, read side") << true << QStringList{"bReadByAddrTrigger"};
    QTest::newRow("data transmission by trigger") << indexOf("data transmission") << true << QStringList{"bAddrTrigger"};
    QTest::newRow("data collection by trigger") << indexOf("second data collection") << true << QStringList{"bTriggerAddr"};
    QTest::newRow("recipe read from an address of its own")
        << indexOf("second recipe") << true << QStringList{"bRaddrSameWaddr"};
}

// Every address button of each settings dialog, as the user clicks it (with every option ticked
// too, so that the buttons the ticks enable are reached): a keypad left changes nothing; one
// answered puts its address, one unlike every other, in its field alone, and OK stores it, so
// the dialog opened again shows it; a keypad opened on a typed address starts from it and, left,
// keeps it.
void TestDialogWalk::keypadsThroughTheirButtons()
{
    QFETCH(int, index);
    QFETCH(bool, everyOption);
    QFETCH(QStringList, choices);
    SettingsFixture f;
    // The import and export buttons are clicked too: their file dialogs choose nothing.
    VtlDialogs::setFileAnswerer([](const VtlDialogs::FileRequest &) { return QString(); });
    g_entry = DataTransProperty();
    const DialogCase c = dialogCases().at(index);
    const auto prepare = [&](QDialog &d) {
        if (everyOption)
            ButtonWalk::switchOnEvery(d, c.leave);
        for (const QString &name : choices)
            QVERIFY2(DialogWalk::choose(d, name), qPrintable(name));
    };
    QStringList faults, keypads;
    c.run(f, [&](QDialog &d) {
        prepare(d);
        const QVector<ButtonWalk::Click> clicks = ButtonWalk::clickEach(d, ButtonWalk::buttonNames(d, c.leave), false);
        faults = ButtonWalk::cancelFaults(clicks) + ButtonWalk::silentFaults(clicks);
        keypads = ButtonWalk::opening(clicks, ButtonWalk::Opens::Keypad);
        DialogWalk::press(d, false);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // Some dialogs enable their keypads with a tick only.
    if (keypads.isEmpty() && !everyOption)
        return;
    QVERIFY(!keypads.isEmpty());

    QVector<ButtonWalk::Click> clicks;
    bool accepted = false;
    const bool changed = c.run(f, [&](QDialog &d) {
        prepare(d);
        clicks = ButtonWalk::clickEach(d, keypads, true);
        faults = ButtonWalk::answerFaults(clicks);
        DialogWalk::press(d, true);
        accepted = d.result() == QDialog::Accepted;
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY2(accepted, qPrintable(f.boxTexts().join("; ")));
    QVERIFY(changed);
    c.run(f, [&](QDialog &d) {
        faults = ButtonWalk::reopenFaults(d, clicks);
        faults += ButtonWalk::typedFaults(d, clicks, 40);
        DialogWalk::press(d, false);
    });
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

VTL_TEST_MAIN(TestDialogWalk)
#include "tst_dialogwalk.moc"
