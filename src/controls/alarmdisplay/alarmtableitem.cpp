/*
 * Builds, relabels, stores and compiles a table whose look is described by info. createTable makes
 * named parts, and those names are the contract: changeLanguage finds the headers by "Text%1", and
 * compileTable finds the column separators by "VLine%1". The record therefore mixes settings from
 * info with positions measured on the drawn parts. The text list reads and writes the headers in
 * info through the rows a subclass gives in textRows. saveTable and loadTable handle the shared
 * middle of the stream, between the base item and the subclass's own fields.
 */
#include "controls/alarmdisplay/alarmtableitem.h"
#include "core/controlcontext.h"

#include <QDataStream>
#include <QPainterPath>

#include <algorithm>

#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/boundedread.h"
#include "core/colortext.h"
#include "core/gbtext.h"
#include "core/lebuffer.h"
#include "format/showpara.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {

// A font size and seven empty texts.
constexpr int kMinTextInfoSize = 4 + 6 * 4;
// One header record per language; no project comes near this many.
constexpr qint32 kMaxLanguages = 1000;

// The coordinates go into the path and no position is set, which is why compileTable adds the
// bounding rectangle's x to the scene position.
QLineItem *line(const QPointF &from, const QPointF &to, const QString &name)
{
    QPainterPath path(from);
    path.lineTo(to);
    auto *item = new QLineItem(path, nullptr);
    item->setData(VtlItemData::Name, name);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    return item;
}

} // namespace

// Parts are only added, never removed, so the item should hold no table parts when this is called.
void AlarmTableItem::createTable(const QRectF &rect)
{
    // The title takes one row's height, so a height of 220 with 10 rows gives 20 each. Taking a
    // negative count as 0 keeps the divisor at 1 or more.
    const int rows = qMax(0, info.rowCount);
    const double rowHeight = rect.height() / (rows + 1);
    // The message column is always there, so there are one to three columns; time and date only
    // add to it.
    const int columns = (info.showTime ? 1 : 0) + (info.showDate ? 1 : 0) + 1;
    const double columnWidth = rect.width() / columns;

    auto *frame = new QRectItem(rect, nullptr);
    frame->setName(QStringLiteral("mFramRect"));
    // A colour that was never set is replaced for drawing only; info keeps the invalid one.
    frame->setBackColor(info.frameBackColor.isValid() ? info.frameBackColor : QColor(Qt::white));
    frame->setLineColor(info.frameColor.isValid() ? info.frameColor : QColor(Qt::black));
    auto *title = new QRectItem(QRectF(rect.x(), rect.y(), rect.width(), rowHeight), nullptr);
    title->setName(QStringLiteral("mTitleRect"));
    title->setBackColor(info.titleBackColor.isValid() ? info.titleBackColor : QColor(Qt::gray));
    title->setLineType(0);
    for (QGraphicsItem *part : {static_cast<QGraphicsItem *>(frame), static_cast<QGraphicsItem *>(title)}) {
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(part);
    }
    // Headers start empty and are filled by changeLanguage at the end. A separator stands at the
    // left edge of each column but the first, so three columns give VLine0 and VLine1.
    for (int c = 0; c < columns; ++c) {
        auto *header = new QSimpleTextItem(
            QRectF(rect.x() + c * columnWidth, rect.y(), columnWidth, rowHeight), QString());
        header->setName(QStringLiteral("Text%1").arg(c));
        header->setTextColor(info.titleTextColor.isValid() ? info.titleTextColor : QColor(Qt::black));
        header->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(header);
        if (c > 0)
            addToGroup(line(QPointF(rect.x() + c * columnWidth, rect.y()),
                             QPointF(rect.x() + c * columnWidth, rect.bottom()), QStringLiteral("VLine%1").arg(c - 1)));
    }
    // HLine0 is the lower edge of the title, and the last row gets no line of its own because the
    // frame closes it.
    for (int r = 0; r < rows; ++r) {
        const double y = rect.y() + (r + 1) * rowHeight;
        addToGroup(line(QPointF(rect.x(), y), QPointF(rect.right(), y), QStringLiteral("HLine%1").arg(r)));
    }
    // This has to come last, since it looks for the headers among the children. With no texts for
    // the language they stay empty.
    changeLanguage(info.currentLanguage);
}

