#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>

class QDataStream;
class QGraphicsItem;
class QItemGroup;

// What the controls that show texts, pictures and alarms share: copying their parts, finding
// a part by name, the colour value of the compiled records and appending a record so that a
// failed write stops the compile.
namespace ControlParts {

// Copies every part of source into copy by its type, each not selectable; a vector picture
// is drawn again from its file at the part's z value, place and size.
void cloneParts(QItemGroup *source, QItemGroup *copy);
// Gives a control with a text but no picture part a plain rectangle where the text stands, so
// a picture has a place and size to take.
void ensurePicturePart(QItemGroup *control);
// Puts picture in place of the control's picture part, which is deleted, with the text back
// over it.
void replacePicturePart(QItemGroup *control, QGraphicsItem *picture);
// The first child whose item name is name, or null.
QGraphicsItem *childNamed(const QGraphicsItem *group, const QString &name);
// Low 16 bits of value + 0.5 truncated, as the records' geometry keeps it.
quint32 low16(double value);
// The text in GB2312 cut to at most width bytes without splitting a character, padded with
// zero bytes to exactly width (a full field keeps no terminator).
QByteArray wholeCharField(const QString &text, int width);
// Appends a record to compile/ControlPara.dat. A record that does not reach the file counts
// one error in *errors (when given): the screen compile stops on it.
bool appendCompiled(const QByteArray &record, int *errors);
// A count read from an item stream: at most limit records of at least minRecordSize bytes
// each, and no more than the bytes left hold; otherwise the stream is marked corrupt.
bool readCount(QDataStream &in, qint32 *count, int minRecordSize, qint32 limit = 100000);

} // namespace ControlParts
