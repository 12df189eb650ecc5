#include "dialogs/datadisplay/qvaluepages.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/pages/pagetools.h"
#include "format/datadisplay.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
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
    dataTypeCombo->addItems({pick("16-bit signed", "16位有符号"), pick("16-bit unsigned", "16位无符号"), "16-bit BCD",
                             pick("16-bit octal", "16位八进制"), pick("16-bit hex", "16位十六进制"),
                             pick("32-bit signed", "32位有符号"), pick("32-bit unsigned", "32位无符号"), "32-bit BCD",
                             pick("32-bit float", "32位浮点数"), pick("32-bit octal", "32位八进制"),
                             pick("32-bit hex", "32位十六进制"), pick("16-bit binary", "16位二进制")});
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
    form->addRow(pick("Input minimum", "输入最小值"), inputMinEdit);
    form->addRow(pick("Input maximum", "输入最大值"), inputMaxEdit);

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
    refreshEnabled();
}

void QValueBaseDlg::refreshEnabled()
{
    const int m = mode();
    dataTypeCombo->setEnabled(m == 0);
    charCountSpin->setEnabled(m == 1);
    monitorEdit->setEnabled(m != 2);
    allowInputCheck->setEnabled(m != 2);
    showAddrCheck->setEnabled(m != 2);
    inputMinEdit->setEnabled(m == 0 && allowInputCheck->isChecked());
    inputMaxEdit->setEnabled(m == 0 && allowInputCheck->isChecked());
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
        inputMinEdit->setText(p.sInputMin);
        inputMaxEdit->setText(p.sInputMax);
    } else if (item->mode == 1) {
        const AsciiParams &p = item->ascii;
        monitorEdit->setText(p.sMonitorAddr);
        allowInputCheck->setChecked(p.bAllowInput);
        showAddrCheck->setChecked(p.bShowMonitorAddr);
        charCountSpin->setValue(qMax<int>(1, p.nCharCount));
    }
    m_loading = false;
    refreshEnabled();
}

bool QValueBaseDlg::saveNumericPage(NumericParams &p)
{
    PlcAddress monitor = p.addrMonitor;
    if (!PageTools::checkAddress(m_project, &monitor, pick("Monitor address", "监视地址"), monitorEdit, 1, this))
        return false;
    if (isAllowInput()) {
        if (!numberField(inputMinEdit, pick("Input minimum", "输入最小值"), this)
            || !numberField(inputMaxEdit, pick("Input maximum", "输入最大值"), this))
            return false;
    }
    p.nMode = 0;
    p.addrMonitor = monitor;
    p.sMonitorAddr = monitor.sShowAddr;
    p.nDataType = qint16(dataTypeCombo->currentIndex());
    p.bAllowInput = isAllowInput();
    p.bShowMonitorAddr = isShowAddr();
    p.bInputSameAsMonitor = p.bAllowInput;
    if (p.bAllowInput)
        p.addrInput = monitor;
    p.nInputLimitSource = 0;
    p.sInputMin = inputMinEdit->text().trimmed();
    p.sInputMax = inputMaxEdit->text().trimmed();
    return true;
}

bool QValueBaseDlg::saveAsciiPage(AsciiParams &p)
{
    PlcAddress monitor = p.addrMonitor;
    if (!PageTools::checkAddress(m_project, &monitor, pick("Monitor address", "监视地址"), monitorEdit, 1, this))
        return false;
    p.nMode = 1;
    p.addrMonitor = monitor;
    p.sMonitorAddr = monitor.sShowAddr;
    p.bAllowInput = isAllowInput();
    p.bShowMonitorAddr = isShowAddr();
    p.bInputSameAsMonitor = p.bAllowInput;
    if (p.bAllowInput)
        p.addrInput = monitor;
    p.nCharCount = qint16(charCountSpin->value());
    return true;
}

bool QValueBaseDlg::saveDateTimePage(DateTimeParams &p)
{
    p.nMode = 2;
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
    digitsSpin->setEnabled(mode == 0);
    decimalsSpin->setEnabled(mode == 0);
}

int QValueShowDlg::totalDigits() const { return digitsSpin->value(); }
int QValueShowDlg::decimals() const { return decimalsSpin->value(); }
int QValueShowDlg::fontSizeIndex() const { return fontSizeCombo->currentIndex(); }

void QValueShowDlg::loadFromItem(const DataDisplayItem *item)
{
    if (!item)
        return;
    QString color, back;
    int size = 0;
    if (item->mode == 0) {
        digitsSpin->setValue(qMax<int>(1, item->numeric.nTotalDigits));
        decimalsSpin->setValue(item->numeric.nDecimals);
        color = item->numeric.sValueColor;
        back = item->numeric.sValueBackColor;
        size = item->numeric.nFontSize;
    } else if (item->mode == 1) {
        color = item->ascii.sTextColor;
        back = item->ascii.sBackColor;
        size = item->ascii.nFontSize;
    } else {
        color = item->dateTime.sTextColor;
        back = item->dateTime.sBackColor;
        size = item->dateTime.nFontSize;
    }
    PageTools::selectIndex(fontSizeCombo, size);
    m_valueColor = colourOf(color, Qt::black);
    m_backColor = colourOf(back, Qt::white);
    PageTools::paintSwatch(colorBtn, m_valueColor);
    PageTools::paintSwatch(backColorBtn, m_backColor);
    setMode(item->mode);
}

bool QValueShowDlg::saveNumericPage(NumericParams &p)
{
    p.nTotalDigits = qint16(digitsSpin->value());
    p.nDecimals = qint16(decimalsSpin->value());
    p.nFontSize = qint16(fontSizeCombo->currentIndex());
    p.sValueColor = ColorText::colorToString(m_valueColor);
    p.sValueBackColor = ColorText::colorToString(m_backColor);
    return true;
}

bool QValueShowDlg::saveAsciiPage(AsciiParams &p)
{
    p.nFontSize = qint16(fontSizeCombo->currentIndex());
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    return true;
}

bool QValueShowDlg::saveDateTimePage(DateTimeParams &p)
{
    p.nFontSize = qint16(fontSizeCombo->currentIndex());
    p.sTextColor = ColorText::colorToString(m_valueColor);
    p.sBackColor = ColorText::colorToString(m_backColor);
    p.bShowDate = p.bShowTime = true;
    return true;
}
