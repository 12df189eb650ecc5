/*
 * Holds the settings of a scrolling alarm line next to its drawn parts and turns both into the
 * record the panel reads. The part named "mText" links the methods: showSample fills it,
 * changeStatePicture blanks it, and compileRecord takes the bar's box from it. The settings
 * themselves do not change the drawing here; they travel through Clone, save and load. A new
 * setting therefore needs a place in each of those three, and in compileRecord if the panel is to
 * know it.
 */
#include "controls/alarmbar/alarmbar.h"
#include "core/controlcontext.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlparts.h"
#include "controls/controlpicturefactory.h"
#include "core/boundedread.h"
#include "core/colortext.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "format/showpara.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

AlarmBar::AlarmBar() : QVisableItem(nullptr) {}

QString AlarmBar::typeName() const { return englishUi ? QObject::tr("Dynamic Alarm") : QObject::tr("动态报警条"); }

void AlarmBar::createDefaultPicture()
{
    ControlPictureFactory factory;
    const QList<QGraphicsItem *> parts = factory.createTextBoxItems();
    for (QGraphicsItem *part : parts)
        addToGroup(part);
    setData(VtlItemData::Name, QStringLiteral("mMain"));
}

void AlarmBar::showSample()
{
    // The type test comes before the cast and covers the null case too, so a bar without the part,
    // or with another kind of item under that name, is left unchanged.
    QGraphicsItem *part = ControlParts::childNamed(this, QStringLiteral("mText"));
    if (auto *text = part && part->type() == QSimpleTextItem::Type ? dynamic_cast<QSimpleTextItem *>(part) : nullptr)
        text->setText(QStringLiteral("Sample Message"));
}

// State and language are both ignored: the bar has one look in the editor.
void AlarmBar::changeState(int, int) { showSample(); }

// The compiled picture is the bar's empty box: the panel runs the active alarms over it,
// and a bar with none stays empty. changeState puts the sample back for the editor.
void AlarmBar::changeStatePicture(int, int)
{
    // Only the text goes; the part stays in the group, so compileRecord can still find it by name.
    QGraphicsItem *part = ControlParts::childNamed(this, QStringLiteral("mText"));
    if (auto *text = part && part->type() == QSimpleTextItem::Type ? dynamic_cast<QSimpleTextItem *>(part) : nullptr)
        text->setText(QString());
}

QGraphicsItem *AlarmBar::Clone()
{
    // A bar without parts still copies: every caller expects a control back.
    auto *copy = new AlarmBar();
    ControlParts::cloneParts(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    // Settings are copied one by one, so a field missing from this list would silently fall back
    // to its default in the copy.
    copy->reserved1 = reserved1;
    copy->frameColor = frameColor;
    copy->backColor = backColor;
    copy->foreColor = foreColor;
    copy->textColor = textColor;
    copy->pattern = pattern;
    copy->fontSize = fontSize;
    copy->groupSet = groupSet;
    copy->reserved9 = reserved9;
    copy->reserved10 = reserved10;
    copy->speed = speed;
    copy->direction = direction;
    copy->order = order;
    copy->groupNames = groupNames;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
    return copy;
}

void AlarmBar::save(QDataStream &out)
{
    QVisableItem::save(out);
    // This order is the stored format and differs from the declaration order, for example
    // reserved10 comes before reserved9. load reads the same sequence, so a change on one side
    // alone shifts all the fields after it.
    out << qint32(reserved1) << backColor << groupSet << qint32(direction) << qint32(fontSize) << frameColor
        << foreColor << qint32(pattern) << qint32(reserved10) << qint32(reserved9) << qint32(order) << qint32(speed)
        << textColor << groupNames;
}

void AlarmBar::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Values go into locals first and reach the fields only after the whole read succeeded. A
    // stream that ends early leaves these settings as they were, though the base part is already
    // loaded by then.
    qint32 r1 = 0, dir = 0, size = 0, pat = 0, r10 = 0, r9 = 0, ord = 0, spd = 0;
    QColor back, frame, fore, text;
    bool set = false;
    QStringList names;
    in >> r1 >> back >> set >> dir >> size >> frame >> fore >> pat >> r10 >> r9 >> ord >> spd >> text >> bounded(names);
    if (in.status() != QDataStream::Ok)
        return;
    reserved1 = r1;
    backColor = back;
    groupSet = set;
    direction = dir;
    fontSize = size;
    frameColor = frame;
    foreColor = fore;
    pattern = pat;
    reserved10 = r10;
    reserved9 = r9;
    order = ord;
    speed = spd;
    textColor = text;
    groupNames = names;
}

QByteArray AlarmBar::compileRecord(const ControlContext &project, int controlIndex)
{
    // compileHeader makes the bytes and r then writes into them, so it has to come first. pattern,
    // groupSet, groupNames and the reserved values are not among the fields put below.
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    // Without a text part the box is the bar itself.
    const QGraphicsItem *part = ControlParts::childNamed(this, QStringLiteral("mText"));
    const QRectF box = part ? part->sceneBoundingRect() : sceneBoundingRect();
    r.putI32(CTL_ALARMBAR_X, qint32(ControlParts::low16(box.x())));
    r.putI32(CTL_ALARMBAR_Y, qint32(ControlParts::low16(box.y())));
    r.putI32(CTL_ALARMBAR_WIDTH, qint32(ControlParts::low16(box.width())));
    r.putI32(CTL_ALARMBAR_HEIGHT, qint32(ControlParts::low16(box.height())));
    r.putI32(CTL_ALARMBAR_FRAME_COLOR, qint32(ColorText::panelColor(frameColor)));
    r.putI32(CTL_ALARMBAR_BACK_COLOR, qint32(ColorText::panelColor(backColor)));
    r.putI32(CTL_ALARMBAR_FORE_COLOR, qint32(ColorText::panelColor(foreColor)));
    r.putI32(CTL_ALARMBAR_TEXT_COLOR, qint32(ColorText::panelColor(textColor)));
    // These four go out exactly as held, without a range check, so whatever sets them decides what
    // the panel gets.
    r.putI32(CTL_ALARMBAR_FONT_SIZE, fontSize);
    r.putI32(CTL_ALARMBAR_SPEED, speed);
    r.putI32(CTL_ALARMBAR_DIRECTION, direction);
    r.putI32(CTL_ALARMBAR_ORDER, order);
    return record;
}

void AlarmBar::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}
