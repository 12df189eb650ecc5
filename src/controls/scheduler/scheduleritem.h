#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include "controls/qvisableitem.h"
#include "controls/switch/switchitem.h"
#include "core/plcaddress.h"

// One operation of a scheduler command: three numbers and a description per project language.
struct ScheduleOperation
{
    double dValueA = 0;
    QVector<QString> descriptions;
    double dValueB = 0;
    double dValueC = 0;
};

// One command of a scheduler's table.
struct ScheduleCommand
{
    PlcAddress operationAddress;
    qint32 nAddrType = 0;            // non-zero: a word address
    qint32 nOption1 = 0;
    qint32 nOption2 = 0;
    QStringList units;               // one per project language
    QStringList descriptions;        // one per project language
    QVector<ScheduleOperation> operations;
};

// The scheduler (kind 41): a command table with a picture and texts per state, of which the
// editor shows state 0. It is carried in projects and libraries and drawn into the screen's
// picture; the panel gets no record of it.
class SchedulerItem : public QVisableItem
{
public:
    SchedulerItem();

    qint32 m_nReserved = 0;
    qint32 m_nCurState = 0;
    QVector<QVector<StateText>> m_stateTexts;
    QVector<StatePicture> m_statePictures;
    QVector<ScheduleCommand> m_commands;

    int kind() const override { return KIND_SCHEDULER; }
    // Null for a scheduler without parts.
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &, int, int *, int) override {}
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Replaces the picture part. A picture file that does not load shows the stand-in; the
    // state's record keeps its path and kind.
    void changePicture(const QString &path, int pictureType, int alpha, const QColor &color) override;
    void changeLanguage(int language) override;
    void changeState(int state, int language) override;
    int currentState() const override { return 0; }
    int currentLanguage() const override { return -1; }
    QString typeName() const override;
    QStringList extraStrings() const override;
    QVector<AddressRef> addressList() override;
    ItemTextList textList() override;
    // Rows as textList numbers them; every list is first padded to the project's languages.
    void setTextListEntry(int language, int row, const QString &text);
    void replaceText(int language, int row, const QString &text) override { setTextListEntry(language, row, text); }
    void setStateText(int row, int language, const QString &text) override { setTextListEntry(language, row, text); }

    bool showsStandIn() const { return m_standIn; }

private:
    ItemTextList m_textTable;
    bool m_standIn = false;
};
