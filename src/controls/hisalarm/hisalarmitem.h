#pragma once
#include "format/controlpara.h"
#include "controls/alarmdisplay/alarmtableitem.h"

// The history alarm display (kind 20): the alarm table filled from the panel's alarm history,
// with clear time and date headers besides.
class HisAlarmItem : public AlarmTableItem
{
public:
    HisAlarmItem() = default;

    int kind() const override { return KIND_ALARM_HISTORY; }
    QGraphicsItem *Clone() override;
    void compileItem(int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(int controlIndex) { return compileTable(controlIndex, false); }
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;

protected:
    QVector<TextRow> textRows() const override;
};
