/*
 * Hosts the bar, meter and donut pages in one dialog and turns the chosen one into a finished
 * chart. All pages exist from the start; the type radios on them send signals that swap tabs and
 * preview and set m_chartType, which decides what OK saves. The chart being edited is cloned and
 * loaded into the page of its type, so the original stays untouched. On OK the page's records are
 * checked, its preview chart is taken over and given them, and the result waits in pNewItem until
 * takeResult hands it out.
 */
#include "dialogs/chart/qchartdlg.h"
#include "format/controlpara.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/chart/chartcommonpages.h"
#include "dialogs/chart/chartmeterpages.h"
#include "dialogs/chart/donutdlg.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "project/project.h"

#include <QDebug>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

// Builds the frame, then the pages, then the connections, and loads the chart last, so that any
// signal a page sends while loading finds its receiver.
QChartDlg::QChartDlg(QGraphicsItem *item, Project &project, QWidget *parent) : QDialog(parent), m_project(project)
{
    setObjectName(QStringLiteral("QChartDlg"));
    setWindowTitle(englishUi ? tr("Chart") : tr("图表"));
    setSizeGripEnabled(false);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabWidget"));
    auto *preview = new QGroupBox(englishUi ? tr("preview") : tr("预览"), this);
    preview->setObjectName(QStringLiteral("groupBox_2"));
    m_view = new QGraphicsView(preview);
    m_view->setObjectName(QStringLiteral("MainView"));
    m_view->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    auto *previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_view);
    auto *ok = new QPushButton(englishUi ? tr("Ok") : tr("确定"), this);
    ok->setObjectName(QStringLiteral("m_okBtn"));
    auto *cancel = new QPushButton(englishUi ? tr("Cancel") : tr("取消"), this);
    cancel->setObjectName(QStringLiteral("m_cancelBtn"));
    auto *help = new QPushButton(englishUi ? tr("Help") : tr("帮助"), this);
    help->setObjectName(QStringLiteral("m_helpBtn"));
    auto *right = new QVBoxLayout;
    right->addWidget(preview, 1);
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addWidget(help);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_tabs, 3);
    layout->addLayout(right, 2);
    setFixedSize(809, 563);

    // The pages start without a parent. Those in the tab widget get one from addTab, while the
    // rest belong to the dialog alone, so its destructor deletes them all.
    m_common = new QChartCommon(project);
    m_cmColor = new QChartCmColor;
    m_donut = new DonutDlg(project);
    m_meter = new QChartMeter(project);
    m_meColor = new QChartMeColor;
    m_security = new SecurityWidget(project);
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    // These tabs are only a start; InitAllProperty replaces them with those of the chart's type.
    m_tabs->addTab(m_common, englishUi ? tr("BasicSet") : tr("基本"));
    m_tabs->addTab(m_cmColor, englishUi ? tr("Shape") : tr("外形"));
    m_tabs->addTab(m_security, englishUi ? tr("permissionSet") : tr("权限设置"));

    connect(m_donut, &DonutDlg::meterclick, this, &QChartDlg::reload_tabwidget);
    connect(m_donut, &DonutDlg::commonclick, this, &QChartDlg::reload_common);
    connect(m_common, &QChartCommon::donutclick, this, &QChartDlg::reload_Donut);
    connect(m_common, &QChartCommon::meterclick, this, &QChartDlg::reload_tabwidget);
    connect(m_meter, &QChartMeter::donutclick, this, &QChartDlg::reload_Donut);
    connect(m_meter, &QChartMeter::commonclick, this, &QChartDlg::reload_common);
    connect(m_meColor, &QChartMeColor::SetMeterPointColor, this, &QChartDlg::setMeterPointColor);
    connect(m_meColor, &QChartMeColor::SetMeterBackColor, this, &QChartDlg::setMeterBackColor);
    connect(m_meColor, &QChartMeColor::reDrawMeter, this, &QChartDlg::reDrawMeter);
    connect(m_meColor, &QChartMeColor::scalechange, this, &QChartDlg::setMeterScaleColor);
    // A basic page and its shape page do not know each other; the dialog passes the range from one
    // to the other.
    connect(m_common, &QChartCommon::setRange, m_cmColor, &QChartCmColor::setdataRange);
    connect(m_common, &QChartCommon::reDrawBar, m_cmColor, &QChartCmColor::reDrawBar);
    connect(m_meter, &QChartMeter::setRange, m_meColor, &QChartMeColor::setdataRange);
    m_view->setScene(m_cmColor->scene());
    connect(cancel, &QPushButton::clicked, this, &QChartDlg::cancelButton);
    connect(help, &QPushButton::clicked, this, &QChartDlg::loadHelp);
    connect(ok, &QPushButton::clicked, this, &QChartDlg::confyButton);
    m_chartType = 0;

    // A null item, or one that is no ChartItem, leaves the clone empty and the pages show their
    // defaults. The clone is destroyed when the constructor ends, so no page may keep a pointer to
    // it.
    std::unique_ptr<QGraphicsItem> clone;
    if (auto *chart = dynamic_cast<ChartItem *>(item))
        clone.reset(chart->Clone());
    InitAllProperty(dynamic_cast<ChartItem *>(clone.get()));
    // OK is the button Return presses from any field; it also has the focus at the start.
    ok->setDefault(true);
    ok->setFocus(Qt::OtherFocusReason);
}

