#include "dialogs/chart/qchartdlg.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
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
    auto *right = new QVBoxLayout;
    right->addWidget(preview, 1);
    right->addWidget(ok);
    right->addWidget(cancel);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(m_tabs, 3);
    layout->addLayout(right, 2);
    setFixedSize(809, 563);

    m_donut = new DonutDlg(project);
    m_security = new SecurityWidget(project);
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    // The bar chart and meter pages are not built yet: a donut is the one type to choose.
    m_donut->m_CommonButton_2->setEnabled(false);
    m_donut->m_MeterButton_2->setEnabled(false);
    connect(cancel, &QPushButton::clicked, this, &QChartDlg::cancelButton);
    connect(ok, &QPushButton::clicked, this, &QChartDlg::confyButton);

    std::unique_ptr<QGraphicsItem> clone;
    if (auto *chart = dynamic_cast<ChartItem *>(item))
        clone.reset(chart->Clone());
    InitAllProperty(dynamic_cast<ChartItem *>(clone.get()));
    ok->setFocus(Qt::OtherFocusReason);
}

QChartDlg::~QChartDlg()
{
    // The pages may be out of the tab widget; the dialog owns them either way.
    delete m_donut;
    delete m_security;
    delete pNewItem;
}

bool QChartDlg::canEdit(const QGraphicsItem *item)
{
    const auto *chart = dynamic_cast<const ChartItem *>(item);
    return !item || (chart && chart->nChartType == 3);
}

void QChartDlg::InitAllProperty(ChartItem *chart)
{
    if (chart) {
        qDebug() << "InitAllProperty " << chart->nChartType;
        m_security->showSecurityInfo(chart->securityInfo());
    } else {
        m_security->loadFromItem(nullptr);
    }
    m_donut->loadFromItem(chart && chart->nChartType == 3 ? chart : nullptr);
    reload_Donut();
}

void QChartDlg::reload_Donut()
{
    m_chartType = 3;
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_donut->setDonutType();
    m_tabs->addTab(m_donut, englishUi ? tr("BasicSet") : tr("基本"));
    m_tabs->addTab(m_security, englishUi ? tr("permissionSet") : tr("权限设置"));
    m_security->setTouchGroupsVisible(false);
    m_view->setScene(m_donut->scene());
}

void QChartDlg::cancelButton() { reject(); }

void QChartDlg::confyButton()
{
    if (!m_security->savePage())
        return;
    DonutParams p = m_donutParams;
    if (!m_donut->savePage(&p))
        return;
    m_donutParams = p;
    ChartItem *chart = m_donut->shownItem();
    chart->nChartType = 3;
    chart->setDonutParams(m_donutParams);
    chart->setSecurityInfo(m_security->securityInfo());
    delete pNewItem;
    pNewItem = m_donut->takeShownItem();
    accept();
}

QGraphicsItem *QChartDlg::takeResult()
{
    QGraphicsItem *result = pNewItem;
    pNewItem = nullptr;
    return result;
}

namespace ChartDialogs {
void install()
{
    ItemDialogs::setControlDialog(11, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        // Bar charts and meters keep what they are until their pages exist.
        if (!QChartDlg::canEdit(item))
            return nullptr;
        QChartDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
} // namespace ChartDialogs
