// The studio-panel contract, a table per behaviour: each row sets a project up as its dialog
// leaves it, compiles it, runs it on the headless panel and checks what the panel does.
#include "contract/panelfixture.h"
#include "common/testmain.h"

#include "controls/alarmbar/alarmbar.h"
#include "controls/controlparts.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/histrend/histrendattr.h"
#include "controls/switch/switchitem.h"
#include "controls/trend/trendattr.h"
#include "controls/xytrend/xytrend.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/settings/condalarmdialog.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/settings/recipepropertydialog.h"
#include "dialogs/switch/switchdlg.h"
#include "dialogs/trend/xytrenddlg.h"
#include "dialogs/trend/xytrendgendlg.h"
#include "format/curve.h"
#include "format/datadisplay.h"
#include "items/itempropertyeditor.h"
#include "items/qrectitem.h"
#include "ui_condalarmdialog.h"
#include "ui_datatranspropertydialog.h"
#include "ui_recipepropertydialog.h"

#include "simulator/runtime/rt_keypad.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>

#include <memory>

class TstContract : public QObject
{
    Q_OBJECT

private slots:
    void switchOperations_data();
    void switchOperations();
    void switchIndicatorFollowsTheOperation();
    void switchTextAlignmentPerState();
    void numberDisplays_data();
    void numberDisplays();
    void numberInputWithDecimals();
    void bitAlarms();
    void conditionAlarms_data();
    void conditionAlarms();
    void alarmBar();
    void recipes_data();
    void recipes();
    void recipeRowsAndLengthDisagree();
    void dataTransfer_data();
    void dataTransfer();
    void xyTrendDataTypes_data();
    void xyTrendDataTypes();
    void moreThanFourCharts_data();
    void moreThanFourCharts();
    void historyTrendBox();
};

namespace {

// A switch made by its dialog: the function's radio button clicked, the named fields of the
// pages filled (line edits take text, combo boxes an index, spin boxes a value), then OK.
using Fields = QVector<QPair<QString, QVariant>>;
SwitchItem *switchByDialog(Project &project, const QStringList &radios, const Fields &fields = {})
{
    SwitchDlg dialog(nullptr, project, nullptr);
    for (const QString &radio : radios)
        if (auto *button = dialog.findChild<QRadioButton *>(radio); button && button->isEnabled())
            button->click();
    // The pages of the functions left behind go with the next event loop: gone now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const auto &field : fields) {
        QWidget *w = nullptr;
        for (QWidget *candidate : dialog.findChildren<QWidget *>(field.first))
            if (!w || candidate->isVisibleTo(&dialog))
                w = candidate;
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            edit->setText(field.second.toString());
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            combo->setCurrentIndex(field.second.toInt());
        else if (auto *spin = qobject_cast<QSpinBox *>(w))
            spin->setValue(field.second.toInt());
        else
            qWarning("no field %s", qPrintable(field.first));
    }
    dialog.accept();
    if (dialog.result() != QDialog::Accepted)
        return nullptr;
    return dynamic_cast<SwitchItem *>(dialog.takeResult());
}

QGraphicsItem *place(VtlDrawScene *scene, QGraphicsItem *item, qreal x, qreal y)
{
    scene->addItem(item);
    item->setPos(x, y);
    return item;
}

// The slot of the first control of a kind on the shown screen, -1 when none.
int slotOf(int kind, int nth = 0)
{
    for (int i = 0; i < CONTROL_SLOTS; ++i)
        if (rt.screens.control[i].kind == kind && nth-- == 0)
            return i;
    return -1;
}

QString shownText(int slot)
{
    return QString::fromLatin1(gui_button_get_text(rt.screens.painter.window[slot])).trimmed();
}

} // namespace

