// The address usage table: the project's address-use index shown, filtered, jumped from
// and exchanged with a CSV file.
#include "controllers/plc/displayaddressuse.h"
#include "ui_displayaddressuse.h"

#include "core/csvcodec.h"
#include "core/globals.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "controllers/plc/findactions.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

// Fills the table once with all uses. The ready flag stays false until the end, so the combo slots
// that check it do nothing while the widgets are being set up.
DisplayAddressUse::DisplayAddressUse(Project &project, FindActions &actions, QWidget *parent)
    : QDialog(parent), ui(new Ui::DisplayAddressUse), project(project), actions(actions), usage(project)
{
    // setupUi connects the on_..._... slots by name, so from here on changes to the widgets can
    // call them.
    ui->setupUi(this);
    ready = false;
    setWindowTitle(englishUi ? tr("AddrUsedTable") : tr("地址使用一览表"));
    rebuild();
    ui->m_radio1->setChecked(true);
    ui->m_sheetcmb->hide();
    // The first name added changes the combo's current text, which calls
    // on_m_sheetcmb_currentTextChanged; the ready flag stops it from filtering.
    for (VtlDrawScene *scene : std::as_const(project.sceneList))
        ui->m_sheetcmb->addItem(scene->sceneName);
    ui->m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    showMode = 0;
    showCustomFilters(false);
    fillTable(usage.records);
    ready = true;
}

DisplayAddressUse::~DisplayAddressUse() { delete ui; }

// Deletes the old records, so a list of record pointers taken before this call must not be used
// after it.
void DisplayAddressUse::rebuild() { usage.buildAddresses(); }

void DisplayAddressUse::showCustomFilters(bool on)
{
    ui->showType->setVisible(on);
    ui->keyCombox->setVisible(on);
    ui->label->hide();
    ui->label_2->hide();
}

// A record without an item is the settings' one. forDisplay lets its name follow the UI language;
// with false, as the export uses it, the name does not depend on englishUi. A scene index out of
// range gives an empty name.
QString DisplayAddressUse::screenNameOf(const AddressUseRecord *record, bool forDisplay) const
{
    if (!record->pItem)
        return forDisplay && englishUi ? tr("Project Manager") : tr("工程管理器");
    if (record->nSceneIndex >= 0 && record->nSceneIndex < project.sceneList.size())
        return project.sceneList.at(record->nSceneIndex)->sceneName;
    return QString();
}

// Writes one row per use from row 0 on. The table must already have enough rows, since
// QTableWidget does not take an item beyond its size, and rowTargets must be empty. With records
// of 3 and 2 uses the second one starts at row 3.
void DisplayAddressUse::addRows(const QList<AddressUseRecord *> &records, bool forDisplay)
{
    int row = 0;
    for (AddressUseRecord *record : records) {
        const QString screen = screenNameOf(record, forDisplay);
        for (const AddressRef &use : std::as_const(record->uses)) {
            ui->m_table->setItem(row, 0, new QTableWidgetItem(screen));
            ui->m_table->setItem(row, 1, new QTableWidgetItem(use.sLabel));
            ui->m_table->setItem(row, 2, new QTableWidgetItem(use.pAddress ? use.pAddress->sShowAddr : QString()));
            // The target lets a double click on the row find its control again.
            rowTargets.insert(row, MsgOutPut{record->pItem, record->nSceneIndex});
            ++row;
        }
    }
}

void DisplayAddressUse::fillTable(const QList<AddressUseRecord *> &records)
{
    ui->m_table->setColumnCount(3);
    ui->m_table->setRowCount(0);
    ui->m_table->setColumnWidth(0, 150);
    ui->m_table->setColumnWidth(1, 200);
    ui->m_table->setColumnWidth(2, 200);
    rowTargets.clear();
    // clear() also removes the header labels, so they have to be set after it.
    ui->m_table->clear();
    ui->m_table->setHorizontalHeaderLabels(englishUi ? QStringList{tr("ScreenName"), tr("CtrlName"), tr("UsedAddr")}
                                                     : QStringList{tr("画面名称"), tr("控件名称"), tr("所用地址")});
    const QString selected = ui->m_sheetcmb->currentText();
    QList<AddressUseRecord *> shown;
    int rows = 0;
    for (AddressUseRecord *record : records) {
        // Screens are matched by their shown name, so screens with equal names appear together.
        // The settings' record drops out unless the chosen screen has its name. Only the rows are
        // filtered here; usage.records stays whole.
        if (showMode == 1 && screenNameOf(record, true) != selected)
            continue;
        shown << record;
        rows += int(record->uses.size());
    }
    ui->m_table->setRowCount(rows);
    addRows(shown, true);
}

