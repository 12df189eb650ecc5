/*
 * Edits the look of an alarm table: colours, row count, time and date columns, and one text entry
 * per project language. loadFromItem or setDefaults fills the widgets and textList; after that the
 * edit slots write each change straight into the entry of the language selected in lanCombox.
 * savePage finally gathers widgets, colours and textList into info, which the owner reads. Setting
 * a widget from code runs the same slots as typing does, so textList has to be in place, and the
 * right language selected, before widgets are filled.
 */
#include "dialogs/alarmdisplay/qalarmcontrolgendlg.h"
#include "format/controlpara.h"
#include "ui_qalarmcontrolgendlg.h"

#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "core/globals.h"
#include "core/systemparams.h"
#include "dialogs/dialogkit.h"
#include "items/qitemgroup.h"
#include "project/project.h"

namespace {
// Looked up by the index of the fontSize combo, so the order here must match the combo's entries:
// index 1 means 16, index 3 means 48.
const int kSizesQalarmcontrolgendlg[] = {12, 16, 24, 48, 64, 96, 192};
}

QAlarmControlGenDlg::QAlarmControlGenDlg(Project &p, QWidget *parent)
    : QWidget(parent), ui(new Ui::QAlarmControlGenDlg), project(p)
{
    ui->setupUi(this);
    connect(ui->fontCombox, &QComboBox::currentTextChanged, this, &QAlarmControlGenDlg::fontChanged);
    // Without system parameters no language is added here.
    if (const SystemParams *params = project.systemParams) {
        for (const QString &name : params->languageNames)
            ui->lanCombox->addItem(name);
    }
    ui->fontCombox->addItem(tr("宋体"));
    selectFont(tr("宋体"));
    // Until now the edit slots return at once, because filling the combos above already fires
    // their signals while textList is still empty.
    bReady = true;
}

QAlarmControlGenDlg::~QAlarmControlGenDlg() { delete ui; }

int QAlarmControlGenDlg::currentLanguage() const { return ui->lanCombox->currentIndex(); }
bool QAlarmControlGenDlg::timeShown() const { return ui->m_timecheck->isChecked(); }
bool QAlarmControlGenDlg::dateShown() const { return ui->m_datecheck->isChecked(); }
int QAlarmControlGenDlg::rowCount() const { return ui->m_rowspin->value(); }

// Back has no case of its own and is served by the default branch.
QPushButton *QAlarmControlGenDlg::colourButton(Colour which) const
{
    switch (which) {
    case TitleBack: return ui->m_tbackcolorbtn;
    case TitleText: return ui->m_ttextcolorbtn;
    case Text: return ui->m_fontcolorbtn;
    case Frame: return ui->m_fframcolorbtn;
    default: return ui->m_fbackcolorbtn;
    }
}

// The one place that changes a colour, so that the stored value and the swatch on the button stay
// the same.
void QAlarmControlGenDlg::setColour(Colour which, const QColor &colour)
{
    colours[which] = colour;
    DialogKit::plainSwatch.show(colourButton(which), colour);
}

void QAlarmControlGenDlg::chooseColour(Colour which)
{
    QColor chosen;
    // The result goes into a separate variable, so a dialog that reports no choice leaves both
    // colour and swatch as they were.
    if (DialogKit::chooseColor(colours[which], &chosen, this))
        setColour(which, chosen);
}

AlarmTextInfo QAlarmControlGenDlg::defaultEntry() const
{
    AlarmTextInfo entry;
    entry.fontSize = 16;
    entry.fontFamily = tr("宋体");
    entry.timeText = tr("时间");
    entry.dateText = tr("日期");
    entry.messageText = tr("消息");
    return entry;
}

// Null when no language is selected (index -1) or textList has no entry for it. The pointer leads
// into textList, so it must not be kept across a resize or a new assignment of the list.
AlarmTextInfo *QAlarmControlGenDlg::currentEntry()
{
    const int i = ui->lanCombox->currentIndex();
    if (i < 0 || i >= textList.size())
        return nullptr;
    return &textList[i];
}

// Falls back to the System font; if that is not listed either, the selection stays as it is.
void QAlarmControlGenDlg::selectFont(const QString &family)
{
    int i = ui->fontCombox->findText(family);
    if (i < 0)
        i = ui->fontCombox->findText(QStringLiteral("System"));
    if (i >= 0)
        ui->fontCombox->setCurrentIndex(i);
}

// A size that the combo does not list gives index -1: the combo then shows no selection, and the
// slot spreads the current entry's own size instead.
void QAlarmControlGenDlg::selectSize(int size)
{
    const int i = ui->fontSize->findText(QString::number(size), Qt::MatchExactly | Qt::MatchCaseSensitive);
    ui->fontSize->setCurrentIndex(i);
    // Selecting the index already shown changes nothing on screen, but the size still has to
    // reach every language.
    on_fontSize_currentIndexChanged(i);
}

