#pragma once
#include <QProxyStyle>

// The studio's two application styles, both over Fusion.
class QMyStyleXP : public QProxyStyle
{
    Q_OBJECT
public:
    QMyStyleXP();
};

class QMyStyleVista : public QProxyStyle
{
    Q_OBJECT
public:
    QMyStyleVista();
};