// Each operation of a switch made by its dialog, touched on the panel.
void TstContract::switchOperations_data()
{
    QTest::addColumn<QStringList>("radios");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<int>("touches");
    QTest::addColumn<QString>("address");  // what the touches leave, read back
    QTest::addColumn<int>("expected");

    const QStringList bit{QStringLiteral("radio_bit")}, word{QStringLiteral("radio_word")};
    const auto bitOp = [](int op) {
        return Fields{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LB20")}, {QStringLiteral("comboBox_operateType"), op}};
    };
    QTest::newRow("bit set") << bit << bitOp(0) << 1 << QString("LB20") << 1;
    QTest::newRow("bit reset (the bit starts set)") << bit << bitOp(1) << 1 << QString("LB20") << 0;
    QTest::newRow("bit momentary, let go") << bit << bitOp(2) << 1 << QString("LB20") << 0;
    QTest::newRow("bit alternate, twice") << bit << bitOp(3) << 2 << QString("LB20") << 0;
    QTest::newRow("bit alternate, once") << bit << bitOp(3) << 1 << QString("LB20") << 1;
    const Fields constant{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW30")},
                          {QStringLiteral("comboBox_operateType"), 0},
                          {QStringLiteral("edit_value"), QStringLiteral("1234")}};
    QTest::newRow("word constant") << word << constant << 1 << QString("LW30") << 1234;
    const Fields add{{QStringLiteral("edit_operatingAddr"), QStringLiteral("LW30")},
                     {QStringLiteral("comboBox_operateType"), 3},
                     {QStringLiteral("edit_value"), QStringLiteral("7")},
                     {QStringLiteral("edit_max"), QStringLiteral("100")}};
    QTest::newRow("word add, three times") << word << add << 3 << QString("LW30") << 21;
}

void TstContract::switchOperations()
{
    QFETCH(QStringList, radios);
    QFETCH(Fields, fields);
    QFETCH(int, touches);
    QFETCH(QString, address);
    QFETCH(int, expected);
    PanelFixture panel;
    SwitchItem *made = switchByDialog(panel.project(), radios, fields);
    QVERIFY(made);
    place(panel.scene, made, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const int number = address.mid(2).toInt();
    if (QTest::currentDataTag() == QLatin1String("bit reset (the bit starts set)"))
        rt.memory.internal_bits[number] = 1;
    const QPoint centre = PanelFixture::box(made).center();
    for (int i = 0; i < touches; ++i)
        panel.tap(centre);
    QCOMPARE(address.startsWith(QLatin1String("LB")) ? panel.bit(number) : int(panel.word(number)), expected);
}

// A new switch made a word switch, then a lamp, then a bit switch: its lamp follows the bit it
// writes again.
void TstContract::switchIndicatorFollowsTheOperation()
{
    PanelFixture panel;
    SwitchItem *made = switchByDialog(panel.project(), {QStringLiteral("radio_word"), QStringLiteral("radio_indicator"),
                                                        QStringLiteral("radio_bit")},
                                      {{QStringLiteral("comboBox_operateType"), 3}});
    QVERIFY(made);
    QCOMPARE(made->monitor.addrMonitor.sShowAddr, made->bitOp.addrWrite.sShowAddr);
    place(panel.scene, made, 100, 60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const QRect box = PanelFixture::box(made);
    const QVector<uint32_t> off = PanelFixture::area(box);
    panel.tap(box.center());
    QCOMPARE(panel.bit(0), 1);
    QVERIFY(PanelFixture::area(box) != off);
    panel.tap(box.center());
    QCOMPARE(panel.bit(0), 0);
    QCOMPARE(PanelFixture::area(box), off);
}

// A two-state lamp whose OFF text is aligned left and ON text right: each state's picture
// keeps its own, whichever state the editor showed last.
void TstContract::switchTextAlignmentPerState()
{
    PanelFixture panel;
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    BitOperation bit;
    bit.addrWrite = PanelFixture::internal(QStringLiteral("LB7"));
    bit.nOperation = 3;
    s->setBitOperation(bit);
    MonitorParams monitor;
    monitor.nMode = 1;
    monitor.bSameAsOperation = true;
    monitor.addrMonitor = bit.addrWrite;
    monitor.nStateCount = 2;
    s->setMonitorParams(monitor);
    QVector<QVector<StateText>> texts(2);
    QVector<StatePicture> pictures(2);
    for (int i = 0; i < 2; ++i) {
        StateText t;
        t.sText = QStringLiteral("MM");
        t.nPixelSize = 24;
        t.color = QColor(255, 255, 255);
        t.nStyle = 16 * (i == 0 ? 1 : 2);  // left, right
        texts[i] = {t};
        pictures[i].nKind = 3;
        pictures[i].backColor = QColor(0, 0, 255);
    }
    s->setStateAppearance(false, texts, pictures);
    s->changeState(1, 0);  // the editor shows ON (right) last
    place(panel.scene, s, 100, 60);
    ItemPropertyEditor(s).setWidth(200);
    ItemPropertyEditor(s).setHeight(60);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const QRect box = PanelFixture::box(s);
    // The mean column of the text's white ink; -1 when there is none.
    const auto inkColumn = [&box] {
        const uint32_t white = PanelFixture::shade(Qt::white);
        qint64 sum = 0, n = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (PanelFixture::pixel(x, y) == white) {
                    sum += x;
                    ++n;
                }
        return n > 20 ? double(sum) / n : -1.0;
    };
    const double off = inkColumn();
    panel.tap(box.center());
    QCOMPARE(panel.bit(7), 1);
    const double on = inkColumn();
    QVERIFY2(off > 0 && on > 0 && on - off > 20, qPrintable(QStringLiteral("%1 %2").arg(off).arg(on)));
}

// A number display of each data type, made by its dialog: the text it shows of its words.
void TstContract::numberDisplays_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<quint32>("value");  // LW10 and LW11
    QTest::addColumn<QString>("shown");
    QTest::newRow("signed 16") << int(DD_TYPE_S16) << 0xFE0Cu << "-500";
    QTest::newRow("unsigned 16") << int(DD_TYPE_U16) << 0xFE0Cu << "65036";
    QTest::newRow("BCD 16") << int(DD_TYPE_BCD16) << 0x1234u << "1234";
    QTest::newRow("signed 32") << int(DD_TYPE_S32) << 0xFFFE7960u << "-100000";
    QTest::newRow("unsigned 32") << int(DD_TYPE_U32) << 0x000186A0u << "100000";
    QTest::newRow("BCD 32") << int(DD_TYPE_BCD32) << 0x00123456u << "123456";
    QTest::newRow("float") << int(DD_TYPE_FLOAT) << 0x40490000u << "3.140625";  // 3.140625f
}

void TstContract::numberDisplays()
{
    QFETCH(int, type);
    QFETCH(quint32, value);
    QFETCH(QString, shown);
    PanelFixture panel;
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, panel.project());
        dialog.basePage()->monitorEdit->setText(QStringLiteral("LW10"));
        dialog.basePage()->dataTypeCombo->setCurrentIndex(type);
        dialog.formatPage()->digitsSpin->setValue(10);
        if (type == DD_TYPE_FLOAT)
            dialog.formatPage()->decimalsSpin->setValue(6);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    QVERIFY(made);
    place(panel.scene, made.release(), 20, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    // The word after a 16-bit value must not reach it.
    panel.write32(10, type == DD_TYPE_S16 || type == DD_TYPE_U16 || type == DD_TYPE_BCD16 ? value | 0x00770000u : value);
    const int slot = slotOf(12);
    QVERIFY(slot >= 0);
    QCOMPARE(shownText(slot), shown);
}

// A number input with two decimals and limits 0..5000 made by its dialog: the keypad's 12.34
// writes 1234, and 6000, past the limits however they are scaled, is refused with nothing
// written.
void TstContract::numberInputWithDecimals()
{
    PanelFixture panel;
    std::unique_ptr<QGraphicsItem> made;
    {
        QValueDlg dialog(nullptr, panel.project());
        QValueBaseDlg *base = dialog.basePage();
        base->monitorEdit->setText(QStringLiteral("LW100"));
        // A click, as the user's: ticking it starts the input at the monitored address.
        base->allowInputCheck->click();
        base->inputMinEdit->setText(QStringLiteral("0"));
        base->inputMaxEdit->setText(QStringLiteral("5000"));
        dialog.formatPage()->digitsSpin->setValue(5);
        dialog.formatPage()->decimalsSpin->setValue(2);
        dialog.confyButton();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        made.reset(dialog.takeResult());
    }
    QGraphicsItem *input = place(panel.scene, made.release(), 20, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    panel.tap(PanelFixture::box(input).center());
    QVERIFY(rt.keypads.window != 0);
    for (const char *key : {"1", "2", ".", "3", "4", "Ent"})
        QVERIFY2(panel.key(key), key);
    panel.advance(400);
    QCOMPARE(panel.word(100), quint16(1234));
    QCOMPARE(shownText(slotOf(12)), QStringLiteral("12.34"));
    panel.tap(PanelFixture::box(input).center());
    for (const char *key : {"6", "0", "0", "0", "Ent"})
        QVERIFY2(panel.key(key), key);
    QVERIFY(rt.keypads.window != 0);  // refused: the keypad stays
    QCOMPARE(panel.word(100), quint16(1234));
}

// Bit alarms on LB10..LB12: a set bit raises its alarm, and the history keeps it after it
// clears.
void TstContract::bitAlarms()
{
    PanelFixture panel;
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.BitAlarmType = 0;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 3;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    for (int i = 0; i < 3; ++i) {
        BitAlarmEntry e;
        e.sMessage = QStringLiteral("bit %1").arg(i);
        bits.vAlarm.append(e);
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.memory.internal_bits[11] = 1;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"bit 1"});
    rt.memory.internal_bits[11] = 0;
    rt.memory.internal_bits[12] = 1;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), QStringList{"bit 2"});
    QCOMPARE(PanelFixture::alarmHistory(), (QStringList{"bit 1", "bit 2"}));
}