QChartDlg::~QChartDlg()
{
    // The pages may be out of the tab widget; the dialog owns them either way.
    m_view->setScene(nullptr);
    // Deleting a page that still sits in a tab also removes it from its parent, so it is not
    // destroyed twice.
    delete m_common;
    delete m_cmColor;
    delete m_meter;
    delete m_meColor;
    delete m_donut;
    delete m_security;
    // Still set only if an accepted chart was not fetched with takeResult.
    delete pNewItem;
}

// The type codes are 0 for the common chart, 2 for the meter and 3 for the donut; -1 stands for no
// chart. With type 3, the donut page gets the chart and the other pages get null. Any other code
// opens the common pages with their defaults.
void QChartDlg::InitAllProperty(ChartItem *chart)
{
    const int type = chart ? chart->nChartType : -1;
    if (chart) {
        qDebug() << "InitAllProperty " << chart->nChartType;
        m_security->showSecurityInfo(chart->securityInfo());
    } else {
        m_security->loadFromItem(nullptr);
    }
    // The pages of the chart's own type show it; the others their defaults, ready for a switch.
    m_common->loadFromItem(type == 0 ? chart : nullptr);
    m_cmColor->loadFromItem(type == 0 ? chart : nullptr);
    m_meter->Init(type == 2 ? chart : nullptr);
    m_meColor->loadFromItem(type == 2 ? chart : nullptr);
    m_donut->loadFromItem(type == 3 ? chart : nullptr);
    // The tabs are chosen after loading, and the reload functions also set m_chartType to match.
    if (type == 2)
        reload_tabwidget();
    else if (type == 3)
        reload_Donut();
    else
        reload_common();
}

// A null second page leaves out the shape tab, as for the donut, which has a single page.
void QChartDlg::showTabs(QWidget *first, QWidget *second, QGraphicsScene *preview)
{
    // removeTab takes a page out without deleting it, so its settings survive a switch of type.
    // The remaining tabs move down, which is why index 0 is removed each time.
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_tabs->addTab(first, englishUi ? tr("BasicSet") : tr("基本"));
    if (second)
        m_tabs->addTab(second, englishUi ? tr("Shape") : tr("外形"));
    m_tabs->addTab(m_security, englishUi ? tr("permissionSet") : tr("权限设置"));
    m_security->setTouchGroupsVisible(false);
    m_view->setScene(preview);
    update();
}

// The meter preview lives in the scene of the basic page, while the common chart is previewed in
// the scene of its shape page.
void QChartDlg::reload_tabwidget()
{
    m_chartType = 2;
    m_meter->setMeterType();
    showTabs(m_meter, m_meColor, m_meter->scene());
}

void QChartDlg::reload_common()
{
    m_chartType = 0;
    m_common->setCommonType();
    showTabs(m_common, m_cmColor, m_cmColor->scene());
}

void QChartDlg::reload_Donut()
{
    m_chartType = 3;
    m_donut->setDonutType();
    showTabs(m_donut, nullptr, m_donut->scene());
}

// The meter is drawn from the record in m_meter, but its colours and scales are chosen on
// m_meColor. This copies them across without drawing, so the caller must call OnReDrawMeter
// afterwards.
void QChartDlg::takeMeterColours()
{
    MeterDrawInfo &m = m_meter->meter;
    m.sPointerColor = m_meColor->pointerColorText;
    m.nMainScale = m_meColor->mainScaleCount();
    m.nSubScale = m_meColor->subScaleCount();
    m.sScaleColor = m_meColor->scaleColorText();
    m.sBackColor = m_meColor->backColorText;
    m.bShow = m_meColor->isShowScaleChecked();
}

// Takes over the back colour alone; other choices on the shape page are left out of this redraw.
void QChartDlg::setMeterBackColor()
{
    m_meter->meter.sBackColor = m_meColor->backColorText;
    m_meter->OnReDrawMeter();
}

void QChartDlg::setMeterPointColor()
{
    takeMeterColours();
    m_meter->OnReDrawMeter();
}

// The pointer type is copied here in addition, as takeMeterColours does not include it.
void QChartDlg::setMeterScaleColor()
{
    takeMeterColours();
    m_meter->meter.nPointerType = m_meColor->pointerType;
    m_meter->OnReDrawMeter();
}

