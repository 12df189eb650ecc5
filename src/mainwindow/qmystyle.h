#pragma once
#include <QProxyStyle>

// The studio's two application styles, both over Fusion: pop-up menu frames are filled
// with the studio's slate blue, every other element is the base style's.
class QMyStyleXP : public QProxyStyle
{
    Q_OBJECT
public:
    QMyStyleXP();
    ~QMyStyleXP() override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

class QMyStyleVista : public QProxyStyle
{
    Q_OBJECT
public:
    QMyStyleVista();
    ~QMyStyleVista() override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption *option = nullptr,
                    const QWidget *widget = nullptr) const override;
};

// The colour of pop-up menu frames.
QColor menuFrameColour();
