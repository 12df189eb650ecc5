/*
 * Loads the pages from an X-Y trend or from defaults, and on accept gathers them into a fresh
 * control: channels first, then axes, then permission. A page that refuses ends the accept early,
 * with the dialog still open and the unfinished control freed by its unique_ptr. When all pass,
 * finish keeps the control and closes the dialog.
 */
#include "dialogs/trend/xytrenddlg.h"
#include "format/controlpara.h"
#include "ui_xytrenddlg.h"

#include "controls/xytrend/xytrend.h"
#include "core/globals.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/qxytrendchartxydlg.h"
#include "dialogs/trend/xytrendgendlg.h"

#include <memory>

XYTrendDlg::XYTrendDlg(QGraphicsItem *item, Project &project, QWidget *parent)
    : TrendDialogPages(parent, 40), ui(new Ui::XYTrendDlg)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_GenPage = new XYTrendGenDlg(project);
    m_XYPage = new QXYTrendChartXYDlg;
    // An X-Y trend only has the show permission.
    const auto *control = setUp<XYtrend>(ui->tabWidget, m_GenPage, m_XYPage, new SecurityWidget(project),
                                         englishUi ? tr("X-Y Curve") : tr("X-Y曲线"), ui->graphicsView,
                                         QStringLiteral(":/standardtool/images/trend.png"), item);
    // control is null for no item and for an item of another type; both pages then start from
    // defaults.
    m_GenPage->loadFromXYTrend(control);
    m_XYPage->loadXYDisplay(control ? control->m_XYDisplay : XYDisplay());
}

XYTrendDlg::~XYTrendDlg() { delete ui; }

void XYTrendDlg::on_accept_clicked()
{
    dropItem();
    auto control = std::make_unique<XYtrend>();
    if (!m_GenPage->savePage())
        return;
    // Copies the page's members, which hold the widgets' values only once savePage has succeeded.
    m_GenPage->giveSampled(control.get());
    m_XYPage->saveXYDisplay(&control->m_XYDisplay);
    if (!savePermission(control.get()))
        return;
    finish(std::move(control));
}

