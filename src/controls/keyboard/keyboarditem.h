#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QString>

#include "controls/qvisableitem.h"

// The key's settings. Members 1 to 18 are kept for the file only; nothing in the studio
// reads them.
struct KeyBoardParams
{
    QColor color1, color2, color3;
    qint16 value1 = 0;
    QColor color4, color5, color6;
    qint16 value2 = 0;
    qint32 number1 = 0;
    QString text1;
    qint16 value3 = 0;
    QString text2;
    QString text3;
    qint32 number2 = 0;
    QColor color7;
    qint16 value4 = 0, value5 = 0, value6 = 0;
    bool usePicture = false;
    QString keyPicture;         // a project picture path; the packer rewrites it
};

// One key of a keyboard drawn on a screen (kind 23): a frame rectangle "mFramRect", a key face
// "mBackRect" and a text, with an optional picture under the text. Loaded, kept and copied
// only: no dialog makes one and the panel sees it in the screen's background picture.
class KeyBoardItem : public QVisableItem
{
public:
    explicit KeyBoardItem(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_KEYBOARD; }
    QGraphicsItem *Clone() override;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Puts the key picture under the text; neither argument matters.
    void changeState(int state, int language) override;
    QString typeName() const override;

    QGraphicsItem *backItem() const { return m_backItem; }

    KeyBoardParams params;

private:
    // The frame, face and text children, looked up again after every load and copy.
    void findParts();
    QGraphicsItem *m_backItem = nullptr;
};
