#pragma once
#include <QFileInfoList>
#include <QPointF>
#include <QSizeF>
#include <QString>
#include <QVector>

class QFile;

// The picture galleries under the program folder: "Extern" and "ExternAdd" (shipped, read
// only) and "Mycustom" (grown by imports). Each category folder holds SVG pictures and a
// "layout.xml": <layout width="700" height="800"><item src="a.svg" x="10" y="10"/>...</layout>.
namespace GalleryLayout {

inline const QString kExtern = QStringLiteral("Extern");
inline const QString kExternAdd = QStringLiteral("ExternAdd");
inline const QString kCustom = QStringLiteral("Mycustom");
inline const QString kLayoutFile = QStringLiteral("layout.xml");

// Program folder + "/" + root.
QString rootPath(const QString &root);

struct Item
{
    QString path;   // folder + "/" + src
    QPointF pos;
};
struct Layout
{
    bool valid = false;
    QSizeF size;
    QVector<Item> items;
};

// Reads folder + "/layout.xml"; invalid when it cannot be opened or parsed.
Layout read(const QString &folder);

// The layout of a custom entry: one picture at (10, 10) for a single file, else every entry
// of files but "layout.xml" on a grid of five columns and ten rows. False when not written.
bool writeLayout(QFile &layoutFile, const QFileInfoList &files, const QString &entryPath);

// Copies an SVG source, or draws any other picture into an SVG (80 x 60 for a folder
// import, mode 1; 640 x 480 for a single file, mode 0), at target with the extension
// "vvg". False when no picture was written. outputPath receives the written file.
bool importPicture(const QString &source, const QString &target, int mode, QString *outputPath = nullptr);
QString importedName(const QString &target);

} // namespace GalleryLayout
