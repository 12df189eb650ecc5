/*
 * Keeps the header and channel texts of a history data table for each language and puts those of
 * one language onto the table's text children. changeLanguage first has ensureLanguageEntries
 * match both lists to the project's language count, then takes the visible titles from headers.
 * Titles and QSimpleTextItem children are paired by position alone, so the children must stand in
 * column order. textList and setListText share one row numbering for editing the same texts.
 */
#include "controls/historydata/historydatashowattr.h"

#include <QObject>

#include "controls/controlclone.h"
#include "controls/controlcontext.h"
#include "core/blockreader.h"
#include "core/globals.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

QHistoryDataShowAttr::QHistoryDataShowAttr(QGraphicsItem *parent) : QVisableItem(parent) {}

HisDataLanChannels QHistoryDataShowAttr::defaultChannels(const ControlContext &project)
{
    HisDataLanChannels channels;
    for (const QString &name : project.dataCollectionChannels()) {
        HisDataChannelName channel;
        channel.name = name;
        channels.append(channel);
    }
    return channels;
}

void QHistoryDataShowAttr::ensureLanguageEntries(int count)
{
    count = qMax(0, count);
    // The smaller of size and count can only shorten the list, and the loop below only lengthens
    // it. With 3 entries and a count of 2 the last is dropped; with 1 entry and a count of 3 two
    // defaults are added. Texts already present are kept.
    m_LanTexts.resize(qMin(int(m_LanTexts.size()), count));
    while (m_LanTexts.size() < count)
        m_LanTexts.append(HisDataLanText());
    m_LanChannels.resize(qMin(int(m_LanChannels.size()), count));
    // The project is asked for its channels only when entries are lacking, and the new entries all
    // start from the same default names.
    if (m_LanChannels.size() < count) {
        const HisDataLanChannels channels = defaultChannels(ControlContext::of(this));
        while (m_LanChannels.size() < count)
            m_LanChannels.append(channels);
    }
}

// Gives the titles of the shown columns only: time, date, then the channels whose flag is set. A
// language outside the list gives an empty result.
QStringList QHistoryDataShowAttr::headers(int language) const
{
    QStringList list;
    if (language < 0 || language >= m_LanTexts.size())
        return list;
    if (m_ShowTime)
        list << m_LanTexts.at(language).timeHeader;
    if (m_ShowDate)
        list << m_LanTexts.at(language).dateHeader;
    if (language < m_LanChannels.size()) {
        const HisDataLanChannels &channels = m_LanChannels.at(language);
        for (int i = 0; i < channels.size(); ++i) {
            // A channel with no flag of its own counts as hidden, as the flag list may be shorter
            // than the name list.
            if (i < m_ShowChannel.size() && m_ShowChannel.at(i))
                list << channels.at(i).name;
        }
    }
    return list;
}

void QHistoryDataShowAttr::changeLanguage(int language)
{
    // A project opened from a file of version 110 or older keeps its pictures until saved.
    if (ControlContext::of(this).loadedVersion() <= 110)
        return;
    if (language < 0)
        language = 0;
    m_CurLan = language;
    ensureLanguageEntries(ControlContext::of(this).languageCount());
    if (language >= m_LanTexts.size())
        return;
    const QStringList list = headers(language);
    const int size = m_LanTexts.at(language).fontSize;
    int next = 0;
    for (QGraphicsItem *child : childItems()) {
        // Text children beyond the number of titles keep the text and font they had.
        if (next >= list.size())
            break;
        // Other children, such as grid lines, are passed over without using up a title; the check
        // also makes the cast below valid.
        if (child->type() != QSimpleTextItem::Type)
            continue;
        auto *text = static_cast<QSimpleTextItem *>(child);
        text->setText(list.at(next++));
        text->setFontFamily(QStringLiteral("宋体"));
        text->setPixelSize(size);
    }
}

QString QHistoryDataShowAttr::typeName() const
{
    return englishUi ? QObject::tr("History data display") : QObject::tr("历史数据显示器");
}

QStringList QHistoryDataShowAttr::extraStrings() const
{
    QStringList fonts;
    for (const HisDataLanText &t : m_LanTexts) {
        // Entries read by load have an empty font name and add nothing here. A font used by
        // several languages is listed once for each.
        if (!t.fontName.isEmpty())
            fonts << t.fontName;
    }
    return fonts;
}

