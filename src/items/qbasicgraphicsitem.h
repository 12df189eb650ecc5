#pragma once
#include <QByteArray>
#include <QDataStream>
#include <QIODevice>

#include "items/securityinfo.h"

// The access mix-in of the shapes a user draws straight onto a screen: the same access
// settings every panel control carries. It is the second base of each stand-alone shape and
// is never deleted through (hence its protected, non-virtual destructor).
class QBasicGraphicsItem
{
public:
    QBasicGraphicsItem() = default;

    virtual void setSecurityInfo(const SecurityInfo &info);
    virtual SecurityInfo securityInfo() const;
    virtual void compileItem(int, void *, int);
    virtual void saveSecurityInfo(QDataStream &out);
    virtual void loadSecurityInfo(QDataStream &in);

    // The stream of a stand-alone shape is its plain class's stream with the access block
    // put in before the last field, the item ID. Public: the shapes' stream operators are
    // friends of the shapes, not of this class.
    template <class Plain, class Basic>
    static void writeStream(QDataStream &out, Basic *item);
    template <class Plain, class Basic>
    static void readStream(QDataStream &in, Basic *item);

protected:
    ~QBasicGraphicsItem() = default;
    QBasicGraphicsItem(const QBasicGraphicsItem &) = default;
    QBasicGraphicsItem &operator=(const QBasicGraphicsItem &) = default;

    SecurityInfo m_security;

private:
    void readAfterPlain(QDataStream &in, int *itemId);
};

template <class Plain, class Basic>
void QBasicGraphicsItem::writeStream(QDataStream &out, Basic *item)
{
    QByteArray plain;
    {
        QDataStream s(&plain, QIODevice::WriteOnly);
        s.setVersion(out.version());
        s.setByteOrder(out.byteOrder());
        s.setFloatingPointPrecision(out.floatingPointPrecision());
        s << static_cast<Plain *>(item);
    }
    const int idSize = int(sizeof(qint32));
    if (plain.size() < idSize) {
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    if (out.writeRawData(plain.constData(), plain.size() - idSize) != plain.size() - idSize) {
        out.setStatus(QDataStream::WriteFailed);
        return;
    }
    item->saveSecurityInfo(out);
    out << qint32(item->itemId);
}

template <class Plain, class Basic>
void QBasicGraphicsItem::readStream(QDataStream &in, Basic *item)
{
    in >> static_cast<Plain *>(item);
    if (in.status() != QDataStream::Ok)
        return;
    item->readAfterPlain(in, &item->itemId);
}

// A plain shape joined with the access mix-in: the base of each stand-alone shape, which adds
// only its type code, its Clone and its streams.
template <class Plain>
class VtlBasicShape : public Plain, public QBasicGraphicsItem
{
public:
    using Plain::Plain;

    // One function replaces both the plain shape's compile hook and the mix-in's.
    void compileItem(int a, void *b, int c) override
    {
        Plain::compileItem(a, b, c);
        QBasicGraphicsItem::compileItem(a, b, c);
    }
};
