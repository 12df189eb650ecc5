/*
 * Edits the look of a static text separately for each project language. Widget handlers write into
 * the record of the language chosen in lanCombox and emit DrawTextView, on which the owner redraws
 * its preview. Data enters through loadDefaults or loadFromItem and leaves through saveToParams.
 * Until one of the two loaders has finished, m_ready is false and the handlers store nothing, so
 * filling the widgets cannot overwrite records. The records stand in the same order as the entries
 * of lanCombox, and the current index of that list selects the record.
 */
#include "dialogs/shapes/statictextdlg.h"

#include "core/colortext.h"
#include "core/panelmodel.h"
#include "core/systemparams.h"
#include "dialogs/dialogkit.h"
#include "items/vtlitemdata.h"
#include "project/project.h"
#include "ui_statictextdlg.h"

#include <QFontDatabase>

namespace {
// The list order and the stored alignment code differ: entry 0 (centred) is code 5, entry 1 (left)
// is 4 and entry 2 (right) is 6. An entry outside this range is stored as centred.
int alignCodeOf(int entry) { return entry == 1 ? 4 : entry == 2 ? 6 : 5; }
// Inverse of alignCodeOf. A code other than 4 or 6 comes back as entry 0, so an unknown code is
// turned into 5 when it is saved again.
int entryOfAlignCode(int code) { return code == 4 ? 1 : code == 6 ? 2 : 0; }
} // namespace

StaticTextDlg::StaticTextDlg(Project &project, int shownLanguage, QWidget *parent)
    : QWidget(parent), ui(new Ui::StaticTextDlg), m_project(project)
{
    ui->setupUi(this);
    // setupUi connects the on_... slots by name, so the list filling below already fires handlers.
    // This flag makes them return at once.
    m_ready = false;
    ui->font->addItems(QFontDatabase::families());
    ColorText::fillFontSizeCombo(ui->FontSize, m_project.systemParams ? m_project.systemParams->sSizeText : QString(),
                                 this);
    ui->lanCombox->clear();
    // Without system parameters the page still gets one language, so that there is a record to
    // edit.
    const QVector<QString> names =
        m_project.systemParams ? m_project.systemParams->languageNames : QVector<QString>{QStringLiteral("1")};
    for (const QString &name : names) {
        // One record is added per list entry, which keeps both at the same length. The list of
        // records is not resized after this.
        TxtProperty.append(PageTextProperty());
        ui->lanCombox->addItem(name);
    }
    // A shownLanguage outside the list is ignored and the first language stays current.
    if (shownLanguage >= 0 && shownLanguage < ui->lanCombox->count())
        ui->lanCombox->setCurrentIndex(shownLanguage);
    ui->font->setCurrentIndex(ui->font->findText(defaultFamily()));
    DialogKit::fillPatterns(ui->Pattern);
    ui->plainTextEdit->setFocus();
}

StaticTextDlg::~StaticTextDlg() { delete ui; }

bool StaticTextDlg::sevenInch() const
{
    return m_project.systemParams && PanelModel::isSevenInch(m_project.systemParams->sSizeText);
}

QString StaticTextDlg::defaultFamily() const { return tr("宋体"); }

int StaticTextDlg::currentLanguage() const { return ui->lanCombox->currentIndex(); }

// The record the handlers write to, or null when no language is current. The pointer goes straight
// into TxtProperty, so it must not be kept across a change of the list's size.
PageTextProperty *StaticTextDlg::record()
{
    const int k = currentLanguage();
    return k >= 0 && k < TxtProperty.size() ? &TxtProperty[k] : nullptr;
}

const PageTextProperty *StaticTextDlg::currentRecord() const
{
    const int k = currentLanguage();
    return k >= 0 && k < TxtProperty.size() ? &TxtProperty.at(k) : nullptr;
}

void StaticTextDlg::selectFamily(const QString &family)
{
    // An empty family leaves the list with nothing selected instead of adding a blank entry.
    if (family.isEmpty()) {
        ui->font->setCurrentIndex(-1);
        return;
    }
    int i = ui->font->findText(family);
    if (i < 0) {
        // The new entry goes to the end, so the indexes of the families already listed stay valid.
        // With 40 entries the unknown family becomes index 40.
        ui->font->addItem(family);
        i = ui->font->count() - 1;
    }
    ui->font->setCurrentIndex(i);
}

