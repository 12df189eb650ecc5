#include "plc/dialogs/linkdialogs.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "plc/serialcatalogue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QSpinBox>

namespace {

QSpinBox *spinLinkdialogs(int low, int high)
{
    auto *s = new QSpinBox;
    s->setRange(low, high);
    return s;
}

void refuse(QWidget *parent, const QString &text, QWidget *field)
{
    VtlDialogs::ask(parent, QMessageBox::Warning, QStringLiteral("VantrelStudio"), text, QMessageBox::Ok);
    field->setFocus();
}

QDialogButtonBox *okCancelLinkdialogs(QDialog *dialog)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

const QStringList kBauds{"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200", "230400"};

} // namespace

NewPLCCtrl::NewPLCCtrl(int number, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(englishUi ? tr("ConnectSet") : tr("连接设置"));
    auto *form = new QFormLayout(this);
    numberSpin = spinLinkdialogs(0, 255);
    nameEdit = new QLineEdit;
    portCombo = new QComboBox;
    for (int i = 1; i <= 20; ++i)
        portCombo->addItem(QStringLiteral("COM%1").arg(i));
    stationSpin = spinLinkdialogs(0, 255);
    baudCombo = new QComboBox;
    baudCombo->addItems(kBauds);
    dataBitsCombo = new QComboBox;
    dataBitsCombo->addItems({"7", "8"});
    parityCombo = new QComboBox;
    parityCombo->addItems({"NONE", "EVEN", "ODD"});
    stopBitsCombo = new QComboBox;
    stopBitsCombo->addItems({"1", "2"});
    modeCombo = new QComboBox;
    modeCombo->addItems({"232", "485", "422"});
    form->addRow(tr("连接编号"), numberSpin);
    form->addRow(tr("连接名称"), nameEdit);
    form->addRow(tr("连接端口"), portCombo);
    form->addRow(tr("触摸屏站号"), stationSpin);
    form->addRow(tr("波特率"), baudCombo);
    form->addRow(tr("数据位"), dataBitsCombo);
    form->addRow(tr("校验"), parityCombo);
    form->addRow(tr("停止位"), stopBitsCombo);
    form->addRow(tr("通信模式"), modeCombo);
    form->addRow(okCancelLinkdialogs(this));

    PlcLink defaults;
    defaults.nLinkNo = number;
    defaults.nPort = number;
    defaults.sLinkName = QStringLiteral("COM%1").arg(number + 1);
    setLink(defaults);
}

void NewPLCCtrl::setLink(const PlcLink &link)
{
    m_link = link;
    numberSpin->setValue(link.nLinkNo);
    nameEdit->setText(link.sLinkName);
    portCombo->setCurrentIndex(qBound(0, link.nPort, portCombo->count() - 1));
    stationSpin->setValue(link.nPanelStation);
    const int baud = int(kBauds.indexOf(QString::number(link.nBaudRate)));
    baudCombo->setCurrentIndex(baud >= 0 ? baud : 3);
    dataBitsCombo->setCurrentIndex(qBound(0, link.nDataBits, 1));
    parityCombo->setCurrentIndex(qBound(0, link.nParity, 2));
    stopBitsCombo->setCurrentIndex(qBound(0, link.nStopBits, 1));
    modeCombo->setCurrentIndex(qBound(0, link.nRsMode, 2));
}

void NewPLCCtrl::accept()
{
    if (nameEdit->text().trimmed().isEmpty()) {
        refuse(this, englishUi ? tr("The link name must not be empty") : tr("连接名称不能为空"), nameEdit);
        return;
    }
    if (m_usedPorts.contains(portCombo->currentIndex())) {
        refuse(this, englishUi ? tr("The port is used by another link") : tr("该端口已被其他连接使用"), portCombo);
        return;
    }
    m_link.nLinkNo = numberSpin->value();
    m_link.sLinkName = nameEdit->text().trimmed();
    m_link.nPort = portCombo->currentIndex();
    m_link.nPanelStation = stationSpin->value();
    m_link.nBaudRate = baudCombo->currentText().toInt();
    m_link.nDataBits = dataBitsCombo->currentIndex();
    m_link.nParity = parityCombo->currentIndex();
    m_link.nStopBits = stopBitsCombo->currentIndex();
    m_link.nRsMode = modeCombo->currentIndex();
    QDialog::accept();
}

