/*
 * Edits an alarm bar in two layers: the picture, changed at once through property paths, and the
 * bar's own setting fields, written together by applyToItem(). loadFromItem() must come first, as
 * it creates the bar both layers belong to. Colours pass through showColour(), which keeps them in
 * an array that applyToItem() later reads, so the swatches are for display only. Fields without a
 * widget are held in members between loading and applying.
 */
#include "dialogs/alarmbar/qdynalarmbargendlg.h"
#include "ui_qdynalarmbargendlg.h"

#include "controls/alarmbar/alarmbar.h"
#include "core/colortext.h"
#include "items/securityinfo.h"
#include "dialogs/dialogkit.h"
#include "items/itempropertyeditor.h"

#include <QButtonGroup>

namespace {
// Indexed by the row of the size list. The picture takes its size from here but the stored setting
// takes the row's text, so the two agree only while both are in the same order.
const int kSizes[] = {12, 16, 24, 48, 64};
}

QDynAlarmBarGenDlg::QDynAlarmBarGenDlg(QWidget *parent) : QWidget(parent), ui(new Ui::QDynAlarmBarGenDlg)
{
    ui->setupUi(this);
    ColorText::fillPatternCombo(ui->Pattern);
    // The button ids are the values stored in the bar's direction and order, so changing them
    // changes what saved bars mean.
    directionGroup = new QButtonGroup(this);
    directionGroup->addButton(ui->Left, 1);
    directionGroup->addButton(ui->Right, 2);
    orderGroup = new QButtonGroup(this);
    orderGroup->addButton(ui->Time, 1);
    orderGroup->addButton(ui->Time_Re, 2);
    // Set last: filling the widgets above may already fire the index slots, which do nothing until
    // the page is complete.
    ready = true;
}

QDynAlarmBarGenDlg::~QDynAlarmBarGenDlg() { delete ui; }

QPushButton *QDynAlarmBarGenDlg::colourButton(Colour which) const
{
    switch (which) {
    case Frame: return ui->Frame_Color;
    case Back: return ui->BG_Color;
    case Fore: return ui->FG_Color;
    // Text falls here, which also gives every path a return value.
    default: return ui->Text_Color;
    }
}

void QDynAlarmBarGenDlg::showColour(Colour which, const QColor &colour)
{
    colours[which] = colour;
    DialogKit::plainSwatch.show(colourButton(which), colour);
}

void QDynAlarmBarGenDlg::setBarProperty(const QString &path, const QVariant &value)
{
    if (!bar)
        return;
    ItemPropertyEditor(bar).setProperty(path, value);
}

void QDynAlarmBarGenDlg::loadFromItem(QGraphicsItem *item)
{
    // The cast gives null for a null item and for an item of another type, so both lead to a new
    // bar below.
    const auto *edited = dynamic_cast<AlarmBar *>(item);
    if (edited) {
        // The copy is in place before the widgets are set, because their change slots write to it.
        bar = static_cast<AlarmBar *>(const_cast<AlarmBar *>(edited)->Clone());
        showColour(Frame, bar->frameColor);
        showColour(Fore, bar->foreColor);
        showColour(Back, bar->backColor);
        showColour(Text, bar->textColor);
        ui->Pattern->setCurrentIndex(bar->pattern);
        // A size missing from the list gives -1, no selection, and applyToItem() then stores 0 for
        // it.
        ui->FontSize->setCurrentIndex(
            ui->FontSize->findText(QString::number(bar->fontSize), Qt::MatchExactly | Qt::MatchCaseSensitive));
        ui->Speed->setValue(bar->speed);
        // A value other than 1 or 2 has no button, and the form's own choice is left standing.
        if (QAbstractButton *b = directionGroup->button(bar->direction))
            b->setChecked(true);
        if (QAbstractButton *b = orderGroup->button(bar->order))
            b->setChecked(true);
        reserved1 = bar->reserved1;
        reserved9 = bar->reserved9;
        reserved10 = bar->reserved10;
        allGroups = bar->groupSet;
        groupNames = bar->groupNames;
        return;
    }
    bar = new AlarmBar;
    bar->createDefaultPicture();
    setBarProperty(QStringLiteral("mText.Text"), QStringLiteral("Sample Message"));
    // These calls set the swatches and the kept colours only; they do not touch the picture.
    showColour(Frame, QColor(224, 224, 224));
    showColour(Fore, QColor(0, 0, 0));
    showColour(Back, QColor(192, 192, 192));
    showColour(Text, QColor(0, 0, 0));
    // Row 1 is 16 in kSizes.
    ui->FontSize->setCurrentIndex(1);
    ui->Left->setChecked(true);
    ui->Time->setChecked(true);
    allGroups = true;
}

