#include "dialogs/shapes/pathshapedlg.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/dialogkit.h"
#include "items/itemtools.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/vtlitemdata.h"
#include "ui_arcgendlg.h"
#include "ui_roundedrectgendlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {
template <class Fn>
void withPathShape(QGraphicsItem *item, Fn &&fn)
{
    if (auto *r = dynamic_cast<QRoundedRect *>(item))
        fn(r);
    else if (auto *a = dynamic_cast<QArcItem *>(item))
        fn(a);
}
} // namespace

PathShapeGenDlg::PathShapeGenDlg(QWidget *parent, int basicType) : QWidget(parent), m_nType(basicType) {}

void PathShapeGenDlg::bind(const Widgets &widgets)
{
    w = widgets;
    m_Scene = new QGraphicsScene(this);
    w.view->setScene(m_Scene);
    m_bReady = false;
    DialogKit::fillPatterns(w.pattern);
    DialogKit::fillNumbers(w.lineWidth, 1, 9);
    m_bReady = true;
}

void PathShapeGenDlg::loadFromItem(QGraphicsItem *item)
{
    m_bReady = false;
    QGraphicsItem *copy = nullptr;
    ItemTools::cloneItem(copy, item);
    if (!copy)
        return;
    m_CurItem = copy;
    if (auto *rounded = dynamic_cast<QRoundedRect *>(copy); rounded && w.xRadius) {
        // A radius the spin boxes cannot show (above 99, fractional) is kept unless edited.
        w.xRadius->setValue(int(rounded->xRadius()));
        w.yRadius->setValue(int(rounded->yRadius()));
    }
    withPathShape(copy, [this](auto *shape) {
        // As the field always does: a front alpha below 255 reaches all three colours.
        const int alpha = shape->alpha();
        const bool changes = alpha != w.alpha->value();
        w.alpha->setValue(alpha);
        if (changes)
            shape->setAlpha(alpha);
        DialogKit::selectValue(w.lineType, shape->lineType());
        DialogKit::selectValue(w.lineWidth, shape->lineWidth());
        DialogKit::shapeSwatch.show(w.lineColor, shape->lineColor());
        DialogKit::selectValue(w.pattern, shape->pattern());
        DialogKit::shapeSwatch.show(w.backColor, shape->backColor());
        DialogKit::shapeSwatch.show(w.frontColor, shape->frontColor());
    });
    drawPreview();
    m_bReady = true;
}

void PathShapeGenDlg::drawPreview()
{
    if (!m_CurItem)
        return;
    if (m_CurItem->scene() == m_Scene)
        m_Scene->removeItem(m_CurItem);
    const QList<QGraphicsItem *> left = m_Scene->items();
    for (QGraphicsItem *i : left) {
        if (!i->parentItem())
            delete i;
    }
    withPathShape(m_CurItem, [](auto *shape) {
        shape->setWidth(100.0);
        shape->setHeight(100.0);
    });
    m_Scene->addItem(m_CurItem);
    m_CurItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_CurItem->setFlag(QGraphicsItem::ItemIsMovable, false);
}

void PathShapeGenDlg::onLineColorClicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(w.lineColor, &c))
        SetLineColor(c);
}

void PathShapeGenDlg::onFrontColorClicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(w.frontColor, &c))
        SetFrontColor(c);
}

void PathShapeGenDlg::onBackColorClicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(w.backColor, &c))
        SetBackColor(c);
}

void PathShapeGenDlg::SetLineColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(w.lineColor, colour);
    withPathShape(m_CurItem, [&colour](auto *shape) { shape->setLineColor(colour); });
}

void PathShapeGenDlg::SetBackColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(w.backColor, colour);
    withPathShape(m_CurItem, [&colour](auto *shape) { shape->setBackColor(colour); });
}

void PathShapeGenDlg::SetFrontColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(w.frontColor, colour);
    withPathShape(m_CurItem, [&colour](auto *shape) { shape->setFrontColor(colour); });
}

void PathShapeGenDlg::onPattern(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int code = DialogKit::entryValue(w.pattern, index);
    withPathShape(m_CurItem, [code](auto *shape) { shape->setPattern(code); });
}

