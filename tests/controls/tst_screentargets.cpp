// The screens that controls name: a switch's screen operation and a multi-function button's
// screen steps, over every operation kind and screen action, both control kinds, the step
// bound of the record and the controls that name no screen.
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/screentargets.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "format/controlpara.h"
#include "format/mfbutton.h"
#include "items/controlids.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"

#include <QtTest>

#include <memory>

namespace {

SwitchItem *screenSwitch(int operationType, int operation, const QString &name)
{
    auto *s = new SwitchItem;
    s->nOperationType = operationType;
    s->screenOp.nOperation = operation;
    s->screenOp.sScreenName = name;
    return s;
}

MfBtnOperation step(int kind, int action, const QString &name)
{
    MfBtnOperation op;
    op.kind = qint16(kind);
    op.screenAction = action;
    op.targetName = name;
    return op;
}

} // namespace

class TestScreenTargets : public QObject
{
    Q_OBJECT
private slots:
    void init() { TestEnv::resetSeams(); }

    // A switch is a target when its screen operation jumps to a screen or opens a window.
    void aSwitchUsesItsScreenOnlyWhenItJumpsOrOpens_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("operation");
        QTest::addColumn<bool>("used");
        QTest::newRow("screen: jump") << int(CTL_SWITCH_FN_SCREEN) << 0 << true;
        QTest::newRow("screen: back") << int(CTL_SWITCH_FN_SCREEN) << 1 << false;
        QTest::newRow("screen: open window") << int(CTL_SWITCH_FN_SCREEN) << 2 << true;
        QTest::newRow("screen: close window") << int(CTL_SWITCH_FN_SCREEN) << 3 << false;
        QTest::newRow("bit, jump kept") << int(CTL_SWITCH_FN_BIT) << 0 << false;
        QTest::newRow("word, open kept") << int(CTL_SWITCH_FN_WORD) << 2 << false;
        QTest::newRow("function, jump kept") << int(CTL_SWITCH_FN_FUNCTION) << 0 << false;
    }
    void aSwitchUsesItsScreenOnlyWhenItJumpsOrOpens()
    {
        QFETCH(int, type);
        QFETCH(int, operation);
        QFETCH(bool, used);
        std::unique_ptr<SwitchItem> s(screenSwitch(type, operation, "Pump"));
        const QList<QGraphicsItem *> items{s.get()};
        const QList<ScreenTargets::Target> u = ScreenTargets::used(items);
        QCOMPARE(u.size(), used ? 1 : 0);
        if (used) {
            QCOMPARE(u.first().control, s.get());
            QCOMPARE(ScreenTargets::name(u.first()), QStringLiteral("Pump"));
        }
        // The kept name is found whatever the operation, so a rename reaches it too.
        const QList<ScreenTargets::Target> n = ScreenTargets::naming(items, "Pump");
        QCOMPARE(n.size(), 1);
        QCOMPARE(n.first().control, s.get());
        QVERIFY(ScreenTargets::naming(items, "pump").isEmpty());
        QVERIFY(ScreenTargets::naming(items, "Pump2").isEmpty());
    }

    // A button's step is a target when it is a screen step that opens a screen or a window,
    // within the steps the record compiles; each step is its own target.
    void aButtonUsesTheScreensOfItsOpeningSteps_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("used");
        QTest::newRow("screen: open screen") << int(MULTI_STEP_SCREEN) << 1 << true;
        QTest::newRow("screen: back") << int(MULTI_STEP_SCREEN) << 2 << false;
        QTest::newRow("screen: open window") << int(MULTI_STEP_SCREEN) << 3 << true;
        QTest::newRow("screen: close window") << int(MULTI_STEP_SCREEN) << 4 << false;
        QTest::newRow("screen: no action") << int(MULTI_STEP_SCREEN) << 0 << false;
        QTest::newRow("coil, open kept") << 1 << 1 << false;
        QTest::newRow("word, window kept") << 2 << 3 << false;
    }
    void aButtonUsesTheScreensOfItsOpeningSteps()
    {
        QFETCH(int, kind);
        QFETCH(int, action);
        QFETCH(bool, used);
        for (int at : {0, 3, MfBtnItem::kMaxOperations - 1}) {
            std::unique_ptr<MfBtnItem> b(new MfBtnItem);
            b->operationList.clear();
            for (int k = 0; k < MfBtnItem::kMaxOperations; ++k)
                b->operationList << step(1, 1, QString());
            b->operationList[at] = step(kind, action, "Pump");
            const QList<QGraphicsItem *> items{b.get()};
            const QList<ScreenTargets::Target> u = ScreenTargets::used(items);
            QCOMPARE(u.size(), used ? 1 : 0);
            if (used) {
                QCOMPARE(u.first().control, b.get());
                QCOMPARE(u.first().step, at);
                QCOMPARE(ScreenTargets::name(u.first()), QStringLiteral("Pump"));
            }
            const QList<ScreenTargets::Target> n = ScreenTargets::naming(items, "Pump");
            QCOMPARE(n.size(), 1);
            QCOMPARE(n.first().step, at);
        }
    }

    // The record holds eight steps: a ninth opening one is used by no panel.
    void stepsPastTheRecordAreNotUsed()
    {
        std::unique_ptr<MfBtnItem> b(new MfBtnItem);
        b->operationList.clear();
        for (int k = 0; k <= MfBtnItem::kMaxOperations; ++k)
            b->operationList << step(MULTI_STEP_SCREEN, 1, QStringLiteral("S%1").arg(k));
        const QList<ScreenTargets::Target> u = ScreenTargets::used({b.get()});
        QCOMPARE(u.size(), MfBtnItem::kMaxOperations);
        QCOMPARE(u.last().step, MfBtnItem::kMaxOperations - 1);
    }

    // Several controls and steps naming one screen: each is found once, in order, and a
    // rename through the targets reaches every one and no other.
    void aRenameReachesEveryTargetOfTheScreen()
    {
        std::unique_ptr<SwitchItem> jump(screenSwitch(CTL_SWITCH_FN_SCREEN, 0, "Pump"));
        std::unique_ptr<SwitchItem> other(screenSwitch(CTL_SWITCH_FN_SCREEN, 2, "Tank"));
        std::unique_ptr<SwitchItem> unnamed(screenSwitch(CTL_SWITCH_FN_SCREEN, 0, QString()));
        std::unique_ptr<MfBtnItem> b(new MfBtnItem);
        b->operationList = {step(MULTI_STEP_SCREEN, 1, "Tank"), step(MULTI_STEP_SCREEN, 3, "Pump"),
                            step(MULTI_STEP_SCREEN, 2, "Pump")};
        QRectItem shape(QRectF(0, 0, 10, 10), nullptr);
        QItemGroup plain;
        const QList<QGraphicsItem *> items{&shape, jump.get(), &plain, other.get(), unnamed.get(), b.get()};

        QVERIFY(ScreenTargets::naming(items, QString()).isEmpty());
        const QList<ScreenTargets::Target> pump = ScreenTargets::naming(items, "Pump");
        QCOMPARE(pump.size(), 3);
        QCOMPARE(pump.at(0).control, jump.get());
        QCOMPARE(pump.at(0).step, -1);
        QCOMPARE(pump.at(1).control, b.get());
        QCOMPARE(pump.at(1).step, 1);
        QCOMPARE(pump.at(2).step, 2);
        for (const ScreenTargets::Target &t : pump)
            ScreenTargets::setName(t, "Pump house");
        QCOMPARE(jump->screenOp.sScreenName, QStringLiteral("Pump house"));
        QCOMPARE(b->operationList.at(0).targetName, QStringLiteral("Tank"));
        QCOMPARE(b->operationList.at(1).targetName, QStringLiteral("Pump house"));
        QCOMPARE(b->operationList.at(2).targetName, QStringLiteral("Pump house"));
        QCOMPARE(other->screenOp.sScreenName, QStringLiteral("Tank"));
        QVERIFY(ScreenTargets::naming(items, "Pump").isEmpty());
        QCOMPARE(ScreenTargets::naming(items, "Tank").size(), 2);
        // Used: the jump, the window switch, the unnamed jump, the button's two opening steps.
        QCOMPARE(ScreenTargets::used(items).size(), 5);
    }

    // A target that is no longer there (a step past the list, a shape) names nothing and
    // takes no name.
    void aTargetOutsideTheControlNamesNothing()
    {
        std::unique_ptr<MfBtnItem> b(new MfBtnItem);
        b->operationList = {step(MULTI_STEP_SCREEN, 1, "Pump")};
        for (int bad : {-1, 1, 5}) {
            const ScreenTargets::Target t{b.get(), bad};
            QVERIFY(ScreenTargets::name(t).isEmpty());
            ScreenTargets::setName(t, "Other");
            QCOMPARE(b->operationList.size(), 1);
            QCOMPARE(b->operationList.at(0).targetName, QStringLiteral("Pump"));
        }
        QRectItem shape(QRectF(0, 0, 10, 10), nullptr);
        const ScreenTargets::Target none{&shape, -1};
        QVERIFY(ScreenTargets::name(none).isEmpty());
        ScreenTargets::setName(none, "Other");
        QVERIFY(ScreenTargets::name({nullptr, -1}).isEmpty());
    }

    // What the user is told: the control's type in the studio's language and its ID when it has one.
    void aTargetIsDescribedByTypeAndId_data()
    {
        QTest::addColumn<bool>("english");
        QTest::addColumn<bool>("button");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("text");
        QTest::newRow("switch, zh, no ID") << false << false << QString() << QStringLiteral("开关");
        QTest::newRow("switch, en, ID") << true << false << "SB0003" << QStringLiteral("switch SB0003");
        QTest::newRow("button, zh, ID") << false << true << "MB0010"
                                        << QStringLiteral("多功能按钮 MB0010");
        QTest::newRow("button, en, no ID") << true << true << QString() << QStringLiteral("Multifunction button");
    }
    void aTargetIsDescribedByTypeAndId()
    {
        QFETCH(bool, english);
        QFETCH(bool, button);
        QFETCH(QString, id);
        QFETCH(QString, text);
        englishUi = english;
        std::unique_ptr<QItemGroup> control(button ? static_cast<QItemGroup *>(new MfBtnItem)
                                                   : static_cast<QItemGroup *>(new SwitchItem));
        if (!id.isEmpty())
            ControlIds::setId(control.get(), id);
        const QString shown = ScreenTargets::describe(control.get());
        englishUi = false;
        QCOMPARE(shown, text);
        QVERIFY(ScreenTargets::describe(nullptr).isEmpty());
    }
};

VTL_TEST_MAIN(TestScreenTargets)
#include "tst_screentargets.moc"
