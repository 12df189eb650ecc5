/*
 * Scales the loaded picture to 110 by 110, ignoring its proportions, and adds it as a new item.
 */
#include "dialogs/trend/trendpreview.h"

#include <QGraphicsScene>
#include <QPixmap>

namespace TrendPreview {

void addPicture(QGraphicsScene *scene, const QString &path)
{
    QPixmap picture;
    if (picture.load(path))
        scene->addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

} // namespace TrendPreview
