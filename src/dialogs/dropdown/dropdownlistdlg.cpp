/*
 * Runs the settings dialog of a drop-down list control and builds a new control item from what the
 * user entered. Loading copies the given item's values, or defaults, into members and form fields;
 * the handlers then edit those copies, and OK checks them, fills a fresh item and draws its
 * picture from the same members. The state table is only a view of the state list: a line edit
 * placed in the current cell writes back into the list when it finishes. The finished item stays
 * with the dialog until it is taken, and is deleted with the dialog otherwise.
 */
#include "dialogs/dropdown/dropdownlistdlg.h"
#include "format/controlpara.h"
#include "ui_dropdownlistdlg.h"

#include "core/doublevalidator.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/dialogkit.h"
#include "dialogs/switch/macrolist.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/switch/switchdlg.h"
#include "editor/itemdialogs.h"
#include "items/qfoldlineitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/project.h"

#include "format/dropdown.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPainterPath>
#include <QTableWidgetItem>
#include <QApplication>
#include <QKeyEvent>

namespace {
// Shared by the four edge lines and the frame of the control's picture, so that they match.
const QColor kOutline(127, 157, 185);
} // namespace

// Limits of a state's value for an entry of the data type list, counted from 0 in the order that
// translate() names them. The cell validator and the OK check both read this table, so a type
// changed here changes in both. Type 4 (16-bit BCD) stops at 9999, not 65535, as four decimal
// digits fill the word. An index of -1, when no type is current, takes the default range.
DropDownListDlg::Range DropDownListDlg::rangeOf(int dataType)
{
    switch (dataType) {
    case 0: return {0, 65535, 5};
    case 1: return {0, 4294967295.0, 5};
    case 2: return {-32768, 32767, 5};
    case 4: return {0, 9999, 4};
    case 5: return {0, 99999999, 8};
    default: return {-2147483648.0, 2147483647.0, 5};   // 3 and 6
    }
}

// The order matters: the security page and the macro list must exist before loadFromItem(), which
// fills the one and selects in the other. An item that is null or of another kind comes out of the
// cast as null and gives the defaults.
DropDownListDlg::DropDownListDlg(QGraphicsItem *item, Project &p, QWidget *parent)
    : QDialog(parent), ui(new Ui::DropDownListDlg), project(p)
{
    ui->setupUi(this);
    setFixedSize(size());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(224, 237, 254));
    setPalette(palette);
    setAutoFillBackground(true);

    securityPage = new SecurityWidget(project, this);
    ui->tabWidget->addTab(securityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    ui->tabWidget->setCurrentIndex(0);
    setWindowTitle(englishUi ? tr("DropDownList") : tr("下拉框"));
    if (englishUi)
        translate();
    MacroList::fill(ui->comboBox_macroIndex, project);
    ui->tableWidget->verticalHeader()->hide();
    ui->tableWidget->horizontalHeader()->setStretchLastSection(true);
    loadFromItem(dynamic_cast<DropDownListItem *>(item));
    // From here on the guarded handlers act. While loading they must not, since setting the spin
    // box would otherwise resize the state list and rebuild the table.
    initialised = true;
}

DropDownListDlg::~DropDownListDlg()
{
    // Holds an item only when OK built one that takeResult() has not handed out; deleting null
    // does nothing.
    delete newItem;
    delete ui;
}

// The form's English twins for a dialog built before the catalogue is loaded; texts the
// catalogue has no English for stay Chinese in both languages.
void DropDownListDlg::translate()
{
    ui->label_text_color->setText(tr("TextColor"));
    ui->alignment_comboBox->setItemText(1, tr("AlignRight"));
    ui->alignment_comboBox->setItemText(2, tr("centered"));
    ui->label_direction->setText(tr("Direction:"));
    ui->direction_comboBox->setItemText(0, tr("Down"));
    ui->direction_comboBox->setItemText(1, tr("Up"));
    // The order must stay that of the list's entries, because the index itself is stored as the
    // data type and selects the case in rangeOf().
    const QStringList types = {tr("16-Bit Unsigned Int"), tr("32-Bit Unsigned Int"), tr("16-Bit Signed Int"),
                               tr("32-Bit Signed Int"), tr("16-Bit BCD"), tr("32-Bit BCD"), tr("32-Bit Float")};
    for (int i = 0; i < types.size(); ++i)
        ui->comboBox_dataType->setItemText(i, types.at(i));
    ui->macro_groupBox->setTitle(tr("Macro"));
    ui->check_macro_down->setText(tr("Use Macro"));
    ui->btn_writeMacro->setText(tr("Write Macro"));
    ui->tableWidget->horizontalHeaderItem(1)->setText(tr("Data"));
    ui->m_cancelBtn->setText(tr("Cancel"));
    ui->m_helpBtn->setText(tr("Help"));
}

