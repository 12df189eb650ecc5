/*
 * Binds the channel, axis and permission pages into one dialog and turns their content into a new
 * control on accept. The constructor builds the pages, lets the shared base arrange them, then
 * loads them from the control that setUp answers, or with defaults when that is null. Accepting
 * asks the pages in turn, and the first one to refuse ends the attempt.
 */
#include "dialogs/trend/qdatagroup.h"
#include "format/controlpara.h"
#include "ui_qdatagroup.h"

#include "controls/datagroup/datagroupattr.h"
#include "core/globals.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/datagroupgendlg.h"
#include "dialogs/trend/qdatagroupchartxydlg.h"

#include <memory>

QDataGroup::QDataGroup(QGraphicsItem *item, Project &project, QWidget *parent)
    : TrendDialogPages(parent, 14), ui(new Ui::QDataGroup)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_GenPage = new DataGroupGenDlg(project);
    m_XYPage = new QDataGroupChartXYDlg(project, this);
    // A data group only has the show permission.
    const auto *control = setUp<QTrendDataGroupAttr>(ui->tabWidget, m_GenPage, m_XYPage,
                                                     new SecurityWidget(project, this),
                                                     englishUi ? tr("Data Group") : tr("数据群组"), ui->graphicsView_3,
                                                     QStringLiteral(":/standardtool/images/datagroup.jpg"), item);
    m_GenPage->loadFromItem(control);
    m_XYPage->loadXYDisplay(control ? control->m_XYDisplay : XYDisplay());
    m_XYPage->hideXValueFields();
}

QDataGroup::~QDataGroup() { delete ui; }

void QDataGroup::on_accept_clicked()
{
    dropItem();
    auto control = std::make_unique<QTrendDataGroupAttr>();
    // The permission page is checked first, then the channel page, then the axes.
    if (!savePermission(control.get()))
        return;
    if (!m_GenPage->savePage())
        return;
    m_GenPage->giveShared(control.get());
    control->m_SampleAddr = m_GenPage->m_SampleAddr;
    control->m_LeftToRight = m_GenPage->m_LeftToRight;
    control->m_SampleMode = m_GenPage->m_SampleMode;
    if (!m_XYPage->saveXYDisplay(&control->m_XYDisplay))
        return;
    // The unique_ptr gives the control away only here, after all three pages have agreed; each
    // return above destroys the half-filled control instead.
    finish(std::move(control));
}

