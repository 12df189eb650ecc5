#pragma once
#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include "controls/qvisableitem.h"

// The header texts of an alarm table in one language.
struct AlarmTextInfo
{
    qint32 fontSize = 0;
    QString fontFamily;
    QString timeText;
    QString dateText;
    QString messageText;
    QString clearTimeText;      // history alarm display only
    QString clearDateText;      // history alarm display only
};

// The settings of the alarm display and the history alarm display.
struct AlarmDisplayInfo
{
    QColor frameColor;
    QColor frameBackColor;
    qint32 fontSize = 0;
    QString fontFamily;
    QColor textColor;
    qint32 rowCount = 0;
    QColor titleBackColor;
    QColor titleTextColor;
    bool showTime = false;
    qint32 currentLanguage = 0;
    qint32 languageCount = 1;
    qint32 reserved = 0;        // copied, never streamed
    bool showDate = false;
    bool reservedFlag = false;
    bool groupSet = false;
    QVector<AlarmTextInfo> texts;
    QStringList groupNames;
};

// What the alarm display (kind 18) and the history alarm display (kind 20) share: a table of a
// title row with up to three column headers (time, date, message) over a fixed number of rows,
// its headers per language. Parts: "mFramRect", "mTitleRect", the headers "Text%1" of the shown
// columns from the left, the separators "VLine%1" and the row lines "HLine%1".
class AlarmTableItem : public QVisableItem
{
public:
    AlarmDisplayInfo info;

    // The parts of a table of the info's columns and rows over rect, as the dialog draws it,
    // showing the current language.
    void createTable(const QRectF &rect);

    void changeLanguage(int language) override;
    void changeState(int state, int language) override;
    int currentState() const override { return 0; }
    int currentLanguage() const override { return info.currentLanguage; }

    // The record of either kind; the history display has no language field before its ratios.
    QByteArray compileTable(const ControlContext &project, int controlIndex, bool withLanguage);

    // One row per header of each language, in the kind's header order.
    ItemTextList textList() override;
    void replaceText(int index, int kind, const QString &text) override;
    // A row of textList written back by the text list: its index is the language.
    void setStateText(int state, int language, const QString &text) override { replaceText(language, state, text); }

protected:
    AlarmTableItem() : QVisableItem(nullptr) {}
    void cloneTableInto(AlarmTableItem *copy);
    // Stream steps up to the title text colour, common to both kinds.
    void saveTable(QDataStream &out) const;
    bool loadTable(QDataStream &in);
    // The kind's headers: the label the text list shows and the field of a language's texts.
    struct TextRow
    {
        QString label;
        QString AlarmTextInfo::*field;
    };
    virtual QVector<TextRow> textRows() const = 0;

    ItemTextList m_textCache;
};