// Rebuilds the whole table from the state list, so texts must already be in the list to survive
// it. Called after loading and whenever the number of states changes.
void DropDownListDlg::fillTable()
{
    // Going through zero rows removes every old cell and its editor; setting the new count alone
    // would keep the editors of the rows that remain.
    ui->tableWidget->setRowCount(0);
    ui->tableWidget->setRowCount(int(states.size()));
    for (int row = 0; row < states.size(); ++row) {
        const DropDownState &s = states.at(row);
        auto *number = new QTableWidgetItem(QString::number(s.number));
        // Without flags the number column can be neither selected nor edited.
        number->setFlags(Qt::NoItemFlags);
        ui->tableWidget->setItem(row, 0, number);
        ui->tableWidget->setItem(row, 1, new QTableWidgetItem(s.valueText));
        // value(0) gives an empty string for a state that has no texts, where at(0) would be out
        // of range.
        ui->tableWidget->setItem(row, 2, new QTableWidgetItem(s.texts.value(0)));
    }
    ui->tableWidget->setColumnWidth(0, 30);
    // The old rows took their cell editors with them.
    cellEditor = nullptr;
    // No cell is being edited now; shit() returns early on a negative row.
    editRow = -1;
    editColumn = -1;
}

// Sets both the members and the widgets, since the guarded handlers are still silent and will not
// carry a widget's value over to its member.
void DropDownListDlg::loadFromItem(DropDownListItem *item)
{
    if (item) {
        wordAddress = item->wordAddress;
        ui->edit_operatingAddr->setText(wordAddress.sShowAddr);
        backColor = item->backColor;
        textColor = item->textColor;
        direction = item->direction;
        reservedValue = item->reservedValue;
        states = item->states;
        styles = item->styles;
        // At least one style must exist: first() is called below, and the size and alignment
        // handlers change nothing in an empty list.
        if (styles.isEmpty())
            styles.append(DropDownStyle());
        useMacro = item->useMacro;
        DialogKit::selectIndex(ui->comboBox_dataType, item->dataType);
        ui->check_macro_down->setChecked(useMacro);
        // Needs both the switch and a name; a stored name with the switch off is not selected.
        const bool named = useMacro && !item->macroName.isEmpty();
        if (named)
            MacroList::select(ui->comboBox_macroIndex, item->macroName);
        ui->comboBox_macroIndex->setEnabled(named);
        ui->btn_writeMacro->setEnabled(named);
        // Only the displayed count is bounded here, to 2 up to kMaxStates; the states stay as they
        // were loaded.
        ui->spinBox->setValue(qBound(2, item->stateCount, DropDownListItem::kMaxStates));
        ui->fontSize_spinBox->setValue(styles.first().fontSize);
        DialogKit::selectIndex(ui->alignment_comboBox, styles.first().alignment);
        DialogKit::selectIndex(ui->direction_comboBox, direction);
        securityPage->loadFromItem(item);
    } else {
        wordAddress = PlcAddress();
        // The address text matches the field; the address proper is parsed from the field when OK
        // calls checkAddress().
        wordAddress.sShowAddr = QStringLiteral("LW0");
        ui->edit_operatingAddr->setText(QStringLiteral("LW0"));
        DropDownStyle style;
        style.alignment = 2;
        style.fontSize = 16;
        style.color = QColor(255, 255, 255);
        styles = {style};
        states.clear();
        // Two states, the fewest the count handler accepts: values "0" and "1" with texts
        // "state_0" and "state_1".
        for (int i = 0; i < 2; ++i)
            states.append({i, QString::number(i), {QStringLiteral("state_") + QString::number(i)}});
        backColor = QColor(100, 100, 100);
        textColor = QColor(255, 255, 255);
        useMacro = false;
        direction = 0;
        reservedValue = 0;
        ui->fontSize_spinBox->setValue(16);
        ui->alignment_comboBox->setCurrentIndex(2);
        ui->direction_comboBox->setCurrentIndex(0);
        ui->comboBox_macroIndex->setEnabled(false);
        ui->btn_writeMacro->setEnabled(false);
        securityPage->loadFromItem(nullptr);
    }
    DialogKit::plainSwatch.show(ui->back_color_btn, backColor);
    DialogKit::plainSwatch.show(ui->text_color_btn, textColor);
    fillTable();
}

