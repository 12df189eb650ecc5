#pragma once
// What the control tests share: a control's stream and its reading by kind code, the project
// version the streams are written and read at, a compiled record read at its offsets, and a
// control rendered alone as the compiler's picture pass does.
#include "controls/controlcontext.h"
#include "common/testbytes.h"
#include "core/blockreader.h"
#include "core/vtlstream.h"
#include "items/itemstream.h"
#include "items/qitemgroup.h"

#include <QBuffer>
#include <QDataStream>
#include <QGraphicsScene>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <cstring>
#include <memory>

namespace ControlFixture {

inline QByteArray saved(QItemGroup &item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream out(&buffer);
    pinStreamVersion(out);
    item.save(out);
    return bytes;
}

// The control read back by its kind code as the group and scene readers make it; null when
// the stream was refused.
template <class T>
std::unique_ptr<T> reloaded(const QByteArray &bytes, int code, QDataStream::Status *status = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    pinStreamVersion(in);
    QGraphicsItem *item = ItemStream::readItem(in, code);
    if (status)
        *status = in.status();
    T *control = dynamic_cast<T *>(item);
    if (!control)
        delete item;
    return std::unique_ptr<T>(control);
}

// The version streams are written and read at (the open project's file version), and the one
// the project was opened from, which decides the conversions on load.
struct ProjectVersion
{
    explicit ProjectVersion(int version, int languages = 1)
    {
        context.fileVersion = version;
        context.languages = languages;
        ControlContext::install(&context);
        setProjectVersionSource([version] { return version; });
    }
    ~ProjectVersion()
    {
        ControlContext::install(nullptr);
        setProjectVersionSource({});
    }
    LocalControlContext context;
};

using Record = TestBytes::Record;

// The control alone in a scene, rendered over its scene rectangle (grown by margin on every
// side) into a picture of that size.
inline QImage render(QGraphicsItem *control, int margin = 0)
{
    QGraphicsScene scene;
    scene.addItem(control);
    QRectF rect = control->sceneBoundingRect().adjusted(-margin, -margin, margin, margin);
    const int w = int(rect.width() + 0.5);
    const int h = int(rect.height() + 0.5);
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        scene.render(&painter, QRectF(0, 0, w, h), QRectF(rect.x(), rect.y(), w, h), Qt::IgnoreAspectRatio);
    }
    scene.removeItem(control);
    return image;
}

} // namespace ControlFixture
