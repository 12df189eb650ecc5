// A text keeps the layouts of the few texts it shows in turn (a control's states and languages)
// and uses them on any device of the same resolution: each picture must still be the pixels
// QPainter::drawText draws for the text, font, rectangle and alignment of that moment.
#include "common/testmain.h"
#include "core/vtlstream.h"
#include "items/qsimpletextitem.h"

#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QWidget>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Where a picture is drawn: two images (two devices of one kind), an image of another
// resolution, and widgets, as the editor's view is, of fonts that differ in what the item's
// font leaves to them.
enum class Device { Image, OtherImage, ImageAt144, Widget, UpperCaseWidget, LowerCaseWidget };

class Canvas : public QWidget
{
public:
    Canvas(std::function<void(QPainter &)> draw, QFont::Capitalization capitals) : draw(std::move(draw))
    {
        resize(100, 100);
        if (capitals != QFont::MixedCase) {
            QFont f = font();
            f.setCapitalization(capitals);
            setFont(f);
        }
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        draw(painter);
    }

private:
    std::function<void(QPainter &)> draw;
};

QImage drawnOn(Device device, bool rightToLeft, const std::function<void(QPainter &)> &draw)
{
    if (device == Device::Widget || device == Device::UpperCaseWidget || device == Device::LowerCaseWidget) {
        const QFont::Capitalization capitals = device == Device::UpperCaseWidget   ? QFont::AllUppercase
                                               : device == Device::LowerCaseWidget ? QFont::AllLowercase
                                                                                   : QFont::MixedCase;
        Canvas canvas([&](QPainter &p) {
            p.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
            draw(p);
        }, capitals);
        return canvas.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    }
    QImage image(100, 100, QImage::Format_ARGB32);
    if (device == Device::ImageAt144) {
        image.setDotsPerMeterX(5669);
        image.setDotsPerMeterY(5669);
    }
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    draw(painter);
    return image;
}

// The look of the item at a moment, kept apart so that the reference is drawn from it alone.
struct Look
{
    int pixels = 18;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int alignment = 5;
    QRectF rect{4, 6, 90, 80};
    bool rightToLeft = false;
};

void apply(QSimpleTextItem &item, const Look &look)
{
    item.setRect(look.rect);
    item.setAlignment(look.alignment);
    item.setPixelSize(look.pixels);
    item.setBold(look.bold);
    item.setItalic(look.italic);
    item.setUnderline(look.underline);
}

// The texts in turn on each device, against drawText's pixels for the item's look: twice on
// each, the second time with one text more than the item keeps. The last devices are of one
// resolution and font, as the first one is: what they leave kept serves it after a change.
// fresh makes an item of that look alone.
bool drawsAsDrawText(QSimpleTextItem &item, const QStringList &texts, bool rightToLeft,
                     const std::function<std::unique_ptr<QSimpleTextItem>(const QString &)> &fresh, QString *failed)
{
    QStyleOptionGraphicsItem option;
    for (Device device : {Device::Image, Device::UpperCaseWidget, Device::LowerCaseWidget, Device::ImageAt144,
                          Device::Widget, Device::OtherImage}) {
        for (int round = 0; round < 2; ++round) {
            QStringList shown = texts;
            if (round == 1)
                shown.prepend(QStringLiteral("ON"));
            for (const QString &text : std::as_const(shown)) {
                item.setText(text);
                const std::unique_ptr<QSimpleTextItem> alone = fresh(text);
                const QImage expected = drawnOn(device, rightToLeft, [&](QPainter &p) {
                    p.setFont(alone->drawnFont());
                    p.setPen(QPen(item.textColor()));
                    p.drawText(alone->rect(), int(alone->alignmentFlags()), text);
                });
                const QImage drawn =
                    drawnOn(device, rightToLeft, [&](QPainter &p) { item.paint(&p, &option, nullptr); });
                if (drawn != expected) {
                    *failed = QStringLiteral("'%1', device %2, round %3").arg(text).arg(int(device)).arg(round);
                    return false;
                }
            }
        }
    }
    return true;
}

// An item's stream with another font: rectangle, text and font lead it.
QByteArray withFont(QSimpleTextItem &written, const QFont &font)
{
    QByteArray lead, whole, changed;
    QDataStream out(&lead, QIODevice::WriteOnly);
    out << written.rect() << written.text() << storedFont(written.font());
    QDataStream all(&whole, QIODevice::WriteOnly);
    all << &written;
    QDataStream again(&changed, QIODevice::WriteOnly);
    again << written.rect() << written.text() << storedFont(font);
    return changed + whole.mid(lead.size());
}

