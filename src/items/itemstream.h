#pragma once
#include <QRectF>
#include <QString>

class QDataStream;
class QGraphicsItem;
class VectorPicture;
class QItemGroup;

// Loading drawn items by their type code: the child records of group streams, and the
// top-level records of scene blocks and the clipboard, which use the same codes.
namespace ItemStream {

// Groups nest in controls and controls in groups; no real screen comes near this.
constexpr int kMaxDepth = 32;
// Upper bound of any count read from a stream (children, address entries).
constexpr qint32 kMaxCount = 100000;

// Item data key of an SVG picture's own file, written as the first field of its record.
constexpr int kSvgSourceKey = 66538;

// Codes of the shapes that have an item stream of their own (not groups, not SVG pictures).
bool isShapeCode(int code);
// Whether a group stream writes a child of this type: the shapes, pictures, SVG pictures
// and groups or controls.
bool isStreamedType(int type);
// The same for one item: its class must also be the one its type code names.
bool isStreamable(QGraphicsItem *item);

// Makes the shape, group or control of a type or kind code and reads its stream. On an
// unknown code, a nesting too deep or a damaged stream it returns null, leaves nothing
// behind and the stream's status is not Ok.
QGraphicsItem *readItem(QDataStream &in, int code);
// The same for a part of a group, which takes no movable or selectable flag from its parts:
// a shape comes back with neither.
QGraphicsItem *readPart(QDataStream &in, int code);
// The record code of an item: its type, or the kind of a group or control.
int recordCode(QGraphicsItem *item);
// Writes an item's own stream (not its code); groups and controls through their save.
void writeItem(QDataStream &out, QGraphicsItem *item);

// The SVG picture record of a group's child, and its reading into the group.
void writeSvgRecord(QDataStream &out, QGraphicsItem *svg, const QItemGroup *group);
QGraphicsItem *readSvgRecord(QDataStream &in, QItemGroup *group);
// Reads an SVG picture record as readSvgRecord does, without making the picture: its path,
// and the scene rectangle the picture read would have as a part of a group at the scene's
// origin. False where readSvgRecord gives no picture.
bool skipSvgRecord(QDataStream &in, QString *path, QRectF *sceneRect);
// An SVG picture drawn from a file, scaled to a size and placed at a scene position.
VectorPicture *makeSvgItem(const QString &path);
QString svgSourcePath(const QGraphicsItem *svg, const QItemGroup *group);

// Bounded reading: a count from the stream that is negative, above kMaxCount or larger than
// the bytes left marks the stream corrupt and gives false.
bool readCount(QDataStream &in, qint32 *count, int minRecordSize);

// The message for a block that could not be read.
QString damagedMessage();

// Depth of the group streams now being read in this thread.
class DepthGuard
{
public:
    explicit DepthGuard(QDataStream &in);
    ~DepthGuard();
    bool ok() const { return m_ok; }

private:
    bool m_ok;
};

}
