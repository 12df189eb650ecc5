/*
 * Implements the moving track: its picture part, project stream, address list and compiled record.
 * Settings live in m_attr, while m_streamPicture holds the picture record last saved or loaded,
 * and changeStatePicture redraws from that record. m_picture points at the child showing the
 * picture and is looked up again after a clone or a load. The stream depends on field order, so
 * save and load must change together, while the compiled record is addressed by field constants on
 * top of the base class header.
 */
#include "controls/movetrack/movetrackitem.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QObject>

#include "controls/controlcontext.h"
#include "controls/buttonparts.h"
#include "controls/controlparts.h"
#include "core/compiledaddr.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "format/controlpara.h"
#include "format/movetrack.h"
#include "items/qrectitem.h"
#include "items/vectorpicture.h"
#include "items/vtlitemdata.h"

const QString moveTrackItem::kDefaultPicture = QStringLiteral(":/btn/images/gray.vvg");

moveTrackItem::moveTrackItem() : QVisableItem(nullptr)
{
    ButtonParts::initResources();
}

void moveTrackItem::createDefaultPicture()
{
    m_picture = ButtonParts::addDefaultParts(this, kDefaultPicture).picture;
}

// Builds and places the new part before dropping the old one, because the old part's scene
// rectangle supplies the size and, for kinds 0 to 2, the corner. Other kinds go to the top left of
// the whole group.
void moveTrackItem::refreshPictures(const QString &path, int kind, int transparency, const QColor &colour)
{
    if (!m_picture)
        m_picture = pictureItem();
    // Both rectangles are read before the group changes, since removing and adding parts affects
    // its bounds. Without an old part the group's own box takes its place.
    const QRectF box = sceneBoundingRect();
    const QRectF old = m_picture ? m_picture->sceneBoundingRect() : box;
    // A missing file shows the stand-in; the record keeps its path, so the next save does not
    // lose where the picture was.
    QGraphicsItem *picture = ButtonParts::picturePart(this, path, kind, box.size(), old.size(), true, &m_standIn);
    // Only this fallback uses transparency and colour.
    if (!picture)
        picture = ButtonParts::colourPicture(box.size(), transparency, colour, false);
    picture->setData(VtlItemData::Name, QStringLiteral("1000"));
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
    picture->setPos(0, 0);
    const QPointF corner = (kind >= 0 && kind <= 2) ? old.topLeft() : box.topLeft();
    // Measured while the part sits at (0,0), so its own offset is cancelled: with a rectangle
    // starting at (-1,-1) and a corner of (100,50), the position becomes (101,51) and the visible
    // edge lands on (100,50).
    picture->setPos(corner - picture->sceneBoundingRect().topLeft());
    if (m_picture) {
        // removeFromGroup hands the part to the group's parent and leaves it in the scene;
        // removeItem then takes it out and passes ownership here, so it is deleted by hand.
        removeFromGroup(m_picture);
        if (m_picture->scene())
            m_picture->scene()->removeItem(m_picture);
        delete m_picture;
    }
    m_picture = picture;
    // addToGroup keeps the scene position, which is why the part is placed first.
    addToGroup(picture);
}

void moveTrackItem::changeStatePicture(int, int)
{
    // Both arguments are ignored, as the track has one picture for every state and language. The
    // 255 and black matter only if no picture part can be made.
    refreshPictures(m_streamPicture.sPath, m_streamPicture.nKind, 255, QColor(0, 0, 0));
}

QString moveTrackItem::typeName() const { return QObject::tr("移动轨迹"); }

QVector<AddressRef> moveTrackItem::addressList()
{
    // The base fills the same m_addressCache, so its entries are kept in a copy before the clear
    // below; otherwise the access addresses would be lost. The entries added here point into
    // m_attr and are valid only while this item lives.
    const QVector<AddressRef> base = QVisableItem::addressList();
    m_addressCache.clear();
    const auto add = [this](PlcAddress *address, const QString &label) {
        AddressRef ref;
        ref.pAddress = address;
        ref.sLabel = label;
        ref.nFlag = 1;
        m_addressCache.append(ref);
    };
    add(&m_attr.writeAddr, QObject::tr("移动轨迹--写入地址"));
    // With constant limits (type 0) the two range addresses play no part and stay off the list.
    if (m_attr.nRangeType == 1) {
        add(&m_attr.minAddr, englishUi ? QObject::tr("The move track path range sets the minimum address")
                                       : QObject::tr("移动轨迹范围设置最小值地址"));
        add(&m_attr.maxAddr, englishUi ? QObject::tr("The move track path range sets the maximum address")
                                       : QObject::tr("移动轨迹范围设置最大值地址"));
    }
    // The base labels are replaced, so touch, notice and show addresses all carry the same
    // permission label.
    for (AddressRef ref : base) {
        ref.sLabel = englishUi ? QObject::tr("move track--Permission address") : QObject::tr("移动轨迹--权限地址");
        m_addressCache.append(ref);
    }
    return m_addressCache;
}

