#pragma once
#include "core/plcaddress.h"
#include "dialogs/trend/trendaxispage.h"

class Project;
namespace Ui {
class QDataGroupChartXYDlg;
}

// The axis page of the data group dialog: as the trend axis page, with the top of the Y scale
// a constant or the word at a limit address, and no X range of its own.
class QDataGroupChartXYDlg : public TrendAxisPage
{
    Q_OBJECT
public:
    explicit QDataGroupChartXYDlg(Project &project, QWidget *parent = nullptr);
    ~QDataGroupChartXYDlg() override;

    void loadXYDisplay(XYDisplay display);
    // False when the limit comes from an address that does not check out: its message has
    // been shown and the address field has the focus.
    bool saveXYDisplay(XYDisplay *display);
    void hideXValueFields();

private slots:
    void on_m_MaxLimitAddress_EntryBtn_clicked();
    void on_m_LimitSourcecbBox_currentIndexChanged(int index);

private:
    Project &project;
    PlcAddress m_LimitAddress;
    Ui::QDataGroupChartXYDlg *ui;
};
