/*
 * Edits the look of a control state by state: a text for each state and language, and a picture
 * for each state. The records live in stateTexts and statePictures; the state spin box and the
 * language list choose the one shown, and the show methods copy it into the fields and the
 * preview. The edit slots go the other way, writing the field into the current record and then
 * into the preview. Since the same widgets serve both directions, loading holds back signals that
 * would write a half-shown record. The control's own lists are copied in, not written back here.
 */
#include "dialogs/pages/exteriorwidget.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "ui_exteriorwidget.h"

#include "core/panelmodel.h"
#include "core/systemparams.h"
#include "core/vtlfiledialog.h"
#include "dialogs/dialogkit.h"
#include "dialogs/pages/buttondialogs.h"
#include "gallery/imagelibrarydialog.h"
#include "items/qitemgroup.h"
#include "project/project.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>

namespace {
// The preview's alignment codes for the list's centre, left and right.
int alignmentCode(int index) { return StateText::alignmentCodeOf(index); }
} // namespace

ExteriorWidget::ExteriorWidget(Project &project, QWidget *parent)
    : QWidget(parent), project(project), ui(new Ui::ExteriorWidget)
{
    const SystemParams *params = project.systemParams;
    defaultText.sFontFamily = tr("宋体");
    // Without system parameters the size is 16, as for any panel that is not a seven-inch one.
    defaultText.nPixelSize = params && PanelModel::isSevenInch(params->sSizeText) ? 30 : 16;
    defaultText.color = QColor(0, 0, 0, 255);
    defaultText.nStyle = 0;
    defaultPicture.nKind = 1;
    defaultPicture.sPath = QStringLiteral(":/btn/images/default.vvg");
    defaultPicture.nFlicker = 0;
    defaultPicture.nAlpha = 255;
    defaultPicture.backColor = QColor(160, 160, 160);
    // With no parameters there are no languages either; each state then has an empty text list and
    // currentText() returns null.
    nLanguageCount = params ? int(params->languageNames.size()) : 0;

    ui->setupUi(this);
    ui->checkBox_3D->setChecked(false);
    ui->combo_Font->addItems(QFontDatabase::families());
    if (params)
        for (const QString &name : std::as_const(params->languageNames))
            ui->lanCombox->addItem(name);
    ui->spin_Size->setValue(defaultText.nPixelSize);
    DialogKit::plainSwatch.show(ui->btn_color, defaultText.color);

    // Filling the font and language lists above already fires their slots, which return while
    // bReady is unset. From here on they may reach the records.
    bReady = true;
    nStateCount = 1;
    setStateCount(1);
    // These two slots do not follow the on_<object>_<signal> pattern that setupUi connects by
    // itself. Connecting them last keeps the start values above from passing through them.
    connect(ui->edit_text, &QPlainTextEdit::textChanged, this, &ExteriorWidget::on_textChanged);
    connect(ui->spin_Size, qOverload<int>(&QSpinBox::valueChanged), this, &ExteriorWidget::textSizeChange);
}

ExteriorWidget::~ExteriorWidget() { delete ui; }

// The selected state, or 0 when the spin box stands on one that validState refuses.
int ExteriorWidget::statusIndex() const
{
    const int state = ui->spin_StatusIndex->value();
    return validState(state) ? state : 0;
}

int ExteriorWidget::languageCount() const { return ui->lanCombox->count(); }

int ExteriorWidget::currentLanguage() const { return qMax(0, ui->lanCombox->currentIndex()); }

// The record the fields belong to, or null when state or language lies outside the lists, as with
// no language selected. The pointer goes into stateTexts, so it must not be kept across a change
// of the lists.
StateText *ExteriorWidget::currentText()
{
    const int state = ui->spin_StatusIndex->value();
    const int language = ui->lanCombox->currentIndex();
    if (state < 0 || state >= stateTexts.size() || language < 0 || language >= stateTexts.at(state).size())
        return nullptr;
    return &stateTexts[state][language];
}

StatePicture *ExteriorWidget::currentPicture()
{
    const int state = ui->spin_StatusIndex->value();
    return validState(state) ? &statePictures[state] : nullptr;
}

