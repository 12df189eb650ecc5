/*
 * Reads the layout that places a gallery folder's pictures, and produces the pictures and
 * layout.xml of the custom gallery. read() parses the same elements and attributes that
 * writeLayout() emits, so a change of name in one needs the same change in the other.
 * importPicture() takes its output name from importedName(), so a caller can learn that name
 * without importing. No state is kept between calls; a failure shows in the return value or in
 * Layout::valid.
 */
#include "gallery/gallerylayout.h"

#include <QBuffer>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <QSvgGenerator>

#include "core/apppaths.h"
#include "core/safewrite.h"

namespace GalleryLayout {

QString rootPath(const QString &root) { return AppPaths::programFolder() + QLatin1Char('/') + root; }

Layout read(const QString &folder)
{
    Layout layout;
    QFile file(folder + QLatin1Char('/') + kLayoutFile);
    if (!file.open(QIODevice::ReadOnly))
        return layout;
    QDomDocument doc;
    if (!doc.setContent(&file))
        return layout;
    const QDomElement root = doc.documentElement();
    layout.valid = true;
    // A missing or non-numeric attribute reads as 0. From here on valid stays true even when the
    // document holds no items: it tells only that the XML parsed.
    layout.size = QSizeF(root.attribute(QStringLiteral("width")).toFloat(),
                         root.attribute(QStringLiteral("height")).toFloat());
    const QDomNodeList items = root.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.size(); ++i) {
        const QDomElement e = items.at(i).toElement();
        layout.items.append({folder + QLatin1Char('/') + e.attribute(QStringLiteral("src")),
                             QPointF(e.attribute(QStringLiteral("x")).toFloat(),
                                     e.attribute(QStringLiteral("y")).toFloat())});
    }
    return layout;
}

// An entryPath that is neither file nor folder still gets a layout written, one without items.
// layoutFile supplies only its name and need not be open.
bool writeLayout(QFile &layoutFile, const QFileInfoList &files, const QString &entryPath)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("layout"));
    root.setAttribute(QStringLiteral("width"), 700);
    root.setAttribute(QStringLiteral("height"), 800);
    doc.appendChild(root);
    auto addItem = [&](const QString &src, int x, int y) {
        QDomElement item = doc.createElement(QStringLiteral("item"));
        item.setAttribute(QStringLiteral("src"), src);
        item.setAttribute(QStringLiteral("x"), x);
        item.setAttribute(QStringLiteral("y"), y);
        root.appendChild(item);
    };
    const QFileInfo entry(entryPath);
    if (entry.isFile()) {
        addItem(entry.fileName(), 10, 10);
    } else if (entry.isDir()) {
        int column = 0, row = 0;
        for (const QFileInfo &f : files) {
            if (f.fileName() == kLayoutFile)
                continue;
            // The column is wrapped before the picture is placed: the sixth goes to column 0 of
            // row 1, and the seventh to (10 + 120 * 1, 10 + 90 * 1) = (130, 100).
            if (column == 5) {
                ++row;
                column = 0;
            }
            if (row == 10)
                row = 0;
            addItem(f.fileName(), 10 + 120 * column, 10 + 90 * row);
            ++column;
        }
    }
    return safeWriteFile(layoutFile.fileName(), doc.toByteArray());
}

// Only the last extension is replaced: "a.b.png" gives "a.b.vvg". A leading dot does not start an
// extension, so ".png" gives ".png.vvg".
QString importedName(const QString &target)
{
    const QFileInfo info(target);
    QString name = info.fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without an extension gets one.
    if (dot > 0)
        name.truncate(dot);
    return info.path() + QLatin1Char('/') + name + QStringLiteral(".vvg");
}

bool importPicture(const QString &source, const QString &target, int mode, QString *outputPath)
{
    const QString output = importedName(target);
    if (outputPath)
        *outputPath = output;
    const QString extension = QFileInfo(source).fileName().section(QLatin1Char('.'), -1, -1);
    if (extension.toUpper() == QLatin1String("SVG")) {
        // Like a copy: an existing picture of that name is never overwritten.
        if (QFileInfo::exists(output))
            return false;
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly))
            return false;
        const QByteArray bytes = in.readAll();
        // readAll() returns whatever it got even when reading breaks off, so the error state is
        // checked before the bytes are written.
        return in.error() == QFileDevice::NoError && safeWriteFile(output, bytes);
    }
    // Read before anything is written: the source may be the output itself.
    const QPixmap picture(source);
    if (picture.isNull())
        return false;
    const QSize size = mode == 1 ? QSize(80, 60) : QSize(640, 480);
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    // Written in memory and then whole, so a failed write leaves no half picture.
    generator.setOutputDevice(&buffer);
    generator.setTitle(output);
    generator.setDescription(QStringLiteral("An SVG drawing created by the SVG Generator Example provided with Qt."));
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    // The picture is stretched to fill the whole rectangle; its own proportions are not kept.
    painter.drawPixmap(QRect(QPoint(0, 0), size), picture);
    // The generator finishes its document when painting ends, so svg must not be used before this
    // call.
    painter.end();
    return !svg.isEmpty() && safeWriteFile(output, svg);
}

} // namespace GalleryLayout
