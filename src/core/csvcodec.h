#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

// The CSV files the studio exchanges with spreadsheets and with earlier releases (the text
// list, the address usage table, the recipe): one record per line, fields separated by ",".
// A field that holds a comma, a quote or a line break is quoted, with inner quotes doubled
// (RFC 4180), so every text comes back as it was written; plain fields stay unquoted, as in
// files of earlier releases.
namespace CsvCodec {

// Separated: fields joined by commas, a comma at the end starts an empty last field.
// Terminated: every field followed by a comma, as the recipe file writes its cells; a comma
// at the end closes the last field.
enum class Fields { Separated, Terminated };

// One field as it is written.
QString quoteField(const QString &field);
// One record: its fields quoted where needed, laid out by the rule given.
QString formatRecord(const QStringList &fields, Fields layout = Fields::Separated);

// The records of a file's text as written (quotes kept), without their line ends (LF, CR LF
// or CR). A line break inside quotes stays in its record; the line end after the last
// record does not start another one.
QStringList splitRecords(const QString &text);
// The fields of one record, unquoted.
QStringList splitFields(const QString &record, Fields layout = Fields::Separated);
// Both at once: every record of a file's text, split into its fields.
QList<QStringList> parse(const QString &text, Fields layout = Fields::Separated);

// The bytes of a file: the code page of the panels' PCs (GBK) when every character fits, as
// earlier releases wrote, UTF-8 otherwise, so no text is lost.
QByteArray encode(const QString &text);
// Reads either form back: UTF-8 when the bytes start with its byte order mark (dropped) or
// are valid UTF-8 (a Linux editor's file), else GBK.
QString decode(const QByteArray &bytes);

} // namespace CsvCodec
