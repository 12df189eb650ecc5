/*
 * Edits a message display's states: each state has one text record per language, plus a look of
 * its own. loadFromItem() copies a control's values into the page, or makes defaults for a new
 * one, and fits the texts to the project's languages. After that the widget slots write into the
 * states and emit changeCondition, so that the owner can redraw from currentRecord().
 * nCurrentState and nCurrentLanguage choose the record being edited. bReady is false while code
 * fills the widgets, which keeps most slots from taking those changes for user input.
 */
#include "dialogs/messagedisplay/qmessageshowone.h"
#include "ui_qmessageshowone.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "core/panelmodel.h"
#include "core/systemparams.h"
#include "dialogs/dialogkit.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidgetItem>

namespace {
// Indexed by the position in the fontSize combo, so both must keep the same order. loadFromItem()
// relies on it as well: index 1 stands for 16 and index 2 for 24.
const int kFontSizes[] = {12, 16, 24, 48, 64, 96, 192};
const QColor kStateFrame(224, 224, 224);
const QColor kWhite(255, 255, 255);

// The form's labels are sized for their Chinese texts; a longer (English) text breaks into two
// lines over the room left of its field instead of being cut.
void fitLabels(QWidget *page)
{
    constexpr int kFieldLeft = 88;
    for (QLabel *label : page->findChildren<QLabel *>()) {
        const QRect box = label->geometry();
        if (QFontMetrics(label->font()).horizontalAdvance(label->text()) <= box.width())
            continue;
        label->setWordWrap(true);
        // A label at x 10 that is 60 wide grows to 78, up to the field edge at 88. Moving it up by
        // 5 and adding 10 to its height keeps it centred on its old line.
        label->setGeometry(box.x(), box.y() - 5, qMax(box.width(), kFieldLeft - box.x()), box.height() + 10);
    }
}
} // namespace

qMessageShowOne::qMessageShowOne(Project &p, int language, QWidget *parent)
    : QWidget(parent), ui(new Ui::qMessageShowOne), project(p), shownLanguage(language)
{
    monitorAddress = PlcAddress();
    ui->setupUi(this);
    ui->fontSize->setCurrentIndex(0);
    nCurrentLanguage = 0;
    initWidgets();
    ui->lanCombox->clear();
    if (project.systemParams) {
        for (const QString &name : std::as_const(project.systemParams->languageNames))
            ui->lanCombox->addItem(name);
    }
    // The language is selected before any loading, because a new display takes its current
    // language from this combo.
    DialogKit::selectIndex(ui->lanCombox, shownLanguage);
    ui->font->clear();
    ui->font->addItem(tr("宋体"));
    if (englishUi)
        translate();
    // This has to come after translate(), since the labels are measured with the texts they
    // finally carry.
    fitLabels(this);
}

qMessageShowOne::~qMessageShowOne() { delete ui; }

// The order of the combo entries carries meaning. Entry 1 of the data type sets b32Bit, and the
// index of the movement entry is stored unchanged as nMoveDirection: 0 for none, 1 for left, 2 for
// right.
void qMessageShowOne::initWidgets()
{
    ColorText::fillPatternCombo(ui->comboBox_style);
    ui->comboBox_dataType->clear();
    if (englishUi)
        ui->comboBox_dataType->addItems({tr("16-Bit Unsigned Int"), tr("32-Bit Unsigned Int")});
    else
        ui->comboBox_dataType->addItems({tr("16位正整数"), tr("32位正整数")});
    ui->pushButton_waixing->hide();
    ui->tableWidget->verticalHeader()->hide();
    ui->tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    ui->comboBox_move->clear();
    if (englishUi)
        ui->comboBox_move->addItems({tr("No movement"), tr("Move left"), tr("Move right")});
    else
        ui->comboBox_move->addItems({tr("不移动"), tr("向左移动"), tr("向右移动")});
}

