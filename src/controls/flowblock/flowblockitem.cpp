/*
 * Draws a flow block as a strip of coloured rectangles and keeps a locked copy of its rectangle
 * and settings for the compile. changeStatePicture throws the old segments away, builds new ones
 * for the phase asked for and ends by taking that copy. snapshot then hands it to a compile on
 * another thread, which so need not touch the graphics items. New settings show after the next
 * changeStatePicture, not when they are set.
 */
#include "controls/flowblock/flowblockitem.h"

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QMutexLocker>
#include <QObject>
#include <QRegularExpression>
#include <QThread>

#include "controls/controlclone.h"
#include "core/colortext.h"
#include "core/globals.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"

FlowBlockItem::FlowBlockItem(QGraphicsItem *parent) : QVisableItem(parent) {}

void FlowBlockItem::setFlowParams(const FlowBlockParams &params) { m_params = params; }

void FlowBlockItem::changeStatePicture(int phase, int)
{
    // Finds segments by name: "Flow" in any case and then digits to the end, so "flow12" matches
    // while "Flow" and "Flow1a" do not.
    static const QRegularExpression segmentName(QStringLiteral("^Flow([0-9]*[0-9][0-9]*)$"),
                                                QRegularExpression::CaseInsensitiveOption);
    QList<QGraphicsItem *> segments;
    for (QGraphicsItem *child : childItems()) {
        if (segmentName.match(VtlItemData::name(child)).hasMatch())
            segments << child;
    }
    // A block that has no segments gets none here, but its snapshot is still brought up to date.
    if (segments.isEmpty()) {
        takeSnapshot();
        return;
    }
    // Measured before the segments go, because the group's rectangle shrinks with them and the new
    // ones must fill the same space.
    const QRectF box = sceneBoundingRect();
    for (QGraphicsItem *segment : segments) {
        removeFromGroup(segment);
        if (segment->scene())
            segment->scene()->removeItem(segment);
        delete segment;
    }

    // A block count of 4 gives 12 segments; a negative count gives none.
    const int n = qMax(0, int(m_params.blockCount)) * 3;
    const QColor pipeBack = ColorText::stringToColor(m_params.pipeBackColor);
    const QColor pipeFront = ColorText::stringToColor(m_params.pipeFrontColor);
    const QColor flowBack = ColorText::stringToColor(m_params.flowBackColor);
    const QColor flowFront = ColorText::stringToColor(m_params.flowFrontColor);
    const QColor frame = ColorText::stringToColor(m_params.frameColor);
    for (int j = 0; j < n; ++j) {
        QRectF r;
        if (m_params.orientation == 2)
            r = QRectF(box.x(), box.y() + j * box.height() / n, box.width(), box.height() / n);
        else
            r = QRectF(box.x() + j * box.width() / n, box.y(), box.width() / n, box.height());
        // The rectangle is in scene coordinates, so the segment is made without a parent;
        // addToGroup later keeps its place in the scene.
        auto *segment = new QRectItem(r, nullptr);
        segment->setZValue(j + 2);
        segment->setFlag(QGraphicsItem::ItemIsMovable, false);
        segment->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // Phase 0 paints segments 2, 5, 8 in the pipe colours, phase 1 paints 1, 4, 7 and phase 2
        // paints 0, 3, 6: the pattern moves one segment toward segment 0 at each phase.
        const bool pipe = (phase + j) % 3 == 2;
        segment->setBackColor(pipe ? pipeBack : flowBack);
        segment->setFrontColor(pipe ? pipeFront : flowFront);
        // The name must keep matching the pattern above, or the next rebuild would not find this
        // segment.
        segment->setName(QStringLiteral("Flow") + QString::number(j));
        segment->setLineColor(frame);
        segment->setPattern(m_params.pattern);
        segment->setLineType(m_params.noFrame ? 0 : 1);
        addToGroup(segment);
    }
    takeSnapshot();
}

void FlowBlockItem::takeSnapshot()
{
    // Rectangle and settings change under one lock, so a reader cannot get one new and the other
    // old.
    QMutexLocker lock(&m_snapshotLock);
    m_snapshot.rect = sceneBoundingRect();
    m_snapshot.params = m_params;
    m_hasSnapshot = true;
}

FlowBlockItem::Snapshot FlowBlockItem::snapshot()
{
    // On the GUI thread nothing can rebuild the segments meanwhile: read them as they are.
    if (!QCoreApplication::instance() || QThread::currentThread() == QCoreApplication::instance()->thread())
        takeSnapshot();
    // Locked only now because takeSnapshot locks the same mutex, which is not recursive: holding
    // it during that call would deadlock.
    QMutexLocker lock(&m_snapshotLock);
    if (!m_hasSnapshot)
        return Snapshot{sceneBoundingRect(), m_params};
    return m_snapshot;
}

QString FlowBlockItem::typeName() const { return englishUi ? QObject::tr("Flow-block") : QObject::tr("流动块"); }

QVector<AddressRef> FlowBlockItem::addressList()
{
    // The trigger comes first with flag 0; the base addresses follow with their own flags. The
    // entries point into this item and are valid while it lives.
    m_flowAddresses.clear();
    m_flowAddresses.append({&m_params.triggerAddress,
                            englishUi ? QObject::tr("Flow-block--trigger addr") : QObject::tr("流动块--触发地址"), 0});
    const QString access = englishUi ? QObject::tr("Flow-block--permissions addr") : QObject::tr("流动块--权限地址");
    for (const AddressRef &ref : QVisableItem::addressList())
        m_flowAddresses.append({ref.pAddress, access, ref.nFlag});
    return m_flowAddresses;
}

QGraphicsItem *FlowBlockItem::Clone()
{
    // The snapshot is not copied, so the copy has none until its own first takeSnapshot.
    auto *copy = new FlowBlockItem();
    cloneControlChildren(this, copy);
    copy->m_params = m_params;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}
