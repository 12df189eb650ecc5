#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QString>
#include <QVector>

#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// One entry of a drop-down list: the value it writes and the text it shows.
struct DropDownState
{
    qint32 number = 0;
    QString valueText;
    QVector<QString> texts;      // entry 0 is shown; only it is kept
};

struct DropDownStyle
{
    qint16 alignment = 2;        // 0 left, 1 right, 2 centre
    qint16 fontSize = 16;
    QColor color;
};

// Everything a drop-down list keeps of its own, as its dialog hands it over.
struct DropDownListAttr
{
    qint32 stateCount = 2;
    bool useMacro = false;
    QString macroName;
    QVector<DropDownState> states;
    QVector<DropDownStyle> styles;
    QColor backColor;
    QColor textColor;
    qint16 direction = 0;
    qint32 reservedValue = 0;
    qint32 dataType = 0;
    PlcAddress wordAddress;
};

// The drop-down list (kind 39): picking an entry writes its state's value to a word, and the
// entry shown follows that word. Its parts ("mFrameRect", "mBackRect", "mLine") come from
// its dialog and are never restyled here.
class DropDownListItem : public QVisableItem
{
public:
    DropDownListItem();

    // The record has room for sixteen states.
    static constexpr int kMaxStates = 16;

    qint32 stateCount = 2;
    bool useMacro = false;
    QString macroName;
    QVector<DropDownState> states;
    QVector<DropDownStyle> styles;
    QColor backColor;
    QColor textColor;
    qint16 direction = 0;
    qint32 reservedValue = 0;
    qint32 dataType = 0;
    PlcAddress wordAddress;

    void setAttributes(const DropDownListAttr &attr);
    // Registers the data type takes: 2 for the 32-bit types, else 1.
    static int registersOf(int dataType);

    int kind() const override { return KIND_DROPDOWN; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record that compileItem appends.
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddress> multiCopyAddresses() const override;
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    void changeState(int state, int language) override;
    int checkMacro(const ControlContext &project, QString &name) override;
    QString typeName() const override;
    QStringList stateNames() const override;
    int stateNameCount() const override;
    QVector<AddressRef> addressList() override;
    ItemTextList textList() override;
    void replaceText(int index, int kind, const QString &text) override { setStateText(kind, index, text); }
    // Only language 0 is kept, as the list shows.
    void setStateText(int state, int language, const QString &text) override;

private:
    ItemTextList m_textCache;
};
