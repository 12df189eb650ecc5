#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// The recipe CSV file: ten "label:value" setting lines, a header line of recipe names and
// one line per data item, each cell followed by a comma. Cells that hold a comma, a quote or
// a line break are quoted (a quote doubled), so that every name and value comes back as it
// was; the file is GBK with CR LF line ends, as spreadsheet programs on the panels' PCs expect.
namespace RecipeCsv {

constexpr int kSettingLines = 10;

// One quoted-if-needed cell.
QString quote(const QString &cell);
// The cells of one line, unquoted; a trailing comma ends the last cell.
QStringList splitLine(const QString &line);
// The lines of a file's text, without their ends (LF or CR LF; a line break inside quotes
// stays in its cell).
QStringList splitLines(const QString &text);

// settings: the ten "label:value" texts; headers: one name per recipe; rows: one list per
// data item, one value per recipe.
QByteArray encode(const QStringList &settings, const QStringList &headers, const QVector<QStringList> &rows);
// UTF-8 when the bytes are (a byte order mark is dropped), GBK otherwise.
QString decode(const QByteArray &bytes);

} // namespace RecipeCsv
