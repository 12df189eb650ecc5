#include "dialogs/settings/bitalarmdialog.h"
#include "ui_bitalarmdialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"
#include "editor/vtldrawscene.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QMessageBox>

namespace {
constexpr int kColAddr = 0, kColUse = 1, kColMessage = 2, kColJump = 3, kColBack = 4;
// Bits of one word for the type that watches the bits of consecutive words.
constexpr int kBitsPerWord = 16;
} // namespace

BitAlarmDialog::BitAlarmDialog(Project &project, BitAlarmProperty *block, QWidget *parent)
    : QDialog(parent), ui(new Ui::BitAlarmDialog), m_project(project), m_block(block), m_readAddr(block->sReadAddr)
{
    ui->setupUi(this);
    if (englishUi)
        setWindowTitle(tr("MulBit address alarm"));
    ui->nReadLen->clear();
    for (int i = 0; i <= kMaxAlarms; ++i)
        ui->nReadLen->addItem(QString::number(i));
    for (QComboBox *combo : {ui->nJumpScreen, ui->nBackScreen}) {
        combo->clear();
        combo->addItem(unusedText());
        for (const VtlDrawScene *scene : std::as_const(project.sceneList))
            if (scene)
                combo->addItem(scene->sceneName);
    }
    const bool countValid = block->nReadLen >= 0 && block->nReadLen <= kMaxAlarms;
    ui->nReadLen->setCurrentIndex(countValid ? block->nReadLen : -1);
    ui->nScanTime->setRange(1, 3600);
    ui->nScanTime->setValue(block->nScanTime);
    ui->upload->hide();
    ui->upload->setChecked(block->nIsUpLoad);
    ui->sReadAddr->setText(m_readAddr.sShowAddr);
    ui->nAlarmType->setCurrentIndex(block->BitAlarmType);
    m_count = countValid ? block->nReadLen : 0;
    DialogKit::fixSize(this);

    m_languages = DialogKit::fillLanguages(ui->lanCombox, project, block->nLanCount, block->nCurLan);

    loadWorkingTable();
    QTableWidget *t = ui->BitAlarmTable;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setColumnCount(5);
    t->setHorizontalHeaderLabels({headerText(block->BitAlarmType), englishUi ? tr("Use") : tr("使用"),
                                  englishUi ? tr("AlarmMessage") : tr("报警消息"), englishUi ? tr("Jump") : tr("跳转画面"),
                                  englishUi ? tr("Back") : tr("跳回画面")});
    t->setColumnWidth(kColUse, 80);
    t->setColumnWidth(kColMessage, 300);
    t->setColumnWidth(kColJump, 100);
    t->setColumnWidth(kColBack, 100);
    rebuildRows();
    const int lan = ui->lanCombox->currentIndex();
    // The flag of the last language the block holds: a language added since has no entries.
    const int flagLanguage = qMin(m_languages, m_block->nLanCount) - 1;
    for (int r = 0; r < t->rowCount(); ++r) {
        const bool use = flagLanguage < 0 || m_table[r].value(flagLanguage).bUse;
        t->item(r, kColUse)->setCheckState(use ? Qt::Checked : Qt::Unchecked);
        t->item(r, kColMessage)->setText(m_table[r].value(lan).sMessage);
        t->item(r, kColJump)->setText(block->vJumpScreen.value(r));
        t->item(r, kColBack)->setText(block->vBackScreen.value(r));
    }

    m_ready = true;
    connect(ui->nReadLen, &QComboBox::currentIndexChanged, this, &BitAlarmDialog::handleReadLenChanged);
    connect(t, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { handleTableCellChanged(row, column); });
    connect(ui->sMessage, &QLineEdit::textEdited, this, &BitAlarmDialog::handleMessageChanged);
    connect(ui->sReadAddr, &QLineEdit::textEdited, this, &BitAlarmDialog::handleReadAddrChanged);
    if (t->rowCount() > 0)
        t->setCurrentCell(0, 0);
}

BitAlarmDialog::~BitAlarmDialog() { delete ui; }

QString BitAlarmDialog::unusedText() const { return englishUi ? tr("No Use") : unusedScreenText(); }

QString BitAlarmDialog::headerText(int type) const
{
    switch (type) {
    case 1: return englishUi ? tr("BitNum") : tr("位号");
    case 2: return englishUi ? tr("Value") : tr("值");
    default: return englishUi ? tr("Addr") : tr("地址");
    }
}

int BitAlarmDialog::currentRow() const { return qMax(0, ui->BitAlarmTable->currentRow()); }

