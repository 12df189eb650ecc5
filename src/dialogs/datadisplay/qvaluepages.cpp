/*
 * Two widget pages edit one data display control: the first takes its mode, address, data type,
 * input rules and macro, the second its look, digits and range limits. A load copies a record into
 * the widgets, and a save checks the fields and writes them back. The pages meet through signals
 * that match slots of the format page, and through the base page's direct hold on the format
 * page's limit fields. Load the base page first, because applying a data type installs the
 * validators from which the format page reads its number base, and overwrites the range limits. In
 * both pages m_loaded holds back most signals until the widgets are filled. Changes are reported
 * as short text keys through onDrawSence.
 */
#include "dialogs/datadisplay/qvaluepages.h"

#include "core/colortext.h"
#include "core/doublevalidator.h"
#include "core/globals.h"
#include "core/panelmodel.h"
#include "core/picturefolder.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "core/langpick.h"
#include "dialogs/chart/chartpagekit.h"
#include "dialogs/pages/pagetools.h"
#include "dialogs/switch/switchdlg.h"
#include "gallery/imagelibrarydialog.h"
#include "format/datadisplay.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QVBoxLayout>

#include <iterator>

using ChartPageKit::addressButton;
using ChartPageKit::named;

namespace {
constexpr LangPick pickQvaluepages("QObject");

// A record without a stored colour takes the caller's fallback, so the default can differ per
// field: black for text, white for a background, red and cyan for the range colours.
QColor colourOfQvaluepages(const QString &text, const QColor &fallback)
{
    return text.isEmpty() ? fallback : ColorText::stringToColor(text);
}

// The name becomes the Qt object name, by which findChild() and style sheets reach the widget; the
// parent owns the label. The two helpers below work the same way.
QLabel *labelOf(QWidget *parent, const char *name, const QString &text)
{
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

QCheckBox *checkOf(QWidget *parent, const char *name, const QString &text)
{
    auto *c = new QCheckBox(text, parent);
    c->setObjectName(QLatin1String(name));
    return c;
}

QLineEdit *editOf(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *e = new QLineEdit(text, parent);
    e->setObjectName(QLatin1String(name));
    return e;
}

// A field with its address entry button beside it.
QHBoxLayout *withButton(QWidget *field, QWidget *button)
{
    auto *row = new QHBoxLayout;
    // The row is nested in a grid cell or in another layout, so margins of its own would push the
    // field out of line with its neighbours.
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch gives the spare width to the field and leaves the button at its natural size.
    row->addWidget(field, 1);
    row->addWidget(button);
    return row;
}

// A limit must be a number; an empty field keeps no limit text.
bool numberField(QLineEdit *edit, const QString &label, QWidget *parent)
{
    // Blanks around the number are ignored. An empty field passes, so a caller that needs a value
    // has to test for that itself.
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    text.toDouble(&ok);
    if (ok)
        return true;
    VtlDialogs::ask(parent, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    label + (englishUi ? QObject::tr(" is not a number") : QObject::tr("不是数字")), QMessageBox::Ok);
    // The cursor goes back to the refused field with its text selected, so typing replaces it. The
    // false result makes the calling save stop.
    edit->setFocus();
    edit->selectAll();
    return false;
}

// A constant limit in the data type's base: decimal numbers of the decimal types, digits
// of base 2, 8 or 16 otherwise (as the validators let them be typed).
bool limitField(QLineEdit *edit, int base, const QString &label, QWidget *parent)
{
    // Decimal types may hold signs and fractions, which the whole-number parse below does not
    // cover, so they go through numberField().
    if (base == 10)
        return numberField(edit, label, parent);
    const QString text = edit->text().trimmed();
    // Parsing an empty text would report failure, so emptiness is accepted first and the parse is
    // skipped. In base 8, "17" passes and "18" is refused; in base 16, "1F" passes.
    bool ok = text.isEmpty();
    if (!ok)
        text.toULongLong(&ok, base);
    if (ok)
        return true;
    VtlDialogs::ask(parent, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    label + (englishUi ? QObject::tr(" is not a number") : QObject::tr("不是数字")), QMessageBox::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}

// The limit edits show and take numbers in the data type's base; the compile reads
// hexadecimal input limits of the hexadecimal types and decimal text everywhere else, so
// the record keeps the text the compile reads.
QString limitToRecord(const QString &shown, int base, bool hexKept)
{
    // With base 8, "377" is recorded as "255". With base 16, "FF" stays "FF" when hexKept is set
    // and becomes "255" when it is not. Limits of the numeric input pass true, range display
    // limits pass false, and limitToShown() has to be called with the same flag.
    const QString text = shown.trimmed();
    if (text.isEmpty() || base == 10 || (base == 16 && hexKept))
        return text;
    bool ok = false;
    const quint64 value = text.toULongLong(&ok, base);
    // A text that does not parse in the base is handed back unchanged rather than turned into 0.
    return ok ? QString::number(value) : text;
}

// The way back from limitToRecord(): a recorded "255" is shown as "377" in base 8, as "11111111"
// in base 2, and as "ff" in base 16 when hexKept is false.
QString limitToShown(const QString &stored, int base, bool hexKept)
{
    const QString text = stored.trimmed();
    if (text.isEmpty() || base == 10 || (base == 16 && hexKept))
        return text;
    bool ok = false;
    // Reading through a double also takes texts such as "255.0"; a fraction is cut off by the
    // cast. Negative values stay as they are, since converting a negative double to an unsigned
    // integer has no defined result.
    const double value = text.toDouble(&ok);
    return ok && value >= 0 ? QString::number(quint64(value), base) : text;
}

// The base is not stored separately: it travels with the validator that applyDataRange() puts on
// the edits. Before the first data type is applied there is no validator and the text counts as
// decimal.
int limitBase(const QLineEdit *edit)
{
    const auto *validator = qobject_cast<const DoubleValidator *>(edit->validator());
    return validator ? validator->numberBase : 10;
}

// The number validator reads base 2 as decimal text; binary limits take binary digits.
class BinaryLimitValidator : public DoubleValidator
{
public:
    // Passing 2 on to the base class sets numberBase, which limitBase() and setDatadefault() read
    // to recognise a binary field.
    explicit BinaryLimitValidator(QObject *parent) : DoubleValidator(parent, 2) {}
    State validate(QString &input, int &) const override
    {
        // Intermediate lets the user clear the field before typing a new number; Invalid would
        // make the line edit refuse the deletion.
        if (input.isEmpty())
            return Intermediate;
        // Invalid makes the line edit reject the keystroke at once, so other digits do not get
        // into the field.
        for (QChar c : input)
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                return Invalid;
        bool ok = false;
        const quint64 value = input.toULongLong(&ok, 2);
        // With a top of 32, "100000" (32) is accepted and "100001" (33) is refused. The ok test
        // covers texts too long for 64 bits.
        return ok && double(value) <= top() ? Acceptable : Invalid;
    }
};
} // namespace
// The index is clamped to the table, so -1 from a combo without a selection gives the first row
// and 99 the last. The reference points into a static table and stays valid. The digits column
// counts digits in the type's own base: 65535 needs six octal digits (177777) but four hexadecimal
// ones (FFFF).
const QValueBaseDlg::DataType &QValueBaseDlg::dataType(int index)
{
    // Index = stored data type (DD_TYPE_*): range, digits, base, decimals allowed. The
    // binary type's range stops at 32: five binary digits at most.
    static const DataType types[DD_TYPE_COUNT] = {
        {-32768, 32767, 5, 10, true},           {0, 65535, 5, 10, true},      {0, 9999, 4, 10, true},
        {0, 65535, 6, 8, false},                {0, 65535, 4, 16, false},     {-2147483648.0, 2147483647.0, 10, 10, true},
        {0, 4294967295.0, 10, 10, true},        {0, 99999999, 8, 10, true},   {-2147483648.0, 2147483647.0, 10, 10, true},
        {0, 4294967295.0, 11, 8, false},        {0, 4294967295.0, 8, 16, false}, {0, 32, 5, 2, false}};
    return types[qBound(0, index, int(DD_TYPE_COUNT) - 1)];
}

// Widgets are built first, then put in their starting state, and connected last, so the setup does
// not run the handlers. The format page may be null, and the code that uses it tests for that.
QValueBaseDlg::QValueBaseDlg(Project &project, QValueShowDlg *format, QWidget *parent)
    : QWidget(parent), m_project(project), m_format(format)
{
    setObjectName("QValueBaseDlg");
    auto *page = new QVBoxLayout(this);

    numberModeBtn = named<QRadioButton>(this, "m_dateInputBtn");
    numberModeBtn->setText(pickQvaluepages("数值输入/显示", "Digit Input/Display"));
    asciiModeBtn = named<QRadioButton>(this, "m_asciiInputBtn");
    asciiModeBtn->setText(pickQvaluepages("ASCII输入/显示", "ASCII Input/Display"));
    timeModeBtn = named<QRadioButton>(this, "m_timeInputBtn");
    timeModeBtn->setText(pickQvaluepages("日期/时间显示", "Date/Time Display"));
    auto *modes = new QHBoxLayout;
    modes->addWidget(numberModeBtn);
    modes->addWidget(asciiModeBtn);
    modes->addWidget(timeModeBtn);
    page->addLayout(modes);
    auto *line = named<QFrame>(this, "line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    page->addWidget(line);

    auto *form = new QGridLayout;
    page->addLayout(form);
    monitorLabel = labelOf(this, "m_MonitorAddresslabel", pickQvaluepages("监控地址：", "Monitor address:"));
    monitorEdit = editOf(this, "Monitor_Address", AddressText::defaultAddressText(1));
    monitorAddrBtn = addressButton(this, "Monitor_Address_EntryBtn");
    form->addWidget(monitorLabel, 0, 0);
    form->addLayout(withButton(monitorEdit, monitorAddrBtn), 0, 1);
    dataTypeLabel = labelOf(this, "m_DataTypelabel", pickQvaluepages("数据类型：", "DataType:"));
    dataTypeCombo = named<QComboBox>(this, "m_DataTypefontCmbBox");
    // The item order is the stored data type: the current index is saved as nDataType and also
    // picks the row in dataType(). A new type has to take the same place in both lists.
    dataTypeCombo->addItems({pickQvaluepages("16位整数", "16-Bit Signed Int"), pickQvaluepages("16位正整数", "16-Bit Unsigned Int"),
                             pickQvaluepages("16位BCD码", "16-Bit BCD"), pickQvaluepages("16位8进制数", "16-Bit Octal"),
                             pickQvaluepages("16位16进制数", "16-Bit Hex"), pickQvaluepages("32位整数", "32-Bit Signed Int"),
                             pickQvaluepages("32位正整数", "32-Bit Unsigned Int"), pickQvaluepages("32位BCD码", "32-Bit BCD"),
                             pickQvaluepages("32位浮点数", "32-Bit Float"), pickQvaluepages("32位8进制数", "32-Bit Octal"),
                             pickQvaluepages("32位16进制数", "32-Bit Hex"), QObject::tr("16位二进制数")});
    // A Qt combo box shows ten entries before it scrolls; twelve lets the whole type list open at
    // once.
    dataTypeCombo->setMaxVisibleItems(12);
    form->addWidget(dataTypeLabel, 1, 0);
    form->addWidget(dataTypeCombo, 1, 1);

    allowInputCheck = checkOf(this, "m_AllowInputckBox", pickQvaluepages("允许输入", "Allow input"));
    sameAsMonitorCheck = checkOf(this, "checkBox_2", pickQvaluepages("与监视地址相同", "Same As Monitor Address"));
    form->addWidget(allowInputCheck, 2, 0);
    form->addWidget(sameAsMonitorCheck, 2, 1);
    inputAddrLabel = labelOf(this, "label_16", pickQvaluepages("输入地址：", "Input address"));
    inputAddrEdit = editOf(this, "m_offsetAddress_2", AddressText::defaultAddressText(1));
    inputAddrBtn = addressButton(this, "Offset_Address_EntryBtn_2");
    form->addWidget(inputAddrLabel, 3, 0);
    form->addLayout(withButton(inputAddrEdit, inputAddrBtn), 3, 1);

    passwordCheck = checkOf(this, "m_secretCkBox", pickQvaluepages("密码", "Password"));
    autoWrapCheck = checkOf(this, "check_cloud", QObject::tr("自动换行"));
    byteSwapCheck = checkOf(this, "m_HtoLCkBox", pickQvaluepages("高低字节互换", "High/Low Byte Swap"));
    showAddrCheck = checkOf(this, "showAddrBox", pickQvaluepages("显示监控地址", "ShowAddr"));
    showInputFlagCheck = checkOf(this, "showInputFlag", pickQvaluepages("是否显示输入标志", "ShowInput"));
    gb2312Check = checkOf(this, "ShowGB2312", QObject::tr("GB2312编码"));
    auto *flags = new QGridLayout;
    flags->addWidget(passwordCheck, 0, 0);
    flags->addWidget(autoWrapCheck, 0, 1);
    flags->addWidget(byteSwapCheck, 0, 2);
    flags->addWidget(showAddrCheck, 1, 0);
    flags->addWidget(showInputFlagCheck, 1, 1);
    flags->addWidget(gb2312Check, 1, 2);
    page->addLayout(flags);

    // The constant fields and the address fields for one limit share a row, and
    // limitSourceChanged() shows one kind at a time. Both kinds keep their text while hidden, so
    // switching the source back brings the earlier entry back.
    inputRangeGroup = named<QGroupBox>(this, "m_AllowInputgroupBox");
    inputRangeGroup->setTitle(pickQvaluepages("数值输入范围", "ValueInput Range"));
    auto *range = new QGridLayout(inputRangeGroup);
    inputLimitSourceCombo = named<QComboBox>(inputRangeGroup, "m_LimitSourcecbBox");
    inputLimitSourceCombo->addItems({pickQvaluepages("常量", "Const"), pickQvaluepages("地址", "Addr")});
    inputMaxEdit = editOf(inputRangeGroup, "m_MaxLimitspBox");
    inputMinEdit = editOf(inputRangeGroup, "m_MinLimitspBox");
    inputMaxAddrEdit = editOf(inputRangeGroup, "m_MaxLimitlineEdit", AddressText::defaultAddressText(1));
    inputMinAddrEdit = editOf(inputRangeGroup, "m_MinLimitlineEdit", AddressText::defaultAddressText(1));
    inputMaxAddrBtn = addressButton(inputRangeGroup, "m_MaxLimitAddress_EntryBtn");
    inputMinAddrBtn = addressButton(inputRangeGroup, "m_MinLimitAddress_EntryBtn");
    range->addWidget(labelOf(inputRangeGroup, "label_18", pickQvaluepages("范围类型：", "RangeType:")), 0, 0);
    range->addWidget(inputLimitSourceCombo, 0, 1);
    range->addWidget(labelOf(inputRangeGroup, "label_4", pickQvaluepages("最大值：", "Max")), 1, 0);
    // withButton() serves here for two edits: the constant field gets the stretch, and the address
    // field sits in the button's place. The entry button is added behind them.
    auto *maxRow = withButton(inputMaxEdit, inputMaxAddrEdit);
    maxRow->addWidget(inputMaxAddrBtn);
    range->addLayout(maxRow, 1, 1);
    range->addWidget(labelOf(inputRangeGroup, "label_17", pickQvaluepages("最小值：", "Min")), 2, 0);
    auto *minRow = withButton(inputMinEdit, inputMinAddrEdit);
    minRow->addWidget(inputMinAddrBtn);
    range->addLayout(minRow, 2, 1);
    page->addWidget(inputRangeGroup);

    scaleGroup = named<QGroupBox>(this, "m_scalGroupBox");
    scaleGroup->setTitle(pickQvaluepages("缩放设置", "Zoom Set"));
    // The group's own check box is the scaling flag. Unticking it makes Qt disable the fields
    // inside, but their text stays, and saving stores it along with the cleared flag.
    scaleGroup->setCheckable(true);
    scaleGroup->setChecked(false);
    auto *scaleForm = new QFormLayout(scaleGroup);
    gainEdit = editOf(scaleGroup, "m_GainBox", QStringLiteral("1"));
    offsetEdit = editOf(scaleGroup, "m_OffsetBox", QStringLiteral("0"));
    scaleForm->addRow(labelOf(scaleGroup, "label_gain", pickQvaluepages("增益：", "Gain:")), gainEdit);
    scaleForm->addRow(labelOf(scaleGroup, "label_offset", pickQvaluepages("偏移量：", "Offset:")), offsetEdit);
    page->addWidget(scaleGroup);

    macroGroup = named<QGroupBox>(this, "m_UseMacroCkkgroupBox");
    macroGroup->setTitle(pickQvaluepages("宏指令", "Macro"));
    // As with scaling, the tick is the flag that is stored, and the macro name is kept even when
    // the group is unticked.
    macroGroup->setCheckable(true);
    macroGroup->setChecked(false);
    auto *macroRow = new QHBoxLayout(macroGroup);
    macroCombo = named<QComboBox>(macroGroup, "m_MacroCmBox");
    newMacroBtn = named<QPushButton>(macroGroup, "btn_new");
    newMacroBtn->setText(pickQvaluepages("写宏", "Write Macro"));
    macroRow->addWidget(labelOf(macroGroup, "label_12", pickQvaluepages("使用宏：", "UseMacro:")));
    macroRow->addWidget(macroCombo, 1);
    macroRow->addWidget(newMacroBtn);
    page->addWidget(macroGroup);

    dateTimeGroup = named<QGroupBox>(this, "m_DateTimegroupBox");
    dateTimeGroup->setTitle(pickQvaluepages("监控日期/时间", "Monitor Date/Time"));
    auto *dateForm = new QGridLayout(dateTimeGroup);
    dateCheck = checkOf(dateTimeGroup, "m_DateckBox", pickQvaluepages("日期", "Date"));
    weekCheck = checkOf(dateTimeGroup, "m_WeekckBox", pickQvaluepages("星期", "Week"));
    timeCheck = checkOf(dateTimeGroup, "m_TimeckBox", pickQvaluepages("时间", "Time"));
    dateFormatCombo = named<QComboBox>(dateTimeGroup, "m_DatecbBox");
    // The position in this list is saved as nDateFormat, and the text itself goes into the sample.
    // Reordering the entries would change the meaning of stored records; the same holds for the
    // time formats below.
    dateFormatCombo->addItems({"YYYY/MM/DD", "YYYY.MM.DD", "YYYY-MM-DD", "MM/DD/YYYY", "MM.DD.YYYY", "MM-DD-YYYY",
                               "DD/MM/YYYY", "DD.MM.YYYY", "DD-MM-YYYY"});
    timeFormatCombo = named<QComboBox>(dateTimeGroup, "m_TimecbBox");
    timeFormatCombo->addItems({"HH:MM", "HH:MM:SS", "HH-MM", "HH-MM-SS"});
    sampleEdit = editOf(dateTimeGroup, "m_ShowlineEdit");
    // The text is produced by updateSample() or taken from the record, and is saved as the preview
    // text, so the user must not type into it.
    sampleEdit->setReadOnly(true);
    sampleEdit->setStyleSheet(QStringLiteral("background-color: rgb(255, 170, 0);"));
    dateForm->addWidget(dateCheck, 0, 0);
    dateForm->addWidget(dateFormatCombo, 0, 1);
    dateForm->addWidget(weekCheck, 1, 0);
    dateForm->addWidget(timeCheck, 2, 0);
    dateForm->addWidget(timeFormatCombo, 2, 1);
    dateForm->addWidget(labelOf(dateTimeGroup, "label_15", pickQvaluepages("预览：", "Preview:")), 3, 0);
    dateForm->addWidget(sampleEdit, 3, 1);
    // Tab follows the rows: each part's box, then its format.
    setTabOrder(dateCheck, dateFormatCombo);
    setTabOrder(dateFormatCombo, weekCheck);
    setTabOrder(weekCheck, timeCheck);
    setTabOrder(timeCheck, timeFormatCombo);
    page->addWidget(dateTimeGroup);
    page->addStretch(1);

    // Construction: number mode with the date part, constant limits, no scaling.
    numberModeBtn->setChecked(true);
    dateCheck->setChecked(true);
    dateTimeGroup->hide();
    byteSwapCheck->hide();
    gb2312Check->hide();
    if (m_format) {
        m_format->rangeSourceCombo->setCurrentIndex(0);
        m_format->highAddrEdit->hide();
        m_format->lowAddrEdit->hide();
        m_format->highAddrBtn->hide();
        m_format->lowAddrBtn->hide();
        m_format->highLimitEdit->show();
        m_format->lowLimitEdit->show();
    }
    // Called by hand: index 0 is already current and the combo is not connected yet, so no signal
    // would set the visibility.
    limitSourceChanged(0);
    fillMacroList();
    updateSample();

    // Qt 6 signals throughout: the string overloads of Qt 5 no longer exist.
    connect(numberModeBtn, &QRadioButton::clicked, this, [this] { setMode(0); });
    connect(asciiModeBtn, &QRadioButton::clicked, this, [this] { setMode(1); });
    connect(timeModeBtn, &QRadioButton::clicked, this, [this] { setMode(2); });
    // This signal also fires when a load selects the stored type. dataTypeChanged() leaves early
    // until m_loaded is set, and the load then calls it itself at the right moment.
    connect(dataTypeCombo, &QComboBox::currentIndexChanged, this, &QValueBaseDlg::dataTypeChanged);
    connect(inputLimitSourceCombo, &QComboBox::currentIndexChanged, this, &QValueBaseDlg::limitSourceChanged);
    // A click passes true, so ticking starts with the monitor address as the input address. The
    // calls from setMode() and loadFromItem() pass false to keep the stored one.
    connect(allowInputCheck, &QCheckBox::clicked, this, [this](bool checked) { allowInputRule(checked, true); });
    // Unlike clicked(), stateChanged() also fires on setChecked(), hence the m_loaded test. It
    // comes before clicked(), when isAllowInput() already gives the new answer to whoever receives
    // the signal.
    connect(allowInputCheck, &QCheckBox::stateChanged, this, [this] {
        // The dialog re-reads the input state (its permission page depends on it).
        if (m_loaded)
            emit onTabWightSwitch(m_mode);
    });
    connect(sameAsMonitorCheck, &QCheckBox::clicked, this, [this](bool checked) {
        // Unticking opens the field with the last copied address still in it, as a starting point
        // for editing.
        inputAddrEdit->setEnabled(!checked);
        inputAddrBtn->setEnabled(!checked);
        if (checked)
            inputAddrEdit->setText(monitorEdit->text());
    });
    connect(monitorEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // While the box is ticked, the input field follows the monitor field letter by letter,
        // also when a load or the address chooser sets the text.
        if (sameAsMonitorCheck->isChecked())
            inputAddrEdit->setText(text);
        if (showAddrCheck->isChecked())
            showAddrRule();
    });
    connect(showAddrCheck, &QCheckBox::clicked, this, [this] { showAddrRule(); });
    connect(showInputFlagCheck, &QCheckBox::clicked, this, &QValueBaseDlg::inputMarkRule);
    connect(gb2312Check, &QCheckBox::clicked, this, [this](bool checked) {
        // The font lists are rebuilt before the draw key goes out. Rebuilding them is silent on
        // the format page, so without the key the new size would go unreported.
        emit setTimePara(checked);
        emit onDrawSence(QStringLiteral("Text"));    // the size list in force changed
    });
    connect(dateFormatCombo, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    connect(timeFormatCombo, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    // The lambda copies the box pointer, because the loop variable is gone by the time of the
    // click. Listening to clicked() lets dateTimePartClicked() tick a box again without being
    // called a second time.
    for (QCheckBox *box : {dateCheck, weekCheck, timeCheck})
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { dateTimePartClicked(box, checked); });
    // The four choosers share m_scratch because its content is not used for saving: the save
    // methods check the address in the edit field again and store that result.
    connect(monitorAddrBtn, &QPushButton::clicked, this, [this] { PageTools::chooseAddress(&m_scratch, monitorEdit, 1, this); });
    connect(inputAddrBtn, &QPushButton::clicked, this, [this] { PageTools::chooseAddress(&m_scratch, inputAddrEdit, 1, this); });
    connect(inputMaxAddrBtn, &QPushButton::clicked, this,
            [this] { PageTools::chooseAddress(&m_scratch, inputMaxAddrEdit, 1, this); });
    connect(inputMinAddrBtn, &QPushButton::clicked, this,
            [this] { PageTools::chooseAddress(&m_scratch, inputMinAddrEdit, 1, this); });
    connect(newMacroBtn, &QPushButton::clicked, this, &QValueBaseDlg::writeMacro);
    // A direct link to the format page: it has to know whether input is allowed and marked to
    // choose between the "Input" and "Text" keys.
    if (m_format)
        connect(this, &QValueBaseDlg::getInputState, m_format, &QValueShowDlg::receiveState);
}

// A macro is offered when its record is flagged as a macro and has been compiled. A name that
// fails either test ends up in m_unlistedMacro when a record refers to it.
QStringList QValueBaseDlg::macroNames(const Project &project)
{
    QStringList names;
    for (const MacroRecord &m : project.macros) {
        if (m.isMacro && m.isCompiled())
            names << m.sName;
    }
    return names;
}

// Filling an empty combo box selects its first entry, so the earlier choice is lost here. A caller
// that needs it must read macroName() first and select it again.
void QValueBaseDlg::fillMacroList()
{
    macroCombo->clear();
    macroCombo->addItems(macroNames(m_project));
}

void QValueBaseDlg::writeMacro()
{
    SwitchDlg::writeMacro(m_project, this, pickQvaluepages("添加宏", "Add Marco"));
    // A macro written here is listed once it has been compiled; the choice made stays.
    const QString chosen = macroName();
    fillMacroList();
    // The name may have been unlisted until now. If the macro has just been compiled, it is found
    // here and becomes a normal selection, and the remembered name is dropped.
    const int at = macroCombo->findText(chosen, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) {
        macroCombo->setCurrentIndex(at);
        m_unlistedMacro.clear();
    } else if (!m_unlistedMacro.isEmpty()) {
        // The refill has selected the first macro. Going back to no selection makes macroName()
        // return the remembered name; otherwise a save would silently swap in another macro.
        macroCombo->setCurrentIndex(-1);
    }
}

// Sets visibility and nothing else; whether a field is enabled is decided in setMode() and the
// input rules. Here "text" covers number and ASCII mode, the two that have an address, input and a
// macro.
void QValueBaseDlg::showForMode(int mode)
{
    const bool number = mode == 0, ascii = mode == 1, text = mode != 2;
    for (QWidget *w : std::initializer_list<QWidget *>{monitorLabel, monitorEdit, monitorAddrBtn, allowInputCheck,
                                                        sameAsMonitorCheck, inputAddrLabel, inputAddrEdit, inputAddrBtn,
                                                        showAddrCheck, showInputFlagCheck, macroGroup})
        w->setVisible(text);
    for (QWidget *w : std::initializer_list<QWidget *>{dataTypeLabel, dataTypeCombo, inputRangeGroup, scaleGroup, passwordCheck})
        w->setVisible(number);
    for (QWidget *w : std::initializer_list<QWidget *>{byteSwapCheck, gb2312Check, autoWrapCheck})
        w->setVisible(ascii);
    dateTimeGroup->setVisible(mode == 2);
}

void QValueBaseDlg::setMode(int mode)
{
    // An unknown mode changes nothing, so the page keeps its current mode.
    if (mode < 0 || mode > 2)
        return;
    showForMode(mode);
    // Stored before the signals below go out, because isAllowInput() and the rules called from
    // here read m_mode.
    m_mode = mode;
    QRadioButton *buttons[3] = {numberModeBtn, asciiModeBtn, timeModeBtn};
    // The three radio buttons share one parent and exclude one another, so ticking one clears the
    // other two.
    buttons[mode]->setChecked(true);
    if (mode != 2) {
        // The input address can be edited when input is allowed and does not simply repeat the
        // monitor address.
        const bool same = sameAsMonitorCheck->isChecked();
        inputAddrEdit->setEnabled(!same && allowInputCheck->isChecked());
        inputAddrBtn->setEnabled(!same && allowInputCheck->isChecked());
        macroGroup->setEnabled(true);
    }
    if (mode == 0)
        passwordCheck->setEnabled(allowInputCheck->isChecked());
    // Date/time displays and GB2312 texts use the library font, the rest the general list. The
    // lists differ in length and sizes, so this has to happen before a stored size index is
    // selected.
    emit setTimePara(mode == 2 || (mode == 1 && gb2312Check->isChecked()));
    // The button of the active mode is greyed, which leaves the two other modes to choose from.
    for (int i = 0; i < 3; ++i)
        buttons[i]->setEnabled(i != mode);
    // A text may have 1 to 256 characters. The signal goes out before onTabWightSwitch: its last
    // argument enables the decimals field, and the tab switch then disables it for ASCII mode.
    if (mode == 1)
        emit setDataLength(1, 256, m_loaded, true);
    emit onTabWightSwitch(mode);
    // Back in number mode the digit range is that of the data type again, not the 256 characters
    // of a text. This also resets the limit fields to the type's defaults. During a first load it
    // is skipped, as loadFromItem() applies the type itself.
    if (mode == 0 && m_loaded)
        dataTypeChanged(dataTypeCombo->currentIndex());
    // Runs after m_mode is set, and with false so that switching modes leaves the input address
    // alone.
    allowInputRule(allowInputCheck->isChecked(), false);
    if (mode != 2)
        showAddrRule();
    if (mode == 0)
        inputMarkRule(showInputFlagCheck->isChecked());
}

// startSameAsMonitor: a user who ticks "allow input" starts with the input address equal to
// the monitor address; a mode switch or a load keeps the input address they had.
void QValueBaseDlg::allowInputRule(bool checked, bool startSameAsMonitor)
{
    // Sent before the draw keys, so the format page already holds the new flags when it next has
    // to choose a key of its own.
    emit getInputState(checked, showInputFlagCheck->isChecked());
    if (checked) {
        emit onDrawSence(showInputFlagCheck->isChecked() ? QStringLiteral("Input") : QStringLiteral("Text"));
        if (m_mode == 0)
            inputRangeGroup->setEnabled(true);
        sameAsMonitorCheck->setEnabled(true);
        // While a record is being loaded for the first time nothing is ticked here, since
        // loadInput() sets the stored choice later.
        if (startSameAsMonitor && m_loaded) {
            sameAsMonitorCheck->setChecked(true);
            inputAddrEdit->setText(monitorEdit->text());
        }
        const bool same = sameAsMonitorCheck->isChecked();
        // setChecked() does not send clicked(), so the handler that normally greys the address
        // field does not run and this is done by hand.
        inputAddrEdit->setEnabled(!same);
        inputAddrBtn->setEnabled(!same);
        macroGroup->setEnabled(true);
        passwordCheck->setEnabled(m_mode != 2);
    } else {
        emit onDrawSence(QStringLiteral("Text"));
        inputRangeGroup->setEnabled(false);
        macroGroup->setEnabled(true);
        passwordCheck->setEnabled(false);
        // Input that is not allowed cannot follow the monitor address either. The text in the
        // input field remains, but saveInput() ignores it while input is off.
        sameAsMonitorCheck->setChecked(false);
        sameAsMonitorCheck->setEnabled(false);
        inputAddrEdit->setEnabled(false);
        inputAddrBtn->setEnabled(false);
    }
}

void QValueBaseDlg::showAddrRule()
{
    // The key is "Input" when input is both allowed and marked. showAddrCheck is not looked at
    // here, because showing or hiding the address sends the same key.
    emit onDrawSence(allowInputCheck->isChecked() && showInputFlagCheck->isChecked() ? QStringLiteral("Input")
                                                                                       : QStringLiteral("Text"));
}

void QValueBaseDlg::inputMarkRule(bool checked)
{
    // The format page gets the new flag first, then the draw key goes out. A tick has no effect on
    // the key while input is not allowed.
    emit getInputState(allowInputCheck->isChecked(), checked);
    emit onDrawSence(checked && allowInputCheck->isChecked() ? QStringLiteral("Input") : QStringLiteral("Text"));
}

void QValueBaseDlg::limitSourceChanged(int index)
{
    // Index 1 means addresses; other values, including -1 for no selection, show the constant
    // fields.
    const bool addresses = index == 1;
    inputMaxAddrEdit->setVisible(addresses);
    inputMinAddrEdit->setVisible(addresses);
    inputMaxAddrBtn->setVisible(addresses);
    inputMinAddrBtn->setVisible(addresses);
    inputMaxEdit->setVisible(!addresses);
    inputMinEdit->setVisible(!addresses);
}

void QValueBaseDlg::dataTypeChanged(int index)
{
    // Before the page is loaded, an applied type would overwrite fields that are still being
    // filled. The range test also drops the -1 a combo box sends when it loses its selection.
    if (!m_loaded || index < 0 || index >= DD_TYPE_COUNT)
        return;
    const DataType &type = dataType(index);
    emit setRange(type.maximum, type.minimum, index == DD_TYPE_FLOAT ? 0 : 1, type.base);
    // The digit field gets its new range before applyDataRange() asks for the digit count. Going
    // from a 32-bit to a 16-bit type, 10 digits first become 5, and the default maximum is then
    // built from 5.
    if (m_mode == 0)
        emit setDataLength(1, type.digits, true, type.decimals);
    applyDataRange(type, index == DD_TYPE_FLOAT);
    emit onDrawSence(QStringLiteral("Text"));
}

// Puts the type's limits on the input and range fields and replaces their text with defaults. A
// load therefore has to call this first and write the stored limits afterwards.
void QValueBaseDlg::applyDataRange(const DataType &type, bool isFloat)
{
    // One validator serves the two input fields and, if there is a format page, its two range
    // fields. The page is its parent, because QLineEdit::setValidator() does not take ownership.
    DoubleValidator *validator = type.base == 2 ? new BinaryLimitValidator(this) : new DoubleValidator(this, type.base);
    // Float limits may have up to four decimals; the other types take whole numbers.
    validator->setRange(type.minimum, type.maximum, isFloat ? 4 : 0);
    validator->setNotation(QDoubleValidator::StandardNotation);
    // The C locale keeps the point as decimal separator, in line with how numberField() parses the
    // text.
    validator->setLocale(QLocale::c());
    inputMaxEdit->setValidator(validator);
    inputMinEdit->setValidator(validator);
    if (m_format) {
        m_format->lowLimitEdit->setValidator(validator);
        m_format->highLimitEdit->setValidator(validator);
    }
    // The receiver writes the digit count straight into this variable, so it must be connected
    // directly, in the same thread. With no receiver the count stays 5.
    int digits = 5;
    emit getDataLength(digits);
    setDatadefault(digits, true);
    // The input minimum starts at 0 even for signed types, while the low range limit below starts
    // at the type's own minimum, such as -32768.
    inputMinEdit->setText(QStringLiteral("0"));
    if (!m_format)
        return;
    if (type.base == 10) {
        // Ten significant digits print the largest limits in full, 4294967295 and -2147483648. The
        // default of six would turn them into exponent form.
        m_format->lowLimitEdit->setText(QString::number(type.minimum, 'g', 10));
        m_format->highLimitEdit->setText(QString::number(type.maximum, 'g', 10));
    } else {
        // The types with another base have a minimum of 0 and a maximum that fits 32 bits, so the
        // casts lose nothing. The hexadecimal 16-bit type gives "ffff", the 16-bit octal type
        // "177777".
        m_format->lowLimitEdit->setText(QString::number(quint32(type.minimum), type.base));
        m_format->highLimitEdit->setText(QString::number(quint32(type.maximum), type.base));
    }
}

// Fills the input maximum with the largest number of the given digit count in the field's base.
// Without a validator the base is unknown, and without a digit there is nothing to build, so both
// cases leave the field alone.
void QValueBaseDlg::setDatadefault(int digits, bool clamp)
{
    const auto *validator = qobject_cast<const DoubleValidator *>(inputMaxEdit->validator());
    if (!validator || digits < 1)
        return;
    const int base = validator->numberBase;
    const double top = validator->top();
    QString built;
    switch (base) {
    case 10: built = QString(digits, QLatin1Char('9')); break;
    case 16: built = QString(digits, QLatin1Char('F')); break;
    case 2: built = QString(digits, QLatin1Char('1')); break;
    case 8:
        built = QString(digits, QLatin1Char('7'));
        // Eleven octal digits: the largest signed 32-bit value, 17777777777.
        if (digits == 11)
            built[0] = QLatin1Char('1');
        break;
    default: return;
    }
    // With clamp the field is rewritten and held to the type's top: 5 digits of a signed 16-bit
    // type build 99999 and give 32767; 6 octal digits build 777777 and give 177777. Four
    // hexadecimal digits build FFFF, which is the top and stays.
    if (clamp) {
        if (base == 10) {
            inputMaxEdit->setText(QString::number(qMin(built.toDouble(), top), 'g', 10));
        } else {
            bool ok = false;
            const quint64 value = built.toULongLong(&ok, base);
            // A digit string too long for 64 bits fails to parse and is treated like one above the
            // top.
            inputMaxEdit->setText(!ok || double(value) > top ? QString::number(quint64(top), base) : built);
        }
    } else if (inputMaxEdit->text().size() > digits) {
        // Without clamp a text that fits the digit count stays. A longer one is replaced:
        // "1234567" with 5 digits becomes "99999".
        inputMaxEdit->setText(base == 10 ? QString::number(built.toDouble(), 'g', 10) : built);
    }
}

// Joins the ticked parts in the fixed order date, weekday, time. With the three ticked and the
// first formats chosen the result is "YYYY/MM/DD (Mon) HH:MM".
void QValueBaseDlg::updateSample()
{
    QString text;
    if (dateCheck->isChecked())
        text += dateFormatCombo->currentText();
    if (weekCheck->isChecked()) {
        if (dateCheck->isChecked())
            text += QLatin1Char(' ');
        text += QStringLiteral("(Mon)");
    }
    if (timeCheck->isChecked())
        text += QLatin1Char(' ') + timeFormatCombo->currentText();
    sampleEdit->setText(text);
    // Index changes during a first load also end up here; they rebuild the text but send no draw
    // key yet.
    if (m_loaded)
        emit onDrawSence(QStringLiteral("Text"));
}

void QValueBaseDlg::dateTimePartClicked(QCheckBox *box, bool checked)
{
    // The clicked box has already changed its state, so this asks whether anything is still ticked
    // after the click.
    if (checked || dateCheck->isChecked() || weekCheck->isChecked() || timeCheck->isChecked()) {
        updateSample();
        return;
    }
    // At least one part stays shown.
    VtlDialogs::ask(this, QMessageBox::Information,
                    box == dateCheck ? QStringLiteral("VantrelStudio") : QObject::tr("日期/时间显示"),
                    QObject::tr("不能隐藏所有时间和星期"), QMessageBox::Ok);
    // The sample was not rebuilt after the refused click, so it still matches once the box is
    // ticked again.
    box->setChecked(true);
}

void QValueBaseDlg::loadMacro(bool use, const QString &name)
{
    macroGroup->setChecked(use);
    // Cleared first, so a name remembered from an earlier record cannot come back through
    // macroName().
    m_unlistedMacro.clear();
    const int at = macroCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0) {
        macroCombo->setCurrentIndex(at);
    } else {
        // Deleted, renamed or not compiled: nothing is selected and the name stays stored.
        macroCombo->setCurrentIndex(-1);
        m_unlistedMacro = name;
    }
}

// A selection in the list wins over the remembered name, so choosing a macro is enough to replace
// one that is not listed.
QString QValueBaseDlg::macroName() const
{
    return macroCombo->currentIndex() >= 0 ? macroCombo->currentText() : m_unlistedMacro;
}

// Expects the monitor field to be filled already, as its text is copied when the addresses are the
// same. It runs after allowInputRule(), which sets the enabled states from a tick that did not yet
// hold the stored value.
void QValueBaseDlg::loadInput(bool allow, bool same, const PlcAddress &input)
{
    // A stored "same" flag counts only together with allowed input, which is also how the save
    // methods write it.
    sameAsMonitorCheck->setChecked(allow && same);
    if (allow && !same)
        inputAddrEdit->setText(input.sShowAddr);
    else if (allow)
        inputAddrEdit->setText(monitorEdit->text());
    // The tick was set by code, so no click handler adjusts these three widgets.
    sameAsMonitorCheck->setEnabled(allow);
    inputAddrEdit->setEnabled(allow && !same);
    inputAddrBtn->setEnabled(allow && !same);
}

bool QValueBaseDlg::saveInput(PlcAddress &input, bool &same, const PlcAddress &monitor)
{
    // Input that is off is no error: the call succeeds and leaves both results as the caller set
    // them. The callers store the address only if input is allowed.
    if (!isAllowInput())
        return true;
    same = sameAsMonitorCheck->isChecked();
    if (same) {
        // The monitor address has been checked by the caller, so the copy needs no second check
        // and cannot raise a second message.
        input = monitor;
        return true;
    }
    // The check works on a copy, so a refused entry leaves the caller's address as it was.
    PlcAddress address = input;
    if (!PageTools::checkAddress(m_project, &address, pickQvaluepages("输入地址", "Input address"), inputAddrEdit, 1, this))
        return false;
    input = address;
    return true;
}

// The boxes keep their ticks while date/time mode hides them, so these three answers test the mode
// as well. Code that needs the effective state should ask here rather than read the boxes.
bool QValueBaseDlg::isAllowInput() const { return m_mode != 2 && allowInputCheck->isChecked(); }
bool QValueBaseDlg::isShowAddr() const { return m_mode != 2 && showAddrCheck->isChecked(); }
bool QValueBaseDlg::isShowInputFlag() const { return m_mode != 2 && showInputFlagCheck->isChecked(); }
QString QValueBaseDlg::sampleText() const { return sampleEdit->text(); }

// Returns the address in the form the parser gives it, or an empty string if the parse result is
// not 1. The field and the records are not changed, and no message is shown.
QString QValueBaseDlg::monitorAddressText() const
{
    PlcAddress scratch;
    if (AddressText::parse(&scratch, monitorEdit->text(), 1, m_project.systemParams) != 1)
        return QString();
    return scratch.sShowAddr;
}

// Fills the page from a record, or with a new number display when item is null. The boxes that
// setMode() reads are set before it is called, and m_loaded is raised before the data type is
// applied, because dataTypeChanged() ignores calls until then.
void QValueBaseDlg::loadFromItem(const DataDisplayItem *item)
{
    if (!item) {
        autoWrapCheck->setChecked(false);
        setMode(0);
        m_loaded = true;
        dataTypeChanged(dataTypeCombo->currentIndex());
    } else if (item->mode == 0) {
        const NumericParams &p = item->numeric;
        allowInputCheck->setChecked(p.bAllowInput);
        showAddrCheck->setChecked(p.bShowMonitorAddr);
        showInputFlagCheck->setChecked(p.bShowInputFlag);
        // setMode() reads the input boxes to enable fields and choose a draw key, so they are set
        // above and not with the other values below.
        setMode(0);
        autoWrapCheck->setChecked(p.bAutoWrap);
        scaleGroup->setChecked(p.bScale);
        // Without scaling the fields keep their present text, 1 and 0 on a new page, which leaves
        // sensible values if the user ticks the group later.
        if (p.bScale) {
            gainEdit->setText(p.sGain);
            offsetEdit->setText(p.sOffset);
        }
        PageTools::selectIndex(dataTypeCombo, p.nDataType);
        // The address text held inside the parsed address comes first; the separate text field
        // stands in when that is empty.
        monitorEdit->setText(p.addrMonitor.sShowAddr.isEmpty() ? p.sMonitorAddr : p.addrMonitor.sShowAddr);
        passwordCheck->setChecked(p.bPassword);
        loadMacro(p.bUseMacro, p.sMacroName);
        m_loaded = true;
        // Applies the stored type once and writes default limits into the fields. The stored
        // limits follow below; in the opposite order the defaults would replace them.
        dataTypeChanged(dataTypeCombo->currentIndex());
        if (p.bAllowInput) {
            // Selecting the source also switches the visible fields through limitSourceChanged(),
            // so only the texts are left to set.
            PageTools::selectIndex(inputLimitSourceCombo, p.nInputLimitSource);
            if (p.nInputLimitSource == 1) {
                inputMinAddrEdit->setText(p.sInputMin);
                inputMaxAddrEdit->setText(p.sInputMax);
            } else {
                const int base = dataType(p.nDataType).base;
                // The recorded input limits are decimal text except for the hexadecimal types, so
                // an octal type with "255" on record shows "377".
                inputMinEdit->setText(limitToShown(p.sInputMin, base, true));
                inputMaxEdit->setText(limitToShown(p.sInputMax, base, true));
            }
        }
    } else if (item->mode == 1) {
        const AsciiParams &p = item->ascii;
        allowInputCheck->setChecked(p.bAllowInput);
        showAddrCheck->setChecked(p.bShowMonitorAddr);
        showInputFlagCheck->setChecked(p.bShowInputFlag);
        // Set before setMode(1), which passes this tick on to choose between the library font list
        // and the general one.
        gb2312Check->setChecked(p.nCode == DD_CODE_GB2312);
        setMode(1);
        autoWrapCheck->setChecked(p.bAutoWrap);
        PageTools::selectIndex(dataTypeCombo, p.nDataType);
        byteSwapCheck->setChecked(p.bByteSwap);
        monitorEdit->setText(p.addrMonitor.sShowAddr.isEmpty() ? p.sMonitorAddr : p.addrMonitor.sShowAddr);
        loadMacro(p.bUseMacro, p.sMacroName);
    } else {
        const DateTimeParams &p = item->dateTime;
        setMode(2);
        // setChecked() sends no clicked(), so dateTimePartClicked() does not step in while the
        // boxes pass through a state with nothing ticked.
        dateCheck->setChecked(p.bShowDate);
        weekCheck->setChecked(p.bShowWeek);
        timeCheck->setChecked(p.bShowTime);
        PageTools::selectIndex(dateFormatCombo, p.nDateFormat);
        PageTools::selectIndex(timeFormatCombo, p.nTimeFormat);
        // A record with no part shown would give an empty display: the date comes back.
        if (!p.bShowDate && !p.bShowWeek && !p.bShowTime)
            dateCheck->setChecked(true);
        // Selecting the formats above may already have rebuilt the sample. A stored preview text
        // replaces that result; without one the sample is built from the boxes.
        if (!p.sPreviewText.isEmpty())
            sampleEdit->setText(p.sPreviewText);
        else
            updateSample();
    }
    // Common end: the input rules, then the stored input address.
    allowInputRule(allowInputCheck->isChecked(), false);
    showAddrRule();
    inputMarkRule(showInputFlagCheck->isChecked());
    if (item && item->mode == 0)
        loadInput(item->numeric.bAllowInput, item->numeric.bInputSameAsMonitor, item->numeric.addrInput);
    else if (item && item->mode == 1)
        loadInput(item->ascii.bAllowInput, item->ascii.bInputSameAsMonitor, item->ascii.addrInput);
    m_loaded = true;
}

// Works in two phases: the entries are checked into local copies first, and p is written after the
// last check has passed. A refusal returns false with p unchanged, so a new check belongs above
// the first assignment.
bool QValueBaseDlg::saveNumericPage(NumericParams &p)
{
    PlcAddress monitor = p.addrMonitor;
    if (!PageTools::checkAddress(m_project, &monitor, pickQvaluepages("监视地址", "Monitor address"), monitorEdit, 1, this))
        return false;
    PlcAddress input = p.addrInput;
    bool same = p.bInputSameAsMonitor;
    // Needs the checked monitor address, since that is what gets copied when both addresses are
    // the same.
    if (!saveInput(input, same, monitor))
        return false;
    const bool limitAddresses = inputLimitSourceCombo->currentIndex() == 1;
    PlcAddress inputMax = p.addrInputMax, inputMin = p.addrInputMin;
    if (isAllowInput() && limitAddresses) {
        // The maximum is checked first; a refusal leaves the minimum unchecked.
        if (!PageTools::checkAddress(m_project, &inputMax, pickQvaluepages("输入最大值地址", "Input maximum address"),
                                     inputMaxAddrEdit, 1, this)
            || !PageTools::checkAddress(m_project, &inputMin, pickQvaluepages("输入最小值地址", "Input minimum address"),
                                        inputMinAddrEdit, 1, this))
            return false;
    } else if (isAllowInput()) {
        // The limits are checked in the base they are shown in. Their order is not compared, and
        // empty limits pass.
        const int base = dataType(dataTypeCombo->currentIndex()).base;
        if (!limitField(inputMaxEdit, base, pickQvaluepages("输入最大值", "Input maximum"), this)
            || !limitField(inputMinEdit, base, pickQvaluepages("输入最小值", "Input minimum"), this))
            return false;
    }
    // Gain and offset are checked while scaling is ticked; otherwise their text is stored as it
    // stands.
    if (scaleGroup->isChecked()) {
        if (!numberField(gainEdit, pickQvaluepages("增益", "Gain"), this) || !numberField(offsetEdit, pickQvaluepages("偏移量", "Offset"), this))
            return false;
    }
    p.nMode = 0;
    p.addrMonitor = monitor;
    p.sMonitorAddr = monitor.sShowAddr;
    p.nDataType = qint16(dataTypeCombo->currentIndex());
    p.bAllowInput = isAllowInput();
    p.bShowMonitorAddr = showAddrCheck->isChecked();
    // With input off, the address and limits already in the record are left alone, so ticking
    // input again later can bring them back.
    if (p.bAllowInput) {
        p.addrInput = input;
        p.nInputLimitSource = limitAddresses ? 1 : 0;
        if (limitAddresses) {
            p.addrInputMax = inputMax;
            p.addrInputMin = inputMin;
            p.sInputMax = inputMaxAddrEdit->text();
            p.sInputMin = inputMinAddrEdit->text();
        } else {
            const int base = dataType(dataTypeCombo->currentIndex()).base;
            // True keeps hexadecimal text for the hexadecimal types; octal and binary limits are
            // converted to decimal. loadFromItem() passes the same flag on the way back.
            p.sInputMin = limitToRecord(inputMinEdit->text(), base, true);
            p.sInputMax = limitToRecord(inputMaxEdit->text(), base, true);
        }
    }
    // "Same" without allowed input has no meaning, so the flag is cleared whatever the record held
    // before.
    p.bInputSameAsMonitor = p.bAllowInput && same;
    p.bPassword = passwordCheck->isChecked();
    p.bShowInputFlag = showInputFlagCheck->isChecked();
    p.bScale = scaleGroup->isChecked();
    p.sGain = gainEdit->text().trimmed();
    p.sOffset = offsetEdit->text().trimmed();
    p.bUseMacro = macroGroup->isChecked();
    p.sMacroName = macroName();
    p.sMacroEntry = QStringLiteral("MACRO_MAIN");
    p.bAutoWrap = autoWrapCheck->isChecked();
    return true;
}

// Follows the same two phases as the numeric page: both addresses are checked on copies before p
// is touched.
bool QValueBaseDlg::saveAsciiPage(AsciiParams &p)
{
    PlcAddress monitor = p.addrMonitor;
    if (!PageTools::checkAddress(m_project, &monitor, pickQvaluepages("写入地址", "Write address"), monitorEdit, 1, this))
        return false;
    PlcAddress input = p.addrInput;
    bool same = p.bInputSameAsMonitor;
    if (!saveInput(input, same, monitor))
        return false;
    p.nMode = 1;
    p.addrMonitor = monitor;
    p.sMonitorAddr = monitor.sShowAddr;
    p.bAllowInput = isAllowInput();
    p.bShowMonitorAddr = showAddrCheck->isChecked();
    p.bShowInputFlag = showInputFlagCheck->isChecked();
    if (p.bAllowInput)
        p.addrInput = input;
    // The type list is hidden in ASCII mode, but its selection is still stored, so the type
    // survives and is selected again on the next load.
    p.nDataType = qint16(dataTypeCombo->currentIndex());
    // A wide-character text the page cannot show keeps its code unless GB2312 is ticked.
    p.nCode = gb2312Check->isChecked() ? qint16(DD_CODE_GB2312)
                                       : (p.nCode == DD_CODE_WIDE ? qint16(DD_CODE_WIDE) : qint16(DD_CODE_ASCII));
    qDebug() << "ascii_st.nCode" << p.nCode;
    p.bByteSwap = byteSwapCheck->isChecked();
    p.bInputSameAsMonitor = p.bAllowInput && same;
    p.bUseMacro = macroGroup->isChecked();
    p.sMacroName = macroName();
    p.sMacroEntry = QStringLiteral("MACRO_MAIN");
    p.bAutoWrap = autoWrapCheck->isChecked();
    return true;
}

// There is no address and no free text to check, so this save cannot refuse. The click rule has
// already made sure that at least one part is shown.
bool QValueBaseDlg::saveDateTimePage(DateTimeParams &p)
{
    p.nMode = 2;
    p.bShowDate = dateCheck->isChecked();
    p.bShowWeek = weekCheck->isChecked();
    p.bShowTime = timeCheck->isChecked();
    p.nDateFormat = qint16(dateFormatCombo->currentIndex());
    p.nTimeFormat = qint16(timeFormatCombo->currentIndex());
    // The sample is stored as text, and a later load shows it in place of a freshly built one.
    p.sPreviewText = sampleEdit->text();
    return true;
}

// Builds the format page with m_loaded still false, so filling lists and painting swatches sends
// no draw keys behind that flag. The base page later installs validators on the limit fields and
// adjusts the digit range.
QValueShowDlg::QValueShowDlg(QWidget *parent) : QWidget(parent)
{
    setObjectName("QValueShowDlg");
    auto *page = new QGridLayout(this);

    auto *colours = named<QGroupBox>(this, "groupBox_2");
    colours->setTitle(pickQvaluepages("颜色设置", "Color Set"));
    auto *colourGrid = new QGridLayout(colours);
    colorLabel = labelOf(colours, "m_DataColorlabel", pickQvaluepages("数值颜色：", "Value Color:"));
    colorBtn = named<QPushButton>(colours, "m_DataColorBtn");
    backColorLabel = labelOf(colours, "m_DataBackColorlabel", pickQvaluepages("数值背景色：", "Value BG Color:"));
    backColorBtn = named<QPushButton>(colours, "m_DataBackColorBtn");
    lowColorLabel = labelOf(colours, "m_LowColorlabel", pickQvaluepages("低位背景色：", "LowBit BG Color:"));
    lowColorBtn = named<QPushButton>(colours, "m_LowColorBtn");
    highColorLabel = labelOf(colours, "m_HightColorlabel", pickQvaluepages("高位背景色：", "HighBit BG Color:"));
    highColorBtn = named<QPushButton>(colours, "m_HightColorBtn");
    alphaSpin = named<QSpinBox>(colours, "spin_Trans");
    alphaSpin->setRange(0, 255);
    alphaSpin->setValue(255);
    colourGrid->addWidget(colorLabel, 0, 0);
    colourGrid->addWidget(colorBtn, 0, 1);
    colourGrid->addWidget(backColorLabel, 0, 2);
    colourGrid->addWidget(backColorBtn, 0, 3);
    colourGrid->addWidget(lowColorLabel, 1, 0);
    colourGrid->addWidget(lowColorBtn, 1, 1);
    colourGrid->addWidget(highColorLabel, 1, 2);
    colourGrid->addWidget(highColorBtn, 1, 3);
    colourGrid->addWidget(labelOf(colours, "label_Trans", pickQvaluepages("透明度：", "Alpha:")), 2, 0);
    colourGrid->addWidget(alphaSpin, 2, 1);
    page->addWidget(colours, 0, 0, 1, 2);

    showGroup = named<QGroupBox>(this, "groupBox_show");
    showGroup->setTitle(pickQvaluepages("显示", "Display"));
    auto *showGrid = new QGridLayout(showGroup);
    totalLabel = labelOf(showGroup, "m_totallabel", pickQvaluepages("总位数：", "Total Digits:"));
    digitsSpin = named<QSpinBox>(showGroup, "m_totalspBox");
    // Wide enough for a text's 256 characters; setDataLength() narrows it to the digits of a
    // number type.
    digitsSpin->setRange(1, 256);
    decimalsLabel = labelOf(showGroup, "m_sDecimalTypelabel", pickQvaluepages("小数位数：", "Fractional Digits:"));
    decimalsSpin = named<QSpinBox>(showGroup, "m_DecimalspBox");
    decimalsSpin->setRange(0, 99);
    alignCombo = named<QComboBox>(showGroup, "m_AligentCbBox");
    // The order centre, left, right stands for the codes 5, 4 and 6. It is repeated in the draw
    // keys below, in alignmentCode() and in loadFromItem(), and the four have to change together.
    alignCombo->addItems({pickQvaluepages("居中", "centered"), pickQvaluepages("左对齐", "Align left"), pickQvaluepages("右对齐", "AlignRight")});
    adjustCombo = named<QComboBox>(showGroup, "m_adjust");
    adjustCombo->addItems({pickQvaluepages("前面去0", "Go ahead 0"), pickQvaluepages("0领头", "Zero First"), pickQvaluepages("空格领头", "Space First")});
    customCheck = checkOf(showGroup, "m_customBox", pickQvaluepages("自定义显示", "customShow"));
    customEdit = editOf(showGroup, "CustomLineEdit");
    // Limits typing to digits and points. An empty text matches as well, and the number of points
    // is not restricted.
    customEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), customEdit));
    customEdit->setToolTip(QObject::tr("有效字符:0-9"));
    showGrid->addWidget(totalLabel, 0, 0);
    showGrid->addWidget(digitsSpin, 0, 1);
    showGrid->addWidget(decimalsLabel, 0, 2);
    showGrid->addWidget(decimalsSpin, 0, 3);
    showGrid->addWidget(labelOf(showGroup, "label_8", pickQvaluepages("样式：", "Pattern:")), 1, 0);
    showGrid->addWidget(alignCombo, 1, 1);
    showGrid->addWidget(labelOf(showGroup, "label_3", pickQvaluepages("调整：", "Adjustment:")), 1, 2);
    showGrid->addWidget(adjustCombo, 1, 3);
    showGrid->addWidget(customCheck, 2, 0);
    showGrid->addWidget(customEdit, 2, 1, 1, 3);
    page->addWidget(showGroup, 1, 0, 1, 2);

    auto *fonts = named<QGroupBox>(this, "groupBox_font");
    fonts->setTitle(pickQvaluepages("字体", "Font"));
    auto *fontGrid = new QGridLayout(fonts);
    fontCombo = named<QComboBox>(fonts, "m_fontCbBox");
    fontSizeCombo = named<QComboBox>(fonts, "m_fontSizecbBox");
    fontGrid->addWidget(labelOf(fonts, "label", pickQvaluepages("字体：", "Font:")), 0, 0);
    fontGrid->addWidget(fontCombo, 0, 1);
    fontGrid->addWidget(labelOf(fonts, "label_2", pickQvaluepages("字体大小：", "Font Size")), 0, 2);
    fontGrid->addWidget(fontSizeCombo, 0, 3);
    page->addWidget(fonts, 2, 0, 1, 2);
    // Fills both lists with the general fonts. It reads and clears the two combo boxes, so they
    // have to exist by now.
    setTimePara(false);

    auto *shape = named<QGroupBox>(this, "groupBox_4");
    shape->setTitle(pickQvaluepages("外形属性", "Shape prop"));
    auto *pictures = new QVBoxLayout(shape);
    pictureLibBtn = named<QPushButton>(shape, "m_SelectLibpushBtn");
    pictureLibBtn->setText(pickQvaluepages("从图库导入图片", "Import pictures from the gallery"));
    pictureFileBtn = named<QPushButton>(shape, "m_SelectPicpushBtn");
    pictureFileBtn->setText(pickQvaluepages("从文件导入图片", "Imported pictures from file"));
    pictureDeleteBtn = named<QPushButton>(shape, "m_deletepicbtn");
    pictureDeleteBtn->setText(pickQvaluepages("删除图片", "Delete Picture"));
    // Clicking the button does not take the keyboard focus away from the field being edited, and
    // Tab skips it.
    pictureDeleteBtn->setFocusPolicy(Qt::NoFocus);
    pictures->addWidget(pictureLibBtn);
    pictures->addWidget(pictureFileBtn);
    pictures->addWidget(pictureDeleteBtn);
    page->addWidget(shape, 3, 0);

    rangeGroup = named<QGroupBox>(this, "groupBox_Range");
    rangeGroup->setTitle(pickQvaluepages("范围显示设置", "Range Display setting"));
    rangeGroup->setCheckable(true);
    rangeGroup->setChecked(false);
    auto *rangeGrid = new QGridLayout(rangeGroup);
    rangeSourceCombo = named<QComboBox>(rangeGroup, "m_LimitSourcecbBox");
    rangeSourceCombo->addItems({pickQvaluepages("常量", "Const"), pickQvaluepages("地址", "Addr")});
    highLimitEdit = editOf(rangeGroup, "m_nHightNumberspBox");
    lowLimitEdit = editOf(rangeGroup, "m_nLowerNumberspBox");
    highAddrEdit = editOf(rangeGroup, "m_HighLimitlineEdit", AddressText::defaultAddressText(1));
    lowAddrEdit = editOf(rangeGroup, "m_LowLimitlineEdit", AddressText::defaultAddressText(1));
    highAddrBtn = addressButton(rangeGroup, "m_sHighAddress_EntryBtn");
    lowAddrBtn = addressButton(rangeGroup, "m_sLowAddress_EntryBtn");
    rangeGrid->addWidget(labelOf(rangeGroup, "label_18", pickQvaluepages("范围类型：", "RangeType:")), 0, 0);
    rangeGrid->addWidget(rangeSourceCombo, 0, 1);
    rangeGrid->addWidget(labelOf(rangeGroup, "m_nHightNumberlabel", pickQvaluepages("高限值：", "HighLimit value:")), 1, 0);
    // Constant and address fields share the row, and limitSourceChanged() shows one of the two
    // kinds.
    auto *high = withButton(highLimitEdit, highAddrEdit);
    high->addWidget(highAddrBtn);
    rangeGrid->addLayout(high, 1, 1);
    rangeGrid->addWidget(labelOf(rangeGroup, "m_nLowerNumberlabel", pickQvaluepages("低限值：", "LowLimit value:")), 2, 0);
    auto *low = withButton(lowLimitEdit, lowAddrEdit);
    low->addWidget(lowAddrBtn);
    rangeGrid->addLayout(low, 2, 1);
    page->addWidget(rangeGroup, 3, 1);

    threeDCheck = checkOf(this, "checkBox_3D", pickQvaluepages("终端3D按钮效果", "Terminal 3d button effect"));
    threeDCheck->setChecked(false);
    page->addWidget(threeDCheck, 4, 0, 1, 2);
    page->setRowStretch(5, 1);
    // Called by hand because the combo box is connected further down and already stands at index
    // 0.
    limitSourceChanged(0);
    onSetValueColor(m_valueColor);
    onSetValueBackColor(m_backColor);
    onSetLowColor(m_lowColor);
    onSetHightColor(m_highColor);

    connect(rangeSourceCombo, &QComboBox::currentIndexChanged, this, &QValueShowDlg::limitSourceChanged);
    connect(highAddrBtn, &QPushButton::clicked, this, [this] { PageTools::chooseAddress(&m_highAddress, highAddrEdit, 1, this); });
    connect(lowAddrBtn, &QPushButton::clicked, this, [this] { PageTools::chooseAddress(&m_lowAddress, lowAddrEdit, 1, this); });
    connect(alphaSpin, &QSpinBox::valueChanged, this, [this] { emit onDrawSence(QStringLiteral("Alpha")); });
    connect(alignCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        // The key is the alignment code as text, listed in combo order. The index test keeps out
        // -1, which a combo box sends when nothing is selected.
        static const char *keys[3] = {"5", "4", "6"};
        if (m_loaded && index >= 0 && index < 3)
            emit onDrawSence(QLatin1String(keys[index]));
    });
    connect(fontCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loaded)
            emit onDrawSence(QStringLiteral("Font"));
    });
    connect(fontSizeCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loaded)
            emit onDrawSence(QStringLiteral("FontSize"));
    });
    // A custom text replaces the digit settings, so both spin boxes are locked and put back to 5
    // digits and 0 decimals. A disabled spin box still reports setValue(), so the digit handler
    // runs if the value changes. A load does not come through here and sets the custom field
    // itself.
    connect(customCheck, &QCheckBox::clicked, this, [this](bool checked) {
        customEdit->setEnabled(checked);
        if (checked) {
            emit onDrawSence(QStringLiteral("Custom"));
            digitsSpin->setEnabled(false);
            decimalsSpin->setEnabled(false);
            digitsSpin->setValue(5);
            decimalsSpin->setValue(0);
        } else {
            emit onDrawSence(inputKey());
            digitsSpin->setEnabled(true);
            decimalsSpin->setEnabled(true);
        }
    });
    connect(customEdit, &QLineEdit::textChanged, this, [this] { emit onDrawSence(QStringLiteral("Custom")); });
    connect(digitsSpin, &QSpinBox::valueChanged, this, [this](int total) {
        if (!m_loaded)
            return;
        emit onDrawSence(inputKey());
        // Keeps the decimals below the digits: with 3 decimals and the total lowered to 3, the
        // decimals become 2. The total is at least 1, so the result cannot go below 0.
        if (decimalsSpin->value() >= total)
            decimalsSpin->setValue(total - 1);
        // The largest number that can be entered depends on the digit count, so the input maximum
        // has to be built again.
        emit setDatadefault(total, true);
    });
    connect(decimalsSpin, &QSpinBox::valueChanged, this, [this](int decimals) {
        if (!m_loaded)
            return;
        // The decimals stay below the total digits.
        if (decimals < 0 || decimals >= digitsSpin->value())
            decimalsSpin->setValue(qMax(0, digitsSpin->value() - 1));
        else
            emit onDrawSence(inputKey());
    });
    // Takes a pointer to the colour member, not its value, so the chooser opens with the colour in
    // force at the click. If the chooser returns false, nothing is applied.
    const auto colourButton = [this](QPushButton *button, const QColor *colour, void (QValueShowDlg::*apply)(const QColor &)) {
        connect(button, &QPushButton::clicked, this, [this, colour, apply] {
            QColor c;
            if (PageTools::chooseColor(*colour, &c, this))
                (this->*apply)(c);
        });
    };
    colourButton(colorBtn, &m_valueColor, &QValueShowDlg::onSetValueColor);
    colourButton(backColorBtn, &m_backColor, &QValueShowDlg::onSetValueBackColor);
    colourButton(lowColorBtn, &m_lowColor, &QValueShowDlg::onSetLowColor);
    colourButton(highColorBtn, &m_highColor, &QValueShowDlg::onSetHightColor);

    connect(pictureFileBtn, &QPushButton::clicked, this, [this] {
        const QString file = VtlDialogs::openFileName(this, QObject::tr("打开文件"), PictureFolder::last(),
                                                      QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.svg *.vvg)"));
        if (file.isEmpty())
            return;
        const QString suffix = QFileInfo(file).suffix().toLower();
        // The kind follows from the file suffix: svg and vvg count as vector pictures, everything
        // else as a bitmap.
        const int kind = suffix == QLatin1String("svg") || suffix == QLatin1String("vvg") ? 1 : 0;
        // A bitmap is loaded once as a test, so a file that Qt cannot read is dropped without a
        // message and the folder is not remembered. Vector files are passed on without this test.
        if (kind == 0 && QImage(file).isNull())
            return;
        PictureFolder::last() = file;
        emit pictureChosen(kind, file);
    });
    connect(pictureLibBtn, &QPushButton::clicked, this, [this] {
        // A library picture is reported as kind 1 without looking at its suffix. An empty path
        // means that nothing was chosen and the present picture stays.
        const QString path = ImageLibraryDialog::choosePicture(this, PictureFolder::last());
        if (path.isEmpty())
            return;
        PictureFolder::last() = path;
        emit pictureChosen(1, path);
    });
    connect(pictureDeleteBtn, &QPushButton::clicked, this, [this] { emit pictureChosen(3, QString()); });
}

