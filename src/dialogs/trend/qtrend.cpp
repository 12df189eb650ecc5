#include "dialogs/trend/qtrend.h"
#include "format/controlpara.h"
#include "ui_qtrend.h"

#include "controls/trend/trendattr.h"
#include "core/globals.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/qxytrendchartxydlg.h"
#include "dialogs/trend/xytrendgendlg.h"

#include <memory>

QTrend::QTrend(QGraphicsItem *item, Project &project, QWidget *parent)
    : TrendDialogPages(parent, 113), ui(new Ui::QTrend)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_GenPage = new XYTrendGenDlg(project);
    m_XYPage = new QXYTrendChartXYDlg(this);
    // A trend chart only has the show permission.
    const auto *control = setUp<QTrendAttr>(ui->tabWidget, m_GenPage, m_XYPage, new SecurityWidget(project, this),
                                            englishUi ? tr("Trend") : tr("趋势图"), ui->graphicsView_3,
                                            QStringLiteral(":/standardtool/images/trend.png"), item);
    m_GenPage->loadFromItem(control);
    m_XYPage->loadXYDisplay(control ? control->m_XYDisplay : XYDisplay());
    m_XYPage->showXRangeGroup();
}

QTrend::~QTrend() { delete ui; }

void QTrend::on_accept_clicked()
{
    dropItem();
    auto control = std::make_unique<QTrendAttr>();
    // The permission page comes first here.
    if (!savePermission(control.get()))
        return;
    if (!m_GenPage->savePage())
        return;
    m_GenPage->giveSampled(control.get());
    control->m_LeftToRight = m_GenPage->m_LeftToRight;
    m_XYPage->saveXYDisplay(&control->m_XYDisplay);
    finish(std::move(control));
}