namespace {

// One level of a condition word as the dialog's row takes it: data type index, limit digits.
struct Level
{
    int type = -1;  // -1: the level is not used
    QString limit;
    QString message;
};
using Word = QVector<Level>;  // four levels
using Writes = QVector<QPair<int, quint16>>;  // words written: number, value

// The condition-alarm dialog filled row by row as a user does, and confirmed.
bool makeConditionAlarms(Project &project, CondAlarmProperty &block, const QString &first, const QVector<Word> &words)
{
    CondAlarmDialog dialog(project, &block);
    Ui::CondAlarmDialog *ui = dialog.form();
    ui->sReadAddr->setText(first);
    ui->nReadLen->setCurrentIndex(words.size());
    for (int w = 0; w < words.size(); ++w) {
        for (int k = 0; k < 4; ++k) {
            const Level &level = words[w].value(k);
            const int row = 4 * w + k;
            ui->CondAlarmTable->setCurrentCell(row, 0);
            ui->CondAlarmTable->item(row, 0)->setCheckState(level.type < 0 ? Qt::Unchecked : Qt::Checked);
            if (level.type < 0)
                continue;
            ui->nDataType->setCurrentIndex(level.type);
            ui->sLimit->setText(level.limit);
            emit ui->sLimit->textEdited(level.limit);
            ui->sMessage->setText(level.message);
            emit ui->sMessage->textEdited(level.message);
        }
    }
    dialog.accept();
    return dialog.result() == QDialog::Accepted;
}

} // namespace

