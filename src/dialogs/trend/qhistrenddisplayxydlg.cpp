#include "dialogs/trend/qhistrenddisplayxydlg.h"
#include "ui_qhistrenddisplayxydlg.h"

#include "controls/histrend/histrendattr.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/dialogkit.h"

#include <QMessageBox>

using DialogKit::showPair;

// The time axis has no scale numbers; its marks box shows the time rows.
QHisTrendDisplayXYDlg::QHisTrendDisplayXYDlg(QWidget *parent) : TrendAxisPage(parent), ui(new Ui::QHisTrendDisplayXYDlg)
{
    ui->setupUi(this);
    setAxes({ui->X_Show_Ticks, ui->X_Show_Y_Axis, ui->X_DisplayTime, ui->label_XAxisColor, ui->X_Axis_Color,
             ui->label_XGridColor, ui->X_Grid_Color, ui->label_XMajor, ui->X_Major, ui->label_XSub, ui->X_Sub,
             {ui->groupBox_3, ui->groupBox_3}, ui->X_Font, nullptr, nullptr, nullptr, nullptr},
            {ui->Y_Show_Ticks, ui->Y_Show_X_Axis, ui->Y_DisplayMarks, ui->label_YAxisColor, ui->Y_Axis_Color,
             ui->label_YGridColor, ui->Y_Grid_Color, ui->label_YMajor, ui->Y_Major, ui->label_YSub, ui->Y_Sub,
             {ui->groupBox_4, ui->groupBox_4}, ui->Y_FontSize, ui->Y_Min, ui->Y_Max, ui->Y_TotalDigits,
             ui->Y_Fractional});
}

QHisTrendDisplayXYDlg::~QHisTrendDisplayXYDlg() { delete ui; }

void QHisTrendDisplayXYDlg::on_X_DisplayTime_clicked(bool checked)
{
    showPair(ui->label_XTime, ui->X_Time, checked);
    showPair(ui->label_XFont, ui->X_Font, checked);
    ui->groupBox_3->setVisible(checked);
}

void QHisTrendDisplayXYDlg::showXRows(bool axisColour, bool gridColour, bool divisions)
{
    showPair(ui->label_XAxisColor, ui->X_Axis_Color, axisColour);
    showPair(ui->label_XGridColor, ui->X_Grid_Color, gridColour);
    showPair(ui->label_XMajor, ui->X_Major, divisions);
    showPair(ui->label_XSub, ui->X_Sub, divisions);
    ui->X_DisplayTime->setVisible(divisions);
    if (divisions)
        on_X_DisplayTime_clicked(ui->X_DisplayTime->isChecked());
    else
        on_X_DisplayTime_clicked(false);
}

void QHisTrendDisplayXYDlg::on_X_Show_Ticks_clicked(bool checked)
{
    const bool grid = ui->X_Show_Y_Axis->isChecked();
    showXRows(checked, grid, checked || grid);
}

void QHisTrendDisplayXYDlg::on_X_Show_Y_Axis_clicked(bool checked)
{
    const bool ticks = ui->X_Show_Ticks->isChecked();
    showXRows(ticks, checked, checked || ticks);
}

void QHisTrendDisplayXYDlg::on_Y_DisplayMarks_clicked(bool checked) { ui->groupBox_4->setVisible(checked); }

void QHisTrendDisplayXYDlg::on_Y_Show_Ticks_clicked(bool checked)
{
    if (checked) {
        showPair(ui->label_YAxisColor, ui->Y_Axis_Color, true);
        showPair(ui->label_YMajor, ui->Y_Major, true);
        showPair(ui->label_YSub, ui->Y_Sub, true);
        ui->Y_DisplayMarks->show();
        ui->Y_DisplayMarks->setChecked(true);
        on_Y_DisplayMarks_clicked(true);
        ui->groupBox_4->show();
        return;
    }
    if (!ui->Y_Show_X_Axis->isChecked()) {
        showPair(ui->label_YAxisColor, ui->Y_Axis_Color, false);
        showPair(ui->label_YGridColor, ui->Y_Grid_Color, false);
        ui->Y_DisplayMarks->setChecked(false);
        showPair(ui->label_YMajor, ui->Y_Major, false);
        showPair(ui->label_YSub, ui->Y_Sub, false);
        ui->Y_DisplayMarks->hide();
    }
    ui->groupBox_4->hide();
    showPair(ui->label_YAxisColor, ui->Y_Axis_Color, false);
}

