#pragma once
#include "items/graphicssimpletextitemnorext.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QRadialGradient>

#include <memory>

class QDataStream;

class QSimpleTextItem : public GraphicsSimpleTextItemNorExt
{
public:
    enum { Type = QGraphicsItem::UserType + 22 };

    QSimpleTextItem(const QRectF &rect, const QString &text);
    QSimpleTextItem();
    // A text about to be read from a stream, which sets everything but its flags, and whose
    // reader's caller sets whether it moves and can be selected: the defaults of a new text
    // (its font, its fill, its flags) would be built only to be replaced.
    enum StreamTarget { ForStream };
    explicit QSimpleTextItem(StreamTarget);

    QRectF boundingRect() const override { return m_rect; }
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;
    int type() const override { return Type; }
    QGraphicsItem *Clone() override;

    void setText(const QString &text);
    QString text() const { return m_text; }
    void setTextColor(const QColor &color);
    QColor textColor() const { return m_textColor; }
    void setBackColor(const QColor &color);
    QColor backColor() const { return m_backColor; }
    void setFrontColor(const QColor &color);
    QColor frontColor() const { return m_frontColor; }
    void setFrameColor(const QColor &color);
    QColor frameColor() const { return m_frameColor; }
    void setFrameVisible(bool visible);
    bool frameVisible() const { return m_frameVisible; }
    void setAlpha(int alpha);
    void setPattern(int code);
    int pattern() const { return m_pattern; }
    void setRect(const QRectF &rect);
    QRectF rect() const { return m_rect; }
    void setWidth(int width);
    void setHeight(int height);
    void setAlignment(int code);
    int alignment() const { return m_alignCode; }
    // Keeps the code but not its placement: a group stores codes it does not apply.
    void setAlignmentCode(int code) { m_alignCode = code; }
    Qt::Alignment alignmentFlags() const { return m_alignFlags; }
    void setLineInterval(int lines);
    int lineInterval() const { return m_lineInterval; }
    void setLetterSpacing(int pixels);
    int letterSpacing() const;
    void setUnderline(bool on);
    bool isUnderline() const { return m_font.underline(); }
    void setItalic(bool on);
    bool isItalic() const;
    void setBold(bool on);
    bool isBold() const;
    void setFontFamily(const QString &family);
    void setPixelSize(int pixels);
    QFont font() const { return m_font; }
    // The font as it is drawn: the stored one, asking for an outline face when the family's
    // face cannot be had in the stored pixel size.
    QFont drawnFont() const;
    void setFitSize(bool fit);
    bool fitSize() const { return m_fitSize; }
    void setName(const QString &name);
    QString name() const;

    // The prepared fill, as the painting picks it.
    QBrush fillBrush() const { return m_brush; }
    QLinearGradient linearGradient() const { return m_linear; }
    QRadialGradient radialGradient() const { return m_radial; }

    void compileItem(int, void *, int) {}

private:
    friend QDataStream &operator<<(QDataStream &stream, QSimpleTextItem *item);
    friend QDataStream &operator>>(QDataStream &stream, QSimpleTextItem *item);
    void init();
    struct LaidOutText;
    // Draws what drawText(m_rect, alignment, text) draws, from the layout kept of each of its
    // last few texts while the font, the size and the flags stay the same: a repaint, or a
    // state shown again, shapes no text again.
    void drawLaidOutText(QPainter *painter, const QString &shown);

    QRectF m_rect;
    QString m_text;
    QColor m_textColor;
    QColor m_backColor;
    QColor m_frontColor;
    int m_alignCode = 5;
    Qt::Alignment m_alignFlags = Qt::AlignHCenter | Qt::AlignVCenter;
    QBrush m_brush;
    QLinearGradient m_linear;
    QRadialGradient m_radial;
    int m_pattern = 0;
    bool m_frameVisible = true;
    QColor m_frameColor;
    int m_lineInterval = 0;
    QFont m_font;
    mutable QFont m_drawnFrom;
    mutable QFont m_drawn;
    bool m_fitSize = false;
    std::shared_ptr<LaidOutText> m_laidOut;
};

QDataStream &operator<<(QDataStream &stream, QSimpleTextItem *item);
QDataStream &operator>>(QDataStream &stream, QSimpleTextItem *item);
