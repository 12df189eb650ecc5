#pragma once
#include "format/controlpara.h"
#include <QString>
#include <QVector>

#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The picture of one state of a picture display.
struct ImageStateEntry
{
    QString fileName;           // last part of the path; empty: the state has no picture
    QString path;
    qint32 source = 0;          // 0 picture file, 1 library (vector) picture, 2 as 0
    qint16 presetValue = 0;     // kept in the project only
};

// The picture display (kind 15): one picture out of its state pictures, static or chosen by
// time, a bit or a word. Its one part is the picture shown in the editor.
class ImageItem : public QVisableItem, public ControlPictureSource
{
public:
    ImageItem();

    // The dialog's: the state whose picture the control shows, the picture left as it is.
    void setCurrentState(qint16 state) { nCurrentState = state; }

    int kind() const override { return KIND_PICTURE; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // A display read from a screen's stream and showing its current state's picture, as a
    // load and then changeState(currentState()) give it; null where the read fails.
    static ImageItem *readShown(QDataStream &stream);
    QList<PlcAddress> multiCopyAddresses() const override;
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    void changeState(int state, int language) override;
    int currentState() const override { return nCurrentState; }
    QString typeName() const override;
    QStringList stateNames() const override;
    int stateNameCount() const override;
    QVector<AddressRef> addressList() override;
    ControlPictureFacts pictureFacts() const override;

    // The picture part: a bitmap, a vector picture or a nested picture group.
    QGraphicsItem *picturePart() const;

    QVector<ImageStateEntry> stateEntries;
    qint16 displayMode = 0;     // 0 static picture, 1 several pictures
    bool flickerEnabled = false;
    qint16 switchCondition = 0; // 0 time, 1 bit, 2 word value
    QString monitorAddressText;
    PlcAddress monitorAddress;
    qint16 stateCount = 0;
    qint16 switchInterval = 0;  // units of 100 ms
    bool reservedFlag = false;
    qint16 reservedValue = 0;
    qint16 nCurrentState = 0;

private:
    // Everything the stream keeps after the control base block; false when it is damaged.
    bool readSettings(QDataStream &stream);
    bool loadShown(QDataStream &stream);
    bool loadShownFrom(QDataStream &stream);
    // The picture part of a state, placed on r, or null for a source of no known kind.
    QGraphicsItem *makeStatePart(const ImageStateEntry &entry, const QRectF &r);
};
