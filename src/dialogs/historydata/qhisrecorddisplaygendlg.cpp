/*
 * Edits the look of a history table and its time and date headers. The colour buttons, check boxes
 * and spin box hold their own values until saveToItem reads them, while the headers live in
 * m_LanTexts, one entry per project language, because the two line edits show only the selected
 * one. The page starts from applyDefaults, and loadFromItem replaces those values with an item's.
 * m_bReady is false during both, so that setting a widget is not taken for an edit by the user.
 */
#include "dialogs/historydata/qhisrecorddisplaygendlg.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/langpick.h"
#include "dialogs/dialogkit.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>


namespace {

constexpr LangPick hisGenText("QHisRecordDisplayGenDlg");

// Goes into the items as the font family whatever language the interface has, and is also the key
// by which the font box finds its entry.
const QString hisGenSong = QStringLiteral("宋体");

} // namespace

// Both headers come from the one flag, while size 16 and the font are the same for both languages.
// The size has to be one that m_tfontsizecmb offers.
HisDataLanText QHisRecordDisplayGenDlg::defaultText(bool english)
{
    HisDataLanText t;
    t.fontSize = 16;
    t.fontName = hisGenSong;
    t.timeHeader = english ? QStringLiteral("Time") : QStringLiteral("时间");
    t.dateHeader = english ? QStringLiteral("Date") : QStringLiteral("日期");
    return t;
}

QPushButton *QHisRecordDisplayGenDlg::colourButton(const char *name)
{
    auto *b = new QPushButton(this);
    b->setObjectName(QLatin1String(name));
    b->setFocusPolicy(Qt::NoFocus);
    b->setFixedSize(60, 22);
    connect(b, &QPushButton::clicked, this, [this, b] {
        QColor chosen;
        if (DialogKit::chooseColor(DialogKit::trendSwatch.colour(b), &chosen, this))
            DialogKit::trendSwatch.show(b, chosen);
    });
    return b;
}

