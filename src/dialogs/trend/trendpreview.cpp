#include "dialogs/trend/trendpreview.h"

#include <QGraphicsScene>
#include <QPixmap>

namespace TrendPreview {

void addPicture(QGraphicsScene *scene)
{
    QPixmap picture;
    if (picture.load(QStringLiteral(":/standardtool/images/trend.png")))
        scene->addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace TrendPreview
