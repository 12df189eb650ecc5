#include "dialogs/trend/xytrendgendlg.h"
#include "ui_xytrendgendlg.h"

#include "controls/trend/trendattr.h"
#include "controls/xytrend/xytrend.h"
#include "core/defaultaddr.h"
#include "dialogs/pages/pagetools.h"
#include "dialogs/trend/trendpagetools.h"

using TrendPageTools::paintSwatch;
using TrendPageTools::rangeText;
using TrendPageTools::swatchColour;

XYTrendGenDlg::XYTrendGenDlg(Project &p, QWidget *parent) : QWidget(parent), project(p), ui(new Ui::XYTrendGenDlg)
{
    ui->setupUi(this);
}

XYTrendGenDlg::~XYTrendGenDlg() { delete ui; }

void XYTrendGenDlg::setDefaults()
{
    m_ChannelCount = 1;
    m_DataType = 2;
    m_TriggerAddr = internalBitAddr();
    m_ReadAddr = internalWordAddr();
    m_ClearAddr = internalBitAddr();
    m_SampleTime = 1;
    m_SampleCount = 60;
    m_DrawPoints = true;
    m_DrawLine = true;
    m_BackgroundColor = QColor(240, 240, 240);
    m_FrameColor = QColor(192, 192, 192);
    m_BottomColor = QColor(255, 255, 0);
    m_Channels.append(TrendChannel());
}

void XYTrendGenDlg::loadFromItem(const QTrendAttr *item)
{
    if (item) {
        m_ChannelCount = item->nChannelCount;
        m_DataType = item->nDataType;
        m_TriggerAddr = item->addrTrigger;
        m_ReadAddr = item->addrRead;
        m_ClearAddr = item->addrClear;
        m_SampleTime = item->nSampleTime;
        m_SampleCount = item->nSamplePoints;
        m_DrawPoints = item->bDrawPoints;
        m_DrawLine = item->bDrawLine;
        m_Channels = item->channels;
        m_BackgroundColor = item->colorBack;
        m_FrameColor = item->colorFrame;
        m_BottomColor = item->colorFill;
        m_LeftToRight = item->bLeftToRight;
    } else {
        setDefaults();
        m_LeftToRight = true;
    }
    showMembers(true);
}

void XYTrendGenDlg::loadFromXYTrend(const XYtrend *item)
{
    ui->groupBox_Postion->hide();
    if (item) {
        m_ChannelCount = item->m_ChannelCount;
        m_DataType = item->m_DataType;
        m_TriggerAddr = item->m_TriggerAddr;
        m_ReadAddr = item->m_ReadAddr;
        m_ClearAddr = item->m_ClearAddr;
        m_SampleTime = item->m_SampleTime;
        m_SampleCount = item->m_SampleCount;
        m_DrawPoints = item->m_DrawPoints;
        m_DrawLine = item->m_DrawLine;
        m_Channels = item->m_Channels;
        m_BackgroundColor = item->m_BackgroundColor;
        m_FrameColor = item->m_FrameColor;
        m_BottomColor = item->m_BottomColor;
    } else {
        setDefaults();
    }
    showMembers(false);
}

void XYTrendGenDlg::showMembers(bool chart)
{
    if (chart) {
        ui->RB_LeftToRight->setChecked(m_LeftToRight);
        ui->Rb_RightToLeft->setChecked(!m_LeftToRight);
    }
    // A count the spin box already shows resizes nothing and keeps the form's single entry.
    ui->spinCount->setValue(m_ChannelCount);
    PageTools::selectIndex(ui->comboBox_dataType, m_DataType);
    ui->LE_TriggerAddr->setText(m_TriggerAddr.sShowAddr);
    ui->LE_ReadAddr->setText(m_ReadAddr.sShowAddr);
    ui->LE_ClearAddr->setText(m_ClearAddr.sShowAddr);
    ui->spinLength->setValue(m_SampleCount);
    ui->spinTime->setValue(m_SampleTime);
    ui->CK_IfLine->setChecked(m_DrawLine);
    ui->CK_IfPoint->setChecked(m_DrawPoints);
    paintSwatch(ui->PB_BackGroundColor, m_BackgroundColor);
    paintSwatch(ui->PB_BottomColor, m_BottomColor);
    paintSwatch(ui->PB_FrameColor, m_FrameColor);
    if (!m_Channels.isEmpty()) {
        const TrendChannel c = m_Channels.first();
        ui->LE_Max->setText(rangeText(c.dMax));
        ui->LE_Min->setText(rangeText(c.dMin));
        PageTools::selectIndex(ui->CB_lineStyle, c.nWidth - 1);
        paintSwatch(ui->PB_showColor, c.cColor);
    }
}

int XYTrendGenDlg::currentChannel() const { return ui->CB_CurrentValue->currentIndex(); }

