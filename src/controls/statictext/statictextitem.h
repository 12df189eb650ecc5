#pragma once
#include "format/controlpara.h"
#include <QString>
#include <QVector>

#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"

class QRectItem;
class QSimpleTextItem;

// The text and look of a static text in one language. Colours are colour names ("#rrggbb").
struct StaticTextProperty
{
    QString sText;
    qint32 nFontSize = 0;
    qint32 nSizeIndex = 0;
    QString sFontFamily;
    qint32 nFontIndex = 0;
    qint32 nAlignment = 0;      // 4 middle left, 5 middle centre, 6 middle right
    QString sFontColor;
    bool bFitSize = false;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    QString sReserved;
    // Per language only in files above version 111; older files hold them once, in the params.
    qint32 nPattern = 0;
    qint32 nAlpha = 0;
    qint32 nLetterSpacing = 0;
    QString sBackColor;
    QString sFrontColor;
};

// What the dialog hands the control: the language being edited, then the entries of all
// languages. Colours here are colour texts ("r+g+b"), except sFontColor, a colour name.
struct StaticTextParams
{
    QString sText;
    qint16 nFontIndex = 0;
    QString sFontFamily;
    qint16 nSizeIndex = 0;
    qint16 nFontSize = 0;
    bool bEntryTemplate = false;    // new languages copy entry 0
    qint16 nReserved7 = 0;
    qint16 nStyle = 0;              // 1 bold, 2 italic, 8 underline
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    qint16 nLetterSpacing = 0;
    qint16 nAlignChoice = 0;        // 0 centre, 1 left, 2 right
    QString sFontColor;
    qint16 nPattern = 0;
    qint32 nAlpha = 0;
    QString sBackColor;
    QString sFrontColor;
    qint16 nReserved19 = 0;
    qint16 nReserved20 = 0;
    qint16 nReserved21 = 0;
    qint16 nReserved22 = 0;
    qint16 nReserved23 = 0;         // not streamed
    QString sReserved24;            // not streamed
    qint32 nReserved25 = 0;
    qint32 nReserved26 = 0;
    qint32 nReserved27 = 0;         // not streamed
    bool bFitSize = false;
    QVector<StaticTextProperty> entries;
    bool bReserved30 = false;       // not streamed
    bool bDialogFlag = false;       // not streamed
    qint32 nCurrentLanguage = 0;
    qint32 nLanguageCount = 1;
};

// The static text (kind 28): one text and look per project language, drawn by the panel from
// one picture per language. The parts are "mText" (the text) and "mFramRect" (the background).
class StaticTextItem : public QVisableItem, public ControlPictureSource
{
public:
    StaticTextItem();

    // The parts of a new control, 100 x 100, as the dialog's preview starts.
    void createDefaultPicture();
    void setTextParams(const StaticTextParams &params) { m_params = params; }
    const StaticTextParams &textParams() const { return m_params; }
    // The compile's padding: exactly count entries, new ones white on a white background.
    void ensureLanguageEntries(int count);

    int kind() const override { return KIND_STATIC_TEXT; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changeLanguage(int language) override;
    // The paste's padding to the project's languages.
    void setLanguageCount(int count) override;
    void changeState(int state, int language) override;
    void changeStatePicture(int state, int language) override;
    int currentState() const override { return 0; }
    int currentLanguage() const override { return m_params.nCurrentLanguage; }
    QString typeName() const override;
    ItemTextList textList() override;
    void replaceText(int index, int kind, const QString &text) override;
    // A row of textList written back by the text list: its index is the language.
    void setStateText(int state, int language, const QString &text) override { replaceText(language, state, text); }

    ControlPictureFacts pictureFacts() const override;
    void ensureLanguageEntries(int flag, int languageCount) override
    {
        Q_UNUSED(flag)
        ensureLanguageEntries(languageCount);
    }

private:
    static void applyEntry(const StaticTextProperty &e, QSimpleTextItem *text, QRectItem *frame);

    StaticTextParams m_params;
    ItemTextList m_textCache;
};