void TstContract::conditionAlarms_data()
{
    QTest::addColumn<QVector<Word>>("words");
    QTest::addColumn<Writes>("writes");
    QTest::addColumn<QStringList>("raised");

    // Word 0: low-low as a signed 16-bit word, high-high as a signed 32-bit one; the dialog
    // then places word 1 at LW2.
    const Word mixed = {{2, QStringLiteral("0"), QStringLiteral("w0 below 0")}, {}, {},
                        {3, QStringLiteral("70000"), QStringLiteral("w0 above 70000")}};
    const Word plain = {{}, {}, {}, {0, QStringLiteral("100"), QStringLiteral("w1 above 100")}};
    using W = Writes;
    QTest::newRow("16-bit level of a mixed word reads one word") << QVector<Word>{mixed, plain}
                                                                 << W{{0, 0xFFFB}} << QStringList{"w0 below 0"};
    // 70001 = 0x00011171: as 16 bits it would be 4465.
    QTest::newRow("32-bit level reads two words") << QVector<Word>{mixed, plain} << W{{0, 0x1171}, {1, 0x0001}}
                                                  << QStringList{"w0 above 70000"};
    // LW1 is the upper half of word 0's 32-bit level, not word 1.
    QTest::newRow("LW1 belongs to the 32-bit word 0") << QVector<Word>{mixed, plain} << W{{1, 200}}
                                                      << QStringList{"w0 above 70000"};
    QTest::newRow("word 1 raised by LW2") << QVector<Word>{mixed, plain} << W{{2, 200}}
                                          << QStringList{"w1 above 100"};
}

