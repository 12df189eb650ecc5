// The control property dialogs walked widget by widget, one kind of control at a time: every
// editable widget is set away from what a new control's dialog shows and OK builds the
// control; its dialog opened again shows every value, and a Cancel on that dialog leaves the
// control's bytes as they were.
#include "common/dialogwalk.h"
#include "controls/gifwriter.h"
#include "common/testmain.h"
#include "core/vtlfiledialog.h"
#include "core/vtlstream.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/chart/qchartdlg.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/switch/switchdlg.h"
#include "dialogs/chart/qchartdlg.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/shapes/qstaticpicturedlg.h"
#include "dialogs/switch/switchdlg.h"
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/shapes/qstaticpicturedlg.h"
#include "items/itemstream.h"
#include "pagefixture.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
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
    // Widgets the walk leaves alone: a macro tick that OK refuses without a compiled macro,
    // and the choices of a control's kind, made once beforehand (first) so that the walk
    // covers the pages of that kind.
    QStringList leave;
    QStringList first;
    // Opens the control's dialog on an item (null: a new control), runs the step and gives
    // what OK built, or null.
    std::function<QGraphicsItem *(PageFixture &, QGraphicsItem *, const std::function<void(QDialog &)> &)> open;
};

template <class Dialog>
ControlDialogCase controlDialog(const char *name, const QStringList &leave = {}, const QStringList &first = {})
{
    return {name, leave + first, first,
            [](PageFixture &f, QGraphicsItem *item, const std::function<void(QDialog &)> &step) {
                Dialog d(item, f.project, nullptr);
                step(d);
                return d.result() == QDialog::Accepted ? d.takeResult() : nullptr;
            }};
}

const QStringList switchFunctions{"radio_bit", "radio_word", "radio_scene", "radio_function", "radio_Mstate",
                                  "radio_indicator"};
const QStringList chartTypes{"m_CommonButton_2", "m_MeterButton_2", "m_DonutBtn"};
const QStringList dataDisplayModes{"m_dateInputBtn", "m_asciiInputBtn", "m_timeInputBtn"};

QVector<ControlDialogCase> controlDialogs()
{
    return {controlDialog<DropDownListDlg>("drop-down list", {"check_macro_down"}),
            controlDialog<MFBtnDlg>("multi-function button", {"group_macro"}),
            controlDialog<AlarmbarDlg>("alarm bar"),
            controlDialog<QValueDlg>("data display, number", dataDisplayModes),
            controlDialog<QValueDlg>("data display, text", dataDisplayModes, {"m_asciiInputBtn"}),
            // A date and time display is always centred: its alignment list stores nothing.
            controlDialog<QValueDlg>("data display, date and time", dataDisplayModes + QStringList{"m_AligentCbBox"},
                                     {"m_timeInputBtn"}),
            controlDialog<QChartDlg>("chart, bars", chartTypes),
            controlDialog<QChartDlg>("chart, meter", chartTypes, {"m_MeterButton_2"}),
            controlDialog<QChartDlg>("chart, ring", chartTypes, {"m_DonutBtn"}),
            controlDialog<SwitchDlg>("switch, bit", switchFunctions + QStringList{"check_macro_down"}),
            controlDialog<SwitchDlg>("switch, word", switchFunctions + QStringList{"check_macro_down"}, {"radio_word"}),
            controlDialog<SwitchDlg>("switch, screen", switchFunctions + QStringList{"check_macro_down"}, {"radio_scene"}),
            controlDialog<SwitchDlg>("switch, function", switchFunctions + QStringList{"check_macro_down"},
                                     {"radio_function"}),
            controlDialog<SwitchDlg>("switch, multi-state", switchFunctions + QStringList{"check_macro_down"},
                                     {"radio_Mstate"}),
            controlDialog<SwitchDlg>("switch, indicator", switchFunctions + QStringList{"check_macro_down"},
                                     {"radio_indicator"}),
            controlDialog<QImageShowDlg>("picture display", {}, {"m_SelectPicpushBtn"}),
            controlDialog<QStaticPictureDlg>("moving picture", {}, {"m_pathbtn"})};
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
    // The picture a dialog asks for: a still one, or a moving one for a GIF filter.
    QTemporaryDir dir;
    QImage still(8, 6, QImage::Format_RGB32);
    still.fill(Qt::darkCyan);
    QVERIFY(still.save(dir.filePath("still.png")));
    QVERIFY(GifWriter::writeGif(dir.filePath("moving.gif"), 3, 12, 10));
    VtlDialogs::setFileAnswerer([&dir](const VtlDialogs::FileRequest &r) {
        return dir.filePath(r.filter.contains("gif") ? "moving.gif" : "still.png");
    });
    const ControlDialogCase c = controlDialogs().at(index);
    QMap<QString, QString> opened;
    QMap<QString, QString> set;
    std::unique_ptr<QGraphicsItem> made(c.open(f, nullptr, [&](QDialog &d) {
        for (const QString &name : c.first)
            QVERIFY2(DialogWalk::choose(d, name), qPrintable(name));
        opened = DialogWalk::shownValues(d);
        DialogWalk::setEveryWidget(d, c.leave);
        set = DialogWalk::shownValues(d, true);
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
