// The GIF display's compiled record: the common header, then the frame count and the
// control bit (format/gifpara.h).
#include "controls/gifdisplay/staticpictureitem.h"
#include "core/controlcontext.h"

#include <QDebug>

#include "core/compiledaddr.h"
#include "core/lebuffer.h"
#include "format/gifpara.h"

QByteArray QStaticPictureItem::compileRecord(const ControlContext &project, int controlIndex)
{
    QByteArray record = compileHeader(project, controlIndex, false, QString());
    const LeBuffer r(record);
    // The count is 0 when the GIF cannot be read; the record is still built, with that 0 in it.
    r.putI32(CTL_GIF_FRAMES, gifFrameCount());
    r.putI16(CTL_GIF_BIT_CONTROL, para.bitControl);
    r.putI16(CTL_GIF_VALID_STATE, para.validState);
    const AddrUseInfo use = controlAddrUse();
    compiled_addr control;
    para.controlAddress.compile(control, use, project.addresses());
    r.putAddr(CTL_GIF_CONTROL_ADDR, control);
    return record;
}

void QStaticPictureItem::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    qDebug() << "compile GifItem_Para " << controlIndex;
    const QByteArray record = compileRecord(project, controlIndex);
    qDebug() << "compile item GifItem_Para" << CTL_GIF_END;
    // The append stands first in the test, so it runs even when the caller passes no counter. A
    // refused record adds one to the counter.
    if (!appendRecord(record) && compileCounter)
        ++*compileCounter;
}