QList<PlcAddress> moveTrackItem::multiCopyAddresses() const { return {m_attr.writeAddr}; }

void moveTrackItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    if (addresses.isEmpty())
        return;
    m_attr.writeAddr = addresses.first();
    // The text has to follow the address: save writes both, and compileRecord takes a number from
    // the text.
    m_attr.sWriteAddr = m_attr.writeAddr.sShowAddr;
}

QGraphicsItem *moveTrackItem::Clone()
{
    qDebug() << "moveTrackItem::Clone()";
    auto *copy = new moveTrackItem();
    if (!ButtonParts::copyParts(this, copy, false))
        return nullptr;
    copy->setPicturePath(picturePath());
    copy->m_attr = m_attr;
    // Looked up in the copy, because the source's pointer refers to a child of the source.
    copy->m_picture = copy->pictureItem();
    return copy;
}

void moveTrackItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    // The casts fix the stored widths, 32 bits for the distance and 16 for direction and range
    // type, whatever the members' types are.
    out << m_attr.sWriteAddr << m_attr.writeAddr << qint32(m_attr.nMoveDistance) << qint16(m_attr.nDirection)
        << qint16(m_attr.nRangeType) << m_attr.sMinValue << m_attr.minAddr << m_attr.sMaxValue << m_attr.maxAddr;
    m_streamPicture = m_attr.picture;
    out << qint32(m_streamPicture.nKind) << m_streamPicture.sPath << qint32(m_streamPicture.nFlicker)
        << qint32(m_streamPicture.nAlpha) << m_streamPicture.backColor;
}

void moveTrackItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Reads into locals and commits only after the last status check, so a stream that breaks off
    // leaves the previous track settings whole.
    MoveTrackAttr a;
    // sSpare is not in the stream; without this the assignment to m_attr would clear it.
    a.sSpare = m_attr.sSpare;
    StatePicture p;
    in >> a.sWriteAddr >> a.writeAddr >> a.nMoveDistance >> a.nDirection >> a.nRangeType >> a.sMinValue >> a.minAddr
        >> a.sMaxValue >> a.maxAddr >> p.nKind >> p.sPath;
    p.sPath = resolvePicturePath(p.sPath, p.nKind);
    in >> p.nFlicker >> p.nAlpha >> p.backColor;
    if (in.status() != QDataStream::Ok)
        return;
    a.picture = p;
    m_attr = a;
    m_streamPicture = p;
    m_picture = pictureItem();
}

QByteArray moveTrackItem::compileRecord(const ControlContext &project, int controlIndex)
{
    const AddrUseInfo use = controlAddrUse();
    compiled_addr write, max, min;
    m_attr.writeAddr.compile(write, use, project.addresses());
    m_attr.maxAddr.compile(max, use, project.addresses());
    m_attr.minAddr.compile(min, use, project.addresses());
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    r.putI32(CTL_TRACK_DISTANCE, m_attr.nMoveDistance);
    r.putI16(CTL_TRACK_DIRECTION, m_attr.nDirection);
    r.putI16(CTL_TRACK_RANGE_TYPE, m_attr.nRangeType);
    r.putI32(CTL_TRACK_WRITE_NUMBER, m_attr.sWriteAddr.toInt());
    // Constants and addresses are both written whatever the range type, which is stored beside
    // them. toInt gives 0 for text that is not a whole number: "100" becomes 100, "12.5" becomes
    // 0.
    r.putI32(CTL_TRACK_MIN, m_attr.sMinValue.toInt());
    r.putI32(CTL_TRACK_MAX, m_attr.sMaxValue.toInt());
    r.putAddr(CTL_TRACK_WRITE_ADDR, write);
    r.putAddr(CTL_TRACK_MAX_ADDR, max);
    r.putAddr(CTL_TRACK_MIN_ADDR, min);
    return record;
}

void moveTrackItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // A record that did not reach the file would shift every later control's record.
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}