QHisRecordDisplayGenDlg::QHisRecordDisplayGenDlg(Project &p, QWidget *parent) : QWidget(parent), project(p)
{
    resize(475, 357);
    auto *grid = new QGridLayout(this);
    // Puts the label in column col and its widget in col + 1, so two pairs in one row start at
    // columns 0 and 2. The label is made without a parent and gets one from the grid's group box
    // when it is added.
    const auto labelled = [](QGridLayout *g, int row, int col, const char *name, const QString &text, QWidget *w) {
        auto *l = new QLabel(text);
        l->setObjectName(QLatin1String(name));
        g->addWidget(l, row, col);
        g->addWidget(w, row, col + 1);
    };

    auto *title = new QGroupBox(hisGenText("标题列", "Title column"), this);
    title->setObjectName(QStringLiteral("groupBox_4"));
    auto *tg = new QGridLayout(title);
    BG_Color = colourButton("BG_Color");
    Text_Color = colourButton("Text_Color");
    m_tfontsizecmb = new QComboBox(this);
    m_tfontsizecmb->setObjectName(QStringLiteral("m_tfontsizecmb"));
    // The order must match the sizes array in on_m_tfontsizecmb_currentIndexChanged, which looks
    // the size up by index: entry 2 is 24 in both.
    m_tfontsizecmb->addItems({"12", "16", "24", "48"});
    m_tfontcmb = new QComboBox(this);
    m_tfontcmb->setObjectName(QStringLiteral("m_tfontcmb"));
    // The family the panel draws with stays the item's data; the English interface names it
    // as the other font lists do.
    m_tfontcmb->addItem(hisGenText("宋体", "Arial"), hisGenSong);
    labelled(tg, 0, 0, "label_16", hisGenText("背 景 色：", "BG Color:"), BG_Color);
    labelled(tg, 0, 2, "label_17", hisGenText("字体大小：", "Font Size"), m_tfontsizecmb);
    labelled(tg, 1, 0, "label_19", hisGenText("文字颜色：", "Text Color:"), Text_Color);
    labelled(tg, 1, 2, "label_18", hisGenText("字    体：", "Font"), m_tfontcmb);

    auto *lines = new QGroupBox(hisGenText("格线", "Grid"), this);
    lines->setObjectName(QStringLiteral("groupBox_3"));
    auto *lg = new QGridLayout(lines);
    m_verticalcheck = new QCheckBox(hisGenText("垂直", "vertical"), this);
    m_verticalcheck->setObjectName(QStringLiteral("m_verticalcheck"));
    m_horizontalcheck = new QCheckBox(hisGenText("水平", "Horizontal"), this);
    m_horizontalcheck->setObjectName(QStringLiteral("m_horizontalcheck"));
    m_linecolorbtn = colourButton("m_linecolorbtn");
    lg->addWidget(m_verticalcheck, 0, 0);
    lg->addWidget(m_horizontalcheck, 0, 1);
    labelled(lg, 1, 0, "label_4", hisGenText("颜    色：", "Color:"), m_linecolorbtn);

    auto *fill = new QGroupBox(hisGenText("填充", "Fill"), this);
    fill->setObjectName(QStringLiteral("groupBox_2"));
    auto *fg = new QGridLayout(fill);
    FG_Color = colourButton("FG_Color");
    Frame_Color = colourButton("Frame_Color");
    labelled(fg, 0, 0, "label_2", hisGenText("前 景 色：", "Front Color"), FG_Color);
    labelled(fg, 1, 0, "label_8", hisGenText("边 框 色：", "BD Color:"), Frame_Color);

    auto *rows = new QGroupBox(this);
    rows->setObjectName(QStringLiteral("groupBox"));
    auto *rg = new QGridLayout(rows);
    m_fontcolorbtn = colourButton("m_fontcolorbtn");
    m_rowspin = new QSpinBox(this);
    m_rowspin->setObjectName(QStringLiteral("m_rowspin"));
    // A value of 0 can be chosen here; QHistoryDataShow refuses fewer than one row when OK is
    // pressed.
    m_rowspin->setRange(0, 20);
    m_rowspin->setValue(5);
    labelled(rg, 0, 0, "label_6", hisGenText("文 本 色：", "Text Color:"), m_fontcolorbtn);
    labelled(rg, 1, 0, "label_7", hisGenText("行    数：", "Rows:"), m_rowspin);

    lanCombox = new QComboBox(this);
    lanCombox->setObjectName(QStringLiteral("lanCombox"));
    auto *dates = new QGroupBox(this);
    dates->setObjectName(QStringLiteral("groupBox_5"));
    auto *dg = new QGridLayout(dates);
    m_dateedit = new QLineEdit(this);
    m_dateedit->setObjectName(QStringLiteral("m_dateedit"));
    m_datecheck = new QCheckBox(hisGenText("日期显示", "Date Display"), this);
    m_datecheck->setObjectName(QStringLiteral("m_datecheck"));
    labelled(dg, 0, 0, "m_datalable", hisGenText("日    期：", "Date:"), m_dateedit);
    dg->addWidget(m_datecheck, 0, 2);
    auto *times = new QGroupBox(this);
    times->setObjectName(QStringLiteral("groupBox_6"));
    auto *timeGrid = new QGridLayout(times);
    m_timeedit = new QLineEdit(this);
    m_timeedit->setObjectName(QStringLiteral("m_timeedit"));
    m_timecheck = new QCheckBox(hisGenText("时间显示", "Time Display"), this);
    m_timecheck->setObjectName(QStringLiteral("m_timecheck"));
    labelled(timeGrid, 0, 0, "m_timelable", hisGenText("时    间：", "Time:"), m_timeedit);
    timeGrid->addWidget(m_timecheck, 0, 2);
    // Without focus the boxes are skipped by the Tab key, as the colour buttons are.
    for (QCheckBox *c : {m_verticalcheck, m_horizontalcheck, m_datecheck, m_timecheck})
        c->setFocusPolicy(Qt::NoFocus);

    grid->addWidget(title, 0, 0, 1, 2);
    grid->addWidget(lines, 1, 0);
    grid->addWidget(fill, 1, 1);
    grid->addWidget(rows, 2, 0, 1, 2);
    auto *lanRow = new QHBoxLayout;
    auto *lanLabel = new QLabel(hisGenText("语   言：", "Language:"), this);
    lanLabel->setObjectName(QStringLiteral("lanLabel"));
    lanRow->addWidget(lanLabel);
    lanRow->addWidget(lanCombox, 1);
    grid->addLayout(lanRow, 3, 0, 1, 2);
    grid->addWidget(dates, 4, 0, 1, 2);
    grid->addWidget(times, 5, 0, 1, 2);
    setTabOrder(m_tfontsizecmb, m_rowspin);

    for (const QString &name : project.systemParams->languageNames)
        lanCombox->addItem(name);
    // Guarantees at least one language, so m_LanTexts is never empty and index 0 can always be
    // selected.
    if (lanCombox->count() == 0)
        lanCombox->addItem(QStringLiteral("中文"));
    // Must follow the object names, since the slots are found by them. From here on applyDefaults
    // does reach the slots, which is why it clears m_bReady first.
    QMetaObject::connectSlotsByName(this);
    applyDefaults();
}

