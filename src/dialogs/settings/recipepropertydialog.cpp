/*
 * Edits one recipe record. The constructor loads it into widgets and a table, the user works on
 * those, and accept() checks them and writes them back. The table holds the names and values, one
 * column per recipe and one row per item; updateRecipeTable() fits it to the spin boxes at
 * opening, on showing the data tab, at OK and after an import, not at each size change. Length,
 * count and data type share one memory budget, so changing one can move the limits of the others
 * through signals. Export only reads the widgets, while import replaces them once the whole file
 * has decoded without fault.
 */
#include "dialogs/settings/recipepropertydialog.h"
#include "ui_recipepropertydialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/lastfolder.h"
#include "core/reciperecords.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/settings/recipecsv.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"
#include "project/project.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpressionValidator>

namespace {

// Where the last recipe table was read or written, else beside the project.
QString recipeStartFolder(const Project &project)
{
    return LastFolder::firstExisting({LastFolder::get(LastFolder::Kind::Recipe), DialogKit::projectFolder(project)});
}

// The CSV file (save true: a new file); empty when cancelled. Its folder is where the next
// one starts.
QString fileChooser(QWidget *parent, bool save, const QString &proposed)
{
    const QString file = save ? VtlDialogs::saveFileName(parent, RecipePropertyDialog::tr("另存为"), proposed,
                                                         QStringLiteral("EXCEL(*.csv)"))
                              : VtlDialogs::openFileName(parent, RecipePropertyDialog::tr("打开"), proposed,
                                                         QStringLiteral("EXCEL(*.csv)"));
    LastFolder::chose(LastFolder::Kind::Recipe, file);
    return file;
}

// What the user is told of each fault of an imported file.
QString recipeFaultText(RecipeCsv::Fault fault)
{
    // The switch has no default label, so a compiler that checks enum switches can point out a
    // Fault added without a text. Damaged and None leave by the break and share the general text
    // at the end.
    switch (fault) {
    case RecipeCsv::Fault::Name:
        return englishUi ? RecipePropertyDialog::tr("Name error, data import failed!")
                         : RecipePropertyDialog::tr("名称有误，数据导入失败！");
    case RecipeCsv::Fault::NameTooLong:
        return englishUi ? RecipePropertyDialog::tr("Recipe name input is too long!")
                         : RecipePropertyDialog::tr("配方名称输入过长！");
    case RecipeCsv::Fault::Description:
        return englishUi ? RecipePropertyDialog::tr("Description error, data import failed!")
                         : RecipePropertyDialog::tr("描述有误，数据导入失败！");
    case RecipeCsv::Fault::DescriptionTooLong:
        return englishUi ? RecipePropertyDialog::tr("Description is too long, data import failed!")
                         : RecipePropertyDialog::tr("描述过长，数据导入失败！");
    case RecipeCsv::Fault::Count:
        return englishUi ? RecipePropertyDialog::tr("Formula is wrong, the total data import failed!")
                         : RecipePropertyDialog::tr("配方总数有误，数据导入失败！");
    case RecipeCsv::Fault::DataType:
        return englishUi ? RecipePropertyDialog::tr("Data classification is wrong, data import failed!")
                         : RecipePropertyDialog::tr("数据类别有误，数据导入失败！");
    case RecipeCsv::Fault::Damaged:
    case RecipeCsv::Fault::None:
        break;
    }
    return englishUi ? RecipePropertyDialog::tr("File is damaged, data import failed!")
                     : RecipePropertyDialog::tr("文件损坏，数据导入失败！");
}

} // namespace

