#include "dialogs/trend/trendchannelpage.h"

#include "core/defaultaddr.h"
#include "dialogs/dialogkit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using DialogKit::rangeText;

TrendChannelPage::TrendChannelPage(Project &p, QWidget *parent) : QWidget(parent), project(p) {}

void TrendChannelPage::setSharedDefaults(int sampleCount, const QColor &frame, const QColor &bottom)
{
    m_ChannelCount = 1;
    m_DataType = 2;
    m_TriggerAddr = internalBitAddr();
    m_ReadAddr = internalWordAddr();
    m_SampleCount = sampleCount;
    m_DrawPoints = true;
    m_DrawLine = true;
    m_BackgroundColor = QColor(240, 240, 240);
    m_FrameColor = frame;
    m_BottomColor = bottom;
    m_Channels.append(TrendChannel());
}

int TrendChannelPage::currentChannel() const { return w.current->currentIndex(); }

void TrendChannelPage::showChannel(int index)
{
    const TrendChannel c = m_Channels.at(index);
    w.min->setText(rangeText(c.dMin));
    w.max->setText(rangeText(c.dMax));
    DialogKit::selectIndex(w.lineStyle, c.nWidth - 1);
    DialogKit::trendSwatch.show(w.showColour, c.cColor);
}

void TrendChannelPage::showDirection()
{
    w.leftToRight->setChecked(m_LeftToRight);
    w.rightToLeft->setChecked(!m_LeftToRight);
}

void TrendChannelPage::showCommon()
{
    // A count the spin box already shows resizes nothing and keeps the form's single entry.
    w.count->setValue(m_ChannelCount);
    DialogKit::selectIndex(w.dataType, m_DataType);
    w.trigger->setText(m_TriggerAddr.sShowAddr);
    w.read->setText(m_ReadAddr.sShowAddr);
    w.line->setChecked(m_DrawLine);
    w.points->setChecked(m_DrawPoints);
    DialogKit::trendSwatch.show(w.backColour, m_BackgroundColor);
    DialogKit::trendSwatch.show(w.bottomColour, m_BottomColor);
    DialogKit::trendSwatch.show(w.frameColour, m_FrameColor);
    if (!m_Channels.isEmpty())
        showChannel(0);
}

bool TrendChannelPage::checkTriggerAndRead(const QString &triggerLabel, const QString &readLabel)
{
    if (!DialogKit::checkAddress(project, &m_TriggerAddr, triggerLabel, w.trigger, 0, this)) {
        w.trigger->setFocus();
        return false;
    }
    if (!DialogKit::checkAddress(project, &m_ReadAddr, readLabel, w.read, 1, this)) {
        w.read->setFocus();
        return false;
    }
    return true;
}

void TrendChannelPage::readCommon()
{
    m_ChannelCount = w.count->value();
    m_DataType = w.dataType->currentIndex();
    m_DrawPoints = w.points->isChecked();
    m_DrawLine = w.line->isChecked();
    m_BackgroundColor = DialogKit::trendSwatch.colour(w.backColour);
    m_FrameColor = DialogKit::trendSwatch.colour(w.frameColour);
    m_BottomColor = DialogKit::trendSwatch.colour(w.bottomColour);
    m_LeftToRight = w.leftToRight->isChecked();
}

void TrendChannelPage::on_spinCount_valueChanged(int count)
{
    m_Channels.resize(qMax(0, count));
    w.current->clear();
    for (int i = 1; i <= count; ++i)
        w.current->addItem(QString::number(i));
    on_CB_CurrentValue_activated(0);
}

void TrendChannelPage::on_CB_CurrentValue_activated(int index)
{
    if (index < 0)
        return;
    if (index >= m_Channels.size())
        m_Channels.resize(index + 1);
    showChannel(index);
}

void TrendChannelPage::on_CB_lineStyle_currentIndexChanged(int index)
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size() && index >= 0)
        m_Channels[i].nWidth = index + 1;
}

void TrendChannelPage::on_LE_Min_editingFinished()
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].dMin = DialogKit::numberOf(w.min->text());
}

void TrendChannelPage::on_LE_Max_editingFinished()
{
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].dMax = DialogKit::numberOf(w.max->text());
}

void TrendChannelPage::pickColour(QPushButton *button, void (TrendChannelPage::*setter)(const QColor &))
{
    QColor chosen;
    if (DialogKit::chooseColor(DialogKit::trendSwatch.colour(button), &chosen, this))
        (this->*setter)(chosen);
}

void TrendChannelPage::on_PB_showColor_clicked() { pickColour(w.showColour, &TrendChannelPage::OnSetShowColor); }
void TrendChannelPage::on_PB_BackGroundColor_clicked() { pickColour(w.backColour, &TrendChannelPage::OnSetBackColor); }
void TrendChannelPage::on_PB_FrameColor_clicked() { pickColour(w.frameColour, &TrendChannelPage::OnSetFrameColor); }
void TrendChannelPage::on_PB_BottomColor_clicked() { pickColour(w.bottomColour, &TrendChannelPage::OnSetBottomColor); }

void TrendChannelPage::OnSetShowColor(const QColor &colour)
{
    DialogKit::trendSwatch.show(w.showColour, colour);
    const int i = currentChannel();
    if (i >= 0 && i < m_Channels.size())
        m_Channels[i].cColor = DialogKit::trendSwatch.colour(w.showColour);
}

void TrendChannelPage::OnSetBackColor(const QColor &colour) { DialogKit::trendSwatch.show(w.backColour, colour); }
void TrendChannelPage::OnSetFrameColor(const QColor &colour) { DialogKit::trendSwatch.show(w.frameColour, colour); }
void TrendChannelPage::OnSetBottomColor(const QColor &colour) { DialogKit::trendSwatch.show(w.bottomColour, colour); }

void TrendChannelPage::on_BTN_Trigger_clicked() { DialogKit::enterAddress(&m_TriggerAddr, 0, this, w.trigger); }
void TrendChannelPage::on_BTN_Read_clicked() { DialogKit::enterAddress(&m_ReadAddr, 1, this, w.read); }
