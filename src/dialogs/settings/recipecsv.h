#pragma once
#include <QByteArray>
#include <QStringList>
#include <QVector>

// The recipe CSV file: ten "label:value" setting lines, a header line of recipe names and
// one line per data item, each cell followed by a comma (CsvCodec::Fields::Terminated), with
// CR LF line ends, as spreadsheet programs on the panels' PCs expect. Quoting, splitting and
// the bytes are the CSV codec's (core/csvcodec.h).
namespace RecipeCsv {

constexpr int kSettingLines = 10;

// settings: the ten "label:value" texts; headers: one name per recipe; rows: one list per
// data item, one value per recipe.
QByteArray encode(const QStringList &settings, const QStringList &headers, const QVector<QStringList> &rows);

} // namespace RecipeCsv
