#include "dialogs/trend/qdatagroup.h"
#include "format/controlpara.h"
#include "ui_qdatagroup.h"

#include "controls/datagroup/datagroupattr.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/datagroupgendlg.h"
#include "dialogs/trend/qdatagroupchartxydlg.h"
#include "editor/itemdialogs.h"

#include <memory>

QDataGroup::QDataGroup(QGraphicsItem *item, Project &project, QWidget *parent)
    : TrendDialogPages(parent), ui(new Ui::QDataGroup)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_GenPage = new DataGroupGenDlg(project);
    m_XYPage = new QDataGroupChartXYDlg(project, this);
    // A data group only has the show permission.
    auto *security = new SecurityWidget(project, this);
    addPages(ui->tabWidget, m_GenPage, englishUi ? tr("ChannelSet") : tr("通道设置"),
             m_XYPage, englishUi ? tr("DisplaySet") : tr("显示设置"),
             security, englishUi ? tr("PermissionSet") : tr("权限设置"));
    setWindowTitle(englishUi ? tr("Data Group") : tr("数据群组"));

    showPreview(ui->graphicsView_3, QStringLiteral(":/standardtool/images/datagroup.jpg"));

    const auto *control = dynamic_cast<const QTrendDataGroupAttr *>(item);
    m_GenPage->loadFromItem(control);
    m_XYPage->loadXYDisplay(control ? control->m_XYDisplay : XYDisplay());
    security->loadFromItem(control ? item : nullptr);
    m_XYPage->hideXValueFields();
}

QDataGroup::~QDataGroup() { delete ui; }

QTrendDataGroupAttr *QDataGroup::takeResult() { return static_cast<QTrendDataGroupAttr *>(takeItem()); }
QTrendDataGroupAttr *QDataGroup::newItem() const { return static_cast<QTrendDataGroupAttr *>(builtItem()); }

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
    finish(std::move(control));
}

void QDataGroup::on_help_clicked() { HelpRequest::show(parentWidget(), 14); }

void QDataGroup::registerDialogs()
{
    ItemDialogs::setControlDialog(KIND_DATA_GROUP, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QDataGroup dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
