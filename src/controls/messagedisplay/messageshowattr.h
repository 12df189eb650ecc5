#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QString>
#include <QVector>

#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The text and look of one state in one language.
struct MessageTextRecord
{
    qint16 nStateValue = 0;
    QString sText;
    QString sFontName;
    qint32 nFontIndex = 0;
    qint16 nFontSize = 16;
    QColor fontColor = QColor(0, 0, 0);
    QColor frameColor = QColor(224, 224, 224);
    QColor foreColor = QColor(255, 255, 255);
    QColor backColor = QColor(255, 255, 255);
    qint32 nPattern = 1;          // 0 transparent, 1 solid back colour, higher the gradients
};

// One state: its own colours (the source of the per-text looks of old projects) and one text
// record per project language, index = language.
struct MessageStateRecord
{
    QColor frameColor = QColor(224, 224, 224);
    QColor foreColor = QColor(255, 255, 255);
    QColor backColor = QColor(255, 255, 255);
    qint32 nPattern = 1;
    qint32 nSpare = 0;
    QVector<MessageTextRecord> texts;
    QVector<MessageTextRecord> secondTexts;   // the dialog's working copy; not streamed
};

// The message display (kind 35): the text of the state that a monitored word selects, in
// the panel's language. Parts "mFramRect", "mBackRect" and "mText" show the state and
// language chosen in the editor.
class QMessageShowAttr : public QVisableItem, public ControlPictureSource
{
public:
    explicit QMessageShowAttr(QGraphicsItem *parent = nullptr);

    QString sSpare;
    bool b32Bit = false;
    PlcAddress monitorAddress;
    qint16 nStateCount = 0;
    qint16 nCurrentLanguage = 0;
    qint16 nMoveDirection = 0;    // 0 still, 1 left, 2 right
    qint16 nMoveSpeed = 1;
    QVector<MessageStateRecord> states;
    qint32 nCurrentState = 0;

    int kind() const override { return KIND_MESSAGE; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The record, and the display's text block for Message.dat; an empty record when the
    // display cannot be compiled (*error says why).
    QByteArray compileRecord(const ControlContext &project, int controlIndex, int displayNumber, QByteArray *textBlock, QString *error);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QList<PlcAddress> multiCopyAddresses() const override;
    void setMultiCopyAddresses(const QList<PlcAddress> &addresses) override;
    void changeLanguage(int language) override;
    void setLanguageCount(int count) override { ensureLanguageEntries(1, count); }
    void changeState(int state, int language) override;
    void changeStatePicture(int state, int language) override;
    int currentState() const override { return nCurrentState; }
    int currentLanguage() const override { return nCurrentLanguage; }
    QString typeName() const override;
    QStringList stateNames() const override;
    int stateNameCount() const override;
    QVector<AddressRef> addressList() override;
    ItemTextList textList() override;
    void replaceText(int index, int kind, const QString &text) override { setStateText(kind, index, text); }
    void setStateText(int state, int language, const QString &text) override;

    ControlPictureFacts pictureFacts() const override;
    // Pads or cuts every state's texts to languageCount, new ones in the look of state 0's
    // first text; the flag plays no part.
    void ensureLanguageEntries(int flag, int languageCount) override;
    // Files of version 111 or lower kept one look per state: every language gets the first
    // language's text in that look.
    void convertLegacyTexts();

    // The text cut to at most width bytes of GB2312 without splitting a character, padded
    // with zeros.
    static QByteArray panelText(const QString &text, int width);

    // Shows a text record on any group with the parts "mFramRect", "mBackRect" and "mText"
    // (the control itself, or a dialog's preview).
    static void showRecordOn(QGraphicsItem *target, const MessageTextRecord &r, bool withText);

private:
    void showRecord(const MessageTextRecord &r, bool withText);
    ItemTextList m_textCache;
};
