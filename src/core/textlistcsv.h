#pragma once
#include <QByteArray>
#include <QList>
#include <QStringList>

// The text list's CSV file: one record per line, fields separated by ",". A field that
// holds a comma, a quote or a line break is quoted, with inner quotes doubled (RFC 4180),
// so every text comes back as it was written; plain fields stay unquoted, as in files of
// earlier releases.
namespace TextListCsv {

// One field as it is written.
QString quoteField(const QString &field);
// One record: its fields quoted where needed and joined by ",".
QString formatRecord(const QStringList &fields);
// Splits a whole file's text into records of fields. A line break ends a record unless it
// is inside quotes; the line break after the last record does not start another one.
QList<QStringList> parse(const QString &text);

// The bytes of a file: the local 8-bit code page of the panels' systems (GB2312/GBK) when
// every character fits, UTF-8 otherwise, so no text is lost.
QByteArray encode(const QString &text);
// Reads either form back: UTF-8 when the bytes are valid UTF-8, else GBK.
QString decode(const QByteArray &bytes);

} // namespace TextListCsv
