#include "controls/hisalarm/hisalarmitem.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlparts.h"
#include "core/globals.h"

QString HisAlarmItem::typeName() const
{
    return englishUi ? QObject::tr("History alarm display") : QObject::tr("历史报警显示器");
}

QGraphicsItem *HisAlarmItem::Clone()
{
    auto *copy = new HisAlarmItem();
    cloneTableInto(copy);
    return copy;
}

void HisAlarmItem::compileItem(int, int *compileCounter, int controlIndex)
{
    ControlParts::appendCompiled(compileRecord(controlIndex), compileCounter);
}

// The history display's stream ends with the title text colour at every version: no group
// names, no language; after a load those keep the values they had.
void HisAlarmItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    saveTable(out);
}

void HisAlarmItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    loadTable(in);
}

ItemTextList HisAlarmItem::textList()
{
    m_textCache = ItemTextList();
    m_textCache.sName = typeName();
    const QString labels[5] = {englishUi ? QObject::tr("Time:") : QObject::tr("时间:"),
                               englishUi ? QObject::tr("Date:") : QObject::tr("日期:"),
                               englishUi ? QObject::tr("Delete date:") : QObject::tr("清除日期:"),
                               englishUi ? QObject::tr("Delete time") : QObject::tr("清除时间:"),
                               englishUi ? QObject::tr("Message:") : QObject::tr("消息:")};
    for (int i = 0; i < info.texts.size(); ++i) {
        const AlarmTextInfo &t = info.texts.at(i);
        const QString texts[5] = {t.timeText, t.dateText, t.clearDateText, t.clearTimeText, t.messageText};
        for (int k = 0; k < 5; ++k) {
            m_textCache.languageIndexes.append(i);
            m_textCache.stateIndexes.append(k);
            m_textCache.stateLabels.append(labels[k]);
            m_textCache.texts.append(texts[k]);
        }
    }
    return m_textCache;
}

void HisAlarmItem::replaceText(int index, int kind, const QString &text)
{
    if (index < 0 || index >= info.texts.size())
        return;
    AlarmTextInfo &t = info.texts[index];
    switch (kind) {
    case 0: t.timeText = text; break;
    case 1: t.dateText = text; break;
    case 2: t.clearDateText = text; break;
    case 3: t.clearTimeText = text; break;
    case 4: t.messageText = text; break;
    default: break;
    }
}
