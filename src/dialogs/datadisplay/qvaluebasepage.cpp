/*
 * Builds and runs a settings page that puts a display into one of three modes: number (0), ASCII
 * text (1) or date/time (2). The widgets of all modes exist from construction on, and a mode
 * change shows, hides and enables them. loadFromItem fills them from a stored record, and one save
 * method per mode checks the entries and writes them back. In between, the rule methods keep
 * dependent fields in step and report changes through signals, some of them to the format page.
 * m_mode and m_loaded are shared by nearly all of this: dataTypeChanged does nothing until
 * m_loaded is set, so loadFromItem has to run first, even for a new display, where it takes a null
 * item.
 */
#include "dialogs/datadisplay/qvaluebasepage.h"
#include "dialogs/datadisplay/qvalueformatpage.h"
#include "dialogs/datadisplay/qvaluepagetools.h"
#include "core/doublevalidator.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "dialogs/dialogkit.h"
#include "dialogs/switch/macrolist.h"
#include "dialogs/switch/switchdlg.h"
#include "format/datadisplay.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <iterator>
using DialogKit::addressButton;
using DialogKit::named;
using namespace QValuePageTools;

namespace {
// The number validator reads base 2 as decimal text; binary limits take binary digits.
class BinaryLimitValidator : public DoubleValidator
{
public:
    // Base 2 goes to the parent class so that setDatadefault can read it back from numberBase and
    // build its default from binary digits.
    explicit BinaryLimitValidator(QObject *parent) : DoubleValidator(parent, 2) {}
    // Accepts binary text whose value does not exceed top(). With a top of 32, "101" is read as 5
    // and accepted, while "1000000" is 64 and refused. The bottom of the range is not compared;
    // without a minus sign the value cannot fall below 0.
    State validate(QString &input, int &) const override
    {
        // Intermediate, not Invalid, or the user could not clear the field to type a new value.
        if (input.isEmpty())
            return Intermediate;
        for (QChar c : input)
            if (c != QLatin1Char('0') && c != QLatin1Char('1'))
                return Invalid;
        // ok turns false when the digits overflow 64 bits, so an overlong text is refused instead
        // of being compared with a wrong value.
        bool ok = false;
        const quint64 value = input.toULongLong(&ok, 2);
        return ok && double(value) <= top() ? Acceptable : Invalid;
    }
};
} // namespace

// Looks up the limits of a data type. The returned reference points into a static table, so it
// stays valid for as long as the program runs.
const QValueBaseDlg::DataType &QValueBaseDlg::dataType(int index)
{
    // Index = stored data type (DD_TYPE_*): range, digits, base, decimals allowed. The
    // binary type's range stops at 32: five binary digits at most.
    static const DataType types[DD_TYPE_COUNT] = {
        {-32768, 32767, 5, 10, true},           {0, 65535, 5, 10, true},      {0, 9999, 4, 10, true},
        {0, 65535, 6, 8, false},                {0, 65535, 4, 16, false},     {-2147483648.0, 2147483647.0, 10, 10, true},
        {0, 4294967295.0, 10, 10, true},        {0, 99999999, 8, 10, true},   {-2147483648.0, 2147483647.0, 10, 10, true},
        {0, 4294967295.0, 11, 8, false},        {0, 4294967295.0, 8, 16, false}, {0, 32, 5, 2, false}};
    // The index is clamped, so a combo box without a selection (-1) gets the first row, the signed
    // 16-bit type, and an index past the end gets the last one.
    return types[qBound(0, index, int(DD_TYPE_COUNT) - 1)];
}

