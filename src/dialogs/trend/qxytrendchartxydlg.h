#pragma once
#include <QColor>
#include <QWidget>

#include "core/trendrecords.h"

class QIntValidator;
class QPushButton;
namespace Ui {
class QXYTrendChartXYDlg;
}

// The axis page of the X-Y trend and trend chart dialogs: ticks, grid lines, scale numbers,
// colours, divisions and ranges of both axes. It keeps no record of its own: the dialog hands
// it one to show and one to fill; the colours live in the buttons between the two.
class QXYTrendChartXYDlg : public QWidget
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

    void setXAxisColor(const QColor &colour);
    void setXGridColor(const QColor &colour);
    void setYAxisColor(const QColor &colour);
    void setYGridColor(const QColor &colour);

private slots:
    void on_X_Show_Ticks_clicked(bool checked);
    void on_X_Show_Y_Axis_clicked(bool checked);
    void on_X_If_Show_Marks_clicked(bool checked);
    void on_Y_Show_Ticks_clicked(bool checked);
    void on_Y_Show_X_Axis_clicked(bool checked);
    void on_Y_If_Show_Marks_clicked(bool checked);
    void on_X_Axis_Color_clicked();
    void on_X_Grid_Color_clicked();
    void on_Y_Axis_Color_clicked();
    void on_Y_Grid_Color_clicked();

private:
    struct Axis;
    Axis axis(bool x) const;
    void ticksClicked(bool x, bool checked);
    void gridClicked(bool x, bool checked);
    void pickColour(QPushButton *button, void (QXYTrendChartXYDlg::*setter)(const QColor &));

    Ui::QXYTrendChartXYDlg *ui;
    QIntValidator *rangeValidator;
};
