#include "dialogs/shapes/qflowblockgendlg.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/dialogkit.h"
#include "items/qrectitem.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/project.h"
#include "core/vtldialogs.h"
#include "ui_qflowblock.h"
#include "ui_qflowblockgendlg.h"

#include <QButtonGroup>
#include <QGraphicsScene>

QFlowBlockGenDlg::QFlowBlockGenDlg(Project &project, QWidget *parent)
    : QWidget(parent), ui(new Ui::QFlowBlockGenDlg), m_project(project)
{
    ui->setupUi(this);
    m_ready = false;
    m_orientationGroup = new QButtonGroup(this);
    m_orientationGroup->addButton(ui->m_Hradio, 1);
    m_orientationGroup->addButton(ui->m_Vradio, 2);
    m_speedGroup = new QButtonGroup(this);
    m_speedGroup->addButton(ui->low, 3);
    m_speedGroup->addButton(ui->middle, 4);
    m_speedGroup->addButton(ui->high, 5);
    ui->Monitor_Address->setText(AddressText::defaultAddressText(0));
    DialogKit::fillPatterns(ui->m_patterncmb);
    ui->Monitor_Address->setFocus();
    m_ready = true;
}

QFlowBlockGenDlg::~QFlowBlockGenDlg() { delete ui; }

void QFlowBlockGenDlg::fillDirections(int orientation)
{
    ui->m_drectioncmb->clear();
    if (orientation == 1) {
        ui->m_drectioncmb->addItem(englishUi ? tr("turnLeft") : tr("向左"));
        ui->m_drectioncmb->addItem(englishUi ? tr("turnRight") : tr("向右"));
    } else if (orientation == 2) {
        ui->m_drectioncmb->addItem(englishUi ? tr("up") : tr("向上"));
        ui->m_drectioncmb->addItem(englishUi ? tr("down") : tr("向下"));
    }
}

void QFlowBlockGenDlg::loadFromItem(FlowBlockItem *item)
{
    m_ready = false;
    if (!item) {
        ui->m_Hradio->setChecked(true);
        fillDirections(1);
        ui->m_drectioncmb->setCurrentIndex(0);
        ui->m_countspinBox->setRange(1, 30);
        ui->m_countspinBox->setValue(3);
        ui->m_patterncmb->setCurrentIndex(5);
        ui->Monitor_Address->setFocus();
        ui->m_noframcheck->setChecked(true);
        DialogKit::shapeSwatch.show(ui->m_flowfrontcolorbtn, QColor(255, 255, 255));
        DialogKit::shapeSwatch.show(ui->m_flowbackcolorbtn, QColor(255, 0, 0));
        DialogKit::shapeSwatch.show(ui->m_pipefrontcolorbtn, QColor(255, 255, 255));
        DialogKit::shapeSwatch.show(ui->m_pipebackcolorbtn, QColor(255, 255, 255));
        DialogKit::shapeSwatch.show(ui->m_framcolorbtn, QColor(0, 0, 0));
    } else {
        const FlowBlockParams &p = item->flowParams();
        DialogKit::shapeSwatch.show(ui->m_flowfrontcolorbtn, ColorText::stringToColor(p.flowFrontColor));
        DialogKit::shapeSwatch.show(ui->m_flowbackcolorbtn, ColorText::stringToColor(p.flowBackColor));
        DialogKit::shapeSwatch.show(ui->m_pipefrontcolorbtn, ColorText::stringToColor(p.pipeFrontColor));
        DialogKit::shapeSwatch.show(ui->m_pipebackcolorbtn, ColorText::stringToColor(p.pipeBackColor));
        DialogKit::shapeSwatch.show(ui->m_framcolorbtn, ColorText::stringToColor(p.frameColor));
        DialogKit::selectValue(ui->m_patterncmb, p.pattern);
        m_triggerAddr = p.triggerAddress;
        ui->Monitor_Address->setText(p.triggerAddress.sShowAddr);
        if (QAbstractButton *b = m_orientationGroup->button(p.orientation))
            b->setChecked(true);
        ui->m_countspinBox->setValue(p.blockCount);
        fillDirections(p.orientation);
        ui->m_drectioncmb->setCurrentIndex(p.direction);
        ui->m_noframcheck->setChecked(p.noFrame);
        if (QAbstractButton *b = m_speedGroup->button(p.speed))
            b->setChecked(true);
    }
    m_ready = true;
}