// Ranges are set before values, and values before the connections, so loading the record does not
// run the slots that move the limits. The two update calls at the end then bring the enabled
// states, address texts and limits into line with what was loaded.
RecipePropertyDialog::RecipePropertyDialog(Project &project, RecipeProperty *record, int index, QWidget *parent)
    : QDialog(parent), ui(new Ui::RecipePropertyDialog), m_project(project), m_record(record), m_index(index),
      m_recipeMemWords(RecipeProperty::kRecipeMemWords)
{
    ui->setupUi(this);
    DialogKit::fixSize(this);
    // A spin box clamps each value to its current range, so the ranges must be in place before
    // setValue(). The minimum of 1 also keeps the divisions in the limit slots away from zero.
    ui->nRecipeLen->setRange(1, m_recipeMemWords);
    ui->nRecipeTotalNum->setRange(1, RecipeProperty::kMaxRecipes);
    ui->sRecipeName->setText(record->sRecipeName);
    ui->sDescription->setText(record->sDescription);
    ui->nRecipeLen->setValue(record->nRecipeLen);
    ui->nRecipeTotalNum->setValue(record->nRecipeTotalNum);
    ui->nDataType->setCurrentIndex(record->nDataType);
    ui->bWRecipeToPlc->setChecked(record->bWRecipeToPlc);
    ui->bRRecipeFromPlc->setChecked(record->bRRecipeFromPlc);
    ui->bRaddrSameWaddr->setChecked(record->bRaddrSameWaddr);
    ui->sRecipeRegNum->setText(record->sRecipeRegNum);
    ui->sWRecipeAddr->setText(record->sWRecipeAddr.sShowAddr);
    ui->sRRecipeAddr->setText(record->sRRecipeAddr.sShowAddr);
    // Working copies: the address buttons edit these, and the record keeps its own until accept().
    m_writeAddr = record->sWRecipeAddr;
    m_readAddr = record->sRRecipeAddr;

    ui->lanCombox->clear();
    if (project.systemParams)
        for (const QString &name : std::as_const(project.systemParams->languageNames))
            ui->lanCombox->addItem(name);
    ui->lanCombox->setCurrentIndex(record->curLan);
    installDataValidator();
    ui->sRecipeData->setToolTip(tr("有效字符:0-9"));
    ui->sRecipeData->setMaxLength(21);

    QTableWidget *t = ui->RecipeDataTable;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Creates headers and cells at the loaded size; the loop after it calls setText() on them
    // without a null check.
    updateRecipeTable();
    // A record with fewer names or values than its declared size keeps the defaults there, and
    // surplus ones are ignored. With 3 recipes declared and 2 stored, the third column stays
    // RECIPE3 with zeros.
    for (int j = 0; j < t->columnCount(); ++j) {
        if (j < record->sRowHeadName.size())
            t->horizontalHeaderItem(j)->setText(record->sRowHeadName.at(j));
        if (j >= record->sRecipeData.size())
            continue;
        const QStringList &values = record->sRecipeData.at(j);
        for (int r = 0; r < t->rowCount() && r < values.size(); ++r)
            t->item(r, j)->setText(values.at(r));
    }

    for (QCheckBox *box : {ui->bWRecipeToPlc, ui->bRRecipeFromPlc, ui->bRaddrSameWaddr})
        connect(box, &QCheckBox::toggled, this, &RecipePropertyDialog::updateUIStatus);
    // Slots run in the order of connection: a new length first refreshes the address texts in
    // updateAddrRange() and then the limit of the recipe count.
    connect(ui->nRecipeLen, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nRecipeTotalNum, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nDataType, &QComboBox::currentIndexChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(ui->nRecipeLen, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateRecipeLenMaximum);
    connect(ui->nRecipeTotalNum, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateRecipeTotalNumMaximum);
    connect(ui->CopyButton, &QPushButton::clicked, this, &RecipePropertyDialog::handleCopyRecipe);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &RecipePropertyDialog::handleTabChanged);
    connect(t, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { handleRecipeTableCellChanged(row, column); });
    // textChanged also fires when a selected column's name is loaded into the field, which just
    // writes the same name back. textEdited fires for the user's edits only, so loading a cell's
    // value does not write to the table.
    connect(ui->sRowHeadName, &QLineEdit::textChanged, this, &RecipePropertyDialog::handleRecipeHeadNameChanged);
    connect(ui->sRecipeData, &QLineEdit::textEdited, this, &RecipePropertyDialog::handleRecipeDataChanged);
    connect(ui->ExportButton, &QPushButton::clicked, this, &RecipePropertyDialog::exportCsv);
    connect(ui->ImportButton, &QPushButton::clicked, this, &RecipePropertyDialog::importCsv);
    updateUIStatus();
    updateAddrRange();
}