// The form's texts have their English twins in the catalogue; a page built before the
// catalogue is loaded (tests, or the switch not yet run) sets them here.
void qMessageShowOne::translate()
{
    ui->groupBox->setTitle(tr("Data"));
    ui->label_7->setText(tr("Total state number:"));
    ui->label_6->setText(tr("Data Type:"));
    ui->label_8->setText(tr("Monitor Addr:"));
    ui->label_10->setText(tr("Marquee:"));
    ui->label_9->setText(tr("Move Speed:"));
    ui->groupBox_2->setTitle(tr("Fill"));
    ui->lanLabel->setText(tr("Language:"));
    ui->label_13->setText(tr("Font:"));
    ui->label_12->setText(tr("Font size:"));
    ui->label_14->setText(tr("Font colour:"));
    ui->label_3->setText(tr("FG Color:"));
    ui->label_4->setText(tr("BG Color:"));
    ui->label_2->setText(tr("BD Color:"));
    ui->label_5->setText(tr("Pattern:"));
    ui->tableWidget->setHorizontalHeaderLabels({tr("State"), tr("Text")});
}

int qMessageShowOne::languageCount() const
{
    // A project keeps at least one language; a list emptied by a damaged file still gives
    // every state one text to edit.
    const int names = project.systemParams ? int(project.systemParams->languageNames.size()) : 0;
    return qMax(1, names);
}

// Gives null for a state or language out of range, so callers test the result instead of checking
// indexes. The pointer leads into the states list and must not be kept across adding or removing
// states or texts.
MessageTextRecord *qMessageShowOne::record(int state, int language)
{
    if (state < 0 || state >= states.size() || language < 0 || language >= states.at(state).texts.size())
        return nullptr;
    return &states[state].texts[language];
}

const MessageTextRecord *qMessageShowOne::currentRecord() const
{
    // The cast only reuses the range checks of record(); nothing is changed, and the caller gets a
    // const pointer.
    return const_cast<qMessageShowOne *>(this)->record(nCurrentState, nCurrentLanguage);
}

// Supplies the font, size and colours for added texts: those of the first text of the first state,
// so that new texts match the present ones. Without such a text it falls back to a default font,
// at size 24 on a seven-inch panel and 16 on others.
MessageTextRecord qMessageShowOne::modelRecord() const
{
    if (!states.isEmpty() && !states.first().texts.isEmpty())
        return states.first().texts.first();
    MessageTextRecord r;
    r.sFontName = tr("宋体");
    r.nFontIndex = 0;
    r.nFontSize = project.systemParams && PanelModel::isSevenInch(project.systemParams->sSizeText) ? 24 : 16;
    return r;
}

// Builds a state whose text is its own number in every language: newState(4) in a two-language
// project holds two texts "4", both with nStateValue 4. The state's own colours are fixed
// defaults, while the texts take their look from modelRecord().
MessageStateRecord qMessageShowOne::newState(int value) const
{
    MessageStateRecord s;
    s.frameColor = kStateFrame;
    s.foreColor = kWhite;
    s.backColor = kWhite;
    s.nPattern = 1;
    s.nSpare = 0;
    const MessageTextRecord model = modelRecord();
    for (int l = 0; l < languageCount(); ++l) {
        MessageTextRecord r = model;
        r.nStateValue = qint16(value);
        r.sText = QString::number(value);
        s.texts.append(r);
    }
    return s;
}

