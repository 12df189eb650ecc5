/*
 * Lists the texts of the controls in all scenes, one row per control state and one column per
 * language, for editing in place or through a CSV file. collectRows reads the controls through the
 * access object into rows, and fillTable builds the cells from them, so table row r and rows[r]
 * must stay the same control and state. Edited cells and imported texts both return to the
 * controls through writeBack, while export reads the table's cells.
 */
#include "dialogs/textviewer/textviewer.h"

#include "core/lastfolder.h"
#include "core/safewrite.h"
#include "core/vtldialogs.h"

#include "core/globals.h"
#include "dialogs/language/multilanguagesettings.h"
#include "items/qitemgroup.h"
#include "core/csvcodec.h"
#include "core/vtlfiledialog.h"
#include "project/project.h"
#include "ui_textviewer.h"
#include "editor/vtldrawscene.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTableWidgetItem>

// --- access to the controls' texts ---

int TextControlAccess::itemId(QGraphicsItem *) const { return 0; }
// An empty list makes collectRows skip the item, so with this default access the table has no
// rows.
ControlTexts TextControlAccess::textList(QGraphicsItem *) const { return {}; }
QString TextControlAccess::typeName(QGraphicsItem *) const
{
    return englishUi ? QObject::tr("Composite figure") : QObject::tr("组合图形");
}
void TextControlAccess::setTextEntry(QGraphicsItem *, int, int, const QString &) const {}
void TextControlAccess::changeLanguage(QGraphicsItem *, int) const {}

namespace {
const TextControlAccess g_noTexts;

QString chooseFile(bool save, QWidget *parent, const QString &title, const QString &lastFolder,
                   const QString &filter)
{
    // A folder that is gone would open the dialog at the file system's root.
    const QString folder = !lastFolder.isEmpty() && QDir(lastFolder).exists() ? lastFolder : QDir::homePath();
    if (save)
        return VtlDialogs::saveFileName(parent, title, folder, filter, {false, false});
    return VtlDialogs::openFileName(parent, title, folder, filter);
}
} // namespace



// --- the dialog ---

TextViewer::TextViewer(Project &project, QWidget *parent, const TextControlAccess *access)
    : QDialog(parent), ui(new Ui_TextViewer), project(project), access(access ? *access : g_noTexts)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(englishUi ? tr("List text") : tr("文本一览表"));
    collectRows();
    fillTable();
    // Connected only now: the first fill writes nothing back.
    connect(ui->tableWidget, &QTableWidget::cellChanged, this,
            [this](int row, int column) { on_itemchanged(row, column); });
}

TextViewer::~TextViewer() { delete ui; }

int TextViewer::languageCount() const { return MultiLanguageSettings::of(project).nLanguageCount; }

QStringList TextViewer::languageNames() const { return MultiLanguageSettings::of(project).languageNames; }

// Builds the rows anew from the top-level groups that have texts, scene by scene and topmost item
// first. importFrom matches lines by this order, so restacking controls between an export and an
// import shifts the match.
void TextViewer::collectRows()
{
    rows.clear();
    for (VtlDrawScene *scene : std::as_const(project.sceneList)) {
        const QList<QGraphicsItem *> items = scene->items(Qt::DescendingOrder);
        for (QGraphicsItem *item : items) {
            if (item->type() != QItemGroup::Type || item->parentItem())
                continue;
            const ControlTexts list = access.textList(item);
            if (list.stateIndex.isEmpty())
                continue;
            // These become the highest indexes, not counts: a highest state of 2 gives three rows,
            // which is why the loops below run with <=.
            int states = 0;
            int languages = 0;
            for (int s : list.stateIndex)
                states = qMax(states, s);
            for (int l : list.languageIndex)
                languages = qMax(languages, l);
            const QString name = access.typeName(item);
            const int id = access.itemId(item);
            for (int s = 0; s <= states; ++s) {
                TextRow row;
                row.itemId = id;
                row.state = s;
                row.name = name;
                row.control = item;
                for (int l = 0; l <= languages; ++l) {
                    // Texts lie language by language, with a language's states side by side. With
                    // states = 2, state 1 in language 1 is at 1 + 1 * 3 = 4. As the position grows
                    // with l, a short list lacks only the last languages and the other texts keep
                    // their places.
                    const int at = s + l * (states + 1);
                    if (at < list.texts.size())
                        row.texts << list.texts.at(at);
                }
                rows << row;
            }
        }
    }
}

