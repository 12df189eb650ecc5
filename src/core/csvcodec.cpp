/*
 * Turns lists of fields into CSV text and back, and text into file bytes and back. Writing runs
 * through formatRecord, quoteField and encode; reading runs through decode and then parse, which
 * cuts the text into records before it splits each into fields. The first cut leaves the quotes in
 * place because splitFields needs them to tell a separator from a comma inside a field.
 */
#include "core/csvcodec.h"

#include <QStringDecoder>
#include <QTextCodec>

namespace CsvCodec {

namespace {
QTextCodec *gbk()
{
    static QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec;
}
} // namespace

QString quoteField(const QString &field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString formatRecord(const QStringList &fields, Fields layout)
{
    QString record;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0 && layout == Fields::Separated)
            record += QLatin1Char(',');
        record += quoteField(fields.at(i));
        if (layout == Fields::Terminated)
            record += QLatin1Char(',');
    }
    return record;
}

QStringList splitRecords(const QString &text)
{
    QStringList records;
    QString record;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A doubled quote flips twice: only a lone one opens or closes a quoted field.
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            // A blank line becomes an empty record, which splitFields turns into one empty field
            // when Separated and into none when Terminated.
            records << record;
            record.clear();
            continue;
        }
        record += c;
    }
    if (!record.isEmpty())
        records << record;
    return records;
}

QStringList splitFields(const QString &record, Fields layout)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool open = false;   // characters seen since the last separator
    for (int i = 0; i < record.size(); ++i) {
        const QChar c = record.at(i);
        if (quoted) {
            if (c != QLatin1Char('"'))
                field += c;
            else if (i + 1 < record.size() && record.at(i + 1) == QLatin1Char('"'))
                field += record.at(++i);
            else
                quoted = false;
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
            open = false;
            continue;
        } else {
            field += c;
        }
        // Quote characters count as well, so a Terminated record that holds just "" still yields
        // one empty field.
        open = true;
    }
    // The record "a,b," gives a, b and an empty field when Separated, but just a and b when
    // Terminated, because its last comma has cleared open.
    if (open || layout == Fields::Separated)
        fields << field;
    return fields;
}

QList<QStringList> parse(const QString &text, Fields layout)
{
    QList<QStringList> records;
    for (const QString &record : splitRecords(text))
        records << splitFields(record, layout);
    return records;
}

QByteArray encode(const QString &text)
{
    // The whole text is checked first because fromUnicode would put substitutes for characters GBK
    // lacks; without a GBK codec the text goes out as UTF-8.
    if (gbk() && gbk()->canEncode(text))
        return gbk()->fromUnicode(text);
    return text.toUtf8();
}

QString decode(const QByteArray &bytes)
{
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    // Stateless makes a sequence cut off at the end of the bytes an error; otherwise the decoder
    // would hold it back for a next call and report nothing.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return gbk() ? gbk()->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

} // namespace CsvCodec