void TstContract::conditionAlarms()
{
    QFETCH(QVector<Word>, words);
    QFETCH(Writes, writes);
    QFETCH(QStringList, raised);
    PanelFixture panel;
    QVERIFY(makeConditionAlarms(panel.project(), panel.settings().condAlarm, QStringLiteral("LW0"), words));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    for (const auto &w : writes)
        rt.memory.internal_words_w[w.first] = w.second;
    panel.advance(3000);
    QCOMPARE(PanelFixture::activeAlarms(), raised);
    QCOMPARE(PanelFixture::alarmHistory(), raised);
}


// An alarm bar: its compiled box carries no sample text, so with no active alarm the panel
// shows it empty, and a raised alarm runs over a clean box.
void TstContract::alarmBar()
{
    PanelFixture panel;
    BitAlarmProperty &bits = panel.settings().bitAlarm;
    bits.sReadAddr = PanelFixture::internal(QStringLiteral("LB10"));
    bits.nReadLen = 1;
    bits.vAlarm.clear();
    bits.vJumpScreen.clear();
    bits.vBackScreen.clear();
    BitAlarmEntry e;
    e.sMessage = QStringLiteral("PUMP STOPPED PUMP STOPPED");
    bits.vAlarm.append(e);
    auto *bar = new AlarmBar;
    bar->createDefaultPicture();
    bar->textColor = QColor(255, 255, 0);
    bar->fontSize = 16;
    bar->speed = 1;
    bar->direction = 1;
    bar->order = 1;
    place(panel.scene, bar, 20, 100);
    ItemPropertyEditor(bar).setWidth(300);
    ItemPropertyEditor(bar).setHeight(30);
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const QRect inside = PanelFixture::box(ControlParts::childNamed(bar, QStringLiteral("mText"))).adjusted(2, 2, -2, -2);
    panel.advance(2000);
    const QVector<uint32_t> empty = PanelFixture::area(inside);
    QCOMPARE(PanelFixture::count(inside, empty.first()), empty.size());
    rt.memory.internal_bits[10] = 1;
    panel.advance(4000);
    QCOMPARE(PanelFixture::activeAlarms().size(), 1);
    const int ink = empty.size() - PanelFixture::count(inside, empty.first());
    QVERIFY2(ink > 20, qPrintable(QString::number(ink)));
}

// Recipes made by their dialog and loaded and saved on the panel through the recipe words
// (RWI0 the number, RWI1.. the values, LB3992 saves).
void TstContract::recipes_data()
{
    QTest::addColumn<int>("length");    // typed on the General tab, the data tab never opened
    QTest::addColumn<int>("recipe");    // loaded on the panel
    QTest::addColumn<QVector<int>>("values");
    QTest::newRow("length kept") << 3 << 1 << QVector<int>{4, 5, 6};
    QTest::newRow("length raised on the General tab") << 5 << 1 << QVector<int>{4, 5, 6, 0, 0};
    QTest::newRow("length lowered on the General tab") << 2 << 2 << QVector<int>{7, 8};
}

