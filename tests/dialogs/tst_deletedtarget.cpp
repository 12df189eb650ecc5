// A control whose target screen or window the user deleted, opened again by a double click
// in the window: its dialog names the stored target as missing, in the interface's language,
// and OK untouched keeps it, so the compile refuses naming it; a screen chosen in the dialog
// is taken and the compile passes.
#include "dosingwindow.h"
#include "common/testenv.h"
#include "common/testmain.h"

#include "compiler/compileactions.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "format/controlpara.h"
#include "format/mfbutton.h"
#include "mainwindow/mainwindow.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/screentabs.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidget>
#include <QUndoStack>
#include <QtTest>

#include <functional>

namespace {

// The control of that class on the screen (the dialog's OK puts a new one in its place).
template <class Control> Control *controlOn(VtlDrawScene *scene)
{
    for (QGraphicsItem *i : scene->items())
        if (auto *c = dynamic_cast<Control *>(i))
            return c;
    return nullptr;
}

QString targetOf(QGraphicsItem *control)
{
    if (auto *s = dynamic_cast<SwitchItem *>(control))
        return s->screenOp.sScreenName;
    if (auto *b = dynamic_cast<MfBtnItem *>(control))
        return b->operationList.last().targetName;
    return QString();
}

} // namespace

class TestDeletedTarget : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        englishUi = false;
    }
    void cleanup()
    {
        TestEnv::resetSeams();
        SceneHost::setMenuRunner({});
        QCoreApplication::removeTranslator(&english);
    }
    void dialogKeepsTheDeletedTarget_data();
    void dialogKeepsTheDeletedTarget();

private:
    QTranslator english;
};

void TestDeletedTarget::dialogKeepsTheDeletedTarget_data()
{
    QTest::addColumn<bool>("button");     // a multi-function button, else a switch
    QTest::addColumn<bool>("window");     // it opens a window, else it jumps to a screen
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<QString>("shown");   // what the dialog's list shows for the target
    QTest::newRow("switch to a screen") << false << false << false << "加药副本（不存在）";
    QTest::newRow("switch to a window") << false << true << false << "提示（不存在）";
    QTest::newRow("button to a screen") << true << false << false << "加药副本（不存在）";
    QTest::newRow("button to a window") << true << true << false << "提示（不存在）";
    QTest::newRow("switch to a screen, English") << false << false << true << "加药副本 (missing)";
    QTest::newRow("button to a window, English") << true << true << true << "提示 (missing)";
}

void TestDeletedTarget::dialogKeepsTheDeletedTarget()
{
    QFETCH(bool, button);
    QFETCH(bool, window);
    QFETCH(bool, inEnglish);
    QFETCH(QString, shown);
    if (inEnglish) {
        QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&english);
    }
    DosingWindow f;
    QVERIFY(QTest::qWaitForWindowActive(&f.w));
    if (inEnglish)
        f.w.ui->action_english->trigger();
    const QString gone = window ? QStringLiteral("提示") : QStringLiteral("加药副本");
    const QString chosen = window ? QStringLiteral("确认") : QStringLiteral("报警");
    VtlDrawScene *home = f.scene(QStringLiteral("加药"));
    QGraphicsItem *control = nullptr;
    if (button) {
        auto *b = new MfBtnItem;
        b->createDefaultPicture();
        MfBtnOperation coil;
        coil.kind = 1;
        coil.bitAction = 1;
        coil.bitAddress.sShowAddr = QStringLiteral("LB3");
        MfBtnOperation open;
        open.kind = MULTI_STEP_SCREEN;
        open.screenAction = window ? 3 : 1;
        open.targetName = gone;
        open.targetIndex = f.p.sceneIndexByName(gone);
        b->operationList = {coil, open};
        control = b;
    } else {
        auto *s = new SwitchItem;
        s->createDefaultPicture();
        s->nOperationType = CTL_SWITCH_FN_SCREEN;
        s->screenOp.nOperation = window ? 2 : 0;
        s->screenOp.sScreenName = gone;
        s->screenOp.nScreenIndex = f.p.sceneIndexByName(gone);
        control = s;
    }
    home->addItemWithZ(control);
    control->setPos(120, 80);
    f.deleteFromTree(gone, window);

    // The dialog as the user finds it: the list of the button's screen step, or the switch's.
    QStringList listed;
    QString current;
    std::function<void(QComboBox *)> pick;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        if (auto *steps = d.findChild<QListWidget *>(QStringLiteral("listWidget")))
            steps->setCurrentRow(steps->count() - 1);
        auto *names = d.findChild<QComboBox *>(QStringLiteral("comboBox_ScreenIndex"));
        if (!names)
            return int(QDialog::Rejected);
        listed.clear();
        for (int i = 0; i < names->count(); ++i)
            listed << names->itemText(i);
        current = names->currentText();
        if (pick)
            pick(names);
        d.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
        return d.result();
    });
    f.doubleClick(home, control);
    QCOMPARE(current, shown);
    const QStringList others = window ? QStringList{"确认"} : QStringList{"加药", "报警"};
    QCOMPARE(listed, QStringList{shown} + others);
    control = button ? static_cast<QGraphicsItem *>(controlOn<MfBtnItem>(home)) : controlOn<SwitchItem>(home);
    QVERIFY(control);
    QCOMPARE(targetOf(control), gone);
    const QString refusal = inEnglish ? QStringLiteral("The target screen \"%1\" does not exist").arg(gone)
                                      : QStringLiteral("目标画面“%1”不存在").arg(gone);
    QStringList rows = f.compile();
    QVERIFY2(rows.filter(refusal).size() == 1, qPrintable(rows.join('\n')));

    // Another target chosen in the dialog is the one kept; the compile then passes.
    pick = [&](QComboBox *names) { names->setCurrentIndex(names->findText(chosen)); };
    f.doubleClick(home, control);
    QCOMPARE(current, shown);
    control = button ? static_cast<QGraphicsItem *>(controlOn<MfBtnItem>(home)) : controlOn<SwitchItem>(home);
    QCOMPARE(targetOf(control), chosen);
    rows = f.compile();
    QVERIFY2(rows.filter(QStringLiteral("不存在")).isEmpty() && rows.filter(QStringLiteral("does not exist")).isEmpty(),
             qPrintable(rows.join('\n')));
    QVERIFY2(rows.contains(inEnglish ? QStringLiteral("Compile Success...") : QStringLiteral("编译成功...")),
             qPrintable(rows.join('\n')));

    // Opened once more, the chosen target shows plainly and the deleted one is gone.
    pick = nullptr;
    f.doubleClick(home, control);
    QCOMPARE(current, chosen);
    QCOMPARE(listed, others);
}

VTL_TEST_MAIN(TestDeletedTarget)
#include "tst_deletedtarget.moc"
