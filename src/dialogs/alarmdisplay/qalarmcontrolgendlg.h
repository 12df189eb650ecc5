#pragma once
// The general page of the alarm display dialog, for the alarm display and the history alarm
// display alike: colours, rows, the time and date columns, and per project language the
// column titles and the font. It edits its own copy of the settings record.
#include <QColor>
#include <QStringList>
#include <QVector>
#include <QWidget>

#include "controls/alarmdisplay/alarmtableitem.h"

class Project;
class QGraphicsItem;
class QPushButton;
namespace Ui {
class QAlarmControlGenDlg;
}

class QAlarmControlGenDlg : public QWidget
{
    Q_OBJECT
public:
    QAlarmControlGenDlg(Project &project, QWidget *parent);
    ~QAlarmControlGenDlg() override;

    // The settings of a new control.
    void setDefaults();
    // Shows an alarm display or history alarm display; null means a new control.
    void loadFromItem(QGraphicsItem *item);
    // Writes the widgets into info; cannot fail.
    void savePage();
    // The clear-date and clear-time headers belong to the history alarm display only.
    void setClearHeadersShown(bool shown);

    AlarmDisplayInfo info;
    QVector<AlarmTextInfo> textList;
    bool bAllGroups = true;
    QStringList groupNames;

    // The colours the buttons show, kept here: a button's palette after a style sheet does not
    // reliably give the colour back.
    QColor titleBackColor() const { return colours[TitleBack]; }
    QColor titleTextColor() const { return colours[TitleText]; }
    QColor textColor() const { return colours[Text]; }
    QColor frameColor() const { return colours[Frame]; }
    QColor backColor() const { return colours[Back]; }
    int currentLanguage() const;
    bool timeShown() const;
    bool dateShown() const;
    int rowCount() const;

public slots:
    void settbackcolorbtnColor(const QColor &colour) { setColour(TitleBack, colour); }
    void setttextcolorbtnColor(const QColor &colour) { setColour(TitleText, colour); }
    void setfontcolorbtnColor(const QColor &colour) { setColour(Text, colour); }
    void setfframcolorbtnColor(const QColor &colour) { setColour(Frame, colour); }
    void setfbackcolorbtnColor(const QColor &colour) { setColour(Back, colour); }

private slots:
    void on_m_tbackcolorbtn_clicked() { chooseColour(TitleBack); }
    void on_m_ttextcolorbtn_clicked() { chooseColour(TitleText); }
    void on_m_fontcolorbtn_clicked() { chooseColour(Text); }
    void on_m_fframcolorbtn_clicked() { chooseColour(Frame); }
    void on_m_fbackcolorbtn_clicked() { chooseColour(Back); }
    void on_m_timecheck_clicked();
    void on_m_datecheck_clicked();
    void on_lanCombox_currentIndexChanged(int index);
    void on_fontSize_currentIndexChanged(int index);
    void on_m_timeedit_textChanged(const QString &text);
    void on_m_dateedit_textChanged(const QString &text);
    void on_m_msgedit_textChanged(const QString &text);
    void on_m_cleardate_textChanged(const QString &text);
    void on_m_cleartime_textChanged(const QString &text);
    // Qt 6 has no currentIndexChanged(QString): connected to currentTextChanged.
    void fontChanged(const QString &family);

private:
    enum Colour { TitleBack, TitleText, Text, Frame, Back, ColourCount };
    void setColour(Colour which, const QColor &colour);
    void chooseColour(Colour which);
    QPushButton *colourButton(Colour which) const;
    AlarmTextInfo defaultEntry() const;
    AlarmTextInfo *currentEntry();
    void showLanguage(int index);
    void selectFont(const QString &family);
    void selectSize(int size);

    Ui::QAlarmControlGenDlg *ui;
    Project &project;
    bool bReady = false;
    QColor colours[ColourCount];
};
