/*
 * Describes a history curve control and adds the sample curves and time labels that only the
 * editor shows. changeStatePicture draws these parts for a nonzero argument and, for 0, removes
 * them and hands the remaining rectangle to m_compileBox. The parts are told from the lasting
 * children by name alone, through isEditorPartName, which both the removal and compiledRect use.
 * Curve count and pen look come from m_Channels by way of shownCurves.
 */
#include "controls/histrend/histrendattr.h"

#include <QFontMetrics>
#include <QObject>
#include <QPainterPath>
#include <QRegularExpression>

#include <cmath>

#include "controls/controlparts.h"
#include "controls/trendparts/trendparts.h"
#include "core/globals.h"
#include "items/qfoldlineitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

QHistrendAttr::QHistrendAttr(QGraphicsItem *parent) : QVisableItem(parent) {}

QString QHistrendAttr::typeName() const
{
    return englishUi ? QObject::tr("History data curve") : QObject::tr("历史数据曲线");
}

QVector<AddressRef> QHistrendAttr::addressList()
{
    m_addressCache = QVisableItem::addressList();
    return m_addressCache;
}

// The result bounds the index into m_Channels in gridLook and in the sample drawing, so it must
// not exceed the length of that list.
int QHistrendAttr::shownCurves() const
{
    return TrendParts::compiledChannels(m_CurveNum, int(m_Channels.size()), 8);
}

TrendGridLook QHistrendAttr::gridLook() const
{
    TrendGridLook look;
    look.variant = TrendGridLook::HistoryTrend;
    look.background = m_BackgroundColor;
    look.plot = m_BottomColor;
    for (int i = 0; i < shownCurves(); ++i)
        look.pens.append({m_Channels.at(i).cColor, m_Channels.at(i).nWidth});
    look.axes = m_XYDisplay;
    return look;
}

// The text of division t out of n. The step is rounded to whole seconds before it is multiplied,
// so the last label can differ from the span: 3600 seconds in 7 divisions give a step of 514, and
// label 7 reads 00:59:58 in format 1.
QString QHistrendAttr::timeLabel(int t, int n, int spanSeconds, int format)
{
    // Fewer than one division has no meaning: it counts as one.
    const int a = int(double(spanSeconds) / qMax(1, n) + 0.5);
    const int s = t * a;
    auto two = [](int v) { return v <= 9 ? QStringLiteral("0%1").arg(v) : QString::number(v); };
    // Hours wrap after a day, so 90000 seconds show as 01:00 in format 0.
    const int hh = (s / 3600) % 24, mm = (s % 3600) / 60, ss = s % 60;
    if (format == 0)
        return two(hh) + QLatin1Char(':') + two(mm);
    if (format == 1)
        return two(hh) + QLatin1Char(':') + two(mm) + QLatin1Char(':') + two(ss);
    // An unknown format gives an empty label.
    return QString();
}

namespace {
// The editor-only parts: sample curves and time labels.
bool isEditorPartName(const QString &name)
{
    // Matches HTxt followed by at least one digit and nothing else, in upper or lower case: htxt0
    // and HTxt12 match, HTxt alone does not. Being static, the expression is built only once.
    static const QRegularExpression label(QStringLiteral("^HTxt([0-9]*[0-9][0-9]*)$"),
                                          QRegularExpression::CaseInsensitiveOption);
    return TrendParts::isSamplePen(name) || label.match(name).hasMatch();
}
bool isEditorPart(const QGraphicsItem *child) { return isEditorPartName(VtlItemData::name(child)); }
} // namespace

// Unites the scene rectangles of the lasting children. Time labels may reach past the grid, and
// leaving editor parts out keeps the result the same whether or not they are present.
QRectF QHistrendAttr::compiledRect() const
{
    QRectF box;
    for (const QGraphicsItem *child : childItems())
        if (!isEditorPart(child))
            box |= child->sceneBoundingRect();
    return box;
}