void XYTrendGenDlg::on_spinCount_valueChanged(int count)
{
    m_Channels.resize(qMax(0, count));
    ui->CB_CurrentValue->clear();
    for (int i = 1; i <= count; ++i)
        ui->CB_CurrentValue->addItem(QString::number(i));
    on_CB_CurrentValue_activated(0);
}

void XYTrendGenDlg::on_CB_CurrentValue_activated(int index)
{
    if (index < 0)
        return;
    if (index >= m_Channels.size())
        m_Channels.resize(index + 1);
    const TrendChannel c = m_Channels.at(index);
    ui->LE_Min->setText(rangeText(c.dMin));
    ui->LE_Max->setText(rangeText(c.dMax));
    PageTools::selectIndex(ui->CB_lineStyle, c.nWidth - 1);
    paintSwatch(ui->PB_showColor, c.cColor);
}

void XYTrendGenDlg::on_CB_lineStyle_currentIndexChanged(int index)
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size() && index >= 0)
        m_Channels[i].nWidth = index + 1;
}

void XYTrendGenDlg::on_LE_Min_editingFinished()
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].dMin = TrendPageTools::numberOf(ui->LE_Min->text());
}

void XYTrendGenDlg::on_LE_Max_editingFinished()
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].dMax = TrendPageTools::numberOf(ui->LE_Max->text());
}

void XYTrendGenDlg::pickColour(QPushButton *button, void (XYTrendGenDlg::*setter)(const QColor &))
{
    QColor chosen;
    if (PageTools::chooseColor(swatchColour(button), &chosen, this))
        (this->*setter)(chosen);
}

void XYTrendGenDlg::on_PB_showColor_clicked() { pickColour(ui->PB_showColor, &XYTrendGenDlg::OnSetShowColor); }
void XYTrendGenDlg::on_PB_BackGroundColor_clicked() { pickColour(ui->PB_BackGroundColor, &XYTrendGenDlg::OnSetBackColor); }
void XYTrendGenDlg::on_PB_FrameColor_clicked() { pickColour(ui->PB_FrameColor, &XYTrendGenDlg::OnSetFrameColor); }
void XYTrendGenDlg::on_PB_BottomColor_clicked() { pickColour(ui->PB_BottomColor, &XYTrendGenDlg::OnSetBottomColor); }

void XYTrendGenDlg::OnSetShowColor(const QColor &colour)
{
    paintSwatch(ui->PB_showColor, colour);
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].cColor = swatchColour(ui->PB_showColor);
}

void XYTrendGenDlg::OnSetBackColor(const QColor &colour) { paintSwatch(ui->PB_BackGroundColor, colour); }
void XYTrendGenDlg::OnSetFrameColor(const QColor &colour) { paintSwatch(ui->PB_FrameColor, colour); }
void XYTrendGenDlg::OnSetBottomColor(const QColor &colour) { paintSwatch(ui->PB_BottomColor, colour); }

void XYTrendGenDlg::on_BTN_Trigger_clicked() { PageTools::chooseAddress(&m_TriggerAddr, ui->LE_TriggerAddr, 0, this); }
void XYTrendGenDlg::on_BTN_Read_clicked() { PageTools::chooseAddress(&m_ReadAddr, ui->LE_ReadAddr, 1, this); }
void XYTrendGenDlg::on_BTN_Clear_clicked() { PageTools::chooseAddress(&m_ClearAddr, ui->LE_ClearAddr, 0, this); }

bool XYTrendGenDlg::savePage()
{
    if (!PageTools::checkAddress(project, &m_TriggerAddr, tr("触发地址"), ui->LE_TriggerAddr, 0, this)) {
        ui->LE_TriggerAddr->setFocus();
        return false;
    }
    if (!PageTools::checkAddress(project, &m_ReadAddr, tr("读取地址"), ui->LE_ReadAddr, 1, this)) {
        ui->LE_ReadAddr->setFocus();
        return false;
    }
    if (!PageTools::checkAddress(project, &m_ClearAddr, tr("清除地址"), ui->LE_ClearAddr, 0, this)) {
        ui->LE_ClearAddr->setFocus();
        return false;
    }
    m_ChannelCount = ui->spinCount->value();
    m_DataType = ui->comboBox_dataType->currentIndex();
    m_SampleTime = ui->spinTime->value();
    m_SampleCount = ui->spinLength->value();
    m_DrawPoints = ui->CK_IfPoint->isChecked();
    m_DrawLine = ui->CK_IfLine->isChecked();
    m_BackgroundColor = swatchColour(ui->PB_BackGroundColor);
    m_FrameColor = swatchColour(ui->PB_FrameColor);
    m_BottomColor = swatchColour(ui->PB_BottomColor);
    m_LeftToRight = ui->RB_LeftToRight->isChecked();
    return true;
}