void PathShapeGenDlg::onLineWidth(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int width = DialogKit::entryValue(w.lineWidth, index);
    withPathShape(m_CurItem, [width](auto *shape) { shape->setLineWidth(width); });
}

void PathShapeGenDlg::onLineType(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int code = DialogKit::entryValue(w.lineType, index);
    withPathShape(m_CurItem, [code](auto *shape) { shape->setLineType(code); });
}

void PathShapeGenDlg::onAlpha(int value)
{
    if (!m_bReady)
        return;
    withPathShape(m_CurItem, [value](auto *shape) { shape->setAlpha(value); });
}

void PathShapeGenDlg::onXRadius(int value)
{
    if (!m_bReady)
        return;
    if (auto *rounded = dynamic_cast<QRoundedRect *>(m_CurItem))
        rounded->setXRadius(value);
}

void PathShapeGenDlg::onYRadius(int value)
{
    if (!m_bReady)
        return;
    if (auto *rounded = dynamic_cast<QRoundedRect *>(m_CurItem))
        rounded->setYRadius(value);
}

RoundedRectGenDlg::RoundedRectGenDlg(QWidget *parent)
    : PathShapeGenDlg(parent, QRoundedRectBasic::Type), ui(new Ui::RoundedRectGenDlg)
{
    ui->setupUi(this);
    bind({ui->m_LineType, ui->m_LineWidth, ui->m_Pattern, ui->m_LineColorBtn, ui->m_FrontColorBtn, ui->m_BackColorBtn,
          ui->m_Alpha, ui->m_XR, ui->m_YR, ui->MainView});
}

RoundedRectGenDlg::~RoundedRectGenDlg() { delete ui; }

ArcGenDlg::ArcGenDlg(QWidget *parent) : PathShapeGenDlg(parent, QArcBasicItem::Type), ui(new Ui::ArcGenDlg)
{
    ui->setupUi(this);
    bind({ui->m_LineType, ui->m_LineWidth, ui->m_Pattern, ui->m_LineColorBtn, ui->m_FrontColorBtn, ui->m_BackColorBtn,
          ui->m_Alpha, nullptr, nullptr, ui->MainView});
}

ArcGenDlg::~ArcGenDlg() { delete ui; }

PathShapeDlg::PathShapeDlg(QGraphicsItem *item, QWidget *parent, PathShapeGenDlg *page, const QString &title,
                           int plainType, const char *context)
    : QDialog(parent), m_pGenDlg(page), m_nPlainType(plainType)
{
    m_pTab = new QTabWidget(this);
    m_pTab->addTab(page, title);
    setWindowTitle(title);
    setFixedSize(600, 500);
    if (item)
        page->setItemType(item->type());

    m_pButtonBox = DialogKit::makeButtonBox(this, context);
    page->loadFromItem(item);
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &PathShapeDlg::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &PathShapeDlg::loadHelp);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pTab);
    layout->addWidget(m_pButtonBox);
    DialogKit::setDialogFrame(this);
}

void PathShapeDlg::accept()
{
    if (QGraphicsItem *result = m_pGenDlg->currentItem())
        result->setData(VtlItemData::Kind, m_nPlainType);
    m_bAccepted = true;
    QDialog::accept();
}

void PathShapeDlg::loadHelp() { HelpRequest::show(this, m_nPlainType); }

QGraphicsItem *PathShapeDlg::takeResult()
{
    QGraphicsItem *result = m_bAccepted ? m_pGenDlg->currentItem() : nullptr;
    if (result && result->scene())
        result->scene()->removeItem(result);
    return result;
}

RoundedRectDlg::RoundedRectDlg(QGraphicsItem *item, QWidget *parent)
    : PathShapeDlg(item, parent, new RoundedRectGenDlg, englishUi ? tr("Rounded Rectangle") : tr("圆角矩形"),
                   QRoundedRect::Type, "RoundedRectDlg")
{
}

ArcDlg::ArcDlg(QGraphicsItem *item, QWidget *parent)
    : PathShapeDlg(item, parent, new ArcGenDlg, englishUi ? tr("Arc") : tr("扇形"), QArcItem::Type, "ArcDlg")
{
}
