#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QStringList>

#include "controls/qvisableitem.h"

// The dynamic alarm bar (kind 19): the texts of the active alarms in one line that the panel
// moves through the box of its part "mText".
class AlarmBar : public QVisableItem
{
public:
    AlarmBar();

    // The text box picture: "mFramRect", "mBackRect" and "mText", and the item name "mMain".
    void createDefaultPicture();

    int kind() const override { return KIND_ALARM_BAR; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changeState(int state, int language) override;
    void changeStatePicture(int state, int language) override;
    QString typeName() const override;

    qint32 reserved1 = 0;
    QColor frameColor;
    QColor backColor;
    QColor foreColor;
    QColor textColor;
    qint32 pattern = 0;
    qint32 fontSize = 0;
    bool groupSet = false;
    qint32 reserved9 = 0;
    qint32 reserved10 = 0;
    qint32 speed = 0;
    qint32 direction = 0;       // 1 left, 2 right
    qint32 order = 0;           // 1 last alarm first, 2 first alarm first
    QStringList groupNames;

private:
    void showSample();
};
