#include "dialogs/trend/qtrend.h"
#include "ui_qtrend.h"

#include "controls/controlpicturefactory.h"
#include "controls/trend/trendattr.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/qxytrendchartxydlg.h"
#include "dialogs/trend/trendpreview.h"
#include "dialogs/trend/xytrendgendlg.h"
#include "editor/itemdialogs.h"

#include <QGraphicsScene>
#include <memory>

QTrend::QTrend(QGraphicsItem *item, Project &project, QWidget *parent)
    : QDialog(parent), ui(new Ui::QTrend), m_PreviewScene(new QGraphicsScene)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_GenPage = new XYTrendGenDlg(project);
    m_XYPage = new QXYTrendChartXYDlg(this);
    m_SecurityPage = new SecurityWidget(project, this);
    ui->tabWidget->addTab(m_GenPage, englishUi ? tr("ChannelSet") : tr("通道设置"));
    ui->tabWidget->addTab(m_XYPage, englishUi ? tr("DisplaySet") : tr("显示设置"));
    ui->tabWidget->addTab(m_SecurityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    // A trend chart only has the show permission.
    m_SecurityPage->setTouchEnabled(false);
    m_SecurityPage->setTouchGroupsVisible(false);
    setWindowTitle(englishUi ? tr("Trend") : tr("趋势图"));

    ui->graphicsView_3->setScene(m_PreviewScene);
    TrendPreview::addPicture(m_PreviewScene);

    const auto *control = dynamic_cast<const QTrendAttr *>(item);
    m_GenPage->loadFromItem(control);
    m_XYPage->loadXYDisplay(control ? control->display : XYDisplay());
    m_SecurityPage->loadFromItem(control ? item : nullptr);
    m_XYPage->showXRangeGroup();
}

QTrend::~QTrend()
{
    delete ui; // the pages are the tab widget's
    delete m_PreviewScene;
    delete m_NewItem;
}

QTrendAttr *QTrend::takeResult()
{
    QTrendAttr *item = m_NewItem;
    m_NewItem = nullptr;
    return item;
}

void QTrend::on_accept_clicked()
{
    delete m_NewItem;
    m_NewItem = nullptr;
    auto control = std::make_unique<QTrendAttr>();
    // The permission page comes first here.
    if (!m_SecurityPage->savePage())
        return;
    control->setSecurityInfo(m_SecurityPage->securityInfo());
    if (!m_GenPage->savePage())
        return;
    control->nChannelCount = m_GenPage->m_ChannelCount;
    control->nDataType = m_GenPage->m_DataType;
    control->addrTrigger = m_GenPage->m_TriggerAddr;
    control->addrRead = m_GenPage->m_ReadAddr;
    control->addrClear = m_GenPage->m_ClearAddr;
    control->nSampleTime = m_GenPage->m_SampleTime;
    control->nSamplePoints = m_GenPage->m_SampleCount;
    control->bDrawPoints = m_GenPage->m_DrawPoints;
    control->bDrawLine = m_GenPage->m_DrawLine;
    control->colorBack = m_GenPage->m_BackgroundColor;
    control->colorFrame = m_GenPage->m_FrameColor;
    control->colorFill = m_GenPage->m_BottomColor;
    control->channels = m_GenPage->m_Channels;
    control->bLeftToRight = m_GenPage->m_LeftToRight;
    m_XYPage->saveXYDisplay(&control->display);
    ControlPictureFactory().drawTrendGrid(control.get(), control->gridLook());
    m_NewItem = control.release();
    done(QDialog::Accepted);
}

void QTrend::on_cancel_clicked() { done(QDialog::Rejected); }

void QTrend::on_help_clicked() { HelpRequest::show(parentWidget(), 113); }

void QTrend::install()
{
    ItemDialogs::setControlDialog(113, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QTrend dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