// Serves both the constructor and a load without an item. The language box has to be filled
// already, because its count gives the size of m_LanTexts.
void QHisRecordDisplayGenDlg::applyDefaults()
{
    m_bReady = false;
    DialogKit::trendSwatch.show(FG_Color, QColor(224, 224, 224));
    DialogKit::trendSwatch.show(Frame_Color, Qt::black);
    DialogKit::trendSwatch.show(m_linecolorbtn, QColor(0, 192, 0));
    DialogKit::trendSwatch.show(BG_Color, QColor(255, 255, 0));
    DialogKit::trendSwatch.show(Text_Color, Qt::black);
    DialogKit::trendSwatch.show(m_fontcolorbtn, Qt::black);
    m_verticalcheck->setChecked(true);
    m_horizontalcheck->setChecked(true);
    m_timecheck->setChecked(true);
    m_datecheck->setChecked(true);
    m_rowspin->setValue(5);
    // A fresh page takes its headers in the interface's language, whereas the entries that
    // loadFromItem adds to an existing item are the Chinese ones.
    const HisDataLanText text = defaultText(englishUi);
    m_timeedit->setText(text.timeHeader);
    m_dateedit->setText(text.dateHeader);
    m_tfontcmb->setCurrentIndex(m_tfontcmb->findData(hisGenSong));
    lanCombox->setCurrentIndex(0);
    m_LanTexts = QVector<HisDataLanText>(lanCombox->count(), text);
    // Entry 1 is 16, the size defaultText has put into each language's entry.
    m_tfontsizecmb->setCurrentIndex(1);
    m_bReady = true;
}

// Repairs the item's language data in place before copying it, so the opened item may come out
// changed. The data page reads m_CurLan afterwards and relies on the value corrected here.
void QHisRecordDisplayGenDlg::loadFromItem(QHistoryDataShowAttr *item)
{
    if (!item) {
        applyDefaults();
        return;
    }
    m_bReady = false;
    DialogKit::trendSwatch.show(FG_Color, item->m_FgColor);
    DialogKit::trendSwatch.show(Frame_Color, item->m_FrameColor);
    DialogKit::trendSwatch.show(m_linecolorbtn, item->m_GridColor);
    DialogKit::trendSwatch.show(BG_Color, item->m_TitleBgColor);
    DialogKit::trendSwatch.show(Text_Color, item->m_TitleTextColor);
    DialogKit::trendSwatch.show(m_fontcolorbtn, item->m_TextColor);
    m_verticalcheck->setChecked(item->m_VerticalGrid);
    m_horizontalcheck->setChecked(item->m_HorizontalGrid);
    m_timecheck->setChecked(item->m_ShowTime);
    m_datecheck->setChecked(item->m_ShowDate);
    m_rowspin->setValue(item->m_RowCount);

    // Headers of a file of an older format are not trusted until the project is saved.
    const int p = lanCombox->count();
    if (project.loadedVersion < project.projectVersion)
        item->m_LanTexts = QVector<HisDataLanText>(p, defaultText(false));
    // An item saved when the project had fewer languages goes back to the first one: stored with 2
    // languages and m_CurLan 1, it opens in a project of 3 with language 0.
    if (item->m_LanCount < p)
        item->m_CurLan = 0;
    // Cuts surplus entries and fills missing ones, so there are exactly p: one stored entry in a
    // project of 3 languages gets two default ones behind it.
    item->m_LanTexts.resize(qMin(int(item->m_LanTexts.size()), p));
    while (item->m_LanTexts.size() < p)
        item->m_LanTexts.append(defaultText(false));
    // Has to come before the at() call below, which needs an index from 0 to p - 1.
    if (item->m_CurLan >= p || item->m_CurLan < 0)
        item->m_CurLan = 0;
    m_LanTexts = item->m_LanTexts;

    // Since m_bReady is still false, this changes the box without emitting sendCurLan and without
    // filling the edits, so the headers are set by hand below.
    lanCombox->setCurrentIndex(item->m_CurLan);
    const HisDataLanText &t = m_LanTexts.at(item->m_CurLan);
    m_timeedit->setText(t.timeHeader);
    m_dateedit->setText(t.dateHeader);
    DialogKit::selectText(m_tfontsizecmb, QString::number(t.fontSize));
    m_bReady = true;
}

