#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QString>
#include <QVector>

#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// Bit switch: sets, resets, pulses or toggles a bit.
struct BitOperation
{
    PlcAddress addrWrite;
    qint32 nOperation = 0;      // 0 set, 1 reset, 2 momentary, 3 alternate
    bool bReservedA = false;
    bool bReservedB = false;
    qint32 nReservedC = 0;
};

// Word switch: writes or changes a word.
struct WordOperation
{
    PlcAddress addrWrite;
    qint32 nOperation = 0;      // 0 set constant, 1 input, 2 password, 3 add, 4 subtract, 5/6 with wrap
    qint32 nDataType = 0;       // 0 u16, 1 u32, 2 s16, 3 s32, 4 bcd16, 5 bcd32, 6 float
    double dConstant = 0;
    bool bReservedA = false;
    double dMax = 0;
    double dMin = 0;
    qint32 nTotalDigits = 0;
    qint32 nDecimals = 0;
    bool bSecondAddr = false;
    PlcAddress addrSecond;
};

// Screen switch: changes the shown screen or window.
struct ScreenOperation
{
    qint32 nOperation = 0;      // 0 jump, 1 back, 2 open window, 3 close window
    qint32 nReservedA = 0;
    QString sScreenName;
    qint32 nScreenIndex = 0;
    bool bLoginIfLevelLow = false;
    bool bChangeLevel = false;
    qint32 nNewLevel = 0;
};

// Function switch: one of the panel's built-in functions.
struct FunctionOperation
{
    qint32 nFunction = 0;
    qint32 nSubOperation = 0;
    QString sReservedA;
    bool bReservedB = false;
    bool bReservedC = false;
};

// Multi-state switch: steps a word through its states.
struct MultiStateOperation
{
    qint32 nMode = 0;           // 0 keypad, 1 up, 2 down, 3 up with wrap, 4 down with wrap, 5 hold
    bool bSameAddress = false;
    PlcAddress addrMonitor;
    PlcAddress addrWrite;
    qint32 nDataType = 0;       // 0 u16, 1 u32
    qint32 nStateCount = 3;
    QVector<double> values;
    bool bReservedA = false;    // copied, never stored
};

// Which address decides the shown state.
struct MonitorParams
{
    qint32 nMode = 0;           // 0 off, 1 bit, 2 word
    bool bWordAddress = false;
    qint32 nBitIndex = 0;
    bool bSameAsOperation = false;
    PlcAddress addrMonitor;
    qint32 nDataType = 0;
    qint32 nStateCount = 2;
    qint32 nReservedA = 0;
    QVector<double> customValues;
};

// The text of one state in one language.
struct StateText
{
    QString sFontFamily;
    QString sText;
    qint32 nPixelSize = 0;
    QColor color;
    qint32 nStyle = 0;          // bit 0 bold, bit 1 italic, bit 3 underline, bits 4 up alignment
    // The text item's alignment code of an alignment index (0 centre, 1 left, 2 right).
    static int alignmentCodeOf(int index) { return index == 1 ? 4 : index == 2 ? 6 : 5; }
    int alignmentCode() const { return alignmentCodeOf(nStyle >> 4); }
};

// The picture of one state.
struct StatePicture
{
    qint32 nKind = 0;           // 0 and 2 bitmap, 1 vector picture, 3 none
    QString sPath;
    qint32 nFlicker = 0;
    qint32 nAlpha = 0;
    QColor backColor;
};

// The switch control (kind 10): bit, word, screen and function switches, indicator lamps and
// multi-state switches, with a picture and per-language texts for every state.
class SwitchItem : public QVisableItem, public ControlPictureSource
{
public:
    SwitchItem();

    // The most states a switch has (the dialog's limit, and the most the panel shows): a
    // stored count beyond it is damage.
    static constexpr qint32 kMaxStates = 256;

    void createDefaultPicture();
    void setBitOperation(const BitOperation &op);
    void setWordOperation(const WordOperation &op);
    void setScreenOperation(const ScreenOperation &op);
    void setFunctionOperation(const FunctionOperation &op);
    void setIndicatorMode();
    void setMultiStateOperation(const MultiStateOperation &op);
    void setOperation(int type, const BitOperation &bit, const WordOperation &word, const ScreenOperation &screen,
                      const FunctionOperation &function, const MultiStateOperation &multi);
    void setMonitorParams(const MonitorParams &params);
    void setStateAppearance(bool b3D, const QVector<QVector<StateText>> &stateTexts,
                            const QVector<StatePicture> &statePictures);
    // Fills every state's text list up to languageCount with the default entry.
    void ensureLanguageEntries(int stateCount, int languageCount) override;
    // The compile renders one picture per state shown (and per flickering state).
    ControlPictureFacts pictureFacts() const override;
    void applyTextStyle(int language);
    // Number of states: the multi-state operation's, else the monitor's; never beyond
    // kMaxStates, whatever was set.
    int stateCount() const;

    int kind() const override { return KIND_SWITCH; }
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
    int currentState() const override;
    int currentLanguage() const override { return nCurrentLanguage; }
    int checkMacro(const ControlContext &project, QString &macroName) override;
    QString typeName() const override;
    QStringList stateNames() const override;
    int stateNameCount() const override;
    QStringList extraStrings() const override;
    QVector<AddressRef> addressList() override;
    ItemTextList textList() override;
    // A row of textList: index is the language, kind the state.
    void replaceText(int index, int kind, const QString &text) override { setStateText(kind, index, text); }
    void setStateText(int state, int language, const QString &text) override;

    qint32 nOperationType = 0;
    BitOperation bitOp;
    WordOperation wordOp;
    ScreenOperation screenOp;
    FunctionOperation functionOp;
    MultiStateOperation multiOp;
    bool bCloudUpload = false;
    bool bUseMacro = false;
    bool bSpareA = false;
    bool b3DEffect = false;
    QString sMacroName;
    QString sMacroEntry;
    bool bSpareB = false;
    QString sSpareMacro;
    MonitorParams monitor;
    qint32 nSpare = 0;
    qint32 nCurrentState = 0;
    qint32 nCurrentLanguage = 0;
    qint32 nLanguageCount = 1;
    QVector<QVector<StateText>> texts;
    QVector<StatePicture> pictures;

private:
    ItemTextList m_textCache;
};