void TstContract::recipes()
{
    QFETCH(int, length);
    QFETCH(int, recipe);
    QFETCH(QVector<int>, values);
    PanelFixture panel;
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("R");
    r.nRecipeLen = 3;
    r.nRecipeTotalNum = 3;
    r.sRowHeadName = {"a", "b", "c"};
    r.sRecipeData = {{"1", "2", "3"}, {"4", "5", "6"}, {"7", "8", "9"}};
    {
        RecipePropertyDialog dialog(panel.project(), &r, 0);
        dialog.form()->nRecipeLen->setValue(length);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    for (const QStringList &row : r.sRecipeData)
        QCOMPARE(row.size(), length);
    panel.settings().vRecipe = {r};
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    uint16_t *z = rt.memory.internal_words_z;
    z[0] = uint16_t(recipe);
    panel.advance(500);
    for (int k = 0; k < values.size(); ++k)
        QCOMPARE(int(z[1 + k]), values.at(k));
    // Saved back from the words into the recipe.
    z[1] = 4242;
    rt.memory.internal_bits[3992] = 1;
    panel.advance(500);
    z[0] = 0;
    panel.advance(500);
    QCOMPARE(int(z[1]), 1);
    z[0] = uint16_t(recipe);
    panel.advance(500);
    QCOMPARE(int(z[1]), 4242);
}

// A stored recipe set whose rows are shorter than its length is refused by name: the panel
// would find each recipe at its neighbour's values.
void TstContract::recipeRowsAndLengthDisagree()
{
    PanelFixture panel;
    RecipeProperty r;
    r.sRecipeName = QStringLiteral("Dough");
    r.nRecipeLen = 5;
    r.nRecipeTotalNum = 2;
    r.sRowHeadName = {"a", "b"};
    r.sRecipeData = {{"1", "2", "3", "0", "0"}, {"4", "5", "6"}};
    panel.settings().vRecipe = {r};
    const QStringList rows = panel.refusedRows();
    QVERIFY2(rows.filter(QStringLiteral("Dough")).size() == 1, qPrintable(rows.join('\n')));
    QVERIFY(!QFile::exists(panel.studio.file(QStringLiteral("Recipe.dat"))));
}

// A data transfer made by its dialog: a run inside internal memory copies on the panel; a
// run past LW4095 is refused by the dialog and nothing is stored.
void TstContract::dataTransfer_data()
{
    QTest::addColumn<int>("type");  // 1 words, 2 double words
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("length");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("words") << 1 << QString("LW10") << QString("LW20") << 3 << true;
    QTest::newRow("double words") << 2 << QString("LW10") << QString("LW20") << 2 << true;
    QTest::newRow("words up to LW4095") << 1 << QString("LW10") << QString("LW4093") << 3 << true;
    QTest::newRow("words past LW4095") << 1 << QString("LW10") << QString("LW4094") << 3 << false;
    QTest::newRow("double words past LW4095") << 2 << QString("LW4092") << QString("LW20") << 3 << false;
}

void TstContract::dataTransfer()
{
    QFETCH(int, type);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(int, length);
    QFETCH(bool, accepted);
    PanelFixture panel;
    DataTransProperty entry;
    {
        DataTransPropertyDialog dialog(panel.project(), &entry);
        Ui::DataTransPropertyDialog *ui = dialog.form();
        ui->nDataType->setCurrentIndex(type);
        ui->sSrcAddr->setText(source);
        ui->sDestAddr->setText(target);
        ui->nDataLen->setValue(length);
        dialog.accept();
        QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
        QCOMPARE(panel.studio.boxes.size(), accepted ? 0 : 1);
    }
    if (!accepted) {
        QCOMPARE(entry.nDataLen, DataTransProperty().nDataLen);
        return;
    }
    panel.settings().vDataTrans = {entry};
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    const int from = source.mid(2).toInt(), to = target.mid(2).toInt();
    const int words = length * (type == 2 ? 2 : 1);
    for (int k = 0; k < words; ++k)
        rt.memory.internal_words_w[from + k] = uint16_t(1000 + k);
    panel.advance(3000);
    for (int k = 0; k < words; ++k)
        QCOMPARE(int(panel.word(to + k)), 1000 + k);
    QCOMPARE(int(panel.word(to + words)), 0);
}

// An X-Y trend of each 16-bit data type made by its dialog: the panel takes -500 as signed
// and 65036 as unsigned, as the dialog's type says.
void TstContract::xyTrendDataTypes_data()
{
    QTest::addColumn<int>("type");  // the dialog's index
    QTest::addColumn<double>("value");
    QTest::newRow("signed 16") << 0 << -500.0;
    QTest::newRow("unsigned 16") << 2 << 65036.0;
    QTest::newRow("signed 32") << 1 << -500.0;
    QTest::newRow("unsigned 32") << 3 << 4294966796.0;
}

void TstContract::xyTrendDataTypes()
{
    QFETCH(int, type);
    QFETCH(double, value);
    PanelFixture panel;
    std::unique_ptr<XYtrend> built;
    {
        XYTrendDlg dialog(nullptr, panel.project(), nullptr);
        XYTrendGenDlg *page = dialog.channelPage();
        page->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB5"));
        page->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("LW40"));
        page->findChild<QComboBox *>(QStringLiteral("comboBox_dataType"))->setCurrentIndex(type);
        dialog.on_accept_clicked();
        built.reset(dialog.takeResult());
    }
    QVERIFY(built);
    place(panel.scene, built->Clone(), 40, 20);
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    rt.memory.internal_bits[5] = 1;
    const bool wide = type == 1 || type == 3;
    if (wide) {
        panel.write32(40, 0xFFFFFE0Cu, 0);
        panel.write32(42, 0xFFFFFE0Cu, 0);
    } else {
        panel.write(40, 0xFE0C, 0);
        panel.write(41, 0xFE0C, 0);
    }
    panel.advance(3000);
    QCOMPARE(rt.controls.xy_current[0][0][0], value);
    QCOMPARE(rt.controls.xy_current[0][0][1], value);
}

