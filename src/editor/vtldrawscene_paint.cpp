// What the scene draws under its items (the screen's colour, pattern, gradient or picture), and
// the hiding and isolating of items while the compiler renders the screen's pictures.
#include "editor/vtldrawscene.h"
#include "editor/vtldrawscene_shared.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include "editor/scenehost.h"
#include "items/separatecontrol.h"
#include "items/vtldrawitembase.h"

using namespace VtlDrawSceneShared;

// --- rendering for the compiler ---

bool VtlDrawScene::isSeparateControl(QGraphicsItem *item) const
{
    // hideForRender and restoreAfterRender both ask this question, so the items shown after a
    // render match those hidden before it as long as neither the item nor the language count
    // changes in between.
    return SeparateControl::isSeparate(item, host()->languageCount());
}

void VtlDrawScene::hideForRender()
{
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        // restoreAfterRender does not bring the selection back; a caller that needs it afterwards
        // has to keep it.
        item->setSelected(false);
        const int k = controlKind(item);
        // restoreAfterRender repeats this condition. A kind added here alone would have its
        // padlock hidden and not shown again there.
        if (isStandAloneShape(item->type()) || k == 28 || k == 31 || k == 36) {
            if (VtlDrawItemBase *base = drawBase(item); base && base->lockIcon)
                base->lockIcon->hide();
        }
    }
    for (QGraphicsItem *item : top) {
        if (isSeparateControl(item))
            item->hide();
    }
}

void VtlDrawScene::restoreAfterRender()
{
    const QList<QGraphicsItem *> top = topLevelItems();
    for (QGraphicsItem *item : top) {
        const int k = controlKind(item);
        if (isStandAloneShape(item->type()) || k == 28 || k == 31 || k == 36) {
            VtlDrawItemBase *base = drawBase(item);
            // Only an item that cannot be moved gets its padlock back; the icon of a movable item
            // stays hidden.
            if (base && base->lockIcon && !(item->flags() & QGraphicsItem::ItemIsMovable))
                base->lockIcon->show();
        }
    }
    for (QGraphicsItem *item : top) {
        if (isSeparateControl(item))
            item->show();
    }
}

void VtlDrawScene::setLockIconHiddenForRender(QGraphicsItem *item, bool on)
{
    const int k = controlKind(item);
    // This is not the set used by hideForRender: 28 and 36 stand in both, 31 only there. An item
    // of a kind outside this list keeps its padlock as it is.
    const bool listed = k == 10 || k == 11 || k == 12 || (k >= 14 && k <= 21) || k == 28 || k == 32 || k == 34
                        || k == 35 || k == 36 || k == 38 || k == 39 || k == 40 || k == 47 || k == 50 || k == 113;
    if (!listed || (item->flags() & QGraphicsItem::ItemIsMovable))
        return;
    VtlDrawItemBase *base = drawBase(item);
    if (base && base->lockIcon)
        base->lockIcon->setVisible(!on);
}

void VtlDrawScene::isolateItemForRender(QGraphicsItem *item, bool on)
{
    setLockIconHiddenForRender(item, on);
    if (on) {
        hideForRender();
        // This has to follow hideForRender, which may just have hidden this very item as a
        // separate control.
        if (item)
            item->show();
    } else {
        restoreAfterRender();
    }
}

