#pragma once
#include <QColor>
#include <QVector>
#include <QWidget>

#include "core/plcaddress.h"
#include "core/trendrecords.h"

class Project;
class QPushButton;
class QTrendAttr;
class XYtrend;
namespace Ui {
class XYTrendGenDlg;
}

// The channel page of the X-Y trend and trend chart dialogs: the curves with their colour,
// line style and range, the trigger, read and clear addresses, data type, sampling and the
// picture's colours. The channels are edited live in m_Channels; the other members are read
// from the widgets by savePage, after which the dialog copies them into its control.
class XYTrendGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit XYTrendGenDlg(Project &project, QWidget *parent = nullptr);
    ~XYTrendGenDlg() override;

    // The trend chart (null: a new one), running side and point flags shown.
    void loadFromItem(const QTrendAttr *item);
    // The X-Y trend (null: a new one); the running side and the point flags are hidden.
    void loadFromXYTrend(const XYtrend *item);
    // Checks the trigger, read and clear addresses in this order; on the first bad one its
    // message has been shown, its field has the focus and the answer is false.
    bool savePage();

    int m_ChannelCount = 0;
    int m_DataType = 0;
    QVector<TrendChannel> m_Channels;
    PlcAddress m_TriggerAddr;
    PlcAddress m_ReadAddr;
    PlcAddress m_ClearAddr;
    bool m_LeftToRight = true;
    int m_SampleTime = 0;
    int m_SampleCount = 0;
    bool m_DrawPoints = true;
    bool m_DrawLine = true;
    QColor m_BackgroundColor;
    QColor m_FrameColor;
    QColor m_BottomColor;

public slots:
    void OnSetShowColor(const QColor &colour);
    void OnSetBackColor(const QColor &colour);
    void OnSetFrameColor(const QColor &colour);
    void OnSetBottomColor(const QColor &colour);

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
    void on_BTN_Clear_clicked();

private:
    void setDefaults();
    void showMembers(bool chart);
    int currentChannel() const;
    void pickColour(QPushButton *button, void (XYTrendGenDlg::*setter)(const QColor &));

    Project &project;
    Ui::XYTrendGenDlg *ui;
};