void BitAlarmDialog::loadWorkingTable()
{
    const int m = m_block->nLanCount;
    m_table.clear();
    for (int r = 0; r < m_count; ++r) {
        QVector<BitAlarmEntry> row(m_languages);
        for (int l = 0; l < m_languages && l < m; ++l) {
            const qsizetype index = qsizetype(r) * m + l;
            if (index < m_block->vAlarm.size())
                row[l] = m_block->vAlarm.at(index);
        }
        m_table << row;
    }
}

void BitAlarmDialog::rebuildRows()
{
    QTableWidget *t = ui->BitAlarmTable;
    const int old = t->rowCount();
    t->setRowCount(qMax(0, ui->nReadLen->currentIndex()));
    for (int r = old; r < t->rowCount(); ++r)
        t->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    fillAddressColumn();
    for (int r = 0; r < t->rowCount(); ++r) {
        if (!t->item(r, kColUse)) {
            auto *use = new QTableWidgetItem;
            use->setFlags(use->flags() & ~Qt::ItemIsEditable);
            use->setCheckState(Qt::Checked);
            t->setItem(r, kColUse, use);
        }
        if (!t->item(r, kColMessage))
            t->setItem(r, kColMessage, new QTableWidgetItem(QString()));
        for (int c : {kColJump, kColBack})
            if (!t->item(r, c))
                t->setItem(r, c, new QTableWidgetItem(unusedText()));
    }
}

void BitAlarmDialog::fillAddressColumn()
{
    QTableWidget *t = ui->BitAlarmTable;
    const int n = t->rowCount();
    if (n == 0)
        return;
    QStringList texts;
    if (ui->nAlarmType->currentIndex() == 0) {
        texts << m_readAddr.sShowAddr;
        const QVector<PlcLink> links = m_project.systemParams ? m_project.systemParams->plcLinks : QVector<PlcLink>();
        for (const PlcAddress &a : m_readAddr.multiCopy(1, n - 1, links))
            texts << a.sShowAddr;
    } else {
        for (int i = 0; i < n; ++i)
            texts << QString::number(i);
    }
    for (int r = 0; r < n; ++r)
        t->setItem(r, kColAddr, new QTableWidgetItem(texts.value(r)));
}

void BitAlarmDialog::refreshMessageColumn()
{
    const int lan = ui->lanCombox->currentIndex();
    QTableWidget *t = ui->BitAlarmTable;
    for (int r = 0; r < t->rowCount() && r < m_table.size(); ++r)
        if (QTableWidgetItem *item = t->item(r, kColMessage))
            item->setText(m_table[r].value(lan).sMessage);
}

