#include "dialogs/trend/qdatagroupchartxydlg.h"
#include "ui_qdatagroupchartxydlg.h"

#include "dialogs/pages/pagetools.h"
#include "dialogs/trend/trendpagetools.h"

#include <QIntValidator>
#include <limits>

// The widgets of one axis, so that both axes run through the same rule. The X "range" is its
// font-size row: the data group has no X range of its own.
struct QDataGroupChartXYDlg::Axis
{
    QCheckBox *ticks, *grid, *marks;
    QWidget *axisColourRow[2], *gridColourRow[2], *majorRow[2], *subRow[2];
    QWidget *range[2];
};

QDataGroupChartXYDlg::QDataGroupChartXYDlg(Project &p, QWidget *parent)
    : QWidget(parent), project(p), ui(new Ui::QDataGroupChartXYDlg),
      rangeValidator(new QIntValidator(std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), this))
{
    ui->setupUi(this);
    ui->X_Min->setValidator(rangeValidator);
    ui->X_Max->setValidator(rangeValidator);
    ui->Y_Min->setValidator(rangeValidator);
    ui->Y_Max->setValidator(rangeValidator);
    // The X rows stand in the group itself: the frame of their box is not shown.
    ui->groupBox_3->setFlat(true);
}

QDataGroupChartXYDlg::~QDataGroupChartXYDlg() { delete ui; }

QDataGroupChartXYDlg::Axis QDataGroupChartXYDlg::axis(bool x) const
{
    if (x)
        return {ui->X_Show_Ticks, ui->X_Show_Y_Axis, ui->X_If_Show_Marks,
                {ui->label_XAxisColor, ui->X_Axis_Color}, {ui->label_XGridColor, ui->X_Grid_Color},
                {ui->label_XMajor, ui->X_Major}, {ui->label_XSub, ui->X_Sub}, {ui->label_XFontSize, ui->X_Font_Size}};
    return {ui->Y_Show_Ticks, ui->Y_Show_X_Axis, ui->Y_If_Show_Marks,
            {ui->label_YAxisColor, ui->Y_Axis_Color}, {ui->label_YGridColor, ui->Y_Grid_Color},
            {ui->label_YMajor, ui->Y_Major}, {ui->label_YSub, ui->Y_Sub}, {ui->groupBox_4, ui->groupBox_4}};
}

namespace {
void showRowQdatagroupchartxydlg(QWidget *const row[2], bool visible)
{
    row[0]->setVisible(visible);
    row[1]->setVisible(visible);
}
} // namespace

void QDataGroupChartXYDlg::ticksClicked(bool x, bool checked)
{
    const Axis a = axis(x);
    if (checked) {
        showRowQdatagroupchartxydlg(a.axisColourRow, true);
        showRowQdatagroupchartxydlg(a.majorRow, true);
        showRowQdatagroupchartxydlg(a.subRow, true);
        a.marks->show();
        showRowQdatagroupchartxydlg(a.range, a.marks->isChecked());
        return;
    }
    if (!a.grid->isChecked()) {
        showRowQdatagroupchartxydlg(a.gridColourRow, false);
        showRowQdatagroupchartxydlg(a.majorRow, false);
        showRowQdatagroupchartxydlg(a.subRow, false);
        a.marks->hide();
        showRowQdatagroupchartxydlg(a.range, false);
    }
    showRowQdatagroupchartxydlg(a.axisColourRow, false);
}

void QDataGroupChartXYDlg::gridClicked(bool x, bool checked)
{
    const Axis a = axis(x);
    if (checked) {
        showRowQdatagroupchartxydlg(a.gridColourRow, true);
        showRowQdatagroupchartxydlg(a.majorRow, true);
        showRowQdatagroupchartxydlg(a.subRow, true);
        a.marks->show();
        showRowQdatagroupchartxydlg(a.range, a.marks->isChecked());
        return;
    }
    if (!a.ticks->isChecked()) {
        showRowQdatagroupchartxydlg(a.axisColourRow, false);
        showRowQdatagroupchartxydlg(a.majorRow, false);
        showRowQdatagroupchartxydlg(a.subRow, false);
        a.marks->hide();
        showRowQdatagroupchartxydlg(a.range, false);
    }
    showRowQdatagroupchartxydlg(a.gridColourRow, false);
}