// The page's own edits need the same key as the base page sends, so this uses the flags last
// delivered by receiveState().
QString QValueShowDlg::inputKey() const
{
    return m_inputAllowed && m_inputMarked ? QStringLiteral("Input") : QStringLiteral("Text");
}

// Stores the flags without sending a draw key, because the base page sends one itself right after
// this signal.
void QValueShowDlg::receiveState(bool allowInput, bool inputMarked)
{
    m_inputAllowed = allowInput;
    m_inputMarked = inputMarked;
}

void QValueShowDlg::onSetValueColor(const QColor &colour)
{
    m_valueColor = colour;
    // The swatch is painted even while loading; the draw key waits for m_loaded, so a load does
    // not report its colours as edits.
    PageTools::paintSwatch(colorBtn, colour);
    if (m_loaded)
        emit onDrawSence(QStringLiteral("FontColor"));
}

void QValueShowDlg::onSetValueBackColor(const QColor &colour)
{
    m_backColor = colour;
    PageTools::paintSwatch(backColorBtn, colour);
    if (m_loaded)
        emit onDrawSence(QStringLiteral("BackColor"));
}

// The two range colours change their swatch and are saved, but send no draw key, unlike the value
// and background colours.
void QValueShowDlg::onSetLowColor(const QColor &colour)
{
    m_lowColor = colour;
    PageTools::paintSwatch(lowColorBtn, colour);
}