void BitAlarmDialog::handleTableCellChanged(int row, int)
{
    QTableWidget *t = ui->BitAlarmTable;
    row = qMax(0, row);
    if (row >= t->rowCount())
        return;
    ui->sMessage->setText(t->item(row, kColMessage) ? t->item(row, kColMessage)->text() : QString());
    ui->sMessage->setFocus(Qt::OtherFocusReason);
    ui->sMessage->selectAll();
    ui->sMessageType->setText(QString::number(row));
    ui->nJumpScreen->setCurrentIndex(ui->nJumpScreen->findText(t->item(row, kColJump)->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
    ui->nBackScreen->setCurrentIndex(ui->nBackScreen->findText(t->item(row, kColBack)->text(), Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void BitAlarmDialog::setScreenCell(int column, const QString &text)
{
    QTableWidget *t = ui->BitAlarmTable;
    if (!m_ready || t->rowCount() == 0)
        return;
    if (QTableWidgetItem *item = t->item(currentRow(), column))
        item->setText(text);
}

void BitAlarmDialog::on_nJumpScreen_currentIndexChanged(int) { setScreenCell(kColJump, ui->nJumpScreen->currentText()); }
void BitAlarmDialog::on_nBackScreen_currentIndexChanged(int) { setScreenCell(kColBack, ui->nBackScreen->currentText()); }

void BitAlarmDialog::handleMessageChanged(const QString &text)
{
    if (ui->nReadLen->currentIndex() <= 0 || ui->BitAlarmTable->rowCount() == 0)
        return;
    const int row = currentRow();
    if (QTableWidgetItem *item = ui->BitAlarmTable->item(row, kColMessage))
        item->setText(text);
    const int lan = ui->lanCombox->currentIndex();
    if (row < m_table.size() && lan >= 0 && lan < m_table[row].size())
        m_table[row][lan].sMessage = text;
}

void BitAlarmDialog::on_lanCombox_currentIndexChanged(int index)
{
    if (m_table.isEmpty() || index < 0)
        return;
    ui->BitAlarmTable->setCurrentCell(0, 0);
    ui->sMessage->setText(m_table[0].value(index).sMessage);
    refreshMessageColumn();
}

void BitAlarmDialog::handleReadLenChanged(int count)
{
    count = qMax(0, count);
    if (count == m_count)
        return;
    if (count < m_count) {
        QMessageBox box(QMessageBox::Information, englishUi ? tr("Prompt") : tr("提示"),
                        englishUi ? tr("Reduce the alarm zone size will lead to lose some alarm definition")
                                  : tr("减小报警区大小将会导致丢失一些报警定义"),
                        QMessageBox::Ok | QMessageBox::Cancel, this);
        if (VtlDialogs::execBox(box) != QMessageBox::Ok) {
            const QSignalBlocker blocker(ui->nReadLen);
            ui->nReadLen->setCurrentIndex(m_count);
            return;
        }
    }
    m_table.resize(count);
    for (QVector<BitAlarmEntry> &row : m_table)
        if (row.size() != m_languages)
            row.resize(m_languages);
    m_count = count;
    rebuildRows();
}

void BitAlarmDialog::on_nAlarmType_activated(int index)
{
    ui->label_9->setText(headerText(index));
    ui->nReadLen->setCurrentIndex(0);
    ui->sMessage->clear();
    ui->sMessageType->clear();
    m_readAddr = AddressText::defaultAddress(index == 0);
    ui->sReadAddr->setText(m_readAddr.sShowAddr);
    ui->BitAlarmTable->setHorizontalHeaderItem(kColAddr, new QTableWidgetItem(headerText(index)));
    rebuildRows();
}

void BitAlarmDialog::handleReadAddrChanged()
{
    // A typed address that reads shows in the table at once; OK still checks the text.
    PlcAddress typed;
    const int kind = ui->nAlarmType->currentIndex() == 0 ? 0 : 1;
    if (AddressText::parse(&typed, ui->sReadAddr->text(), kind, m_project.systemParams) != 1)
        return;
    typed.bWordAddr = qint8(kind);
    m_readAddr = typed;
    fillAddressColumn();
}

void BitAlarmDialog::on_pushButton_addrBegin_clicked()
{
    DialogKit::enterAddress(&m_readAddr, ui->nAlarmType->currentIndex() == 0 ? 0 : 1, this);
    ui->sReadAddr->setText(m_readAddr.sShowAddr);
    fillAddressColumn();
}

void BitAlarmDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 129); }

void BitAlarmDialog::accept()
{
    const int type = ui->nAlarmType->currentIndex();
    const QString label = tr("读取地址：");
    if (!DialogKit::checkAddress(m_project, &m_readAddr, label, ui->sReadAddr, type == 0 ? 0 : 1, this)) {
        ui->sReadAddr->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The alarms read a run from the address: its last unit must still be inside memory.
    const int rows = ui->BitAlarmTable->rowCount();
    const qint64 units = rows == 0 ? 0 : type == 0 ? rows : type == 1 ? (rows + kBitsPerWord - 1) / kBitsPerWord : 1;
    if (!DialogKit::checkRunFits(m_readAddr, units, label, ui->sReadAddr, this))
        return;

    BitAlarmProperty &b = *m_block;
    b.sReadAddr = m_readAddr;
    b.BitAlarmType = type;
    b.nReadLen = qMax(0, ui->nReadLen->currentIndex());
    b.nCurLan = ui->lanCombox->currentIndex();
    b.nLanCount = m_languages;
    b.nIsUpLoad = ui->upload->isChecked();
    b.nScanTime = ui->nScanTime->value();
    b.vAlarm.clear();
    b.vJumpScreen.clear();
    b.vBackScreen.clear();
    QTableWidget *t = ui->BitAlarmTable;
    for (int r = 0; r < rows; ++r) {
        const bool use = t->item(r, kColUse)->checkState() == Qt::Checked;
        for (int l = 0; l < m_languages; ++l) {
            BitAlarmEntry e;
            e.bUse = use;
            e.sMessage = r < m_table.size() ? m_table[r].value(l).sMessage : QString();
            b.vAlarm << e;
        }
        b.vJumpScreen << t->item(r, kColJump)->text();
        b.vBackScreen << t->item(r, kColBack)->text();
    }
    QDialog::accept();
}
