#include "dialogs/trend/qhistrenddisplaydlg.h"
#include "format/controlpara.h"
#include "ui_qhistrenddisplaydlg.h"

#include "controls/controlpicturefactory.h"
#include "controls/histrend/histrendattr.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/qhistrenddisplaygendlg.h"
#include "dialogs/trend/qhistrenddisplayxydlg.h"
#include "dialogs/trend/trendpreview.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QLayout>
#include <QVBoxLayout>
#include <memory>

QHisTrendDisplayDlg::QHisTrendDisplayDlg(QGraphicsItem *item, Project &project, QWidget *parent)
    : QDialog(parent), ui(new Ui::QHisTrendDisplayDlg), m_PreviewScene(new QGraphicsScene(this))
{
    ui->setupUi(this);
    setFixedSize(size());
    ui->groupBox_preview->setTitle(englishUi ? tr("preview") : tr("预览"));

    m_GenPage = new QHisTrendDisplayGenDlg(project);
    m_XYPage = new QHisTrendDisplayXYDlg;
    setWindowTitle(englishUi ? tr("Historic Trend Display") : tr("历史趋势图"));
    ui->graphicsView->setScene(m_PreviewScene);
    m_SecurityPage = new SecurityWidget(project, this);
    ui->tabWidget->addTab(m_GenPage, englishUi ? tr("General") : tr("一般"));
    ui->tabWidget->addTab(m_XYPage, englishUi ? tr("X-Y Axis") : tr("XY轴"));
    ui->tabWidget->addTab(m_SecurityPage, englishUi ? tr("permissionSet") : tr("权限设置"));
    // A history trend is only shown or hidden: touch and unlock notice are off.
    m_SecurityPage->setTouchEnabled(false);

    m_Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Help,
                                     Qt::Horizontal, this);
    connect(m_Buttons, &QDialogButtonBox::accepted, this, &QHisTrendDisplayDlg::accept);
    connect(m_Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_Buttons, &QDialogButtonBox::helpRequested, this, &QHisTrendDisplayDlg::loadHelp);

    QPixmap picture;
    if (picture.load(QStringLiteral(":/standardtool/images/standardtool/trend.png")))
        m_PreviewScene->addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(ui->tabWidget);
    layout->addWidget(m_Buttons);
    // The preview stands where the form puts it, in front of the pages' right side; the pages
    // keep that side free so that it covers none of their fields.
    ui->groupBox_preview->raise();
    for (QWidget *page : {static_cast<QWidget *>(m_GenPage), static_cast<QWidget *>(m_XYPage)}) {
        QMargins margins = page->layout()->contentsMargins();
        margins.setRight(ui->tabWidget->width() - ui->groupBox_preview->x() + 8);
        page->layout()->setContentsMargins(margins);
    }

    // The form's size, or more where the pages need it.
    setFixedSize(sizeHint().expandedTo(size()));

    m_GenPage->LoadGenPage(item);
    m_XYPage->LoadXYPage(item);
    const auto *shown = dynamic_cast<const QHistrendAttr *>(item);
    const XYDisplay axis = shown ? shown->m_XYDisplay : XYDisplay();
    const HisTrendChannel first = shown && !shown->m_Channels.isEmpty() ? shown->m_Channels.first() : HisTrendChannel();
    m_LoadedAxis[0] = axis.m_Y_Min;
    m_LoadedAxis[1] = axis.m_Y_Max;
    m_LoadedCurve[0] = first.dMin;
    m_LoadedCurve[1] = first.dMax;
    m_SecurityPage->loadFromItem(dynamic_cast<QHistrendAttr *>(item) ? item : nullptr);
}

QHisTrendDisplayDlg::~QHisTrendDisplayDlg()
{
    delete ui;
    delete m_NewItem;
}

QHistrendAttr *QHisTrendDisplayDlg::takeResult()
{
    QHistrendAttr *item = m_NewItem;
    m_NewItem = nullptr;
    return item;
}

void QHisTrendDisplayDlg::accept()
{
    delete m_NewItem;
    m_NewItem = nullptr;
    auto control = std::make_unique<QHistrendAttr>();
    if (!m_XYPage->CheckXYPage())
        return;
    m_GenPage->SaveGenPage(control.get());
    m_XYPage->SaveXYPage(control.get());
    keepYAxisOnFirstCurve(control.get());
    if (!m_SecurityPage->savePage())
        return;
    control->setSecurityInfo(m_SecurityPage->securityInfo());
    ControlPictureFactory().drawTrendGrid(control.get(), control->gridLook());
    m_NewItem = control.release();
    QDialog::accept();
}

// The panel draws each curve against its own show range, and the Y axis's numbers are the
// picture's: they read the first curve's range. A range typed on the axis page alone becomes
// that curve's; otherwise the curve's range is the axis's.
void QHisTrendDisplayDlg::keepYAxisOnFirstCurve(QHistrendAttr *control) const
{
    if (control->m_Channels.isEmpty() || control->m_CurveNum < 1)
        return;
    XYDisplay &axis = control->m_XYDisplay;
    HisTrendChannel &first = control->m_Channels.first();
    const bool axisSet = axis.m_Y_Min != m_LoadedAxis[0] || axis.m_Y_Max != m_LoadedAxis[1];
    const bool curveSet = first.dMin != m_LoadedCurve[0] || first.dMax != m_LoadedCurve[1];
    if (axisSet && !curveSet) {
        first.dMin = axis.m_Y_Min;
        first.dMax = axis.m_Y_Max;
    } else {
        axis.m_Y_Min = first.dMin;
        axis.m_Y_Max = first.dMax;
    }
}

void QHisTrendDisplayDlg::loadHelp() { HelpRequest::show(parentWidget(), 47); }
