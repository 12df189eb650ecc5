// Draws the studio's icons and splash picture at their resource paths. Our own simple artwork: a tile coloured by icon family with an
// abbreviation of the icon's name.
#include <QCoreApplication>
#include <QRegularExpression>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>

namespace {

QString abbreviation(const QString &baseName)
{
    QString name = baseName;
    name.remove(QRegularExpression(QStringLiteral("[0-9_]")));
    if (name.isEmpty())
        name = baseName;
    if (name.at(0).unicode() > 0x2E80)   // CJK name: its first two characters
        return name.left(2);
    QString abbr;
    abbr += name.at(0).toUpper();
    for (int i = 1; i < name.size() && abbr.size() < 3; ++i) {
        if (name.at(i).isUpper())
            abbr += name.at(i);
    }
    if (abbr.size() == 1 && name.size() > 1)
        abbr += name.at(1).toLower();
    return abbr;
}

QColor familyColour(const QString &resourcePath)
{
    const uint h = qHash(resourcePath.section(QLatin1Char('/'), 1, 1)) % 360;
    return QColor::fromHsv(int(h), 150, 175);
}

QImage drawIcon(const QString &resourcePath, int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, size - 2, size - 2), size / 6.0, size / 6.0);
    const QColor base = familyColour(resourcePath);
    QLinearGradient g(0, 0, 0, size);
    g.setColorAt(0, base.lighter(130));
    g.setColorAt(1, base.darker(120));
    p.fillPath(tile, g);
    p.setPen(QPen(base.darker(160), 1));
    p.drawPath(tile);
    const QString text = abbreviation(QFileInfo(resourcePath).completeBaseName());
    QFont font(QStringLiteral("WenQuanYi Micro Hei"));
    font.setBold(true);
    font.setPixelSize(text.size() >= 3 ? size * 9 / 24 : size / 2);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, text);
    return image;
}

QImage drawSplash()
{
    QImage image(580, 400, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 400);
    g.setColorAt(0, QColor(32, 82, 160));
    g.setColorAt(1, QColor(8, 30, 70));
    p.fillRect(image.rect(), g);
    p.setPen(QPen(QColor(255, 255, 255, 60), 2));
    for (int i = 0; i < 6; ++i)
        p.drawRoundedRect(QRectF(360 + i * 18, 60 + i * 14, 160, 110), 10, 10);
    QFont title(QStringLiteral("WenQuanYi Micro Hei"));
    title.setPixelSize(46);
    title.setBold(true);
    p.setFont(title);
    p.setPen(Qt::white);
    p.drawText(QRect(40, 150, 520, 60), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VantrelStudio"));
    QFont sub(QStringLiteral("WenQuanYi Micro Hei"));
    sub.setPixelSize(20);
    p.setFont(sub);
    p.drawText(QRect(42, 215, 520, 30), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("触摸屏组态软件"));
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        fprintf(stderr, "usage: icongen LIST OUTDIR\n");
        return 2;
    }
    QFile list(QString::fromLocal8Bit(argv[1]));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return 1;
    const QDir out(QString::fromLocal8Bit(argv[2]));
    QTextStream in(&list);
    while (!in.atEnd()) {
        const QString resourcePath = in.readLine().trimmed();
        if (!resourcePath.startsWith(QLatin1String(":/")))
            continue;
        const QString relative = resourcePath.mid(2);
        const QString file = out.filePath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        const QString suffix = QFileInfo(relative).suffix().toLower();
        QImage image;
        if (suffix == QLatin1String("jpg"))
            image = drawSplash();
        else
            image = drawIcon(resourcePath, suffix == QLatin1String("ico") ? 32 : 24);
        // Qt writes no GIF: such pictures hold PNG data, which readers detect by content.
        QByteArray format = suffix.toLatin1();
        if (suffix == QLatin1String("jpg"))
            format = "jpeg";
        else if (suffix == QLatin1String("gif"))
            format = "png";
        QImageWriter writer(file, format);
        if (!writer.write(image)) {
            fprintf(stderr, "icongen: cannot write %s: %s\n", qPrintable(file), qPrintable(writer.errorString()));
            return 1;
        }
    }
    return 0;
}
