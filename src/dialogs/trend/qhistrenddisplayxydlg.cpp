#include "dialogs/trend/qhistrenddisplayxydlg.h"
#include "ui_qhistrenddisplayxydlg.h"

#include "controls/histrend/histrendattr.h"
#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/pages/pagetools.h"
#include "dialogs/trend/trendpagetools.h"

#include <QDebug>
#include <QIntValidator>
#include <QMessageBox>
#include <limits>

using TrendPageTools::paintSwatch;
using TrendPageTools::swatchColour;

QHisTrendDisplayXYDlg::QHisTrendDisplayXYDlg(QWidget *parent)
    : QWidget(parent), ui(new Ui::QHisTrendDisplayXYDlg),
      rangeValidator(new QIntValidator(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), this))
{
    ui->setupUi(this);
    ui->Y_Min->setValidator(rangeValidator);
    ui->Y_Max->setValidator(rangeValidator);
}

QHisTrendDisplayXYDlg::~QHisTrendDisplayXYDlg() { delete ui; }

namespace {
void showPair(QWidget *a, QWidget *b, bool visible)
{
    a->setVisible(visible);
    b->setVisible(visible);
}
} // namespace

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

void QHisTrendDisplayXYDlg::on_Y_Show_X_Axis_clicked(bool checked)
{
    if (checked) {
        showPair(ui->label_YGridColor, ui->Y_Grid_Color, true);
        showPair(ui->label_YMajor, ui->Y_Major, true);
        showPair(ui->label_YSub, ui->Y_Sub, true);
        ui->Y_DisplayMarks->show();
        on_Y_DisplayMarks_clicked(ui->Y_DisplayMarks->isChecked());
        return;
    }
    if (!ui->Y_Show_Ticks->isChecked()) {
        showPair(ui->label_YAxisColor, ui->Y_Axis_Color, false);
        showPair(ui->label_YMajor, ui->Y_Major, false);
        showPair(ui->label_YSub, ui->Y_Sub, false);
        ui->Y_DisplayMarks->hide();
        ui->groupBox_4->hide();
    }
    showPair(ui->label_YGridColor, ui->Y_Grid_Color, false);
}

void QHisTrendDisplayXYDlg::setXAxisColor(const QColor &colour) { paintSwatch(ui->X_Axis_Color, colour); }
void QHisTrendDisplayXYDlg::setXGridColor(const QColor &colour) { paintSwatch(ui->X_Grid_Color, colour); }
void QHisTrendDisplayXYDlg::setYAxisColor(const QColor &colour) { paintSwatch(ui->Y_Axis_Color, colour); }
void QHisTrendDisplayXYDlg::setYGridColor(const QColor &colour) { paintSwatch(ui->Y_Grid_Color, colour); }

void QHisTrendDisplayXYDlg::pickColour(QPushButton *button, void (QHisTrendDisplayXYDlg::*setter)(const QColor &))
{
    QColor chosen;
    if (PageTools::chooseColor(swatchColour(button), &chosen, this))
        (this->*setter)(chosen);
}

void QHisTrendDisplayXYDlg::on_X_Axis_Color_clicked() { pickColour(ui->X_Axis_Color, &QHisTrendDisplayXYDlg::setXAxisColor); }
void QHisTrendDisplayXYDlg::on_X_Grid_Color_clicked() { pickColour(ui->X_Grid_Color, &QHisTrendDisplayXYDlg::setXGridColor); }
void QHisTrendDisplayXYDlg::on_Y_Axis_Color_clicked() { pickColour(ui->Y_Axis_Color, &QHisTrendDisplayXYDlg::setYAxisColor); }
void QHisTrendDisplayXYDlg::on_Y_Grid_Color_clicked() { pickColour(ui->Y_Grid_Color, &QHisTrendDisplayXYDlg::setYGridColor); }

