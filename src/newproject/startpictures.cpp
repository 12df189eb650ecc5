/*
 * Maps a panel model's size to the file name of a default start picture and supplies the folder to
 * put in front of it.
 */
#include "newproject/startpictures.h"

#include "core/apppaths.h"
#include "core/panelmodel.h"

#include <QStringList>

namespace StartPictures {

QString defaultPictureFor(const QString &modelName)
{
    switch (PanelModel::size(modelName)) {
    case PanelModel::Size::Inch3_5:
        return QStringLiteral("VantrelStudiostart_320X240.jpg");
    case PanelModel::Size::Inch4_3:
    case PanelModel::Size::Inch5_0:
        return QStringLiteral("VantrelStudiostart_480X272.jpg");
    // A 5.0H panel has the 7-inch screen.
    case PanelModel::Size::Inch5_0H:
    case PanelModel::Size::Inch7_0:
    case PanelModel::Size::Inch10_2:
        return QStringLiteral("VantrelStudiostart_800X480.jpg");
    // An empty name means no proposal; callers must test for it before joining it to
    // externFolder(), which already ends in "/".
    default:
        return QString();
    }
}

QString externFolder() { return AppPaths::inProgramFolder(QStringLiteral("extern")) + QLatin1Char('/'); }

} // namespace StartPictures
