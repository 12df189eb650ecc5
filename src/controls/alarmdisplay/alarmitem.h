/*
 * Narrows the shared alarm table to the display of active alarms, leaving the table's drawing and
 * text handling to the base class.
 */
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
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // True selects the record layout that can hold a language field and has its own offsets for
    // the column ratios.
    QByteArray compileRecord(const ControlContext &project, int controlIndex) { return compileTable(project, controlIndex, true); }
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;

protected:
    QVector<TextRow> textRows() const override;
};