QBrush VtlDrawScene::patternBrush() const
{
    const double x = screenRect.x(), y = screenRect.y(), w = screenRect.width(), h = screenRect.height();
    // For scene kind 2 the stored number is the case number below; for other kinds it is one
    // lower, so a stored 0 means case 1, the solid fill. drawBackground uses the same formula for
    // its range test, and the two must change together.
    const int p = nSceneKind == 2 ? fillPattern : fillPattern + 1;
    const QColor c1 = backColor, c2 = frontColor;
    // A symmetric gradient has c2 at both ends and c1 in the middle, and c1First then has no
    // effect. Otherwise c1First decides which colour sits at point a.
    auto linear = [&](QPointF a, QPointF b, bool symmetric, bool c1First) {
        QLinearGradient g(a, b);
        if (symmetric) {
            g.setColorAt(0, c2);
            g.setColorAt(0.5, c1);
            g.setColorAt(1, c2);
        } else {
            g.setColorAt(0, c1First ? c1 : c2);
            g.setColorAt(1, c1First ? c2 : c1);
        }
        return QBrush(g);
    };
    switch (p) {
    // Works on a copy of the scene's background brush: colour and style are replaced, its other
    // settings carry over, and the scene's own brush stays unchanged.
    case 0: { QBrush b = backgroundBrush(); b.setColor(c1); b.setStyle(Qt::NoBrush); return b; }
    case 1: { QBrush b = backgroundBrush(); b.setColor(c1); b.setStyle(Qt::SolidPattern); return b; }
    // Only the direction between the two points matters, so a line along the bottom edge shades
    // the whole screen. For a screen of 200 by 100 at the origin it runs from (0, 100) to (200,
    // 100), c2 on the left and c1 on the right.
    case 2: return linear(QPointF(x, y + h), QPointF(x + w, y + h), false, false);
    case 3: return linear(QPointF(x, y + h), QPointF(x + w, y + h), true, false);
    case 4: return linear(QPointF(x + w, y), QPointF(x + w, y + h), false, false);
    case 5: return linear(QPointF(x + w, y), QPointF(x + w, y + h), true, false);
    case 6: return linear(QPointF(x, y), QPointF(x + w, y + h), false, false);
    case 7: return linear(QPointF(x, y), QPointF(x + w, y + h), true, false);
    case 8: return linear(QPointF(x, y + h), QPointF(x + w, y), false, true);
    case 9: return linear(QPointF(x, y + h), QPointF(x + w, y), true, false);
    case 10: return linear(QPointF(x + w, y), QPointF(x, y + h), false, true);
    // The same diagonal as case 6 with the two colours exchanged.
    case 11: return linear(QPointF(x, y), QPointF(x + w, y + h), false, true);
    case 12: {
        // The radius is half the width whatever the height: at 200 by 100 the colour reaches c2 at
        // 100 units from the centre, on the left and right edges, and the corners beyond stay c2.
        QRadialGradient g(QPointF(x + w / 2, y + h / 2), w / 2, QPointF(x + w / 2, y + h / 2));
        g.setColorAt(0, c1);
        g.setColorAt(1, c2);
        return QBrush(g);
    }
    default: return QBrush(Qt::NoBrush);
    }
}

void VtlDrawScene::drawBackground(QPainter *painter, const QRectF &)
{
    // The exposed rectangle that Qt passes in is not used; the whole screen rectangle is painted
    // at each call.
    const QRectF r = screenRect;
    if (backgroundMode == 1) {
        // The file is read on first use and after pictureDirty was set, not at each paint. A file
        // that cannot be read leaves the cache null, so the next paint tries again; an empty path
        // leaves the cache as it was.
        if (pictureCache.isNull() || pictureDirty) {
            pictureDirty = false;
            if (!picturePath.isEmpty()) {
                QImage picture(picturePath);
                pictureCache = picture.isNull() ? QImage() : picture.convertToFormat(QImage::Format_RGB32);
            }
        }
        if (!pictureCache.isNull() && r.width() > 0 && r.height() > 0) {
            painter->drawRect(r);
            // The picture is stretched over the whole screen rectangle, so its proportions follow
            // the screen and not the file.
            painter->drawImage(QRect(qRound(r.x()), qRound(r.y()), qRound(r.width()), qRound(r.height())),
                               pictureCache, QRect(0, 0, pictureCache.width(), pictureCache.height()));
            QGraphicsScene::drawBackground(painter, r);
            return;
        }
    }
    // Mode 1 gets here when there was no picture to draw, and falls back to the colour or pattern.
    if (backgroundMode == 0 || backgroundMode == 1) {
        const int p = nSceneKind == 2 ? fillPattern : fillPattern + 1;
        // With an empty screen or a number outside 0 to 12 the painter keeps the brush it came
        // with, and the rectangle below is drawn with that.
        if (r.width() > 0 && r.height() > 0 && p >= 0 && p <= 12)
            painter->setBrush(patternBrush());
        painter->drawRect(r);
    }
    QGraphicsScene::drawBackground(painter, r);
}
