#include "dialogs/datadisplay/qvaluepages.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "core/picturefolder.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "gallery/imagelibrarydialog.h"
#include "dialogs/pages/pagetools.h"
#include "format/datadisplay.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QImage>
#include <QHBoxLayout>
#include <QGroupBox>
#include <QRegularExpressionValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace {
QString pick(const char *english, const char *chinese)
{
    return englishUi ? QObject::tr(english) : QObject::tr(chinese);
}

QColor colourOf(const QString &text, const QColor &fallback)
{
    return text.isEmpty() ? fallback : ColorText::stringToColor(text);
}

// A limit must be a number; an empty field keeps no limit text.
bool numberField(QLineEdit *edit, const QString &label, QWidget *parent)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return true;
    bool ok = false;
    text.toDouble(&ok);
    if (ok)
        return true;
    VtlDialogs::ask(parent, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    label + (englishUi ? QObject::tr(" is not a number") : QObject::tr("不是数字")), QMessageBox::Ok);
    edit->setFocus();
    edit->selectAll();
    return false;
}
} // namespace

QValueBaseDlg::QValueBaseDlg(Project &project, QWidget *parent) : QWidget(parent), m_project(project)
{
    auto *form = new QFormLayout(this);
    modeCombo = new QComboBox(this);
    modeCombo->setObjectName("m_modeCmb");
    modeCombo->addItems({pick("Numeric", "数值显示"), pick("ASCII", "ASCII字符显示"), pick("Date/Time", "日期时间显示")});
    monitorEdit = new QLineEdit(AddressText::defaultAddressText(1), this);
    monitorEdit->setObjectName("m_monitorAddrEdit");
    dataTypeCombo = new QComboBox(this);
    dataTypeCombo->setObjectName("m_dataTypeCmb");
    dataTypeCombo->addItems({pick("16-Bit Signed Int", "16位整数"), pick("16-Bit Unsigned Int", "16位正整数"),
                             pick("16-Bit BCD", "16位BCD码"), pick("16-Bit Octal", "16位8进制数"),
                             pick("16-Bit Hex", "16位16进制数"), pick("32-Bit Signed Int", "32位整数"),
                             pick("32-Bit Unsigned Int", "32位正整数"), pick("32-Bit BCD", "32位BCD码"),
                             pick("32-Bit Float", "32位浮点数"), pick("32-Bit Octal", "32位8进制数"),
                             pick("32-Bit Hex", "32位16进制数"), QObject::tr("16位二进制数")});
    allowInputCheck = new QCheckBox(pick("Allow input", "允许输入"), this);
    allowInputCheck->setObjectName("m_allowInputCheck");
    showAddrCheck = new QCheckBox(pick("Show monitor address", "显示监视地址"), this);
    showAddrCheck->setObjectName("m_showAddrCheck");
    inputMinEdit = new QLineEdit("0", this);
    inputMinEdit->setObjectName("m_inputMinEdit");
    inputMaxEdit = new QLineEdit("65535", this);
    inputMaxEdit->setObjectName("m_inputMaxEdit");
    charCountSpin = new QSpinBox(this);
    charCountSpin->setObjectName("m_charCountSpin");
    charCountSpin->setRange(1, 128);
    charCountSpin->setValue(8);

    form->addRow(pick("Display mode", "显示模式"), modeCombo);
    form->addRow(pick("Monitor address", "监视地址"), monitorEdit);
    form->addRow(pick("Data type", "数据类型"), dataTypeCombo);
    form->addRow(pick("Characters", "字符个数"), charCountSpin);
    form->addRow(QString(), allowInputCheck);
    form->addRow(QString(), showAddrCheck);
    inputLimitSourceCombo = new QComboBox(this);
    inputLimitSourceCombo->setObjectName("m_LimitSourcecbBox");
    inputLimitSourceCombo->addItems({pick("Const", "常量"), pick("Addr", "地址")});
    inputMaxAddrEdit = new QLineEdit(AddressText::defaultAddressText(1), this);
    inputMaxAddrEdit->setObjectName("m_MaxLimitlineEdit");
    inputMinAddrEdit = new QLineEdit(AddressText::defaultAddressText(1), this);
    inputMinAddrEdit->setObjectName("m_MinLimitlineEdit");
    form->addRow(pick("RangeType:", "范围类型："), inputLimitSourceCombo);
    auto *maxRow = new QHBoxLayout;
    maxRow->addWidget(inputMaxEdit);
    maxRow->addWidget(inputMaxAddrEdit);
    auto *minRow = new QHBoxLayout;
    minRow->addWidget(inputMinEdit);
    minRow->addWidget(inputMinAddrEdit);
    form->addRow(pick("Input minimum", "输入最小值"), minRow);
    form->addRow(pick("Input maximum", "输入最大值"), maxRow);
    connect(inputLimitSourceCombo, &QComboBox::currentIndexChanged, this, [this] { refreshEnabled(); });

    sameAsMonitorCheck = new QCheckBox(pick("Same As Monitor Address", "与监视地址相同"), this);
    sameAsMonitorCheck->setObjectName("checkBox_2");
    inputAddrEdit = new QLineEdit(AddressText::defaultAddressText(1), this);
    inputAddrEdit->setObjectName("m_offsetAddress_2");
    passwordCheck = new QCheckBox(pick("Password", "密码"), this);
    passwordCheck->setObjectName("m_secretCkBox");
    form->addRow(QString(), sameAsMonitorCheck);
    form->addRow(pick("Input address", "输入地址："), inputAddrEdit);
    form->addRow(QString(), passwordCheck);
    showInputFlagCheck = new QCheckBox(pick("ShowInput", "是否显示输入标志"), this);
    showInputFlagCheck->setObjectName("showInputFlag");
    form->addRow(QString(), showInputFlagCheck);
    connect(showInputFlagCheck, &QCheckBox::clicked, this, [this](bool checked) {
        emit onDrawSence(checked && isAllowInput() ? QStringLiteral("Input") : QStringLiteral("Text"));
    });

    scaleGroup = new QGroupBox(pick("Zoom Set", "缩放设置"), this);
    scaleGroup->setObjectName("m_scalGroupBox");
    scaleGroup->setCheckable(true);
    scaleGroup->setChecked(false);
    auto *scaleForm = new QFormLayout(scaleGroup);
    gainEdit = new QLineEdit(QStringLiteral("1"), scaleGroup);
    gainEdit->setObjectName("m_GainBox");
    offsetEdit = new QLineEdit(QStringLiteral("0"), scaleGroup);
    offsetEdit->setObjectName("m_OffsetBox");
    scaleForm->addRow(pick("Gain:", "增益："), gainEdit);
    scaleForm->addRow(pick("Offset:", "偏移量："), offsetEdit);
    form->addRow(scaleGroup);

    macroGroup = new QGroupBox(pick("Macro", "宏指令"), this);
    macroGroup->setObjectName("m_UseMacroCkkgroupBox");
    macroGroup->setCheckable(true);
    macroGroup->setChecked(false);
    auto *macroForm = new QFormLayout(macroGroup);
    macroCombo = new QComboBox(macroGroup);
    macroCombo->setObjectName("m_MacroCmBox");
    macroCombo->addItems(macroNames(project));
    macroForm->addRow(pick("UseMacro:", "使用宏："), macroCombo);
    form->addRow(macroGroup);

    dateTimeGroup = new QGroupBox(pick("Monitor Date/Time", "监控日期/时间"), this);
    dateTimeGroup->setObjectName("m_DateTimegroupBox");
    auto *dateForm = new QFormLayout(dateTimeGroup);
    dateCheck = new QCheckBox(pick("Date", "日期"), dateTimeGroup);
    dateCheck->setObjectName("m_DateckBox");
    dateCheck->setChecked(true);
    weekCheck = new QCheckBox(pick("Week", "星期"), dateTimeGroup);
    weekCheck->setObjectName("m_WeekckBox");
    timeCheck = new QCheckBox(pick("Time", "时间"), dateTimeGroup);
    timeCheck->setObjectName("m_TimeckBox");
    dateFormatCombo = new QComboBox(dateTimeGroup);
    dateFormatCombo->setObjectName("m_DatecbBox");
    dateFormatCombo->addItems({"YYYY/MM/DD", "YYYY.MM.DD", "YYYY-MM-DD", "MM/DD/YYYY", "MM.DD.YYYY", "MM-DD-YYYY",
                               "DD/MM/YYYY", "DD.MM.YYYY", "DD-MM-YYYY"});
    timeFormatCombo = new QComboBox(dateTimeGroup);
    timeFormatCombo->setObjectName("m_TimecbBox");
    timeFormatCombo->addItems({"HH:MM", "HH:MM:SS", "HH-MM", "HH-MM-SS"});
    sampleEdit = new QLineEdit(dateTimeGroup);
    sampleEdit->setObjectName("m_ShowlineEdit");
    sampleEdit->setReadOnly(true);
    sampleEdit->setStyleSheet(QStringLiteral("background-color: rgb(255, 170, 0);"));
    dateForm->addRow(dateCheck, dateFormatCombo);
    dateForm->addRow(timeCheck, timeFormatCombo);
    dateForm->addRow(weekCheck);
    dateForm->addRow(pick("Preview:", "预览："), sampleEdit);
    form->addRow(dateTimeGroup);
    updateSample();

    // Qt 6 signals throughout: the string overloads of Qt 5 no longer exist.
    connect(modeCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        refreshEnabled();
        emit onTabWightSwitch(index);
    });
    connect(dataTypeCombo, &QComboBox::currentIndexChanged, this, [this] { emit onDrawSence(QStringLiteral("Text")); });
    connect(monitorEdit, &QLineEdit::textChanged, this, [this] { emit onDrawSence(QStringLiteral("Text")); });
    connect(allowInputCheck, &QCheckBox::toggled, this, [this] {
        refreshEnabled();
        emit onDrawSence(QStringLiteral("Input"));
    });
    connect(showAddrCheck, &QCheckBox::toggled, this, [this] { emit onDrawSence(QStringLiteral("Text")); });
    connect(allowInputCheck, &QCheckBox::toggled, this, [this](bool checked) {
        // A user who allows input starts with the input address equal to the monitor address.
        if (checked && !m_loading)
            sameAsMonitorCheck->setChecked(true);
        if (!checked)
            sameAsMonitorCheck->setChecked(false);
        refreshEnabled();
    });
    connect(sameAsMonitorCheck, &QCheckBox::toggled, this, [this] { refreshEnabled(); });
    connect(monitorEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (sameAsMonitorCheck->isChecked())
            inputAddrEdit->setText(text);
    });
    connect(dateFormatCombo, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    connect(timeFormatCombo, &QComboBox::currentIndexChanged, this, [this] { updateSample(); });
    for (QCheckBox *box : {dateCheck, weekCheck, timeCheck})
        connect(box, &QCheckBox::clicked, this, [this, box](bool checked) { dateTimePartClicked(box, checked); });
    refreshEnabled();
}