// Shows the index as it stands, without a rebuild. After an import the records hold the labels
// read from the file, and a rebuild would replace them with the project's own.
void DisplayAddressUse::reloadTable()
{
    const QSignalBlocker block(ui->m_radio1);
    ui->m_radio1->setChecked(true);
    ui->m_sheetcmb->hide();
    rowTargets.clear();
    ui->m_table->clear();
    ui->m_table->setHorizontalHeaderLabels({tr("画面名称"), tr("控件名称"), tr("所用地址")});
    int rows = 0;
    const QList<AddressUseRecord *> records = usage.records;
    for (const AddressUseRecord *record : records)
        rows += int(record->uses.size());
    // The rows have to exist before addRows sets their items, hence the count over all records
    // first.
    ui->m_table->setRowCount(rows);
    ui->m_table->setColumnCount(3);
    ui->m_table->setColumnWidth(0, 180);
    ui->m_table->setColumnWidth(1, 270);
    ui->m_table->setColumnWidth(2, 180);
    addRows(records, false);
}

void DisplayAddressUse::on_m_radio1_clicked()
{
    rebuild();
    showMode = 0;
    fillTable(usage.records);
    ui->m_sheetcmb->hide();
    showCustomFilters(false);
}

void DisplayAddressUse::on_m_radio2_clicked()
{
    rebuild();
    showMode = 1;
    fillTable(usage.records);
    ui->m_sheetcmb->show();
    showCustomFilters(false);
}

void DisplayAddressUse::on_m_sheetcmb_currentTextChanged(const QString &)
{
    if (!ready)
        return;
    rebuild();
    showMode = 1;
    fillTable(usage.records);
}

// Offers the register names in use as filter values. The index is rebuilt first because an earlier
// filter may have erased uses from it, and names would then be missing from the list.
void DisplayAddressUse::on_m_radio3_clicked()
{
    showMode = 2;
    const bool wasReady = ready;
    // Clearing and filling the combo changes its current index; with ready false its slot does not
    // filter on each step.
    ready = false;
    ui->keyCombox->clear();
    rebuild();
    QStringList areas;
    for (const AddressUseRecord *record : std::as_const(usage.records)) {
        for (const AddressRef &use : record->uses) {
            // Each name is listed once, in the order of first use; the comparison is exact here,
            // while the filter ignores case.
            if (use.pAddress && !areas.contains(use.pAddress->sRegName))
                areas << use.pAddress->sRegName;
        }
    }
    ui->keyCombox->addItems(areas);
    ui->m_sheetcmb->hide();
    showCustomFilters(true);
    {
        // The slot of this text has no ready check, so the signal itself is blocked while the
        // value is reset.
        const QSignalBlocker block(ui->label_2);
        ui->label_2->setText(tr("0"));
    }
    // Restored before the call below, which would otherwise return at once and leave the old rows.
    ready = wasReady;
    on_showType_currentIndexChanged(0);
    ui->keyCombox->show();
    ui->keyCombox->setCurrentIndex(0);
}

// Index 0 filters by register name with the combo, index 1 by address number with the text; the
// input of the other kind is hidden.
void DisplayAddressUse::on_showType_currentIndexChanged(int index)
{
    if (!ready)
        return;
    showMode = 2;
    if (index == 0) {
        ui->label->hide();
        ui->label_2->hide();
        fillTable(filteredUsage(0));
        ui->keyCombox->show();
    } else if (index == 1) {
        ui->label->show();
        ui->label_2->show();
        ui->keyCombox->hide();
        fillTable(filteredUsage(1));
    }
}

