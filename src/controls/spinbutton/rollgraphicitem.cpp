/*
 * Streams, copies and lists the addresses of the spin button. save and load run the same field
 * list through a small writer or reader, so their order cannot drift apart. Of its three
 * addresses, the write address is the one offered to the address list and the multi-copy.
 */
#include "controls/spinbutton/rollgraphicitem.h"

#include <QDataStream>
#include <QObject>

#include "controls/controlparts.h"
#include "core/globals.h"
#include "items/vtlitemdata.h"

rollGraphicItem::rollGraphicItem() : QVisableItem(nullptr) {}

QString rollGraphicItem::typeName() const
{
    return englishUi ? QObject::tr("Spin button") : QObject::tr("旋转按钮");
}

namespace {

// One order for writing and reading: the stream keeps the fields in its own order.
template <class Stream, class S>
void streamSettings(Stream &s, S &r)
{
    // This order is the stored format and differs from the order in the struct. Moving, adding or
    // retyping a field here makes existing streams read wrongly.
    s % r.bSetting1 % r.bSetting3 % r.bSetting2 % r.nSetting13 % r.nSetting10 % r.nSetting8 % r.sSetting5
        % r.sSetting6 % r.nSetting6 % r.nSetting7 % r.nSetting12 % r.nSetting5 % r.bSetting4 % r.nSetting9
        % r.nSetting11 % r.writeAddr % r.sSetting7 % r.nSetting4 % r.sSetting8 % r.nSetting3 % r.sSetting1
        % r.sSetting2 % r.sSetting3 % r.sSetting4 % r.nSetting1 % r.nSetting2 % r.sWriteAddrText % r.secondAddr
        % r.thirdAddr;
}

struct Writer
{
    QDataStream &out;
    template <class T>
    Writer &operator%(const T &v)
    {
        out << v;
        return *this;
    }
};

struct Reader
{
    QDataStream &in;
    template <class T>
    Reader &operator%(T &v)
    {
        in >> v;
        return *this;
    }
};

} // namespace

void rollGraphicItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    Writer w{out};
    // The const view makes the shared template unable to change the settings while saving.
    streamSettings(w, static_cast<const SpinButtonSettings &>(settings));
}

void rollGraphicItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    // The settings are replaced only after a complete read, so a short stream leaves the old ones.
    SpinButtonSettings read;
    Reader r{in};
    streamSettings(r, read);
    if (in.status() == QDataStream::Ok)
        settings = read;
}

void rollGraphicItem::setMultiCopyAddresses(const QList<PlcAddress> &addresses)
{
    if (addresses.isEmpty())
        return;
    // One address is used, as multiCopyAddresses gives one; further entries are ignored. The shown
    // text is set with it so that the two agree.
    settings.writeAddr = addresses.first();
    settings.sWriteAddrText = settings.writeAddr.sShowAddr;
}

QVector<AddressRef> rollGraphicItem::addressList()
{
    // Taken as a separate list before the cache is cleared and refilled, so the permission entries
    // survive. Only their label changes; they still point at the same addresses.
    const QVector<AddressRef> permissions = QVisableItem::addressList();
    m_addressCache.clear();
    m_addressCache.append({&settings.writeAddr,
                           englishUi ? QObject::tr("Rotating button--Write addr") : QObject::tr("旋转按钮--写入地址"), 1});
    const QString label = englishUi ? QObject::tr("Rotating button--permission addr") : QObject::tr("旋转按钮--权限地址");
    for (AddressRef ref : permissions) {
        ref.sLabel = label;
        m_addressCache.append(ref);
    }
    return m_addressCache;
}

QGraphicsItem *rollGraphicItem::Clone()
{
    auto *copy = new rollGraphicItem();
    ControlParts::cloneParts(this, copy);
    // A copy without parts would have nothing to draw, so it is deleted and callers must expect
    // null.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->settings = settings;
    copy->setSecurityInfo(m_security);
    copy->setData(VtlItemData::Name, VtlItemData::name(this));
    copy->itemId = itemId;
    return copy;
}
