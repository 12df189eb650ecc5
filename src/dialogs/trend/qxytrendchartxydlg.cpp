#include "dialogs/trend/qxytrendchartxydlg.h"
#include "ui_qxytrendchartxydlg.h"

QXYTrendChartXYDlg::QXYTrendChartXYDlg(QWidget *parent) : TrendAxisPage(parent), ui(new Ui::QXYTrendChartXYDlg)
{
    ui->setupUi(this);
    setAxes({ui->X_Show_Ticks, ui->X_Show_Y_Axis, ui->X_If_Show_Marks, ui->label_XAxisColor, ui->X_Axis_Color,
             ui->label_XGridColor, ui->X_Grid_Color, ui->label_XMajor, ui->X_Major, ui->label_XSub, ui->X_Sub,
             {ui->groupBox_3, ui->groupBox_3}, ui->X_Font_Size, ui->X_Min, ui->X_Max, ui->X_TotalDigits, ui->X_Fractional},
            {ui->Y_Show_Ticks, ui->Y_Show_X_Axis, ui->Y_If_Show_Marks, ui->label_YAxisColor, ui->Y_Axis_Color,
             ui->label_YGridColor, ui->Y_Grid_Color, ui->label_YMajor, ui->Y_Major, ui->label_YSub, ui->Y_Sub,
             {ui->groupBox_4, ui->groupBox_4}, ui->Y_Font_Size, ui->Y_Min, ui->Y_Max, ui->Y_TotalDigits, ui->Y_Fractional});
    followTicksAndGrid();
    ui->groupBox_3->hide();
}

QXYTrendChartXYDlg::~QXYTrendChartXYDlg() { delete ui; }

void QXYTrendChartXYDlg::showXRangeGroup() { ui->groupBox_3->show(); }

void QXYTrendChartXYDlg::loadXYDisplay(XYDisplay d)
{
    ui->groupBox_3->hide();
    for (bool x : {false, true}) {
        loadLines(x, d);
        loadMarks(x, d);
        loadRange(x, d);
        loadDigits(x, d);
    }

    applyShowRule();
}

void QXYTrendChartXYDlg::saveXYDisplay(XYDisplay *d) const
{
    for (bool x : {false, true}) {
        saveLines(x, d);
        saveMarks(x, d);
        saveRange(x, d);
        saveDigits(x, d);
    }
}