// An index outside the list is ignored, and the size that was current before stays selected.
void StaticTextDlg::selectSize(int index)
{
    if (index >= 0 && index < ui->FontSize->count())
        ui->FontSize->setCurrentIndex(index);
}

// Size and alignment are locked together with their labels while the text adapts to its box,
// because the preview then uses neither of them.
void StaticTextDlg::enableSizeAndAlign(bool on)
{
    ui->FontSize->setEnabled(on);
    ui->label_4->setEnabled(on);
    ui->combo_Alignment->setEnabled(on);
    ui->label_type_5->setEnabled(on);
}

// The widgets are set first, because the records then copy the size and font indexes from them.
// Every language starts with the same values, and the handlers are let loose only at the end.
void StaticTextDlg::loadDefaults()
{
    ui->plainTextEdit->setPlainText(QStringLiteral("TEXT"));
    // findText gives -1 when the size is not in the list. The records hold the pixel size as a
    // number of its own, so it does not depend on this entry being found.
    ui->FontSize->setCurrentIndex(ui->FontSize->findText(sevenInch() ? tr("30") : tr("16")));
    selectFamily(defaultFamily());
    ui->combo_Alignment->setCurrentIndex(0);
    ui->IfBold->setChecked(false);
    ui->IfItalic->setChecked(false);
    ui->adaptText->setChecked(false);
    ui->m_underlinecheck->setChecked(false);
    ui->WordInterval->setValue(0);
    ui->Alpha->setValue(255);
    ui->Pattern->setCurrentIndex(0);
    DialogKit::shapeSwatch.show(ui->FontColor, QColor(0, 0, 0));
    DialogKit::shapeSwatch.show(ui->BackColor, QColor(255, 255, 255));
    DialogKit::shapeSwatch.show(ui->FrontColor, QColor(255, 0, 0));
    for (PageTextProperty &r : TxtProperty) {
        r = PageTextProperty();
        r.sText = QStringLiteral("TEXT");
        r.nFontSize = sevenInch() ? 30 : 16;
        r.nFontSizeIndex = ui->FontSize->currentIndex();
        r.sFontName = defaultFamily();
        r.nFontIndex = ui->font->currentIndex();
        r.sFontColor = QColor(0, 0, 0).name();
        r.nAlpha = 255;
        r.sBackColor = QColor(255, 255, 255).name();
        r.sFrontColor = QColor(255, 0, 0).name();
    }
    m_ready = true;
}

// Makes the item hold exactly count language entries. Surplus ones are dropped from the end and
// absent ones are filled with the default look: an item with 2 entries in a project with 4
// languages gets 2 defaults, one with 5 entries in a project with 3 loses its last 2. The item
// itself is changed, so the caller should pass a working copy.
void StaticTextDlg::fitLanguageCount(StaticTextItem *item, int count)
{
    StaticTextProperty d;
    d.nFontSize = sevenInch() ? 30 : 16;
    d.nSizeIndex = 10;
    d.sFontFamily = QStringLiteral("宋体");
    d.nFontIndex = ui->font->findText(defaultFamily());
    d.nAlignment = 0;
    d.sFontColor = QColor(0, 0, 0).name();
    d.nPattern = 0;
    d.nAlpha = 255;
    d.nLetterSpacing = 0;
    d.sBackColor = QColor(255, 255, 255).name();
    d.sFrontColor = QColor(255, 0, 0).name();
    StaticTextParams p = item->textParams();
    while (p.entries.size() > count)
        p.entries.removeLast();
    while (p.entries.size() < count)
        p.entries.append(d);
    p.nLanguageCount = int(p.entries.size());
    item->setTextParams(p);
}

