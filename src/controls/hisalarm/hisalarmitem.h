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
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex) { return compileTable(project, controlIndex, false); }
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;

protected:
    QVector<TextRow> textRows() const override;
};