void DropDownListDlg::on_fontSize_spinBox_valueChanged(int size)
{
    // Only the first style is edited; further styles of a loaded item go back into the new one
    // unchanged.
    if (initialised && !styles.isEmpty())
        styles.first().fontSize = qint16(size);
}

void DropDownListDlg::on_alignment_comboBox_activated(int index)
{
    if (initialised && !styles.isEmpty())
        styles.first().alignment = qint16(index);
}

void DropDownListDlg::on_direction_comboBox_activated(int index)
{
    if (initialised)
        direction = qint16(index);
}

// Fits the state list to the count, working at its end so that the earlier states keep their
// values and texts. States cut off are gone: raising the count again brings defaults, not the old
// texts.
void DropDownListDlg::on_spinBox_valueChanged(int count)
{
    if (!initialised || count < 2)
        return;
    while (states.size() > count)
        states.removeLast();
    // From 2 states to 4 this appends numbers 2 and 3, with values "2" and "3" and texts "state_2"
    // and "state_3".
    while (states.size() < count) {
        const int i = int(states.size());
        states.append({i, QString::number(i), {QStringLiteral("state_") + QString::number(i)}});
    }
    fillTable();
}

// Puts a line edit into the value or text cell that became current. The row is -1 when the table
// loses its current cell, as when fillTable() empties it, and the number column is never edited.
void DropDownListDlg::on_tableWidget_currentCellChanged(int row, int column, int, int)
{
    if (!initialised || row < 0 || row >= states.size() || (column != 1 && column != 2))
        return;
    editRow = row;
    editColumn = column;
    // Created without a parent; setCellWidget() below hands it to the table, which deletes it with
    // its row or when another widget replaces it in the cell.
    cellEditor = new QLineEdit;
    cellEditor->resize(ui->tableWidget->columnWidth(column), ui->tableWidget->rowHeight(row));
    if (QTableWidgetItem *cell = ui->tableWidget->item(row, column))
        cellEditor->setText(cell->text());
    if (column == 1) {
        // Only values are bound to the data type; texts in column 2 take any input.
        const Range range = rangeOf(ui->comboBox_dataType->currentIndex());
        cellEditor->setValidator(new DoubleValidator(range.bottom, range.top, range.decimals, cellEditor));
    }
    connect(cellEditor, &QLineEdit::editingFinished, this, &DropDownListDlg::shit);
    ui->tableWidget->setCellWidget(row, column, cellEditor);
}

void DropDownListDlg::keyPressEvent(QKeyEvent *event)
{
    // Enter in a cell editor finishes the cell, not the dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && ui->tableWidget->isAncestorOf(QApplication::focusWidget())) {
        event->accept();
        return;
    }
    // With the focus outside the table, Enter and the other keys keep their usual dialog meaning.
    QDialog::keyPressEvent(event);
}

// The cell editor's text goes into its state; the editor stays in the cell.
void DropDownListDlg::shit()
{
    // The sender is asked first because editors stay in their cells, so several may exist while
    // cellEditor names only the latest.
    auto *editor = qobject_cast<QLineEdit *>(sender());
    if (!editor)
        editor = cellEditor;
    if (!editor || editRow < 0 || editRow >= states.size())
        return;
    // A finished editor that is no longer the current one still belongs to its own cell.
    int row = editRow;
    // Example: the editor in row 0, column 1 finishes after the current cell moved to row 1,
    // column 2. The members then say (1, 2), but the search finds the editor at (0, 1) and its
    // text goes there.
    int column = editColumn;
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        for (int c = 1; c <= 2; ++c) {
            if (ui->tableWidget->cellWidget(r, c) == editor) {
                row = r;
                column = c;
            }
        }
    }
    if (row >= states.size())
        return;
    if (column == 1)
        states[row].valueText = editor->text();
    else if (column == 2) {
        // Only the first text of a state is edited here, and a state without texts gets one to
        // hold it.
        if (states[row].texts.isEmpty())
            states[row].texts.append(QString());
        states[row].texts[0] = editor->text();
    }
    // The item under the editor is kept equal to the state, as the next editor opened on this cell
    // takes its starting text from it.
    if (QTableWidgetItem *cell = ui->tableWidget->item(row, column))
        cell->setText(editor->text());
}