void TextViewer::fillTable()
{
    QTableWidget *table = ui->tableWidget;
    const int languages = languageCount();
    // Language l sits in column 3 + l; writeBack undoes this with column - 3, so another fixed
    // column means changing both, and importFrom and its CSV layout too.
    table->setColumnCount(3 + languages);
    QStringList headers{QStringLiteral("ID"), englishUi ? tr("Name") : tr("名称"),
                        englishUi ? tr("Serial number") : tr("序号")};
    headers << languageNames().mid(0, languages);
    table->setHorizontalHeaderLabels(headers);
    table->setRowCount(int(rows.size()));
    // The table is filled again after an import, and merged cells of the earlier fill would
    // otherwise remain.
    table->clearSpans();

    const QString tip = englishUi ? tr("Double click modify text") : tr("双击修改文本");
    auto fixedCell = [](const QString &text) {
        auto *item = new QTableWidgetItem(text);
        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        return item;
    };
    int spanStart = 0;
    for (int r = 0; r < rows.size(); ++r) {
        const TextRow &row = rows.at(r);
        table->setItem(r, 0, fixedCell(QString::number(row.itemId)));
        table->setItem(r, 1, fixedCell(row.name));
        table->setItem(r, 2, fixedCell(QString::number(row.state)));
        // Cells are made only for texts that exist. On the first fill, a row with one text under
        // three languages gets an item in column 3 and none in 4 and 5.
        for (int l = 0; l < row.texts.size() && l < languages; ++l) {
            auto *item = new QTableWidgetItem(row.texts.at(l));
            item->setToolTip(tip);
            table->setItem(r, 3 + l, item);
        }
        // The ID cell of consecutive rows of one control is one merged cell.
        const bool lastOfControl = r + 1 == rows.size() || rows.at(r + 1).control != row.control;
        if (lastOfControl) {
            // A control with a single row needs no merging. One with rows 2 to 4 gives setSpan(2,
            // 0, 3, 1).
            if (r > spanStart)
                table->setSpan(spanStart, 0, r - spanStart + 1, 1);
            spanStart = r + 1;
        }
    }
}

void TextViewer::on_itemchanged(int row, int column)
{
    // Without the modified mark a close would throw the edit away with the project.
    if (writeBack(row, column))
        project.setModified();
}

// Sends one cell's text to its control. A row outside the list, one of the three fixed columns or
// a cell without an item gives false and changes nothing. The caller sets the modified mark.
bool TextViewer::writeBack(int row, int column)
{
    if (row < 0 || row >= rows.size() || column < 3 || !rows.at(row).control)
        return false;
    const QTableWidgetItem *item = ui->tableWidget->item(row, column);
    if (!item)
        return false;
    access.setTextEntry(rows.at(row).control, column - 3, rows.at(row).state, item->text());
    // Comes after the text is stored, so the control is set to the shown language with the new
    // text in place.
    access.changeLanguage(rows.at(row).control, project.services.languageShown());
    return true;
}

// Keeps the path up to and including its last slash: "C:/a/b.csv" stores "C:/a/". A path without a
// slash leaves the stored folder as it was.
void TextViewer::rememberFolder(const QString &path)
{
    const int slash = int(path.lastIndexOf(QLatin1Char('/')));
    if (slash >= 0)
        LastFolder::set(path.left(slash + 1));
}

