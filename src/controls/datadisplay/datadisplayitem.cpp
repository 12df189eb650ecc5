/*
 * A control that shows a number, an ASCII text or a date and time as a text part lying over a
 * picture part. It holds a parameter set for each of these forms, and mode tells the shared
 * methods which one to read. refreshBackground passes the current set's path, colour and alpha to
 * changePicture, which keeps or replaces the picture part and leaves the text on top.
 * changeStatePicture saves and blanks the text for a state, and changeState calls it first, then
 * renews the background and puts the text back.
 */
#include "controls/datadisplay/datadisplayitem.h"
#include "format/controlpara.h"

#include <QGraphicsScene>
#include "items/vectorpicture.h"
#include <QObject>
#include <QPixmap>

#include <iterator>
#include <typeinfo>

#include "controls/controlcontext.h"
#include "core/blockreader.h"
#include "core/colortext.h"
#include "core/fastpaths.h"
#include "core/globals.h"
#include "core/langpick.h"
#include "items/itempropertyeditor.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {

// Pixel heights by stored font index. modeFontPixels uses the second table for dates and for ASCII
// with nCode 1, so index 2 means 32 pixels in one case and 24 in the other.
const int kGeneralSizes[] = {16, 24, 32, 40, 48, 64, 96, 192};
const int kTwoByteSizes[] = {12, 16, 24, 48, 64, 96, 192};

// Deletes the child, so a member that still points to it, such as mPictureItem, has to be set anew
// by the caller.
void dropChild(QItemGroup *group, QGraphicsItem *child)
{
    group->removeFromGroup(child);
    if (child->scene())
        child->scene()->removeItem(child);
    delete child;
}

} // namespace

// The setters copy nMode into mode, so the default sets must already hold the numbers that head
// and kind test for: 1 for ASCII, 2 for date and time.
DataDisplayItem::DataDisplayItem(QGraphicsItem *parent) : QVisableItem(parent)
{
    dateTime.nMode = 2;
    ascii.nMode = 1;
}

// Setting a parameter set also switches the control to the form in its nMode. The other two sets
// keep their values, and the parts are not redrawn here.
void DataDisplayItem::setNumericParams(const NumericParams &p)
{
    numeric = p;
    mode = p.nMode;
}

void DataDisplayItem::setAsciiParams(const AsciiParams &p)
{
    ascii = p;
    mode = p.nMode;
}

void DataDisplayItem::setDateTimeParams(const DateTimeParams &p)
{
    dateTime = p;
    mode = p.nMode;
}

// Null when there is no text part or it is of another class; the setters below then do nothing.
QSimpleTextItem *DataDisplayItem::text() const { return dynamic_cast<QSimpleTextItem *>(mTextItem); }

void DataDisplayItem::setTextAlpha(int alpha)
{
    if (QSimpleTextItem *t = text())
        t->setAlpha(alpha);
}

void DataDisplayItem::setTextPattern(int pattern)
{
    if (QSimpleTextItem *t = text())
        t->setPattern(pattern);
}

void DataDisplayItem::setTextColor(const QColor &color)
{
    if (QSimpleTextItem *t = text())
        t->setTextColor(color);
}

void DataDisplayItem::setTextBackColor(const QColor &color)
{
    if (QSimpleTextItem *t = text())
        t->setBackColor(color);
}

int DataDisplayItem::textAlignment() const
{
    const QSimpleTextItem *t = text();
    return t ? t->alignment() : 0;
}

// Modes other than 0 and 1 count as date and time, here as in head.
int DataDisplayItem::kind() const { return mode == 0 ? KIND_NUMBER : mode == 1 ? KIND_ASCII : KIND_DATETIME; }

// An index outside its table gives 16 pixels.
int DataDisplayItem::fontPixels(int index, bool twoByteTable)
{
    if (twoByteTable)
        return index >= 0 && index < int(std::size(kTwoByteSizes)) ? kTwoByteSizes[index] : 16;
    return index >= 0 && index < int(std::size(kGeneralSizes)) ? kGeneralSizes[index] : 16;
}

// 4 becomes 2 and 6 becomes 3; any other code, 5 included, becomes 1.
int DataDisplayItem::compiledAlignment(int code) { return code == 4 ? 2 : code == 6 ? 3 : 1; }

DisplayHead &DataDisplayItem::head()
{
    return mode == 0 ? static_cast<DisplayHead &>(numeric) : mode == 1 ? static_cast<DisplayHead &>(ascii)
                                                                       : static_cast<DisplayHead &>(dateTime);
}