void qMessageShowOne::loadFromItem(QMessageShowAttr *control)
{
    // Filling the widgets below fires their change signals. With bReady false the slots that test
    // it return at once, so half-loaded values are not written back or announced.
    bReady = false;
    const int languages = languageCount();
    if (control) {
        nCurrentState = control->nCurrentState;
        sSpare = control->sSpare;
        b32Bit = control->b32Bit;
        monitorAddress = control->monitorAddress;
        nStateCount = control->nStateCount;
        nMoveDirection = control->nMoveDirection;
        nMoveSpeed = control->nMoveSpeed;
        nCurrentLanguage = control->nCurrentLanguage;
        states = control->states;
        // The list decides when the stored count disagrees: a count of 5 with three states becomes
        // 3.
        if (nStateCount != states.size())
            nStateCount = qint16(states.size());

        // The text count of the current state tells whether the texts need fitting to the
        // project's languages; state 0 is used when the stored index is out of range.
        const int current = nCurrentState >= 0 && nCurrentState < states.size() ? nCurrentState : 0;
        const int texts = states.isEmpty() ? languages : int(states.at(current).texts.size());
        if (texts != languages) {
            nCurrentLanguage = qint16(qBound(0, shownLanguage, languages - 1));
            // Taken as a copy before the loop, so the added texts share one look whatever the loop
            // changes.
            const MessageTextRecord model = modelRecord();
            for (int j = 0; j < states.size(); ++j) {
                MessageStateRecord &s = states[j];
                // In a two-language project a state with three texts loses the third. State 1 with
                // a single text gains a second one reading "1", and its own colours and pattern go
                // back to the defaults.
                if (s.texts.size() > languages) {
                    s.texts.resize(languages);
                    continue;
                }
                if (s.texts.size() == languages)
                    continue;
                s.frameColor = kStateFrame;
                s.foreColor = kWhite;
                s.backColor = kWhite;
                s.nPattern = 1;
                while (s.texts.size() < languages) {
                    MessageTextRecord r = model;
                    r.nStateValue = qint16(j);
                    r.sText = QString::number(j);
                    s.texts.append(r);
                }
            }
        }
    } else {
        // A new display starts with states 0 and 1, each showing its number in every language, and
        // with movement off.
        nCurrentState = 0;
        sSpare.clear();
        b32Bit = false;
        nStateCount = 2;
        nMoveDirection = 0;
        nMoveSpeed = 5;
        nCurrentLanguage = qint16(qMax(0, ui->lanCombox->currentIndex()));
        monitorAddress = AddressText::defaultAddress(false);
        states.clear();
        const bool sevenInch = project.systemParams && PanelModel::isSevenInch(project.systemParams->sSizeText);
        for (int i = 0; i < 2; ++i) {
            MessageStateRecord s;
            for (int l = 0; l < languages; ++l) {
                MessageTextRecord r;
                r.nStateValue = qint16(i);
                r.sText = QString::number(i);
                r.sFontName = tr("宋体");
                // findText() gives -1 for a font the combo lacks, and the first entry is used
                // instead.
                r.nFontIndex = qMax(0, ui->font->findText(r.sFontName));
                r.nFontSize = sevenInch ? 24 : 16;
                s.texts.append(r);
            }
            s.secondTexts = s.texts;
            states.append(s);
        }
    }
    // Both indexes are brought into range before the widgets are filled, since currentRecord()
    // gives null for an index outside the lists.
    if (nCurrentState < 0 || nCurrentState >= states.size())
        nCurrentState = 0;
    if (nCurrentLanguage < 0 || nCurrentLanguage >= languages)
        nCurrentLanguage = 0;

    ui->spinBox_total->setValue(nStateCount);
    ui->comboBox_dataType->setCurrentIndex(b32Bit ? 1 : 0);
    ui->lineEdit_addr->setText(monitorAddress.sShowAddr);
    ui->comboBox_move->setCurrentIndex(nMoveDirection);
    ui->spinBox->setValue(nMoveSpeed);
    showMove();
    const bool sevenInch = project.systemParams && PanelModel::isSevenInch(project.systemParams->sSizeText);
    // This is the size shown when there is no current record; otherwise showStyle() replaces it
    // with the record's own size.
    ui->fontSize->setCurrentIndex(sevenInch ? 2 : 1);
    if (const MessageTextRecord *r = currentRecord())
        showStyle(*r);
    ui->tableWidget->setRowCount(int(states.size()));
    for (int row = 0; row < states.size(); ++row)
        setRowText(row);
    if (const MessageTextRecord *r = currentRecord())
        ui->plainTextEdit->setPlainText(r->sText);
    if (QTableWidgetItem *cell = ui->tableWidget->item(nCurrentState, 1)) {
        ui->tableWidget->setCurrentItem(cell);
        cell->setSelected(true);
    }
    DialogKit::selectIndex(ui->lanCombox, nCurrentLanguage);
    // Last on purpose: from here on a widget change counts as the user's.
    bReady = true;
}

