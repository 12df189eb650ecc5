#pragma once
#include <QPointF>
#include <QSizeF>
#include <QUndoCommand>

class QGraphicsItem;
class VtlDrawScene;

// New size and top-left of one item the editor has already resized.
class SizeCommand : public QUndoCommand
{
public:
    SizeCommand(VtlDrawScene *scene, QGraphicsItem *item, QSizeF oldSize, QPointF oldPosition);
    ~SizeCommand() override;
    void undo() override;
    void redo() override;

    // Picture children keep the rectangle they cover now as the one they rescale from.
    static void refreshPictures(QGraphicsItem *item);
    // Width, then height, then the bounding rectangle's top-left onto the target point.
    static void applySizeAndTopLeft(QGraphicsItem *item, QSizeF size, QPointF topLeft);

    QGraphicsItem *item;
    QSizeF oldSize;
    QSizeF newSize;
    QPointF oldPosition;
    QPointF newPosition;
    VtlDrawScene *scene;

private:
    void apply(QSizeF size, QPointF topLeft);
};
