#include "dialogs/settings/recipecsv.h"

#include "core/csvcodec.h"

namespace RecipeCsv {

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

} // namespace RecipeCsv