// Frees only the structure of widget pointers; the widgets are children of the dialog and are
// destroyed with it.
RecipePropertyDialog::~RecipePropertyDialog() { delete ui; }

void RecipePropertyDialog::installDataValidator()
{
    const QString pattern =
        ui->nDataType->currentIndex() == 4 ? QStringLiteral("^[0-9]+(\\.[0-9]{4})?$") : QStringLiteral("[0-9]*");
    // A line edit does not own its validator, so the previous one is deleted here, after the field
    // has been given the new one. Otherwise one more would stay with the dialog at each update.
    // Without a previous validator the delete does nothing.
    const QValidator *old = ui->sRecipeData->validator();
    ui->sRecipeData->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), this));
    delete old;
}

// The read address can be edited only when reading is on and not tied to the write address. When
// it is tied, the field shows the write address as text; m_readAddr is not assigned here.
void RecipePropertyDialog::updateUIStatus()
{
    ui->sWRecipeAddr->setEnabled(ui->bWRecipeToPlc->isChecked());
    const bool read = ui->bRRecipeFromPlc->isChecked() && !ui->bRaddrSameWaddr->isChecked();
    ui->sRRecipeAddr->setEnabled(read);
    ui->pushButton_addrBegin_2->setEnabled(read);
    ui->bRaddrSameWaddr->setEnabled(ui->bRRecipeFromPlc->isChecked());
    if (ui->bRRecipeFromPlc->isChecked() && ui->bRaddrSameWaddr->isChecked())
        ui->sRRecipeAddr->setText(m_writeAddr.sShowAddr);
}

// Limits the recipe count to what fits in memory at the current length. If the memory were 1000
// words, a length of 30 would allow 33 recipes of one-word items or 16 of two-word items. The
// bound keeps the maximum between 1 and kMaxRecipes.
void RecipePropertyDialog::updateRecipeLenMaximum()
{
    const int len = ui->nRecipeLen->value();
    int total = m_recipeMemWords / len;
    if (RecipeProperty::wordsPerItem(ui->nDataType->currentIndex()) == 2)
        total /= 2;
    // Lowering the maximum below the current count makes the spin box clamp it and emit
    // valueChanged, which runs updateAddrRange() again, so the address texts follow the clamped
    // count.
    ui->nRecipeTotalNum->setMaximum(qBound(1, total, RecipeProperty::kMaxRecipes));
}

void RecipePropertyDialog::updateRecipeTotalNumMaximum()
{
    // The lower bound of 1 keeps the maximum from falling under the spin box's minimum.
    ui->nRecipeLen->setMaximum(qMax(1, m_recipeMemWords / ui->nRecipeTotalNum->value()));
}

