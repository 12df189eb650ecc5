#include "items/qsimpletextitem.h"
#include "core/fieldrun.h"
#include "core/boundedread.h"
#include "core/vtlstream.h"
#include "items/vtlfillpattern.h"
#include "items/vtlitemdata.h"
#include "items/vtlitemdatastore.h"

#include <QCoreApplication>
#include <QStyle>
#include <QDataStream>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QWidget>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QTextLayout>
#include <QTextOption>

#include <cmath>
#include <iterator>
#include <vector>

QSimpleTextItem::QSimpleTextItem(const QRectF &rect, const QString &text)
    : GraphicsSimpleTextItemNorExt(nullptr), m_rect(rect), m_text(text)
{
    init();
}

QSimpleTextItem::QSimpleTextItem()
    : QSimpleTextItem(QRectF(0, 0, 100, 100), QStringLiteral("Text"))
{
}

QSimpleTextItem::QSimpleTextItem(StreamTarget) : GraphicsSimpleTextItemNorExt(nullptr) {}

void QSimpleTextItem::init()
{
    m_textColor = QColor(0, 0, 0, 255);
    m_backColor = QColor(255, 0, 0, 255);
    m_frontColor = QColor(0, 0, 255, 255);
    m_linear.setSpread(QGradient::PadSpread);
    setAlignment(5);
    setPattern(0);
    m_frameVisible = true;
    m_frameColor = QColor(Qt::blue);
    m_lineInterval = 0;
    m_font = QFont();
    m_font.setFamily(QCoreApplication::translate("QObject", "宋体"));
    m_font.setPixelSize(16);
    m_font.setWeight(QFont::Normal);
    m_font.setStyle(QFont::StyleNormal);
    m_font.setUnderline(false);
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, 0);
    setFlag(QGraphicsItem::ItemIsMovable);
    setFlag(QGraphicsItem::ItemIsSelectable);
    m_fitSize = false;
}

void QSimpleTextItem::setText(const QString &text) { m_text = text; update(m_rect); }
void QSimpleTextItem::setTextColor(const QColor &c) { m_textColor = c; update(m_rect); }
void QSimpleTextItem::setBackColor(const QColor &c) { m_backColor = c; setPattern(m_pattern); }
void QSimpleTextItem::setFrontColor(const QColor &c) { m_frontColor = c; setPattern(m_pattern); }
void QSimpleTextItem::setFrameColor(const QColor &c) { m_frameColor = c; update(m_rect); }
void QSimpleTextItem::setFrameVisible(bool on) { m_frameVisible = on; update(m_rect); }

void QSimpleTextItem::setAlpha(int alpha)
{
    m_backColor.setAlpha(alpha);
    m_frontColor.setAlpha(alpha);
    setPattern(m_pattern);
}

void QSimpleTextItem::setPattern(int code)
{
    m_pattern = code;
    m_linear = QLinearGradient(m_rect.topLeft(), m_rect.bottomRight());
    m_linear.setSpread(QGradient::PadSpread);
    m_radial = QRadialGradient(m_rect.center(), m_rect.width() / 2, m_rect.center());
    m_brush.setColor(m_frontColor);
    if (code == 0) {
        m_brush.setStyle(Qt::NoBrush);
    } else if (code == 1) {
        m_brush = QBrush(m_backColor, Qt::SolidPattern);
    } else if (code >= 2 && code <= 11) {
        VtlFillPattern::prepareLinear(code, m_rect, m_frontColor, m_backColor, &m_linear);
    } else if (code == 12 || code == 13) {
        VtlFillPattern::prepareRadial(code, m_rect, m_frontColor, m_backColor, &m_radial);
    }
    update(m_rect);
}

void QSimpleTextItem::setRect(const QRectF &rect)
{
    prepareGeometryChange();
    m_rect = rect;
    setPattern(m_pattern);
}

void QSimpleTextItem::setWidth(int width)
{
    prepareGeometryChange();
    m_rect.setWidth(width);
    setPattern(m_pattern);
}

void QSimpleTextItem::setHeight(int height)
{
    prepareGeometryChange();
    m_rect.setHeight(height);
    setPattern(m_pattern);
}

