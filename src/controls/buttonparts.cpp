/*
 * Builds, copies, dresses and streams what button-like controls share: a frame, a picture and a
 * text held as children of an item group, and lists of texts and pictures by state. Parts made by
 * the picture helpers still have to be added to a group by the caller, while the default look and
 * the copy functions add theirs themselves. A full copy takes the parts first and the identity
 * last. Each write function has a read function that takes the same fields in the same order, so a
 * change to one needs the same change in the other.
 */
#include "controls/buttonparts.h"

#include <QColor>
#include <QDataStream>
#include <QObject>
#include <QPixmap>
#include <QTransform>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "controls/switch/switchitem.h"
#include "core/boundedread.h"
#include "core/fieldrun.h"
#include "core/panelmodel.h"
#include "items/itempropertyeditor.h"
#include "items/itemstream.h"
#include "items/itemtextlist.h"
#include "items/qarcitem.h"
#include "items/qfreelineitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vectorpicture.h"
#include "items/vtlitemdata.h"

// Outside the namespace: the resource macro declares its initialiser where it stands.
static void initButtonResources()
{
    // A local static is initialised once, so the lambda registers the resources on the first call
    // and later calls cost nothing.
    static const bool done = [] {
        Q_INIT_RESOURCE(controls);
        return true;
    }();
    Q_UNUSED(done);
}