bool QFlowBlockGenDlg::savePage(FlowBlockParams *p)
{
    p->flowFrontColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_flowfrontcolorbtn));
    p->flowBackColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_flowbackcolorbtn));
    p->pipeFrontColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_pipefrontcolorbtn));
    p->pipeBackColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_pipebackcolorbtn));
    p->frameColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_framcolorbtn));
    p->pattern = qint16(DialogKit::currentValue(ui->m_patterncmb, p->pattern));
    if (!AddressText::checkEdit(&m_triggerAddr, englishUi ? tr("Trigger Addr") : tr("触发地址"), ui->Monitor_Address, 0,
                                m_project.systemParams, window())) {
        ui->Monitor_Address->setFocus();
        return false;
    }
    p->triggerAddress = m_triggerAddr;
    p->triggerAddressText = ui->Monitor_Address->text();
    p->orientation = m_orientationGroup->checkedId();
    p->direction = ui->m_drectioncmb->currentIndex();
    p->directionText = ui->m_drectioncmb->currentText();
    p->blockCount = qint16(ui->m_countspinBox->value());
    p->noFrame = ui->m_noframcheck->isChecked();
    p->speed = m_speedGroup->checkedId();
    return true;
}

void QFlowBlockGenDlg::pick(QPushButton *button, void (QFlowBlockGenDlg::*set)(const QColor &))
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(button, &c))
        (this->*set)(c);
}

void QFlowBlockGenDlg::on_m_framcolorbtn_clicked() { pick(ui->m_framcolorbtn, &QFlowBlockGenDlg::OnSetFramColor); }
void QFlowBlockGenDlg::on_m_pipebackcolorbtn_clicked() { pick(ui->m_pipebackcolorbtn, &QFlowBlockGenDlg::OnSetPipeBackColor); }
void QFlowBlockGenDlg::on_m_pipefrontcolorbtn_clicked() { pick(ui->m_pipefrontcolorbtn, &QFlowBlockGenDlg::OnSetPipeFrontColor); }
void QFlowBlockGenDlg::on_m_flowbackcolorbtn_clicked() { pick(ui->m_flowbackcolorbtn, &QFlowBlockGenDlg::OnSetFlowBackColor); }
void QFlowBlockGenDlg::on_m_flowfrontcolorbtn_clicked() { pick(ui->m_flowfrontcolorbtn, &QFlowBlockGenDlg::OnSetFlowFrontColor); }

void QFlowBlockGenDlg::OnSetFramColor(const QColor &c)
{
    DialogKit::shapeSwatch.show(ui->m_framcolorbtn, c);
    emit DrawFlow();
}
void QFlowBlockGenDlg::OnSetPipeBackColor(const QColor &c)
{
    DialogKit::shapeSwatch.show(ui->m_pipebackcolorbtn, c);
    emit DrawFlow();
}
void QFlowBlockGenDlg::OnSetPipeFrontColor(const QColor &c)
{
    DialogKit::shapeSwatch.show(ui->m_pipefrontcolorbtn, c);
    emit DrawFlow();
}
void QFlowBlockGenDlg::OnSetFlowBackColor(const QColor &c)
{
    DialogKit::shapeSwatch.show(ui->m_flowbackcolorbtn, c);
    emit DrawFlow();
}
void QFlowBlockGenDlg::OnSetFlowFrontColor(const QColor &c)
{
    DialogKit::shapeSwatch.show(ui->m_flowfrontcolorbtn, c);
    emit DrawFlow();
}

void QFlowBlockGenDlg::on_Monitor_Address_Btn_clicked()
{
    AddressInputDialog dialog(&m_triggerAddr, ui->Monitor_Address->text(), 0, this);
    if (VtlDialogs::execDialog(dialog))
        ui->Monitor_Address->setText(m_triggerAddr.sShowAddr);
    emit DrawFlow();
}

void QFlowBlockGenDlg::on_m_patterncmb_currentIndexChanged(int)
{
    if (m_ready)
        emit DrawFlow();
}

void QFlowBlockGenDlg::on_m_countspinBox_valueChanged(int)
{
    if (m_ready)
        emit DrawFlow();
}

void QFlowBlockGenDlg::on_m_noframcheck_clicked() { emit DrawFlow(); }

void QFlowBlockGenDlg::on_m_Hradio_clicked()
{
    if (!m_ready)
        return;
    fillDirections(1);
    ui->m_drectioncmb->setCurrentIndex(0);
    ui->m_patterncmb->setCurrentIndex(5);
    emit DrawFlow();
}

void QFlowBlockGenDlg::on_m_Vradio_clicked()
{
    if (!m_ready)
        return;
    fillDirections(2);
    ui->m_drectioncmb->setCurrentIndex(0);
    ui->m_patterncmb->setCurrentIndex(3);
    emit DrawFlow();
}