void DropDownListDlg::on_back_color_btn_clicked()
{
    QColor chosen;
    if (DialogKit::chooseColor(backColor, &chosen, this)) {
        backColor = chosen;
        DialogKit::plainSwatch.show(ui->back_color_btn, chosen);
    }
}

void DropDownListDlg::on_text_color_btn_clicked()
{
    QColor chosen;
    if (DialogKit::chooseColor(textColor, &chosen, this)) {
        textColor = chosen;
        DialogKit::plainSwatch.show(ui->text_color_btn, chosen);
    }
}

// Gives the open value editor the new type's limits. Values already in the state list are not
// touched; OK checks them all against the type chosen then.
void DropDownListDlg::on_comboBox_dataType_currentIndexChanged(int index)
{
    if (cellEditor && editColumn == 1) {
        const Range range = rangeOf(index);
        cellEditor->setValidator(new DoubleValidator(range.bottom, range.top, range.decimals, cellEditor));
    }
}

void DropDownListDlg::on_btn_wordAddr_clicked()
{
    // The keypad works on a copy, and the member follows only on confirmation. Text typed into the
    // field by hand reaches the member at OK.
    PlcAddress scratch = wordAddress;
    if (DialogKit::enterAddress(&scratch, 1, this, ui->edit_operatingAddr))
        wordAddress = scratch;
}

void DropDownListDlg::on_check_macro_down_clicked(bool on)
{
    ui->btn_writeMacro->setEnabled(on);
    ui->comboBox_macroIndex->setEnabled(on);
    useMacro = on;
}

void DropDownListDlg::on_btn_writeMacro_clicked()
{
    MacroList::writeKeepingChoice(project, this, englishUi ? tr("Add Macro") : tr("添加宏"), ui->comboBox_macroIndex,
                                  ui->comboBox_macroIndex->currentText());
}

void DropDownListDlg::say(const QString &title, const QString &text)
{
    VtlDialogs::ask(this, QMessageBox::Information, title, text, QMessageBox::Ok);
}

// Checks the address, the state values, the macro and the security page in turn; the first refusal
// returns with the dialog still open and no new item built.
void DropDownListDlg::on_m_okBtn_clicked()
{
    if (!DialogKit::checkAddress(project, &wordAddress, tr("字地址"), ui->edit_operatingAddr, 1, this)) {
        ui->edit_operatingAddr->setFocus();
        return;
    }
    const int type = ui->comboBox_dataType->currentIndex();
    const Range range = rangeOf(type);
    for (int i = 0; i < states.size(); ++i) {
        // Whole numbers are checked against the type's range; other texts count as 0.
        bool ok = false;
        const qint64 value = states.at(i).valueText.toLongLong(&ok);
        // For type 0, "70000" is refused and "65535" passes. "abc" counts as 0, which lies within
        // every range. The message numbers the states from 0, like the table's first column.
        const double checked = ok ? double(value) : 0.0;
        if (checked < range.bottom || checked > range.top) {
            say(tr("错误"), tr("状态值") + QString::number(i) + tr("超出范围"));
            return;
        }
    }
    // A ticked macro must name one the panel can run.
    if (useMacro && ui->comboBox_macroIndex->currentText().isEmpty()) {
        say(englishUi ? tr("Error") : tr("错误"), englishUi ? tr("Choose a compiled macro") : tr("请选择一个已编译的宏"));
        return;
    }
    if (!securityPage->savePage())
        return;
    // Frees an item built earlier and never taken, before its pointer is overwritten.
    delete newItem;
    newItem = new DropDownListItem();
    newItem->setSecurityInfo(securityPage->securityInfo());
    DropDownListAttr a;
    // The spin box and the state list agree after any change of the count, because its handler
    // resizes the list.
    a.stateCount = ui->spinBox->value();
    a.dataType = type;
    a.wordAddress = wordAddress;
    a.backColor = backColor;
    a.textColor = textColor;
    a.direction = direction;
    a.reservedValue = reservedValue;
    a.useMacro = useMacro;
    // The current name is stored even with the macro switched off; useMacro travels beside it, and
    // loadFromItem() looks at both.
    a.macroName = ui->comboBox_macroIndex->currentText();
    a.states = states;
    a.styles = styles;
    newItem->setAttributes(a);
    buildControlPicture(newItem);
    // Ends the dialog as Accepted, the one result after which registerDialogs() takes the item.
    QDialog::accept();
}

