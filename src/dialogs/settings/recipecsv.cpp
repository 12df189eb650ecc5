/*
 * Converts a recipe table to and from CSV bytes. The file starts with setting lines of one
 * labelled cell each, then a line of recipe names, then one line per item with a cell for each
 * recipe. encode() writes what it is given without checking it. decode() checks the settings in an
 * order where later limits depend on earlier values, and stops at the first fault with its line
 * and, for a bad value, its column. The recipe is handed over when everything has passed.
 */
#include "dialogs/settings/recipecsv.h"

#include "core/csvcodec.h"
#include "core/reciperecords.h"

#include <cmath>
#include <iterator>

namespace {

// The values a cell of each data type holds: 16/32-bit unsigned, 16/32-bit signed, float.
qint64 recipeTypeLow(int type) { return type == 2 ? -32768 : type == 3 ? -2147483648LL : 0; }
// Serves the integer types 0 to 3; type 4, the float, is handled before the range is asked for.
qint64 recipeTypeHigh(int type) { return type == 0 ? 65535 : type == 1 ? 4294967295LL : type == 2 ? 32767 : 2147483647; }

// For type 0, "65535" fits while "65536", "-1" and "1.5" do not. An empty cell is no number
// either, so the caller has to let it through itself.
bool recipeCellFitsType(const QString &cell, int type)
{
    bool ok = false;
    if (type == 4) {
        const double v = cell.toDouble(&ok);
        return ok && std::isfinite(v);
    }
    const qint64 v = cell.toLongLong(&ok);
    return ok && v >= recipeTypeLow(type) && v <= recipeTypeHigh(type);
}

// A file travels between the interface languages: it may spell its data type and its labels
// as either one does.
const char *const kRecipeTypeSpellings[][2] = {{"16位正整数", "16-Bit Unsigned Int"},
                                               {"32位正整数", "32-Bit Unsigned Int"},
                                               {"16位整数", "16-Bit Signed Int"},
                                               {"32位整数", "32-Bit Signed Int"},
                                               {"32位浮点数", "32-Bit Float"}};
const char *const kRecipeWriteAddressLabels[] = {"写入地址:", "Write address:"};

// A setting line is one cell (a spreadsheet may add empty cells after it); its value is what
// follows the label's colon.
struct RecipeSetting
{
    // The whole cell, label included; the length limits in decode() count this text and not just
    // the value.
    QString cell;
    bool labelled = false;
    QString value;
};

RecipeSetting recipeSetting(const QStringList &lines, int index)
{
    RecipeSetting s;
    // A line past the end of the file reads as an empty cell and so counts as unlabelled.
    s.cell = CsvCodec::splitFields(lines.value(index), CsvCodec::Fields::Terminated).value(0);
    // The first colon splits label and value, so later colons stay in the value: "Write
    // address:2:D100" gives "2:D100".
    const int colon = int(s.cell.indexOf(QLatin1Char(':')));
    s.labelled = colon >= 0;
    s.value = s.labelled ? s.cell.mid(colon + 1) : QString();
    return s;
}

bool isRecipeFlag(const QString &text) { return text == QLatin1String("1") || text == QLatin1String("0"); }

// Exactly count cells: a short line reads as empty cells, cells past the last recipe are dropped.
QStringList recipeCells(QStringList cells, int count)
{
    cells = cells.mid(0, count);
    while (cells.size() < count)
        cells << QString();
    return cells;
}

} // namespace