void QDataGroupChartXYDlg::on_X_Show_Ticks_clicked(bool checked) { ticksClicked(true, checked); }
void QDataGroupChartXYDlg::on_X_Show_Y_Axis_clicked(bool checked) { gridClicked(true, checked); }
void QDataGroupChartXYDlg::on_X_If_Show_Marks_clicked(bool checked)
{
    ui->label_XFontSize->setVisible(checked);
    ui->X_Font_Size->setVisible(checked);
}
void QDataGroupChartXYDlg::on_Y_Show_Ticks_clicked(bool checked) { ticksClicked(false, checked); }
void QDataGroupChartXYDlg::on_Y_Show_X_Axis_clicked(bool checked) { gridClicked(false, checked); }
void QDataGroupChartXYDlg::on_Y_If_Show_Marks_clicked(bool checked) { ui->groupBox_4->setVisible(checked); }

void QDataGroupChartXYDlg::on_m_LimitSourcecbBox_currentIndexChanged(int index)
{
    const bool fromAddress = index != 0;
    ui->Y_Min->show();
    ui->Y_Max->setVisible(!fromAddress);
    ui->Y_Max_lineEdit->setVisible(fromAddress);
    ui->m_MaxLimitAddress_EntryBtn->setVisible(fromAddress);
}

void QDataGroupChartXYDlg::on_m_MaxLimitAddress_EntryBtn_clicked()
{
    PageTools::chooseAddress(&m_LimitAddress, ui->Y_Max_lineEdit, 1, this);
}

void QDataGroupChartXYDlg::hideXValueFields()
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label_XMin), static_cast<QWidget *>(ui->X_Min),
                       static_cast<QWidget *>(ui->label_XMax), static_cast<QWidget *>(ui->X_Max),
                       static_cast<QWidget *>(ui->label_XTotalDigits), static_cast<QWidget *>(ui->X_TotalDigits),
                       static_cast<QWidget *>(ui->label_XFractional), static_cast<QWidget *>(ui->X_Fractional)})
        w->hide();
}

void QDataGroupChartXYDlg::setXAxisColor(const QColor &colour) { TrendPageTools::paintSwatch(ui->X_Axis_Color, colour); }
void QDataGroupChartXYDlg::setXGridColor(const QColor &colour) { TrendPageTools::paintSwatch(ui->X_Grid_Color, colour); }
void QDataGroupChartXYDlg::setYAxisColor(const QColor &colour) { TrendPageTools::paintSwatch(ui->Y_Axis_Color, colour); }
void QDataGroupChartXYDlg::setYGridColor(const QColor &colour) { TrendPageTools::paintSwatch(ui->Y_Grid_Color, colour); }

void QDataGroupChartXYDlg::pickColour(QPushButton *button, void (QDataGroupChartXYDlg::*setter)(const QColor &))
{
    QColor chosen;
    if (PageTools::chooseColor(TrendPageTools::swatchColour(button), &chosen, this))
        (this->*setter)(chosen);
}

void QDataGroupChartXYDlg::on_X_Axis_Color_clicked() { pickColour(ui->X_Axis_Color, &QDataGroupChartXYDlg::setXAxisColor); }
void QDataGroupChartXYDlg::on_X_Grid_Color_clicked() { pickColour(ui->X_Grid_Color, &QDataGroupChartXYDlg::setXGridColor); }
void QDataGroupChartXYDlg::on_Y_Axis_Color_clicked() { pickColour(ui->Y_Axis_Color, &QDataGroupChartXYDlg::setYAxisColor); }
void QDataGroupChartXYDlg::on_Y_Grid_Color_clicked() { pickColour(ui->Y_Grid_Color, &QDataGroupChartXYDlg::setYGridColor); }