QStringList QValueBaseDlg::macroNames(const Project &project)
{
    QStringList names;
    for (const MacroRecord &m : project.macros) {
        if (m.isMacro && m.isCompiled())
            names << m.sName;
    }
    return names;
}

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
    if (!m_loading)
        emit onDrawSence(QStringLiteral("Text"));
}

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
    box->setChecked(true);
}

void QValueBaseDlg::loadMacro(bool use, const QString &name)
{
    macroGroup->setChecked(use);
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

QString QValueBaseDlg::macroName() const
{
    return macroCombo->currentIndex() >= 0 ? macroCombo->currentText() : m_unlistedMacro;
}

bool QValueBaseDlg::saveInput(PlcAddress &input, bool &same, const PlcAddress &monitor)
{
    if (!isAllowInput())
        return true;
    same = sameAsMonitorCheck->isChecked();
    if (same) {
        input = monitor;
        return true;
    }
    PlcAddress address = input;
    if (!PageTools::checkAddress(m_project, &address, pick("Input address", "输入地址"), inputAddrEdit, 1, this))
        return false;
    input = address;
    return true;
}

void QValueBaseDlg::refreshEnabled()
{
    const int m = mode();
    dataTypeCombo->setEnabled(m == 0);
    charCountSpin->setEnabled(m == 1);
    monitorEdit->setEnabled(m != 2);
    allowInputCheck->setEnabled(m != 2);
    showAddrCheck->setEnabled(m != 2);
    const bool limits = m == 0 && allowInputCheck->isChecked();
    const bool limitAddresses = inputLimitSourceCombo->currentIndex() == 1;
    inputLimitSourceCombo->setEnabled(limits);
    inputMinEdit->setEnabled(limits);
    inputMaxEdit->setEnabled(limits);
    inputMinAddrEdit->setEnabled(limits);
    inputMaxAddrEdit->setEnabled(limits);
    inputMinEdit->setVisible(!limitAddresses);
    inputMaxEdit->setVisible(!limitAddresses);
    inputMinAddrEdit->setVisible(limitAddresses);
    inputMaxAddrEdit->setVisible(limitAddresses);
    sameAsMonitorCheck->setEnabled(isAllowInput());
    inputAddrEdit->setEnabled(isAllowInput() && !sameAsMonitorCheck->isChecked());
    if (sameAsMonitorCheck->isChecked())
        inputAddrEdit->setText(monitorEdit->text());
    passwordCheck->setEnabled(m == 0 && allowInputCheck->isChecked());
    showInputFlagCheck->setEnabled(m != 2);
    scaleGroup->setVisible(m == 0);
    macroGroup->setVisible(m != 2);
    dateTimeGroup->setVisible(m == 2);
}

int QValueBaseDlg::mode() const { return modeCombo->currentIndex(); }
bool QValueBaseDlg::isAllowInput() const { return mode() != 2 && allowInputCheck->isChecked(); }
bool QValueBaseDlg::isShowAddr() const { return mode() != 2 && showAddrCheck->isChecked(); }

QString QValueBaseDlg::monitorAddressText() const
{
    PlcAddress scratch;
    if (AddressText::parse(&scratch, monitorEdit->text(), 1, m_project.systemParams) != 1)
        return QString();
    return scratch.sShowAddr;
}

void QValueBaseDlg::loadFromItem(const DataDisplayItem *item)
{
    if (!item)
        return;
    m_loading = true;
    modeCombo->setCurrentIndex(qBound(0, int(item->mode), 2));
    if (item->mode == 0) {
        const NumericParams &p = item->numeric;
        monitorEdit->setText(p.sMonitorAddr);
        PageTools::selectIndex(dataTypeCombo, p.nDataType);
        allowInputCheck->setChecked(p.bAllowInput);
        showAddrCheck->setChecked(p.bShowMonitorAddr);
        PageTools::selectIndex(inputLimitSourceCombo, p.nInputLimitSource);
        (p.nInputLimitSource == 1 ? inputMinAddrEdit : inputMinEdit)->setText(p.sInputMin);
        (p.nInputLimitSource == 1 ? inputMaxAddrEdit : inputMaxEdit)->setText(p.sInputMax);
        passwordCheck->setChecked(p.bPassword);
        showInputFlagCheck->setChecked(p.bShowInputFlag);
        scaleGroup->setChecked(p.bScale);
        if (p.bScale) {
            gainEdit->setText(p.sGain);
            offsetEdit->setText(p.sOffset);
        }
        loadMacro(p.bUseMacro, p.sMacroName);
        sameAsMonitorCheck->setChecked(p.bAllowInput && p.bInputSameAsMonitor);
        if (p.bAllowInput && !p.bInputSameAsMonitor)
            inputAddrEdit->setText(p.addrInput.sShowAddr);
    } else if (item->mode == 1) {
        const AsciiParams &p = item->ascii;
        monitorEdit->setText(p.sMonitorAddr);
        allowInputCheck->setChecked(p.bAllowInput);
        showAddrCheck->setChecked(p.bShowMonitorAddr);
        charCountSpin->setValue(qMax<int>(1, p.nCharCount));
        showInputFlagCheck->setChecked(p.bShowInputFlag);
        loadMacro(p.bUseMacro, p.sMacroName);
        sameAsMonitorCheck->setChecked(p.bAllowInput && p.bInputSameAsMonitor);
        if (p.bAllowInput && !p.bInputSameAsMonitor)
            inputAddrEdit->setText(p.addrInput.sShowAddr);
    } else {
        const DateTimeParams &p = item->dateTime;
        dateCheck->setChecked(p.bShowDate);
        weekCheck->setChecked(p.bShowWeek);
        timeCheck->setChecked(p.bShowTime);
        PageTools::selectIndex(dateFormatCombo, p.nDateFormat);
        PageTools::selectIndex(timeFormatCombo, p.nTimeFormat);
        if (!p.bShowDate && !p.bShowWeek && !p.bShowTime)
            dateCheck->setChecked(true);
        updateSample();
        if (!p.sPreviewText.isEmpty())
            sampleEdit->setText(p.sPreviewText);
    }
    m_loading = false;
    refreshEnabled();
}

bool QValueBaseDlg::saveNumericPage(NumericParams &p)
{
    PlcAddress monitor = p.addrMonitor;
    if (!PageTools::checkAddress(m_project, &monitor, pick("Monitor address", "监视地址"), monitorEdit, 1, this))
        return false;
    const bool limitAddresses = inputLimitSourceCombo->currentIndex() == 1;
    PlcAddress inputMax = p.addrInputMax, inputMin = p.addrInputMin;
    if (isAllowInput() && limitAddresses) {
        // The maximum is checked first; a refusal leaves the minimum unchecked.
        if (!PageTools::checkAddress(m_project, &inputMax, pick("Input maximum address", "输入最大值地址"),
                                     inputMaxAddrEdit, 1, this)
            || !PageTools::checkAddress(m_project, &inputMin, pick("Input minimum address", "输入最小值地址"),
                                        inputMinAddrEdit, 1, this))
            return false;
    } else if (isAllowInput()) {
        if (!numberField(inputMinEdit, pick("Input minimum", "输入最小值"), this)
            || !numberField(inputMaxEdit, pick("Input maximum", "输入最大值"), this))
            return false;
    }
    if (scaleGroup->isChecked()) {
        if (!numberField(gainEdit, pick("Gain", "增益"), this) || !numberField(offsetEdit, pick("Offset", "偏移量"), this))
            return false;
    }
    PlcAddress input = p.addrInput;
    bool same = p.bInputSameAsMonitor;
    if (!saveInput(input, same, monitor))
        return false;
    p.nMode = 0;
    p.addrMonitor = monitor;
    p.sMonitorAddr = monitor.sShowAddr;
    p.nDataType = qint16(dataTypeCombo->currentIndex());
    p.bAllowInput = isAllowInput();
    p.bShowMonitorAddr = isShowAddr();
    if (p.bAllowInput) {
        p.bInputSameAsMonitor = same;
        p.addrInput = input;
        p.nInputLimitSource = limitAddresses ? 1 : 0;
        if (limitAddresses) {
            p.addrInputMax = inputMax;
            p.addrInputMin = inputMin;
            p.sInputMax = inputMaxAddrEdit->text();
            p.sInputMin = inputMinAddrEdit->text();
        } else {
            p.sInputMin = inputMinEdit->text().trimmed();
            p.sInputMax = inputMaxEdit->text().trimmed();
        }
    }
    p.bPassword = passwordCheck->isChecked();
    p.bShowInputFlag = showInputFlagCheck->isChecked();
    p.bScale = scaleGroup->isChecked();
    p.sGain = gainEdit->text().trimmed();
    p.sOffset = offsetEdit->text().trimmed();
    p.bUseMacro = macroGroup->isChecked();
    p.sMacroName = macroName();
    p.sMacroEntry = QStringLiteral("MACRO_MAIN");
    return true;
}

bool QValueBaseDlg::saveAsciiPage(AsciiParams &p)
{
    PlcAddress monitor = p.addrMonitor;
    if (!PageTools::checkAddress(m_project, &monitor, pick("Monitor address", "监视地址"), monitorEdit, 1, this))
        return false;
    PlcAddress input = p.addrInput;
    bool same = p.bInputSameAsMonitor;
    if (!saveInput(input, same, monitor))
        return false;
    p.nMode = 1;
    p.addrMonitor = monitor;
    p.sMonitorAddr = monitor.sShowAddr;
    p.bAllowInput = isAllowInput();
    p.bShowMonitorAddr = isShowAddr();
    if (p.bAllowInput) {
        p.bInputSameAsMonitor = same;
        p.addrInput = input;
    }
    p.nCharCount = qint16(charCountSpin->value());
    p.bShowInputFlag = showInputFlagCheck->isChecked();
    p.bUseMacro = macroGroup->isChecked();
    p.sMacroName = macroName();
    p.sMacroEntry = QStringLiteral("MACRO_MAIN");
    return true;
}

bool QValueBaseDlg::saveDateTimePage(DateTimeParams &p)
{
    p.nMode = 2;
    p.bShowDate = dateCheck->isChecked();
    p.bShowWeek = weekCheck->isChecked();
    p.bShowTime = timeCheck->isChecked();
    p.nDateFormat = qint16(dateFormatCombo->currentIndex());
    p.nTimeFormat = qint16(timeFormatCombo->currentIndex());
    p.sPreviewText = sampleEdit->text();
    return true;
}

QValueShowDlg::QValueShowDlg(QWidget *parent) : QWidget(parent)
{
    auto *form = new QFormLayout(this);
    digitsSpin = new QSpinBox(this);
    digitsSpin->setObjectName("m_totalDigitsSpin");
    digitsSpin->setRange(1, 10);
    digitsSpin->setValue(5);
    decimalsSpin = new QSpinBox(this);
    decimalsSpin->setObjectName("m_decimalsSpin");
    decimalsSpin->setRange(0, 9);
    fontSizeCombo = new QComboBox(this);
    fontSizeCombo->setObjectName("m_fontSizeCmb");
    for (int i = 0; i < 8; ++i)
        fontSizeCombo->addItem(QString::number(DataDisplayItem::fontPixels(i, false)));
    colorBtn = new QPushButton(this);
    colorBtn->setObjectName("m_valueColorBtn");
    backColorBtn = new QPushButton(this);
    backColorBtn->setObjectName("m_backColorBtn");
    PageTools::paintSwatch(colorBtn, m_valueColor);
    PageTools::paintSwatch(backColorBtn, m_backColor);

    form->addRow(pick("Total digits", "总位数"), digitsSpin);
    form->addRow(pick("Decimals", "小数位数"), decimalsSpin);
    form->addRow(pick("Font size", "字体大小"), fontSizeCombo);
    form->addRow(pick("Value colour", "数值颜色"), colorBtn);
    form->addRow(pick("Background colour", "背景颜色"), backColorBtn);

    alphaSpin = new QSpinBox(this);
    alphaSpin->setObjectName("spin_Trans");
    alphaSpin->setRange(0, 255);
    alphaSpin->setValue(255);
    alignCombo = new QComboBox(this);
    alignCombo->setObjectName("m_AligentCbBox");
    alignCombo->addItems({pick("centered", "居中"), pick("Alignleft", "左对齐"), pick("AlignRight", "右对齐")});
    adjustCombo = new QComboBox(this);
    adjustCombo->setObjectName("m_adjust");
    adjustCombo->addItems({pick("Go ahead 0", "前面去0"), pick("Zero First", "0领头"), pick("Space First", "空格领头")});
    customCheck = new QCheckBox(pick("customShow", "自定义显示"), this);
    customCheck->setObjectName("m_customBox");
    customEdit = new QLineEdit(this);
    customEdit->setObjectName("CustomLineEdit");
    customEdit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), customEdit));
    customEdit->setToolTip(QObject::tr("有效字符:0-9"));
    customEdit->setEnabled(false);
    threeDCheck = new QCheckBox(pick("Terminal 3d button effect", "终端3D按钮效果"), this);
    threeDCheck->setObjectName("checkBox_3D");
    form->addRow(pick("Alpha:", "透明度："), alphaSpin);
    form->addRow(pick("Pattern:", "样式："), alignCombo);
    form->addRow(pick("Adjustment:", "调整："), adjustCombo);
    form->addRow(customCheck, customEdit);
    form->addRow(QString(), threeDCheck);

    rangeGroup = new QGroupBox(pick("Range Display setting", "范围显示设置"), this);
    rangeGroup->setObjectName("groupBox_Range");
    rangeGroup->setCheckable(true);
    rangeGroup->setChecked(false);
    auto *rangeForm = new QFormLayout(rangeGroup);
    rangeSourceCombo = new QComboBox(rangeGroup);
    rangeSourceCombo->setObjectName("m_LimitSourcecbBox");
    rangeSourceCombo->addItems({pick("Const", "常量"), pick("Addr", "地址")});
    highLimitEdit = new QLineEdit(rangeGroup);
    highLimitEdit->setObjectName("m_nHightNumberspBox");
    lowLimitEdit = new QLineEdit(rangeGroup);
    lowLimitEdit->setObjectName("m_nLowerNumberspBox");
    highAddrEdit = new QLineEdit(AddressText::defaultAddressText(1), rangeGroup);
    highAddrEdit->setObjectName("m_HighLimitlineEdit");
    lowAddrEdit = new QLineEdit(AddressText::defaultAddressText(1), rangeGroup);
    lowAddrEdit->setObjectName("m_LowLimitlineEdit");
    lowColorBtn = new QPushButton(rangeGroup);
    lowColorBtn->setObjectName("m_LowColorBtn");
    highColorBtn = new QPushButton(rangeGroup);
    highColorBtn->setObjectName("m_HightColorBtn");
    rangeForm->addRow(pick("RangeType:", "范围类型："), rangeSourceCombo);
    auto *high = new QHBoxLayout;
    high->addWidget(highLimitEdit);
    high->addWidget(highAddrEdit);
    auto *low = new QHBoxLayout;
    low->addWidget(lowLimitEdit);
    low->addWidget(lowAddrEdit);
    rangeForm->addRow(pick("HighLimit value:", "高限值："), high);
    rangeForm->addRow(pick("LowLimit value:", "低限值："), low);
    rangeForm->addRow(pick("HighBit BG Color:", "高位背景色："), highColorBtn);
    rangeForm->addRow(pick("LowBit BG Color:", "低位背景色："), lowColorBtn);
    form->addRow(rangeGroup);
    PageTools::paintSwatch(lowColorBtn, m_lowColor);
    PageTools::paintSwatch(highColorBtn, m_highColor);
    refreshRangeSource();

    connect(rangeSourceCombo, &QComboBox::currentIndexChanged, this, [this] { refreshRangeSource(); });
    connect(alphaSpin, &QSpinBox::valueChanged, this, [this] { emit onDrawSence(QStringLiteral("Alpha")); });
    connect(alignCombo, &QComboBox::currentIndexChanged, this, [this](int index) {
        static const char *keys[3] = {"5", "4", "6"};
        if (m_loaded && index >= 0 && index < 3)
            emit onDrawSence(QLatin1String(keys[index]));
    });
    connect(customCheck, &QCheckBox::clicked, this, [this](bool checked) {
        customEdit->setEnabled(checked);
        digitsSpin->setEnabled(!checked);
        decimalsSpin->setEnabled(!checked);
        if (checked) {
            digitsSpin->setValue(5);
            decimalsSpin->setValue(0);
        }
        emit onDrawSence(checked ? QStringLiteral("Custom") : QStringLiteral("Text"));
    });
    connect(customEdit, &QLineEdit::textChanged, this, [this] { emit onDrawSence(QStringLiteral("Custom")); });
    const auto colourButton = [this](QPushButton *button, QColor *colour) {
        connect(button, &QPushButton::clicked, this, [this, button, colour] {
            QColor c;
            if (PageTools::chooseColor(*colour, &c, this)) {
                *colour = c;
                PageTools::paintSwatch(button, c);
            }
        });
    };
    colourButton(lowColorBtn, &m_lowColor);
    colourButton(highColorBtn, &m_highColor);

    pictureLibBtn = new QPushButton(pick("Import pictures from the gallery", "从图库导入图片"), this);
    pictureLibBtn->setObjectName("m_SelectLibpushBtn");
    pictureFileBtn = new QPushButton(pick("Imported pictures from file", "从文件导入图片"), this);
    pictureFileBtn->setObjectName("m_SelectPicpushBtn");
    pictureDeleteBtn = new QPushButton(pick("Delete Picture", "删除图片"), this);
    pictureDeleteBtn->setObjectName("m_deletepicbtn");
    pictureDeleteBtn->setFocusPolicy(Qt::NoFocus);
    auto *pictures = new QHBoxLayout;
    pictures->addWidget(pictureLibBtn);
    pictures->addWidget(pictureFileBtn);
    pictures->addWidget(pictureDeleteBtn);
    form->addRow(pictures);
    connect(pictureFileBtn, &QPushButton::clicked, this, [this] {
        const QString file = VtlDialogs::openFileName(this, QObject::tr("打开文件"), PictureFolder::last(),
                                                      QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.svg *.vvg)"));
        if (file.isEmpty())
            return;
        const QString suffix = QFileInfo(file).suffix().toLower();
        const int kind = suffix == QLatin1String("svg") || suffix == QLatin1String("vvg") ? 1 : 0;
        if (kind == 0 && QImage(file).isNull())
            return;
        PictureFolder::last() = file;
        emit pictureChosen(kind, file);
    });
    connect(pictureLibBtn, &QPushButton::clicked, this, [this] {
        const QString path = ImageLibraryDialog::choosePicture(this, PictureFolder::last());
        if (!path.isEmpty())
            emit pictureChosen(1, path);
    });
    connect(pictureDeleteBtn, &QPushButton::clicked, this, [this] { emit pictureChosen(3, QString()); });

    connect(digitsSpin, &QSpinBox::valueChanged, this, [this] {
        decimalsSpin->setMaximum(qMax(0, digitsSpin->value() - 1));
        emit onDrawSence(QStringLiteral("Text"));
    });
    connect(decimalsSpin, &QSpinBox::valueChanged, this, [this] { emit onDrawSence(QStringLiteral("Text")); });
    connect(fontSizeCombo, &QComboBox::currentIndexChanged, this, [this] { emit onDrawSence(QStringLiteral("FontSize")); });
    connect(colorBtn, &QPushButton::clicked, this, [this] {
        QColor c;
        if (PageTools::chooseColor(m_valueColor, &c, this)) {
            m_valueColor = c;
            PageTools::paintSwatch(colorBtn, c);
            emit onDrawSence(QStringLiteral("FontColor"));
        }
    });
    connect(backColorBtn, &QPushButton::clicked, this, [this] {
        QColor c;
        if (PageTools::chooseColor(m_backColor, &c, this)) {
            m_backColor = c;
            PageTools::paintSwatch(backColorBtn, c);
            emit onDrawSence(QStringLiteral("BackColor"));
        }
    });
    decimalsSpin->setMaximum(digitsSpin->value() - 1);
}