// Brings both lists to the same length, at least 1: missing states get the defaults, surplus ones
// are dropped from the end. A single state also fixes the spin box at 0.
void ExteriorWidget::setStateCount(int count)
{
    count = qMax(1, count);
    // Both lists are sized on their own: a control whose lists differ in length must not
    // leave a state without its picture.
    while (stateTexts.size() < count)
        stateTexts.append(QVector<StateText>(nLanguageCount, defaultText));
    while (statePictures.size() < count)
        statePictures.append(defaultPicture);
    stateTexts.resize(count);
    statePictures.resize(count);
    if (count == 1) {
        ui->spin_StatusIndex->setValue(0);
        ui->spin_StatusIndex->setEnabled(false);
    } else {
        ui->spin_StatusIndex->setEnabled(true);
    }
    // Flicker is closed only for operation type 2 with several states; the same type with one
    // state leaves it open.
    ui->check_Flick->setEnabled(!(nOperationType == 2 && count > 1));
}

// The maximum is lowered before the lists are cut. Going from 5 states to 3 with state 4 shown,
// the spin box falls to 2 and its slot shows state 2 while the old records still exist; then
// states 3 and 4 go.
void ExteriorWidget::slotStatusCountChanged(int count)
{
    nStateCount = count;
    ui->spin_StatusIndex->setEnabled(true);
    ui->spin_StatusIndex->setMaximum(qMax(0, count - 1));
    setStateCount(count);
}

// Replaces all states by two, OFF with the gray picture and ON with the default one, in every
// language. Texts and pictures edited before are lost.
void ExteriorWidget::slotBitLamp()
{
    nStateCount = 2;
    stateTexts.clear();
    statePictures.clear();
    StateText off = defaultText, on = defaultText;
    off.sText = QStringLiteral("OFF");
    on.sText = QStringLiteral("ON");
    StatePicture offPicture = defaultPicture;
    offPicture.sPath = QStringLiteral(":/btn/images/gray.vvg");
    stateTexts.append(QVector<StateText>(nLanguageCount, off));
    stateTexts.append(QVector<StateText>(nLanguageCount, on));
    statePictures.append(offPicture);
    statePictures.append(defaultPicture);
    {
        // The slot is held back here and called once below, which also covers a spin box that
        // stood at 0 already and would send nothing.
        const QSignalBlocker block(ui->spin_StatusIndex);
        ui->spin_StatusIndex->setMaximum(1);
        ui->spin_StatusIndex->setValue(0);
    }
    setStateCount(2);
    on_spin_StatusIndex_valueChanged(0);
}

// Fits each state to the project's languages. In a project with three, a state with two texts gets
// a default third; in a project with one, its second is dropped.
void ExteriorWidget::resizeStatusText()
{
    for (QVector<StateText> &texts : stateTexts) {
        while (texts.size() < nLanguageCount)
            texts.append(defaultText);
        if (texts.size() > nLanguageCount)
            texts.resize(nLanguageCount);
    }
}

void ExteriorWidget::pictureChanged()
{
    const StatePicture *picture = currentPicture();
    if (previewItem && picture)
        previewItem->changePicture(picture->sPath, picture->nKind, picture->nAlpha, picture->backColor);
}

void ExteriorWidget::showPicture(int state)
{
    if (!validState(state))
        return;
    const StatePicture &picture = statePictures.at(state);
    ui->edit_path->setText(QFileInfo(picture.sPath).fileName());
    project.lastPicturePath = picture.sPath;
    {
        // The slot would store the alpha again and, for a state without a picture, call back into
        // this method.
        const QSignalBlocker block(ui->spin_Trans);
        ui->spin_Trans->setValue(picture.nAlpha);
    }
    DialogKit::plainSwatch.show(ui->btn_backcolor, picture.backColor);
    ui->check_Flick->setChecked(picture.nFlicker != 0);
    // Kind 3 is a state without a picture: only then do colour and alpha apply, and the path field
    // is closed.
    enablePictureFields(picture.nKind == 3);
    pictureChanged();
}

void ExteriorWidget::enablePictureFields(bool noPicture)
{
    ui->edit_path->setEnabled(!noPicture);
    ui->label_color->setEnabled(noPicture);
    ui->btn_backcolor->setEnabled(noPicture);
    ui->label_Trans->setEnabled(noPicture);
    ui->spin_Trans->setEnabled(noPicture);
}

