#include "dialogs/trend/datagroupgendlg.h"
#include "ui_datagroupgendlg.h"

#include "controls/datagroup/datagroupattr.h"
#include "core/defaultaddr.h"
#include "dialogs/pages/pagetools.h"
#include "dialogs/trend/trendpagetools.h"

using TrendPageTools::paintSwatch;
using TrendPageTools::rangeText;
using TrendPageTools::swatchColour;

DataGroupGenDlg::DataGroupGenDlg(Project &p, QWidget *parent)
    : QWidget(parent), project(p), ui(new Ui::DataGroupGenDlg)
{
    ui->setupUi(this);
}

DataGroupGenDlg::~DataGroupGenDlg() { delete ui; }

void DataGroupGenDlg::loadFromItem(const QTrendDataGroupAttr *item)
{
    if (item) {
        m_ChannelCount = item->m_ChannelCount;
        m_DataType = item->m_DataType;
        m_TriggerAddr = item->m_TriggerAddr;
        m_ReadAddr = item->m_ReadAddr;
        m_SampleAddr = item->m_SampleAddr;
        m_SampleCount = item->m_SampleCount;
        m_DrawPoints = item->m_DrawPoints;
        m_DrawLine = item->m_DrawLine;
        m_Channels = item->m_Channels;
        m_BackgroundColor = item->m_BackgroundColor;
        m_FrameColor = item->m_FrameColor;
        m_BottomColor = item->m_BottomColor;
        m_LeftToRight = item->m_LeftToRight;
        m_SampleMode = item->m_SampleMode;
    } else {
        m_ChannelCount = 1;
        m_LeftToRight = true;
        m_SampleMode = ui->comboBox_Sample->currentIndex() != 0 ? 1 : 0;
        m_DataType = 2;
        m_TriggerAddr = internalBitAddr();
        m_ReadAddr = internalWordAddr();
        m_SampleAddr = internalWordAddr();
        m_SampleCount = 100;
        m_DrawPoints = true;
        m_DrawLine = true;
        m_BackgroundColor = QColor(240, 240, 240);
        m_FrameColor = QColor(0, 0, 255);
        m_BottomColor = QColor(0, 0, 255);
        m_Channels.append(TrendChannel());
    }
    ui->RB_LeftToRight->setChecked(m_LeftToRight);
    ui->Rb_RightToLeft->setChecked(!m_LeftToRight);
    if (m_SampleMode == 0) {
        ui->m_SampleAddrLineEdit->setEnabled(false);
        ui->m_SampleAddr_EntryBtn->setEnabled(false);
        ui->m_SampleNum_SpinBox->setEnabled(true);
        ui->comboBox_Sample->setCurrentIndex(0);
    } else {
        ui->m_SampleAddrLineEdit->setEnabled(true);
        ui->m_SampleAddr_EntryBtn->setEnabled(true);
        ui->comboBox_Sample->setCurrentIndex(1);
    }
    // A count the spin box already shows resizes nothing and keeps the form's single entry.
    ui->spinCount->setValue(m_ChannelCount);
    PageTools::selectIndex(ui->comboBox_dataType, m_DataType);
    ui->LE_TriggerAddr->setText(m_TriggerAddr.sShowAddr);
    ui->LE_ReadAddr->setText(m_ReadAddr.sShowAddr);
    ui->m_SampleAddrLineEdit->setText(m_SampleAddr.sShowAddr);
    ui->m_SampleNum_SpinBox->setValue(m_SampleCount);
    ui->CK_IfLine->setChecked(m_DrawLine);
    ui->CK_IfPoint->setChecked(m_DrawPoints);
    ui->groupBox_Postion->hide();
    paintSwatch(ui->PB_BackGroundColor, m_BackgroundColor);
    paintSwatch(ui->PB_BottomColor, m_BottomColor);
    paintSwatch(ui->PB_FrameColor, m_FrameColor);
    if (!m_Channels.isEmpty())
        showChannel(0);
    // The range of the one channel is kept as loaded: the page never shows it.
    ui->LE_Max->hide();
    ui->LE_Min->hide();
    ui->label_lineStyle_3->hide();
    ui->label_lineStyle_2->hide();
}

void DataGroupGenDlg::showChannel(int index)
{
    const TrendChannel c = m_Channels.at(index);
    ui->LE_Max->setText(rangeText(c.dMax));
    ui->LE_Min->setText(rangeText(c.dMin));
    PageTools::selectIndex(ui->CB_lineStyle, c.nWidth - 1);
    paintSwatch(ui->PB_showColor, c.cColor);
}

int DataGroupGenDlg::currentChannel() const { return ui->CB_CurrentValue->currentIndex(); }

