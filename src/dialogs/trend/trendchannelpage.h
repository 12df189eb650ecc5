#pragma once
#include <QColor>
#include <QVector>
#include <QWidget>

#include "core/plcaddress.h"
#include "core/trendrecords.h"

class Project;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// What the channel pages of the X-Y trend, trend chart and data group share: the channels,
// edited live in m_Channels (count, current channel, line style, range, colour), the trigger
// and read addresses, data type, point and line flags, drawing direction and the picture's
// colours. Their forms name these widgets alike; a page hands them over after its setupUi with
// setWidgets(widgetsOf(ui)), and its form's slots by those names land here.
class TrendChannelPage : public QWidget
{
    Q_OBJECT
public:
    int m_ChannelCount = 0;
    int m_DataType = 0;
    QVector<TrendChannel> m_Channels;
    PlcAddress m_TriggerAddr;
    PlcAddress m_ReadAddr;
    bool m_LeftToRight = true;
    int m_SampleCount = 0;
    bool m_DrawPoints = true;
    bool m_DrawLine = true;
    QColor m_BackgroundColor;
    QColor m_FrameColor;
    QColor m_BottomColor;

    // The members every chart of the family names alike, into its control.
    template <typename Control> void giveShared(Control *c) const
    {
        c->m_ChannelCount = m_ChannelCount;
        c->m_DataType = m_DataType;
        c->m_TriggerAddr = m_TriggerAddr;
        c->m_ReadAddr = m_ReadAddr;
        c->m_SampleCount = m_SampleCount;
        c->m_DrawPoints = m_DrawPoints;
        c->m_DrawLine = m_DrawLine;
        c->m_BackgroundColor = m_BackgroundColor;
        c->m_FrameColor = m_FrameColor;
        c->m_BottomColor = m_BottomColor;
        c->m_Channels = m_Channels;
    }

public slots:
    void OnSetShowColor(const QColor &colour);
    void OnSetBackColor(const QColor &colour);
    void OnSetFrameColor(const QColor &colour);
    void OnSetBottomColor(const QColor &colour);

protected:
    struct Widgets
    {
        QSpinBox *count;
        QComboBox *current, *lineStyle, *dataType;
        QLineEdit *min, *max, *trigger, *read;
        QPushButton *showColour, *backColour, *frameColour, *bottomColour;
        QCheckBox *points, *line;
        QRadioButton *leftToRight, *rightToLeft;
    };
    template <typename Form> static Widgets widgetsOf(const Form *ui)
    {
        return {ui->spinCount,      ui->CB_CurrentValue,    ui->CB_lineStyle,  ui->comboBox_dataType,
                ui->LE_Min,         ui->LE_Max,             ui->LE_TriggerAddr, ui->LE_ReadAddr,
                ui->PB_showColor,   ui->PB_BackGroundColor, ui->PB_FrameColor, ui->PB_BottomColor,
                ui->CK_IfPoint,     ui->CK_IfLine,          ui->RB_LeftToRight, ui->Rb_RightToLeft};
    }

    TrendChannelPage(Project &project, QWidget *parent);
    // The same members, from the control.
    template <typename Control> void takeShared(const Control &c)
    {
        m_ChannelCount = c.m_ChannelCount;
        m_DataType = c.m_DataType;
        m_TriggerAddr = c.m_TriggerAddr;
        m_ReadAddr = c.m_ReadAddr;
        m_SampleCount = c.m_SampleCount;
        m_DrawPoints = c.m_DrawPoints;
        m_DrawLine = c.m_DrawLine;
        m_Channels = c.m_Channels;
        m_BackgroundColor = c.m_BackgroundColor;
        m_FrameColor = c.m_FrameColor;
        m_BottomColor = c.m_BottomColor;
    }
    void setWidgets(const Widgets &widgets) { w = widgets; }
    // A new control's: one channel of the third data type, internal trigger and read
    // addresses, points and lines drawn, a light grey background.
    void setSharedDefaults(int sampleCount, const QColor &frame, const QColor &bottom);

    int currentChannel() const;
    // The channel's range, line style and colour.
    void showChannel(int index);
    void showDirection();
    // Count, data type, trigger and read addresses, the flags, the picture's colours and the
    // first channel.
    void showCommon();
    // Checks the trigger, then the read address, with the labels the page's messages name;
    // on a bad one its message has been shown, its field has the focus and the answer is false.
    bool checkTriggerAndRead(const QString &triggerLabel, const QString &readLabel);
    // The members showCommon and showDirection show, read back from the widgets.
    void readCommon();

    Project &project;

private slots:
    void on_spinCount_valueChanged(int count);
    void on_CB_CurrentValue_activated(int index);
    void on_CB_lineStyle_currentIndexChanged(int index);
    void on_LE_Min_editingFinished();
    void on_LE_Max_editingFinished();
    void on_PB_showColor_clicked();
    void on_PB_BackGroundColor_clicked();
    void on_PB_FrameColor_clicked();
    void on_PB_BottomColor_clicked();
    void on_BTN_Trigger_clicked();
    void on_BTN_Read_clicked();

private:
    void pickColour(QPushButton *button, void (TrendChannelPage::*setter)(const QColor &));

    Widgets w{};
};