// Rebuilds the list on each call. With k channels in a language, rows 0 to k - 1 are the channel
// names, then come the serial, time and date headers: for 5 channels these are rows 5, 6 and 7.
ItemTextList QHistoryDataShowAttr::textList()
{
    m_TextList = ItemTextList();
    m_TextList.sName = typeName();
    const auto row = [this](int language, int index, const QString &label, const QString &text) {
        m_TextList.languageIndexes << language;
        m_TextList.stateIndexes << index;
        m_TextList.stateLabels << label;
        m_TextList.texts << text;
    };
    for (int l = 0; l < m_LanTexts.size(); ++l) {
        const HisDataLanChannels channels = l < m_LanChannels.size() ? m_LanChannels.at(l) : HisDataLanChannels();
        const int k = int(channels.size());
        for (int j = 0; j < k; ++j)
            row(l, j, QStringLiteral("数据:") + QString::number(j), channels.at(j).name);
        row(l, k, QStringLiteral("序号:"), m_LanTexts.at(l).serialHeader);
        row(l, k + 1, QStringLiteral("时间:"), m_LanTexts.at(l).timeHeader);
        row(l, k + 2, QStringLiteral("日期:"), m_LanTexts.at(l).dateHeader);
    }
    return m_TextList;
}

// Undoes the row numbering of textList, so a change to the order there must be made here too. k is
// taken from the language being edited, as the lists may differ in length; a row or language out
// of range changes nothing.
void QHistoryDataShowAttr::setListText(int language, int row, const QString &text)
{
    if (language < 0 || language >= m_LanChannels.size() || language >= m_LanTexts.size())
        return;
    const int k = int(m_LanChannels.at(language).size());
    if (row >= 0 && row < k)
        m_LanChannels[language][row].name = text;
    else if (row == k)
        m_LanTexts[language].serialHeader = text;
    else if (row == k + 1)
        m_LanTexts[language].timeHeader = text;
    else if (row == k + 2)
        m_LanTexts[language].dateHeader = text;
}

// load calls this last. For a file of version 111 or older it has read no language texts, so
// m_LanTexts is empty at that point and appending leaves one entry for each project language. A
// newer file keeps what was read.
void QHistoryDataShowAttr::upgradeLanguageData()
{
    if (ControlContext::of(this).loadedVersion() > 111)
        return;
    const int languages = ControlContext::of(this).languageCount();
    m_CurLan = 0;
    m_LanCount = 1;
    for (int i = 0; i < languages; ++i)
        m_LanTexts.append(HisDataLanText());
    m_LanChannels.clear();
    const HisDataLanChannels channels = defaultChannels(ControlContext::of(this));
    for (int i = 0; i < languages; ++i)
        m_LanChannels.append(channels);
}

// Returns null when no child could be copied, so callers must check the result. Otherwise the copy
// has its own children and takes over the settings field by field; a new field has to be added
// here as well.
QGraphicsItem *QHistoryDataShowAttr::Clone()
{
    auto *copy = new QHistoryDataShowAttr();
    cloneControlChildren(this, copy);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    // A table without its picture is nothing a scene can show.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->setSecurityInfo(m_security);
    copy->m_FgColor = m_FgColor;
    copy->m_FrameColor = m_FrameColor;
    copy->m_GridColor = m_GridColor;
    copy->m_DataFontSize = m_DataFontSize;
    copy->m_RowCount = m_RowCount;
    copy->m_TextColor = m_TextColor;
    copy->m_ShowTime = m_ShowTime;
    copy->m_ShowDate = m_ShowDate;
    copy->m_TitleBgColor = m_TitleBgColor;
    copy->m_TitleTextColor = m_TitleTextColor;
    copy->m_Reserved = m_Reserved;
    copy->m_HorizontalGrid = m_HorizontalGrid;
    copy->m_VerticalGrid = m_VerticalGrid;
    copy->m_TitleFontName = m_TitleFontName;
    copy->m_TitleFontSize = m_TitleFontSize;
    copy->m_ReservedText = m_ReservedText;
    copy->m_ShowChannel = m_ShowChannel;
    // At version 111 or older the copy keeps the language values of its constructor, which include
    // empty text and channel lists.
    if (projectVersionInForce() > 111) {
        copy->m_CurLan = m_CurLan;
        copy->m_LanCount = m_LanCount;
        copy->m_LanTexts = m_LanTexts;
        copy->m_LanChannels = m_LanChannels;
    }
    copy->itemId = itemId;
    return copy;
}