// Reads the cells rather than rows, so edits made in the open dialog are in the file.
bool TextViewer::exportTo(const QString &fileName, QString *errorText) const
{
    const QTableWidget *table = ui->tableWidget;
    const int columns = table->columnCount();
    QStringList header{QStringLiteral("Id"), englishUi ? tr("Name") : QStringLiteral("名称"),
                       englishUi ? tr("Serial number") : QStringLiteral("序号")};
    header << languageNames().mid(0, languageCount());
    QString text = CsvCodec::formatRecord(header) + QLatin1Char('\n');
    for (int r = 0; r < table->rowCount(); ++r) {
        // A cell that exists writes its text, followed by "," unless it is in the last
        // column; a cell that does not exist writes nothing.
        QString line;
        for (int c = 0; c < columns; ++c) {
            const QTableWidgetItem *item = table->item(r, c);
            if (!item)
                continue;
            line += CsvCodec::quoteField(item->text());
            if (c != columns - 1)
                line += QLatin1Char(',');
        }
        text += line + QLatin1Char('\n');
    }
    // Whole or not at all: a full disk leaves an earlier file as it was.
    return safeWriteFile(fileName, CsvCodec::encode(text), errorText);
}

// Puts record k into rows[k - 1] without comparing the file's ID, name or state. Surplus records
// are ignored. The answer says whether the file could be opened, not how many lines were used.
bool TextViewer::importFrom(const QString &fileName)
{
    QFile file(fileName);
    const bool opened = file.open(QIODevice::ReadOnly);
    if (opened) {
        const QList<QStringList> records = CsvCodec::parse(CsvCodec::decode(file.readAll()));
        const int languages = languageCount();
        // The header is dropped; lines meet rows by position only.
        for (int k = 1; k < records.size(); ++k) {
            if (k > rows.size())
                break;
            const QStringList &fields = records.at(k);
            // Fewer than four fields means no text after the three fixed columns. The row's texts
            // stay, but the line still uses up its position.
            if (fields.size() < 4)
                continue;
            // Under three languages, a record of 7 fields gives fields 3 to 5 and drops the last.
            rows[k - 1].texts = fields.mid(3, languages);
        }
    }
    // Whether or not the file was read, the table is filled again and every text cell
    // goes back to its control.
    {
        // Without the block every cell set would call on_itemchanged, writing it back an extra
        // time and marking the project modified even when the file could not be opened.
        const QSignalBlocker quiet(ui->tableWidget);
        fillTable();
    }
    for (int r = 0; r < ui->tableWidget->rowCount(); ++r) {
        for (int c = 3; c < ui->tableWidget->columnCount(); ++c)
            writeBack(r, c);
    }
    // writeBack leaves the mark alone, so it is set once here instead of per cell.
    if (opened)
        project.setModified();
    return opened;
}

void TextViewer::on_btn_Export_clicked()
{
    const QString path =
        chooseFile(true, this, englishUi ? tr("Select the location to store") : tr("选择要存储的位置"),
                   LastFolder::get(), QStringLiteral("CSV Files (*.csv)"));
    if (path.isEmpty())
        return;
    // Stored before the file is written, so the folder is remembered even if the export fails.
    rememberFolder(path);
    QString reason;
    if (!exportTo(path, &reason))
        VtlDialogs::ask(this, QMessageBox::Warning, englishUi ? tr("Prompt") : tr("提示"),
                        englishUi ? tr("The text list could not be exported: %1").arg(reason)
                                  : tr("文本一览表导出失败：%1").arg(reason),
                        QMessageBox::Ok);
}

void TextViewer::on_btn_Import_clicked()
{
    const QString path = chooseFile(false, this, englishUi ? tr("Please select the file") : tr("选择文件"),
                                    LastFolder::get(), QStringLiteral("CSV (*.csv )"));
    if (path.isEmpty())
        return;
    rememberFolder(path);
    importFrom(path);
}

// Edits reached the controls as they were made, so nothing is left to save here.
void TextViewer::on_buttonBox_accepted() { accept(); }