// More than four charts of one kind on a screen: the panel keeps a curve for each and the
// last one draws.
void TstContract::moreThanFourCharts_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("charts");
    QTest::newRow("six trend charts") << int(KIND_TREND) << 6;
    QTest::newRow("nine trend charts") << int(KIND_TREND) << 9;
    QTest::newRow("six X-Y trends") << int(KIND_XY_CURVE) << 6;
}

void TstContract::moreThanFourCharts()
{
    QFETCH(int, kind);
    QFETCH(int, charts);
    PanelFixture panel;
    QList<QGraphicsItem *> made;
    for (int i = 0; i < charts; ++i) {
        const int x = 5 + (i % 3) * 158, y = 5 + (i / 3) * 88;
        if (kind == KIND_TREND) {
            auto *trend = new QTrendAttr;
            auto *plot = new QRectItem(QRectF(0, 0, 150, 80), nullptr);
            plot->setName(QStringLiteral("backRect"));
            trend->addToGroup(plot);
            trend->addrTrigger = PanelFixture::internal(QStringLiteral("LB5"));
            trend->addrRead = PanelFixture::internal(QStringLiteral("LW%1").arg(40 + i));
            trend->nDataType = 2;
            trend->nChannelCount = 1;
            trend->channels = {TrendChannel()};
            made << place(panel.scene, trend, x, y);
        } else {
            XYTrendDlg dialog(nullptr, panel.project(), nullptr);
            XYTrendGenDlg *page = dialog.channelPage();
            page->findChild<QLineEdit *>(QStringLiteral("LE_TriggerAddr"))->setText(QStringLiteral("LB5"));
            page->findChild<QLineEdit *>(QStringLiteral("LE_ReadAddr"))->setText(QStringLiteral("LW%1").arg(40 + 2 * i));
            dialog.on_accept_clicked();
            std::unique_ptr<XYtrend> built(dialog.takeResult());
            QVERIFY(built);
            QGraphicsItem *copy = built->Clone();
            made << place(panel.scene, copy, x, y);
            ItemPropertyEditor(copy).setWidth(150);
            ItemPropertyEditor(copy).setHeight(80);
        }
    }
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QCOMPARE(rt.services.curve_count, charts);
    rt.memory.internal_bits[5] = 1;
    // Off the origin: an X-Y trend takes a point only when it differs from its last one, and
    // its empty history starts at (0, 0).
    for (int i = 0; i < 2 * charts; ++i)
        rt.memory.internal_words_w[40 + i] = 100;
    panel.advance(2000);
    for (int i = 0; i < 2 * charts; ++i)
        rt.memory.internal_words_w[40 + i] = 600;
    panel.advance(4000);
    const uint32_t red = PanelFixture::shade(Qt::red);
    const int last = PanelFixture::count(PanelFixture::box(made.last()), red);
    QVERIFY2(last > 10, qPrintable(QString::number(last)));
}