void QAlarmControlGenDlg::setDefaults()
{
    const int languages = ui->lanCombox->count();
    // The list is rebuilt before any widget is set, since the slots run by the calls below write
    // into it.
    textList = QVector<AlarmTextInfo>(qMax(languages, 0), defaultEntry());
    selectFont(tr("宋体"));
    selectSize(16);
    setColour(Back, QColor(224, 224, 224));
    setColour(Frame, QColor(0, 0, 0));
    setColour(TitleBack, QColor(255, 255, 0));
    setColour(TitleText, QColor(0, 0, 0));
    setColour(Text, QColor(0, 0, 0));
    const int language = project.systemParams ? project.systemParams->nCurrentLanguage : 0;
    if (language >= 0 && language < languages)
        ui->lanCombox->setCurrentIndex(language);
    // Called directly because setCurrentIndex sends no signal when the language was already
    // selected.
    showLanguage(ui->lanCombox->currentIndex());
    ui->m_timecheck->setChecked(true);
    ui->m_datecheck->setChecked(true);
    // setChecked does not emit clicked, so the handlers that enable the fields are run by hand.
    on_m_timecheck_clicked();
    on_m_datecheck_clicked();
    // These texts reach textList through the textChanged slots and therefore change the selected
    // language's entry alone; the others keep the titles from defaultEntry.
    if (englishUi) {
        ui->m_timeedit->setText(QStringLiteral("Time"));
        ui->m_dateedit->setText(QStringLiteral("Date"));
        ui->m_msgedit->setText(QStringLiteral("Message"));
    } else {
        ui->m_timeedit->setText(tr("时间"));
        ui->m_dateedit->setText(tr("日期"));
        ui->m_msgedit->setText(tr("消息"));
    }
}

void QAlarmControlGenDlg::loadFromItem(QGraphicsItem *item)
{
    if (!item) {
        setDefaults();
        return;
    }
    // An item that is neither kind of alarm display leaves info as it was, and the page shows
    // that.
    if (item->type() == QItemGroup::Type) {
        auto *control = dynamic_cast<QItemGroup *>(item);
        auto *alarm = control && control->kind() == KIND_ALARM ? dynamic_cast<AlarmItem *>(item) : nullptr;
        auto *history = control && control->kind() == KIND_ALARM_HISTORY ? dynamic_cast<HisAlarmItem *>(item) : nullptr;
        if (alarm)
            info = alarm->info;
        else if (history)
            info = history->info;
    }

    const int languages = ui->lanCombox->count();
    // A project from an older file: its first alarm display edited starts from default texts.
    if (project.loadedVersion < project.projectVersion) {
        info.texts = QVector<AlarmTextInfo>(languages, defaultEntry());
        info.fontSize = 16;
        // With the versions now equal, the next display opened in this project keeps its stored
        // texts.
        project.loadedVersion = project.projectVersion;
    }
    const int firstSize = info.texts.isEmpty() ? 16 : info.texts.first().fontSize;
    // Brings the list to one entry per project language. Example: one stored entry of size 24 and
    // three languages give two more default entries, also of size 24; surplus entries are cut off
    // at the end.
    while (info.texts.size() < languages) {
        AlarmTextInfo entry = defaultEntry();
        entry.fontSize = firstSize;
        info.texts.append(entry);
    }
    if (info.texts.size() > languages)
        info.texts.resize(languages);
    info.fontFamily = tr("宋体");
    // Must come before selectSize below, whose slot writes the size into the entries of textList.
    textList = info.texts;

    setColour(Back, info.frameBackColor);
    setColour(Frame, info.frameColor);
    setColour(TitleBack, info.titleBackColor);
    setColour(TitleText, info.titleTextColor);
    setColour(Text, info.textColor);
    selectFont(info.fontFamily);
    selectSize(info.fontSize);

    ui->m_timecheck->setChecked(info.showTime);
    ui->m_datecheck->setChecked(info.showDate);
    ui->m_rowspin->setValue(info.rowCount);
    on_m_timecheck_clicked();
    on_m_datecheck_clicked();

    // A stored language index counts only if the number of languages is unchanged. Example: index
    // 1 saved with three languages falls back to 0 in a project with two.
    if (info.languageCount != languages)
        info.currentLanguage = 0;
    const int shown = info.currentLanguage >= 0 && info.currentLanguage < languages ? info.currentLanguage : 0;
    ui->lanCombox->setCurrentIndex(shown);
    showLanguage(shown);

    bAllGroups = info.groupSet;
    groupNames = info.groupNames;
}

