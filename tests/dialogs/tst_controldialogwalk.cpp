// The control property dialogs walked widget by widget, one kind of control at a time: every
// editable widget is set away from what a new control's dialog shows and OK builds the
// control; its dialog opened again shows every value, and a Cancel on that dialog leaves the
// control's bytes as they were.
#include "buttonwalk.h"
#include "common/dialogwalk.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/chart/chartitem.h"
#include "controls/controlfixture.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/gifwriter.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "controls/picturefacts.h"
#include "controls/switch/switchitem.h"
#include "common/testmain.h"
#include "common/itembytes.h"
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

struct ControlDialogCase
{
    const char *name;
    // Widgets the walk leaves alone: a macro tick that OK refuses without a compiled macro,
    // and the choices of a control's kind, made once beforehand (first, a list's entry after
    // its name and "=") so that the walk covers the pages of that kind.
    QStringList leave;
    QStringList first;
    // Widgets whose value the compile does not carry (see the case for why).
    QStringList notCompiled;
    // Where in the compiled record a widget's value lands: its first byte and its size.
    QMap<QString, QPair<int, int>> where;
    // Opens the control's dialog on an item (null: a new control), runs the step and gives
    // what OK built, or null.
    std::function<QGraphicsItem *(PageFixture &, QGraphicsItem *, const std::function<void(QDialog &)> &)> open;
};

template <class Dialog>
ControlDialogCase controlDialog(const char *name, const QStringList &leave = {}, const QStringList &first = {},
                               const QStringList &notCompiled = {})
{
    QStringList chosen;
    for (const QString &choice : first)
        chosen << choice.section('=', 0, 0);
    return {name, leave + chosen, first, notCompiled, {},
            [](PageFixture &f, QGraphicsItem *item, const std::function<void(QDialog &)> &step) {
                Dialog d(item, f.project, nullptr);
                step(d);
                return d.result() == QDialog::Accepted ? d.takeResult() : nullptr;
            }};
}

ControlDialogCase withPlaces(ControlDialogCase c, const QMap<QString, QPair<int, int>> &where)
{
    c.where = where;
    return c;
}

const QStringList switchFunctions{"radio_bit", "radio_word", "radio_scene", "radio_function", "radio_Mstate",
                                  "radio_indicator"};
const QStringList chartTypes{"m_CommonButton_2", "m_MeterButton_2", "m_DonutBtn"};
const QStringList dataDisplayModes{"m_dateInputBtn", "m_asciiInputBtn", "m_timeInputBtn"};