qFlowBlock::qFlowBlock(QGraphicsItem *item, Project &project, QWidget *parent) : QDialog(parent), ui(new Ui::qFlowBlock)
{
    ui->setupUi(this);
    setFixedSize(size());
    m_scene = new QGraphicsScene(this);
    ui->LView->setScene(m_scene);
    m_page = new QFlowBlockGenDlg(project);
    m_securityPage = new SecurityWidget(project);
    ui->tabWidget->addTab(m_page, englishUi ? tr("AppearanceSet") : tr("外观设置"));
    ui->tabWidget->addTab(m_securityPage, englishUi ? tr("permissionSet") : tr("权限设置"));
    ui->tabWidget->setCurrentIndex(0);
    m_securityPage->setTouchGroupsVisible(false);
    m_securityPage->setTouchEnabled(false);
    if (auto *flow = dynamic_cast<FlowBlockItem *>(item)) {
        // The pages load from a copy; the permission page keeps it as the item it shows.
        m_workCopy = flow->Clone();
        auto *loaded = dynamic_cast<FlowBlockItem *>(m_workCopy);
        m_page->loadFromItem(loaded);
        m_securityPage->loadFromItem(loaded);
    } else {
        m_page->loadFromItem(nullptr);
        m_securityPage->loadFromItem(nullptr);
    }
    m_scene->clear();
    onDrawFlow();
    connect(m_page, &QFlowBlockGenDlg::DrawFlow, this, &qFlowBlock::onDrawFlow);
    setWindowTitle(englishUi ? tr("FlowBlock") : tr("流动块"));
}

qFlowBlock::~qFlowBlock()
{
    delete ui;
    delete m_workCopy;
}

void qFlowBlock::onDrawFlow()
{
    const Ui::QFlowBlockGenDlg *p = m_page->ui;
    const bool vertical = p->m_Vradio->isChecked();
    const int n = p->m_countspinBox->value();
    const QColor flowFront = DialogKit::shapeSwatch.colour(p->m_flowfrontcolorbtn);
    const QColor flowBack = DialogKit::shapeSwatch.colour(p->m_flowbackcolorbtn);
    const QColor pipeFront = DialogKit::shapeSwatch.colour(p->m_pipefrontcolorbtn);
    const QColor pipeBack = DialogKit::shapeSwatch.colour(p->m_pipebackcolorbtn);
    const QColor frame = DialogKit::shapeSwatch.colour(p->m_framcolorbtn);
    const int pattern = DialogKit::currentValue(p->m_patterncmb, 0);

    m_scene->clear();
    m_newItem = nullptr;
    auto *flow = new FlowBlockItem;
    const int cells = 3 * n;
    const double length = 108.0 / cells;
    for (int i = 0; i < cells; ++i) {
        const QRectF r = vertical ? QRectF(50, i * length, 18, length) : QRectF(i * length, 50, length, 18);
        auto *cell = new QRectItem(r, nullptr);
        cell->setZValue(i + 2);
        cell->setFlag(QGraphicsItem::ItemIsSelectable, false);
        cell->setFlag(QGraphicsItem::ItemIsMovable, false);
        const bool pipe = i % 3 == 2;
        cell->setBackColor(pipe ? pipeBack : flowBack);
        cell->setFrontColor(pipe ? pipeFront : flowFront);
        cell->setName(QStringLiteral("Flow%1").arg(i));
        cell->setLineColor(frame);
        cell->setPattern(pattern);
        cell->setLineType(p->m_noframcheck->isChecked() ? 0 : 1);
        flow->addToGroup(cell);
    }
    m_scene->addItem(flow);
    m_newItem = flow;
}

void qFlowBlock::on_accept_clicked()
{
    // One check of the trigger address, in the page's save.
    if (!m_page->savePage(&m_params))
        return;
    m_newItem->setFlowParams(m_params);
    if (!m_securityPage->savePage())
        return;
    m_newItem->setSecurityInfo(m_securityPage->securityInfo());
    m_bAccepted = true;
    accept();
}

void qFlowBlock::on_cancel_clicked() { reject(); }

void qFlowBlock::on_help_clicked() { HelpRequest::show(this, 21); }

QGraphicsItem *qFlowBlock::takeResult()
{
    QGraphicsItem *result = m_bAccepted ? m_newItem : nullptr;
    if (result) {
        m_scene->removeItem(result);
        m_newItem = nullptr;
    }
    return result;
}
