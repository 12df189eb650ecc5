// The history data display's stream: the control base block, its colours and flags, the
// channel flags, then (by file version) the grid and the per-language texts.
#include "controls/historydata/historydatashowattr.h"

#include <QDataStream>

#include "core/blockreader.h"
#include "items/itemstream.h"

// The order and types of the fields are the file format, so a change here needs the same change in
// load, tied to a version. The title font name and size are not written.
void QHistoryDataShowAttr::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << m_FgColor << m_FrameColor << m_DataFontSize << m_RowCount << m_TextColor << m_ShowTime << m_ShowDate
        << m_TitleBgColor << m_TitleTextColor << m_Reserved << m_ReservedText;
    // Each list is preceded by its length as a qint32, which load reads through readCount before
    // it reads the entries.
    out << qint32(m_ShowChannel.size());
    for (bool shown : m_ShowChannel)
        out << shown;
    out << m_HorizontalGrid << m_VerticalGrid << m_GridColor;
    out << m_CurLan << m_LanCount;
    out << qint32(m_LanTexts.size());
    for (const HisDataLanText &t : m_LanTexts)
        out << t.dateHeader << t.timeHeader << t.fontSize;
    out << qint32(m_LanChannels.size());
    for (const HisDataLanChannels &channels : m_LanChannels) {
        out << qint32(channels.size());
        for (const HisDataChannelName &c : channels)
            out << c.name;
    }
}

void QHistoryDataShowAttr::load(QDataStream &in)
{
    const int version = projectVersionInForce();
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // Everything is read into a temporary control first. A stream that breaks off half way then
    // leaves this class's own fields untouched, though the base block has been read into this
    // object by then.
    QHistoryDataShowAttr r;
    in >> r.m_FgColor >> r.m_FrameColor >> r.m_DataFontSize >> r.m_RowCount >> r.m_TextColor >> r.m_ShowTime
        >> r.m_ShowDate >> r.m_TitleBgColor >> r.m_TitleTextColor >> r.m_Reserved >> r.m_ReservedText;
    qint32 count = 0;
    // The last argument is the fewest bytes an entry can take, here one for a bool; the name lists
    // below pass 4, the length prefix of an empty string.
    if (!ItemStream::readCount(in, &count, 1))
        return;
    for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        bool shown = false;
        in >> shown;
        r.m_ShowChannel.append(shown);
    }
    // For older files the grid fields keep the defaults of the temporary: both grids off and an
    // invalid colour. These are then copied over like values that were read.
    if (version > 105)
        in >> r.m_HorizontalGrid >> r.m_VerticalGrid >> r.m_GridColor;
    if (version > 111) {
        in >> r.m_CurLan >> r.m_LanCount;
        // date and time headers (4 bytes each at least) and the font size
        if (!ItemStream::readCount(in, &count, 4 + 4 + 2))
            return;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            HisDataLanText t;
            // The font name is not in the stream. Clearing the default keeps extraStrings from
            // reporting a font for texts that were read from a file.
            t.fontName.clear();
            in >> t.dateHeader >> t.timeHeader >> t.fontSize;
            r.m_LanTexts.append(t);
        }
        if (!ItemStream::readCount(in, &count, 4))
            return;
        for (qint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
            // Lists within a list: each language has its own channel count, read before its names.
            qint32 names = 0;
            if (!ItemStream::readCount(in, &names, 4))
                return;
            HisDataLanChannels channels;
            for (qint32 j = 0; j < names && in.status() == QDataStream::Ok; ++j) {
                HisDataChannelName c;
                in >> c.name;
                channels.append(c);
            }
            r.m_LanChannels.append(channels);
        }
    }
    // Also catches a failure inside the loops above, which end early without returning. From here
    // on nothing can fail, so the fields are taken over together.
    if (in.status() != QDataStream::Ok)
        return;
    m_FgColor = r.m_FgColor;
    m_FrameColor = r.m_FrameColor;
    m_DataFontSize = r.m_DataFontSize;
    m_RowCount = r.m_RowCount;
    m_TextColor = r.m_TextColor;
    m_ShowTime = r.m_ShowTime;
    m_ShowDate = r.m_ShowDate;
    m_TitleBgColor = r.m_TitleBgColor;
    m_TitleTextColor = r.m_TitleTextColor;
    m_Reserved = r.m_Reserved;
    m_ReservedText = r.m_ReservedText;
    m_ShowChannel = r.m_ShowChannel;
    m_HorizontalGrid = r.m_HorizontalGrid;
    m_VerticalGrid = r.m_VerticalGrid;
    m_GridColor = r.m_GridColor;
    m_CurLan = r.m_CurLan;
    m_LanCount = r.m_LanCount;
    m_LanTexts = r.m_LanTexts;
    m_LanChannels = r.m_LanChannels;
    // Must follow the copying of the lists, since it appends to m_LanTexts and relies on it being
    // empty for older files.
    upgradeLanguageData();
}