void QValueShowDlg::setMode(int mode)
{
    digitsSpin->setEnabled(mode == 0 && !customCheck->isChecked());
    decimalsSpin->setEnabled(mode == 0 && !customCheck->isChecked());
    rangeGroup->setVisible(mode == 0);
    adjustCombo->setEnabled(mode == 0);
    customCheck->setVisible(mode == 0);
    customEdit->setVisible(mode == 0);
    threeDCheck->setEnabled(mode != 2);
}

void QValueShowDlg::refreshRangeSource()
{
    const bool fromAddresses = rangeSourceCombo->currentIndex() == 1;
    highAddrEdit->setVisible(fromAddresses);
    lowAddrEdit->setVisible(fromAddresses);
    highLimitEdit->setVisible(!fromAddresses);
    lowLimitEdit->setVisible(!fromAddresses);
}

int QValueShowDlg::alpha() const { return alphaSpin->value(); }
bool QValueShowDlg::isCustom() const { return customCheck->isChecked(); }
QString QValueShowDlg::customText() const { return customEdit->text(); }

int QValueShowDlg::alignmentCode() const
{
    static const int codes[3] = {5, 4, 6};
    const int i = alignCombo->currentIndex();
    return i >= 0 && i < 3 ? codes[i] : 5;
}

int QValueShowDlg::totalDigits() const { return digitsSpin->value(); }
int QValueShowDlg::decimals() const { return decimalsSpin->value(); }
int QValueShowDlg::fontSizeIndex() const { return fontSizeCombo->currentIndex(); }

