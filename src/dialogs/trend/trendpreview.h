#pragma once
class QGraphicsScene;

namespace TrendPreview {
// The fixed picture every trend dialog shows beside its pages; none when it cannot be loaded.
void addPicture(QGraphicsScene *scene);
}