// Lays out the widgets of all three modes, sets a starting state and connects the signals last, so
// that no handler of this page runs while fields are still being created. format may be null; each
// use of m_format is guarded for that.
QValueBaseDlg::QValueBaseDlg(Project &project, QValueShowDlg *format, QWidget *parent)
    : QWidget(parent), m_project(project), m_format(format)
{
    setObjectName("QValueBaseDlg");
    auto *page = new QVBoxLayout(this);

    // The object name reads like a date button, yet this button selects number mode. Lookups by
    // object name have to use the name as it stands.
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
    monitorLabel = DialogKit::label(this, "m_MonitorAddresslabel", pickQvaluepages("监控地址：", "Monitor address:"));
    monitorEdit = editOf(this, "Monitor_Address", AddressText::defaultAddressText(1));
    monitorAddrBtn = addressButton(this, "Monitor_Address_EntryBtn");
    form->addWidget(monitorLabel, 0, 0);
    form->addLayout(withButton(monitorEdit, monitorAddrBtn), 0, 1);
    dataTypeLabel = DialogKit::label(this, "m_DataTypelabel", pickQvaluepages("数据类型：", "DataType:"));
    dataTypeCombo = named<QComboBox>(this, "m_DataTypefontCmbBox");
    // The row order is part of the stored format: the row number is saved as nDataType and also
    // picks the row in dataType(). Inserting or moving an entry would change the meaning of saved
    // records.
    dataTypeCombo->addItems({pickQvaluepages("16位整数", "16-Bit Signed Int"), pickQvaluepages("16位正整数", "16-Bit Unsigned Int"),
                             pickQvaluepages("16位BCD码", "16-Bit BCD"), pickQvaluepages("16位8进制数", "16-Bit Octal"),
                             pickQvaluepages("16位16进制数", "16-Bit Hex"), pickQvaluepages("32位整数", "32-Bit Signed Int"),
                             pickQvaluepages("32位正整数", "32-Bit Unsigned Int"), pickQvaluepages("32位BCD码", "32-Bit BCD"),
                             pickQvaluepages("32位浮点数", "32-Bit Float"), pickQvaluepages("32位8进制数", "32-Bit Octal"),
                             pickQvaluepages("32位16进制数", "32-Bit Hex"), QObject::tr("16位二进制数")});
    dataTypeCombo->setMaxVisibleItems(12);
    form->addWidget(dataTypeLabel, 1, 0);
    form->addWidget(dataTypeCombo, 1, 1);

    allowInputCheck = checkOf(this, "m_AllowInputckBox", pickQvaluepages("允许输入", "Allow input"));
    sameAsMonitorCheck = checkOf(this, "checkBox_2", pickQvaluepages("与监视地址相同", "Same As Monitor Address"));
    form->addWidget(allowInputCheck, 2, 0);
    form->addWidget(sameAsMonitorCheck, 2, 1);
    inputAddrLabel = DialogKit::label(this, "label_16", pickQvaluepages("输入地址：", "Input address"));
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

    inputRangeGroup = named<QGroupBox>(this, "m_AllowInputgroupBox");
    inputRangeGroup->setTitle(pickQvaluepages("数值输入范围", "ValueInput Range"));
    auto *range = new QGridLayout(inputRangeGroup);
    // The names are matched to the widgets by position alone, so their order must not change.
    static const char *const limitNames[] = {"m_LimitSourcecbBox",        "m_MaxLimitspBox",
                                             "m_MinLimitspBox",            "m_MaxLimitlineEdit",
                                             "m_MinLimitlineEdit",         "m_MaxLimitAddress_EntryBtn",
                                             "m_MinLimitAddress_EntryBtn", "label_4",
                                             "label_17"};
    const LimitRows limits = limitRows(inputRangeGroup, range, limitNames, pickQvaluepages("最大值：", "Max"),
                                       pickQvaluepages("最小值：", "Min"));
    inputLimitSourceCombo = limits.source;
    inputMaxEdit = limits.top;
    inputMinEdit = limits.bottom;
    inputMaxAddrEdit = limits.topAddress;
    inputMinAddrEdit = limits.bottomAddress;
    inputMaxAddrBtn = limits.topButton;
    inputMinAddrBtn = limits.bottomButton;
    page->addWidget(inputRangeGroup);

    scaleGroup = named<QGroupBox>(this, "m_scalGroupBox");
    scaleGroup->setTitle(pickQvaluepages("缩放设置", "Zoom Set"));
    scaleGroup->setCheckable(true);
    scaleGroup->setChecked(false);
    auto *scaleForm = new QFormLayout(scaleGroup);
    // The starting texts 1 and 0 leave a value unchanged when it is multiplied by the gain and the
    // offset is added.
    gainEdit = editOf(scaleGroup, "m_GainBox", QStringLiteral("1"));
    offsetEdit = editOf(scaleGroup, "m_OffsetBox", QStringLiteral("0"));
    scaleForm->addRow(DialogKit::label(scaleGroup, "label_gain", pickQvaluepages("增益：", "Gain:")), gainEdit);
    scaleForm->addRow(DialogKit::label(scaleGroup, "label_offset", pickQvaluepages("偏移量：", "Offset:")), offsetEdit);
    page->addWidget(scaleGroup);

    macroGroup = named<QGroupBox>(this, "m_UseMacroCkkgroupBox");
    macroGroup->setTitle(pickQvaluepages("宏指令", "Macro"));
    macroGroup->setCheckable(true);
    macroGroup->setChecked(false);
    auto *macroRow = new QHBoxLayout(macroGroup);
    macroCombo = named<QComboBox>(macroGroup, "m_MacroCmBox");
    newMacroBtn = named<QPushButton>(macroGroup, "btn_new");
    newMacroBtn->setText(pickQvaluepages("写宏", "Write Macro"));
    macroRow->addWidget(DialogKit::label(macroGroup, "label_12", pickQvaluepages("使用宏：", "UseMacro:")));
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
    // The row number is saved as nDateFormat, so new formats belong at the end. The text itself is
    // used too: updateSample puts it into the sample as it stands.
    dateFormatCombo->addItems({"YYYY/MM/DD", "YYYY.MM.DD", "YYYY-MM-DD", "MM/DD/YYYY", "MM.DD.YYYY", "MM-DD-YYYY",
                               "DD/MM/YYYY", "DD.MM.YYYY", "DD-MM-YYYY"});
    timeFormatCombo = named<QComboBox>(dateTimeGroup, "m_TimecbBox");
    // As with the dates, the row number is what the record keeps, in nTimeFormat.
    timeFormatCombo->addItems({"HH:MM", "HH:MM:SS", "HH-MM", "HH-MM-SS"});
    sampleEdit = editOf(dateTimeGroup, "m_ShowlineEdit");
    sampleEdit->setReadOnly(true);
    sampleEdit->setStyleSheet(QStringLiteral("background-color: rgb(255, 170, 0);"));
    dateForm->addWidget(dateCheck, 0, 0);
    dateForm->addWidget(dateFormatCombo, 0, 1);
    dateForm->addWidget(weekCheck, 1, 0);
    dateForm->addWidget(timeCheck, 2, 0);
    dateForm->addWidget(timeFormatCombo, 2, 1);
    dateForm->addWidget(DialogKit::label(dateTimeGroup, "label_15", pickQvaluepages("预览：", "Preview:")), 3, 0);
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
    // The format page gets a matching start: constant limits, with the address fields hidden and
    // the number fields shown.
    if (m_format) {
        m_format->rangeSourceCombo->setCurrentIndex(0);
        m_format->highAddrEdit->hide();
        m_format->lowAddrEdit->hide();
        m_format->highAddrBtn->hide();
        m_format->lowAddrBtn->hide();
        m_format->highLimitEdit->show();
        m_format->lowLimitEdit->show();
    }
    // Called by hand because the combo box is not connected yet, and a box that already stands on
    // row 0 would not report a change anyway.
    limitSourceChanged(0);
    MacroList::fill(macroCombo, m_project);
    updateSample();

    // Qt 6 signals throughout: the string overloads of Qt 5 no longer exist.
    connect(numberModeBtn, &QRadioButton::clicked, this, [this] { setMode(0); });
    // The buttons use clicked, which Qt emits for user actions and not for setChecked. setMode
    // checks the button itself, so a handler on toggled would enter setMode a second time.
    connect(asciiModeBtn, &QRadioButton::clicked, this, [this] { setMode(1); });
    connect(timeModeBtn, &QRadioButton::clicked, this, [this] { setMode(2); });
    connect(dataTypeCombo, &QComboBox::currentIndexChanged, this, &QValueBaseDlg::dataTypeChanged);
    connect(inputLimitSourceCombo, &QComboBox::currentIndexChanged, this, &QValueBaseDlg::limitSourceChanged);
    connect(allowInputCheck, &QCheckBox::clicked, this, [this](bool checked) { allowInputRule(checked, true); });
    // Unlike clicked, stateChanged also fires when loadFromItem sets the box, which is why the
    // handler looks at m_loaded. On a user click it runs before the clicked handler, so
    // onTabWightSwitch goes out ahead of the signals from allowInputRule.
    connect(allowInputCheck, &QCheckBox::stateChanged, this, [this] {
        // The dialog re-reads the input state (its permission page depends on it).
        if (m_loaded)
            emit onTabWightSwitch(m_mode);
    });
    // Ticking copies the monitor address once and locks the field; the monitorEdit handler below
    // keeps the two equal from then on. Unticking leaves the copied text in place as a starting
    // point for editing.
    connect(sameAsMonitorCheck, &QCheckBox::clicked, this, [this](bool checked) {
        inputAddrEdit->setEnabled(!checked);
        inputAddrBtn->setEnabled(!checked);
        if (checked)
            inputAddrEdit->setText(monitorEdit->text());
    });
    // textChanged also fires for setText, so an address that is loaded or picked with the button
    // is carried over just like a typed one.
    connect(monitorEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (sameAsMonitorCheck->isChecked())
            inputAddrEdit->setText(text);
        if (showAddrCheck->isChecked())
            showAddrRule();
    });
    connect(showAddrCheck, &QCheckBox::clicked, this, [this] { showAddrRule(); });
    connect(showInputFlagCheck, &QCheckBox::clicked, this, &QValueBaseDlg::inputMarkRule);
    connect(gb2312Check, &QCheckBox::clicked, this, [this](bool checked) {
        emit setTimePara(checked);
        emit onDrawSence(QStringLiteral("Text"));    // the size list in force changed
    });
    connect(dateFormatCombo, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    connect(timeFormatCombo, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    for (QCheckBox *box : {dateCheck, weekCheck, timeCheck})
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { dateTimePartClicked(box, checked); });
    // All four address buttons share m_scratch. It holds no setting of the page: the texts in the
    // fields are what the save methods check and store.
    connect(monitorAddrBtn, &QPushButton::clicked, this, [this] { DialogKit::enterAddress(&m_scratch, 1, this, monitorEdit); });
    connect(inputAddrBtn, &QPushButton::clicked, this, [this] { DialogKit::enterAddress(&m_scratch, 1, this, inputAddrEdit); });
    connect(inputMaxAddrBtn, &QPushButton::clicked, this,
            [this] { DialogKit::enterAddress(&m_scratch, 1, this, inputMaxAddrEdit); });
    connect(inputMinAddrBtn, &QPushButton::clicked, this,
            [this] { DialogKit::enterAddress(&m_scratch, 1, this, inputMinAddrEdit); });
    connect(newMacroBtn, &QPushButton::clicked, this, &QValueBaseDlg::writeMacro);
    if (m_format)
        connect(this, &QValueBaseDlg::getInputState, m_format, &QValueShowDlg::receiveState);
}

