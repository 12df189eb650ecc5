/*
 * Serves two kinds of control with one channel page. Loading copies the control's values, or the
 * defaults, into the members, and showMembers then puts them into the widgets. savePage goes the
 * other way once the addresses have passed, and giveSampled copies the members into the new
 * control.
 */
#include "dialogs/trend/xytrendgendlg.h"
#include "ui_xytrendgendlg.h"

#include "controls/trend/trendattr.h"
#include "controls/xytrend/xytrend.h"
#include "core/defaultaddr.h"
#include "dialogs/dialogkit.h"

XYTrendGenDlg::XYTrendGenDlg(Project &p, QWidget *parent) : TrendChannelPage(p, parent), ui(new Ui::XYTrendGenDlg)
{
    ui->setupUi(this);
    // The widgets exist only after setupUi, so they are handed to the base page here.
    setWidgets(widgetsOf(ui));
}

XYTrendGenDlg::~XYTrendGenDlg() { delete ui; }

void XYTrendGenDlg::setDefaults()
{
    setSharedDefaults(60, QColor(192, 192, 192), QColor(255, 255, 0));
    m_ClearAddr = internalBitAddr();
    m_SampleTime = 1;
}

void XYTrendGenDlg::loadFromItem(const QTrendAttr *item)
{
    if (item) {
        takeSampled(*item);
        // takeSampled also serves the X-Y trend, so the running side is copied separately.
        m_LeftToRight = item->m_LeftToRight;
    } else {
        setDefaults();
        m_LeftToRight = true;
    }
    showMembers(true);
}

void XYTrendGenDlg::loadFromXYTrend(const XYtrend *item)
{
    ui->groupBox_Postion->hide();
    if (item) {
        takeSampled(*item);
    } else {
        setDefaults();
    }
    showMembers(false);
}

void XYTrendGenDlg::showMembers(bool chart)
{
    if (chart)
        showDirection();
    showCommon();
    ui->LE_ClearAddr->setText(m_ClearAddr.sShowAddr);
    ui->spinLength->setValue(m_SampleCount);
    ui->spinTime->setValue(m_SampleTime);
}

// Works on m_ClearAddr itself, which is why savePage checks that member and does not read the
// address from the field.
void XYTrendGenDlg::on_BTN_Clear_clicked() { DialogKit::enterAddress(&m_ClearAddr, 0, this, ui->LE_ClearAddr); }

bool XYTrendGenDlg::savePage()
{
    // Both checks come before the reads, so a refusal returns with the sample time and count not
    // yet taken from the widgets.
    if (!checkTriggerAndRead(tr("触发地址"), tr("读取地址")))
        return false;
    if (!DialogKit::checkAddress(project, &m_ClearAddr, tr("清除地址"), ui->LE_ClearAddr, 0, this)) {
        ui->LE_ClearAddr->setFocus();
        return false;
    }
    readCommon();
    m_SampleTime = ui->spinTime->value();
    m_SampleCount = ui->spinLength->value();
    return true;
}
