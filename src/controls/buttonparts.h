#pragma once
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

#include "core/compiledaddr.h"

class ControlContext;
class QColor;
class QDataStream;
class QGraphicsItem;
class QItemGroup;
class QRectItem;
class QSimpleTextItem;
class QVisableItem;
class VectorPicture;
struct ItemTextList;
struct MonitorParams;
struct StatePicture;
struct StateText;

// What the button family (switch, multi-function button, scheduler, moving track) shares:
// the look of a new button, the per-state texts and pictures with their stream, the monitor's
// stream, the text list rows, the macro check and the addresses of the compile. Each member
// keeps its own order of fields around these.
namespace ButtonParts {

// The controls' resources (the family's default pictures), registered on first use.
void initResources();

// A vector picture from path, scaled to size when both have an area.
VectorPicture *scaledVectorPicture(const QString &path, const QSizeF &size);

// False for a control without a text; else the control has a picture part (ensured) and
// *box is that part's scene rectangle.
bool pictureBox(QItemGroup *control, QRectF *box);
// The picture of a state of kind 0 or 2 (a bitmap file), or 1 (a vector picture, whose path
// becomes control's picture path), at size; null for any other kind, which is drawn as a
// colour by the member. A bitmap that does not load gives the stand-in at standInSize and
// sets *standIn.
QGraphicsItem *picturePart(QItemGroup *control, const QString &path, int kind, const QSizeF &size,
                           const QSizeF &standInSize, bool movableVector, bool *standIn);
// A state drawn as a colour: a rectangle of size in color with the pen's and the front's
// transparency alpha, outlined when alpha is not 0, unfilled when it is. backTakesAlpha gives
// the back colour that transparency too when it is not 0.
QRectItem *colourPicture(const QSizeF &size, int alpha, const QColor &color, bool backTakesAlpha);
// Shows a state's picture on control. It takes a copy: a member's picture change may rewrite
// the list the picture came from.
void showPicture(QItemGroup *control, StatePicture picture);
// Shows state: its picture, then its text in language.
void showState(QItemGroup *control, int state, int language);
// The picture path that stands in for a state picture that does not load.
extern const QString kStandInPicture;

// The grey frame and the picture of a new button, 100 x 100, added to control in that order;
// control's picture path is set to picturePath.
struct DefaultParts
{
    QRectItem *frame = nullptr;
    VectorPicture *picture = nullptr;
};
DefaultParts addDefaultParts(QItemGroup *control, const QString &picturePath);
// The frame, the picture and a frameless text over them, all set as control's parts.
void createDefaultLook(QItemGroup *control, const QString &picturePath, const QString &text);

// Copies the frame, picture and drawn parts of source into copy, each not selectable, the
// frame kept as copy's frame. withGroups also copies grouped parts and every part's name.
void cloneStateParts(QItemGroup *source, QItemGroup *copy, bool withGroups);
// copy takes source's item name, access settings and id.
void copyIdentity(const QVisableItem &source, QVisableItem *copy);
// The parts of source copied into copy (by the controls' part copy, or as state parts with
// their groups), and its identity with them; false when the copy took no part: it is then
// deleted.
bool copyParts(QVisableItem *source, QVisableItem *copy, bool asStateParts);
// control knows its picture and text parts again, after a copy or a read made them.
void findStateParts(QItemGroup *control);

// A text entry for a state or language the stored lists do not reach yet: black, plain, in
// the size the panel's model takes.
StateText defaultStateText(const QGraphicsItem *control);
// Colour, size, family and style of e on text; its words and alignment are the caller's.
void applyTextLook(QSimpleTextItem *text, const StateText &e);

// The font families of every entry that shows a text.
QStringList fontFamilies(const QVector<QVector<StateText>> &texts);
// One row per language and state, languages outer, labelled word + state number; a state
// without an entry for the language gives an empty text.
void appendStateRows(ItemTextList &list, const QVector<QVector<StateText>> &texts, int languages,
                     const QString &word);
// Sets one entry's text; nothing when the state (below stateLimit) or the language has none.
void setStateText(QVector<QVector<StateText>> &texts, int state, int language, const QString &text,
                  int stateLimit);

// 1 when no macro is used or the named one compiled, 0 when it did not, -1 when the project
// has no such macro. spareName, when given, also names it.
int macroState(const ControlContext &project, bool useMacro, const QString &name,
               const QString *spareName = nullptr);

// The stream of the per-state texts and pictures: counts up to maxStates, every count checked
// against the bytes left. A read gives false when it refused a count (the stream is marked
// corrupt and the caller stops); what was read stands in *texts or *pictures. resolvePaths
// re-roots each picture path for this installation.
void writeStateTexts(QDataStream &out, const QVector<QVector<StateText>> &texts);
bool readStateTexts(QDataStream &in, QVector<QVector<StateText>> *texts, qint32 maxStates);
void writeStatePictures(QDataStream &out, const QVector<StatePicture> &pictures);
bool readStatePictures(QDataStream &in, QVector<StatePicture> *pictures, qint32 maxStates, bool resolvePaths);

// The monitor block, address to its custom values; its reserved number is read by the member
// in one run with the fields after it. The read clears the custom values first and gives
// false when the stream broke or refused a count.
void writeMonitor(QDataStream &out, const MonitorParams &m);
bool readMonitor(QDataStream &in, MonitorParams *m, qint32 maxStates);

} // namespace ButtonParts