void QHisTrendDisplayXYDlg::on_Y_Show_X_Axis_clicked(bool checked) { gridClicked(false, checked); }

void QHisTrendDisplayXYDlg::LoadXYPage(QGraphicsItem *item)
{
    const auto *control = dynamic_cast<const QHistrendAttr *>(item);
    if (!control) {
        const XYDisplay defaults;
        setXAxisColor(defaults.m_X_AxisColor);
        setXGridColor(defaults.m_X_GridColor);
        setYAxisColor(defaults.m_Y_AxisColor);
        setYGridColor(defaults.m_Y_GridColor);
        return;
    }
    const XYDisplay &d = control->m_XYDisplay;
    loadLines(false, d);
    ui->Y_DisplayMarks->setChecked(d.m_Y_ShowMarks);
    loadRange(false, d);
    loadDigits(false, d);

    loadLines(true, d);
    ui->X_DisplayTime->setChecked(d.m_X_DisplayTime);
    ui->X_Time->setCurrentIndex(d.m_X_TimeFormat >= 0 && d.m_X_TimeFormat <= 1 ? d.m_X_TimeFormat : -1);
    ui->X_Hour->setValue(d.m_X_Hour);
    ui->X_Minute->setValue(d.m_X_Minute);
    ui->X_Second->setValue(d.m_X_Second);

    on_X_DisplayTime_clicked(ui->X_DisplayTime->isChecked());
    on_X_Show_Y_Axis_clicked(ui->X_Show_Y_Axis->isChecked());
    on_X_Show_Ticks_clicked(ui->X_Show_Ticks->isChecked());
    on_Y_Show_Ticks_clicked(ui->Y_Show_Ticks->isChecked());
    on_Y_Show_X_Axis_clicked(ui->Y_Show_X_Axis->isChecked());
    on_Y_DisplayMarks_clicked(ui->Y_DisplayMarks->isChecked());
    if (!ui->Y_Show_Ticks->isChecked() && !ui->Y_Show_X_Axis->isChecked())
        ui->groupBox_4->hide();
}

bool QHisTrendDisplayXYDlg::CheckXYPage()
{
    const double max = DialogKit::numberOf(ui->Y_Max->text());
    const double min = DialogKit::numberOf(ui->Y_Min->text());
    if (min <= max)
        return true;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                    englishUi ? tr("The minimum value of the Y axis is greater than the maximum value!")
                              : tr("Y轴最小值大于最大值！"),
                    QMessageBox::NoButton, this);
    box.addButton(englishUi ? tr("Ok") : tr("确定"), QMessageBox::AcceptRole);
    VtlDialogs::execBox(box);
    ui->Y_Min->setFocus();
    ui->Y_Min->selectAll();
    return false;
}

void QHisTrendDisplayXYDlg::SaveXYPage(QHistrendAttr *item) const
{
    if (!item)
        return;
    XYDisplay &d = item->m_XYDisplay;
    saveLines(false, &d);
    d.m_Y_ShowMarks = ui->Y_DisplayMarks->isChecked();
    saveRange(false, &d);
    saveDigits(false, &d);
    saveLines(true, &d);
    d.m_X_DisplayTime = ui->X_DisplayTime->isChecked();
    d.m_X_TimeFormat = qint16(ui->X_Time->currentIndex());
    d.m_X_Hour = qint16(ui->X_Hour->value());
    d.m_X_Minute = qint16(ui->X_Minute->value());
    d.m_X_Second = qint16(ui->X_Second->value());
}
