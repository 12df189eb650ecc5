#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QString>
#include <QVector>

#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"
#include "controls/switch/switchitem.h"
#include "core/plcaddress.h"

// One operation of a multi-function button.
struct MfBtnOperation
{
    qint16 kind = 0;              // 1 coil, 2 word, 3 screen
    PlcAddress bitAddress;
    qint32 bitAction = 0;         // 1 set ON, 2 set OFF, 3 invert, 4 momentary
    bool executeType = false;
    PlcAddress wordAddress;       // its length is the register count
    qint32 wordAction = 0;        // 1 keypad input, 2 write value
    qint32 dataType = 0;          // 1 s16, 2 s32, 3 u16, 4 u32, 5 bcd16, 6 bcd32, 7 float
    double value = 0;
    bool valueFromAddress = false;
    PlcAddress valueAddress;
    qint32 screenAction = 0;      // 1 open screen, 2 back, 3 open window, 4 close window
    qint32 targetIndex = 0;       // the dialog's only
    QString targetName;
    bool screenFlag = false;
};

// The multi-function button (kind 38): a touch runs its operations in order. One picture and
// one text per project language.
class MfBtnItem : public QVisableItem, public ControlPictureSource
{
public:
    MfBtnItem();

    // Operations a stream may hold; more is damage. The record compiles the first eight.
    static constexpr qint32 kMaxStreamOperations = 16;
    static constexpr int kMaxOperations = 8;

    bool useMacro = false;
    bool use3DEffect = false;
    QString macroName;
    QString macroEntry;
    QVector<MfBtnOperation> operationList;
    qint32 spareValue = 0;
    qint32 stateIndex = 0;
    qint32 languageIndex = 0;
    qint32 languageCount = 1;
    QVector<QVector<StateText>> stateTexts;
    QVector<StatePicture> statePictures;
    MonitorParams indicator;

    void createDefaultPicture();
    void setMonitorParams(const MonitorParams &params) { indicator = params; }
    void applyStateTextStyle(int language);
    void ensureLanguageEntries(int stateCount, int languageCount) override;
    ControlPictureFacts pictureFacts() const override;

    int kind() const override { return KIND_MULTIFUNCTION; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record that compileItem appends.
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changePicture(const QString &path, int pictureType, int alpha, const QColor &color) override;
    QList<PlcAddress> multiCopyAddresses() const override;
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    void changeLanguage(int language) override;
    void changeState(int state, int language) override;
    void changeStatePicture(int state, int language) override;
    int currentState() const override { return indicator.nMode != 0 ? stateIndex : 0; }
    int currentLanguage() const override { return languageIndex; }
    int checkMacro(const ControlContext &project, QString &name) override;
    QString typeName() const override;
    QStringList stateNames() const override;
    int stateNameCount() const override;
    QStringList extraStrings() const override;
    QVector<AddressRef> addressList() override;
    ItemTextList textList() override;
    void replaceText(int index, int kind, const QString &text) override { setStateText(kind, index, text); }
    void setStateText(int state, int language, const QString &text) override;

    // The picture shown stands in for a file that is missing; the stored path is kept.
    bool showsStandIn() const { return m_standIn; }

private:
    ItemTextList m_textCache;
    bool m_standIn = false;
};