// The speed only matters while the text moves, so its label and field are hidden for direction 0.
// nMoveSpeed itself is kept and shown again when a direction is chosen.
void qMessageShowOne::showMove()
{
    const bool moving = nMoveDirection != 0;
    ui->label_9->setVisible(moving);
    ui->spinBox->setVisible(moving);
    if (moving)
        ui->spinBox->setValue(nMoveSpeed);
}

void qMessageShowOne::showStyle(const MessageTextRecord &r)
{
    // Font, fore, back and frame: this order must match the buttons in setColour(), which indexes
    // shownColours and its buttons by role.
    const QColor colours[4] = {r.fontColor, r.foreColor, r.backColor, r.frameColor};
    QPushButton *buttons[4] = {ui->pushButton_fontColor, ui->pushButton_foreColor, ui->pushButton_bkColor,
                               ui->pushButton_frameColor};
    for (int i = 0; i < 4; ++i) {
        shownColours[i] = colours[i];
        DialogKit::plainSwatch.show(buttons[i], colours[i]);
    }
    // The old value is put back instead of true, because callers that are still filling widgets
    // have bReady off and need it to stay off.
    const bool ready = bReady;
    bReady = false;
    ui->comboBox_style->setCurrentIndex(r.nPattern);
    ui->font->setCurrentIndex(ui->font->findText(r.sFontName));
    // A size or font that the combo does not list gives -1 and leaves it without a selection; the
    // record keeps its value.
    ui->fontSize->setCurrentIndex(ui->fontSize->findText(QString::number(r.nFontSize)));
    bReady = ready;
}

// Fills the number and text cells of one row in the current language. Existing cells are changed
// in place, and new ones are made only for rows that lack them; the table owns those. Without a
// record the row number and an empty text are shown.
void qMessageShowOne::setRowText(int row)
{
    if (row < 0 || row >= states.size())
        return;
    const MessageTextRecord *r = record(row, nCurrentLanguage);
    const QString value = QString::number(r ? r->nStateValue : row);
    const QString text = r ? r->sText : QString();
    if (QTableWidgetItem *cell = ui->tableWidget->item(row, 0))
        cell->setText(value);
    else
        ui->tableWidget->setItem(row, 0, new QTableWidgetItem(value));
    if (QTableWidgetItem *cell = ui->tableWidget->item(row, 1))
        cell->setText(text);
    else
        ui->tableWidget->setItem(row, 1, new QTableWidgetItem(text));
}

// Passes one property of the current record on to every state in the current language, leaving
// other languages alone. The copy function picks the property.
template <typename F> void qMessageShowOne::spread(F copy)
{
    const MessageTextRecord *source = record(nCurrentState, nCurrentLanguage);
    if (!source)
        return;
    // A copy, because the loop also reaches the source record itself.
    const MessageTextRecord from = *source;
    for (int s = 0; s < states.size(); ++s) {
        if (MessageTextRecord *r = record(s, nCurrentLanguage))
            copy(*r, from);
    }
}

// Needs no bReady test: loading sets the combo from b32Bit, so the same value comes back.
void qMessageShowOne::on_comboBox_dataType_currentIndexChanged(int index) { b32Bit = index != 0; }

void qMessageShowOne::on_spinBox_valueChanged(int speed)
{
    if (bReady)
        nMoveSpeed = qint16(speed);
}

void qMessageShowOne::on_comboBox_move_currentIndexChanged(int index)
{
    if (!bReady)
        return;
    nMoveDirection = qint16(qMax(0, index));
    showMove();
}

void qMessageShowOne::on_pushButton_addr_clicked()
{
    if (!bReady)
        return;
    // The entry works on a copy, so an address the user does not confirm leaves monitorAddress as
    // it was.
    PlcAddress scratch = monitorAddress;
    if (DialogKit::enterAddress(&scratch, 1, this, ui->lineEdit_addr))
        monitorAddress = scratch;
}