namespace RecipeCsv {

// The order of the settings is up to the caller and must be the one decode() reads. Each setting
// is quoted as a single cell, so a separator inside a description does not split it.
QByteArray encode(const QStringList &settings, const QStringList &headers, const QVector<QStringList> &rows)
{
    const QString end = QStringLiteral("\r\n");
    QString text;
    for (const QString &setting : settings)
        text += CsvCodec::quoteField(setting) + end;
    text += CsvCodec::formatRecord(headers, CsvCodec::Fields::Terminated) + end;
    for (const QStringList &row : rows)
        text += CsvCodec::formatRecord(row, CsvCodec::Fields::Terminated) + end;
    return CsvCodec::encode(text);
}

Decoded decode(const QByteArray &bytes)
{
    const QStringList lines = CsvCodec::splitRecords(CsvCodec::decode(bytes));
    Decoded d;
    // Lines and columns are reported counting from 1; column 0 means the fault concerns the whole
    // line.
    const auto refuse = [&d](Fault fault, int line, int column = 0) {
        d.fault = fault;
        d.line = line;
        d.column = column;
        return d;
    };

    const RecipeSetting name = recipeSetting(lines, 0);
    if (!name.labelled)
        return refuse(Fault::Name, 1);
    if (name.cell.size() > 20)
        return refuse(Fault::NameTooLong, 1);
    const RecipeSetting description = recipeSetting(lines, 1);
    if (!description.labelled)
        return refuse(Fault::Description, 2);
    if (description.cell.size() > 45)
        return refuse(Fault::DescriptionTooLong, 2);
    bool isNumber = false;
    const RecipeSetting len = recipeSetting(lines, 2);
    const qint64 itemCount = len.value.toLongLong(&isNumber);
    // Zero must be refused here, because the item count is a divisor further down.
    if (!len.labelled || !isNumber || itemCount < 1)
        return refuse(Fault::Count, 3);
    const RecipeSetting total = recipeSetting(lines, 3);
    const qint64 recipeCount = total.value.toLongLong(&isNumber);
    if (!total.labelled || !isNumber || recipeCount < 1)
        return refuse(Fault::Count, 4);
    const RecipeSetting type = recipeSetting(lines, 4);
    int typeIndex = -1;
    // The position in the table is the data type number, and the spelling must match exactly:
    // "16-Bit Signed Int" gives 2.
    for (int i = 0; typeIndex < 0 && i < int(std::size(kRecipeTypeSpellings)); ++i) {
        for (const char *spelling : kRecipeTypeSpellings[i]) {
            if (type.value == QString::fromUtf8(spelling))
                typeIndex = i;
        }
    }
    if (!type.labelled || typeIndex < 0)
        return refuse(Fault::DataType, 5);
    // The counts as the dialog's spin boxes allow them for this data type.
    const qint64 memWords = RecipeProperty::kRecipeMemWords;
    const int words = RecipeProperty::wordsPerItem(typeIndex);
    const qint64 maxItems = words == 1 ? memWords : 2048;
    if (itemCount > maxItems)
        return refuse(Fault::Count, 3);
    // The memory is shared by all recipes. If it held 1000 words, 100 items of two words each
    // would allow 1000 / 100 / 2 = 5 recipes. The result is kept between 1 and kMaxRecipes.
    const qint64 maxRecipes = qBound(qint64(1), memWords / itemCount / words, qint64(RecipeProperty::kMaxRecipes));
    if (recipeCount > maxRecipes)
        return refuse(Fault::Count, 4);
    const RecipeSetting write = recipeSetting(lines, 5);
    if (!write.labelled)
        return refuse(Fault::Damaged, 6);
    const RecipeSetting writeAddr = recipeSetting(lines, 6);
    bool writeLabel = false;
    for (const char *label : kRecipeWriteAddressLabels)
        writeLabel = writeLabel || writeAddr.cell.startsWith(QString::fromUtf8(label));
    // Both accepted labels end in a colon, so a match also ensures that the value was split off.
    if (!writeLabel)
        return refuse(Fault::Damaged, 7);
    const RecipeSetting read = recipeSetting(lines, 7);
    // This line may lack a label, and the recipe then keeps its default for reading; with a label
    // the value must be 0 or 1.
    if (read.labelled && !isRecipeFlag(read.value))
        return refuse(Fault::Damaged, 8);
    const RecipeSetting same = recipeSetting(lines, 8);
    if (!same.labelled || !isRecipeFlag(same.value))
        return refuse(Fault::Damaged, 9);
    const RecipeSetting readAddr = recipeSetting(lines, 9);
    if (!readAddr.labelled)
        return refuse(Fault::Damaged, 10);

    Recipe r;
    r.recipeCount = int(recipeCount);
    r.itemCount = int(itemCount);
    const int firstData = kSettingLines + 1;
    for (int row = 0; row < r.itemCount; ++row) {
        const QString text = lines.value(firstData + row);
        // Catches a file with fewer lines than its item count as well as a blank line between
        // items. Lines after the last item are not read.
        if (text.isEmpty())
            return refuse(Fault::Damaged, firstData + row + 1);
        // Surplus cells are cut off before the check, so their content cannot cause a fault.
        const QStringList cells = recipeCells(CsvCodec::splitFields(text, CsvCodec::Fields::Terminated), r.recipeCount);
        for (int j = 0; j < r.recipeCount; ++j) {
            const QString &cell = cells.at(j);
            // Empty cells are accepted and stay empty in the result.
            if (!cell.isEmpty() && !recipeCellFitsType(cell, typeIndex))
                return refuse(Fault::DataType, firstData + row + 1, j + 1);
        }
        r.rows << cells;
    }
    // Missing names are filled up with empty ones, so there is one name per recipe.
    r.recipeNames =
        recipeCells(CsvCodec::splitFields(lines.value(kSettingLines), CsvCodec::Fields::Terminated), r.recipeCount);
    r.name = name.value;
    r.description = description.value;
    r.dataType = typeIndex;
    // Any value that does not read as the number 1 means no, unlike the two flags below, which
    // were checked strictly.
    r.writeToPlc = write.value.toInt() == 1;
    r.writeAddress = writeAddr.value;
    if (read.labelled)
        r.readFromPlc = read.value == QLatin1String("1");
    r.sameAsWrite = same.value == QLatin1String("1");
    r.readAddress = readAddr.value;
    d.recipe = r;
    return d;
}

} // namespace RecipeCsv