void QSimpleTextItem::setAlignment(int code)
{
    m_alignCode = code;
    static const Qt::Alignment rows[3] = {Qt::AlignTop, Qt::AlignVCenter, Qt::AlignBottom};
    static const Qt::Alignment columns[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    if (code >= 1 && code <= 9)
        m_alignFlags = rows[(code - 1) / 3] | columns[(code - 1) % 3];
    update(m_rect);
}

void QSimpleTextItem::setLineInterval(int lines) { m_lineInterval = lines; update(m_rect); }

void QSimpleTextItem::setLetterSpacing(int pixels)
{
    m_font.setLetterSpacing(QFont::AbsoluteSpacing, pixels);
    update(m_rect);
}

int QSimpleTextItem::letterSpacing() const
{
    return int(m_font.letterSpacing());
}

void QSimpleTextItem::setUnderline(bool on) { m_font.setUnderline(on); update(m_rect); }

void QSimpleTextItem::setItalic(bool on)
{
    m_font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
    update(m_rect);
}

bool QSimpleTextItem::isItalic() const
{
    return m_font.style() != QFont::StyleNormal;
}

void QSimpleTextItem::setBold(bool on)
{
    // Qt 6 weights: Bold and Normal are the old 75 and 50, which the stream still holds.
    m_font.setWeight(on ? QFont::Bold : QFont::Normal);
    update(m_rect);
}

bool QSimpleTextItem::isBold() const
{
    return m_font.weight() > QFont::Normal;
}

void QSimpleTextItem::setFontFamily(const QString &family) { m_font.setFamily(family); update(m_rect); }
void QSimpleTextItem::setPixelSize(int pixels) { m_font.setPixelSize(pixels); update(m_rect); }
void QSimpleTextItem::setFitSize(bool fit) { m_fitSize = fit; }
void QSimpleTextItem::setName(const QString &name) { VtlItemData::set(this, VtlItemData::Name, name); }
QString QSimpleTextItem::name() const { return VtlItemData::name(this); }

// "宋体" under a Chinese locale is matched to a bitmap face that exists in a few sizes only: every
// other size would be drawn in the nearest of them, and a larger text would not grow. Under any
// other locale the face itself scales, but its Han glyphs come from a fallback that may be that
// bitmap face, which the face's own size does not show: so outlines are asked for always. The
// stored font is left as it is, so the streams do not depend on the fonts of the machine.
QFont QSimpleTextItem::drawnFont() const
{
    // Kept while the stored font is the same, so a repaint makes no new font.
    if (m_drawnFrom == m_font && m_drawnFrom.resolveMask() == m_font.resolveMask())
        return m_drawn;
    QFont drawn = m_font;
    if (drawn.pixelSize() > 0)
        drawn.setStyleStrategy(QFont::StyleStrategy(drawn.styleStrategy() | QFont::ForceOutline));
    m_drawnFrom = m_font;
    m_drawn = drawn;
    return drawn;
}

void QSimpleTextItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    QString shown = m_text;
    if (m_lineInterval > 0)
        shown.replace(QLatin1Char('\n'), QString(m_lineInterval + 1, QLatin1Char('\n')));

    QBrush fill = Qt::NoBrush;
    if (m_pattern == 0 || m_pattern == 1)
        fill = m_brush;
    else if (m_pattern >= 2 && m_pattern <= 11)
        fill = QBrush(m_linear);
    else if (m_pattern == 12 || m_pattern == 13)
        fill = QBrush(m_radial);
    // Most texts of controls have neither fill nor frame: nothing to draw for the box.
    if (m_frameVisible || fill.style() != Qt::NoBrush) {
        painter->setBrush(fill);
        painter->setPen(m_frameVisible ? QPen(m_frameColor, 0, Qt::SolidLine) : QPen(Qt::NoPen));
        painter->drawRect(m_rect);
    }

    painter->setPen(QPen(m_textColor));
    if (!m_fitSize) {
        drawLaidOutText(painter, shown);
        return;
    }
    const QFont drawn = drawnFont();
    painter->setFont(drawn);
    const QSize natural = QFontMetrics(drawn).size(Qt::TextDontClip, shown);
    if (natural.width() == 0 || natural.height() == 0)
        return;
    painter->save();
    painter->translate(m_rect.topLeft());
    painter->scale(m_rect.width() / natural.width(), m_rect.height() / natural.height());
    painter->drawText(QRectF(0, 0, m_rect.width(), m_rect.height()), shown, QTextOption());
    painter->restore();
}