ProtocolDlg::ProtocolDlg(const PlcProtocol &device, int mode, int linkKind, QWidget *parent)
    : QDialog(parent), m_device(device), m_mode(mode), m_linkKind(linkKind)
{
    setWindowTitle(englishUi ? tr("Protocol") : tr("协议设置"));
    auto *form = new QFormLayout(this);
    nameEdit = new QLineEdit;
    makerCombo = new QComboBox;
    protocolCombo = new QComboBox;
    stationSpin = spinLinkdialogs(0, 255);
    timeoutSpin = spinLinkdialogs(0, 65535);
    maxLengthSpin = spinLinkdialogs(1, 1024);
    retrySpin = spinLinkdialogs(0, 100);
    intervalSpin = spinLinkdialogs(0, 65535);
    cycleSpin = spinLinkdialogs(0, 65535);
    form->addRow(tr("设备名称"), nameEdit);
    form->addRow(tr("制造商"), makerCombo);
    form->addRow(tr("PLC型号"), protocolCombo);
    form->addRow(tr("PLC站号"), stationSpin);
    form->addRow(tr("超时时间"), timeoutSpin);
    form->addRow(tr("最大读写长度"), maxLengthSpin);
    form->addRow(tr("重试次数"), retrySpin);
    form->addRow(tr("通信间隔"), intervalSpin);
    form->addRow(tr("采集周期"), cycleSpin);
    form->addRow(okCancelLinkdialogs(this));

    const QMap<QString, SerialManufacturer> makers = loadSerialManufacturers();
    // The catalogue names each maker twice, in Latin and in Chinese; English shows the Latin.
    for (const SerialManufacturer &m : makers)
        makerCombo->addItem(englishUi || m.sName.isEmpty() || m.sName == m.sKey
                                ? m.sKey
                                : m.sKey + QStringLiteral("(") + m.sName + QStringLiteral(")"),
                            m.sKey);
    connect(makerCombo, &QComboBox::currentIndexChanged, this, [this] { fillProtocols(); });
    connect(protocolCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (m_filling || m_mode != -1)
            return;
        const PlcDriverInfo d = chosenDriver();
        nameEdit->setText(protocolCombo->currentText());
        stationSpin->setValue(d.DefaultStation);
        timeoutSpin->setValue(d.DefaultTimeout);
        maxLengthSpin->setValue(qMax(1, d.DefaultMaxRwLen));
        retrySpin->setValue(d.DefaultRetryTimes);
        intervalSpin->setValue(d.DefaultIntervalTime);
        cycleSpin->setValue(d.DefaultCollectRate);
    });

    if (mode == -1) {
        fillProtocols();
        protocolCombo->setCurrentIndex(-1);
        protocolCombo->setCurrentIndex(protocolCombo->count() > 0 ? 0 : -1);
        return;
    }
    const int maker = makerCombo->findData(device.sMaker, Qt::UserRole, Qt::MatchFixedString);
    m_filling = true;
    makerCombo->setCurrentIndex(maker);
    fillProtocols();
    protocolCombo->setCurrentIndex(protocolCombo->findText(device.sProtocol, Qt::MatchFixedString));
    m_filling = false;
    nameEdit->setText(device.sDeviceName);
    stationSpin->setValue(device.nStation);
    timeoutSpin->setValue(device.nTimeout);
    maxLengthSpin->setValue(device.nMaxLength);
    retrySpin->setValue(device.nRetry);
    intervalSpin->setValue(device.nInterval);
    cycleSpin->setValue(device.nCycleTime);
}

void ProtocolDlg::fillProtocols()
{
    const bool filling = m_filling;
    m_filling = true;
    protocolCombo->clear();
    const QMap<QString, SerialManufacturer> makers = loadSerialManufacturers();
    const QMap<QString, QString> names = loadProtocolNameMap();
    const auto it = makers.constFind(makerCombo->currentData().toString());
    if (it != makers.constEnd()) {
        for (const QString &p : it->protocols)
            protocolCombo->addItem(p, names.value(p));
    }
    m_filling = filling;
}

PlcDriverInfo ProtocolDlg::chosenDriver() const
{
    const QString maker = makerCombo->currentData().toString();
    const QString protocol = protocolCombo->currentText();
    for (const PlcRegisterList &entry : loadSerialPlcDrivers()) {
        if (entry.sMakerKey.compare(maker, Qt::CaseInsensitive) != 0)
            continue;
        for (const PlcDriverInfo &d : entry.drivers) {
            if (d.sDriverName.compare(protocol, Qt::CaseInsensitive) == 0)
                return d;
        }
        // A driver file's DriverName may differ from its file name: fall back to the position.
        const QMap<QString, SerialManufacturer> makers = loadSerialManufacturers();
        const int at = int(makers.value(entry.sMakerKey).protocols.indexOf(protocol));
        if (at >= 0 && at < entry.drivers.size())
            return entry.drivers.at(at);
    }
    PlcDriverInfo none;
    none.sManufacturer = maker;
    return none;
}

void ProtocolDlg::accept()
{
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty() || name.contains(QLatin1Char('[')) || name.contains(QLatin1Char(']')) || name.contains(QLatin1Char(' '))) {
        refuse(this, englishUi ? tr("The device name must not be empty nor hold brackets or spaces")
                               : tr("设备名称不能为空，也不能含有方括号或空格"), nameEdit);
        return;
    }
    for (const QString &used : std::as_const(m_usedNames)) {
        if (used.compare(name, Qt::CaseInsensitive) == 0) {
            refuse(this, englishUi ? tr("The device name is already used") : tr("设备名称已存在"), nameEdit);
            return;
        }
    }
    if (protocolCombo->currentIndex() < 0) {
        refuse(this, englishUi ? tr("Choose a PLC model") : tr("请选择PLC型号"), protocolCombo);
        return;
    }
    m_device.sDeviceName = name;
    m_device.sMaker = makerCombo->currentData().toString();
    m_device.sProtocol = protocolCombo->currentText();
    m_device.nStation = stationSpin->value();
    m_device.nTimeout = timeoutSpin->value();
    m_device.nMaxLength = maxLengthSpin->value();
    m_device.nRetry = retrySpin->value();
    m_device.nInterval = intervalSpin->value();
    m_device.nCycleTime = cycleSpin->value();
    m_device.driver = chosenDriver();
    Q_UNUSED(m_linkKind)
    QDialog::accept();
}