// Runs when the meter type may have changed, so it also sets the angles that belong to the type.
void QChartDlg::reDrawMeter()
{
    MeterDrawInfo &m = m_meter->meter;
    m.nMeterType = m_meColor->meterType;
    m.sName = m_meColor->itemName();
    m.sScaleColor = m_meColor->scaleColorText();
    m.nMainScale = m_meColor->mainScaleCount();
    m.nSubScale = m_meColor->subScaleCount();
    m.sPointerColor = m_meColor->pointerColorText;
    // Each row holds dial start, dial span, scale start and scale span. Type 1 gives a dial from 0
    // over 360 and a scale from 90 over 360.
    static const int angles[4][4] = {{0, 180, 0, 180}, {0, 360, 90, 360}, {0, 360, 270, 360}, {315, 270, 315, 270}};
    // A type outside the table leaves the four angles as they were and avoids reading past its
    // end.
    if (m.nMeterType >= 0 && m.nMeterType < 4) {
        m.nDialStart = angles[m.nMeterType][0];
        m.nDialSpan = angles[m.nMeterType][1];
        m.nScaleStart = angles[m.nMeterType][2];
        m.nScaleSpan = angles[m.nMeterType][3];
    }
    m_meter->OnReDrawMeter();
}

void QChartDlg::cancelButton() { reject(); }

void QChartDlg::loadHelp() { HelpRequest::show(parentWidget(), 11); }

namespace {
// Addresses of 32-bit data span two words.
void widen(int dataType, std::initializer_list<PlcAddress *> addresses)
{
    // Types of any other word count keep the length that the page gave the address.
    if (ChartItem::wordCount(dataType) != 2)
        return;
    for (PlcAddress *a : addresses)
        a->nLength = 2;
}
} // namespace

// Every check comes before the preview chart is taken. A refusal returns early with the dialog
// still open and the chart still in its scene.
void QChartDlg::confyButton()
{
    if (!m_security->savePage())
        return;
    ChartItem *chart = nullptr;
    // Each record is filled on a copy: a refused page leaves the dialog's records as they were.
    switch (m_chartType) {
    case 2: {
        MeterParams p = m_meterParams;
        // If the first page refuses, the second is not asked.
        if (!m_meter->MeterGenSave(&p) || !m_meColor->MeterColorSave(&p))
            return;
        // Widening comes before the record is stored, so the chart receives the final lengths.
        widen(p.nDataType, {&p.addrMonitor, &p.addrSourceMax, &p.addrSourceMin, &p.addrAlarmMin, &p.addrAlarmMax});
        m_meterParams = p;
        // From here on the chart belongs to this function and no return may come before it is
        // stored in pNewItem.
        chart = m_meter->takeShownItem();
        chart->setMeterParams(m_meterParams);
        break;
    }
    case 3: {
        DonutParams p = m_donutParams;
        if (!m_donut->savePage(&p))
            return;
        m_donutParams = p;
        chart = m_donut->takeShownItem();
        chart->setDonutParams(m_donutParams);
        break;
    }
    // Takes the common chart, type 0. Its preview comes from the shape page, where it is shown.
    default: {
        CommonChartParams p = m_commonParams;
        if (!m_common->savePage(&p) || !m_cmColor->savePage(&p))
            return;
        widen(p.nDataType, {&p.addrMonitor, &p.addrSourceMax, &p.addrSourceMin, &p.addrAlarmMin, &p.addrAlarmMax});
        m_commonParams = p;
        chart = m_cmColor->takeShownItem();
        chart->setCommonChartParams(m_commonParams);
        break;
    }
    }
    // The type comes from the open tabs, so a chart that was switched to another kind gets the new
    // code.
    chart->nChartType = m_chartType;
    chart->setSecurityInfo(m_security->securityInfo());
    // An earlier OK may have left a chart that was not fetched; it is deleted before the new one
    // takes its place.
    delete pNewItem;
    pNewItem = chart;
    accept();
}

// Hands the chart to the caller and clears the pointer, so the destructor does not delete it. A
// second call returns null.
QGraphicsItem *QChartDlg::takeResult()
{
    QGraphicsItem *result = pNewItem;
    pNewItem = nullptr;
    return result;
}

namespace ChartDialogs {
// Until this has run, no chart dialog is registered here for KIND_CHART.
void registerDialogs()
{
    ItemDialogs::setControlDialog(KIND_CHART, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QChartDlg dialog(item, project, parent);
        // A cancelled dialog gives null, which tells the caller that there is no new chart.
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        // The result must be taken before the dialog goes out of scope, since its destructor
        // deletes a chart that is still there.
        return dialog.takeResult();
    });
}
} // namespace ChartDialogs