// Opens the macro writer and then puts the selection right. macroName prefers a selected row to
// m_unlistedMacro, so a row left selected without the user choosing it would replace the stored
// name at the next save.
void QValueBaseDlg::writeMacro()
{
    // A stored choice that is not listed stays stored, with nothing selected.
    if (MacroList::writeKeepingChoice(m_project, this, pickQvaluepages("添加宏", "Add Marco"), macroCombo, macroName())) {
        // The user has made a choice from the list, so the remembered name must not come back
        // later.
        m_unlistedMacro.clear();
    } else if (!m_unlistedMacro.isEmpty()) {
        macroCombo->setCurrentIndex(-1);
    }
}

// Only changes visibility; hidden widgets keep their values. Automatic wrapping, for example, is
// shown in ASCII mode alone, but saveNumericPage writes it as well, so a stored setting survives
// an edit in number mode.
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

// Switches the page to a mode and brings every dependent part in line. The order matters: m_mode
// is set before the rules run because allowInputRule and dataTypeChanged read it, and the check
// boxes should already hold their loaded values because the rules read those too. An unknown mode
// is ignored.
void QValueBaseDlg::setMode(int mode)
{
    if (mode < 0 || mode > 2)
        return;
    showForMode(mode);
    m_mode = mode;
    QRadioButton *buttons[3] = {numberModeBtn, asciiModeBtn, timeModeBtn};
    buttons[mode]->setChecked(true);
    if (mode != 2) {
        const bool same = sameAsMonitorCheck->isChecked();
        inputAddrEdit->setEnabled(!same && allowInputCheck->isChecked());
        inputAddrBtn->setEnabled(!same && allowInputCheck->isChecked());
        macroGroup->setEnabled(true);
    }
    if (mode == 0)
        passwordCheck->setEnabled(allowInputCheck->isChecked());
    // True for date/time, and for ASCII text in GB2312; false for numbers and other ASCII text.
    // The GB2312 check box sends the same signal when it is clicked.
    emit setTimePara(mode == 2 || (mode == 1 && gb2312Check->isChecked()));
    // The button of the mode in force is disabled, so a click on it cannot run the switch again
    // and reset fields.
    for (int i = 0; i < 3; ++i)
        buttons[i]->setEnabled(i != mode);
    // ASCII text has one fixed length range, 1 to 256. In number mode the range depends on the
    // data type and is sent by dataTypeChanged.
    if (mode == 1)
        emit setDataLength(1, 256, m_loaded, true);
    emit onTabWightSwitch(mode);
    // Returning to number mode applies the data type afresh, which also resets the input limits to
    // the defaults of that type. During a load this is skipped, and loadFromItem makes the call
    // itself once the type is selected.
    if (mode == 0 && m_loaded)
        dataTypeChanged(dataTypeCombo->currentIndex());
    // Passing false keeps the input address as it was; only a click on the box starts with the
    // monitor address.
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
    emit getInputState(checked, showInputFlagCheck->isChecked());
    if (checked) {
        emit onDrawSence(showInputFlagCheck->isChecked() ? QStringLiteral("Input") : QStringLiteral("Text"));
        // In the other modes the range group is hidden and its state is left alone.
        if (m_mode == 0)
            inputRangeGroup->setEnabled(true);
        sameAsMonitorCheck->setEnabled(true);
        // m_loaded keeps this default away from a page that is still being filled.
        if (startSameAsMonitor && m_loaded) {
            sameAsMonitorCheck->setChecked(true);
            inputAddrEdit->setText(monitorEdit->text());
        }
        // Read again after the possible change above: if the box has just been ticked, the address
        // field must be locked.
        const bool same = sameAsMonitorCheck->isChecked();
        inputAddrEdit->setEnabled(!same);
        inputAddrBtn->setEnabled(!same);
        macroGroup->setEnabled(true);
        passwordCheck->setEnabled(m_mode != 2);
    } else {
        emit onDrawSence(QStringLiteral("Text"));
        inputRangeGroup->setEnabled(false);
        macroGroup->setEnabled(true);
        passwordCheck->setEnabled(false);
        // Clears the tick but not the address text. The next click on "allow input" ticks the box
        // again and overwrites that text with the monitor address.
        sameAsMonitorCheck->setChecked(false);
        sameAsMonitorCheck->setEnabled(false);
        inputAddrEdit->setEnabled(false);
        inputAddrBtn->setEnabled(false);
    }
}

