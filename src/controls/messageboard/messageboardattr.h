#pragma once
#include "format/itemkinds.h"
#include <QColor>
#include <QString>
#include <QVector>

#include "controls/qvisableitem.h"

// The column titles of a message board in one language.
struct BoardTitleRecord
{
    qint32 language = 0;
    QString numberTitle;
    QString dateTitle;
    QString timeTitle;
    QString messageTitle;
};

// What a message board streams and copies besides its parts.
struct MessageBoardFields
{
    bool bShowNumber = false;
    bool bShowTime = false;
    qint16 nValue1 = 0;
    bool bShowDate = false;
    qint16 nValue2 = 0;
    qint16 nTitleFontSize = 0;
    QString sTitleFont;
    QColor cColor1;
    QColor cColor2;
    qint16 nValue3 = 0;
    QColor cColor3;
    qint16 nValue4 = 0;
    QColor cColor4;
    QColor cColor5;
    qint16 nValue5 = 0;
    QString sFont2;
    QColor cColor6;
    qint32 nValue6 = 0;
    QVector<BoardTitleRecord> titles;
};

// The message board (kind 37): a drawing of up to four columns (number, time, date, message)
// whose titles it keeps per project language. It is carried in projects and libraries and
// drawn into the screen's picture; the panel gets no record of it.
class qMessageBoradAttr : public QVisableItem, public MessageBoardFields
{
public:
    explicit qMessageBoradAttr(QGraphicsItem *parent = nullptr);

    // Column numbers of the text table, in the order the stream holds the titles.
    enum Column { DateColumn = 0, MessageColumn = 1, NumberColumn = 2, TimeColumn = 3 };


    static BoardTitleRecord defaultTitles(int language);

    int kind() const override { return KIND_MESSAGE_BOARD; }
    // Null for a board without parts.
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &, int, int *, int) override {}
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    void changeLanguage(int language) override;
    // Brings the title records to count languages.
    void setLanguageCount(int count) override;
    QString typeName() const override;
    QStringList extraStrings() const override { return {sTitleFont, sFont2}; }
    ItemTextList textList() override;
    void setTextListEntry(int language, int column, const QString &text);
    void replaceText(int language, int column, const QString &text) override
    {
        setTextListEntry(language, column, text);
    }
    void setStateText(int column, int language, const QString &text) override
    {
        setTextListEntry(language, column, text);
    }

private:
    ItemTextList m_textTable;
};
