#include "core/textlistcsv.h"

#include <QStringDecoder>
#include <QTextCodec>

namespace TextListCsv {

QString quoteField(const QString &field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) && !field.contains(QLatin1Char('\n'))
        && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString formatRecord(const QStringList &fields)
{
    QStringList quoted;
    quoted.reserve(fields.size());
    for (const QString &f : fields)
        quoted << quoteField(f);
    return quoted.join(QLatin1Char(','));
}

QList<QStringList> parse(const QString &text)
{
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool inQuotes = false;
    bool recordOpen = false;   // characters seen since the last record ended
    const int n = int(text.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < n && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                }
            } else {
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            inQuotes = true;
            recordOpen = true;
        } else if (c == QLatin1Char(',')) {
            record << field;
            field.clear();
            recordOpen = true;
        } else if (c == QLatin1Char('\n') || c == QLatin1Char('\r')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            record << field;
            records << record;
            record.clear();
            field.clear();
            recordOpen = false;
        } else {
            field += c;
            recordOpen = true;
        }
    }
    if (recordOpen) {
        record << field;
        records << record;
    }
    return records;
}

QByteArray encode(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GB2312");
    if (codec && codec->canEncode(text))
        return codec->fromUnicode(text);
    return text.toUtf8();
}

QString decode(const QByteArray &bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString asUtf8 = utf8.decode(bytes);
    if (!utf8.hasError())
        return asUtf8;
    QTextCodec *codec = QTextCodec::codecForName("GB2312");
    return codec ? codec->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

} // namespace TextListCsv