// Shows one record in the fields and on the preview. The lists are first fitted to the languages,
// so a state saved with fewer of them still has a text to show.
void ExteriorWidget::showText(int state, int language)
{
    resizeStatusText();
    if (state < 0 || state >= stateTexts.size() || language < 0 || language >= stateTexts.at(state).size())
        return;
    // The widgets are set from a copy with their handlers held: a handler storing the style
    // half-way (the size before the alignment) would overwrite the record being shown.
    StateText text = stateTexts.at(state).at(language);
    int font = ui->combo_Font->findText(text.sFontFamily, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // A font missing here is replaced by "system" if the list has it, and the copy takes that
    // name. If that is missing too, nothing is selected and the record keeps its family.
    if (font < 0)
        font = ui->combo_Font->findText(QStringLiteral("system"), Qt::MatchExactly | Qt::MatchCaseSensitive);
    {
        const QSignalBlocker b1(ui->combo_Font), b2(ui->spin_Size), b3(ui->edit_text), b4(ui->combo_Alignment);
        if (font >= 0) {
            ui->combo_Font->setCurrentIndex(font);
            text.sFontFamily = ui->combo_Font->currentText();
        } else {
            ui->combo_Font->setCurrentIndex(-1);
        }
        DialogKit::plainSwatch.show(ui->btn_color, text.color);
        // nStyle packs bold as 1, italic as 2 and underline as 8, with the alignment index from 16
        // upwards. The buttons need no blocker, since setChecked does not send the clicked signal
        // their slots wait for.
        const bool bold = text.nStyle & 1, italic = text.nStyle & 2, underline = text.nStyle & 8;
        ui->btn_bold->setChecked(bold);
        ui->btn_bold->setDown(bold);
        ui->btn_Italic->setChecked(italic);
        ui->btn_Italic->setDown(italic);
        ui->btn_underline->setChecked(underline);
        ui->btn_underline->setDown(underline);
        ui->spin_Size->setValue(text.nPixelSize);
        // An equal text is not set again, because setPlainText would reset the cursor and the undo
        // history.
        if (ui->edit_text->toPlainText() != text.sText)
            ui->edit_text->setPlainText(text.sText);
        DialogKit::selectIndex(ui->combo_Alignment, text.nStyle >> 4);
    }
    stateTexts[state][language] = text;
    if (!previewItem)
        return;
    previewItem->setText(text.sText);
    previewItem->setAlignment(alignmentCode(ui->combo_Alignment->currentIndex()));
    previewItem->setBold(text.nStyle & 1);
    previewItem->setUnderline(text.nStyle & 8);
    previewItem->setPixelSize(text.nPixelSize);
    previewItem->setItalic(text.nStyle & 2);
    previewItem->setTextColor(text.color);
    previewItem->setFontFamily(text.sFontFamily);
}

// Builds the whole style anew from the widgets, so they must be showing the current record when
// this runs. Bold and underline with alignment index 2 give 1 + 8 + 32 = 41, and 41 >> 4 gives the
// 2 back. No selected alignment counts as 0.
void ExteriorWidget::storeTextStyle()
{
    if (StateText *text = currentText())
        text->nStyle = (ui->btn_bold->isChecked() ? 1 : 0) + (ui->btn_Italic->isChecked() ? 2 : 0)
                       + (ui->btn_underline->isChecked() ? 8 : 0) + 16 * qMax(0, ui->combo_Alignment->currentIndex());
}

// Stores the text under the current state and language. The preview follows even when there is no
// record to store into.
void ExteriorWidget::on_textChanged()
{
    const QString plain = ui->edit_text->toPlainText();
    if (StateText *text = currentText())
        text->sText = plain;
    if (previewItem)
        previewItem->setText(plain);
}

void ExteriorWidget::textSizeChange(int size)
{
    if (StateText *text = currentText())
        text->nPixelSize = size;
    storeTextStyle();
    if (previewItem)
        previewItem->setPixelSize(size);
}

void ExteriorWidget::on_combo_Font_currentTextChanged(const QString &family)
{
    // Adding the fonts in the constructor changes the current text before any record exists.
    if (!bReady)
        return;
    if (ui->lanCombox->currentIndex() >= 0)
        if (StateText *text = currentText())
            text->sFontFamily = family;
    if (previewItem)
        previewItem->setFontFamily(family);
}

// setDown keeps the button looking pressed for as long as the style is on; the italic and
// underline slots do the same.
void ExteriorWidget::on_btn_bold_clicked(bool on)
{
    ui->btn_bold->setChecked(on);
    ui->btn_bold->setDown(on);
    storeTextStyle();
    if (previewItem)
        previewItem->setBold(on);
}

void ExteriorWidget::on_btn_Italic_clicked(bool on)
{
    ui->btn_Italic->setChecked(on);
    ui->btn_Italic->setDown(on);
    storeTextStyle();
    if (previewItem)
        previewItem->setItalic(on);
}

void ExteriorWidget::on_btn_underline_clicked(bool on)
{
    ui->btn_underline->setChecked(on);
    ui->btn_underline->setDown(on);
    storeTextStyle();
    if (previewItem)
        previewItem->setUnderline(on);
}

void ExteriorWidget::on_combo_Alignment_currentIndexChanged(int index)
{
    storeTextStyle();
    if (previewItem)
        previewItem->setAlignment(alignmentCode(index));
}

// The dialog starts from the record's colour, or the default without a record, and the choice is
// used only when chooseColor returns true.
void ExteriorWidget::on_btn_color_clicked()
{
    const StateText *text = currentText();
    QColor chosen;
    if (DialogKit::chooseColor(text ? text->color : defaultText.color, &chosen, this))
        setTextColor(chosen);
}

void ExteriorWidget::setTextColor(const QColor &colour)
{
    DialogKit::plainSwatch.show(ui->btn_color, colour);
    if (StateText *text = currentText())
        text->color = colour;
    storeTextStyle();
    if (previewItem)
        previewItem->setTextColor(colour);
}

void ExteriorWidget::on_btn_backcolor_clicked()
{
    const StatePicture *picture = currentPicture();
    QColor chosen;
    if (DialogKit::chooseColor(picture ? picture->backColor : defaultPicture.backColor, &chosen, this))
        setBackColor(chosen);
}

// The colour is stored for any kind of picture, but shown on the preview only for kind 3.
void ExteriorWidget::setBackColor(const QColor &colour)
{
    DialogKit::plainSwatch.show(ui->btn_backcolor, colour);
    StatePicture *picture = currentPicture();
    if (!picture)
        return;
    picture->backColor = colour;
    if (picture->nKind == 3)
        showPicture(ui->spin_StatusIndex->value());
}

void ExteriorWidget::on_spin_Trans_valueChanged(int alpha)
{
    StatePicture *picture = currentPicture();
    if (!picture)
        return;
    picture->nAlpha = alpha;
    // showPicture sets this spin box again with its signals blocked, so the call does not come
    // back here.
    if (picture->nKind == 3)
        showPicture(ui->spin_StatusIndex->value());
}

void ExteriorWidget::on_check_Flick_clicked(bool on)
{
    ui->check_Flick->setChecked(on);
    if (StatePicture *picture = currentPicture())
        picture->nFlicker = on ? 1 : 0;
}

void ExteriorWidget::on_checkBox_3D_clicked() { b3D = ui->checkBox_3D->isChecked(); }

// Changes the current state's record first and then shows it, so fields and preview are both drawn
// from what was stored.
void ExteriorWidget::takePicture(int kind, const QString &path)
{
    StatePicture *picture = currentPicture();
    if (!picture)
        return;
    picture->nKind = kind;
    picture->sPath = path;
    showPicture(ui->spin_StatusIndex->value());
    project.lastPicturePath = path;
}

void ExteriorWidget::on_btn_no_clicked()
{
    if (StatePicture *picture = currentPicture()) {
        // Only the kind changes. The path stays in the record, and its file name remains visible
        // in the closed field.
        picture->nKind = 3;
        showPicture(ui->spin_StatusIndex->value());
    }
}

void ExteriorWidget::on_btn_picture_clicked()
{
    const QString file = ButtonDialogs::choosePicture(this, tr("打开文件"), &project,
                                                      QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.svg *.vvg)"));
    if (file.isEmpty())
        return;
    // Both tests may hold for one file, and the later one decides: a VVG file that QImage can read
    // ends as kind 1. If neither holds, the state keeps its picture.
    if (!QImage(file).isNull())
        takePicture(0, file);
    // The studio's vector pictures are SVG under their own suffix.
    if (QFileInfo(file).suffix().compare(QLatin1String("vvg"), Qt::CaseInsensitive) == 0)
        takePicture(1, file);
}

void ExteriorWidget::on_btn_lib_clicked()
{
    const QString path = ImageLibraryDialog::choosePicture(this, project.lastPicturePath);
    if (!path.isEmpty())
        takePicture(1, path);
}

// Takes over the first state's text, with font, colour and style, for the selected language only;
// the other languages of this state stay as they are.
void ExteriorWidget::on_btn_copyText_clicked()
{
    const int language = ui->lanCombox->currentIndex();
    StateText *text = currentText();
    if (!text || stateTexts.isEmpty() || language < 0 || language >= stateTexts.first().size())
        return;
    *text = stateTexts.first().at(language);
    showText(ui->spin_StatusIndex->value(), language);
}

void ExteriorWidget::on_btn_copyPic_clicked()
{
    StatePicture *picture = currentPicture();
    if (!picture || statePictures.isEmpty())
        return;
    *picture = statePictures.first();
    // The index has not changed, so the spin box sends nothing and its slot is called directly to
    // show the copied record.
    on_spin_StatusIndex_valueChanged(ui->spin_StatusIndex->value());
}

void ExteriorWidget::on_spin_StatusIndex_valueChanged(int state)
{
    if (!bReady)
        return;
    showText(state, currentLanguage());
    showPicture(state);
}

void ExteriorWidget::on_lanCombox_currentIndexChanged(int language)
{
    if (!bReady)
        return;
    showText(ui->spin_StatusIndex->value(), language);
}

// Connects the page to a control. With previewOnly the page keeps its own default records and
// gives the control their font and size; otherwise it takes over the states of a switch or a
// multi-function button. An item of another type changes no records.
void ExteriorWidget::loadFromItem(QGraphicsItem *item, bool previewOnly)
{
    previewItem = dynamic_cast<QItemGroup *>(item);
    if (previewOnly) {
        if (previewItem) {
            previewItem->setFontFamily(defaultText.sFontFamily);
            previewItem->setPixelSize(ui->spin_Size->value());
        }
        // The fields show the new control's first state as OK stores it: its text (none for a
        // new multi-function button, not the form's sample), and its picture, with the colour
        // and alpha of a state without one off, as when the control is opened again.
        if (const StateText *text = currentText(); text && ui->edit_text->toPlainText() != text->sText) {
            const QSignalBlocker block(ui->edit_text);
            ui->edit_text->setPlainText(text->sText);
        }
        if (const StatePicture *picture = currentPicture())
            enablePictureFields(picture->nKind == 3);
    } else if (auto *control = dynamic_cast<SwitchItem *>(item)) {
        // The lists have to be replaced before any widget is set, since the language and state
        // slots read them.
        nStateCount = int(control->texts.size());
        stateTexts = control->texts;
        statePictures = control->pictures;
        ui->checkBox_3D->setChecked(control->b3DEffect);
        // A language index saved under another number of languages may point to the wrong one, so
        // the control goes back to the first.
        if (control->nLanguageCount != nLanguageCount)
            control->nCurrentLanguage = 0;
        const int language = control->nCurrentLanguage;
        DialogKit::selectIndex(ui->lanCombox, language);
        // Raises the spin box's maximum to the control's last state; without this the next line
        // would be cut to the old maximum.
        slotStatusCountChanged(nStateCount);
        ui->spin_StatusIndex->setValue(control->nCurrentState);
        // Called directly, because the spin box sends nothing when the control's state is the one
        // it already shows.
        showPicture(statusIndex());
        showText(statusIndex(), currentLanguage());
    } else if (auto *button = dynamic_cast<MfBtnItem *>(item)) {
        nStateCount = int(button->stateTexts.size());
        stateTexts = button->stateTexts;
        statePictures = button->statePictures;
        ui->checkBox_3D->setChecked(button->use3DEffect);
        if (button->languageCount != nLanguageCount)
            button->languageIndex = 0;
        DialogKit::selectIndex(ui->lanCombox, button->languageIndex);
        slotStatusCountChanged(nStateCount);
        ui->spin_StatusIndex->setValue(button->stateIndex);
        showPicture(statusIndex());
        showText(statusIndex(), currentLanguage());
    }
    // Setting the box by code does not run its clicked slot, so the flag is read here.
    b3D = ui->checkBox_3D->isChecked();
}
