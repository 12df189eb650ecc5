/*
 * Paints the banner the wizard pages share: a gradient, a small panel with a curve, the program
 * name and a subtitle in the interface language. It is drawn at run time into a pixmap that
 * replaces the label's content, and the label is fixed to the banner's size.
 */
#include "newproject/wizardbanner.h"

#include "core/globals.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QScreen>

#include <cmath>

namespace WizardBanner {
namespace {

// These are free functions without a QObject, so the translation context is given by name.
QString tr(const char *text) { return QCoreApplication::translate("WizardBanner", text); }

// The largest pixel size up to the given one at which the text fits the width.
QFont fitted(QFont font, const QString &text, int startPixels, int width)
{
    // Tries 24, 23 and so on for the title; if nothing fits, the font stays at 9 pixels.
    for (int pixels = startPixels; pixels > 8; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width)
            break;
    }
    return font;
}

} // namespace

void show(QLabel *label)
{
    if (!label)
        return;
    label->setStyleSheet(QString());
    label->setFixedSize(kWidth, kHeight);
    // At a ratio of 2 the pixmap has twice the pixels each way, while the drawing below keeps
    // using label coordinates.
    const qreal ratio = label->devicePixelRatioF();
    QPixmap picture(QSize(kWidth, kHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QLinearGradient g(0, 0, 0, kHeight);
    g.setColorAt(0, QColor(32, 82, 160));
    g.setColorAt(1, QColor(8, 30, 70));
    p.fillRect(QRect(0, 0, kWidth, kHeight), g);

    // A panel with a small trend on it.
    const QRectF panel(25, 60, 100, 72);
    p.setPen(QPen(QColor(255, 255, 255, 150), 2));
    p.setBrush(QColor(255, 255, 255, 25));
    p.drawRoundedRect(panel, 8, 8);
    const QRectF screen = panel.adjusted(8, 8, -8, -8);
    p.drawRect(screen);
    QPainterPath trend(QPointF(screen.left() + 3, screen.bottom() - 10));
    // The inner screen is 84 by 56, so x runs from 0 to 78, and the swing of 14 around the centre
    // keeps the curve inside the frame.
    for (int x = 0; x <= int(screen.width()) - 6; x += 3)
        trend.lineTo(screen.left() + 3 + x, screen.center().y() - 14 * std::sin(x / 12.0));
    p.setPen(QPen(QColor(120, 180, 255), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trend);

    const int margin = 8;
    const int textWidth = kWidth - 2 * margin;
    const QString name = QStringLiteral("VantrelStudio");
    QFont title = label->font();
    title.setBold(true);
    title = fitted(title, name, 24, textWidth);
    p.setFont(title);
    p.setPen(Qt::white);
    const int titleHeight = QFontMetrics(title).height();
    p.drawText(QRect(margin, 200, textWidth, titleHeight), Qt::AlignHCenter | Qt::AlignVCenter, name);

    const QString subtitle = englishUi ? tr("HMI configuration software") : tr("触摸屏组态软件");
    QFont sub = label->font();
    sub.setPixelSize(14);
    p.setFont(sub);
    // Placed by the measured title height, so a shrunken title does not leave a gap.
    p.drawText(QRect(margin, 200 + titleHeight + 10, textWidth, 80), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
               subtitle);
    // Painting must end before the pixmap is handed to the label.
    p.end();
    label->setPixmap(picture);
}

} // namespace WizardBanner
