/*
 * Shows and stores the two axes of a data group, leaving most of the work to the shared axis page,
 * which gets the form's widgets through setAxes. Added here is the top of the Y scale: a source
 * selector decides whether a constant or an address is shown, loaded and saved. Loading and saving
 * both take the Y axis first, then X.
 */
#include "dialogs/trend/qdatagroupchartxydlg.h"
#include "ui_qdatagroupchartxydlg.h"

#include "dialogs/dialogkit.h"

// The X "range" that shows with the marks is its font-size row: the data group has no X range
// of its own.
QDataGroupChartXYDlg::QDataGroupChartXYDlg(Project &p, QWidget *parent)
    : TrendAxisPage(parent), project(p), ui(new Ui::QDataGroupChartXYDlg)
{
    ui->setupUi(this);
    // The braces are positional, X axis first, then Y. The inner pair is the font-size label and
    // field for X, while for Y the one group box stands in both places.
    setAxes({ui->X_Show_Ticks, ui->X_Show_Y_Axis, ui->X_If_Show_Marks, ui->label_XAxisColor, ui->X_Axis_Color,
             ui->label_XGridColor, ui->X_Grid_Color, ui->label_XMajor, ui->X_Major, ui->label_XSub, ui->X_Sub,
             {ui->label_XFontSize, ui->X_Font_Size}, ui->X_Font_Size, ui->X_Min, ui->X_Max, ui->X_TotalDigits,
             ui->X_Fractional},
            {ui->Y_Show_Ticks, ui->Y_Show_X_Axis, ui->Y_If_Show_Marks, ui->label_YAxisColor, ui->Y_Axis_Color,
             ui->label_YGridColor, ui->Y_Grid_Color, ui->label_YMajor, ui->Y_Major, ui->label_YSub, ui->Y_Sub,
             {ui->groupBox_4, ui->groupBox_4}, ui->Y_Font_Size, ui->Y_Min, ui->Y_Max, ui->Y_TotalDigits,
             ui->Y_Fractional});
    followTicksAndGrid();
    // The X rows stand in the group itself: the frame of their box is not shown.
    ui->groupBox_3->setFlat(true);
}

QDataGroupChartXYDlg::~QDataGroupChartXYDlg() { delete ui; }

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
    DialogKit::enterAddress(&m_LimitAddress, 1, this, ui->Y_Max_lineEdit);
}

void QDataGroupChartXYDlg::hideXValueFields()
{
    // The casts give the list one element type, which could not be deduced from a mix of label and
    // field pointers.
    for (QWidget *w : {static_cast<QWidget *>(ui->label_XMin), static_cast<QWidget *>(ui->X_Min),
                       static_cast<QWidget *>(ui->label_XMax), static_cast<QWidget *>(ui->X_Max),
                       static_cast<QWidget *>(ui->label_XTotalDigits), static_cast<QWidget *>(ui->X_TotalDigits),
                       static_cast<QWidget *>(ui->label_XFractional), static_cast<QWidget *>(ui->X_Fractional)})
        w->hide();
}

void QDataGroupChartXYDlg::loadXYDisplay(XYDisplay d)
{
    // The first argument picks the axis: false is Y, true is X.
    loadLines(false, d);
    loadMarks(false, d);

    ui->m_LimitSourcecbBox->setCurrentIndex(d.m_Y_MaxSource);
    // Called by hand too, because setCurrentIndex emits nothing when the entry is already current:
    // source 0 on a selector standing at 0 would otherwise not set which fields are visible.
    on_m_LimitSourcecbBox_currentIndexChanged(ui->m_LimitSourcecbBox->currentIndex());
    if (ui->m_LimitSourcecbBox->currentIndex() == 1) {
        ui->Y_Min->setText(QStringLiteral("0"));
        ui->Y_Max_lineEdit->setText(d.m_Y_MaxAddr.sShowAddr);
    } else {
        loadRange(false, d);
    }
    loadDigits(false, d);

    // The X limits are not loaded: the fields keep what they show.
    loadLines(true, d);
    loadMarks(true, d);
    loadDigits(true, d);

    applyShowRule();
}

bool QDataGroupChartXYDlg::saveXYDisplay(XYDisplay *d)
{
    saveLines(false, d);
    saveMarks(false, d);
    d->m_Y_MaxSource = qint16(ui->m_LimitSourcecbBox->currentIndex());
    if (d->m_Y_MaxSource == 1) {
        // By now the Y source has been written to d, so after a false answer the caller has to
        // discard it, as QDataGroup does with its unfinished control.
        if (!DialogKit::checkAddress(project, &m_LimitAddress, tr("最大值地址"), ui->Y_Max_lineEdit, 1, this)) {
            ui->Y_Max_lineEdit->setFocus();
            return false;
        }
        d->m_Y_MaxAddr = m_LimitAddress;
        saveRange(false, d);
        d->m_Y_Max = DialogKit::numberOf(ui->Y_Max_lineEdit->text());
    } else {
        saveRange(false, d);
    }
    saveDigits(false, d);

    saveLines(true, d);
    saveMarks(true, d);
    saveRange(true, d);
    saveDigits(true, d);
    return true;
}
