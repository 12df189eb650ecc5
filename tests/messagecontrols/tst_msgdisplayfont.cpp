// A message display's text grows with its font size in the editor, also where "宋体" is matched
// to a bitmap face that has only a few sizes (a Chinese locale with the bitmap Song installed).
#include "../controls/controlfixture.h"
#include "common/testenv.h"
#include "controls/controlpicturefactory.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "items/qsimpletextitem.h"

#include <QApplication>
#include <QtTest>

namespace {

// Rows of the display's picture that hold ink.
int inkedRows(int pixelSize)
{
    auto *display = new QMessageShowAttr;
    for (QGraphicsItem *part : ControlPictureFactory().createTextBoxItems())
        display->addToGroup(part);
    MessageTextRecord r;
    r.sText = QStringLiteral("0状态");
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
    const int small = inkedRows(16);
    const int large = inkedRows(48);
    QVERIFY2(small > 8, qPrintable(QString::number(small)));
    QVERIFY2(large > 2 * small, qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
}

int main(int argc, char **argv)
{
    // Fonts are matched for the language of the environment, read once when fonts are first used.
    qputenv("LANG", "zh_CN.UTF-8");
    qputenv("LC_ALL", "zh_CN.UTF-8");
    QApplication app(argc, argv);
    TestMsgDisplayFont test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_msgdisplayfont.moc"
