#pragma once
#include "dialogs/trend/trendaxispage.h"

namespace Ui {
class QXYTrendChartXYDlg;
}

// The axis page of the X-Y trend and trend chart dialogs: ticks, grid lines, scale numbers,
// colours, divisions and ranges of both axes. It keeps no record of its own: the dialog hands
// it one to show and one to fill; the colours live in the buttons between the two.
class QXYTrendChartXYDlg : public TrendAxisPage
{
    Q_OBJECT
public:
    explicit QXYTrendChartXYDlg(QWidget *parent = nullptr);
    ~QXYTrendChartXYDlg() override;

    void loadXYDisplay(XYDisplay display);
    // Writes the axis fields, shown or hidden; the time fields and the Y maximum source stay.
    void saveXYDisplay(XYDisplay *display) const;
    // The trend chart always shows its X range after loading.
    void showXRangeGroup();

private:
    Ui::QXYTrendChartXYDlg *ui;
};