namespace ButtonParts {

void initResources() { initButtonResources(); }

VectorPicture *scaledVectorPicture(const QString &path, const QSizeF &size)
{
    VectorPicture *svg = ItemStream::makeSvgItem(path);
    const QRectF natural = svg->sceneBoundingRect();
    // Width and height get separate factors, so proportions are not kept: a 50 x 25 picture asked
    // for at 100 x 100 is scaled by 2 and by 4. The test keeps a zero out of the divisions;
    // without an area the picture stays at its natural size.
    if (natural.width() > 0 && natural.height() > 0 && size.width() > 0 && size.height() > 0)
        svg->setTransform(QTransform::fromScale(size.width() / natural.width(), size.height() / natural.height()));
    return svg;
}

const QString kStandInPicture = QStringLiteral(":/btn/images/default.vvg");

bool pictureBox(QItemGroup *control, QRectF *box)
{
    if (!control->mTextItem)
        return false;
    // Must come before the next line, which dereferences mPictureItem. The text is tested earlier
    // still, so a control without one is left unchanged and *box is not written.
    ControlParts::ensurePicturePart(control);
    *box = control->mPictureItem->sceneBoundingRect();
    return true;
}

QGraphicsItem *picturePart(QItemGroup *control, const QString &path, int kind, const QSizeF &size,
                           const QSizeF &standInSize, bool movableVector, bool *standIn)
{
    *standIn = false;
    if (kind == 0 || kind == 2) {
        QPixmap pixmap;
        // The casts cut fractions off: a width of 99.8 becomes 99.
        if (pixmap.load(path))
            return new QPixmapItem(pixmap, QSize(int(size.width()), int(size.height())));
        *standIn = true;
        return scaledVectorPicture(kStandInPicture, standInSize);
    }
    if (kind != 1)
        return nullptr;
    VectorPicture *svg = ItemStream::makeSvgItem(path);
    // Only this branch changes the control's picture path; bitmaps leave it alone.
    control->setPicturePath(path);
    ItemPropertyEditor(svg).setWidth(size.width());
    ItemPropertyEditor(svg).setHeight(size.height());
    if (movableVector)
        svg->setFlag(QGraphicsItem::ItemIsMovable, true);
    return svg;
}

QRectItem *colourPicture(const QSizeF &size, int alpha, const QColor &color, bool backTakesAlpha)
{
    // The rectangle starts at the origin; placing it is left to the caller.
    auto *rect = new QRectItem(QRectF(QPointF(0, 0), size), nullptr);
    rect->setAlpha(alpha);
    rect->setBackColor(color);
    if (alpha != 0) {
        // The same value is set a second time on purpose: this call comes after setBackColor and
        // so reaches the back colour, which the first call came too early for.
        if (backTakesAlpha)
            rect->setAlpha(alpha);
        rect->setLineType(1);
    } else {
        rect->setPattern(0);
        rect->setLineType(0);
    }
    return rect;
}

void showPicture(QItemGroup *control, StatePicture picture)
{
    control->changePicture(picture.sPath, picture.nKind, picture.nAlpha, picture.backColor);
}

void showState(QItemGroup *control, int state, int language)
{
    control->changeStatePicture(state, language);
    control->changeLanguage(language);
}

DefaultParts addDefaultParts(QItemGroup *control, const QString &picturePath)
{
    DefaultParts parts;
    parts.frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    parts.frame->setBackColor(QColor(192, 192, 192, 255));
    parts.frame->setLineType(0);
    parts.frame->setAlpha(0);
    parts.picture = scaledVectorPicture(picturePath, QSizeF(100, 100));
    control->setPicturePath(picturePath);
    // Siblings of equal z value are drawn in the order they were added, so the frame goes in first
    // to lie behind the picture.
    control->addToGroup(parts.frame);
    control->addToGroup(parts.picture);
    return parts;
}

void createDefaultLook(QItemGroup *control, const QString &picturePath, const QString &text)
{
    const DefaultParts parts = addDefaultParts(control, picturePath);
    // addDefaultParts only adds the parts to the group; the control's own pointers to them are set
    // here.
    control->mFrameItem = parts.frame;
    control->mPictureItem = parts.picture;
    auto *label = new QSimpleTextItem(QRectF(0, 0, 100, 100), text);
    label->setFrameVisible(false);
    control->mTextItem = label;
    control->addToGroup(label);
}

void cloneStateParts(QItemGroup *source, QItemGroup *copy, bool withGroups)
{
    for (QGraphicsItem *child : source->childItems()) {
        QGraphicsItem *part = nullptr;
        const int type = child->type();
        if (type == VectorPicture::Type) {
            copy->setPicturePath(source->picturePath());
            // A new picture is loaded from the source path and scaled to the size the child has in
            // the scene, so a resized picture keeps its size. Z value and position do not come
            // with it and are copied by hand.
            VectorPicture *svg = scaledVectorPicture(ItemStream::svgSourcePath(child, source),
                                                     child->sceneBoundingRect().size());
            svg->setZValue(child->zValue());
            svg->setPos(child->scenePos());
            part = svg;
        } else if (type == QPixmapItem::Type) {
            if (auto *p = dynamic_cast<QPixmapItem *>(child))
                part = p->Clone();
        } else if (auto *group = withGroups ? dynamic_cast<QItemGroup *>(child) : nullptr) {
            // Nested groups are copied by their own Clone, not by a recursive call. Without
            // withGroups the cast is not tried and such a child goes on to the type test below.
            part = group->Clone();
        } else if ((type >= QRectItem::Type && type <= QFreeLineItem::Type)
                   || (type >= QSimpleTextItem::Type && type <= QArcItem::Type)) {
            // The two ranges above rest on the numeric order of the Type values: a drawn type
            // numbered outside both would be left out of the copy.
            if (auto *drawn = dynamic_cast<VtlDrawItemBase *>(child))
                part = drawn->Clone();
        }
        // Children that no branch could copy are passed over without an error.
        if (!part)
            continue;
        if (withGroups)
            part->setData(VtlItemData::Name, child->data(VtlItemData::Name));
        copy->addToGroup(part);
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
        // Only the frame pointer is carried over here; findStateParts looks up the picture and the
        // text.
        if (child == source->mFrameItem)
            copy->mFrameItem = part;
    }
}

// A copy that took no part is no control: true when it was so, and it is deleted.
static bool dropIfPartless(QGraphicsItem *copy)
{
    if (!copy->childItems().isEmpty())
        return false;
    delete copy;
    return true;
}

void copyIdentity(const QVisableItem &source, QVisableItem *copy)
{
    copy->setData(VtlItemData::Name, VtlItemData::name(&source));
    copy->setSecurityInfo(source.securityInfo());
    copy->itemId = source.itemId;
}

bool copyParts(QVisableItem *source, QVisableItem *copy, bool asStateParts)
{
    if (asStateParts)
        cloneStateParts(source, copy, true);
    else
        ControlParts::cloneParts(source, copy);
    // Tested before copyIdentity, because a partless copy has been deleted by now and must not be
    // written to.
    if (dropIfPartless(copy))
        return false;
    copyIdentity(*source, copy);
    return true;
}

void findStateParts(QItemGroup *control)
{
    control->mPictureItem = control->pictureItem();
    control->mTextItem = control->textItem();
}

StateText defaultStateText(const QGraphicsItem *control)
{
    StateText entry;
    entry.color = QColor(0, 0, 0, 255);
    entry.nStyle = 0;
    entry.nPixelSize = PanelModel::isSevenInch(ControlContext::of(control).modelSizeText()) ? 30 : 16;
    return entry;
}

void applyTextLook(QSimpleTextItem *text, const StateText &e)
{
    text->setTextColor(e.color);
    text->setPixelSize(e.nPixelSize);
    text->setFontFamily(e.sFontFamily);
    // nStyle is a set of bits: 1 bold, 2 italic, 8 underlined. A value of 3 gives bold italic, 9
    // bold underlined.
    text->setBold(e.nStyle & 1);
    text->setUnderline(e.nStyle & 8);
    text->setItalic(e.nStyle & 2);
}

QStringList fontFamilies(const QVector<QVector<StateText>> &texts)
{
    QStringList families;
    for (const QVector<StateText> &state : texts) {
        for (const StateText &e : state) {
            // Repeats are kept: a family used by three entries with text is listed three times.
            if (!e.sFontFamily.isEmpty() && !e.sText.isEmpty())
                families << e.sFontFamily;
        }
    }
    return families;
}

void appendStateRows(ItemTextList &list, const QVector<QVector<StateText>> &texts, int languages,
                     const QString &word)
{
    for (int l = 0; l < languages; ++l) {
        for (int s = 0; s < texts.size(); ++s) {
            // The four lists grow together, so one index names one row in all of them. Two
            // languages and three states give six rows, with row 4 being language 1, state 1.
            list.languageIndexes << l;
            list.stateIndexes << s;
            list.stateLabels << word + QString::number(s);
            list.texts << (l < texts.at(s).size() ? texts.at(s).at(l).sText : QString());
        }
    }
}

void setStateText(QVector<QVector<StateText>> &texts, int state, int language, const QString &text, int stateLimit)
{
    // The empty test stands first because at(0) needs an element. The language is checked against
    // state 0 and again against the state itself, as the lists may differ in length.
    if (texts.isEmpty() || language < 0 || language >= texts.at(0).size() || state < 0 || state >= stateLimit
        || state >= texts.size() || language >= texts.at(state).size())
        return;
    texts[state][language].sText = text;
}

int macroState(const ControlContext &project, bool useMacro, const QString &name, const QString *spareName)
{
    if (!useMacro)
        return 1;
    const QStringList names = project.macroNames();
    for (int i = 0; i < names.size(); ++i) {
        // The first match in project order decides, whether it matched name or *spareName.
        if (names.at(i) == name || (spareName && names.at(i) == *spareName))
            return project.macroCompiled(i) ? 1 : 0;
    }
    return -1;
}

// The lists are walked as const: a non-const walk of a list never filled allocates it.
void writeStateTexts(QDataStream &out, const QVector<QVector<StateText>> &texts)
{
    // The casts fix the stored width of each number, whatever type the member or size() has.
    out << qint32(texts.size());
    for (const QVector<StateText> &state : texts) {
        out << qint32(state.size());
        for (const StateText &e : state)
            out << e.color << e.sFontFamily << qint32(e.nStyle) << qint32(e.nPixelSize) << e.sText;
    }
}

bool readStateTexts(QDataStream &in, QVector<QVector<StateText>> *texts, qint32 maxStates)
{
    // Lower bounds of the stored records: a count, and colour, family, style, size and text.
    qint32 count = 0;
    if (!ControlParts::readCount(in, &count, 4, maxStates))
        return false;
    // Cleared only once the count is accepted, so a refused first count leaves the old list in
    // place.
    texts->clear();
    // A stream that breaks inside a record ends the loops but not with false, so the caller has to
    // look at the stream's status as well.
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        qint32 entries = 0;
        // The least an entry can take: 11 bytes for the colour, 4 for each of the two numbers and
        // 4 for the length of each string, 11 + 8 + 8 = 27.
        if (!ControlParts::readCount(in, &entries, 27))
            return false;
        QVector<StateText> state;
        for (qint32 j = 0; j < entries && in.status() == QDataStream::Ok; ++j) {
            StateText e;
            FieldRun::read(in, e.color, e.sFontFamily, e.nStyle, e.nPixelSize, e.sText);
            state.append(e);
        }
        texts->append(state);
    }
    return true;
}