QVector<ControlDialogCase> controlDialogs()
{
    const QStringList switchLeave = switchFunctions + QStringList{"check_macro_down"};
    // The state and language a control's texts are edited in are the editor's choice; the
    // compile draws every state in every language.
    const QStringList editorLanguage{"lanCombox", "spin_StatusIndex"};
    return {withPlaces(controlDialog<DropDownListDlg>("drop-down list", {"check_macro_down"}),
                       {{"comboBox_dataType", {160, 1}}, {"edit_operatingAddr", {164, 36}},
                        {"fontSize_spinBox", {212, 4}}, {"alignment_comboBox", {216, 2}},
                        {"direction_comboBox", {540, 2}}}),
            // The transparency is that of a state without a picture, and a new button has one;
            // the next face in the font list may be the one this machine shows the default in.
            controlDialog<MFBtnDlg>("multi-function button", {"group_macro"}, {},
                                    editorLanguage + QStringList{"spin_Trans", "combo_Font"}),
            // A word operation added after the coil one, and chosen.
            controlDialog<MFBtnDlg>("multi-function button, a word operation", {"group_macro"}, {"pushButton_word"},
                                    editorLanguage + QStringList{"spin_Trans", "combo_Font"}),
            withPlaces(controlDialog<AlarmbarDlg>("alarm bar"), {{"FontSize", {196, 4}}, {"Speed", {200, 4}}}),
            // The input mark shows in the studio's preview only.
            withPlaces(controlDialog<QValueDlg>("data display, number", dataDisplayModes, {}, {"showInputFlag"}),
                       {{"checkBox_3D", {164, 1}}, {"m_AllowInputckBox", {165, 1}}, {"checkBox_2", {168, 1}},
                        {"m_DataTypefontCmbBox", {188, 2}}}),
            // Input limits and the range display read from addresses: their keypads take part.
            controlDialog<QValueDlg>("data display, number, limits from addresses", dataDisplayModes,
                                     {"m_AllowInputckBox", "groupBox_Range", "m_LimitSourcecbBox=地址"}, {"showInputFlag"}),
            controlDialog<QValueDlg>("data display, text", dataDisplayModes, {"m_asciiInputBtn"}),
            // A date and time display is always centred: its alignment list stores nothing.
            controlDialog<QValueDlg>("data display, date and time", dataDisplayModes + QStringList{"m_AligentCbBox"},
                                     {"m_timeInputBtn"}),
            controlDialog<QChartDlg>("chart, bars", chartTypes, {}, {"m_shapecolorbtn"}),
            // The source range read from addresses: their keypads take part.
            controlDialog<QChartDlg>("chart, bars, range from addresses", chartTypes, {"range_Combox=地址"},
                                     {"m_shapecolorbtn"}),
            // The pattern colour shows in a gradient (a new bar is solid, in the bar colour).
            controlDialog<QChartDlg>("chart, bars in a gradient", chartTypes, {"m_patterncmbox=横向过度"}),
            // The sub scale is drawn with the scale values only, which this walk turns off first.
            controlDialog<QChartDlg>("chart, meter", chartTypes, {"m_MeterButton_2"}, {"m_SubSgroupBox"}),
            withPlaces(controlDialog<QChartDlg>("chart, meter with its scale",
                                                chartTypes + QStringList{"m_ShowScalevalueCkBox"}, {"m_MeterButton_2"}),
                       {{"direction_comboBox_2", {168, 4}}, {"m_PointTypecbBox", {184, 4}}}),
            // An arc has no radius of its own: the walk picks the arc before the radius.
            controlDialog<QChartDlg>("chart, ring", chartTypes, {"m_DonutBtn"}, {"radiusEdit"}),
            controlDialog<QChartDlg>("chart, full ring", chartTypes + QStringList{"drawArcRadio"}, {"m_DonutBtn"}),
            withPlaces(controlDialog<SwitchDlg>("switch, bit", switchLeave, {}, editorLanguage),
                       {{"check_cloud", {160, 1}}, {"checkBox_3D", {164, 1}}}),
            controlDialog<SwitchDlg>("switch, word", switchLeave, {"radio_word"}, editorLanguage),
            controlDialog<SwitchDlg>("switch, screen", switchLeave, {"radio_scene"}, editorLanguage),
            controlDialog<SwitchDlg>("switch, function", switchLeave, {"radio_function"}, editorLanguage),
            // The record has flicker bytes for states 0 and 1 only; the walk is on a later state.
            controlDialog<SwitchDlg>("switch, multi-state", switchLeave, {"radio_Mstate"},
                                     editorLanguage + QStringList{"check_Flick"}),
            controlDialog<SwitchDlg>("switch, indicator", switchLeave, {"radio_indicator"}, editorLanguage),
            controlDialog<QImageShowDlg>("picture display", {}, {"m_SelectPicpushBtn"}),
            // Switched by time, so that its interval is walked too.
            withPlaces(controlDialog<QImageShowDlg>("picture display by time", {"m_BitradioBtn", "m_FixedradioBtn"},
                                                    {"m_SelectPicpushBtn"}),
                       {{"m_TimespBox", {170, 2}}}),
            // Several pictures switched by a bit, or by a word's value: the monitor address and
            // its keypad take part.
            controlDialog<QImageShowDlg>("picture display, several by bit",
                                         {"m_TimeradioBtn", "m_FixedradioBtn", "m_SingleradioBtn"},
                                         {"m_SelectPicpushBtn", "m_MutilradioBtn", "m_BitradioBtn"}),
            controlDialog<QImageShowDlg>("picture display, several by value",
                                         {"m_TimeradioBtn", "m_BitradioBtn", "m_SingleradioBtn"},
                                         {"m_SelectPicpushBtn", "m_MutilradioBtn", "m_FixedradioBtn"}),
            controlDialog<QStaticPictureDlg>("moving picture", {}, {"m_pathbtn"})};
}

