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
} // namespace

QMyStyleXP::QMyStyleXP() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
QMyStyleXP::~QMyStyleXP() = default;

void QMyStyleXP::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                               const QWidget *widget) const
{
    if (!drawMenuFrame(element, option, painter))
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}

QMyStyleVista::QMyStyleVista() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
QMyStyleVista::~QMyStyleVista() = default;

void QMyStyleVista::drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                                  const QWidget *widget) const
{
    if (!drawMenuFrame(element, option, painter))
        QProxyStyle::drawPrimitive(element, option, painter, widget);
}