// Going from 2 states to 4 adds states numbered 2 and 3; going from 5 to 3 drops the last two and
// makes state 2 current. Counts below 1 are ignored, so at least one state remains.
void qMessageShowOne::on_spinBox_total_valueChanged(int count)
{
    if (!bReady || count < 1)
        return;
    ui->tableWidget->setRowCount(count);
    if (count != nStateCount) {
        nStateCount = qint16(count);
        if (count < states.size()) {
            states.resize(count);
            nCurrentState = count - 1;
        } else {
            for (int k = int(states.size()); k < count; ++k)
                states.append(newState(k));
        }
        for (int row = 0; row < count; ++row)
            setRowText(row);
        // The edit and the style widgets follow the state the preview now shows.
        selectState(qBound(0, nCurrentState, count - 1), false);
    }
    emit changeCondition();
}

// Makes a state current and shows its style and text without writing anything back. It emits
// nothing itself, so callers send changeCondition once they are done.
void qMessageShowOne::selectState(int state, bool focusText)
{
    if (state < 0 || state >= states.size())
        return;
    nCurrentState = state;
    const MessageTextRecord *r = currentRecord();
    if (!r)
        return;
    const MessageStateRecord &s = states.at(state);
    const bool ready = bReady;
    bReady = false;
    if (project.loadedVersion < kProjectVersion) {
        // Projects of older versions kept one look per state.
        MessageTextRecord look = *r;
        look.frameColor = s.frameColor;
        look.foreColor = s.foreColor;
        look.backColor = s.backColor;
        look.nPattern = s.nPattern;
        showStyle(look);
    } else {
        showStyle(*r);
        ui->font->setCurrentIndex(r->nFontIndex >= 0 && r->nFontIndex < ui->font->count() ? r->nFontIndex : -1);
    }
    ui->font->setCurrentIndex(ui->font->findText(r->sFontName));
    ui->plainTextEdit->setPlainText(r->sText);
    bReady = ready;
    if (focusText) {
        ui->plainTextEdit->selectAll();
        ui->plainTextEdit->setFocus();
    }
    if (QTableWidgetItem *cell = ui->tableWidget->item(state, 1))
        ui->tableWidget->setCurrentItem(cell);
}

void qMessageShowOne::on_tableWidget_cellClicked(int row, int)
{
    if (!bReady)
        return;
    selectState(row);
    emit changeCondition();
}

// Shows the whole table, style and text in another language. Where the current state has no text
// in it, the edit is emptied and the style widgets stay as they were.
void qMessageShowOne::on_lanCombox_currentIndexChanged(int index)
{
    if (!bReady || index < 0)
        return;
    nCurrentLanguage = qint16(index);
    const MessageTextRecord *r = currentRecord();
    // Without this, setPlainText() below would run the text slot in the middle of the switch and
    // announce a change for each step instead of one at the end.
    bReady = false;
    if (r)
        showStyle(*r);
    for (int row = 0; row < states.size(); ++row)
        setRowText(row);
    ui->plainTextEdit->setPlainText(r ? r->sText : QString());
    bReady = true;
    emit changeCondition();
}

// Writes each keystroke to the current record and its table row, so the list and the preview
// follow the typing.
void qMessageShowOne::on_plainTextEdit_textChanged()
{
    if (!bReady)
        return;
    if (MessageTextRecord *r = record(nCurrentState, nCurrentLanguage)) {
        r->sText = ui->plainTextEdit->toPlainText();
        setRowText(nCurrentState);
    }
    emit changeCondition();
}