// Writes the whole page to any item it is given, which lets QHistoryDataShow fill a trial item
// first and the real one later. The page itself is not changed.
void QHisRecordDisplayGenDlg::saveToItem(QHistoryDataShowAttr *item) const
{
    item->m_FgColor = DialogKit::trendSwatch.colour(FG_Color);
    item->m_FrameColor = DialogKit::trendSwatch.colour(Frame_Color);
    item->m_GridColor = DialogKit::trendSwatch.colour(m_linecolorbtn);
    item->m_TitleBgColor = DialogKit::trendSwatch.colour(BG_Color);
    item->m_TitleTextColor = DialogKit::trendSwatch.colour(Text_Color);
    item->m_TextColor = DialogKit::trendSwatch.colour(m_fontcolorbtn);
    item->m_HorizontalGrid = m_horizontalcheck->isChecked();
    item->m_VerticalGrid = m_verticalcheck->isChecked();
    item->m_ShowTime = m_timecheck->isChecked();
    item->m_ShowDate = m_datecheck->isChecked();
    item->m_RowCount = qint16(m_rowspin->value());
    // Takes the entry's data and not its text, so the English label Arial still stores the family
    // in hisGenSong.
    item->m_TitleFontName = m_tfontcmb->currentData().toString();
    item->m_TitleFontSize = DialogKit::fontSizeOf(m_tfontsizecmb);
    item->setFontFamily(hisGenSong);
    item->m_CurLan = lanCombox->currentIndex();
    item->m_LanCount = lanCombox->count();
    item->m_LanTexts = m_LanTexts;
}

int QHisRecordDisplayGenDlg::currentLanguage() const { return lanCombox->currentIndex(); }

// Selects a language despite its name. If the index is new, the slot below fills the edits and
// emits sendCurLan; if it is already selected, nothing follows.
void QHisRecordDisplayGenDlg::getCurLan(int index) { lanCombox->setCurrentIndex(index); }

void QHisRecordDisplayGenDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0 || index >= m_LanTexts.size())
        return;
    // A copy, not a reference: each setText runs a text slot that writes into m_LanTexts, and that
    // write can move the entries when the vector is shared with an item. The box already stands at
    // the new index, so the slots store the same texts back under the right language.
    const HisDataLanText t = m_LanTexts.at(index);
    m_dateedit->setText(t.dateHeader);
    m_timeedit->setText(t.timeHeader);
    emit sendCurLan(index);
}

void QHisRecordDisplayGenDlg::on_m_tfontsizecmb_currentIndexChanged(int index)
{
    const int l = lanCombox->currentIndex();
    if (!m_bReady || index < 0 || l < 0 || l >= m_LanTexts.size())
        return;
    // Indexed by the position in the size box; qMin keeps the index within the four entries, and
    // -1 has been turned away above.
    static const qint16 sizes[] = {12, 16, 24, 48};
    // The font size is one value for every language.
    for (HisDataLanText &t : m_LanTexts)
        t.fontSize = sizes[qMin(index, 3)];
}

// Changes the selected language only; the other languages keep their own time header.
void QHisRecordDisplayGenDlg::on_m_timeedit_textChanged(const QString &text)
{
    const int l = lanCombox->currentIndex();
    if (m_bReady && l >= 0 && l < m_LanTexts.size())
        m_LanTexts[l].timeHeader = text;
}

void QHisRecordDisplayGenDlg::on_m_dateedit_textChanged(const QString &text)
{
    const int l = lanCombox->currentIndex();
    if (m_bReady && l >= 0 && l < m_LanTexts.size())
        m_LanTexts[l].dateHeader = text;
}