// The layouts of the few texts an item shows in turn (a control's states and languages), so
// a control put through its states for its pictures, and drawn in the editor after, lays out
// none of them again; the one used longest ago makes way for a new text.
struct QSimpleTextItem::LaidOutText
{
    // A layout as it was made: what it was made for (the item's drawn font, the font of the
    // device it was resolved against, the device's resolution) and where its lines go, from
    // the rectangle's corner. The device's paint engine does not enter a layout: one made for
    // the editor's view serves a picture of the compile, and back.
    struct Entry
    {
        QString text;
        QFont source;
        QFont base;
        int dpiX = 0;
        int dpiY = 0;
        QSizeF size;
        int flags = 0;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        quint64 lastUse = 0;   // 0: not made
        QTextLayout layout;
        std::vector<QPointF> lineOffsets;
        QRectF bounds;
    };
    Entry entries[4];
    quint64 uses = 0;
};

// The steps are those of QPainter::drawText for a rectangle, without word wrap, tabs or
// mnemonics (the alignment flags are all a text sets): the pixels stay the same.
void QSimpleTextItem::drawLaidOutText(QPainter *painter, const QString &shown)
{
    const QFont drawn = drawnFont();
    QPaintDevice *device = painter->device();
    // The painter resolves a font against its device's: a widget's own, else the application's.
    const QFont base = device && device->devType() == QInternal::Widget ? static_cast<QWidget *>(device)->font()
                                                                         : QGuiApplication::font();
    const int dpiX = device ? device->logicalDpiX() : 0;
    const int dpiY = device ? device->logicalDpiY() : 0;
    const Qt::LayoutDirection direction = painter->layoutDirection();
    const int tf = int(QStyle::visualAlignment(direction, m_alignFlags));
    LaidOutText *kept = m_laidOut.get();
    LaidOutText::Entry *laid = nullptr;
    for (int i = 0; kept && !laid && i < int(std::size(kept->entries)); ++i) {
        LaidOutText::Entry &e = kept->entries[i];
        // The drawn font's mask says what the device's font gives it, by value: a widget's font
        // and the application's are one font to a layout, though only one of them is marked set.
        if (e.lastUse && e.text == shown && e.source == drawn && e.source.resolveMask() == drawn.resolveMask()
            && e.base == base && e.dpiX == dpiX && e.dpiY == dpiY && e.size == m_rect.size() && e.flags == tf
            && e.direction == direction)
            laid = &e;
    }
    if (!laid) {
        painter->setFont(drawn);
        const QFont font = painter->font();
        // Decorations are drawn by the text engine after all lines; those few texts go the long way.
        if (shown.isEmpty() || font.underline() || font.strikeOut() || font.overline()
            || shown.contains(QChar(0x9c)) || painter->pen().style() == Qt::NoPen) {
            painter->drawText(m_rect, int(m_alignFlags), shown);
            return;
        }
        if (!kept) {
            m_laidOut = std::make_shared<LaidOutText>();
            kept = m_laidOut.get();
        }
        laid = &kept->entries[0];
        for (LaidOutText::Entry &e : kept->entries) {
            if (e.lastUse < laid->lastUse)
                laid = &e;
        }
        laid->text = shown;
        laid->source = drawn;
        laid->base = base;
        laid->dpiX = dpiX;
        laid->dpiY = dpiY;
        laid->size = m_rect.size();
        laid->flags = tf;
        laid->direction = direction;
        laid->lineOffsets.clear();

        QString text = shown;
        for (QChar &c : text) {
            if (c == QLatin1Char('\r') || c == QLatin1Char('\t'))
                c = QLatin1Char(' ');
            else if (c == QLatin1Char('\n'))
                c = QChar::LineSeparator;
        }
        QTextOption option;
        option.setTextDirection(direction);
        option.setAlignment(Qt::AlignLeft);
        laid->layout.clearLayout();
        laid->layout.setText(text);
        laid->layout.setFont(font);
        laid->layout.setTextOption(option);
        laid->layout.setCacheEnabled(true);
        const QFontMetricsF metrics(font);
        const qreal leading = metrics.leading();
        qreal height = -leading;
        qreal width = 0;
        laid->layout.beginLayout();
        for (;;) {
            QTextLine line = laid->layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(0x01000000);
            height += leading;
            // Lines start on whole pixels.
            height = std::ceil(height);
            line.setPosition(QPointF(0, height));
            height += line.ascent() + line.descent();
            width = qMax(width, line.naturalTextWidth());
            if (height >= m_rect.height())
                break;
        }
        laid->layout.endLayout();

        qreal yoff = 0;
        if (tf & Qt::AlignBottom)
            yoff = m_rect.height() - height;
        else if (tf & Qt::AlignVCenter)
            yoff = (m_rect.height() - height) / 2;
        qreal xoff = 0;
        if (tf & Qt::AlignRight)
            xoff = m_rect.width() - width;
        else if (tf & Qt::AlignHCenter)
            xoff = (m_rect.width() - width) / 2;
        laid->bounds = QRectF(xoff, yoff, width, height);
        for (int i = 0; i < laid->layout.lineCount(); ++i) {
            const qreal advance = laid->layout.lineAt(i).horizontalAdvance();
            qreal x = 0;
            if (tf & Qt::AlignRight)
                x = m_rect.width() - advance;
            else if (tf & Qt::AlignHCenter)
                x = (m_rect.width() - advance) / 2;
            laid->lineOffsets.push_back(QPointF(x, yoff));
        }
    }
    laid->lastUse = ++kept->uses;

    const bool clip = !m_rect.contains(laid->bounds.translated(m_rect.topLeft()));
    if (clip) {
        painter->save();
        painter->setClipRect(m_rect, Qt::IntersectClip);
    }
    for (int i = 0; i < laid->layout.lineCount(); ++i)
        laid->layout.lineAt(i).draw(painter, m_rect.topLeft() + laid->lineOffsets[size_t(i)]);
    if (clip)
        painter->restore();
}

