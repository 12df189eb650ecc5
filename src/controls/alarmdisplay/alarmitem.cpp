/*
 * Adds to the shared alarm table what the display of active alarms needs: its group names, its
 * language numbers and its three headers. Drawing and the record's content come from
 * AlarmTableItem, and the stream is the base item, then the table, then the fields added here.
 * Loading is all or nothing for info, followed by an upgrade of the header texts for older
 * projects.
 */
#include "controls/alarmdisplay/alarmitem.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlcontext.h"
#include "controls/controlparts.h"
#include "core/blockreader.h"
#include "core/boundedread.h"
#include "core/globals.h"

QString AlarmItem::typeName() const { return englishUi ? QObject::tr("Alarm display") : QObject::tr("报警显示器"); }

QGraphicsItem *AlarmItem::Clone()
{
    // A control without parts still copies: every caller expects a control back.
    auto *copy = new AlarmItem();
    cloneTableInto(copy);
    return copy;
}

void AlarmItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    ControlParts::appendCompiled(compileRecord(project, controlIndex), compileCounter);
}

void AlarmItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    saveTable(out);
    out << info.groupNames;
    // load makes the same test: at version 111 neither number is in the stream, at 112 both are.
    if (projectVersionInForce() > 111)
        out << qint32(info.currentLanguage) << qint32(info.languageCount);
}

void AlarmItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // loadTable already writes to info when it succeeds, so this copy is needed to undo it if the
    // fields after the table cannot be read.
    const AlarmDisplayInfo before = info;
    if (!loadTable(in))
        return;
    QStringList names;
    in >> bounded(names);
    // Starting from the present values means a project without these fields leaves them unchanged.
    qint32 language = info.currentLanguage;
    qint32 languages = info.languageCount;
    if (projectVersionInForce() > 111)
        in >> language >> languages;
    if (in.status() != QDataStream::Ok) {
        info = before;
        return;
    }
    info.groupNames = names;
    info.currentLanguage = language;
    info.languageCount = languages;

    if (ControlContext::of(this).loadedVersion() <= 111) {
        // Older files kept one font for every language: each language gets its own record.
        const QVector<AlarmTextInfo> stored = info.texts;
        // With one stored record and three languages, the first new record keeps the stored
        // headers and the other two have empty ones, all at size 12. Stored records beyond the
        // language count are dropped, and at least one record is made.
        const int count = qMax(1, ControlContext::of(this).languageCount());
        info.texts.clear();
        for (int i = 0; i < count; ++i) {
            AlarmTextInfo t;
            t.fontSize = 12;
            t.fontFamily = QObject::tr("宋体");
            if (i < stored.size()) {
                t.timeText = stored.at(i).timeText;
                t.dateText = stored.at(i).dateText;
                t.messageText = stored.at(i).messageText;
            }
            info.texts.append(t);
        }
    }
}

QVector<AlarmTableItem::TextRow> AlarmItem::textRows() const
{
    // The position here is the state index in textList and the kind in replaceText: 0 time, 1
    // date, 2 message.
    return {{englishUi ? QObject::tr("Time:") : QObject::tr("时间:"), &AlarmTextInfo::timeText},
            {englishUi ? QObject::tr("Date:") : QObject::tr("日期:"), &AlarmTextInfo::dateText},
            {englishUi ? QObject::tr("Message:") : QObject::tr("消息:"), &AlarmTextInfo::messageText}};
}
