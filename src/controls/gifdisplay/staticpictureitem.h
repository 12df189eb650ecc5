#pragma once
#include "format/controlpara.h"
#include <QString>
#include <QVector>

#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The GIF display's settings.
struct GifItem_Para
{
    qint32 reserved = 0;
    qint16 bitControl = 0;      // 1: the control bit holds the animation on its first frame
    qint16 validState = 0;      // bit state in which the animation runs
    QString controlAddressText;
    PlcAddress controlAddress;
    QString gifPath;
};

// The GIF display (kind 34): a frame rectangle and a picture child showing one frame of the
// GIF; the compiler renders up to twelve frames, spread over the whole file.
class QStaticPictureItem : public QVisableItem
{
public:
    explicit QStaticPictureItem(QGraphicsItem *parent = nullptr);

    // Frames the panel plays (GifFrames::usedFrameCount of gifPath): at most 12, 0 when the
    // file cannot be read. The compiler's picture pass calls it on the compile thread.
    int gifFrameCount() const;

    int kind() const override { return KIND_STATIC_PICTURE; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Shows picture number state: frame (T / n) x state of the GIF's T frames.
    void changeState(int state, int language) override;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    GifItem_Para para;
    qint16 gifWidth = 0;
    qint16 gifHeight = 0;
};