QGraphicsItem *QSimpleTextItem::Clone()
{
    auto *copy = new QSimpleTextItem(mapRectToScene(m_rect), m_text);
    copy->setTextColor(m_textColor);
    copy->setFrameColor(m_frameColor);
    copy->setBackColor(m_backColor);
    copy->setFrontColor(m_frontColor);
    copy->setPixelSize(m_font.pixelSize());
    copy->setFontFamily(m_font.family());
    copy->setBold(isBold());
    copy->setItalic(isItalic());
    copy->setUnderline(m_font.underline());
    copy->setLetterSpacing(letterSpacing());
    copy->setFrameVisible(m_frameVisible);
    copy->setLineInterval(m_lineInterval);
    copy->setFlag(QGraphicsItem::ItemIsMovable);
    copy->setFlag(QGraphicsItem::ItemIsSelectable);
    copy->setName(name());
    copy->setText(m_text);
    copy->setAlignment(m_alignCode);
    copy->setVisible(isVisible());
    copy->setPattern(m_pattern);
    copy->setFitSize(m_fitSize);
    copy->setZValue(zValue());
    copy->itemId = itemId;
    return copy;
}

QDataStream &operator<<(QDataStream &stream, QSimpleTextItem *item)
{
    stream << item->m_rect << item->m_text << storedFont(item->m_font) << item->m_textColor;
    stream << item->m_backColor << item->m_frontColor << qint32(item->m_alignCode);
    stream << qint32(item->m_pattern) << item->m_frameVisible << item->m_frameColor;
    stream << qint32(item->m_lineInterval) << item->name();
    stream << qint32(item->data(VtlItemData::Extra).toInt());
    stream << item->scenePos() << item->isVisible() << qint32(VtlItemData::kind(item));
    stream << VtlItemData::addresses(item) << item->m_fitSize << double(item->zValue());
    return stream;
}

QDataStream &operator>>(QDataStream &stream, QSimpleTextItem *item)
{
    qint32 align = 0, pattern = 0, interval = 0, extra = 0, kind = 0;
    QString name;
    QPointF pos;
    bool visible = false;
    QStringList addresses;
    double z = 0;
    FieldRun::read(stream, item->m_rect, item->m_text);
    item->m_font = readLoadedFont(stream);
    FieldRun::read(stream, item->m_textColor, item->m_backColor, item->m_frontColor, align, pattern,
                   item->m_frameVisible, item->m_frameColor, interval, name, extra, pos, visible, kind);
    stream >> bounded(addresses);
    FieldRun::read(stream, item->m_fitSize, z);
    // Each line interval is that many line breaks more per line when drawn.
    using namespace StreamGeometry;
    if (refuse(stream, fitsExtent(item->m_rect) && fits(pos) && fits(z) && interval >= 0 && interval <= kMaxExtent))
        return stream;
    item->m_alignCode = align;
    item->m_pattern = pattern;
    item->m_lineInterval = interval;

    item->setAlignment(align);
    item->setPattern(pattern);
    item->setName(name);
    VtlItemData::set(item, VtlItemData::Extra, int(extra));
    item->setPos(pos);
    item->setVisible(visible);
    VtlItemData::set(item, VtlItemData::Kind, int(kind));
    VtlItemData::set(item, VtlItemData::Addresses, addresses);
    item->setZValue(z);
    return stream;
}