// Shows the addresses the recipes take up. For 3 recipes of 10 two-word items the memory range
// reads RW1 - RW60 and the current recipe RWI2 - RWI20; with one-word items they read RW1 - RW30
// and RWI1 - RWI10.
void RecipePropertyDialog::updateAddrRange()
{
    const int type = ui->nDataType->currentIndex();
    const int w = RecipeProperty::wordsPerItem(type);
    // The product is formed in 64 bits, so large spin box values cannot overflow an int.
    ui->sRecMemAddrRange->setText(
        QStringLiteral("RW1 - RW%1").arg(qint64(ui->nRecipeTotalNum->value()) * ui->nRecipeLen->value() * w));
    if (w == 1) {
        ui->sCurrRecAddrRange->setText(QStringLiteral("RWI1 - RWI%1").arg(ui->nRecipeLen->value()));
        ui->nRecipeLen->setMaximum(qMax(1, m_recipeMemWords / ui->nRecipeTotalNum->value()));
    } else {
        ui->sCurrRecAddrRange->setText(QStringLiteral("RWI2 - RWI%1").arg(2 * ui->nRecipeLen->value()));
        ui->nRecipeLen->setMaximum(2048);
    }
    // The data type box is connected to this slot alone, so the entry pattern and the recipe
    // limit, which both depend on the type, are renewed from here.
    installDataValidator();
    updateRecipeLenMaximum();
}

// Shrinking deletes the items outside the new size together with their values, and growing adds
// cells of 0. Afterwards each cell and header exists and no cell is empty, which accept(),
// importCsv() and handleCopyRecipe() rely on when they use items without a null check.
void RecipePropertyDialog::updateRecipeTable()
{
    QTableWidget *t = ui->RecipeDataTable;
    const int oldColumns = t->columnCount();
    t->setColumnCount(ui->nRecipeTotalNum->value());
    t->setRowCount(ui->nRecipeLen->value());
    // Names typed or imported stay with their columns; only new columns get a default name.
    for (int j = 0; j < t->columnCount(); ++j)
        if (j >= oldColumns || !t->horizontalHeaderItem(j))
            t->setHorizontalHeaderItem(j, new QTableWidgetItem(QStringLiteral("RECIPE%1").arg(j + 1)));
    const int w = RecipeProperty::wordsPerItem(ui->nDataType->currentIndex());
    // The row labels are item addresses that agree with the range text of updateAddrRange():
    // one-word items give RWI:1, RWI:2, RWI:3, two-word items RWI:2, RWI:4, RWI:6.
    for (int r = 0; r < t->rowCount(); ++r)
        t->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("RWI:%1").arg(w == 1 ? r + 1 : r * w + 2)));
    for (int r = 0; r < t->rowCount(); ++r) {
        for (int j = 0; j < t->columnCount(); ++j) {
            QTableWidgetItem *item = t->item(r, j);
            if (!item) {
                item = new QTableWidgetItem(QStringLiteral("0"));
                item->setTextAlignment(Qt::AlignCenter);
                t->setItem(r, j, item);
            } else if (item->text().isEmpty()) {
                item->setText(QStringLiteral("0"));
            }
        }
    }
    // Copy source and target are column numbers counted from 0, so 4 recipes allow 0 to 3, while
    // the default names count from 1.
    ui->nSourceId->setRange(0, t->columnCount() - 1);
    ui->nTargetId->setRange(0, t->columnCount() - 1);
}

void RecipePropertyDialog::handleTabChanged(int index)
{
    // Tab 1 holds the table. The size may have changed on the other tab, so the table is fitted
    // before it is used.
    if (index != 1)
        return;
    // The table is the dialog's working data: what was typed or imported stays until OK.
    updateRecipeTable();
    // When this moves the current cell, handleRecipeTableCellChanged() fills the name and value
    // fields from it.
    ui->RecipeDataTable->setCurrentCell(0, 0);
}

void RecipePropertyDialog::handleRecipeTableCellChanged(int row, int column)
{
    QTableWidget *t = ui->RecipeDataTable;
    // Row and column are -1 when the table has no current cell, and a cell without an item has no
    // text to load.
    if (row < 0 || column < 0 || !t->item(row, column))
        return;
    ui->sRowHeadName->setText(t->horizontalHeaderItem(column)->text());
    ui->sRecipeData->setText(t->item(row, column)->text());
    // With the value focused and selected, the next keystroke replaces it whole.
    ui->sRecipeData->setFocus(Qt::OtherFocusReason);
    ui->sRecipeData->selectAll();
}