// As many texts as an item keeps, and an empty one drawn the long way between them; "OFF!" ends
// in a mark that goes to the left of a text laid out right to left.
const QStringList kTexts{QStringLiteral("OFF!"), QStringLiteral("温度 2"), QString(), QStringLiteral("Wq\nlines"),
                         QStringLiteral("OFF")};

} // namespace

class TestTextLayouts : public QObject
{
    Q_OBJECT

private slots:
    void textsInTurnDrawAsDrawText();
    void fontInPointsFollowsTheResolution();
    void fontThatLeavesItsCapitalsToTheDevice();
};

// One item, as a control put through its states and languages for its pictures and shown in the
// editor between them, while one thing of its look changes after another.
void TestTextLayouts::textsInTurnDrawAsDrawText()
{
    struct Step
    {
        const char *what;
        std::function<void(Look &)> change;
    };
    const Step steps[] = {
        {"as made", [](Look &) {}},
        {"another size", [](Look &l) { l.pixels = 25; }},
        {"bold", [](Look &l) { l.bold = true; }},
        {"italic", [](Look &l) { l.italic = true; }},
        {"underlined", [](Look &l) { l.underline = true; }},
        {"underline off", [](Look &l) { l.underline = false; }},
        {"narrower", [](Look &l) { l.rect = QRectF(4, 6, 51, 80); }},
        {"right to left", [](Look &l) { l.rightToLeft = true; }},
        {"left to right", [](Look &l) { l.rightToLeft = false; }},
        {"top left", [](Look &l) { l.alignment = 1; }},
        {"bottom right", [](Look &l) { l.alignment = 9; }},
    };
    QSimpleTextItem item(QRectF(0, 0, 10, 10), QString());
    item.setFrameVisible(false);
    item.setTextColor(QColor(20, 40, 200));
    Look look;
    for (const Step &step : steps) {
        step.change(look);
        apply(item, look);
        QString failed;
        const bool same = drawsAsDrawText(item, kTexts, look.rightToLeft, [&look](const QString &text) {
            auto alone = std::make_unique<QSimpleTextItem>(look.rect, text);
            apply(*alone, look);
            return alone;
        }, &failed);
        QVERIFY2(same, qPrintable(QLatin1String(step.what) + QStringLiteral(": ") + failed));
    }
}

// A font stored in points (as older projects have it) is as large as the device's resolution
// makes it: a layout made at one resolution serves no other.
void TestTextLayouts::fontInPointsFollowsTheResolution()
{
    QSimpleTextItem written(QRectF(2, 2, 96, 96), QStringLiteral("A"));
    written.setFrameVisible(false);
    written.setAlignment(1);
    QFont points = written.font();
    points.setPointSize(14);
    const QByteArray changed = withFont(written, points);
    QSimpleTextItem item(QSimpleTextItem::ForStream);
    QDataStream in(changed);
    in >> &item;
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(item.font().pointSize(), 14);
    QString failed;
    const bool same = drawsAsDrawText(item, kTexts, false, [&changed](const QString &text) {
        auto alone = std::make_unique<QSimpleTextItem>(QSimpleTextItem::ForStream);
        QDataStream again(changed);
        again >> alone.get();
        alone->setText(text);
        return alone;
    }, &failed);
    QVERIFY2(same, qPrintable(failed));
}

// A text made in the studio leaves the capitals to the device's font; read back from a stream,
// the same font values hold every field their own. Read into the very item (as a stream is read
// back into it), each draws as drawText on a widget whose font writes capitals.
void TestTextLayouts::fontThatLeavesItsCapitalsToTheDevice()
{
    QSimpleTextItem item(QRectF(2, 2, 96, 96), QStringLiteral("Mixed"));
    item.setFrameVisible(false);
    QStyleOptionGraphicsItem option;
    const auto drawsAsDrawText = [&] {
        const QImage expected = drawnOn(Device::UpperCaseWidget, false, [&](QPainter &p) {
            p.setFont(item.drawnFont());
            p.setPen(QPen(item.textColor()));
            p.drawText(item.rect(), int(item.alignmentFlags()), item.text());
        });
        return drawnOn(Device::UpperCaseWidget, false, [&](QPainter &p) { item.paint(&p, &option, nullptr); })
               == expected;
    };
    QVERIFY(drawsAsDrawText());
    const QFont made = item.font();
    const QByteArray bytes = withFont(item, made);
    QDataStream in(bytes);
    in >> &item;
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(item.font() == made && item.font().resolveMask() != made.resolveMask());
    QVERIFY(drawsAsDrawText());
}

VTL_TEST_MAIN(TestTextLayouts)
#include "tst_textlayouts.moc"