void QValueShowDlg::loadFromItem(const DataDisplayItem *item)
{
    m_loaded = false;
    if (!item) {
        m_loaded = true;
        return;
    }
    QString color, back;
    int size = 0;
    if (item->mode == 0) {
        digitsSpin->setValue(qMax<int>(1, item->numeric.nTotalDigits));
        decimalsSpin->setValue(item->numeric.nDecimals);
        color = item->numeric.sValueColor;
        back = item->numeric.sValueBackColor;
        size = item->numeric.nFontSize;
        const NumericParams &p = item->numeric;
        customCheck->setChecked(p.bCustomShow);
        customEdit->setEnabled(p.bCustomShow);
        customEdit->setText(p.sCustomText);
        PageTools::selectIndex(adjustCombo, p.nLeadingStyle);
        alphaSpin->setValue(qBound(0, int(p.nAlpha), 255));
        threeDCheck->setChecked(p.b3DEffect);
        rangeGroup->setChecked(p.bRangeShow);
        PageTools::selectIndex(rangeSourceCombo, p.nRangeSource);
        if (p.nRangeSource == 1) {
            highAddrEdit->setText(p.sHighLimit);
            lowAddrEdit->setText(p.sLowLimit);
        } else {
            highLimitEdit->setText(p.sHighLimit);
            lowLimitEdit->setText(p.sLowLimit);
        }
        if (!p.sLowColor.isEmpty())
            m_lowColor = ColorText::stringToColor(p.sLowColor);
        if (!p.sHighColor.isEmpty())
            m_highColor = ColorText::stringToColor(p.sHighColor);
        PageTools::paintSwatch(lowColorBtn, m_lowColor);
        PageTools::paintSwatch(highColorBtn, m_highColor);
    } else if (item->mode == 1) {
        color = item->ascii.sTextColor;
        back = item->ascii.sBackColor;
        size = item->ascii.nFontSize;
        alphaSpin->setValue(qBound(0, int(item->ascii.nAlpha), 255));
        threeDCheck->setChecked(item->ascii.b3DEffect);
    } else {
        color = item->dateTime.sTextColor;
        back = item->dateTime.sBackColor;
        size = item->dateTime.nFontSize;
        alphaSpin->setValue(qBound(0, int(item->dateTime.nAlpha), 255));
    }
    const int align = item->textAlignment();
    alignCombo->setCurrentIndex(align == 4 ? 1 : align == 6 ? 2 : 0);
    PageTools::selectIndex(fontSizeCombo, size);
    m_valueColor = colourOf(color, Qt::black);
    m_backColor = colourOf(back, Qt::white);
    PageTools::paintSwatch(colorBtn, m_valueColor);
    PageTools::paintSwatch(backColorBtn, m_backColor);
    setMode(item->mode);
    m_loaded = true;
}