void writeStatePictures(QDataStream &out, const QVector<StatePicture> &pictures)
{
    out << qint32(pictures.size());
    for (const StatePicture &p : pictures)
        out << qint32(p.nKind) << p.sPath << qint32(p.nFlicker) << qint32(p.nAlpha) << p.backColor;
}

bool readStatePictures(QDataStream &in, QVector<StatePicture> *pictures, qint32 maxStates, bool resolvePaths)
{
    // Kind, path, flicker, transparency and colour.
    qint32 count = 0;
    // The least a record can take: three numbers of 4 bytes, 4 for the length of the path and 11
    // for the colour, 12 + 4 + 11 = 27.
    if (!ControlParts::readCount(in, &count, 27, maxStates))
        return false;
    pictures->clear();
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        StatePicture p;
        FieldRun::read(in, p.nKind, p.sPath, p.nFlicker, p.nAlpha, p.backColor);
        // Runs after the whole record is read, as it needs both the path and the kind.
        if (resolvePaths)
            p.sPath = resolvePicturePath(p.sPath, p.nKind);
        pictures->append(p);
    }
    return true;
}

void writeMonitor(QDataStream &out, const MonitorParams &m)
{
    out << m.addrMonitor << m.bWordAddress << qint32(m.nBitIndex) << m.bSameAsOperation << qint32(m.nStateCount)
        << qint32(m.nDataType) << qint32(m.nMode) << qint32(m.customValues.size());
    for (double value : m.customValues)
        out << value;
}

bool readMonitor(QDataStream &in, MonitorParams *m, qint32 maxStates)
{
    in >> m->addrMonitor;
    FieldRun::read(in, m->bWordAddress, m->nBitIndex, m->bSameAsOperation, m->nStateCount, m->nDataType, m->nMode);
    // The state count has no records behind it; the custom values are doubles.
    qint32 count = 0;
    // The order matters: the state count is judged only if the fields before it were read, and
    // readCount comes last because it takes the next number from the stream.
    if (in.status() != QDataStream::Ok
        || StreamGeometry::refuse(in, m->nStateCount >= 0 && m->nStateCount <= maxStates)
        || !ControlParts::readCount(in, &count, 8, maxStates))
        return false;
    // A refusal above leaves the old custom values, though the other fields have been overwritten
    // by then.
    m->customValues.clear();
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        double value = 0;
        in >> value;
        m->customValues.append(value);
    }
    return true;
}

} // namespace ButtonParts