void QAlarmControlGenDlg::savePage()
{
    info.frameColor = colours[Frame];
    info.frameBackColor = colours[Back];
    info.titleBackColor = colours[TitleBack];
    info.titleTextColor = colours[TitleText];
    info.textColor = colours[Text];
    info.showTime = ui->m_timecheck->isChecked();
    info.showDate = ui->m_datecheck->isChecked();
    info.fontSize = ui->fontSize->currentText().toInt();
    info.currentLanguage = ui->lanCombox->currentIndex();
    info.languageCount = ui->lanCombox->count();
    info.fontFamily = ui->fontCombox->currentText();
    info.rowCount = ui->m_rowspin->value();
    // No widget texts are collected here, because the slots have kept textList up to date during
    // editing.
    info.texts = textList;
    info.groupSet = bAllGroups;
    // With all groups chosen, the names already in info stay untouched.
    if (!bAllGroups)
        info.groupNames = groupNames;
}

// Only enables or greys the title field; its text stays in the entry and is back when the box is
// ticked again.
void QAlarmControlGenDlg::on_m_timecheck_clicked()
{
    const bool on = ui->m_timecheck->isChecked();
    ui->m_timeedit->setEnabled(on);
    ui->m_timelable->setEnabled(on);
}

void QAlarmControlGenDlg::on_m_datecheck_clicked()
{
    const bool on = ui->m_datecheck->isChecked();
    ui->m_dateedit->setEnabled(on);
    ui->m_datalable->setEnabled(on);
}

// Expects lanCombox to be on this index already: the slots set off below write to the selected
// language, and would otherwise overwrite another one's texts.
void QAlarmControlGenDlg::showLanguage(int index)
{
    if (index < 0 || index >= textList.size())
        return;
    // A copy, not a reference, because the setters below change the list entry through the slots
    // while the remaining fields are still being read.
    const AlarmTextInfo entry = textList.at(index);
    ui->fontSize->setCurrentIndex(ui->fontSize->findText(QString::number(entry.fontSize), Qt::MatchExactly | Qt::MatchCaseSensitive));
    const int font = ui->fontCombox->findText(entry.fontFamily);
    ui->fontCombox->setCurrentIndex(font >= 0 ? font : 0);
    ui->m_timeedit->setText(entry.timeText);
    ui->m_dateedit->setText(entry.dateText);
    ui->m_msgedit->setText(entry.messageText);
    ui->m_cleardate->setText(entry.clearDateText);
    ui->m_cleartime->setText(entry.clearTimeText);
}

void QAlarmControlGenDlg::setClearHeadersShown(bool shown) { ui->groupBox_clear->setVisible(shown); }

void QAlarmControlGenDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (bReady)
        showLanguage(index);
}

// The font size is common to all languages: picking index 2 sets 24 in every entry. An index
// outside the table keeps the current entry's size and copies that to the rest.
void QAlarmControlGenDlg::on_fontSize_currentIndexChanged(int index)
{
    if (!bReady)
        return;
    AlarmTextInfo *entry = currentEntry();
    if (!entry)
        return;
    if (index >= 0 && index < int(std::size(kSizesQalarmcontrolgendlg)))
        entry->fontSize = kSizesQalarmcontrolgendlg[index];
    const int size = entry->fontSize;
    for (AlarmTextInfo &e : textList)
        e.fontSize = size;
}

// Unlike the size, the family is stored for the selected language only.
void QAlarmControlGenDlg::fontChanged(const QString &family)
{
    if (!bReady)
        return;
    if (AlarmTextInfo *entry = currentEntry())
        entry->fontFamily = family;
}

// Also runs when showLanguage fills the field, where it writes back the same text.
void QAlarmControlGenDlg::on_m_timeedit_textChanged(const QString &text)
{
    if (!bReady)
        return;
    if (AlarmTextInfo *entry = currentEntry())
        entry->timeText = text;
}

void QAlarmControlGenDlg::on_m_dateedit_textChanged(const QString &text)
{
    if (!bReady)
        return;
    if (AlarmTextInfo *entry = currentEntry())
        entry->dateText = text;
}

void QAlarmControlGenDlg::on_m_msgedit_textChanged(const QString &text)
{
    if (!bReady)
        return;
    if (AlarmTextInfo *entry = currentEntry())
        entry->messageText = text;
}

void QAlarmControlGenDlg::on_m_cleardate_textChanged(const QString &text)
{
    if (!bReady)
        return;
    // Stored whether or not the clear headers are visible, since hiding the group box does not
    // touch the entry.
    if (AlarmTextInfo *entry = currentEntry())
        entry->clearDateText = text;
}

void QAlarmControlGenDlg::on_m_cleartime_textChanged(const QString &text)
{
    if (!bReady)
        return;
    if (AlarmTextInfo *entry = currentEntry())
        entry->clearTimeText = text;
}