bool QValueShowDlg::saveNumericPage(NumericParams &p)
{
    p.nTotalDigits = qint16(digitsSpin->value());
    p.nDecimals = qint16(decimalsSpin->value());
    p.nFontSize = qint16(fontSizeCombo->currentIndex());
    p.sValueColor = ColorText::colorToString(m_valueColor);
    p.sValueBackColor = ColorText::colorToString(m_backColor);
    p.sLowColor = ColorText::colorToString(m_lowColor);
    p.sHighColor = ColorText::colorToString(m_highColor);
    p.nLeadingStyle = qint16(adjustCombo->currentIndex());
    p.nAlpha = alpha();
    p.bCustomShow = isCustom();
    p.sCustomText = customText();
    p.bRangeShow = rangeGroup->isChecked();
    if (p.bRangeShow) {
        if (rangeSourceCombo->currentIndex() == 1) {
            PlcAddress high = p.addrHighLimit, low = p.addrLowLimit;
            if (!m_project
                || !PageTools::checkAddress(*m_project, &high, pick("Input maximum address", "输入最大值地址"), highAddrEdit,
                                            1, this)
                || !PageTools::checkAddress(*m_project, &low, pick("Input minimum address", "输入最小值地址"), lowAddrEdit,
                                            1, this))
                return false;
            p.addrHighLimit = high;
            p.addrLowLimit = low;
            p.sHighLimit = highAddrEdit->text();
            p.sLowLimit = lowAddrEdit->text();
        } else {
            if (!numberField(highLimitEdit, pick("HighLimit value", "高限值"), this)
                || !numberField(lowLimitEdit, pick("LowLimit value", "低限值"), this))
                return false;
            p.sHighLimit = highLimitEdit->text().trimmed();
            p.sLowLimit = lowLimitEdit->text().trimmed();
        }
        p.nRangeSource = qint16(rangeSourceCombo->currentIndex());
    }
    p.b3DEffect = threeDCheck->isChecked();
    return true;
}

bool QValueShowDlg::saveAsciiPage(AsciiParams &p)
{
    p.nFontSize = qint16(fontSizeCombo->currentIndex());
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    p.nAlpha = alpha();
    p.b3DEffect = threeDCheck->isChecked();
    return true;
}

bool QValueShowDlg::saveDateTimePage(DateTimeParams &p)
{
    p.nFontSize = qint16(fontSizeCombo->currentIndex());
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    p.nAlpha = alpha();
    return true;
}
