#include "mainwindow/qmystyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

QColor menuFrameColour() { return QColor(102, 123, 142, 255); }

namespace {
// True when the element was the menu frame and has been drawn.
bool drawMenuFrame(QStyle::PrimitiveElement element, const QStyleOption *option, QPainter *painter)
{
    if (element != QStyle::PE_FrameMenu)
        return false;
    if (option && painter)
        painter->fillRect(option->rect, QBrush(menuFrameColour()));
    return true;
}

// Fusion draws its menu border inside the panel and reports a frame width of 0, so a
// menu would never ask for the frame; one pixel of frame lets the slate border show.
int menuPanelWidth(int base) { return qMax(1, base); }
} // namespace

QMyStyleXP::QMyStyleXP() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
QMyStyleXP::~QMyStyleXP() = default;

int QMyStyleXP::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_MenuPanelWidth ? menuPanelWidth(base) : base;
}

void QMyStyleXP::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (!drawMenuFrame(element, option, painter))
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QMyStyleVista::QMyStyleVista() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
QMyStyleVista::~QMyStyleVista() = default;

int QMyStyleVista::pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    return metric == PM_MenuPanelWidth ? menuPanelWidth(base) : base;
}

void QMyStyleVista::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (!drawMenuFrame(element, option, painter))
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}
