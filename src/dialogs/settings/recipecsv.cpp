#include "dialogs/settings/recipecsv.h"

#include <QStringDecoder>
#include <QTextCodec>

namespace RecipeCsv {

namespace {
QTextCodec *gbk()
{
    static QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec;
}
} // namespace

QString quote(const QString &cell)
{
    if (!cell.contains(QLatin1Char(',')) && !cell.contains(QLatin1Char('"')) && !cell.contains(QLatin1Char('\n'))
        && !cell.contains(QLatin1Char('\r')))
        return cell;
    QString out = cell;
    out.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QStringList splitLine(const QString &line)
{
    QStringList cells;
    QString cell;
    bool quoted = false;
    bool any = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        any = true;
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line.at(i + 1) == QLatin1Char('"')) {
                    cell += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cell += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            cells << cell;
            cell.clear();
            any = false;
        } else {
            cell += c;
        }
    }
    if (any)
        cells << cell;
    return cells;
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    QString line;
    bool quoted = false;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        if (!quoted && (c == QLatin1Char('\n') || c == QLatin1Char('\r'))) {
            if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            lines << line;
            line.clear();
            continue;
        }
        line += c;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

QByteArray encode(const QStringList &settings, const QStringList &headers, const QVector<QStringList> &rows)
{
    const QString end = QStringLiteral("\r\n");
    QString text;
    for (const QString &setting : settings)
        text += quote(setting) + end;
    for (const QString &name : headers)
        text += quote(name) + QLatin1Char(',');
    text += end;
    for (const QStringList &row : rows) {
        for (const QString &value : row)
            text += quote(value) + QLatin1Char(',');
        text += end;
    }
    return gbk() ? gbk()->fromUnicode(text) : text.toLocal8Bit();
}

QString decode(const QByteArray &bytes)
{
    // A file of a Linux editor is UTF-8, with or without its byte order mark.
    static const QByteArray bom("\xEF\xBB\xBF");
    if (bytes.startsWith(bom))
        return QString::fromUtf8(bytes.mid(bom.size()));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return gbk() ? gbk()->toUnicode(bytes) : QString::fromLocal8Bit(bytes);
}

} // namespace RecipeCsv