void DataGroupGenDlg::on_comboBox_Sample_currentIndexChanged(int index)
{
    m_SampleMode = index;
    const bool fromAddress = index != 0;
    ui->m_SampleAddrLineEdit->setEnabled(fromAddress);
    ui->m_SampleAddr_EntryBtn->setEnabled(fromAddress);
    if (!fromAddress)
        ui->m_SampleNum_SpinBox->setEnabled(true);
}

void DataGroupGenDlg::on_spinCount_valueChanged(int count)
{
    m_Channels.resize(qMax(0, count));
    ui->CB_CurrentValue->clear();
    for (int i = 1; i <= count; ++i)
        ui->CB_CurrentValue->addItem(QString::number(i));
    on_CB_CurrentValue_activated(0);
}

void DataGroupGenDlg::on_CB_CurrentValue_activated(int index)
{
    if (index < 0)
        return;
    if (index >= m_Channels.size())
        m_Channels.resize(index + 1);
    showChannel(index);
}

void DataGroupGenDlg::on_CB_lineStyle_currentIndexChanged(int index)
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size() && index >= 0)
        m_Channels[i].nWidth = index + 1;
}

void DataGroupGenDlg::on_LE_Min_editingFinished()
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].dMin = TrendPageTools::numberOf(ui->LE_Min->text());
}

void DataGroupGenDlg::on_LE_Max_editingFinished()
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].dMax = TrendPageTools::numberOf(ui->LE_Max->text());
}

void DataGroupGenDlg::pickColour(QPushButton *button, void (DataGroupGenDlg::*setter)(const QColor &))
{
    QColor chosen;
    if (PageTools::chooseColor(swatchColour(button), &chosen, this))
        (this->*setter)(chosen);
}

void DataGroupGenDlg::on_PB_showColor_clicked() { pickColour(ui->PB_showColor, &DataGroupGenDlg::OnSetShowColor); }
void DataGroupGenDlg::on_PB_BackGroundColor_clicked() { pickColour(ui->PB_BackGroundColor, &DataGroupGenDlg::OnSetBackColor); }
void DataGroupGenDlg::on_PB_FrameColor_clicked() { pickColour(ui->PB_FrameColor, &DataGroupGenDlg::OnSetFrameColor); }
void DataGroupGenDlg::on_PB_BottomColor_clicked() { pickColour(ui->PB_BottomColor, &DataGroupGenDlg::OnSetBottomColor); }

void DataGroupGenDlg::OnSetShowColor(const QColor &colour)
{
    paintSwatch(ui->PB_showColor, colour);
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].cColor = swatchColour(ui->PB_showColor);
}

void DataGroupGenDlg::OnSetBackColor(const QColor &colour) { paintSwatch(ui->PB_BackGroundColor, colour); }
void DataGroupGenDlg::OnSetFrameColor(const QColor &colour) { paintSwatch(ui->PB_FrameColor, colour); }
void DataGroupGenDlg::OnSetBottomColor(const QColor &colour) { paintSwatch(ui->PB_BottomColor, colour); }

void DataGroupGenDlg::on_BTN_Trigger_clicked() { PageTools::chooseAddress(&m_TriggerAddr, ui->LE_TriggerAddr, 0, this); }
void DataGroupGenDlg::on_BTN_Read_clicked() { PageTools::chooseAddress(&m_ReadAddr, ui->LE_ReadAddr, 1, this); }
void DataGroupGenDlg::on_m_SampleAddr_EntryBtn_clicked()
{
    PageTools::chooseAddress(&m_SampleAddr, ui->m_SampleAddrLineEdit, 1, this);
}

bool DataGroupGenDlg::savePage()
{
    if (!PageTools::checkAddress(project, &m_TriggerAddr, tr("触发地址"), ui->LE_TriggerAddr, 0, this)) {
        ui->LE_TriggerAddr->setFocus();
        return false;
    }
    if (!PageTools::checkAddress(project, &m_ReadAddr, tr("读取地址"), ui->LE_ReadAddr, 1, this)) {
        ui->LE_ReadAddr->setFocus();
        return false;
    }
    m_ChannelCount = ui->spinCount->value();
    m_DataType = ui->comboBox_dataType->currentIndex();
    m_DrawPoints = ui->CK_IfPoint->isChecked();
    m_DrawLine = ui->CK_IfLine->isChecked();
    m_BackgroundColor = swatchColour(ui->PB_BackGroundColor);
    m_FrameColor = swatchColour(ui->PB_FrameColor);
    m_BottomColor = swatchColour(ui->PB_BottomColor);
    m_LeftToRight = ui->RB_LeftToRight->isChecked();
    m_SampleMode = ui->comboBox_Sample->currentIndex();
    // Checked in constant mode too, although the field is disabled there.
    if (!PageTools::checkAddress(project, &m_SampleAddr, tr("采样地址"), ui->m_SampleAddrLineEdit, 1, this)) {
        ui->m_SampleAddrLineEdit->setFocus();
        return false;
    }
    m_SampleCount = ui->m_SampleNum_SpinBox->value();
    return true;
}