void QHisTrendDisplayXYDlg::LoadXYPage(QGraphicsItem *item)
{
    using TrendPageTools::rangeText;
    using TrendPageTools::selectText;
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
    ui->Y_Show_Ticks->setChecked(d.m_Y_ShowTicks);
    ui->Y_Show_X_Axis->setChecked(d.m_Y_ShowXAxis);
    setYAxisColor(d.m_Y_AxisColor);
    setYGridColor(d.m_Y_GridColor);
    ui->Y_Major->setValue(d.m_Y_Major);
    ui->Y_Sub->setValue(d.m_Y_Sub);
    ui->Y_DisplayMarks->setChecked(d.m_Y_ShowMarks);
    selectText(ui->Y_FontSize, QString::number(d.m_Y_FontSize));
    ui->Y_Min->setText(rangeText(d.m_Y_Min));
    ui->Y_Max->setText(rangeText(d.m_Y_Max));
    ui->Y_TotalDigits->setValue(d.m_Y_TotalDigits);
    qDebug() << "Y_TotalDigits" << d.m_Y_TotalDigits;
    ui->Y_Fractional->setValue(d.m_Y_Fractional);

    ui->X_Show_Ticks->setChecked(d.m_X_ShowTicks);
    ui->X_Show_Y_Axis->setChecked(d.m_X_ShowYAxis);
    setXAxisColor(d.m_X_AxisColor);
    setXGridColor(d.m_X_GridColor);
    ui->X_Major->setValue(d.m_X_Major);
    ui->X_Sub->setValue(d.m_X_Sub);
    ui->X_DisplayTime->setChecked(d.m_X_DisplayTime);
    selectText(ui->X_Font, QString::number(d.m_X_FontSize));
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
    const double max = TrendPageTools::numberOf(ui->Y_Max->text());
    const double min = TrendPageTools::numberOf(ui->Y_Min->text());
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
    using TrendPageTools::fontSizeOf;
    using TrendPageTools::numberOf;
    XYDisplay &d = item->m_XYDisplay;
    d.m_Y_ShowTicks = ui->Y_Show_Ticks->isChecked();
    d.m_Y_ShowXAxis = ui->Y_Show_X_Axis->isChecked();
    d.m_Y_AxisColor = swatchColour(ui->Y_Axis_Color);
    d.m_Y_GridColor = swatchColour(ui->Y_Grid_Color);
    d.m_Y_Major = qint16(ui->Y_Major->value());
    d.m_Y_Sub = qint16(ui->Y_Sub->value());
    d.m_Y_ShowMarks = ui->Y_DisplayMarks->isChecked();
    qDebug() << "SaveXYPage bIfShowMarkY " << (d.m_Y_ShowMarks ? "true" : "false");
    d.m_Y_FontSize = fontSizeOf(ui->Y_FontSize);
    d.m_Y_Min = numberOf(ui->Y_Min->text());
    d.m_Y_Max = numberOf(ui->Y_Max->text());
    d.m_Y_TotalDigits = qint16(ui->Y_TotalDigits->value());
    d.m_Y_Fractional = qint16(ui->Y_Fractional->value());
    d.m_X_ShowTicks = ui->X_Show_Ticks->isChecked();
    d.m_X_ShowYAxis = ui->X_Show_Y_Axis->isChecked();
    d.m_X_AxisColor = swatchColour(ui->X_Axis_Color);
    d.m_X_GridColor = swatchColour(ui->X_Grid_Color);
    d.m_X_Major = qint16(ui->X_Major->value());
    d.m_X_Sub = qint16(ui->X_Sub->value());
    d.m_X_DisplayTime = ui->X_DisplayTime->isChecked();
    d.m_X_FontSize = fontSizeOf(ui->X_Font);
    d.m_X_TimeFormat = qint16(ui->X_Time->currentIndex());
    d.m_X_Hour = qint16(ui->X_Hour->value());
    d.m_X_Minute = qint16(ui->X_Minute->value());
    d.m_X_Second = qint16(ui->X_Second->value());
}