void RecipePropertyDialog::handleRecipeHeadNameChanged(const QString &text)
{
    QTableWidget *t = ui->RecipeDataTable;
    // With no current cell currentColumn() is -1, and the name then goes to the first recipe.
    const int column = qMax(0, t->currentColumn());
    if (column < t->columnCount())
        t->horizontalHeaderItem(column)->setText(text);
}

void RecipePropertyDialog::handleRecipeDataChanged(const QString &text)
{
    QTableWidget *t = ui->RecipeDataTable;
    // Each edit goes straight into the current cell, or the first cell when none is current, so
    // there is no separate step to confirm a value.
    if (QTableWidgetItem *item = t->item(qMax(0, t->currentRow()), qMax(0, t->currentColumn())))
        item->setText(text);
}

// Copies the values of one recipe over another and leaves the target's name alone. Equal numbers,
// or a number past the last column, change nothing.
void RecipePropertyDialog::handleCopyRecipe()
{
    const int from = ui->nSourceId->value(), to = ui->nTargetId->value();
    QTableWidget *t = ui->RecipeDataTable;
    if (from == to || from >= t->columnCount() || to >= t->columnCount())
        return;
    for (int r = 0; r < t->rowCount(); ++r)
        t->item(r, to)->setText(t->item(r, from)->text());
}

void RecipePropertyDialog::on_pushButton_addrBegin_clicked()
{
    // updateUIStatus() does not run when an address is entered, so a tied read field is brought up
    // to date here.
    if (DialogKit::enterAddress(&m_writeAddr, 1, this, ui->sWRecipeAddr) && ui->bRRecipeFromPlc->isChecked()
        && ui->bRaddrSameWaddr->isChecked())
        ui->sRRecipeAddr->setText(m_writeAddr.sShowAddr);
}

void RecipePropertyDialog::on_pushButton_addrBegin_2_clicked()
{
    DialogKit::enterAddress(&m_readAddr, 1, this, ui->sRRecipeAddr);
}

void RecipePropertyDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 131); }