// Asks for a redraw after the address display or the monitor text has changed. The signal carries
// just "Input" or "Text": "Input" needs both the allow-input and the input-mark box. The state of
// showAddrCheck is not passed along and is available through isShowAddr.
void QValueBaseDlg::showAddrRule()
{
    emit onDrawSence(allowInputCheck->isChecked() && showInputFlagCheck->isChecked() ? QStringLiteral("Input")
                                                                                       : QStringLiteral("Text"));
}

// Reports a change of the input mark. The mark has no effect on the drawing unless input is
// allowed, so with input off the redraw still asks for "Text".
void QValueBaseDlg::inputMarkRule(bool checked)
{
    emit getInputState(allowInputCheck->isChecked(), checked);
    emit onDrawSence(checked && allowInputCheck->isChecked() ? QStringLiteral("Input") : QStringLiteral("Text"));
}

// Swaps the constant fields for the address fields when row 1 is chosen. The hidden pair keeps its
// text, so going back and forth loses nothing.
void QValueBaseDlg::limitSourceChanged(int index)
{
    const bool addresses = index == 1;
    inputMaxAddrEdit->setVisible(addresses);
    inputMinAddrEdit->setVisible(addresses);
    inputMaxAddrBtn->setVisible(addresses);
    inputMinAddrBtn->setVisible(addresses);
    inputMaxEdit->setVisible(!addresses);
    inputMinEdit->setVisible(!addresses);
}