void QValueShowDlg::onSetHightColor(const QColor &colour)
{
    m_highColor = colour;
    PageTools::paintSwatch(highColorBtn, colour);
}

void QValueShowDlg::onTabWightSwitch(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    const bool number = mode == 0;
    rangeGroup->setVisible(number);
    // Date/time displays have no digit count, and a custom number text locks it. The custom tick
    // matters in number mode alone, since the box is hidden in the others.
    digitsSpin->setEnabled(mode != 2 && !(number && customCheck->isChecked()));
    if (mode == 0)
        totalLabel->setText(pickQvaluepages("总位数:", "Digits:"));
    else if (mode == 1)
        totalLabel->setText(pickQvaluepages("显示字符数", "chartNum"));
    // The decimals field is not enabled here, because that depends on the data type:
    // setDataLength() does it, and octal, hexadecimal and binary types leave it off.
    if (number)
        decimalsLabel->setEnabled(true);
    else
        decimalsSpin->setEnabled(false);
    // Leading-digit style and range colours have a meaning for numbers only, and are stored by the
    // numeric save alone.
    adjustCombo->setEnabled(number);
    for (QWidget *w : std::initializer_list<QWidget *>{lowColorLabel, lowColorBtn, highColorLabel, highColorBtn})
        w->setEnabled(number);
    colorLabel->setText(mode == 1 ? pickQvaluepages("文本颜色", "TextClr") : pickQvaluepages("数值颜色", "ValClr"));
    backColorLabel->setText(mode == 1 ? pickQvaluepages("文本背景颜色", "TextBGClr") : pickQvaluepages("数值背景颜色", "ValBGClr"));
    customCheck->setVisible(number);
    customEdit->setVisible(number);
    if (number)
        showGroup->setEnabled(true);
    threeDCheck->setEnabled(mode != 2);
}

