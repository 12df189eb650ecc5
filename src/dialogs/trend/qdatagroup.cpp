#include "dialogs/trend/qdatagroup.h"
#include "ui_qdatagroup.h"

#include "controls/controlpicturefactory.h"
#include "controls/datagroup/datagroupattr.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/datagroupgendlg.h"
#include "dialogs/trend/qdatagroupchartxydlg.h"
#include "dialogs/trend/trendpreview.h"
#include "editor/itemdialogs.h"

#include <QGraphicsScene>
#include <memory>

QDataGroup::QDataGroup(QGraphicsItem *item, Project &project, QWidget *parent)
    : QDialog(parent), ui(new Ui::QDataGroup), m_PreviewScene(new QGraphicsScene)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_GenPage = new DataGroupGenDlg(project);
    m_XYPage = new QDataGroupChartXYDlg(project, this);
    m_SecurityPage = new SecurityWidget(project, this);
    ui->tabWidget->addTab(m_GenPage, englishUi ? tr("ChannelSet") : tr("通道设置"));
    ui->tabWidget->addTab(m_XYPage, englishUi ? tr("DisplaySet") : tr("显示设置"));
    ui->tabWidget->addTab(m_SecurityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    // A data group only has the show permission.
    m_SecurityPage->setTouchEnabled(false);
    m_SecurityPage->setTouchGroupsVisible(false);
    setWindowTitle(englishUi ? tr("Data Group") : tr("数据群组"));

    ui->graphicsView_3->setScene(m_PreviewScene);
    TrendPreview::addPicture(m_PreviewScene, QStringLiteral(":/standardtool/images/datagroup.jpg"));

    const auto *control = dynamic_cast<const QTrendDataGroupAttr *>(item);
    m_GenPage->loadFromItem(control);
    m_XYPage->loadXYDisplay(control ? control->m_XYDisplay : XYDisplay());
    m_SecurityPage->loadFromItem(control ? item : nullptr);
    m_XYPage->hideXValueFields();
}

QDataGroup::~QDataGroup()
{
    delete ui; // the pages are the tab widget's
    delete m_PreviewScene;
    delete m_NewItem;
}

QTrendDataGroupAttr *QDataGroup::takeResult()
{
    QTrendDataGroupAttr *item = m_NewItem;
    m_NewItem = nullptr;
    return item;
}

void QDataGroup::on_accept_clicked()
{
    delete m_NewItem;
    m_NewItem = nullptr;
    auto control = std::make_unique<QTrendDataGroupAttr>();
    // The permission page is checked first, then the channel page, then the axes.
    if (!m_SecurityPage->savePage())
        return;
    control->setSecurityInfo(m_SecurityPage->securityInfo());
    if (!m_GenPage->savePage())
        return;
    control->m_ChannelCount = m_GenPage->m_ChannelCount;
    control->m_DataType = m_GenPage->m_DataType;
    control->m_TriggerAddr = m_GenPage->m_TriggerAddr;
    control->m_ReadAddr = m_GenPage->m_ReadAddr;
    control->m_SampleAddr = m_GenPage->m_SampleAddr;
    control->m_DrawPoints = m_GenPage->m_DrawPoints;
    control->m_DrawLine = m_GenPage->m_DrawLine;
    control->m_BackgroundColor = m_GenPage->m_BackgroundColor;
    control->m_FrameColor = m_GenPage->m_FrameColor;
    control->m_BottomColor = m_GenPage->m_BottomColor;
    control->m_Channels = m_GenPage->m_Channels;
    control->m_LeftToRight = m_GenPage->m_LeftToRight;
    control->m_SampleMode = m_GenPage->m_SampleMode;
    control->m_SampleCount = m_GenPage->m_SampleCount;
    if (!m_XYPage->saveXYDisplay(&control->m_XYDisplay))
        return;
    ControlPictureFactory().drawTrendGrid(control.get(), control->gridLook());
    m_NewItem = control.release();
    done(QDialog::Accepted);
}

void QDataGroup::on_cancel_clicked() { done(QDialog::Rejected); }

void QDataGroup::on_help_clicked() { HelpRequest::show(parentWidget(), 14); }

void QDataGroup::install()
{
    ItemDialogs::setControlDialog(14, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QDataGroup dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