// Sends out the limits of a newly chosen data type and resets the fields that depend on it. For
// the signed 16-bit type the signals carry 32767 and -32768 in base 10 and a length of 1 to 5
// digits. Nothing happens before m_loaded is set, or for index -1 when no row is selected.
void QValueBaseDlg::dataTypeChanged(int index)
{
    if (!m_loaded || index < 0 || index >= DD_TYPE_COUNT)
        return;
    const DataType &type = dataType(index);
    emit setRange(type.maximum, type.minimum, index == DD_TYPE_FLOAT ? 0 : 1, type.base);
    // Limited to number mode because ASCII text has its own length range. It goes out before
    // applyDataRange, which asks for the length through getDataLength and builds the default
    // maximum from it.
    if (m_mode == 0)
        emit setDataLength(1, type.digits, true, type.decimals);
    applyDataRange(type, index == DD_TYPE_FLOAT);
    emit onDrawSence(QStringLiteral("Text"));
}

// Gives the limit fields a validator for the type and then overwrites their texts with defaults.
// Stored limits therefore have to be filled in after this call, as loadFromItem does, or they are
// lost.
void QValueBaseDlg::applyDataRange(const DataType &type, bool isFloat)
{
    // QLineEdit does not take ownership of a validator, so the page is made its parent. One object
    // serves up to four fields.
    DoubleValidator *validator = type.base == 2 ? new BinaryLimitValidator(this) : new DoubleValidator(this, type.base);
    // Four decimals are accepted for the float type and none for the others.
    validator->setRange(type.minimum, type.maximum, isFloat ? 4 : 0);
    // Standard notation refuses exponents such as 1e5, and the C locale fixes the point as decimal
    // sign whatever the system language is.
    validator->setNotation(QDoubleValidator::StandardNotation);
    validator->setLocale(QLocale::c());
    inputMaxEdit->setValidator(validator);
    inputMinEdit->setValidator(validator);
    if (m_format) {
        m_format->lowLimitEdit->setValidator(validator);
        m_format->highLimitEdit->setValidator(validator);
    }
    // 5 is the length that stands if no receiver of the signal supplies another.
    int digits = 5;
    emit getDataLength(digits);
    setDatadefault(digits, true);
    // The minimum starts at 0 for signed types too, although their range goes below it.
    inputMinEdit->setText(QStringLiteral("0"));
    if (!m_format)
        return;
    // Ten significant digits are just enough to print 4294967295 in full; the default of six would
    // give 4.29497e+09, which the standard notation above does not accept.
    if (type.base == 10) {
        m_format->lowLimitEdit->setText(QString::number(type.minimum, 'g', 10));
        m_format->highLimitEdit->setText(QString::number(type.maximum, 'g', 10));
    } else {
        // The cast to unsigned loses nothing, since every row of the table with a base other than
        // 10 starts at 0 and ends at 4294967295 or below.
        m_format->lowLimitEdit->setText(QString::number(quint32(type.minimum), type.base));
        m_format->highLimitEdit->setText(QString::number(quint32(type.maximum), type.base));
    }
}