// Overwrites the bar's setting fields from the widgets and kept members. The picture needs nothing
// here, since the slots have kept it up to date.
void QDynAlarmBarGenDlg::applyToItem(const SecurityInfo &access)
{
    if (!bar)
        return;
    bar->reserved1 = reserved1;
    bar->frameColor = colours[Frame];
    bar->foreColor = colours[Fore];
    bar->backColor = colours[Back];
    bar->textColor = colours[Text];
    bar->pattern = ui->Pattern->currentIndex();
    bar->fontSize = ui->FontSize->currentIndex() >= 0 ? ui->FontSize->currentText().toInt() : 0;
    bar->groupSet = allGroups;
    bar->reserved9 = reserved9;
    bar->reserved10 = reserved10;
    bar->speed = ui->Speed->value();
    // checkedId() is -1 when no button is checked; the bar stores 0 for that.
    bar->direction = directionGroup->checkedId() < 0 ? 0 : directionGroup->checkedId();
    bar->order = orderGroup->checkedId() < 0 ? 0 : orderGroup->checkedId();
    // With all groups chosen the names are left alone, so a copied bar keeps whatever names it
    // had.
    if (!allGroups)
        bar->groupNames = groupNames;
    bar->setSecurityInfo(access);
}

// Updates the swatch and the picture together; the bar's frameColor field follows only in
// applyToItem(). The other three colour setters work the same way on their own part of the
// picture.
void QDynAlarmBarGenDlg::setFrameColor(const QColor &colour)
{
    showColour(Frame, colour);
    setBarProperty(QStringLiteral("mFramRect.BackColor"), ColorText::colorToString(colour));
}

void QDynAlarmBarGenDlg::setBGColor(const QColor &colour)
{
    showColour(Back, colour);
    setBarProperty(QStringLiteral("mBackRect.BackColor"), ColorText::colorToString(colour));
}

void QDynAlarmBarGenDlg::setFGColor(const QColor &colour)
{
    showColour(Fore, colour);
    setBarProperty(QStringLiteral("mBackRect.FrontColor"), ColorText::colorToString(colour));
}

void QDynAlarmBarGenDlg::setTextColor(const QColor &colour)
{
    showColour(Text, colour);
    setBarProperty(QStringLiteral("mText.FontColor"), ColorText::colorToString(colour));
}

void QDynAlarmBarGenDlg::on_Frame_Color_clicked()
{
    QColor chosen;
    // The colour changes only when chooseColor() reports a choice; otherwise swatch and picture
    // stay as they were.
    if (DialogKit::chooseColor(colours[Frame], &chosen, this))
        setFrameColor(chosen);
}

void QDynAlarmBarGenDlg::on_BG_Color_clicked()
{
    QColor chosen;
    if (DialogKit::chooseColor(colours[Back], &chosen, this))
        setBGColor(chosen);
}

void QDynAlarmBarGenDlg::on_FG_Color_clicked()
{
    QColor chosen;
    if (DialogKit::chooseColor(colours[Fore], &chosen, this))
        setFGColor(chosen);
}

void QDynAlarmBarGenDlg::on_Text_Color_clicked()
{
    QColor chosen;
    if (DialogKit::chooseColor(colours[Text], &chosen, this))
        setTextColor(chosen);
}

void QDynAlarmBarGenDlg::on_FontSize_currentIndexChanged(int index)
{
    if (!ready)
        return;
    // No size chosen leaves the picture's text as it is; the record then stores 0.
    if (index >= 0 && index < int(std::size(kSizes)))
        setBarProperty(QStringLiteral("mText.FontSize"), kSizes[index]);
}

void QDynAlarmBarGenDlg::on_Pattern_currentIndexChanged(int index)
{
    if (!ready || !bar)
        return;
    setBarProperty(QStringLiteral("mBackRect.Pattern"), index);
    // The background takes the exact pattern, while the frame and the unit only tell none from
    // some: index 5 gives mBackRect 5 but mFramRect and the unit 1, and index 0 gives 0 to all
    // three.
    const int framePattern = index == 0 ? 0 : 1;
    setBarProperty(QStringLiteral("mFramRect.Pattern"), framePattern);
    ItemPropertyEditor(bar).setUnitPattern(framePattern);
}