// The cast is there only to share the choice of set; the other head changes nothing.
const DisplayHead &DataDisplayItem::head() const { return const_cast<DataDisplayItem *>(this)->head(); }

qint32 DataDisplayItem::modeAlpha() const { return mode == 0 ? numeric.nAlpha : mode == 1 ? ascii.nAlpha : dateTime.nAlpha; }

QString DataDisplayItem::modeBackColor() const
{
    return mode == 0 ? numeric.sValueBackColor : mode == 1 ? ascii.sBackColor : dateTime.sBackColor;
}

int DataDisplayItem::modeFontPixels() const
{
    if (mode == 0)
        return fontPixels(numeric.nFontSize, false);
    if (mode == 1)
        return fontPixels(ascii.nFontSize, ascii.nCode == 1);
    return fontPixels(dateTime.nFontSize, true);
}

void DataDisplayItem::setText(const QString &value)
{
    if (QSimpleTextItem *t = text())
        t->setText(value);
}

void DataDisplayItem::setPixelSize(int pixels)
{
    if (QSimpleTextItem *t = text())
        t->setPixelSize(pixels);
}

void DataDisplayItem::setAlignment(int code)
{
    QSimpleTextItem *t = text();
    if (!t)
        return;
    // Codes 4 to 6 go straight to setAlignment, and other values go through setAlignmentCode.
    if (code == 4 || code == 5 || code == 6)
        t->setAlignment(code);
    else
        t->setAlignmentCode(code);
    t->update();
}

namespace {

// True when only the item's position moves it, so that boxes can be compared by adding positions.
bool plainTransform(const QGraphicsItem *item)
{
    return item->transform().isIdentity() && item->rotation() == 0 && item->scale() == 1
        && item->transformations().isEmpty();
}

// Compares exactly, where the == of QRectF accepts small differences.
bool sameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

} // namespace

// Whether the plain background just read is the one changePicture would make in its place: a
// rectangle of its own size, in the colour and alpha given, no frame, named after the control,
// placed where the new one would go, and the parts' box of the control the same after the
// swap. Only for a control not yet in a scene (the open's refresh), whose transforms are all
// plain, so the new part would land exactly where the old one lies.
bool DataDisplayItem::plainBackgroundStands(int alpha, const QColor &color) const
{
    // With no parent and the control at the origin, the parts' positions are also their scene
    // positions.
    if (scene() || parentItem() || !mPictureItem || !mTextItem || !plainTransform(this) || !pos().isNull())
        return false;
    // The type code alone would let a derived class pass, while changePicture makes a plain
    // QRectItem; hence the typeid test.
    auto *rect = mPictureItem->type() == QRectItem::Type ? dynamic_cast<QRectItem *>(mPictureItem) : nullptr;
    if (!rect || typeid(*rect) != typeid(QRectItem) || !rect->childItems().isEmpty() || !plainTransform(rect)
        || !plainTransform(mTextItem))
        return false;
    // The swap adds the picture first and the text second, so only this order of children equals
    // its result.
    const QList<QGraphicsItem *> children = childItems();
    if (children.size() != 2 || children.at(0) != rect || children.at(1) != mTextItem)
        return false;
    const QRectF own = rect->rect();
    // These are the pen and colours expected of a new rectangle after setBackColor, setAlpha and
    // setLineType(0), with the alpha in the line and front colours too. If QRectItem changes how
    // it sets them, this has to follow, or the comparison no longer matches a new part.
    QPen pen = vtlDefaultPen();
    pen.setJoinStyle(Qt::MiterJoin);
    QColor line = pen.color();
    line.setAlpha(alpha);
    pen.setColor(line);
    pen.setStyle(Qt::NoPen);
    QColor back = color;
    back.setAlpha(alpha);
    QColor front(0, 0, 0, 255);
    front.setAlpha(alpha);
    if (!(rect->pen() == pen) || !(rect->brush() == QBrush(back, Qt::SolidPattern)) || rect->backColor() != back
        || rect->frontColor() != front || rect->pattern() != 1 || rect->lineType() != 0
        || VtlItemData::name(rect) != pictureName() || VtlItemData::kind(rect) != 0
        || !VtlItemData::addresses(rect).isEmpty() || rect->itemId != 0 || rect->zValue() != 0
        || !rect->isVisibleTo(this) || !rect->isEnabled() || rect->opacity() != 1
        || (rect->flags() & ~QGraphicsItem::GraphicsItemFlags(QGraphicsItem::ItemIsMovable)))
        return false;
    // The box of the parts as the swap leaves it: the new part's, then the text's.
    const QRectF picturePart(rect->pos() + own.topLeft(), own.size());
    const QRectF textPart = QTransform::fromTranslate(mTextItem->x(), mTextItem->y())
                                .mapRect(mTextItem->boundingRect() | mTextItem->childrenBoundingRect());
    // Uniting the empty box with a part gives just that part's box. If the result differs from the
    // control's present box, the swap would change that box, so the old part does not stand.
    return sameRect((QRectF() | picturePart) | textPart, boundingRect());
}