void QValueShowDlg::setDataLength(int minimum, int maximum, bool, bool decimalsAllowed)
{
    // Read before setRange(), which pulls the value into the new range by itself and would hide
    // that it did not fit.
    const int before = digitsSpin->value();
    digitsSpin->setRange(minimum, maximum);
    // A digit count outside the new range becomes the maximum: 10 digits turn into 5 for a 16-bit
    // integer. A maximum of 256 marks the character count of a text and skips this.
    if (maximum != 256 && (before < minimum || before > maximum))
        digitsSpin->setValue(maximum);
    decimalsSpin->setEnabled(decimalsAllowed);
}

// Hands the count back through the reference, so that a directly connected signal with the same
// parameter can fetch it.
void QValueShowDlg::getDataLength(int &digits) { digits = digitsSpin->value(); }

void QValueShowDlg::setTimePara(bool libraryFont)
{
    // The old choice is kept as text, not as an index, since the lists differ: "24" is the third
    // size of the library font but the second of the general fonts.
    const QString size = fontSizeCombo->currentText();
    const QString font = fontCombo->currentText();
    const bool wasLoaded = m_loaded;
    m_loaded = false;    // rebuilding the lists is no edit of the user's
    m_libraryFont = libraryFont;
    fontCombo->clear();
    fontSizeCombo->clear();
    if (libraryFont) {
        fontCombo->addItem(QObject::tr("汉字库字体"));
        fontSizeCombo->addItems({"12", "16", "24", "48", "64", "96", "192"});
    } else {
        fontCombo->addItems({pickQvaluepages("一般字体", "General font"), pickQvaluepages("数码字体", "Digital fonts"),
                             pickQvaluepages("方正中等线简体", "Founder of medium line simplified")});
        fontCombo->setCurrentIndex(qMax(0, fontCombo->findText(font, Qt::MatchExactly | Qt::MatchCaseSensitive)));
        fontSizeCombo->addItems({"16", "24", "32", "40", "48", "64", "96", "192"});
    }
    // A size missing from the new list falls back to its first entry: "32" becomes "12" with the
    // library font. The font entry above is treated the same way.
    fontSizeCombo->setCurrentIndex(qMax(0, fontSizeCombo->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    // Puts back the earlier state rather than true, because this also runs during construction and
    // loading, where signals must stay held back.
    m_loaded = wasLoaded;
}

// Index 0 shows the constants; other values show the address fields and their buttons.
void QValueShowDlg::limitSourceChanged(int index)
{
    const bool fromAddresses = index != 0;
    highAddrEdit->setVisible(fromAddresses);
    lowAddrEdit->setVisible(fromAddresses);
    highAddrBtn->setVisible(fromAddresses);
    lowAddrBtn->setVisible(fromAddresses);
    highLimitEdit->setVisible(!fromAddresses);
    lowLimitEdit->setVisible(!fromAddresses);
}

int QValueShowDlg::alpha() const { return alphaSpin->value(); }
bool QValueShowDlg::isCustom() const { return customCheck->isChecked(); }
QString QValueShowDlg::customText() const { return customEdit->text(); }

// The draw and record code for the combo position; with nothing selected the text counts as
// centred.
int QValueShowDlg::alignmentCode() const
{
    static const int codes[3] = {5, 4, 6};
    const int i = alignCombo->currentIndex();
    return i >= 0 && i < 3 ? codes[i] : 5;
}

int QValueShowDlg::totalDigits() const { return digitsSpin->value(); }
int QValueShowDlg::decimals() const { return decimalsSpin->value(); }
// The entries are plain pixel numbers. An empty list gives 0, because toInt() returns 0 for text
// that is no number.
int QValueShowDlg::fontSize() const { return fontSizeCombo->currentText().toInt(); }

QString QValueShowDlg::fontFamily() const
{
    // The face differs from the name in the list. The library font is the single entry of its
    // list, at index 0, so it shares its face with the general font.
    const int i = fontCombo->currentIndex();
    return i == 0 ? QObject::tr("宋体") : i == 1 ? QStringLiteral("DigifaceWide") : QObject::tr("方正中等线简体");
}

void QValueShowDlg::loadFont(const QString &name, int size)
{
    // A font name that is not in the current list leaves the selection as it is.
    const int at = fontCombo->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (at >= 0)
        fontCombo->setCurrentIndex(at);
    // The stored size is a list position, not pixels: 2 means 24 with the library font and 32 with
    // the general fonts. The right list therefore has to be in place before a record is loaded.
    PageTools::selectIndex(fontSizeCombo, size);
}

// Stores list positions for type and size, with 0 standing in for no selection, and the listed
// name rather than the face from fontFamily().
void QValueShowDlg::saveFont(qint16 &type, QString &name, qint16 &size)
{
    type = qint16(qMax(0, fontCombo->currentIndex()));
    name = fontCombo->currentText();
    size = qint16(qMax(0, fontSizeCombo->currentIndex()));
    if (m_loaded)
        emit onDrawSence(QStringLiteral("FontSize"));
}

void QValueShowDlg::loadFromItem(const DataDisplayItem *item)
{
    // Lowered first, so the handlers that test it take none of the changes below for an edit by
    // the user.
    m_loaded = false;
    if (!item) {
        digitsSpin->setValue(5);
        decimalsSpin->setValue(0);
        rangeGroup->setChecked(false);
        highAddrBtn->hide();
        lowAddrBtn->hide();
        customEdit->setEnabled(false);
        customCheck->setChecked(false);
        alphaSpin->setValue(255);
        // The 7-inch panels start at 24 pixels.
        const bool sevenInch = m_project && m_project->systemParams
                               && PanelModel::isSevenInch(m_project->systemParams->sSizeText);
        const int at = sevenInch ? fontSizeCombo->findText(QStringLiteral("24"), Qt::MatchExactly) : 0;
        fontSizeCombo->setCurrentIndex(qMax(0, at));
        onSetValueColor(QColor(0, 0, 0));
        onSetValueBackColor(QColor(160, 160, 255));
        onSetLowColor(QColor(255, 0, 0));
        onSetHightColor(QColor(0, 255, 255));
        m_loaded = true;
        return;
    }
    QString color, back;
    if (item->mode == 0) {
        const NumericParams &p = item->numeric;
        loadFont(p.sFontName, p.nFontSize);
        customCheck->setChecked(p.bCustomShow);
        // Done by hand, since setChecked() does not send the clicked() signal that normally
        // enables the field.
        customEdit->setEnabled(p.bCustomShow);
        customEdit->setText(p.sCustomText);
        PageTools::selectIndex(adjustCombo, p.nLeadingStyle);
        // A stored count below 1 is raised to 1, and the spin box cuts a count above its current
        // maximum.
        digitsSpin->setValue(qMax<int>(1, p.nTotalDigits));
        decimalsSpin->setValue(p.nDecimals);
        color = p.sValueColor;
        back = p.sValueBackColor;
        onSetLowColor(colourOfQvaluepages(p.sLowColor, QColor(255, 0, 0)));
        onSetHightColor(colourOfQvaluepages(p.sHighColor, QColor(0, 255, 255)));
        alphaSpin->setValue(qBound(0, int(p.nAlpha), 255));
        rangeGroup->setChecked(p.bRangeShow);
        if (p.bRangeShow) {
            PageTools::selectIndex(rangeSourceCombo, p.nRangeSource);
            if (p.nRangeSource == 1) {
                highAddrEdit->setText(p.sHighLimit);
                lowAddrEdit->setText(p.sLowLimit);
            } else {
                // The base comes from the validator the base page has installed for the record's
                // type. If that page has not been loaded yet, the limits would be shown as plain
                // decimal.
                const int base = limitBase(highLimitEdit);
                // Range limits are recorded in decimal for the hexadecimal types too, hence the
                // false: "255" on record is shown as "ff".
                highLimitEdit->setText(limitToShown(p.sHighLimit, base, false));
                lowLimitEdit->setText(limitToShown(p.sLowLimit, base, false));
            }
        }
        threeDCheck->setChecked(p.b3DEffect);
    } else if (item->mode == 1) {
        const AsciiParams &p = item->ascii;
        loadFont(p.sFontName, p.nFontSize);
        digitsSpin->setValue(qMax<int>(1, p.nCharCount));
        color = p.sTextColor;
        back = p.sBackColor;
        alphaSpin->setValue(qBound(0, int(p.nAlpha), 255));
        threeDCheck->setChecked(p.b3DEffect);
    } else {
        const DateTimeParams &p = item->dateTime;
        loadFont(p.sFontName, p.nFontSize);
        color = p.sTextColor;
        back = p.sBackColor;
        alphaSpin->setValue(qBound(0, int(p.nAlpha), 255));
    }
    // Missing colours become black on white here. A new control starts with a light blue
    // background instead, set in the branch for a null item.
    onSetValueColor(colourOfQvaluepages(color, Qt::black));
    onSetValueBackColor(colourOfQvaluepages(back, Qt::white));
    const int align = item->textAlignment();
    // Turns the code back into the combo position: 4 gives 1, 6 gives 2, and anything else is
    // centred.
    alignCombo->setCurrentIndex(align == 4 ? 1 : align == 6 ? 2 : 0);
    m_loaded = true;
}

// Returns false only when a range limit is refused; the other fields come from widgets that cannot
// hold a value needing a check.
bool QValueShowDlg::saveNumericPage(NumericParams &p)
{
    saveFont(p.nFontType, p.sFontName, p.nFontSize);
    p.nTotalDigits = qint16(qMax(1, digitsSpin->value()));
    p.nDecimals = qint16(decimalsSpin->value());
    p.sValueColor = ColorText::colorToString(m_valueColor);
    p.sValueBackColor = ColorText::colorToString(m_backColor);
    p.sLowColor = ColorText::colorToString(m_lowColor);
    p.sHighColor = ColorText::colorToString(m_highColor);
    p.nLeadingStyle = qint16(adjustCombo->currentIndex());
    p.nAlpha = alpha();
    p.bCustomShow = isCustom();
    p.sCustomText = customText();
    p.bRangeShow = rangeGroup->isChecked();
    // With the range display off, the source and limits already in the record stay as they are.
    if (p.bRangeShow) {
        if (rangeSourceCombo->currentIndex() == 1) {
            // Both addresses are checked on copies, the high one first, and stored after both have
            // passed. The check needs the project, so without one address limits are refused.
            PlcAddress high = p.addrHighLimit, low = p.addrLowLimit;
            if (!m_project
                || !PageTools::checkAddress(*m_project, &high, pickQvaluepages("输入最大值地址", "Input maximum address"), highAddrEdit,
                                            1, this)
                || !PageTools::checkAddress(*m_project, &low, pickQvaluepages("输入最小值地址", "Input minimum address"), lowAddrEdit,
                                            1, this))
                return false;
            p.addrHighLimit = high;
            p.addrLowLimit = low;
            p.sHighLimit = highAddrEdit->text();
            p.sLowLimit = lowAddrEdit->text();
        } else {
            const int base = limitBase(highLimitEdit);
            if (!limitField(highLimitEdit, base, pickQvaluepages("高限值", "HighLimit value"), this)
                || !limitField(lowLimitEdit, base, pickQvaluepages("低限值", "LowLimit value"), this))
                return false;
            // False converts hexadecimal limits to decimal as well: "FF" is stored as "255".
            // loadFromItem() uses the same flag to turn it back.
            p.sHighLimit = limitToRecord(highLimitEdit->text(), base, false);
            p.sLowLimit = limitToRecord(lowLimitEdit->text(), base, false);
        }
        p.nRangeSource = qint16(rangeSourceCombo->currentIndex());
    }
    p.b3DEffect = threeDCheck->isChecked();
    return true;
}

// The spin box that counts digits for a number counts characters here. Nothing needs checking, so
// this save does not refuse.
bool QValueShowDlg::saveAsciiPage(AsciiParams &p)
{
    saveFont(p.nFontType, p.sFontName, p.nFontSize);
    p.nCharCount = qint16(qMax(1, digitsSpin->value()));
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    p.nAlpha = alpha();
    p.b3DEffect = threeDCheck->isChecked();
    return true;
}

// Stores font, colours and transparency. The digit count and the 3D effect are left out, as
// onTabWightSwitch() disables both for this mode.
bool QValueShowDlg::saveDateTimePage(DateTimeParams &p)
{
    saveFont(p.nFontType, p.sFontName, p.nFontSize);
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    p.nAlpha = alpha();
    return true;
}