// Draws the closed list as child parts of the item, 108 wide, from the dialog's members. The Z
// values stack them: edges at the default 0, frame 1, button 2, text 3, arrow 4.
void DropDownListDlg::buildControlPicture(DropDownListItem *item) const
{
    // The group owns each part once added. Parts are not selectable, so that the control is
    // selected as a whole.
    const auto add = [item](QGraphicsItem *part) {
        item->addToGroup(part);
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    };
    // The panel draws the shown entry's text centred in the box in a font of its own: the box is
    // made high enough for that font, and the editor shows the first entry's text as the panel does.
    const int size = styles.isEmpty() ? 16 : styles.first().fontSize;
    const int font = dropdown_font_pixels(size);
    // Never lower than 18: a font of 10 pixels gives 18, one of 20 gives 22. The 2 extra leave the
    // text box, inset by 1 on each side, at least as high as the font.
    const qreal h = qMax(18, font + 2);
    const QLineF edges[] = {{0, 0, 108, 0}, {0, 0, 0, h}, {108, 0, 108, h}, {0, h, 108, h}};
    for (const QLineF &e : edges) {
        QPainterPath path;
        path.moveTo(e.p1());
        path.lineTo(e.p2());
        auto *line = new QLineItem(path, nullptr);
        line->setLineColor(kOutline);
        add(line);
    }
    auto *frame = new QRectItem(QRectF(0, 0, 108, h), nullptr);
    frame->setName(QStringLiteral("mFrameRect"));
    frame->setLineColor(kOutline);
    frame->setPattern(1);
    frame->setBackColor(backColor);
    frame->setZValue(1);
    add(frame);
    // Covers the right end, from 84 to 108, over the frame.
    auto *button = new QRectItem(QRectF(84, 0, 24, h), nullptr);
    button->setName(QStringLiteral("mBackRect"));
    button->setBackColor(QColor(100, 200, 200));
    button->setLineType(0);
    button->setZValue(2);
    add(button);
    QPainterPath arrow;
    // A triangle pointing down, from 85 to 107 and so just inside the button. It is fixed: neither
    // the direction setting nor the height moves it.
    arrow.moveTo(85, 2);
    arrow.lineTo(96, 9);
    arrow.lineTo(107, 2);
    arrow.lineTo(85, 2);
    auto *line = new QFoldLineItem(arrow, nullptr);
    line->setName(QStringLiteral("mLine"));
    line->setLineType(1);
    line->setLineWidth(2);
    line->setLineColor(QColor(0, 0, 0));
    line->setZValue(4);
    add(line);
    // Either list may be empty; the picture then has an empty text.
    const QString first = states.isEmpty() || states.first().texts.isEmpty() ? QString() : states.first().texts.first();
    auto *text = new QSimpleTextItem(QRectF(1, 1, 106, h - 2), first);
    text->setName(QStringLiteral("mText"));
    text->setPixelSize(font);
    text->setTextColor(textColor);
    text->setAlignment(5);
    text->setFrameVisible(false);
    text->setZValue(3);
    add(text);
}

void DropDownListDlg::on_m_cancelBtn_clicked() { close(); }

void DropDownListDlg::on_m_helpBtn_clicked() { HelpRequest::show(this, 39); }

// Hands the item over: the caller must delete it or pass it on, and a second call gives null.
// Without this call the destructor deletes the item.
QGraphicsItem *DropDownListDlg::takeResult()
{
    QGraphicsItem *item = newItem;
    newItem = nullptr;
    return item;
}

// Registers the function that opens this dialog for drop-down controls. It returns a new item that
// the caller owns, or null when the dialog was not accepted.
void DropDownListDlg::registerDialogs()
{
    ItemDialogs::setControlDialog(KIND_DROPDOWN, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        DropDownListDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        // Must be taken before the local dialog goes out of scope, since its destructor would
        // delete the item.
        return dialog.takeResult();
    });
}
