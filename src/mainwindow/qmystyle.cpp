#include "qmystyle.h"

#include <QStyleFactory>

QMyStyleXP::QMyStyleXP() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

QMyStyleVista::QMyStyleVista() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
