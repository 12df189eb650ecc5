/*
 * Fits the shared alarm table to the history alarm display: copying, streaming and compiling are
 * handed to the table's own routines, while this class supplies its name and its list of text
 * rows. In the stream the control base block comes before the table, and save and load must keep
 * that order.
 */
#include "controls/hisalarm/hisalarmitem.h"
#include "core/controlcontext.h"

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

void HisAlarmItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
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
    // A base block that failed to read ends the load here, so the table part keeps the values it
    // had.
    if (in.status() != QDataStream::Ok)
        return;
    loadTable(in);
}

// Each row pairs a label with a pointer to the AlarmTextInfo member it stands for, so label and
// member must stay together when rows are moved. The labels are chosen at each call and so follow
// englishUi.
QVector<AlarmTableItem::TextRow> HisAlarmItem::textRows() const
{
    return {{englishUi ? QObject::tr("Time:") : QObject::tr("时间:"), &AlarmTextInfo::timeText},
            {englishUi ? QObject::tr("Date:") : QObject::tr("日期:"), &AlarmTextInfo::dateText},
            {englishUi ? QObject::tr("Delete date:") : QObject::tr("清除日期:"), &AlarmTextInfo::clearDateText},
            {englishUi ? QObject::tr("Delete time") : QObject::tr("清除时间:"), &AlarmTextInfo::clearTimeText},
            {englishUi ? QObject::tr("Message:") : QObject::tr("消息:"), &AlarmTextInfo::messageText}};
}
