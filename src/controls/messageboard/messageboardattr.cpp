/*
 * Keeps the column titles of a message board for several languages and writes the chosen language
 * into the text items of its drawing. The titles and look fields sit in the MessageBoardFields
 * base, which lets load and Clone hand them over in one assignment. Editing goes through a table
 * of language and column: textList builds it and setTextListEntry takes changes back under the
 * same numbers. Such a change reaches the drawing when changeLanguage next runs.
 */
#include "controls/messageboard/messageboardattr.h"

#include <QDataStream>
#include <QIODevice>
#include <QObject>

#include "controls/controlparts.h"
#include "core/boundedread.h"
#include "core/globals.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

namespace {
// A record's language and four empty titles.
constexpr int kTitleRecordBytes = 20;
}

qMessageBoradAttr::qMessageBoradAttr(QGraphicsItem *parent) : QVisableItem(parent) {}

QString qMessageBoradAttr::typeName() const
{
    return englishUi ? QObject::tr("Message board") : QObject::tr("留言板");
}

// The language number is only recorded. The words come from tr(), so they follow the translation
// the program is running with.
BoardTitleRecord qMessageBoradAttr::defaultTitles(int language)
{
    BoardTitleRecord r;
    r.language = language;
    r.numberTitle = QObject::tr("编号");
    r.dateTitle = QObject::tr("日期");
    r.timeTitle = QObject::tr("时间");
    r.messageTitle = QObject::tr("留言信息");
    return r;
}

void qMessageBoradAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << bShowNumber << bShowTime << nValue1 << bShowDate << nValue2 << nTitleFontSize << sTitleFont << cColor1
        << cColor2 << nValue3 << cColor3 << nValue4 << cColor4 << cColor5 << nValue5 << sFont2 << cColor6 << nValue6;
    // The count is taken from the list itself, so it always agrees with the records that follow.
    // Their title order is that of the Column enum, not that of the struct.
    out << qint32(titles.size());
    for (const BoardTitleRecord &r : qAsConst(titles))
        out << r.language << r.dateTitle << r.messageTitle << r.numberTitle << r.timeTitle;
}

void qMessageBoradAttr::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Everything is collected in b and assigned at the end, so a damaged stream leaves the board's
    // own fields unchanged, though the base part is loaded by then.
    MessageBoardFields b;
    in >> b.bShowNumber >> b.bShowTime >> b.nValue1 >> b.bShowDate >> b.nValue2 >> b.nTitleFontSize >> b.sTitleFont
        >> b.cColor1 >> b.cColor2 >> b.nValue3 >> b.cColor3 >> b.nValue4 >> b.cColor4 >> b.cColor5 >> b.nValue5
        >> b.sFont2 >> b.cColor6 >> b.nValue6;
    if (in.status() != QDataStream::Ok)
        return;
    // A count below one is an empty list; a count the bytes left cannot hold is damage.
    qint32 count = 0;
    in >> count;
    if (in.status() != QDataStream::Ok)
        return;
    QVector<BoardTitleRecord> read;
    if (count > 0) {
        // A record takes at least 20 bytes: 4 for the language and 4 for the length of each of
        // four strings. A count of 1000 therefore needs 20000 bytes left. The product is 64-bit so
        // that a huge count cannot wrap round. A sequential device cannot tell its remaining size,
        // so there the loop's status test ends the reading.
        const QIODevice *device = in.device();
        if (StreamGeometry::refuse(in, !device || device->isSequential()
                                           || qint64(count) * kTitleRecordBytes <= device->bytesAvailable()))
            return;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            BoardTitleRecord r;
            in >> r.language >> r.dateTitle >> r.messageTitle >> r.numberTitle >> r.timeTitle;
            read.append(r);
        }
        if (in.status() != QDataStream::Ok)
            return;
    }
    b.titles = read;
    // Assigns the base part alone; the item's children and identity are not touched.
    static_cast<MessageBoardFields &>(*this) = b;
}

// Titles are matched to text children by position, not by name, so the children must come in the
// order number, time, date, message with hidden columns left out. With number and date shown, the
// first three texts get number, date and message.
void qMessageBoradAttr::changeLanguage(int language)
{
    if (language < 0 || language >= titles.size())
        return;
    const BoardTitleRecord &r = titles.at(language);
    QStringList shown;
    if (bShowNumber)
        shown << r.numberTitle;
    if (bShowTime)
        shown << r.timeTitle;
    if (bShowDate)
        shown << r.dateTitle;
    shown << r.messageTitle;
    int k = 0;
    for (QGraphicsItem *child : childItems()) {
        if (k >= shown.size())
            break;
        // Rectangles and lines are passed over without using up a title.
        if (child->type() != QSimpleTextItem::Type)
            continue;
        auto *text = static_cast<QSimpleTextItem *>(child);
        text->setText(shown.at(k++));
        text->setFontFamily(sTitleFont);
        text->setPixelSize(nTitleFontSize);
    }
}

void qMessageBoradAttr::setLanguageCount(int count)
{
    // New records are numbered by their place in the list: going from one language to three adds 1
    // and 2. Shrinking drops the last ones, and a negative count empties the list.
    while (titles.size() < count)
        titles.append(defaultTitles(int(titles.size())));
    while (titles.size() > qMax(count, 0))
        titles.removeLast();
}

ItemTextList qMessageBoradAttr::textList()
{
    m_textTable = ItemTextList();
    m_textTable.sName = typeName();
    for (int i = 0; i < titles.size(); ++i) {
        const BoardTitleRecord &r = titles.at(i);
        const QString labels[4] = {QObject::tr("日期:"), QObject::tr("留言信息:"), QObject::tr("编号:"),
                                   QObject::tr("时间:")};
        const QString texts[4] = {r.dateTitle, r.messageTitle, r.numberTitle, r.timeTitle};
        // Four rows per language, with the row's state index being the Column value. With two
        // languages, row 5 counted from 0 is the message title of language 1.
        for (int column = 0; column < 4; ++column) {
            m_textTable.languageIndexes << i;
            m_textTable.stateIndexes << column;
            m_textTable.stateLabels << labels[column];
            m_textTable.texts << texts[column];
        }
    }
    return m_textTable;
}

void qMessageBoradAttr::setTextListEntry(int language, int column, const QString &text)
{
    if (language < 0 || language >= titles.size())
        return;
    // Changes the stored title only; an unknown column is ignored.
    BoardTitleRecord &r = titles[language];
    switch (column) {
    case DateColumn: r.dateTitle = text; break;
    case MessageColumn: r.messageTitle = text; break;
    case NumberColumn: r.numberTitle = text; break;
    case TimeColumn: r.timeTitle = text; break;
    default: break;
    }
}

QGraphicsItem *qMessageBoradAttr::Clone()
{
    auto *copy = new qMessageBoradAttr();
    ControlParts::cloneParts(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    // The half-made copy is deleted here, so callers must be ready for null.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurityInfo(m_security);
    // Copies the fields with all titles in one step. The text table is left out because textList
    // rebuilds it on each call.
    static_cast<MessageBoardFields &>(*copy) = *this;
    copy->itemId = itemId;
    return copy;
}
