#pragma once
// Shared by the control tests: streams through the scene's item reader, the record reader
// at the format headers' offsets, a version in force, and a render of one control.
#include <QByteArray>
#include <QDataStream>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cstring>

#include "core/blockreader.h"
#include "common/testbytes.h"
#include "core/vtlstream.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"

namespace ControlTestKit {

inline QByteArray saved(QItemGroup &item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    pinStreamVersion(out);
    item.save(out);
    return bytes;
}

template <typename T>
T *reloaded(const QByteArray &bytes, int code, QDataStream::Status *status = nullptr)
{
    QDataStream in(bytes);
    pinStreamVersion(in);
    QGraphicsItem *item = ItemStream::readItem(in, code);
    if (status)
        *status = in.status();
    T *control = dynamic_cast<T *>(item);
    if (!control)
        delete item;
    return control;
}

using Record = TestBytes::Record;

// The project-file version the streams and state pictures see, for one scope.
struct VersionInForce
{
    explicit VersionInForce(int v) { setProjectVersionSource([v] { return v; }); }
    ~VersionInForce() { setProjectVersionSource({}); }
};

// The control drawn alone on white, its scene rectangle mapped to the image 1:1.
inline QImage render(QGraphicsScene &scene, const QRectF &area)
{
    QImage image(area.size().toSize(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(QPointF(0, 0), area.size()), area);
    painter.end();
    return image;
}

} // namespace ControlTestKit