// Types 0 and 2 load path as a bitmap, type 1 draws it as a vector picture, and other types give a
// rectangle in color and alpha. The new part takes over the old part's scene box and lies under
// the text; without a text part nothing happens.
void DataDisplayItem::changePicture(const QString &path, int pictureType, int alpha, const QColor &color)
{
    if (!mTextItem)
        return;
    // The open's refresh of a plain background that is already what this would make of it:
    // the part stays, with the flags a new one takes, and the text takes its fill as below.
    if (pictureType == 3 && FastPaths::on()) {
        if (QSimpleTextItem *t = text(); t && t->pattern() == 0)
            t->setPattern(1);
        if (plainBackgroundStands(alpha, color)) {
            nPictureKind = 3;
            // A new part would have its box at its origin, placed where the old box lies: a
            // display from the dialog has it off its origin until its first refresh.
            auto *rect = static_cast<QRectItem *>(mPictureItem);
            if (!rect->rect().topLeft().isNull()) {
                const QRectF old = rect->sceneBoundingRect();
                // Moves the offset from the box to the position without moving the part on screen:
                // a box at (30, 40) in a part at (0, 0) becomes a box at (0, 0) in a part at (30,
                // 40). The qualified name calls the base class's setRect directly.
                rect->QGraphicsRectItem::setRect(QRectF(QPointF(0, 0), old.size()));
                rect->setPos(old.topLeft());
            }
            // setFlags replaces the whole set, so the part is movable but no longer selectable.
            mPictureItem->setFlags(QGraphicsItem::ItemIsMovable);
            return;
        }
    }
    const QString ownName = pictureName();
    // Without a picture part there is no box to fit the new one into, so the text's box serves.
    // The placeholder goes through the same swap below and is deleted there.
    if (!mPictureItem) {
        auto *placeholder = new QRectItem(QRectF(QPointF(0, 0), mTextItem->sceneBoundingRect().size()), nullptr);
        placeholder->setPos(mTextItem->sceneBoundingRect().topLeft());
        placeholder->setName(ownName);
        addToGroup(placeholder);
        mPictureItem = placeholder;
    }
    // Taken before the swap, because the old part is deleted further down.
    const QRectF old = mPictureItem->sceneBoundingRect();
    QGraphicsItem *picture = nullptr;
    if (pictureType == 0 || pictureType == 2) {
        QPixmap pixmap;
        if (pixmap.load(path)) {
            auto *item = new QPixmapItem(pixmap, old.size().toSize());
            item->setPos(old.topLeft());
            picture = item;
        }
    } else if (pictureType == 1) {
        VectorPicture *svg = ItemStream::makeSvgItem(path);
        // Only a vector picture stores its path on the group here; Clone hands it on to the copy.
        setPicturePath(path);
        ItemPropertyEditor(svg).setWidth(old.width());
        ItemPropertyEditor(svg).setHeight(old.height());
        svg->setPos(old.topLeft());
        svg->setData(VtlItemData::Name, ownName);
        svg->setFlag(QGraphicsItem::ItemIsMovable, true);
        picture = svg;
    }
    // A bitmap that fails to load leaves nPictureKind as it was, so a later refreshBackground
    // tries to load it again instead of settling for the plain colour.
    if (!picture) {
        // No picture, or a bitmap that is not there: the plain background stands in.
        if (pictureType == 3)
            nPictureKind = 3;
        auto *rect = new QRectItem(QRectF(QPointF(0, 0), old.size()), nullptr);
        rect->setPos(old.topLeft());
        rect->setBackColor(color);
        rect->setAlpha(alpha);
        rect->setLineType(0);
        rect->setName(ownName);
        picture = rect;
    }
    picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // The text lies over the picture: its own background would cover it.
    if (QSimpleTextItem *t = text()) {
        if (picture->type() != QRectItem::Type) {
            t->setPattern(0);
            t->setFrameVisible(false);
        } else if (t->pattern() == 0) {
            // Pattern 0 may remain from an earlier picture; over a plain rectangle the text gets
            // its fill back.
            t->setPattern(1);
        }
    }
    // The old part goes first, then the picture is added and the text last. Children with equal z
    // values are stacked in the order they were added, so this order keeps the text in front.
    dropChild(this, mPictureItem);
    removeFromGroup(mTextItem);
    mPictureItem = picture;
    addToGroup(picture);
    addToGroup(mTextItem);
}