// Writes the largest number with the given count of digits into the maximum field. With clamp the
// result is also held to the range of the type: five decimal digits give 99999, which becomes
// 32767 for a signed 16-bit value. Without clamp the field changes only if its text is longer than
// digits, so "32767" becomes "999" when three digits are left.
void QValueBaseDlg::setDatadefault(int digits, bool clamp)
{
    // The base and the upper limit come from the validator on the field, so this does nothing
    // until applyDataRange has installed one.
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
    if (clamp) {
        if (base == 10) {
            inputMaxEdit->setText(QString::number(qMin(built.toDouble(), top), 'g', 10));
        } else {
            bool ok = false;
            const quint64 value = built.toULongLong(&ok, base);
            // Six octal digits show the clamping: 777777 is 262143, above the 65535 of the 16-bit
            // type, so the field gets 177777. Four hex digits give FFFF, which is exactly 65535
            // and stays. ok is false when the digits overflow 64 bits, and the top of the range is
            // used then as well.
            inputMaxEdit->setText(!ok || double(value) > top ? QString::number(quint64(top), base) : built);
        }
    } else if (inputMaxEdit->text().size() > digits) {
        inputMaxEdit->setText(base == 10 ? QString::number(built.toDouble(), 'g', 10) : built);
    }
}

// Joins the ticked parts in a fixed order. With all three ticked and the first formats chosen the
// sample reads "YYYY/MM/DD (Mon) HH:MM". It shows the patterns, not the current time.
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
    // The constructor and loadFromItem call this too; no redraw is requested before the page is
    // filled.
    if (m_loaded)
        emit onDrawSence(QStringLiteral("Text"));
}

// Runs after the box has changed, so the test sees the new state. Unticking is refused if it would
// leave none of the three parts shown.
void QValueBaseDlg::dateTimePartClicked(QCheckBox *box, bool checked)
{
    if (checked || dateCheck->isChecked() || weekCheck->isChecked() || timeCheck->isChecked()) {
        updateSample();
        return;
    }
    // At least one part stays shown.
    VtlDialogs::ask(this, QMessageBox::Information,
                    box == dateCheck ? QStringLiteral("VantrelStudio") : QObject::tr("日期/时间显示"),
                    QObject::tr("不能隐藏所有时间和星期"), QMessageBox::Ok);
    // setChecked does not emit clicked, so this does not come back here. The sample was not
    // rebuilt for the refused click and is still right.
    box->setChecked(true);
}

void QValueBaseDlg::loadMacro(bool use, const QString &name)
{
    macroGroup->setChecked(use);
    m_unlistedMacro.clear();
    if (!MacroList::select(macroCombo, name)) {
        // Deleted, renamed or not compiled: nothing is selected and the name stays stored.
        m_unlistedMacro = name;
    }
}

// A selected row wins; the remembered name is used while nothing is selected. Saving a page whose
// macro is no longer listed thus writes the old name back.
QString QValueBaseDlg::macroName() const
{
    return macroCombo->currentIndex() >= 0 ? macroCombo->currentText() : m_unlistedMacro;
}

// Restores the stored input address and the final state of its fields. It has to run after
// allowInputRule, which enables them without knowing the record, and after monitorEdit is filled,
// because its text is copied when both addresses are the same. With input off the address text is
// left alone.
void QValueBaseDlg::loadInput(bool allow, bool same, const PlcAddress &input)
{
    sameAsMonitorCheck->setChecked(allow && same);
    if (allow && !same)
        inputAddrEdit->setText(input.sShowAddr);
    else if (allow)
        inputAddrEdit->setText(monitorEdit->text());
    sameAsMonitorCheck->setEnabled(allow);
    inputAddrEdit->setEnabled(allow && !same);
    inputAddrBtn->setEnabled(allow && !same);
}

// Works out the input address for a save. The monitor address passed in must already be checked,
// since it is copied unchecked when both are the same. Returns false only if the entered address
// is refused; input then keeps its old value. With input off it returns true and changes neither
// input nor same.
bool QValueBaseDlg::saveInput(PlcAddress &input, bool &same, const PlcAddress &monitor)
{
    if (!isAllowInput())
        return true;
    same = sameAsMonitorCheck->isChecked();
    if (same) {
        input = monitor;
        return true;
    }
    // The check works on a copy, so a refused entry cannot leave a half-changed address with the
    // caller.
    PlcAddress address = input;
    if (!DialogKit::checkAddress(m_project, &address, pickQvaluepages("输入地址", "Input address"), inputAddrEdit, 1, this))
        return false;
    input = address;
    return true;
}

