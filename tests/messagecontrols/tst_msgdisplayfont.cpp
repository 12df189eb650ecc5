// A message display's text grows with its font size in the editor, also where "宋体" is matched
// to a bitmap face that has only a few sizes (a Chinese locale with the bitmap Song installed),
// and where the Han glyphs come from a fallback face (any other locale: the same program is
// built once more for English).
#include "controls/controlkinds.h"
#include "../controls/controlfixture.h"
#include "common/testenv.h"
#include "controls/controlpicturefactory.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "items/qsimpletextitem.h"

#include <QApplication>
#include <QtTest>

namespace {

// Rows of the display's picture that hold ink.
int inkedRows(const QString &text, int pixelSize)
{
    auto *display = new QMessageShowAttr;
    for (QGraphicsItem *part : ControlPictureFactory().createTextBoxItems())
        display->addToGroup(part);
    MessageTextRecord r;
    r.sText = text;
    r.sFontName = QStringLiteral("宋体");
    r.nFontSize = qint16(pixelSize);
    r.fontColor = Qt::black;
    r.backColor = r.foreColor = r.frameColor = Qt::white;
    r.nPattern = 1;
    QMessageShowAttr::showRecordOn(display, r, true);
    const QImage image = ControlFixture::render(display);
    delete display;
    int top = image.height(), bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 100) {
                top = qMin(top, y);
                bottom = qMax(bottom, y);
            }
        }
    }
    return bottom - top + 1;
}

} // namespace

class TestMsgDisplayFont : public QObject
{
    Q_OBJECT
    TestEnv env;
private slots:
    void textGrowsWithItsSize();
};

void TestMsgDisplayFont::textGrowsWithItsSize()
{
    const int small = inkedRows(QStringLiteral("0状态"), 16);
    const int large = inkedRows(QStringLiteral("0状态"), 48);
    QVERIFY2(small > 8, qPrintable(QString::number(small)));
    QVERIFY2(large > 2 * small, qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
    // Han glyphs alone: a Latin digit beside them would grow even where they do not.
    const int han24 = inkedRows(QStringLiteral("状态"), 24);
    const int han48 = inkedRows(QStringLiteral("状态"), 48);
    QVERIFY2(han24 > 18, qPrintable(QString::number(han24)));
    QVERIFY2(han48 > han24 * 3 / 2, qPrintable(QStringLiteral("%1 %2").arg(han24).arg(han48)));
}

int main(int argc, char **argv)
{
    // Fonts are matched for the language of the environment, read once when fonts are first used.
#ifndef VTL_FONT_LOCALE
#define VTL_FONT_LOCALE "zh_CN.UTF-8"
#endif
    qputenv("LANG", VTL_FONT_LOCALE);
    qputenv("LC_ALL", VTL_FONT_LOCALE);
    ControlKinds::registerAll();
    QApplication app(argc, argv);
    TestMsgDisplayFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_msgdisplayfont.moc"
