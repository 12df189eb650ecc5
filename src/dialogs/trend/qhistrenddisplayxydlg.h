#pragma once
#include "dialogs/trend/trendaxispage.h"

class QGraphicsItem;
class QHistrendAttr;
namespace Ui {
class QHisTrendDisplayXYDlg;
}

// The axis page of the history trend dialog: a time axis (labels, format, font, the span it
// covers) and a value axis (scale numbers, range, digits). The widgets are its only state.
class QHisTrendDisplayXYDlg : public TrendAxisPage
{
    Q_OBJECT
public:
    explicit QHisTrendDisplayXYDlg(QWidget *parent = nullptr);
    ~QHisTrendDisplayXYDlg() override;

    void LoadXYPage(QGraphicsItem *item);
    // False, with the warning shown and the focus on the minimum, when the Y minimum lies
    // above the maximum.
    bool CheckXYPage();
    void SaveXYPage(QHistrendAttr *item) const;

private slots:
    void on_X_Show_Ticks_clicked(bool checked);
    void on_X_Show_Y_Axis_clicked(bool checked);
    void on_X_DisplayTime_clicked(bool checked);
    void on_Y_Show_Ticks_clicked(bool checked);
    void on_Y_Show_X_Axis_clicked(bool checked);
    void on_Y_DisplayMarks_clicked(bool checked);

private:
    void showXRows(bool axisColour, bool gridColour, bool divisions);

    Ui::QHisTrendDisplayXYDlg *ui;
};
