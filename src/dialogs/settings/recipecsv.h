#pragma once
#include <QByteArray>
#include <QStringList>
#include <QVector>

#include <optional>

// The recipe CSV file: ten "label:value" setting lines, a header line of recipe names and
// one line per data item, each cell followed by a comma (CsvCodec::Fields::Terminated), with
// CR LF line ends, as spreadsheet programs on the panels' PCs expect. Quoting, splitting and
// the bytes are the CSV codec's (core/csvcodec.h).
namespace RecipeCsv {

constexpr int kSettingLines = 10;

// settings: the ten "label:value" texts; headers: one name per recipe; rows: one list per
// data item, one value per recipe.
QByteArray encode(const QStringList &settings, const QStringList &headers, const QVector<QStringList> &rows);

// Why a file cannot be taken; the dialog has a message for each.
enum class Fault { None, Name, NameTooLong, Description, DescriptionTooLong, Count, DataType, Damaged };

// A file's settings and table, checked whole.
struct Recipe
{
    QString name;
    QString description;
    int itemCount = 0;                  // values per recipe
    int recipeCount = 0;
    int dataType = 0;                   // RecipeProperty::nDataType
    bool writeToPlc = false;
    QString writeAddress;
    std::optional<bool> readFromPlc;    // the line may be left out
    bool sameAsWrite = false;
    QString readAddress;
    QStringList recipeNames;            // recipeCount names
    QVector<QStringList> rows;          // itemCount rows of recipeCount cells
};

struct Decoded
{
    Fault fault = Fault::None;
    int line = 0;      // 1-based line of the file at fault
    int column = 0;    // 1-based recipe of a cell at fault, 0 when the line is at fault
    Recipe recipe;     // set only when fault is None
};

// The file's bytes as the dialog reads them: settings labelled in either interface language,
// the data type spelt in either, every count within what the recipe memory holds for that
// type, every cell within its type (an empty cell is taken).
Decoded decode(const QByteArray &bytes);

} // namespace RecipeCsv