// Every check comes before the first assignment to the record, so a refusal keeps the dialog open
// and the record as it was.
void RecipePropertyDialog::accept()
{
    const QString name = ui->sRecipeName->text();
    if (name.isEmpty()) {
        DialogKit::warnUntitled(this, englishUi ? tr("Recipe name cannot be empty") : tr("配方名称不能为空。"));
        ui->sRecipeName->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Names must differ from those of the project's other recipes; the comparison is exact,
    // including case. m_index leaves the record's own entry out, so keeping its name is no clash.
    if (m_project.systemSettings) {
        const QVector<RecipeProperty> &list = m_project.systemSettings->vRecipe;
        for (int i = 0; i < list.size(); ++i) {
            if (i != m_index && list.at(i).sRecipeName == name) {
                DialogKit::warnUntitled(this, englishUi ? tr("Recipe‘%1 have existed。").arg(name)
                                                     : tr("配方‘%1’已经存在。").arg(name));
                ui->sRecipeName->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    // An address is checked only when its transfer is switched on, but both working copies are
    // stored either way.
    if (ui->bWRecipeToPlc->isChecked() && !DialogKit::checkAddress(m_project, &m_writeAddr, tr("写入地址："), ui->sWRecipeAddr, 1, this))
        return;
    if (ui->bRRecipeFromPlc->isChecked() && !DialogKit::checkAddress(m_project, &m_readAddr, tr("读取地址："), ui->sRRecipeAddr, 1, this))
        return;

    RecipeProperty &r = *m_record;
    r.sWRecipeAddr = m_writeAddr;
    r.sRRecipeAddr = m_readAddr;
    r.curLan = ui->lanCombox->currentIndex();
    r.lanCount = ui->lanCombox->count();
    r.sRecipeName = name;
    r.sDescription = ui->sDescription->text();
    r.nRecipeLen = ui->nRecipeLen->value();
    r.nRecipeTotalNum = ui->nRecipeTotalNum->value();
    r.nDataType = ui->nDataType->currentIndex();
    r.bWRecipeToPlc = ui->bWRecipeToPlc->isChecked();
    r.bRRecipeFromPlc = ui->bRRecipeFromPlc->isChecked();
    r.bRaddrSameWaddr = ui->bRaddrSameWaddr->isChecked();
    r.sRecMemAddrRange = ui->sRecMemAddrRange->text();
    r.sCurrRecAddrRange = ui->sCurrRecAddrRange->text();
    r.sRecipeRegNum = ui->sRecipeRegNum->text();
    // The table follows the length and the count only when its tab is shown: every recipe
    // gets exactly the declared number of values even when the tab was never opened.
    updateRecipeTable();
    QTableWidget *t = ui->RecipeDataTable;
    // The record is stored by recipe: 3 recipes of 10 items give 3 names and 3 lists of 10 values,
    // whereas the CSV has 10 rows of 3.
    r.sRowHeadName.clear();
    r.sRecipeData.clear();
    for (int j = 0; j < t->columnCount(); ++j) {
        r.sRowHeadName << t->horizontalHeaderItem(j)->text();
        QStringList values;
        for (int row = 0; row < t->rowCount(); ++row)
            values << t->item(row, j)->text();
        r.sRecipeData << values;
    }
    // Copied only after the names and values are in, so the project's last recipe is complete.
    m_project.lastRecipe = r;
    QDialog::accept();
}

// --- CSV ---

QStringList RecipePropertyDialog::settingLabels() const
{
    return {tr("名称:"), tr("描述:"), tr("配方长度:"), tr("配方总数:"), tr("数据类型:"), tr("是否写配方到PLC:"),
            tr("写入地址:"), tr("是否从PLC中读配方:"), tr("是否与写地址相同:"), tr("读取地址:")};
}

void RecipePropertyDialog::exportCsv()
{
    // An empty recipe name is allowed for export, and the proposed file is then recipe.csv.
    const QString name = ui->sRecipeName->text().isEmpty() ? QStringLiteral("recipe") : ui->sRecipeName->text();
    const QString file = fileChooser(this, true, QDir(recipeStartFolder(m_project)).filePath(name + QStringLiteral(".csv")));
    if (file.isEmpty())
        return;
    const QStringList labels = settingLabels();
    // The values come from the widgets, not the record, so edits not yet confirmed with OK are
    // exported too. Flags are written as 1 or 0, and the data type as the text shown in its box.
    const QStringList values = {ui->sRecipeName->text(),
                                ui->sDescription->text(),
                                QString::number(ui->nRecipeLen->value()),
                                QString::number(ui->nRecipeTotalNum->value()),
                                ui->nDataType->currentText(),
                                ui->bWRecipeToPlc->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                ui->sWRecipeAddr->text(),
                                ui->bRRecipeFromPlc->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                ui->bRaddrSameWaddr->isChecked() ? QStringLiteral("1") : QStringLiteral("0"),
                                ui->sRRecipeAddr->text()};
    QStringList settings;
    for (int i = 0; i < RecipeCsv::kSettingLines; ++i)
        settings << labels.at(i) + values.at(i);
    // The table at the size the spin boxes give, as the data tab and OK make it, whether or not
    // the tab was shown since the size changed; the dialog's own table is left as it is.
    QTableWidget *t = ui->RecipeDataTable;
    const int columns = ui->nRecipeTotalNum->value(), count = ui->nRecipeLen->value();
    QStringList headers;
    for (int j = 0; j < columns; ++j) {
        // Columns the table does not have yet get the same defaults as in updateRecipeTable():
        // with 2 table columns and a count of 3, the third is named RECIPE3 and filled with 0.
        const QTableWidgetItem *header = j < t->columnCount() ? t->horizontalHeaderItem(j) : nullptr;
        headers << (header ? header->text() : QStringLiteral("RECIPE%1").arg(j + 1));
    }
    QVector<QStringList> rows;
    for (int r = 0; r < count; ++r) {
        QStringList row;
        for (int j = 0; j < columns; ++j) {
            const QTableWidgetItem *cell = r < t->rowCount() && j < t->columnCount() ? t->item(r, j) : nullptr;
            row << (cell && !cell->text().isEmpty() ? cell->text() : QStringLiteral("0"));
        }
        rows << row;
    }
    // Written whole or not at all: a failed export leaves an earlier file as it was.
    QString error;
    if (!safeWriteFile(file, RecipeCsv::encode(settings, headers, rows), &error))
        DialogKit::warnUntitled(this, (englishUi ? tr("Recipe export failed: %1") : tr("配方导出失败：%1")).arg(error));
}

// Serves the success message as well as the failures, with the same warning icon.
void RecipePropertyDialog::importMessage(const QString &text)
{
    QMessageBox box(QMessageBox::Warning, englishUi ? tr("Prompt") : tr("提示"), text, QMessageBox::Ok, this);
    box.button(QMessageBox::Ok)->setText(tr("确定"));
    VtlDialogs::execBox(box);
}

void RecipePropertyDialog::importCsv()
{
    const QString fileName = fileChooser(this, false, recipeStartFolder(m_project));
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        importMessage(tr("数据导入失败"));
        return;
    }
    // The whole file is checked before the dialog changes: a refusal names the line (and the
    // column) before the message, and leaves every widget and the table as they were.
    const RecipeCsv::Decoded decoded = RecipeCsv::decode(file.readAll());
    if (decoded.fault != RecipeCsv::Fault::None) {
        const QString where = decoded.column > 0
            ? (englishUi ? tr("Line %1, column %2: ") : tr("第%1行第%2列：")).arg(decoded.line).arg(decoded.column)
            : (englishUi ? tr("Line %1: ") : tr("第%1行：")).arg(decoded.line);
        importMessage(where + recipeFaultText(decoded.fault));
        return;
    }

    // Everything is sound: the dialog takes the file. The recipe count goes to 1 first so
    // that no spin box clamps the other on the way.
    const RecipeCsv::Recipe &r = decoded.recipe;
    ui->sRecipeName->setText(r.name);
    ui->sDescription->setText(r.description);
    ui->nRecipeTotalNum->setValue(1);
    // The type goes before the length because the length's limit depends on it. Each of these
    // calls runs the limit slots at once, so the next value meets a limit that is already up to
    // date.
    ui->nDataType->setCurrentIndex(r.dataType);
    ui->nRecipeLen->setValue(r.itemCount);
    ui->nRecipeTotalNum->setValue(r.recipeCount);
    ui->bWRecipeToPlc->setChecked(r.writeToPlc);
    ui->sWRecipeAddr->setText(r.writeAddress);
    // A file without this line leaves the box as it was before the import.
    if (r.readFromPlc)
        ui->bRRecipeFromPlc->setChecked(*r.readFromPlc);
    ui->bRaddrSameWaddr->setChecked(r.sameAsWrite);
    ui->sRRecipeAddr->setText(r.readAddress);
    updateUIStatus();
    // Must come after both sizes are set and before the loop, which writes to headers and cells
    // that have to exist. The decoded rows are indexed by item first, then by recipe.
    updateRecipeTable();
    QTableWidget *t = ui->RecipeDataTable;
    for (int j = 0; j < r.recipeCount; ++j) {
        t->horizontalHeaderItem(j)->setText(r.recipeNames.at(j));
        for (int row = 0; row < r.itemCount; ++row)
            t->item(row, j)->setText(r.rows.at(row).at(j));
    }
    importMessage(englishUi ? tr("Data import is successful") : tr("数据导入成功"));
}