void qMessageShowOne::on_fontSize_currentIndexChanged(int index)
{
    if (!bReady)
        return;
    // Index 3 stores 48 in the current record, and spread() then gives it to the other states in
    // this language. Other languages keep their sizes.
    if (index >= 0 && index < int(std::size(kFontSizes))) {
        if (MessageTextRecord *r = record(nCurrentState, nCurrentLanguage))
            r->nFontSize = qint16(kFontSizes[index]);
    }
    spread([](MessageTextRecord &r, const MessageTextRecord &from) { r.nFontSize = from.nFontSize; });
    emit changeCondition();
}

void qMessageShowOne::on_comboBox_style_currentIndexChanged(int index)
{
    if (!bReady || index < 0)
        return;
    // The pattern is kept in two places: in the state, which older projects are shown from, and in
    // the text record. The states' value applies across languages, the records' only to the
    // current one.
    for (MessageStateRecord &s : states)
        s.nPattern = index;
    if (MessageTextRecord *r = record(nCurrentState, nCurrentLanguage))
        r->nPattern = index;
    spread([](MessageTextRecord &r, const MessageTextRecord &from) { r.nPattern = from.nPattern; });
    emit changeCondition();
}

// Stores a colour in every state and in each state's text for the selected language, then
// announces the change once. While the page is not ready, it only updates the swatch and the
// remembered colour.
void qMessageShowOne::setColour(ColourRole role, const QColor &colour)
{
    QPushButton *buttons[4] = {ui->pushButton_fontColor, ui->pushButton_foreColor, ui->pushButton_bkColor,
                               ui->pushButton_frameColor};
    if (!bReady) {
        shownColours[role] = colour;
        DialogKit::plainSwatch.show(buttons[role], colour);
        return;
    }
    // States have no font colour of their own, so FontColour changes nothing in this loop and is
    // kept in the text records alone.
    for (MessageStateRecord &s : states) {
        if (role == ForeColour)
            s.foreColor = colour;
        else if (role == BackColour)
            s.backColor = colour;
        else if (role == FrameColour)
            s.frameColor = colour;
    }
    shownColours[role] = colour;
    DialogKit::plainSwatch.show(buttons[role], colour);
    // The combo names the language to change; nCurrentLanguage stands in when nothing is selected.
    const int language = ui->lanCombox->currentIndex() >= 0 ? ui->lanCombox->currentIndex() : nCurrentLanguage;
    // Returns a reference to the member for the role, so one lambda serves both assignments below;
    // default covers the frame colour.
    const auto field = [role](MessageTextRecord &r) -> QColor & {
        switch (role) {
        case FontColour: return r.fontColor;
        case ForeColour: return r.foreColor;
        case BackColour: return r.backColor;
        default: return r.frameColor;
        }
    };
    if (MessageTextRecord *r = record(nCurrentState, language)) {
        field(*r) = colour;
        for (int s = 0; s < states.size(); ++s) {
            if (MessageTextRecord *other = record(s, language))
                field(*other) = colour;
        }
    }
    emit changeCondition();
}

// These setters apply a colour directly, without the colour dialog that the clicked slots open
// through pickColour().
void qMessageShowOne::set_pushButton_fontColor(const QColor &colour) { setColour(FontColour, colour); }
void qMessageShowOne::set_pushButton_foreColor(const QColor &colour) { setColour(ForeColour, colour); }
void qMessageShowOne::set_pushButton_bkColor(const QColor &colour) { setColour(BackColour, colour); }
void qMessageShowOne::set_pushButton_frameColor(const QColor &colour) { setColour(FrameColour, colour); }

void qMessageShowOne::pickColour(ColourRole role)
{
    QColor chosen;
    // The choice starts from the colour now on the swatch. If none is confirmed, neither the
    // records nor the swatch change.
    if (DialogKit::chooseColor(shownColours[role], &chosen, this))
        setColour(role, chosen);
}

void qMessageShowOne::on_pushButton_fontColor_clicked() { pickColour(FontColour); }
void qMessageShowOne::on_pushButton_foreColor_clicked() { pickColour(ForeColour); }
void qMessageShowOne::on_pushButton_bkColor_clicked() { pickColour(BackColour); }
void qMessageShowOne::on_pushButton_frameColor_clicked() { pickColour(FrameColour); }