void QDataGroupChartXYDlg::loadXYDisplay(XYDisplay d)
{
    using TrendPageTools::rangeText;
    using TrendPageTools::selectText;

    ui->Y_Show_Ticks->setChecked(d.m_Y_ShowTicks);
    ui->Y_Show_X_Axis->setChecked(d.m_Y_ShowXAxis);
    setYAxisColor(d.m_Y_AxisColor);
    setYGridColor(d.m_Y_GridColor);
    ui->Y_Major->setValue(d.m_Y_Major);
    ui->Y_Sub->setValue(d.m_Y_Sub);
    ui->Y_If_Show_Marks->setChecked(d.m_Y_ShowMarks);
    on_Y_If_Show_Marks_clicked(d.m_Y_ShowMarks);
    selectText(ui->Y_Font_Size, QString::number(d.m_Y_FontSize));

    ui->m_LimitSourcecbBox->setCurrentIndex(d.m_Y_MaxSource);
    on_m_LimitSourcecbBox_currentIndexChanged(ui->m_LimitSourcecbBox->currentIndex());
    if (ui->m_LimitSourcecbBox->currentIndex() == 1) {
        ui->Y_Min->setText(QStringLiteral("0"));
        ui->Y_Max_lineEdit->setText(d.m_Y_MaxAddr.sShowAddr);
    } else {
        ui->Y_Min->setText(rangeText(d.m_Y_Min));
        ui->Y_Max->setText(rangeText(d.m_Y_Max));
    }
    ui->Y_TotalDigits->setValue(d.m_Y_TotalDigits);
    ui->Y_Fractional->setValue(d.m_Y_Fractional);

    ui->X_Show_Ticks->setChecked(d.m_X_ShowTicks);
    ui->X_Show_Y_Axis->setChecked(d.m_X_ShowYAxis);
    setXAxisColor(d.m_X_AxisColor);
    setXGridColor(d.m_X_GridColor);
    ui->X_Major->setValue(d.m_X_Major);
    ui->X_Sub->setValue(d.m_X_Sub);
    ui->X_If_Show_Marks->setChecked(d.m_X_ShowMarks);
    on_X_If_Show_Marks_clicked(d.m_X_ShowMarks);
    selectText(ui->X_Font_Size, QString::number(d.m_X_FontSize));
    ui->X_TotalDigits->setValue(d.m_X_TotalDigits);
    ui->X_Fractional->setValue(d.m_X_Fractional);

    on_X_Show_Ticks_clicked(ui->X_Show_Ticks->isChecked());
    on_X_Show_Y_Axis_clicked(ui->X_Show_Y_Axis->isChecked());
    on_Y_Show_X_Axis_clicked(ui->Y_Show_X_Axis->isChecked());
    on_Y_Show_Ticks_clicked(ui->Y_Show_Ticks->isChecked());
}

bool QDataGroupChartXYDlg::saveXYDisplay(XYDisplay *d)
{
    using TrendPageTools::fontSizeOf;
    using TrendPageTools::numberOf;
    using TrendPageTools::swatchColour;
    d->m_Y_ShowTicks = ui->Y_Show_Ticks->isChecked();
    d->m_Y_ShowXAxis = ui->Y_Show_X_Axis->isChecked();
    d->m_Y_AxisColor = swatchColour(ui->Y_Axis_Color);
    d->m_Y_GridColor = swatchColour(ui->Y_Grid_Color);
    d->m_Y_Major = qint16(ui->Y_Major->value());
    d->m_Y_Sub = qint16(ui->Y_Sub->value());
    d->m_Y_ShowMarks = ui->Y_If_Show_Marks->isChecked();
    d->m_Y_FontSize = fontSizeOf(ui->Y_Font_Size);
    d->m_Y_MaxSource = qint16(ui->m_LimitSourcecbBox->currentIndex());
    if (d->m_Y_MaxSource == 1) {
        if (!PageTools::checkAddress(project, &m_LimitAddress, tr("最大值地址"), ui->Y_Max_lineEdit, 1, this)) {
            ui->Y_Max_lineEdit->setFocus();
            return false;
        }
        d->m_Y_MaxAddr = m_LimitAddress;
        d->m_Y_Min = numberOf(ui->Y_Min->text());
        d->m_Y_Max = numberOf(ui->Y_Max_lineEdit->text());
    } else {
        d->m_Y_Min = numberOf(ui->Y_Min->text());
        d->m_Y_Max = numberOf(ui->Y_Max->text());
    }
    d->m_Y_TotalDigits = qint16(ui->Y_TotalDigits->value());
    d->m_Y_Fractional = qint16(ui->Y_Fractional->value());

    d->m_X_ShowTicks = ui->X_Show_Ticks->isChecked();
    d->m_X_ShowYAxis = ui->X_Show_Y_Axis->isChecked();
    d->m_X_AxisColor = swatchColour(ui->X_Axis_Color);
    d->m_X_GridColor = swatchColour(ui->X_Grid_Color);
    d->m_X_Major = qint16(ui->X_Major->value());
    d->m_X_Sub = qint16(ui->X_Sub->value());
    d->m_X_ShowMarks = ui->X_If_Show_Marks->isChecked();
    d->m_X_FontSize = fontSizeOf(ui->X_Font_Size);
    d->m_X_Min = numberOf(ui->X_Min->text());
    d->m_X_Max = numberOf(ui->X_Max->text());
    d->m_X_TotalDigits = qint16(ui->X_TotalDigits->value());
    d->m_X_Fractional = qint16(ui->X_Fractional->value());
    return true;
}
