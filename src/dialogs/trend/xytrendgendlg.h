#pragma once
#include "dialogs/trend/trendchannelpage.h"

class QTrendAttr;
class XYtrend;
namespace Ui {
class XYTrendGenDlg;
}

// The channel page of the X-Y trend and trend chart dialogs: the curves with their colour,
// line style and range, the trigger, read and clear addresses, data type, sampling and the
// picture's colours. The channels are edited live in m_Channels; the other members are read
// from the widgets by savePage, after which the dialog copies them into its control.
class XYTrendGenDlg : public TrendChannelPage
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

    PlcAddress m_ClearAddr;
    int m_SampleTime = 0;

    // The members a trend chart and an X-Y trend name alike, into their control.
    template <typename Control> void giveSampled(Control *c) const
    {
        giveShared(c);
        c->m_ClearAddr = m_ClearAddr;
        c->m_SampleTime = m_SampleTime;
    }

private slots:
    void on_BTN_Clear_clicked();

private:
    template <typename Control> void takeSampled(const Control &c)
    {
        takeShared(c);
        m_ClearAddr = c.m_ClearAddr;
        m_SampleTime = c.m_SampleTime;
    }
    void setDefaults();
    void showMembers(bool chart);

    Ui::XYTrendGenDlg *ui;
};