// Fills one record per language from the item's entries, then shows one of them in the widgets.
// The item is altered on the way, as its entries are fitted to the project's languages. A null
// item gives the defaults.
void StaticTextDlg::loadFromItem(StaticTextItem *item)
{
    if (!item) {
        loadDefaults();
        return;
    }
    const QString name = item->data(VtlItemData::Name).toString();
    const int languages = int(TxtProperty.size());
    // The saved language choice is dropped when the item was made for another number of languages.
    // This has to come before fitLanguageCount, which overwrites the count compared here.
    if (item->textParams().nLanguageCount != languages) {
        StaticTextParams p = item->textParams();
        p.nCurrentLanguage = 0;
        item->setTextParams(p);
    }
    fitLanguageCount(item, languages);
    const StaticTextParams &p = item->textParams();
    for (int i = 0; i < languages && i < p.entries.size(); ++i) {
        const StaticTextProperty &e = p.entries.at(i);
        PageTextProperty &r = TxtProperty[i];
        r.sText = e.sText;
        r.nFontIndex = e.nFontIndex;
        r.sFontName = e.sFontFamily;
        r.nFontSizeIndex = e.nSizeIndex;
        r.nFontSize = e.nFontSize;
        r.sFontColor = e.sFontColor;
        r.bAdapt = e.bFitSize;
        r.bBold = e.bBold;
        r.bItalic = e.bItalic;
        r.bUnderline = e.bUnderline;
        r.sSpare = e.sReserved;
        r.sBackColor = e.sBackColor;
        r.sFrontColor = e.sFrontColor;
        r.nAlpha = e.nAlpha;
        // The names cross here: nStyle of a record carries the fill pattern code, not bold or
        // italic.
        r.nStyle = e.nPattern;
        r.nWordInterval = e.nLetterSpacing;
        r.nAlign = entryOfAlignCode(e.nAlignment);
    }
    // Clamps the saved language into the list: with 3 languages a stored 5 becomes 2 and a stored
    // -1 becomes 0.
    const int k = qBound(0, int(p.nCurrentLanguage), qMax(0, languages - 1));
    // Items with these names are shown from the item's own top-level fields instead of a language
    // entry, and the language list is left where it was.
    if (name == QLatin1String("TEXT") || name == QLatin1String("MIN") || name == QLatin1String("MAX")) {
        selectSize(p.nSizeIndex);
        selectFamily(p.sFontFamily);
        ui->plainTextEdit->setPlainText(p.sText);
        // nAlignChoice already is a list index, unlike nAlignment in the entries, which needs
        // entryOfAlignCode.
        ui->combo_Alignment->setCurrentIndex(p.nAlignChoice);
        // Colours come in two text forms: the item's top-level fields use the ColorText form,
        // while the records use QColor names such as #ff0000. Each needs its own conversion.
        DialogKit::shapeSwatch.show(ui->FontColor, ColorText::stringToColor(p.sFontColor));
        ui->adaptText->setChecked(p.bFitSize);
        ui->IfBold->setChecked(p.bBold);
        ui->IfItalic->setChecked(p.bItalic);
        ui->m_underlinecheck->setChecked(p.bUnderline);
    } else if (k < languages) {
        PageTextProperty &r = TxtProperty[k];
        // For projects loaded with a version below 112 this font name is replaced by the default
        // family. It happens only in the record being shown.
        if (m_project.loadedVersion < 112 && r.sFontName == QLatin1String("Droid Sans Fallback"))
            r.sFontName = defaultFamily();
        ui->lanCombox->setCurrentIndex(k);
        selectSize(r.nFontSizeIndex);
        selectFamily(r.sFontName);
        ui->plainTextEdit->setPlainText(r.sText);
        ui->combo_Alignment->setCurrentIndex(r.nAlign);
        DialogKit::shapeSwatch.show(ui->FontColor, QColor(r.sFontColor));
        ui->adaptText->setChecked(r.bAdapt);
        ui->IfBold->setChecked(r.bBold);
        ui->IfItalic->setChecked(r.bItalic);
        ui->m_underlinecheck->setChecked(r.bUnderline);
    }
    // Done by hand because setChecked does not emit clicked, so on_adaptText_clicked has not run.
    // The test on k protects the access when there are no languages.
    enableSizeAndAlign(!(k < languages && TxtProperty.at(k).bAdapt));
    // Spacing, pattern, alpha and the two fill colours are shown from the item's top-level fields
    // in both cases above.
    ui->WordInterval->setValue(p.nLetterSpacing);
    DialogKit::selectValue(ui->Pattern, p.nPattern);
    ui->Alpha->setValue(p.nAlpha);
    DialogKit::shapeSwatch.show(ui->BackColor, ColorText::stringToColor(p.sBackColor));
    DialogKit::shapeSwatch.show(ui->FrontColor, ColorText::stringToColor(p.sFrontColor));
    ui->WordInterval->setEnabled(true);
    ui->groupBox->setEnabled(true);
    // From here on a change in a widget is a change by the user and is stored.
    m_ready = true;
}

