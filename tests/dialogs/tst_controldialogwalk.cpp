// The control property dialogs walked widget by widget: every editable widget is set away
// from what a new control's dialog shows and OK builds the control; its dialog opened again
// shows every value, and a Cancel on that dialog leaves the control's bytes as they were.
#include "common/dialogwalk.h"
#include "common/testmain.h"
#include "core/vtlstream.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "items/itemstream.h"
#include "pagefixture.h"

#include <QBuffer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

QByteArray controlBytes(QGraphicsItem *item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    pinStreamVersion(out);
    ItemStream::writeItem(out, item);
    return bytes;
}

struct ControlDialogCase
{
    const char *name;
    // Widgets the walk leaves alone: a macro tick that OK refuses without a compiled macro.
    QStringList leave;
    // Opens the control's dialog on an item (null: a new control), runs the step and gives
    // what OK built, or null.
    std::function<QGraphicsItem *(PageFixture &, QGraphicsItem *, const std::function<void(QDialog &)> &)> open;
};

template <class Dialog>
ControlDialogCase controlDialog(const char *name, const QStringList &leave = {})
{
    return {name, leave, [](PageFixture &f, QGraphicsItem *item, const std::function<void(QDialog &)> &step) {
                Dialog d(item, f.project, nullptr);
                step(d);
                return d.result() == QDialog::Accepted ? d.takeResult() : nullptr;
            }};
}

QVector<ControlDialogCase> controlDialogs()
{
    return {controlDialog<DropDownListDlg>("drop-down list", {"check_macro_down"}),
            controlDialog<MFBtnDlg>("multi-function button", {"group_macro"}),
            controlDialog<AlarmbarDlg>("alarm bar")};
}

} // namespace

class TestControlDialogWalk : public QObject
{
    Q_OBJECT
private slots:
    void okAndCancel_data();
    void okAndCancel();
};

void TestControlDialogWalk::okAndCancel_data()
{
    QTest::addColumn<int>("index");
    const QVector<ControlDialogCase> cases = controlDialogs();
    for (int i = 0; i < cases.size(); ++i)
        QTest::newRow(cases[i].name) << i;
}

void TestControlDialogWalk::okAndCancel()
{
    QFETCH(int, index);
    PageFixture f;
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    const ControlDialogCase c = controlDialogs().at(index);
    QMap<QString, QString> opened;
    QMap<QString, QString> set;
    std::unique_ptr<QGraphicsItem> made(c.open(f, nullptr, [&](QDialog &d) {
        opened = DialogWalk::shownValues(d);
        DialogWalk::setEveryWidget(d, c.leave);
        set = DialogWalk::shownValues(d);
        DialogWalk::press(d, true);
    }));
    QVERIFY2(made, qPrintable(f.messages.join("; ")));

    QMap<QString, QString> reopened;
    const QByteArray bytes = controlBytes(made.get());
    std::unique_ptr<QGraphicsItem> none(c.open(f, made.get(), [&](QDialog &d) {
        reopened = DialogWalk::shownValues(d);
        DialogWalk::setEveryWidget(d, c.leave);
        DialogWalk::press(d, false);
    }));
    QVERIFY(!none);
    QStringList differ;
    int moved = 0;
    for (auto it = set.cbegin(); it != set.cend(); ++it) {
        // Only what the walk moved: a widget left alone may show its stored form.
        if (opened.value(it.key()) == it.value())
            continue;
        ++moved;
        if (reopened.value(it.key()) != it.value())
            differ << QString("%1: set %2, shows %3").arg(it.key(), it.value(), reopened.value(it.key()));
    }
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join("; ")));
    QVERIFY(moved > 0);
    QCOMPARE(controlBytes(made.get()), bytes);
}

VTL_TEST_MAIN(TestControlDialogWalk)
#include "tst_controldialogwalk.moc"