// The part is named after the control's Kind value, with 1000 when that is empty or 0. findPicture
// and plainBackgroundStands rely on the same name.
QString DataDisplayItem::pictureName() const
{
    const QString own = data(VtlItemData::Kind).toString();
    return own.isEmpty() || own == QLatin1String("0") ? QStringLiteral("1000") : own;
}

QGraphicsItem *DataDisplayItem::findPicture() const
{
    if (QGraphicsItem *found = pictureItem())
        return found;
    const QString own = pictureName();
    // The text is passed over even if it has the same name.
    for (QGraphicsItem *child : childItems()) {
        if (child != mTextItem && VtlItemData::name(child) == own)
            return child;
    }
    return nullptr;
}

void DataDisplayItem::refreshBackground()
{
    changePicture(head().sPicturePath, nPictureKind, modeAlpha(), ColorText::stringToColor(modeBackColor()));
}

// Gives the text parts the look of a state and blanks them. A state of 0 means the normal look.
void DataDisplayItem::changeStatePicture(int state, int)
{
    QSimpleTextItem *t = text();
    // Saved only once until it is restored: a second state change in between would otherwise save
    // the blanked text over the real one.
    if (t && !bRestorePending) {
        sSavedText = t->text();
        bRestorePending = true;
    }
    // The text's alpha is applied only for projects with a version above 111.
    const bool alphaStored = projectVersionInForce() > 111;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        auto *part = dynamic_cast<QSimpleTextItem *>(child);
        if (!part || child->type() != QSimpleTextItem::Type)
            continue;
        if (mode == 1 && ascii.nCode == 1)
            part->setPixelSize(fontPixels(ascii.nFontSize, true));
        if (state != 0) {
            // State 1 takes the high colour and any other state except 0 the low one. Both come
            // from the numeric set, whatever the mode.
            part->setBackColor(ColorText::stringToColor(state == 1 ? numeric.sHighColor : numeric.sLowColor));
            if (alphaStored)
                part->setAlpha(modeAlpha());
            part->setZValue(3);
            part->setPixelSize(modeFontPixels());
        } else if (head().sPicturePath.isEmpty()) {
            // Reached only without a picture path, because a filled text background would cover
            // the picture.
            part->setBackColor(ColorText::stringToColor(modeBackColor()));
            if (alphaStored)
                part->setAlpha(modeAlpha());
        }
        part->setText(QString());
    }
}

// The saved text and the normal colours are back when this returns, so the look of a state remains
// only where changeStatePicture is called by itself.
void DataDisplayItem::changeState(int state, int language)
{
    changeStatePicture(state, language);
    const bool alphaStored = projectVersionInForce() > 111;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        auto *part = dynamic_cast<QSimpleTextItem *>(child);
        if (!part || child->type() != QSimpleTextItem::Type)
            continue;
        refreshBackground();
        // The first text part takes the saved text and clears the flag, so the text is not
        // restored twice.
        if (bRestorePending) {
            part->setBackColor(ColorText::stringToColor(modeBackColor()));
            if (alphaStored)
                part->setAlpha(modeAlpha());
            part->setPixelSize(modeFontPixels());
            part->setText(sSavedText);
            bRestorePending = false;
        }
        // Back from the 3 that a state gives, yet still above a new picture part at 0.
        part->setZValue(1);
    }
}

// The date and time form has no monitor address to offer, so its list is empty.
QList<PlcAddress> DataDisplayItem::multiCopyAddresses() const
{
    if (mode == 0)
        return {numeric.addrMonitor};
    if (mode == 1)
        return {ascii.addrMonitor};
    return {};
}

void DataDisplayItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    if (addresses.isEmpty())
        return;
    // Only the first address is used. The address and its shown string are stored apart, so both
    // are set together.
    if (mode == 0) {
        numeric.addrMonitor = addresses.first();
        numeric.sMonitorAddr = addresses.first().sShowAddr;
    } else if (mode == 1) {
        ascii.addrMonitor = addresses.first();
        ascii.sMonitorAddr = addresses.first().sShowAddr;
    }
}

// Returns 1 when there is nothing to object to, 0 when the macro exists but is not compiled, and
// -1 when no macro has that name. macroName is filled for numbers and ASCII even if the macro is
// not in use; for dates it stays untouched.
int DataDisplayItem::checkMacro(const ControlContext &project, QString &macroName)
{
    if (mode != 0 && mode != 1)
        return 1;
    const bool use = mode == 0 ? numeric.bUseMacro : ascii.bUseMacro;
    macroName = mode == 0 ? numeric.sMacroName : ascii.sMacroName;
    if (!use)
        return 1;
    const QStringList names = project.macroNames();
    const int index = int(names.indexOf(macroName));
    if (index < 0)
        return -1;
    return project.macroCompiled(index) ? 1 : 0;
}

QString DataDisplayItem::typeName() const
{
    return englishUi ? QObject::tr("Data display") : QObject::tr("数值显示器");
}

QStringList DataDisplayItem::extraStrings() const
{
    return {mode == 0 ? numeric.sFontName : mode == 1 ? ascii.sFontName : dateTime.sFontName};
}

// The entries point into this control's own parameter sets, so they hold only while the control
// lives, and a change through them changes the control. An input address is listed only when input
// is allowed and it differs from the monitor address; the limits are listed only when they are
// read from addresses (nInputLimitSource 1).
QVector<AddressRef> DataDisplayItem::addressList()
{
    QVector<AddressRef> list = QVisableItem::addressList();
    constexpr LangPick label("QObject");
    if (mode == 0) {
        list.append({&numeric.addrMonitor, label("数值显示器监控字地址", "Display date monitoring word addr"), 0});
        if (!numeric.bInputSameAsMonitor && numeric.bAllowInput)
            list.append({&numeric.addrInput, label("数值显示器输入地址", "Date display input addr"), 0});
        if (numeric.bAllowInput && numeric.nInputLimitSource == 1) {
            list.append({&numeric.addrInputMax, label("数值显示器输入范围最大值地址", "Date display input Max addr"), 0});
            list.append({&numeric.addrInputMin, label("数值显示器输入范围最小值地址", "Date display input min addr"), 0});
        }
    } else if (mode == 1) {
        list.append({&ascii.addrMonitor,
                     label("数值显示器监控字地址", "The numerical display monitor word address"), 0});
        if (!ascii.bInputSameAsMonitor && ascii.bAllowInput)
            list.append({&ascii.addrInput, label("数值显示器输入地址", "Date display input addr"), 0});
    }
    m_addressCache = list;
    return list;
}

// Copies the parts through the base class, moves them into a new control, and then copies the
// parameters and finds the part pointers again.
QGraphicsItem *DataDisplayItem::Clone()
{
    auto *copy = new DataDisplayItem(nullptr);
    // The group's copy knows every kind of child; the parts move over to the new control.
    if (auto *parts = dynamic_cast<QItemGroup *>(QItemGroup::Clone())) {
        const QList<QGraphicsItem *> children = parts->childItems();
        for (QGraphicsItem *child : children) {
            parts->removeFromGroup(child);
            copy->addToGroup(child);
        }
        // The group is empty by now; children still in it would be deleted with it.
        delete parts;
    }
    copy->numeric = numeric;
    copy->ascii = ascii;
    copy->dateTime = dateTime;
    copy->mode = mode;
    copy->nPictureKind = nPictureKind;
    // The saved text is not copied, so the copy must have nothing waiting to be restored.
    copy->bRestorePending = false;
    copy->setPicturePath(picturePath());
    // The part pointers are looked up in the copy, because this control's pointers lead to its own
    // parts. A child named mFramRect is taken as the picture before findPicture is asked.
    copy->mTextItem = copy->textItem();
    for (QGraphicsItem *child : copy->childItems()) {
        if (VtlItemData::name(child) == QLatin1String("mFramRect"))
            copy->mPictureItem = child;
    }
    if (!copy->mPictureItem)
        copy->mPictureItem = copy->findPicture();
    copy->setData(VtlItemData::Name, data(VtlItemData::Name).toString());
    copy->setData(VtlItemData::Kind, data(VtlItemData::Kind).toString());
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}