// The page fixture with every inner dialog cancelled and a picture for any dialog that asks
// for one: a still one, or a moving one for a GIF filter.
struct WalkFixture : PageFixture
{
    QTemporaryDir dir;
    WalkFixture()
    {
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        QImage still(8, 6, QImage::Format_RGB32);
        still.fill(Qt::darkCyan);
        still.save(dir.filePath("still.png"));
        GifWriter::writeGif(dir.filePath("moving.gif"), 3, 12, 10);
        VtlDialogs::setFileAnswerer([this](const VtlDialogs::FileRequest &r) {
            return dir.filePath(r.filter.contains("gif") ? "moving.gif" : "still.png");
        });
    }
};

// The case's choices of kind made as the user makes them: a button clicked, a checkable group
// ticked, every list of the name set to the entry; gives the first choice found nowhere.
QString chooseFirst(QDialog &d, const ControlDialogCase &c)
{
    for (const QString &choice : c.first) {
        const QString name = choice.section('=', 0, 0), entry = choice.section('=', 1);
        bool made = false;
        for (QWidget *w : d.findChildren<QWidget *>(name)) {
            if (!w->isEnabled() || !DialogWalk::reachable(w, &d))
                continue;
            if (auto *list = qobject_cast<QComboBox *>(w); list && list->findText(entry) >= 0) {
                list->setCurrentIndex(list->findText(entry));
                emit list->activated(list->currentIndex());
                made = true;
            } else if (auto *g = qobject_cast<QGroupBox *>(w); g && g->isCheckable()) {
                g->setChecked(true);
                emit g->clicked(true);
                made = true;
            } else if (!made) {
                made = DialogWalk::choose(d, name, entry);
            }
        }
        if (!made)
            return choice;
    }
    return QString();
}

template <class... Controls>
QByteArray recordOfAny(const ControlContext &project, QGraphicsItem *item)
{
    QByteArray out;
    const auto take = [&](auto *control) {
        if (control && out.isEmpty())
            out = control->compileRecord(project, 7);
    };
    (take(dynamic_cast<Controls *>(item)), ...);
    return out;
}

QByteArray compiledRecord(const ControlContext &project, QGraphicsItem *item)
{
    return recordOfAny<SwitchItem, DataDisplayItem, ChartItem, DropDownListItem, MfBtnItem, AlarmBar, ImageItem,
                       QStaticPictureItem>(project, item);
}

// What the compile makes of a control: its record, and its pictures as the picture pass
// renders them (texts, fonts and colours of a state reach the panel that way).
QByteArray compiled(const ControlContext &project, QGraphicsItem *item)
{
    QByteArray out = compiledRecord(project, item);
    // Each state in each of the two languages, as the picture pass shows the control.
    auto *group = dynamic_cast<QItemGroup *>(item);
    if (auto *source = dynamic_cast<ControlPictureSource *>(item))
        source->ensureLanguageEntries(group->kind() == 10 ? source->pictureFacts().stateCount : 1, 2);
    for (int state = 0; state < 4; ++state) {
        for (int language = 0; language < 2; ++language) {
            group->changeState(state, language);
            const QImage picture = ControlFixture::render(item);
            out.append(reinterpret_cast<const char *>(picture.constBits()), int(picture.sizeInBytes()));
        }
    }
    return out;
}

} // namespace

