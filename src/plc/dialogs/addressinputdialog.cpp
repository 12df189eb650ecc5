#include "plc/dialogs/addressinputdialog.h"
#include "ui_addressinputdialog.h"

#include "core/addresscontext.h"
#include "core/addrlibclient.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "plc/addresstext.h"
#include "format/compiledaddr.h"

#include <QDebug>
#include <QMessageBox>
#include <QPushButton>

AddressInputDialog::AddressInputDialog(PlcAddress *target, const QString &text, int kind, QWidget *parent)
    : QDialog(parent), m_target(target), m_kind(kind)
{
    setupForm();
    fillStorageCombo();
    setAddressText(text, kind);
    focusEdit();
}

AddressInputDialog::AddressInputDialog(PlcAddress *target, int kind, QWidget *parent)
    : QDialog(parent), m_target(target), m_kind(kind)
{
    setupForm();
    fillStorageCombo();
    const PlcAddress record = target ? *target : PlcAddress();
    ui->comboBox_storage->setCurrentIndex(storageIndexOfConnection(record.nConnect));
    ui->comboBox_register->setCurrentIndex(ui->comboBox_register->findText(record.sRegName, Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->addressinputdialog_address_lineedit->setText(record.sAddrNum);
    focusEdit();
}

AddressInputDialog::~AddressInputDialog() { delete ui; }

void AddressInputDialog::setupForm()
{
    m_links = AddressCompileContext::current().plcLinks();
    ui = new Ui::AddressInputDialog;
    ui->setupUi(this);
    setWindowTitle(tr("地址输入"));
    if (englishUi) {
        ui->radix->setText(tr("InputType"));
        ui->range->setText(tr("AddressRange"));
        ui->pushbtnintput->setText(tr("Address Entry"));
        ui->pushbtnquit->setText(tr("ESC"));
        ui->pushbtnback->setText(tr("Back"));
        ui->pushbtnclear->setText(tr("CLR"));
    }
}

void AddressInputDialog::focusEdit()
{
    ui->addressinputdialog_address_lineedit->setFocus();
    ui->addressinputdialog_address_lineedit->selectAll();
}

void AddressInputDialog::fillStorageCombo()
{
    QStringList names{englishUi ? tr("Internal memory") : tr("内部存储器")};
    for (const PlcLink &link : std::as_const(m_links)) {
        if (!link.sLinkName.isEmpty() && !link.protocols.isEmpty())
            names << link.sLinkName;
    }
    ui->comboBox_storage->addItems(names);
    updateRadixAndRange();
}

int AddressInputDialog::storageIndexOfConnection(int connection) const
{
    if (connection == 0)
        return 0;
    if (connection < 0 || connection > m_links.size())
        return -1;
    return ui->comboBox_storage->findText(m_links.at(connection - 1).sLinkName, Qt::MatchExactly | Qt::MatchCaseSensitive);
}

void AddressInputDialog::on_comboBox_storage_currentIndexChanged(int index)
{
    if (index == 0) {
        ui->comboBox_register->clear();
        ui->comboBox_register->addItems({QStringLiteral("LB"), QStringLiteral("LW"), QStringLiteral("RWI")});
        ui->comboBox_register->setCurrentIndex(m_kind == 1 ? 1 : 0);
        ui->comboBox_protocol->clear();
        ui->comboBox_protocol->hide();
        m_work.nConnect = 0;
    } else {
        const QString name = ui->comboBox_storage->currentText();
        int count = 1;
        while (count <= m_links.size() && m_links.at(count - 1).sLinkName != name)
            ++count;
        ui->comboBox_protocol->show();
        ui->comboBox_protocol->clear();
        if (count <= m_links.size()) {
            QStringList devices;
            for (const PlcProtocol &p : m_links.at(count - 1).protocols)
                devices << p.sDeviceName;
            ui->comboBox_protocol->addItems(devices);
        }
        m_work.nConnect = qint8(count);
    }
    m_work.sRegName = ui->comboBox_register->currentText();
    updateRadixAndRange();
}

void AddressInputDialog::on_comboBox_protocol_currentIndexChanged(int)
{
    if (ui->comboBox_storage->currentIndex() == 0)
        return;
    ui->comboBox_register->clear();
    const QString name = ui->comboBox_protocol->currentText();
    for (const PlcLink &link : std::as_const(m_links)) {
        for (const PlcProtocol &p : link.protocols) {
            if (p.sDeviceName == name) {
                ui->comboBox_register->addItems(m_kind == 0 ? p.driver.bitRegisters : p.driver.wordRegisters);
                updateRadixAndRange();
                return;
            }
        }
    }
    updateRadixAndRange();
}

void AddressInputDialog::on_comboBox_register_currentIndexChanged(int index)
{
    m_work.nRegIndex = qint8(index);
    m_work.sRegName = ui->comboBox_register->currentText();
    focusEdit();
    m_work.sConnectName = ui->comboBox_protocol->currentText();
    updateRadixAndRange();
}

void AddressInputDialog::on_addressinputdialog_address_lineedit_textChanged(const QString &text)
{
    m_work.sAddrNum = text;
}

void AddressInputDialog::insertKey(const QString &key)
{
    ui->addressinputdialog_address_lineedit->insert(key);
}

void AddressInputDialog::on_pushbtnback_clicked()
{
    QString text = ui->addressinputdialog_address_lineedit->text();
    text.chop(1);
    ui->addressinputdialog_address_lineedit->setText(text);
}

void AddressInputDialog::on_pushbtnclear_clicked() { ui->addressinputdialog_address_lineedit->clear(); }

void AddressInputDialog::on_pushbtnquit_clicked() { reject(); }

const PlcProtocol *AddressInputDialog::deviceAt(int link, int device) const
{
    if (link < 1 || link > m_links.size() || device < 0 || device >= m_links.at(link - 1).protocols.size())
        return nullptr;
    return &m_links.at(link - 1).protocols.at(device);
}

void AddressInputDialog::updateRadixAndRange()
{
    const QString decimal = englishUi ? tr("10-Mary") : tr("10进制");
    const int storage = ui->comboBox_storage->currentIndex();
    if (storage == 0) {
        ui->radix_index->setText(decimal);
        ui->range_index->setText(QStringLiteral("0") + QStringLiteral("~") + QString::number(INTERNAL_LAST));
        return;
    }
    const int d = ui->comboBox_protocol->currentIndex();
    const int r = ui->comboBox_register->currentIndex();
    if (storage < 1 || d < 0 || r < 0)
        return;
    // The storage entries skip links without name or devices, so the link is found by name.
    const QString name = ui->comboBox_storage->currentText();
    int link = 1;
    while (link <= m_links.size() && m_links.at(link - 1).sLinkName != name)
        ++link;
    const PlcProtocol *device = deviceAt(link, d);
    if (!device)
        return;
    const int position = int(device->driver.registerNames.indexOf(ui->comboBox_register->currentText()));
    if (position < 0)
        return;
    const QString radix = device->driver.registerRadix.value(position);
    if (radix == QLatin1String("O"))
        ui->radix_index->setText(englishUi ? tr("8-Mary") : tr("8进制"));
    else if (radix == QLatin1String("H"))
        ui->radix_index->setText(englishUi ? tr("16-Mary") : tr("16进制"));
    else
        ui->radix_index->setText(decimal);
    ui->range_index->setText(device->driver.registerRanges.value(position));
}

void AddressInputDialog::setAddressText(const QString &text, int kind)
{
    PlcAddress copy = m_work;
    if (AddressText::parse(&copy, text, kind, m_links) == AddrLib::Accepted) {
        m_work = copy;
        ui->comboBox_storage->setCurrentIndex(storageIndexOfConnection(m_work.nConnect));
        if (m_work.nConnect != 0) {
            const int d = ui->comboBox_protocol->findText(copy.sConnectName, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (d >= 0)
                ui->comboBox_protocol->setCurrentIndex(d);
        }
        // Area names are typed in either case.
        const int r = ui->comboBox_register->findText(copy.sRegName, Qt::MatchFixedString);
        if (r >= 0) {
            ui->comboBox_register->setCurrentIndex(r);
            m_work.sRegName = ui->comboBox_register->currentText();
        }
        ui->addressinputdialog_address_lineedit->setText(copy.sAddrNum);
    } else {
        ui->comboBox_storage->setCurrentIndex(0);
        ui->comboBox_register->setCurrentIndex(kind == 1 ? 1 : 0);
        ui->addressinputdialog_address_lineedit->setText(QStringLiteral("0"));
    }
    updateRadixAndRange();
}

bool AddressInputDialog::isDigitsOnly(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

int AddressInputDialog::checkInputAddress()
{
    const int s = ui->comboBox_storage->currentIndex();
    const int d = ui->comboBox_protocol->currentIndex();
    const int r = ui->comboBox_register->currentIndex();
    const QString t = ui->addressinputdialog_address_lineedit->text();
    if (s == 0) {
        if (t.isEmpty())
            return AddrLib::Empty;
        if (r < 0 || (r == 0 && m_kind != 0) || (r > 0 && m_kind != 1))
            return AddrLib::BadFormat;
        if (!isDigitsOnly(t))
            return AddrLib::BadFormat;
        // Any number of digits: compare without converting past an integer's width.
        QString digits = t;
        while (digits.size() > 1 && digits.startsWith(QLatin1Char('0')))
            digits.remove(0, 1);
        if (digits.size() > 4 || digits.toInt() > INTERNAL_LAST)
            return AddrLib::OutOfRange;
        return AddrLib::Accepted;
    }
    if (t.isEmpty())
        return AddrLib::Empty;
    const QString name = ui->comboBox_storage->currentText();
    int link = 1;
    if (!m_links.isEmpty()) {
        while (link <= m_links.size() && m_links.at(link - 1).sLinkName != name)
            ++link;
    }
    return checkAddrFromLib(link, d, r);
}

int AddressInputDialog::checkAddrFromLib(int link, int device, int reg)
{
    if (link < 1 || device < 0 || reg < 0)
        return AddrLib::NoDevice;
    const PlcProtocol *entry = deviceAt(link, device);
    const PlcProtocol empty;
    if (!entry)
        entry = &empty;
    const QString regName = ui->comboBox_register->currentText();
    if (!entry->driver.registerNames.contains(regName))
        return AddrLib::BadFormat;
    const QString number = ui->addressinputdialog_address_lineedit->text();
    qDebug() << "AddressInputDialog::checkAddrFromLib spro.sAddrValue" << number;
    return AddrLib::checkAddrCorrect(entry->sMaker, entry->sProtocol, regName, number, entry->nStation, m_kind + 1);
}

QString AddressInputDialog::messageOf(int code)
{
    switch (code) {
    case 5: return englishUi ? tr("Address value is out of range！") : tr("地址值超出范围！");
    case 6: return englishUi ? tr("Register type and address does not match!") : tr("寄存器类型与地址要求不匹配！");
    case 8: return englishUi ? tr("Input address does't empty!") : tr("输入地址不能为空！");
    case 9: return englishUi ? tr("No add connection interface!") : tr("没有添加该连接口！");
    default: return englishUi ? tr("Input format error!") : tr("输入格式错误！");
    }
}

void AddressInputDialog::on_pushbtnintput_clicked()
{
    const bool internal = ui->comboBox_storage->currentIndex() == 0;
    if (internal)
        m_work.cNumBase = 'd';
    const QString prefix = internal ? QString() : QStringLiteral("[") + ui->comboBox_protocol->currentText() + QStringLiteral("]");
    m_work.sShowAddr = prefix + m_work.sRegName + m_work.sAddrNum;

    const int code = checkInputAddress();
    if (code == AddrLib::Accepted) {
        if (m_target) {
            m_target->nConnect = m_work.nConnect;
            m_target->sShowAddr = m_work.sShowAddr;
            m_target->sAddrNum = m_work.sAddrNum;
            // A PLC register's index is its place in the device's register list, as the
            // parser gives it, not its place in the bit or word choice.
            qint8 regIndex = m_work.nRegIndex;
            if (!internal) {
                if (const PlcProtocol *device = deviceAt(m_work.nConnect, ui->comboBox_protocol->currentIndex()))
                    regIndex = qint8(device->driver.registerNames.indexOf(m_work.sRegName));
            }
            m_target->nRegIndex = regIndex;
            m_target->cNumBase = m_work.cNumBase;
            m_target->sRegName = m_work.sRegName;
            m_target->bWordAddr = qint8(m_kind);
            m_target->sConnectName = internal ? QString() : ui->comboBox_protocol->currentText();
        }
        accept();
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"), messageOf(code), QMessageBox::NoButton, this);
    box.addButton(englishUi ? tr("Ensure") : tr("确定"), QMessageBox::AcceptRole);
    box.setFixedSize(box.sizeHint());
    VtlDialogs::execBox(box);
    focusEdit();
}
