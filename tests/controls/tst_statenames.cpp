// The count of a control's state names, which the selection asks of every selected control,
// against the names themselves: every kind with states, at no, one and many states, and at
// counts a damaged file may hold (below zero, above what the record has room for).
#include "common/testmain.h"
#include "controls/animation/animationitem.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "items/qitemgroup.h"

#include <QtTest>
#include <functional>
#include <memory>

// Each data row carries a maker rather than a control, so the test builds a fresh control per row
// and owns it through a unique_ptr. The count goes straight into the control's members, then
// stateNameCount() must equal the length of stateNames() in both languages.
class TestStateNames : public QObject
{
    Q_OBJECT

private slots:
    void countIsTheNamesSize_data();
    void countIsTheNamesSize();
};

namespace {

using StateNamesMake = std::function<QItemGroup *(int)>;

} // namespace

// QTest::addColumn and QFETCH need the type known to Qt's meta-type system. The macro specialises
// a Qt template, so it stands at global scope, after the alias and before the first use.
Q_DECLARE_METATYPE(StateNamesMake)

void TestStateNames::countIsTheNamesSize_data()
{
    QTest::addColumn<StateNamesMake>("make");
    QTest::addColumn<int>("count");
    const std::vector<std::pair<const char *, StateNamesMake>> kinds = {
        {"plain group", [](int) { return new QItemGroup; }},
        {"switch, multi-state", [](int n) {
             auto *s = new SwitchItem;
             // The operation type goes with the member that gets the count: multiOp for 5 here,
             // monitor for 1 in the next maker.
             s->nOperationType = 5;
             s->multiOp.nStateCount = n;
             return s;
         }},
        {"switch, monitored", [](int n) {
             auto *s = new SwitchItem;
             s->nOperationType = 1;
             s->monitor.nStateCount = n;
             return s;
         }},
        {"message display", [](int n) {
             auto *d = new QMessageShowAttr;
             d->nStateCount = qint16(n);
             return d;
         }},
        {"drop-down list", [](int n) {
             auto *d = new DropDownListItem;
             d->stateCount = n;
             return d;
         }},
        {"animation", [](int n) {
             auto *a = new AnimationItem;
             a->params.stateCount = qint16(n);
             return a;
         }},
        {"multi-function button", [](int n) {
             auto *b = new MfBtnItem;
             b->indicator.nStateCount = n;
             return b;
         }},
        {"picture display", [](int n) {
             auto *p = new ImageItem;
             // The list's own length is the count here, and a list cannot have a negative size, so
             // -2 gives no entries.
             p->stateEntries.resize(qMax(0, n));
             return p;
         }},
    };
    for (const auto &[name, make] : kinds) {
        for (int count : {0, 1, 3, 40, -2})
            QTest::addRow("%s, %d", name, count) << make << count;
    }
}

void TestStateNames::countIsTheNamesSize()
{
    QFETCH(StateNamesMake, make);
    QFETCH(int, count);
    const std::unique_ptr<QItemGroup> control(make(count));
    for (bool english : {false, true}) {
        englishUi = english;
        QCOMPARE(control->stateNameCount(), int(control->stateNames().size()));
    }
    // The flag is global, and the next row makes its control before the loop sets the flag again.
    englishUi = false;
}

VTL_TEST_MAIN(TestStateNames)
#include "tst_statenames.moc"