class TestControlDialogWalk : public QObject
{
    Q_OBJECT
private slots:
    void okAndCancel_data();
    void okAndCancel();
    void everyValueReachesTheCompile_data() { okAndCancel_data(); }
    void everyValueReachesTheCompile();
    void choosersThroughTheirButtons_data();
    void choosersThroughTheirButtons();
    void everyChoiceReachesTheCompile_data() { choosersThroughTheirButtons_data(); }
    void everyChoiceReachesTheCompile();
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
    WalkFixture f;
    const ControlDialogCase c = controlDialogs().at(index);
    QMap<QString, QString> opened;
    QMap<QString, QString> set;
    std::unique_ptr<QGraphicsItem> made(c.open(f, nullptr, [&](QDialog &d) {
        const QString missing = chooseFirst(d, c);
        QVERIFY2(missing.isEmpty(), qPrintable(missing));
        opened = DialogWalk::shownValues(d);
        DialogWalk::setEveryWidget(d, c.leave);
        set = DialogWalk::shownValues(d, true);
        DialogWalk::press(d, true);
    }));
    QVERIFY2(made, qPrintable(f.messages.join("; ")));

    QMap<QString, QString> reopened;
    const QByteArray bytes = ItemBytes::written(made.get());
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
    QCOMPARE(ItemBytes::written(made.get()), bytes);
}

// The walk made one widget longer at a time, each time in a new dialog: what the widget set
// must change what the compile makes of the control, unless it changed nothing on screen.
void TestControlDialogWalk::everyValueReachesTheCompile()
{
    QFETCH(int, index);
    WalkFixture f;
    const ControlDialogCase c = controlDialogs().at(index);
    QByteArray before;
    QByteArray recordBefore;
    QMap<QString, QString> shownBefore;
    QStringList unreached;
    QStringList misplaced;
    QStringList placed;
    for (int k = 0;; ++k) {
        QStringList names;
        QMap<QString, QString> shown;
        std::unique_ptr<QGraphicsItem> made(c.open(f, nullptr, [&](QDialog &d) {
            chooseFirst(d, c);
            names = DialogWalk::setEveryWidget(d, c.leave, k);
            shown = DialogWalk::shownValues(d, true);
            DialogWalk::press(d, true);
        }));
        if (names.size() < k)
            break;
        QVERIFY2(made, qPrintable(QString("%1 set: ").arg(names.join(", ")) + f.messages.join("; ")));
        const QByteArray now = compiled(f.project.context(), made.get());
        const QByteArray record = compiledRecord(f.project.context(), made.get());
        if (k > 0 && now == before && shown != shownBefore && !c.notCompiled.contains(names.last()))
            unreached << names.last();
        if (k > 0 && shown != shownBefore && c.where.contains(names.last())) {
            placed << names.last();
            const QPair<int, int> at = c.where.value(names.last());
            if (record.mid(at.first, at.second) == recordBefore.mid(at.first, at.second))
                misplaced << QString("%1 (offset %2)").arg(names.last()).arg(at.first);
        }
        before = now;
        recordBefore = record;
        shownBefore = shown;
    }
    QVERIFY2(unreached.isEmpty(), qPrintable("set but not compiled: " + unreached.join(", ")));
    QVERIFY2(misplaced.isEmpty(), qPrintable("not at its place in the record: " + misplaced.join(", ")));
    for (auto it = c.where.cbegin(); it != c.where.cend(); ++it)
        QVERIFY2(placed.contains(it.key()), qPrintable(it.key() + " was not walked"));
}

namespace {

// A new control's dialog with its kind chosen, and with every option switched on when asked.
void prepare(QDialog &d, const ControlDialogCase &c, bool everyOption)
{
    chooseFirst(d, c);
    if (everyOption)
        ButtonWalk::switchOnEvery(d, c.leave);
    // A text for the text colour to show on: a new multi-function button has none.
    for (auto *text : d.findChildren<QPlainTextEdit *>())
        if (text->isEnabled() && !text->isReadOnly() && text->toPlainText().isEmpty())
            text->setPlainText("Tx");
}

// The buttons of the prepared dialog that open the colour chooser or the address keypad; each
// clicked with its chooser cancelled must change nothing.
QStringList chooserButtons(const ControlDialogCase &c, bool everyOption, QStringList *faults)
{
    WalkFixture f;
    QVector<ButtonWalk::Click> clicks;
    std::unique_ptr<QGraphicsItem> none(c.open(f, nullptr, [&](QDialog &d) {
        prepare(d, c, everyOption);
        clicks = ButtonWalk::clickEach(d, ButtonWalk::buttonNames(d, c.leave), false);
        *faults = ButtonWalk::cancelFaults(clicks) + ButtonWalk::silentFaults(clicks);
        DialogWalk::press(d, false);
    }));
    return ButtonWalk::opening(clicks, ButtonWalk::Opens::Colour) + ButtonWalk::opening(clicks, ButtonWalk::Opens::Keypad);
}

} // namespace

