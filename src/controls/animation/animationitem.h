#pragma once
#include "format/controlpara.h"
#include <QString>
#include <QVector>

#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The picture of one state: a picture file (source 0 or 2), or an item of another screen
// (source 1: path is "<screen position>-..." and the whole path is the item's name).
struct AnimationPictureEntry
{
    QString name;
    qint16 number = 0;
    QString path;
    qint32 source = 0;
    qint64 unread = 0;
};

// The text the picture group's texts show in one state.
struct AnimationTextEntry
{
    qint16 number = 0;
    QString label;
    qint64 unread = 0;
    QString text;
};

struct TrackPoint
{
    qint16 index = 0;
    qint16 x = 0;
    qint16 y = 0;
};

// The animation's settings. Only stateCount and the picture and text entries are kept in the
// project; the rest keep their defaults after a load and are copied whole.
struct AnimationParams
{
    qint16 word1 = 0, word2 = 0, word3 = 0, word4 = 0;
    PlcAddress moveAddress;
    PlcAddress xAddress;
    qint32 value1 = 0, value2 = 0;
    QString text1, text2;
    QVector<AnimationPictureEntry> pictureEntries;
    PlcAddress yAddress;
    qint16 stateCount = 0;
    qint16 word5 = 0, word6 = 0;
    QVector<qint32> unreadList;
    QVector<AnimationTextEntry> textEntries;
    qint32 value3 = 0, value4 = 0, value5 = 0, value6 = 0;
};

// The animation (kind 22): a picture group "mMain" with a track and a picture and text per
// state. The studio keeps, shows and copies it; the panel sees it in the screen's background.
class AnimationItem : public QVisableItem
{
public:
    AnimationItem();

    int kind() const override { return KIND_ANIMATION; }
    QGraphicsItem *Clone() override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Rebuilds "mMain" with the state's picture and texts; the language is not used.
    void changeState(int state, int language) override;
    int currentState() const override { return m_currentState; }
    QString typeName() const override;
    QStringList stateNames() const override;
    int stateNameCount() const override;
    QVector<AddressRef> addressList() override;
    ItemTextList textList() override;

    AnimationParams params;
    QVector<TrackPoint> trackPoints;

private:
    QGraphicsItem *newPicture(const AnimationPictureEntry &entry, const QRectF &r) const;

    qint16 m_currentState = 0;
};