// A history trend on a data collection, its editor time labels in a large font sticking out
// of its box: the compiled picture and the record take the same box, two compiles give the
// same bytes, and the panel draws the labels in the axis colour.
void TstContract::historyTrendBox()
{
    PanelFixture panel;
    CompileFixture::addBackground(panel.scene, Qt::white);
    HisdatalogProperty log;
    log.sHisdatalogName = QStringLiteral("log");
    log.bValid = true;
    log.nSampleSize = 500;
    log.sDataAddr = PanelFixture::internal(QStringLiteral("LW100"));
    log.nSampleLen = 1;
    HisdatalogData channel;
    channel.sAddrName = QStringLiteral("ch");
    log.vData = {channel};
    panel.settings().vHisdatalog = {log};

    auto *trend = new QHistrendAttr;
    auto *frame = new QRectItem(QRectF(0, 0, 240, 120), nullptr);
    frame->setName(QStringLiteral("backRect"));
    frame->setBackColor(QColor(128, 128, 128));
    frame->setLineType(0);
    trend->addToGroup(frame);
    HisTrendChannel pen;
    pen.sName = QStringLiteral("ch");
    trend->m_Channels = {pen};
    trend->m_CurveNum = 1;
    trend->m_XYDisplay.m_X_DisplayTime = true;
    trend->m_XYDisplay.m_X_FontSize = 40;
    trend->m_XYDisplay.m_X_Major = 2;
    trend->m_XYDisplay.m_Y_AxisColor = QColor(0, 0, 255);
    place(panel.scene, trend, 40, 20);
    trend->changeStatePicture(1, 0);  // the editor's labels, in a font larger than the box allows
    QVERIFY(trend->sceneBoundingRect().height() > 120.5);

    QVERIFY(panel.studio.compile());
    QVERIFY2(panel.studio.succeeded(), qPrintable(panel.studio.rows().join('\n')));
    const QByteArray records = panel.studio.read(QStringLiteral("ControlPara.dat"));
    const QByteArray pictures = panel.studio.read(QStringLiteral("ControlPixel.dat"));
    trend->changeStatePicture(1, 0);
    QVERIFY(panel.studio.env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")));
    QString why;
    QVERIFY2(panel.run(&why), qPrintable(why));
    QCOMPARE(panel.studio.read(QStringLiteral("ControlPara.dat")), records);
    QCOMPARE(panel.studio.read(QStringLiteral("ControlPixel.dat")), pictures);
    const int slot = slotOf(KIND_HISTORY_TREND);
    QVERIFY(slot >= 0);
    const runtime_control &c = rt.screens.control[slot];
    QCOMPARE(int(ctl_u16(c, CTL_WIDTH)), 240);
    QCOMPARE(int(ctl_u16(c, CTL_HEIGHT)), 120);
    QCOMPARE(ctl_i32(c, CTL_PICTURE_BYTES), 240 * 120 * 2);
    panel.advance(5000);
    // The labels lie under the plot, down to below the box.
    const QRect labels = PanelFixture::box(frame).adjusted(0, 100, 0, 60) & QRect(0, 0, 480, 272);
    const int blue = PanelFixture::count(labels, PanelFixture::shade(QColor(0, 0, 255)));
    QVERIFY2(blue > 10, qPrintable(QString::number(blue)));
}

VTL_TEST_MAIN(TstContract)
#include "tst_contract.moc"
