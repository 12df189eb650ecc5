#pragma once
#include <QVector>
#include <QWidget>

#include "controls/historydata/historydatashowattr.h"

class Project;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The history data display's general page: colours, grid, rows, title font and the time and
// date headers per project language. It edits a working copy of the per-language headers.
class QHisRecordDisplayGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QHisRecordDisplayGenDlg(Project &project, QWidget *parent = nullptr);

    void loadFromItem(QHistoryDataShowAttr *item);
    void saveToItem(QHistoryDataShowAttr *item) const;
    int currentLanguage() const;
    const QVector<HisDataLanText> &lanTexts() const { return m_LanTexts; }

public slots:
    void getCurLan(int index);

signals:
    void sendCurLan(int index);

private slots:
    void on_lanCombox_currentIndexChanged(int index);
    void on_m_tfontsizecmb_currentIndexChanged(int index);
    void on_m_timeedit_textChanged(const QString &text);
    void on_m_dateedit_textChanged(const QString &text);

private:
    void applyDefaults();
    QPushButton *colourButton(const char *name);
    static HisDataLanText defaultText(bool english);

    Project &project;
    QVector<HisDataLanText> m_LanTexts;
    bool m_bReady = false;
    QPushButton *BG_Color, *Text_Color, *m_linecolorbtn, *FG_Color, *Frame_Color, *m_fontcolorbtn;
    QComboBox *m_tfontsizecmb, *m_tfontcmb, *lanCombox;
    QCheckBox *m_verticalcheck, *m_horizontalcheck, *m_datecheck, *m_timecheck;
    QSpinBox *m_rowspin;
    QLineEdit *m_dateedit, *m_timeedit;
};