// Drawing adds parts without removing earlier ones, so a call with 0 belongs between two drawing
// calls.
void QHistrendAttr::changeStatePicture(int show, int)
{
    if (show == 0) {
        TrendParts::deleteParts(this, isEditorPartName);
        m_compileBox.take(compiledRect());
        return;
    }
    const QRectF box = compiledRect();
    const double x = box.x(), y = box.y(), w = box.width(), h = box.height();
    // The plot lies inside the box by fixed shares. A box of 400 x 200 at the origin gives x0 60,
    // y0 16, W 310 and H 152, with steps sx 77.5 and sy 19.
    const int x0 = int(x + 0.15 * w + 0.5);
    const int y0 = int(y + 0.08 * h + 0.5);
    const double W = 0.775 * w, H = 0.76 * h;
    const double sx = W / 4, sy = H / 8;
    for (int i = 0; i < shownCurves(); ++i) {
        // Gives up to eight curves distinct zigzags. With y0 16, H 152 and sy 19, curve 0 swings
        // between 168 and 16 and curve 3 between 111 and 73. Curves 4 to 7 mirror 3 to 0: curve 4
        // starts at 73 and swings down to 111.
        const double low = i <= 3 ? y0 + H - i * sy : y0 + (7 - i) * sy;
        const double high = i <= 3 ? y0 + i * sy : y0 + (i + 1) * sy;
        QPainterPath path;
        path.moveTo(x0, low);
        for (int k = 1; k <= 4; ++k)
            path.lineTo(x0 + k * sx, k % 2 ? high : low);
        auto *line = new QFoldLineItem(path, nullptr);
        line->setLineType(m_Channels.at(i).nWidth);
        line->setLineColor(m_Channels.at(i).cColor);
        line->setName(QStringLiteral("PenLine%1").arg(i));
        line->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(line);
    }
    const XYDisplay &d = m_XYDisplay;
    if (!d.m_X_DisplayTime)
        return;
    // At least one division, as n divides the plot width below; n divisions carry n + 1 labels,
    // one at each end.
    const int n = qMax<int>(1, d.m_X_Major);
    const int span = 3600 * d.m_X_Hour + 60 * d.m_X_Minute + d.m_X_Second;
    for (int t = 0; t <= n; ++t) {
        const QString text = timeLabel(t, n, span, d.m_X_TimeFormat);
        auto *item = new QSimpleTextItem(QRectF(), text);
        item->setPixelSize(d.m_X_FontSize);
        QFont font = item->font();
        // The measuring font is held at 1 pixel or more, since QFont does not accept a pixel size
        // of 0 or less.
        font.setPixelSize(qMax<int>(1, d.m_X_FontSize));
        const QRect r = QFontMetrics(font).boundingRect(text);
        const int tw = r.width(), th = r.height();
        item->setRect(QRectF(0, 0, tw + 5, th));
        // Centres the label under its division. With x0 60, W 310, n 4 and a text 40 wide, label 2
        // belongs at 215 and starts at 193; its rectangle is 45 wide.
        item->setPos(x0 + t * W / n - std::floor(tw / 2.0) - 2, y0 + H + 0.76 * (sy - 10) + 4);
        item->setTextColor(d.m_X_AxisColor);
        item->setFrameVisible(false);
        // The name is what lets removal and compiledRect recognise the label, so it must keep to
        // the pattern in isEditorPartName.
        item->setName(QStringLiteral("HTxt%1").arg(t));
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(item);
    }
}

QGraphicsItem *QHistrendAttr::Clone()
{
    auto *copy = new QHistrendAttr(nullptr);
    ControlParts::cloneParts(this, copy);
    // Without any copied part the new control is dropped and null returned, so callers must check
    // for it.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->m_CurveNum = m_CurveNum;
    copy->m_BackgroundColor = m_BackgroundColor;
    copy->m_BottomColor = m_BottomColor;
    copy->m_CollectName = m_CollectName;
    copy->m_CurntChanel = m_CurntChanel;
    copy->m_Channels = m_Channels;
    copy->m_XYDisplay = m_XYDisplay;
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}
