#include "core/gbtext.h"

#include <QTextCodec>

namespace GbText {

QByteArray encode(const QString &text)
{
    static QTextCodec *const codec = QTextCodec::codecForName("GB2312");
    Q_ASSERT(codec);
    return codec ? codec->fromUnicode(text) : text.toLatin1();
}

QByteArray fixedField(const QString &text, int width)
{
    QByteArray bytes = encode(text).left(width);
    bytes.append(QByteArray(width - int(bytes.size()), '\0'));
    return bytes;
}

} // namespace GbText
