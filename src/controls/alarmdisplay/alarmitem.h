#pragma once
#include "format/controlpara.h"
#include "controls/alarmdisplay/alarmtableitem.h"

// The alarm display (kind 18): the alarms that are active now, one per row.
class AlarmItem : public AlarmTableItem
{
public:
    AlarmItem() = default;

    int kind() const override { return KIND_ALARM; }
    QGraphicsItem *Clone() override;
    void compileItem(int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(int controlIndex) { return compileTable(controlIndex, true); }
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;

protected:
    QVector<TextRow> textRows() const override;
};