// Writes the page in two layers: the top-level fields describe the current language, taken partly
// from its record and partly from the widgets, and entries holds one item per language. Nothing in
// the page changes, so it can be called repeatedly.
void StaticTextDlg::saveToParams(StaticTextParams &params) const
{
    const int k = currentLanguage();
    const PageTextProperty r = currentRecord() ? *currentRecord() : PageTextProperty();
    params.sText = ui->plainTextEdit->toPlainText();
    params.sFontFamily = r.sFontName;
    params.nFontIndex = qint16(r.nFontIndex);
    params.nFontSize = qint16(r.nFontSize);
    params.nSizeIndex = qint16(r.nFontSizeIndex);
    params.bBold = r.bBold;
    params.bItalic = r.bItalic;
    params.bUnderline = r.bUnderline;
    params.bFitSize = r.bAdapt;
    // A bit set of bold 1, italic 2 and underline 8: bold with underline gives 9. It is unrelated
    // to nStyle of a record, which holds the pattern.
    params.nStyle = qint16((ui->IfBold->isChecked() ? 1 : 0) + (ui->IfItalic->isChecked() ? 2 : 0)
                           + (ui->m_underlinecheck->isChecked() ? 8 : 0));
    // Stores the list index, 0 to 2, and not the alignment code. The record stands in when the
    // list has no current entry.
    params.nAlignChoice = qint16(ui->combo_Alignment->currentIndex() >= 0 ? ui->combo_Alignment->currentIndex() : r.nAlign);
    params.nLetterSpacing = qint16(ui->WordInterval->value());
    params.nPattern = qint16(DialogKit::currentValue(ui->Pattern, r.nStyle));
    params.nAlpha = ui->Alpha->value();
    params.sFontColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->FontColor));
    params.sBackColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->BackColor));
    params.sFrontColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->FrontColor));
    // Cleared first, since params may still hold the entries of an earlier save and the loop only
    // appends.
    params.entries.clear();
    for (int i = 0; i < ui->lanCombox->count() && i < TxtProperty.size(); ++i) {
        const PageTextProperty &t = TxtProperty.at(i);
        StaticTextProperty e;
        e.sText = t.sText;
        e.nFontSize = t.nFontSize;
        e.nSizeIndex = t.nFontSizeIndex;
        e.sFontFamily = t.sFontName;
        e.nFontIndex = t.nFontIndex;
        // Entries keep the code, so the record's index is converted back: left, index 1, is
        // written as 4.
        e.nAlignment = alignCodeOf(t.nAlign);
        e.sFontColor = t.sFontColor;
        e.bFitSize = t.bAdapt;
        e.bBold = t.bBold;
        e.bItalic = t.bItalic;
        e.bUnderline = t.bUnderline;
        e.sReserved = t.sSpare;
        e.nPattern = t.nStyle;
        e.nAlpha = t.nAlpha;
        e.nLetterSpacing = t.nWordInterval;
        e.sBackColor = t.sBackColor;
        e.sFrontColor = t.sFrontColor;
        params.entries.append(e);
    }
    // No current language is saved as language 0, so the stored index is not negative.
    params.nCurrentLanguage = k < 0 ? 0 : k;
    params.nLanguageCount = ui->lanCombox->count();
}

// Called by the handlers after they have written their value, so the listeners of DrawTextView
// read a record that is already up to date.
void StaticTextDlg::stored() { emit DrawTextView(); }

void StaticTextDlg::on_plainTextEdit_textChanged()
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->sText = ui->plainTextEdit->toPlainText();
    stored();
}

void StaticTextDlg::on_font_currentIndexChanged(int index)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->nFontIndex = index;
    r->sFontName = ui->font->currentText();
    stored();
}

// Keeps the index and the size read from the entry's text: the entry "30" gives 30. Text that is
// not a whole number, or an index of -1, gives 0.
void StaticTextDlg::on_FontSize_currentIndexChanged(int index)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->nFontSizeIndex = index;
    r->nFontSize = ui->FontSize->itemText(index).toInt();
    stored();
}

void StaticTextDlg::on_WordInterval_valueChanged(int value)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->nWordInterval = value;
    stored();
}

void StaticTextDlg::on_combo_Alignment_currentIndexChanged(int index)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->nAlign = index;
    stored();
}

// Bound to clicked, which only a user's click emits. A setChecked from code does not come through
// here, so the loaders fill the box without touching the record. Italic, underline and adapt work
// the same way.
void StaticTextDlg::on_IfBold_clicked(bool on)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->bBold = on;
    stored();
}

void StaticTextDlg::on_IfItalic_clicked(bool on)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->bItalic = on;
    stored();
}

