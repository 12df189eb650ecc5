#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QString>
#include <QVector>

#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The header texts of the history data display in one language.
struct HisDataLanText
{
    qint16 fontSize = 16;
    QString fontName = QStringLiteral("宋体");
    QString timeHeader = QStringLiteral("时间");
    QString dateHeader = QStringLiteral("日期");
    QString serialHeader;       // a row of the text table only: neither drawn nor streamed
};

struct HisDataChannelName
{
    quint8 shown = 0;           // not streamed
    QString name;
    PlcAddress address;         // never used
};

using HisDataLanChannels = QVector<HisDataChannelName>;

// The history data display (kinds 32 and 27): a table of the samples of the project's first
// data collection, with its headers and channel titles once per project language.
class QHistoryDataShowAttr : public QVisableItem, public ControlPictureSource
{
public:
    explicit QHistoryDataShowAttr(QGraphicsItem *parent = nullptr);

    // Brings the per-language lists to count entries: extras dropped from the end, defaults
    // (channels named after the collection's) appended.
    void ensureLanguageEntries(int count);
    ControlPictureFacts pictureFacts() const override { return ControlPictureFacts(); }
    void ensureLanguageEntries(int flag, int languageCount) override
    {
        Q_UNUSED(flag)
        ensureLanguageEntries(languageCount);
    }

    int kind() const override { return KIND_HISTORY_DATA; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    QByteArray compileRecord(const ControlContext &project, int controlIndex);
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // Shows the header and channel texts of a language (a negative one counts as 0).
    void changeLanguage(int language) override;
    void setLanguageCount(int count) override { Q_UNUSED(count) }
    // One look in every state: shows the language only.
    void changeState(int state, int language) override
    {
        Q_UNUSED(state)
        changeLanguage(language);
    }
    int currentLanguage() const override { return -1; }
    QString typeName() const override;
    QStringList extraStrings() const override;
    ItemTextList textList() override;
    // A row of textList: index is the language, kind the row.
    void replaceText(int index, int kind, const QString &text) override { setListText(index, kind, text); }
    void setStateText(int state, int language, const QString &text) override { setListText(language, state, text); }
    void setListText(int language, int row, const QString &text);

    // The header list of a language, in column order.
    QStringList headers(int language) const;

    QColor m_FgColor;
    QColor m_FrameColor;
    QColor m_GridColor;
    qint16 m_DataFontSize = 0;
    qint16 m_RowCount = 0;
    QColor m_TextColor;
    bool m_ShowTime = false;
    bool m_ShowDate = false;
    QColor m_TitleBgColor;
    QColor m_TitleTextColor;
    bool m_Reserved = false;
    bool m_HorizontalGrid = false;
    bool m_VerticalGrid = false;
    qint32 m_CurLan = 0;
    qint32 m_LanCount = 1;
    QString m_TitleFontName;
    qint16 m_TitleFontSize = 0;
    QString m_ReservedText;
    QVector<HisDataLanText> m_LanTexts;
    QVector<HisDataLanChannels> m_LanChannels;
    QVector<bool> m_ShowChannel;

private:
    // Per-language data for a control of a file of version 111 or older.
    void upgradeLanguageData();
    static HisDataLanChannels defaultChannels(const ControlContext &project);

    ItemTextList m_TextList;
};