// Date/time mode hides these boxes but does not clear their ticks, so all three queries test the
// mode first. Otherwise a tick left over from number mode would count in date/time mode.
bool QValueBaseDlg::isAllowInput() const { return m_mode != 2 && allowInputCheck->isChecked(); }
bool QValueBaseDlg::isShowAddr() const { return m_mode != 2 && showAddrCheck->isChecked(); }
bool QValueBaseDlg::isShowInputFlag() const { return m_mode != 2 && showInputFlagCheck->isChecked(); }
QString QValueBaseDlg::sampleText() const { return sampleEdit->text(); }

// Returns the address in the form the parser gives it, or an empty string if the text is not a
// valid address. It works on a local object and shows no message of its own.
QString QValueBaseDlg::monitorAddressText() const
{
    PlcAddress scratch;
    if (AddressText::parse(&scratch, monitorEdit->text(), 1, m_project.systemParams) != 1)
        return QString();
    return scratch.sShowAddr;
}

// Fills the page from a record, or with number mode defaults when item is null. The check boxes
// are set before setMode because its rules read them, and m_loaded stays off until the fields a
// handler depends on are in place. The steps common to all modes come last.
void QValueBaseDlg::loadFromItem(const DataDisplayItem *item)
{
    if (!item) {
        autoWrapCheck->setChecked(false);
        setMode(0);
        m_loaded = true;
        // setMode skipped this call because m_loaded was still off, so the limits of the
        // preselected type are applied here.
        dataTypeChanged(dataTypeCombo->currentIndex());
    } else if (item->mode == 0) {
        const NumericParams &p = item->numeric;
        allowInputCheck->setChecked(p.bAllowInput);
        showAddrCheck->setChecked(p.bShowMonitorAddr);
        showInputFlagCheck->setChecked(p.bShowInputFlag);
        setMode(0);
        autoWrapCheck->setChecked(p.bAutoWrap);
        scaleGroup->setChecked(p.bScale);
        if (p.bScale) {
            gainEdit->setText(p.sGain);
            offsetEdit->setText(p.sOffset);
        }
        DialogKit::selectIndex(dataTypeCombo, p.nDataType);
        // Records without a parsed address still carry its text in sMonitorAddr, which is used as
        // the fallback.
        monitorEdit->setText(p.addrMonitor.sShowAddr.isEmpty() ? p.sMonitorAddr : p.addrMonitor.sShowAddr);
        passwordCheck->setChecked(p.bPassword);
        loadMacro(p.bUseMacro, p.sMacroName);
        // Set here rather than at the end because dataTypeChanged returns at once without it. That
        // call fills in default limits, and the stored ones are written over them afterwards; in
        // the reverse order the stored limits would be lost.
        m_loaded = true;
        dataTypeChanged(dataTypeCombo->currentIndex());
        if (p.bAllowInput) {
            DialogKit::selectIndex(inputLimitSourceCombo, p.nInputLimitSource);
            // With source 1 the two strings hold addresses and are shown as they are. Otherwise
            // they hold numbers and are converted to the base of the data type, the counterpart of
            // limitToRecord in saveNumericPage.
            if (p.nInputLimitSource == 1) {
                inputMinAddrEdit->setText(p.sInputMin);
                inputMaxAddrEdit->setText(p.sInputMax);
            } else {
                const int base = dataType(p.nDataType).base;
                inputMinEdit->setText(limitToShown(p.sInputMin, base, true));
                inputMaxEdit->setText(limitToShown(p.sInputMax, base, true));
            }
        }
    } else if (item->mode == 1) {
        const AsciiParams &p = item->ascii;
        allowInputCheck->setChecked(p.bAllowInput);
        showAddrCheck->setChecked(p.bShowMonitorAddr);
        showInputFlagCheck->setChecked(p.bShowInputFlag);
        // Set before setMode(1), which reads this box to decide what setTimePara sends.
        gb2312Check->setChecked(p.nCode == DD_CODE_GB2312);
        setMode(1);
        autoWrapCheck->setChecked(p.bAutoWrap);
        DialogKit::selectIndex(dataTypeCombo, p.nDataType);
        byteSwapCheck->setChecked(p.bByteSwap);
        monitorEdit->setText(p.addrMonitor.sShowAddr.isEmpty() ? p.sMonitorAddr : p.addrMonitor.sShowAddr);
        loadMacro(p.bUseMacro, p.sMacroName);
    } else {
        const DateTimeParams &p = item->dateTime;
        setMode(2);
        dateCheck->setChecked(p.bShowDate);
        weekCheck->setChecked(p.bShowWeek);
        timeCheck->setChecked(p.bShowTime);
        DialogKit::selectIndex(dateFormatCombo, p.nDateFormat);
        DialogKit::selectIndex(timeFormatCombo, p.nTimeFormat);
        // A record with no part shown would give an empty display: the date comes back.
        if (!p.bShowDate && !p.bShowWeek && !p.bShowTime)
            dateCheck->setChecked(true);
        // Comes after the format boxes, because changing their rows runs updateSample and would
        // replace the stored text.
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

// Checks every entry first and writes to p only after the last check has passed. A refusal
// therefore returns false with p unchanged, and the user can correct the field and try again.
bool QValueBaseDlg::saveNumericPage(NumericParams &p)
{
    // Addresses are checked in local copies for the same reason; they start from the stored
    // values.
    PlcAddress monitor = p.addrMonitor;
    if (!DialogKit::checkAddress(m_project, &monitor, pickQvaluepages("监视地址", "Monitor address"), monitorEdit, 1, this))
        return false;
    PlcAddress input = p.addrInput;
    bool same = p.bInputSameAsMonitor;
    if (!saveInput(input, same, monitor))
        return false;
    const bool limitAddresses = inputLimitSourceCombo->currentIndex() == 1;
    PlcAddress inputMax = p.addrInputMax, inputMin = p.addrInputMin;
    if (isAllowInput() && limitAddresses) {
        // The maximum is checked first; a refusal leaves the minimum unchecked.
        if (!DialogKit::checkAddress(m_project, &inputMax, pickQvaluepages("输入最大值地址", "Input maximum address"),
                                     inputMaxAddrEdit, 1, this)
            || !DialogKit::checkAddress(m_project, &inputMin, pickQvaluepages("输入最小值地址", "Input minimum address"),
                                        inputMinAddrEdit, 1, this))
            return false;
    } else if (isAllowInput()) {
        // Constant limits are read in the base of the data type, so "FF" is a number for a hex
        // type and not for a decimal one.
        const int base = dataType(dataTypeCombo->currentIndex()).base;
        if (!limitField(inputMaxEdit, base, pickQvaluepages("输入最大值", "Input maximum"), this)
            || !limitField(inputMinEdit, base, pickQvaluepages("输入最小值", "Input minimum"), this))
            return false;
    }
    // Gain and offset are checked only while scaling is on, but both texts are stored either way,
    // so switching it off does not discard them.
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
    // With input off, the input address and limits in the record stay as they were and are not
    // replaced by unchecked texts.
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
            p.sInputMin = limitToRecord(inputMinEdit->text(), base, true);
            p.sInputMax = limitToRecord(inputMaxEdit->text(), base, true);
        }
    }
    // Cleared when input is off, because saveInput then returns without touching same, which still
    // holds the value from the record.
    p.bInputSameAsMonitor = p.bAllowInput && same;
    p.bPassword = passwordCheck->isChecked();
    p.bShowInputFlag = showInputFlagCheck->isChecked();
    p.bScale = scaleGroup->isChecked();
    p.sGain = gainEdit->text().trimmed();
    p.sOffset = offsetEdit->text().trimmed();
    p.bUseMacro = macroGroup->isChecked();
    // Stored even if the macro group is unticked, so the choice is still there when it is ticked
    // again.
    p.sMacroName = macroName();
    p.sMacroEntry = QStringLiteral("MACRO_MAIN");
    p.bAutoWrap = autoWrapCheck->isChecked();
    return true;
}

// Follows the same order as saveNumericPage: the monitor address is checked first because the
// input address may be a copy of it, and p is written once both have passed. There are no limits
// or scaling to check in this mode.
bool QValueBaseDlg::saveAsciiPage(AsciiParams &p)
{
    PlcAddress monitor = p.addrMonitor;
    if (!DialogKit::checkAddress(m_project, &monitor, pickQvaluepages("写入地址", "Write address"), monitorEdit, 1, this))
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
    // The data type box is hidden in ASCII mode, but its row was loaded from the record and goes
    // back unchanged.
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

// Needs no checks and so always returns true: the formats come from fixed lists, and
// dateTimePartClicked keeps the user from hiding every part.
bool QValueBaseDlg::saveDateTimePage(DateTimeParams &p)
{
    p.nMode = 2;
    p.bShowDate = dateCheck->isChecked();
    p.bShowWeek = weekCheck->isChecked();
    p.bShowTime = timeCheck->isChecked();
    p.nDateFormat = qint16(dateFormatCombo->currentIndex());
    p.nTimeFormat = qint16(timeFormatCombo->currentIndex());
    // The sample is stored along with the choices, and loadFromItem shows this text again instead
    // of building a new one.
    p.sPreviewText = sampleEdit->text();
    return true;
}