void AlarmTableItem::changeLanguage(int language)
{
    // A language without a text record changes neither the headers nor the current language.
    if (language < 0 || language >= info.texts.size())
        return;
    info.currentLanguage = language;
    const AlarmTextInfo &t = info.texts.at(language);
    // The number of columns before the message is also its header number. With only the date
    // shown, the date is Text0, the message is Text1 and the time has an empty name.
    const int before = (info.showTime ? 1 : 0) + (info.showDate ? 1 : 0);
    const QString timeName = info.showTime ? QStringLiteral("Text0") : QString();
    const QString dateName = info.showDate ? QStringLiteral("Text%1").arg(info.showTime ? 1 : 0) : QString();
    const QString messageName = QStringLiteral("Text%1").arg(before);
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        auto *text = child->type() == QSimpleTextItem::Type ? dynamic_cast<QSimpleTextItem *>(child) : nullptr;
        if (!text)
            continue;
        const QString name = VtlItemData::name(child);
        // A hidden column has an empty name above, so an unnamed text part would otherwise match
        // it and receive that column's header.
        if (name.isEmpty())
            continue;
        const QString *value = nullptr;
        if (name == timeName)
            value = &t.timeText;
        else if (name == dateName)
            value = &t.dateText;
        else if (name == messageName)
            value = &t.messageText;
        if (!value)
            continue;
        text->setText(*value);
        text->setPixelSize(t.fontSize);
        text->setFontFamily(t.fontFamily);
    }
}

void AlarmTableItem::changeState(int state, int language)
{
    Q_UNUSED(state)
    changeLanguage(language);
}

QByteArray AlarmTableItem::compileTable(const ControlContext &project, int controlIndex, bool withLanguage)
{
    const QRectF box = sceneBoundingRect();
    double x = box.x();
    double y = box.y();
    double w = qMax(1.0, box.width());
    double h = qMax(1.0, box.height());
    // The compiler's picture of the table is grown the same way.
    if (x >= 2 && y >= 2) {
        // Two units are added on each side, so x 10 and width 100 become 8 and 104. The test above
        // keeps the shifted corner from going below zero.
        x -= 2;
        y -= 2;
        w += 4;
        h += 4;
    }
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    r.putI16(CTL_X, recordCoordinate(x));
    r.putI16(CTL_Y, recordCoordinate(y));
    r.putI16(CTL_WIDTH, recordCoordinate(w));
    r.putI16(CTL_HEIGHT, recordCoordinate(h));

    const quint32 X = ControlParts::low16(x);
    const quint32 Y = ControlParts::low16(y);
    const quint32 W = ControlParts::low16(w);
    const quint32 H = ControlParts::low16(h);
    // A stored row count below 0 is taken as 0: the title row alone.
    const int rows = qMax(0, info.rowCount);
    // Whole-number division: a height of 224 with 10 rows gives a title of 20, and the remaining
    // 204, with the remainder of 4, goes to the rows.
    const quint32 rowHeight = H / quint32(rows + 1);
    r.putI32(CTL_ALARM_X, qint32(X));
    r.putI32(CTL_ALARM_ROWS_TOP, qint32(quint16(Y + rowHeight)));
    r.putI32(CTL_ALARM_WIDTH, qint32(W));
    r.putI32(CTL_ALARM_ROWS_HEIGHT, qint32(quint16(H - rowHeight)));
    r.putU8(CTL_ALARM_SHOW_TIME, info.showTime ? 1 : 0);
    r.putU8(CTL_ALARM_SHOW_DATE, info.showDate ? 1 : 0);
    r.putI32(CTL_ALARM_FRAME_COLOR, qint32(ColorText::panelColor(info.frameColor)));
    r.putI32(CTL_ALARM_FONT_SIZE, info.fontSize);
    r.putI32(CTL_ALARM_TEXT_COLOR, qint32(ColorText::panelColor(info.textColor)));
    r.putI32(CTL_ALARM_ROW_COUNT, info.rowCount);
    r.putI32(CTL_ALARM_TITLE_BACK, qint32(ColorText::panelColor(info.titleBackColor)));
    r.putI32(CTL_ALARM_TITLE_TEXT, qint32(ColorText::panelColor(info.titleTextColor)));
    // Only the first language's headers are written, whatever language is current. Without texts
    // these fields stay as compileHeader left them.
    if (!info.texts.isEmpty()) {
        const AlarmTextInfo &t = info.texts.at(0);
        r.putBytes(CTL_ALARM_TIME_HEADER, GbText::fixedField(t.timeText, CTL_ALARM_HEADER_SIZE));
        r.putBytes(CTL_ALARM_DATE_HEADER, GbText::fixedField(t.dateText, CTL_ALARM_HEADER_SIZE));
        r.putBytes(CTL_ALARM_MESSAGE_HEADER, GbText::fixedField(t.messageText, CTL_ALARM_HEADER_SIZE));
    }

    // Separators are measured where they stand now rather than worked out from the column count,
    // so a moved one is compiled at its new place. Sorting makes the result independent of the
    // order of the children.
    QVector<double> edges;
    const QList<QGraphicsItem *> children = childItems();
    for (QGraphicsItem *child : children) {
        if (VtlItemData::name(child).contains(QLatin1String("VLine")))
            edges.append(child->scenePos().x() + child->boundingRect().x());
    }
    std::sort(edges.begin(), edges.end());
    // Ratios are distances from the left edge as a share of the width: X 100, W 300 and separators
    // at 175 and 250 give 0.25 and 0.5. Without a separator these starting values are written, and
    // with one the second ratio stays 0.
    double ratio1 = 0.67;
    double ratio2 = 0;
    if (!edges.isEmpty() && W > 0) {
        ratio1 = (edges.at(0) - double(X)) / double(W);
        if (edges.size() > 1)
            ratio2 = (edges.at(1) - double(X)) / double(W);
    }
    // The two kinds keep their ratios at different offsets, so the flag must match the kind being
    // compiled.
    if (withLanguage) {
        if (projectVersionInForce() > 111)
            r.putI32(CTL_ALARM_LANGUAGE, info.currentLanguage);
        r.putF64(CTL_ALARM_RATIO1, ratio1);
        r.putF64(CTL_ALARM_RATIO2, ratio2);
    } else {
        r.putF64(CTL_HISALARM_RATIO1, ratio1);
        r.putF64(CTL_HISALARM_RATIO2, ratio2);
    }
    return record;
}