void StaticTextDlg::on_m_underlinecheck_clicked(bool on)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->bUnderline = on;
    stored();
}

void StaticTextDlg::on_adaptText_clicked(bool on)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->bAdapt = on;
    enableSizeAndAlign(!on);
    // Goes through the alignment handler, which stores 0 in the record and emits a redraw of its
    // own. Switching adapt off again does not bring the earlier alignment back.
    if (on)
        ui->combo_Alignment->setCurrentIndex(0);
    stored();
}

void StaticTextDlg::on_Alpha_valueChanged(int value)
{
    PageTextProperty *r = record();
    if (!m_ready || !r)
        return;
    r->nAlpha = value;
    stored();
}

// Stores the code that the entry carries and not its position. The index is -1 while the list has
// no current entry, and the record then keeps its pattern.
void StaticTextDlg::on_Pattern_currentIndexChanged(int index)
{
    PageTextProperty *r = record();
    if (!m_ready || !r || index < 0)
        return;
    r->nStyle = DialogKit::entryValue(ui->Pattern, index);
    stored();
}

// Shows the record of the newly chosen language. The list has already moved on, so record()
// returns this same record and the handlers fired below write to it.
void StaticTextDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (!m_ready || index < 0 || index >= TxtProperty.size())
        return;
    // Each value set here passes through its handler and is stored back into the record as
    // the widget shows it.
    const PageTextProperty r = TxtProperty.at(index);
    // The copy is needed because these calls change the record while it is being read. An
    // alignment outside 0 to 2 is shown as centred.
    ui->combo_Alignment->setCurrentIndex(r.nAlign >= 0 && r.nAlign <= 2 ? r.nAlign : 0);
    ui->plainTextEdit->setPlainText(r.sText);
    selectSize(r.nFontSizeIndex);
    selectFamily(r.sFontName.isEmpty() ? defaultFamily() : r.sFontName);
    ui->adaptText->setChecked(r.bAdapt);
    setCurrentFrontColor(QColor(r.sFrontColor));
    setCurrentFontColor(QColor(r.sFontColor));
    setCurrentBKColor(QColor(r.sBackColor));
    // setChecked on adaptText did not run its click handler, so the locking of size and alignment
    // has to follow here.
    enableSizeAndAlign(!r.bAdapt);
    ui->WordInterval->setValue(r.nWordInterval);
    ui->Alpha->setValue(r.nAlpha);
    DialogKit::selectValue(ui->Pattern, r.nStyle);
    ui->IfBold->setChecked(r.bBold);
    ui->IfItalic->setChecked(r.bItalic);
    ui->m_underlinecheck->setChecked(r.bUnderline);
    // The last redraw is needed: the check boxes set just above emit nothing that reaches a
    // handler, and redraws fired earlier saw only part of the new language.
    emit DrawTextView();
}

void StaticTextDlg::on_FontColor_clicked()
{
    QColor c;
    // The m_ready test comes first, so the chooser does not even open before the page is loaded.
    if (m_ready && DialogKit::shapeSwatch.choose(ui->FontColor, &c))
        setCurrentFontColor(c);
}

void StaticTextDlg::on_BackColor_clicked()
{
    QColor c;
    if (m_ready && DialogKit::shapeSwatch.choose(ui->BackColor, &c))
        setCurrentBKColor(c);
}

void StaticTextDlg::on_FrontColor_clicked()
{
    QColor c;
    if (m_ready && DialogKit::shapeSwatch.choose(ui->FrontColor, &c))
        setCurrentFrontColor(c);
}

// Also usable from outside the page. The record takes the colour read back from the button, so
// both agree, and name() writes it as #rrggbb without alpha. Unlike the widget handlers it does
// not check m_ready.
void StaticTextDlg::setCurrentFontColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->FontColor, colour);
    if (PageTextProperty *r = record())
        r->sFontColor = DialogKit::shapeSwatch.colour(ui->FontColor).name();
    emit DrawTextView();
}

void StaticTextDlg::setCurrentBKColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->BackColor, colour);
    if (PageTextProperty *r = record())
        r->sBackColor = DialogKit::shapeSwatch.colour(ui->BackColor).name();
    emit DrawTextView();
}

void StaticTextDlg::setCurrentFrontColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->FrontColor, colour);
    if (PageTextProperty *r = record())
        r->sFrontColor = DialogKit::shapeSwatch.colour(ui->FrontColor).name();
    emit DrawTextView();
}
