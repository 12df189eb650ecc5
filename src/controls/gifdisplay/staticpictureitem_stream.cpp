// The GIF display's stream: the control base block, then the bit control, the GIF file and
// its size (height before width).
#include "controls/gifdisplay/staticpictureitem.h"

#include <QDataStream>

void QStaticPictureItem::save(QDataStream &out)
{
    QVisableItem::save(out);
    out << para.bitControl << para.validState << para.controlAddressText << para.controlAddress << para.gifPath
        << gifHeight << gifWidth << para.reserved;
}

void QStaticPictureItem::load(QDataStream &in)
{
    QVisableItem::load(in);
    if (in.status() != QDataStream::Ok)
        return;
    GifItem_Para p;
    qint16 height = 0, width = 0;
    in >> p.bitControl >> p.validState >> p.controlAddressText >> p.controlAddress >> p.gifPath >> height >> width
        >> p.reserved;
    if (in.status() != QDataStream::Ok)
        return;
    para = p;
    gifHeight = height;
    gifWidth = width;
}
