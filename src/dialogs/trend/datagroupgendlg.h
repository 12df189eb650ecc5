#pragma once
#include <QColor>
#include <QVector>
#include <QWidget>

#include "core/plcaddress.h"
#include "core/trendrecords.h"

class Project;
class QPushButton;
class QTrendDataGroupAttr;
namespace Ui {
class DataGroupGenDlg;
}

// The channel page of the data group dialog: the one channel's colour and line style, the
// trigger, read and sample addresses, data type, sampling and the picture's colours. The
// channel is edited live in m_Channels; savePage reads the other widgets, after which the
// dialog copies the members into its control.
class DataGroupGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit DataGroupGenDlg(Project &project, QWidget *parent = nullptr);
    ~DataGroupGenDlg() override;

    // The control to show, or null for a new one.
    void loadFromItem(const QTrendDataGroupAttr *item);
    // Checks the trigger and read addresses, reads the widgets, then checks the sample address
    // (in both sampling modes); on a bad address its message has been shown, its field has the
    // focus and the answer is false.
    bool savePage();

    int m_ChannelCount = 0;
    int m_DataType = 0;
    QVector<TrendChannel> m_Channels;
    PlcAddress m_TriggerAddr;
    PlcAddress m_ReadAddr;
    PlcAddress m_SampleAddr;
    bool m_LeftToRight = true;
    int m_SampleMode = 0;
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
    void on_comboBox_Sample_currentIndexChanged(int index);
    void on_m_SampleAddr_EntryBtn_clicked();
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
    void showChannel(int index);
    int currentChannel() const;
    void pickColour(QPushButton *button, void (DataGroupGenDlg::*setter)(const QColor &));

    Project &project;
    Ui::DataGroupGenDlg *ui;
};