void TestControlDialogWalk::choosersThroughTheirButtons_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("everyOption");
    const QVector<ControlDialogCase> cases = controlDialogs();
    for (int i = 0; i < cases.size(); ++i) {
        QTest::newRow(cases[i].name) << i << false;
        QTest::newRow(qPrintable(QString("%1, every option on").arg(cases[i].name))) << i << true;
    }
}

// Every colour and address button of each kind of control, as the user clicks it: the swatch is
// painted in the colour chosen and the field shows the address entered (nothing else moves);
// OK keeps each, so the dialog opened again shows them; a cancelled chooser changes nothing, and
// a keypad opened on a typed address starts from it and, left, keeps it.
void TestControlDialogWalk::choosersThroughTheirButtons()
{
    QFETCH(int, index);
    QFETCH(bool, everyOption);
    const ControlDialogCase c = controlDialogs().at(index);
    QStringList faults;
    const QStringList buttons = chooserButtons(c, everyOption, &faults);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));

    WalkFixture f;
    QVector<ButtonWalk::Click> clicks;
    std::unique_ptr<QGraphicsItem> made(c.open(f, nullptr, [&](QDialog &d) {
        prepare(d, c, everyOption);
        clicks = ButtonWalk::clickEach(d, buttons, true);
        faults = ButtonWalk::answerFaults(clicks);
        DialogWalk::press(d, true);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    QVERIFY2(made, qPrintable(f.messages.join("; ")));
    std::unique_ptr<QGraphicsItem> none(c.open(f, made.get(), [&](QDialog &d) {
        faults = ButtonWalk::reopenFaults(d, clicks);
        DialogWalk::press(d, false);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
    // An address typed and then the keypad opened and left.
    std::unique_ptr<QGraphicsItem> left(c.open(f, nullptr, [&](QDialog &d) {
        prepare(d, c, everyOption);
        faults = ButtonWalk::typedFaults(d, clicks, 40);
        DialogWalk::press(d, false);
    }));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("; ")));
}

// Each colour or address chosen through its button alone, in a dialog of its own: what the
// compile makes of the control changes.
void TestControlDialogWalk::everyChoiceReachesTheCompile()
{
    QFETCH(int, index);
    QFETCH(bool, everyOption);
    const ControlDialogCase c = controlDialogs().at(index);
    QStringList faults;
    const QStringList buttons = chooserButtons(c, everyOption, &faults);
    WalkFixture f;
    const auto build = [&](const QStringList &names) {
        std::unique_ptr<QGraphicsItem> made(c.open(f, nullptr, [&](QDialog &d) {
            prepare(d, c, everyOption);
            ButtonWalk::clickEach(d, names, true);
            DialogWalk::press(d, true);
        }));
        return made ? compiled(f.project.context(), made.get()) : QByteArray();
    };
    const QByteArray plain = build({});
    QVERIFY2(!plain.isEmpty(), qPrintable(f.messages.join("; ")));
    QStringList unreached;
    for (const QString &button : buttons) {
        const QByteArray now = build({button});
        QVERIFY2(!now.isEmpty(), qPrintable(button + ": " + f.messages.join("; ")));
        if (now == plain && !c.notCompiled.contains(button))
            unreached << button;
    }
    QVERIFY2(unreached.isEmpty(), qPrintable("chosen but not compiled: " + unreached.join(", ")));
}

VTL_TEST_MAIN(TestControlDialogWalk)
#include "tst_controldialogwalk.moc"
