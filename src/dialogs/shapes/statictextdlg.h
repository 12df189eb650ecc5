#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include "controls/statictext/statictextitem.h"

namespace Ui { class StaticTextDlg; }
class Project;

// One language of the static text as the page edits it.
struct PageTextProperty
{
    QString sText;
    int nFontSize = 0;
    int nFontSizeIndex = 0;
    QString sFontName;
    int nFontIndex = 0;
    int nAlign = 0; // 0 centred, 1 left, 2 right
    QString sFontColor;
    bool bAdapt = false;
    bool bBold = false;
    bool bItalic = false;
    bool bUnderline = false;
    int nStyle = 0;
    int nAlpha = 255;
    int nWordInterval = 0;
    QString sSpare;
    QString sBackColor;
    QString sFrontColor;
};

// The static text's appearance page: one record per project language, the widgets showing
// the record of the language chosen in the page's own list. Every stored change emits
// DrawTextView.
class StaticTextDlg : public QWidget
{
    Q_OBJECT
public:
    // shownLanguage: the language the screen shows, which the page opens in.
    StaticTextDlg(Project &project, int shownLanguage, QWidget *parent = nullptr);
    ~StaticTextDlg() override;

    void loadDefaults();
    void loadFromItem(StaticTextItem *item);
    void saveToParams(StaticTextParams &params) const;
    void fitLanguageCount(StaticTextItem *item, int count);

    Ui::StaticTextDlg *ui = nullptr;
    QList<PageTextProperty> TxtProperty;
    int currentLanguage() const;
    const PageTextProperty *currentRecord() const;

signals:
    void DrawTextView();

private slots:
    void on_plainTextEdit_textChanged();
    void on_font_currentIndexChanged(int index);
    void on_FontSize_currentIndexChanged(int index);
    void on_WordInterval_valueChanged(int value);
    void on_combo_Alignment_currentIndexChanged(int index);
    void on_IfBold_clicked(bool on);
    void on_IfItalic_clicked(bool on);
    void on_m_underlinecheck_clicked(bool on);
    void on_adaptText_clicked(bool on);
    void on_Alpha_valueChanged(int value);
    void on_Pattern_currentIndexChanged(int index);
    void on_lanCombox_currentIndexChanged(int index);
    void on_FontColor_clicked();
    void on_BackColor_clicked();
    void on_FrontColor_clicked();

public slots:
    void setCurrentFontColor(const QColor &colour);
    void setCurrentBKColor(const QColor &colour);
    void setCurrentFrontColor(const QColor &colour);

private:
    PageTextProperty *record();
    bool sevenInch() const;
    QString defaultFamily() const;
    // Selects a family; one the machine lacks gets an entry of its own, so it is kept.
    void selectFamily(const QString &family);
    void selectSize(int index);
    void enableSizeAndAlign(bool on);
    void stored();

    Project &m_project;
    bool m_ready = false;
};
