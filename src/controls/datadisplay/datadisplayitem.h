#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The head every display mode's settings begin with.
struct DisplayHead
{
    qint32 nMode = 0;
    qint16 nCtrlX = 0, nCtrlY = 0, nCtrlW = 0, nCtrlH = 0;    // refreshed at every compile
    qint16 nTextX = 0, nTextY = 0, nTextW = 0, nTextH = 0;
    QString sPicturePath;
};

// Number display and input (mode 0, kind 12).
struct NumericParams : DisplayHead
{
    QString sMonitorAddr;
    PlcAddress addrMonitor;
    bool bAllowInput = false;
    bool bShowMonitorAddr = false;
    bool bShowInputFlag = false;
    bool bCustomShow = false;
    QString sCustomText;
    bool bScale = false;
    QString sGain = QStringLiteral("1");
    QString sOffset = QStringLiteral("0");
    qint16 nDataType = 0;        // DD_TYPE_* of format/datadisplay.h
    qint16 nFontType = 0;
    QString sFontName;
    qint16 nFontSize = 0;
    qint16 nTotalDigits = 0;
    qint16 nDecimals = 0;
    qint32 nReservedA = 0;
    QString sValueColor;
    QString sValueBackColor;
    QString sHighColor;
    QString sLowColor;
    QString sReservedColor;
    bool bRangeShow = false;
    qint16 nRangeSource = 0;     // 1 limits from addresses
    QString sHighLimit;
    QString sLowLimit;
    PlcAddress addrHighLimit;
    PlcAddress addrLowLimit;
    bool bUseMacro = false;
    QString sMacroName;
    QString sMacroEntry;
    qint16 nReservedB = 0;
    qint32 nAlpha = 255;
    qint16 nInputLimitSource = 0; // 1 input limits from addresses
    PlcAddress addrInputMax;
    PlcAddress addrInputMin;
    QString sInputMax;
    QString sInputMin;
    bool bInputSameAsMonitor = false;
    PlcAddress addrInput;
    qint16 nLeadingStyle = 0;    // 0 none, 1 leading zeros, 2 leading blanks
    bool bPassword = false;
    bool b3DEffect = false;
    bool bAutoWrap = false;      // never saved
};

// ASCII text display and input (mode 1, kind 16).
struct AsciiParams : DisplayHead
{
    QString sMonitorAddr;
    qint16 nDataType = 0;
    bool bAllowInput = false;
    bool bShowMonitorAddr = false;
    bool bShowInputFlag = false;
    qint16 nFontType = 0;
    QString sFontName;
    qint16 nFontSize = 0;
    qint16 nCharCount = 0;
    qint32 nReservedA = 0;
    qint16 nCode = 0;            // DD_CODE_*
    QString sTextColor;
    QString sBackColor;
    PlcAddress addrMonitor;
    QString sReservedAddr;
    PlcAddress addrReserved;
    bool bUseMacro = false;
    QString sMacroName;
    QString sMacroEntry;
    qint16 nReservedB = 0;
    qint32 nAlpha = 255;
    bool bInputSameAsMonitor = false;
    PlcAddress addrInput;
    bool bByteSwap = false;
    bool b3DEffect = false;
    bool bAutoWrap = false;
};

// Date/time display of the panel clock (mode 2, kind 17).
struct DateTimeParams : DisplayHead
{
    qint16 nFontType = 0;
    QString sFontName;
    qint16 nFontSize = 0;
    qint16 nReservedA = 0;
    qint16 nDateFormat = 0;
    qint16 nTimeFormat = 0;
    QString sTextColor;
    QString sBackColor;
    bool bShowDate = false;
    bool bShowTime = false;
    bool bShowWeek = false;
    qint32 nReservedB = 0;
    QString sPreviewText;
    qint16 nReservedC = 0;
    qint32 nAlpha = 255;
};

// Number, ASCII and date/time displays: one control whose mode decides its kind (12, 16,
// 17). It keeps all three settings records; only the current mode's is saved and compiled.
class DataDisplayItem : public QVisableItem
{
public:
    explicit DataDisplayItem(QGraphicsItem *parent = nullptr);

    void setNumericParams(const NumericParams &p);
    void setAsciiParams(const AsciiParams &p);
    void setDateTimeParams(const DateTimeParams &p);

    void setTextAlpha(int alpha);
    void setTextPattern(int pattern);
    void setTextColor(const QColor &color) override;
    void setTextBackColor(const QColor &color);
    int textAlignment() const;
    // Keyboards are not bound to displays here.
    void setKeyboard(const QString &, int) {}
    QString keyboardName() const { return QString(); }
    void checkKeyboard() {}

    int kind() const override;
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record that compileItem appends.
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void setText(const QString &text) override;
    void setPixelSize(int pixels) override;
    void setAlignment(int code) override;
    void changePicture(const QString &path, int pictureType, int alpha, const QColor &color) override;
    QList<PlcAddress> multiCopyAddresses() const override;
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    void changeState(int state, int language) override;
    void changeStatePicture(int state, int language) override;
    int currentState() const override { return 1; }
    int checkMacro(const ControlContext &project, QString &macroName) override;
    QString typeName() const override;
    QStringList extraStrings() const override;
    QVector<AddressRef> addressList() override;

    // Pixel size of a font size index: the general table, or the two-byte-font table.
    static int fontPixels(int index, bool twoByteTable);
    // Compiled alignment of a text alignment code: DD_ALIGN_*.
    static int compiledAlignment(int code);

    qint32 mode = 0;
    QString sSavedText;
    bool bRestorePending = false;
    NumericParams numeric;
    AsciiParams ascii;
    DateTimeParams dateTime;
    qint32 nPictureKind = 3;     // 0 or 2 bitmap, 1 vector picture, 3 none

private:
    DisplayHead &head();
    const DisplayHead &head() const;
    qint32 modeAlpha() const;
    QString modeBackColor() const;
    int modeFontPixels() const;
    void refreshBackground();
    bool plainBackgroundStands(int alpha, const QColor &color) const;
    QString pictureName() const;
    QGraphicsItem *findPicture() const;
    class QSimpleTextItem *text() const;
};