void AlarmTableItem::cloneTableInto(AlarmTableItem *copy)
{
    ControlParts::cloneParts(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->setData(VtlItemData::Kind, VtlItemData::kind(this));
    // info is copied whole, so a new setting follows by itself. The text cache is left out because
    // textList rebuilds it.
    copy->info = info;
    copy->setSecurityInfo(m_security);
    copy->itemId = itemId;
}

void AlarmTableItem::saveTable(QDataStream &out) const
{
    // The count comes first and the fields follow in the format's order, not the struct's. The two
    // clear texts are written for both kinds, and loadTable has to read the same sequence.
    out << qint32(info.texts.size());
    for (const AlarmTextInfo &t : info.texts)
        out << qint32(t.fontSize) << t.clearDateText << t.clearTimeText << t.dateText << t.fontFamily << t.messageText
            << t.timeText;
    out << info.groupSet << info.showDate << info.reservedFlag << info.showTime << info.frameColor
        << qint32(info.fontSize) << qint32(info.rowCount) << info.fontFamily << info.frameBackColor << info.textColor
        << info.titleBackColor << info.titleTextColor;
}

bool AlarmTableItem::loadTable(QDataStream &in)
{
    qint32 count = 0;
    if (!ControlParts::readCount(in, &count, kMinTextInfoSize, kMaxLanguages))
        return false;
    // Working on a copy of info keeps the fields that are not streamed here, such as the group
    // names and the language, and leaves info untouched if the read fails.
    AlarmDisplayInfo read = info;
    read.texts.clear();
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        AlarmTextInfo t;
        in >> t.fontSize >> t.clearDateText >> t.clearTimeText >> t.dateText >> t.fontFamily >> t.messageText
            >> t.timeText;
        read.texts.append(t);
    }
    in >> read.groupSet >> read.showDate >> read.reservedFlag >> read.showTime >> read.frameColor >> read.fontSize
        >> read.rowCount >> read.fontFamily >> read.frameBackColor >> read.textColor >> read.titleBackColor
        >> read.titleTextColor;
    if (in.status() != QDataStream::Ok)
        return false;
    info = read;
    return true;
}

ItemTextList AlarmTableItem::textList()
{
    // Entries run language by language, then header by header. With two languages and three
    // headers there are six, and entry 4, counted from 0, is language 1, header 1.
    m_textCache = ItemTextList();
    m_textCache.sName = typeName();
    const QVector<TextRow> rows = textRows();
    for (int i = 0; i < info.texts.size(); ++i) {
        const AlarmTextInfo &t = info.texts.at(i);
        for (int k = 0; k < rows.size(); ++k) {
            m_textCache.languageIndexes.append(i);
            m_textCache.stateIndexes.append(k);
            m_textCache.stateLabels.append(rows.at(k).label);
            m_textCache.texts.append(t.*(rows.at(k).field));
        }
    }
    return m_textCache;
}

void AlarmTableItem::replaceText(int index, int kind, const QString &text)
{
    const QVector<TextRow> rows = textRows();
    if (index < 0 || index >= info.texts.size() || kind < 0 || kind >= rows.size())
        return;
    // Only info changes; a header already drawn keeps its old text until changeLanguage runs
    // again.
    info.texts[index].*(rows.at(kind).field) = text;
}
