#pragma once
#include <QString>

class QGraphicsScene;

namespace TrendPreview {
// The fixed picture a trend dialog shows beside its pages; none when it cannot be loaded.
void addPicture(QGraphicsScene *scene, const QString &path = QStringLiteral(":/standardtool/images/trend.png"));
}