void DisplayAddressUse::on_keyCombox_currentIndexChanged(int)
{
    // The register combo counts only while the custom filter is chosen and set to its first kind.
    if (!ready || !ui->m_radio3->isChecked() || ui->showType->currentIndex() != 0)
        return;
    showMode = 2;
    fillTable(filteredUsage(0));
}

void DisplayAddressUse::on_label_2_textChanged(const QString &)
{
    showMode = 2;
    if (ui->showType->currentIndex() == 1)
        fillTable(filteredUsage(1));
}

// Erases the uses that do not match from the index itself, not from a copy. That is why it
// rebuilds first: without it, a second filter would search only what the first one left. The
// returned pointers belong to usage and last until the next rebuild.
QList<AddressUseRecord *> DisplayAddressUse::filteredUsage(int filterKind)
{
    rebuild();
    QList<AddressUseRecord *> result;
    if (filterKind == 0) {
        const QString area = ui->keyCombox->currentText();
        for (AddressUseRecord *record : std::as_const(usage.records)) {
            record->uses.erase(std::remove_if(record->uses.begin(), record->uses.end(), [&](const AddressRef &use) {
                return !use.pAddress || use.pAddress->sRegName.compare(area, Qt::CaseInsensitive) != 0;
            }), record->uses.end());
            // Records left without uses stay in the result; they add no rows to the table.
            result << record;
        }
        return result;
    }
    const QString value = ui->label_2->text();
    for (AddressUseRecord *record : std::as_const(usage.records)) {
        auto differs = [&](const AddressRef &use) {
            return !use.pAddress || use.pAddress->sAddrNum.compare(value, Qt::CaseInsensitive) != 0;
        };
        // Here a record with no match is left out and keeps its uses in the index, unlike with the
        // other filter kind.
        if (std::all_of(record->uses.begin(), record->uses.end(), differs))
            continue;
        record->uses.erase(std::remove_if(record->uses.begin(), record->uses.end(), differs), record->uses.end());
        result << record;
    }
    return result;
}

void DisplayAddressUse::on_m_table_cellDoubleClicked(int row, int column)
{
    // A row of the settings has a target without an item and leads nowhere, so the double click
    // ends here.
    const auto target = rowTargets.constFind(row);
    if (!ui->m_table->item(row, column) || target == rowTargets.constEnd() || !target->pItem)
        return;
    if (actions.jumpToTarget(&*target))
        qDebug() << "nActiveSheetIndex name" << target->nSceneIndex << project.sceneList.at(target->nSceneIndex)->sceneName;
}

// Writes usage.records as they stand, not the table. The single-screen view still exports every
// screen, because it filters rows only, while a register filter has already cut the records down
// to its matches. An empty file name returns false and leaves errorText as it was.
bool DisplayAddressUse::exportTo(const QString &fileName, QString *errorText)
{
    if (fileName.isEmpty())
        return false;
    QString text = CsvCodec::formatRecord({tr("画面名称"), tr("控件名称"), tr("所用地址")}) + QLatin1Char('\n');
    for (const AddressUseRecord *record : std::as_const(usage.records)) {
        const QString screen = screenNameOf(record, false);
        for (const AddressRef &use : record->uses)
            text += CsvCodec::formatRecord({screen, use.sLabel, use.pAddress ? use.pAddress->sShowAddr : QString()})
                + QLatin1Char('\n');
    }
    return safeWriteFile(fileName, CsvCodec::encode(text), errorText);
}

void DisplayAddressUse::on_btnExport_clicked()
{
    const QString fileName = VtlDialogs::saveFileName(this, tr("另存为"), QStringLiteral("address.csv"),
                                                      QStringLiteral("EXCEL(*.csv)"), {true, true});
    if (fileName.isEmpty())
        return;
    QString reason;
    if (!exportTo(fileName, &reason))
        VtlDialogs::ask(this, QMessageBox::Warning, tr("提示"), tr("地址一览表导出失败：%1").arg(reason),
                        QMessageBox::Ok);
}

