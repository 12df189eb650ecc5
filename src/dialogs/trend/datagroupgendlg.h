#pragma once
#include "dialogs/trend/trendchannelpage.h"

class QTrendDataGroupAttr;
namespace Ui {
class DataGroupGenDlg;
}

// The channel page of the data group dialog: the one channel's colour and line style, the
// trigger, read and sample addresses, data type, sampling and the picture's colours. The
// channel is edited live in m_Channels; savePage reads the other widgets, after which the
// dialog copies the members into its control.
class DataGroupGenDlg : public TrendChannelPage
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

    PlcAddress m_SampleAddr;
    int m_SampleMode = 0;

private slots:
    void on_comboBox_Sample_currentIndexChanged(int index);
    void on_m_SampleAddr_EntryBtn_clicked();

private:
    Ui::DataGroupGenDlg *ui;
};
