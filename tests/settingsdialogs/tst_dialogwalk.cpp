// The block settings dialogs walked widget by widget: every editable check box, choice,
// number and address is set away from what the dialog opened with; after OK a dialog opened
// again on the stored block shows every one of them, and after Cancel the block is as it was.
#include "common/testmain.h"
#include "common/dialogwalk.h"
#include "settingsfixture.h"

#include "core/alarmrecords.h"
#include "core/reciperecords.h"
#include "core/systemsettings.h"
#include "dialogs/settings/bitalarmdialog.h"
#include "dialogs/settings/clockpropertydialog.h"
#include "dialogs/settings/condalarmdialog.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/settings/hmistatusdialog.h"
#include "dialogs/settings/plccontroldialog.h"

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

VTL_TEST_MAIN(TestDialogWalk)
#include "tst_dialogwalk.moc"