namespace {

// The kind an imported text asks for: bit or word by the internal address forms, else the
// kind the address has (a PLC register decides by its own notation).
int importKind(const QString &text, int present)
{
    static const QRegularExpression bit(QStringLiteral("^lb[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression word(QStringLiteral("^(lw|rwi)[0-9]+$"), QRegularExpression::CaseInsensitiveOption);
    // LB12 gives 0 and rwi5 gives 1, whatever the address was before; D100 matches neither form
    // and keeps the present kind.
    if (bit.match(text).hasMatch())
        return 0;
    if (word.match(text).hasMatch())
        return 1;
    return present;
}

} // namespace

// Matches lines to uses by position alone: line k belongs to the k-th use of the current index,
// and the screen name is not compared. The file must therefore come from an index with the same
// uses in the same order. Line count and field count are checked before the first write, but an
// address that does not parse is found only on the way, and the uses before it keep their new
// values.
bool DisplayAddressUse::importFrom(const QString &fileName)
{
    if (fileName.isEmpty())
        return false;
    auto formatError = [this](const QString &text) {
        QMessageBox box(QMessageBox::Warning, tr("格式出错"), text, QMessageBox::Ok, this);
        VtlDialogs::execBox(box);
    };
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        formatError(tr("无法打开文件") + QStringLiteral(" ") + fileName);
        return false;
    }
    QList<QStringList> lines = CsvCodec::parse(CsvCodec::decode(file.readAll()));
    // The first line is the header that exportTo writes.
    if (!lines.isEmpty())
        lines.removeFirst();

    int uses = 0;
    for (const AddressUseRecord *record : std::as_const(usage.records))
        uses += int(record->uses.size());
    // Nothing is applied from a file that cannot hold every use.
    if (lines.size() < uses) {
        formatError(tr("文件的地址行数少于所用地址数"));
        return false;
    }
    for (int k = 0; k < uses; ++k) {
        if (lines.at(k).size() < 3) {
            formatError(tr("第%1行").arg(k + 2) + tr("地址格式出错"));
            return false;
        }
    }

    bool changed = false;
    int k = 0;
    for (AddressUseRecord *record : std::as_const(usage.records)) {
        for (AddressRef &use : record->uses) {
            // The counter moves on even for a use without an address, since the export wrote a
            // line for that one too.
            const QStringList fields = lines.at(k++);
            // The address is the last field: a screen name with a comma in it shifts only the front.
            const QString address = fields.last();
            // With the unquoted fields A, B, Lamp, LB5 of a screen named "A,B", the address is
            // field 3 and the label field 2.
            const QString label = fields.at(fields.size() - 2);
            if (!use.pAddress)
                continue;
            // Parsing works on a copy, so a text that fails leaves the project's address
            // untouched.
            PlcAddress parsed = *use.pAddress;
            const int kind = importKind(address, use.pAddress->bWordAddr);
            if (AddressText::parse(&parsed, address, kind, project.systemParams) != 1) {
                formatError(address + tr("地址格式出错"));
                // Earlier lines may already have changed the project, so it is marked modified
                // even though the import stops.
                if (changed)
                    actions.setModified();
                return false;
            }
            // The file has no column for the length, so the present one is put back before the
            // comparison; otherwise a changed length could count as an edit.
            parsed.nLength = use.pAddress->nLength;
            if (parsed != *use.pAddress) {
                *use.pAddress = parsed;
                changed = true;
            }
            // The label goes into the index only, not into the project, and lasts until the next
            // rebuild.
            use.sLabel = label;
        }
    }
    if (changed)
        actions.setModified();
    reloadTable();
    return true;
}

void DisplayAddressUse::on_btnImport_clicked()
{
    const QString fileName = VtlDialogs::openFileName(this, tr("选择文件"), QStringLiteral("address.csv"),
                                                      QStringLiteral("EXCEL(*.csv)"));
    // The result is not needed, because importFrom reports its failures in its own boxes.
    if (!fileName.isEmpty())
        importFrom(fileName);
}

void DisplayAddressUse::on_cancelBtn_clicked() { reject(); }
