/*
 * Carries the data group's one channel from a control's attributes to the page's members and
 * widgets, and back again. loadFromItem fills the members first, from the control or from
 * defaults, and only then shows them. While the user edits, the slots keep the sampling mode and
 * address up to date. The dialog copies the members only after savePage has answered true, since a
 * failed check can leave some of them already read.
 */
#include "dialogs/trend/datagroupgendlg.h"
#include "ui_datagroupgendlg.h"

#include "controls/datagroup/datagroupattr.h"
#include "core/defaultaddr.h"
#include "dialogs/dialogkit.h"

DataGroupGenDlg::DataGroupGenDlg(Project &p, QWidget *parent)
    : TrendChannelPage(p, parent), ui(new Ui::DataGroupGenDlg)
{
    ui->setupUi(this);
    setWidgets(widgetsOf(ui));
}

DataGroupGenDlg::~DataGroupGenDlg() { delete ui; }

void DataGroupGenDlg::loadFromItem(const QTrendDataGroupAttr *item)
{
    if (item) {
        takeShared(*item);
        m_SampleAddr = item->m_SampleAddr;
        m_LeftToRight = item->m_LeftToRight;
        m_SampleMode = item->m_SampleMode;
    } else {
        setSharedDefaults(100, QColor(0, 0, 255), QColor(0, 0, 255));
        m_LeftToRight = true;
        // With no control to ask, the mode follows the form's own selection; every entry but the
        // first counts as mode 1.
        m_SampleMode = ui->comboBox_Sample->currentIndex() != 0 ? 1 : 0;
        m_SampleAddr = internalWordAddr();
    }
    showDirection();
    if (m_SampleMode == 0) {
        ui->m_SampleAddrLineEdit->setEnabled(false);
        ui->m_SampleAddr_EntryBtn->setEnabled(false);
        ui->m_SampleNum_SpinBox->setEnabled(true);
        // If this changes the entry, on_comboBox_Sample_currentIndexChanged runs and writes the
        // same 0 into m_SampleMode.
        ui->comboBox_Sample->setCurrentIndex(0);
    } else {
        ui->m_SampleAddrLineEdit->setEnabled(true);
        ui->m_SampleAddr_EntryBtn->setEnabled(true);
        ui->comboBox_Sample->setCurrentIndex(1);
    }
    showCommon();
    ui->m_SampleAddrLineEdit->setText(m_SampleAddr.sShowAddr);
    ui->m_SampleNum_SpinBox->setValue(m_SampleCount);
    ui->groupBox_Postion->hide();
    // The range of the one channel is kept as loaded: the page never shows it.
    ui->LE_Max->hide();
    ui->LE_Min->hide();
    ui->label_lineStyle_3->hide();
    ui->label_lineStyle_2->hide();
}

void DataGroupGenDlg::on_comboBox_Sample_currentIndexChanged(int index)
{
    m_SampleMode = index;
    const bool fromAddress = index != 0;
    ui->m_SampleAddrLineEdit->setEnabled(fromAddress);
    ui->m_SampleAddr_EntryBtn->setEnabled(fromAddress);
    if (!fromAddress)
        ui->m_SampleNum_SpinBox->setEnabled(true);
}

void DataGroupGenDlg::on_m_SampleAddr_EntryBtn_clicked()
{
    DialogKit::enterAddress(&m_SampleAddr, 1, this, ui->m_SampleAddrLineEdit);
}

bool DataGroupGenDlg::savePage()
{
    // Comes ahead of readCommon, so a bad trigger or read address ends the save before the
    // sampling mode and count are taken.
    if (!checkTriggerAndRead(tr("触发地址"), tr("读取地址")))
        return false;
    readCommon();
    m_SampleMode = ui->comboBox_Sample->currentIndex();
    // Checked in constant mode too, although the field is disabled there.
    if (!DialogKit::checkAddress(project, &m_SampleAddr, tr("采样地址"), ui->m_SampleAddrLineEdit, 1, this)) {
        ui->m_SampleAddrLineEdit->setFocus();
        return false;
    }
    m_SampleCount = ui->m_SampleNum_SpinBox->value();
    return true;
}
