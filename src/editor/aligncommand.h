#pragma once
#include <QList>
#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// New sizes and top-lefts of a selection given the same width, height or size.
class AlignCommand : public QUndoCommand
{
public:
    AlignCommand(VtlDrawScene *scene, const QList<QGraphicsItem *> &items, const QList<QSizeF> &oldSizes,
                 const QList<QPointF> &oldPositions);
    ~AlignCommand() override;
    void undo() override;
    void redo() override;

    QList<QGraphicsItem *> items;
    QList<QPointF> oldPositions;
    QList<QPointF> newPositions;
    QList<QSizeF> oldSizes;
    QList<QSizeF> newSizes;
    VtlDrawScene *scene;

private:
    void apply(const QList<QSizeF> &sizes, const QList<QPointF> &positions);
};
