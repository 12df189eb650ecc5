#pragma once
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>

class Project;
class QItemGroup;

// Pictures of the controls for a project archive: each picture exported once into
// "resource" at a size that covers every use, the controls' paths rewritten to their names
// inside the archive while it is written, and given back afterwards.
class PictureExport
{
public:
    explicit PictureExport(const Project &project) : project(project) {}

    // Vector pictures go out as PNG renderings (the panel shows bitmaps only) instead of copies.
    bool vectorsAsPng = false;
    // Pictures exported by the pack now running: source path -> file in "resource".
    QMap<QString, QString> exports;

    // The size of source scaled so that it covers both first and second.
    static QSizeF coveringSize(QSizeF first, QSizeF second, QSizeF source);
    // The copy of source in "resource" for a use of the target size, or empty when there is none.
    QString exportPicture(const QString &source, QSizeF target);
    // Rewrites the item's (and its group members') picture paths to their archive names;
    // pathMap gets archive name -> former path.
    void collectItemPictures(QItemGroup *item, QMap<QString, QString> &pathMap);
    void restoreItemPictures(QItemGroup *item, const QMap<QString, QString> &pathMap);

private:
    const Project &project;
};
