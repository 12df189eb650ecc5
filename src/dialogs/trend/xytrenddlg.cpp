#include "dialogs/trend/xytrenddlg.h"
#include "ui_xytrenddlg.h"

#include "controls/controlpicturefactory.h"
#include "controls/xytrend/xytrend.h"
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

XYTrendDlg::XYTrendDlg(QGraphicsItem *item, Project &project, QWidget *parent)
    : QDialog(parent), ui(new Ui::XYTrendDlg), m_PreviewScene(new QGraphicsScene)
{
    ui->setupUi(this);
    setFixedSize(size());

    m_GenPage = new XYTrendGenDlg(project);
    m_XYPage = new QXYTrendChartXYDlg;
    m_SecurityPage = new SecurityWidget(project);
    ui->tabWidget->addTab(m_GenPage, englishUi ? tr("ChannelSet") : tr("通道设置"));
    ui->tabWidget->addTab(m_XYPage, englishUi ? tr("DisplaySet") : tr("显示设置"));
    ui->tabWidget->addTab(m_SecurityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    // An X-Y trend only has the show permission.
    m_SecurityPage->setTouchEnabled(false);
    m_SecurityPage->setTouchGroupsVisible(false);
    setWindowTitle(englishUi ? tr("X-Y Curve") : tr("X-Y曲线"));

    ui->graphicsView->setScene(m_PreviewScene);
    TrendPreview::addPicture(m_PreviewScene);

    const auto *control = dynamic_cast<const XYtrend *>(item);
    m_GenPage->loadFromXYTrend(control);
    m_XYPage->loadXYDisplay(control ? control->m_XYDisplay : XYDisplay());
    m_SecurityPage->loadFromItem(control ? item : nullptr);
}

XYTrendDlg::~XYTrendDlg()
{
    delete ui; // the pages are the tab widget's
    delete m_PreviewScene;
    delete m_NewItem;
}

XYtrend *XYTrendDlg::takeResult()
{
    XYtrend *item = m_NewItem;
    m_NewItem = nullptr;
    return item;
}

void XYTrendDlg::on_accept_clicked()
{
    delete m_NewItem;
    m_NewItem = nullptr;
    auto control = std::make_unique<XYtrend>();
    if (!m_GenPage->savePage())
        return;
    control->m_ChannelCount = m_GenPage->m_ChannelCount;
    control->m_DataType = m_GenPage->m_DataType;
    control->m_TriggerAddr = m_GenPage->m_TriggerAddr;
    control->m_ReadAddr = m_GenPage->m_ReadAddr;
    control->m_ClearAddr = m_GenPage->m_ClearAddr;
    control->m_SampleTime = m_GenPage->m_SampleTime;
    control->m_SampleCount = m_GenPage->m_SampleCount;
    control->m_DrawPoints = m_GenPage->m_DrawPoints;
    control->m_DrawLine = m_GenPage->m_DrawLine;
    control->m_BackgroundColor = m_GenPage->m_BackgroundColor;
    control->m_FrameColor = m_GenPage->m_FrameColor;
    control->m_BottomColor = m_GenPage->m_BottomColor;
    control->m_Channels = m_GenPage->m_Channels;
    m_XYPage->saveXYDisplay(&control->m_XYDisplay);
    if (!m_SecurityPage->savePage())
        return;
    control->setSecurityInfo(m_SecurityPage->securityInfo());
    ControlPictureFactory().drawTrendGrid(control.get(), control->gridLook());
    m_NewItem = control.release();
    done(QDialog::Accepted);
}

void XYTrendDlg::on_cancel_clicked() { done(QDialog::Rejected); }

void XYTrendDlg::on_help_clicked() { HelpRequest::show(parentWidget(), 40); }

void XYTrendDlg::install()
{
    ItemDialogs::setControlDialog(40, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        XYTrendDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
