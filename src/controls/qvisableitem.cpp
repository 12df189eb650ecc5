/*
 * Gives controls their shared behaviour: access settings streamed after the group, a list of the
 * enabled access addresses, and the common header of the compiled record. A derived control calls
 * compileHeader first, then writes its own fields into the returned record. Finished records pass
 * through appendRecord, which adds them to a buffer set for the current thread or, without one, to
 * the record file.
 */
#include "controls/qvisableitem.h"
#include "controls/controlrecords.h"

#include <QDataStream>
#include <QObject>

#include "core/addresscontext.h"
#include "core/apppaths.h"
#include "core/filewrite.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "format/controlpara.h"
#include "controls/controlcontext.h"

QVisableItem::QVisableItem(QGraphicsItem *parent) : QItemGroup(parent) {}

QVisableItem::~QVisableItem() = default;

void QVisableItem::save(QDataStream &stream)
{
    QItemGroup::save(stream);
    writeSecurityInfo(stream, m_security);
}

void QVisableItem::load(QDataStream &stream)
{
    QItemGroup::load(stream);
    // The access block follows the group directly, so after a failed group read the position is
    // meaningless and m_security is left alone.
    if (stream.status() != QDataStream::Ok)
        return;
    readSecurityInfo(stream, m_security);
}

void QVisableItem::setSecurityInfo(const SecurityInfo &info) { m_security = info; }

QString QVisableItem::typeName() const { return QObject::tr(""); }

QVector<AddressRef> QVisableItem::addressList()
{
    m_addressCache.clear();
    // typeName is virtual, so the labels carry the derived control's name.
    const QString name = typeName();
    // Touch and show addresses are listed only in mode 0, while the notice address needs only its
    // enable flag. The entries point into m_security, so they must not outlive the control.
    if (m_security.bTouchEnabled && m_security.nTouchMode == 0)
        m_addressCache.append({&m_security.addrTouch,
                               name + (englishUi ? QObject::tr("-trigger right control addr")
                                                 : QObject::tr("-触控权限控制地址")),
                               0});
    if (m_security.bNoticeEnabled)
        m_addressCache.append({&m_security.addrNotice,
                               name + (englishUi ? QObject::tr("-Unlock notice addr") : QObject::tr("-解锁通知地址")),
                               0});
    if (m_security.bShowEnabled && m_security.nShowMode == 0)
        m_addressCache.append({&m_security.addrShow,
                               name + (englishUi ? QObject::tr("-Show right control addr")
                                                 : QObject::tr("-显现权限控制地址")),
                               0});
    return m_addressCache;
}

// Adding a half and cutting toward zero rounds positives half up, but not negatives: 10.5 gives
// 11, while -2.7 gives -2.
qint16 QVisableItem::recordCoordinate(double value) { return qint16(int(value + 0.5)); }

// Keeps every size at 1 or more: 0.3 gives 1, 99.5 gives 100.
qint16 QVisableItem::recordSize(double value) { return value < 1.0 ? qint16(1) : qint16(int(value + 0.5)); }

int QVisableItem::macroIndex(const ControlContext &project, const QString &macroName)
{
    const QStringList names = project.macroNames();
    const int index = int(names.indexOf(macroName));
    // A missing name yields one past the last index: with three macros, 3 instead of 0 to 2.
    return index < 0 ? int(names.size()) : index;
}

QByteArray QVisableItem::compileHeader(const ControlContext &project, int controlIndex, bool macroFlag, const QString &macroName)
{
    // Uses the geometry at the moment of the call, so the parts must not be changing meanwhile;
    // the overload with a box avoids that read.
    return compileHeader(project, controlIndex, macroFlag, macroName, sceneBoundingRect());
}

QByteArray QVisableItem::compileHeader(const ControlContext &project, int controlIndex, bool macroFlag, const QString &macroName, const QRectF &box)
{
    // Zero filled, so any field that is not written, here or by the derived control, reads as 0.
    QByteArray record(CONTROL_RECORD_SIZE, '\0');
    const LeBuffer r(record);
    r.putU8(CTL_KIND, quint32(kind()));
    r.putU8(CTL_MACRO_FLAG, macroFlag ? 1 : 0);
    r.putU8(CTL_MACRO_INDEX, macroFlag ? quint32(macroIndex(project, macroName)) : 0);
    r.putI16(CTL_X, recordCoordinate(box.x()));
    r.putI16(CTL_Y, recordCoordinate(box.y()));
    r.putI16(CTL_WIDTH, recordSize(box.width()));
    r.putI16(CTL_HEIGHT, recordSize(box.height()));
    // An index outside the screen's range skips the picture table lookup and leaves offset and
    // size at 0.
    if (controlIndex >= 0 && controlIndex < CTL_MAX_PER_SCREEN) {
        r.putI32(CTL_PICTURE_OFFSET, qint32(project.pictureOffset(controlIndex)));
        r.putI32(CTL_PICTURE_BYTES, qint32(project.pictureSize(controlIndex)));
    }
    r.putU8(CTL_TOUCH_ENABLED, m_security.bTouchEnabled);
    r.putU8(CTL_SHOW_ENABLED, m_security.bShowEnabled);
    r.putU8(CTL_NOTICE_ENABLED, m_security.bNoticeEnabled);
    r.putI32(CTL_TOUCH_MODE, m_security.nTouchMode);
    r.putI32(CTL_TOUCH_BIT_STATE, m_security.nTouchBitState);
    r.putI32(CTL_TOUCH_LEVEL, m_security.nTouchLevel);
    r.putI32(CTL_NOTICE_BIT_STATE, m_security.nNoticeBitState);
    r.putI32(CTL_SHOW_MODE, m_security.nShowMode);
    r.putI32(CTL_SHOW_BIT_STATE, m_security.nShowBitState);
    r.putI32(CTL_SHOW_LEVEL, m_security.nShowLevel);

    const AddrUseInfo use = controlAddrUse();
    compiled_addr touch, notice, show;
    // All three addresses are compiled even when their permission is off; the enable bytes above
    // record which are on.
    m_security.addrTouch.compile(touch, use, project.addresses());
    m_security.addrNotice.compile(notice, use, project.addresses());
    m_security.addrShow.compile(show, use, project.addresses());
    // Set after compile has filled the buffer and before putAddr stores it; in any other order the
    // flag would be overwritten or miss the record.
    notice[CADDR_FLAG] = 1;
    r.putAddr(CTL_TOUCH_ADDR, touch);
    r.putAddr(CTL_NOTICE_ADDR, notice);
    r.putAddr(CTL_SHOW_ADDR, show);
    return record;
}

namespace {
// The compile writes a screen's records at once: one file append per screen, not per control.
thread_local QByteArray *recordCollector = nullptr;
} // namespace

// The pointer is borrowed: the buffer must stay alive until this is called again with another
// buffer or null. Null restores direct file writes. Being thread-local, it affects only records
// appended on the calling thread.
void ControlRecords::collectInto(QByteArray *into) { recordCollector = into; }

bool QVisableItem::appendRecord(const QByteArray &record)
{
    // True here means only that the record is in the buffer; writing it to the file is left to
    // whoever set the collector.
    if (recordCollector) {
        recordCollector->append(record);
        return true;
    }
    return writeBytesToFile(record.constData(), int(record.size()),
                            AppPaths::inProgramFolder(QStringLiteral("compile/ControlPara.dat")), false);
}
