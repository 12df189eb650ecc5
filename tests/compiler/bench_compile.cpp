// Compile of a generated project (200 screens of 100 switches each by default) against the floor of
// the same run: rendering every picture the compile stores and compressing it, nothing else.
// Run on demand: cmake --build build --target bench_compile && build/tests/bench_compile [screens]
#include "compilefixture.h"
#include "controls/switch/switchitem.h"

#include <QElapsedTimer>
#include <QPainter>
#include <cstdio>

namespace {

void buildProject(CompileFixture &f, int screens, int perScreen)
{
    for (int s = 0; s < screens; ++s) {
        VtlDrawScene *scene = f.addScene(QStringLiteral("画面%1").arg(s + 1));
        CompileFixture::addBackground(scene, QColor(0, 0, 128 + s % 100));
        for (int c = 0; c < perScreen; ++c) {
            auto *sw = new SwitchItem;
            sw->createDefaultPicture();
            sw->setPos(4 + (c % 10) * 47, 4 + (c / 10) * 26);
            BitOperation bit;
            bit.addrWrite.sShowAddr = QStringLiteral("LB%1").arg(c);
            bit.addrWrite.sAddrNum = QString::number(c);
            sw->setOperation(0, bit, WordOperation(), ScreenOperation(), FunctionOperation(), MultiStateOperation());
            scene->addItem(sw);
            // 100 × 100 default pictures on a 480 × 272 screen: scale to a grid cell.
            sw->setScale(0.4);
        }
    }
}

qint64 floorRun(CompileFixture &f)
{
    QElapsedTimer timer;
    timer.start();
    qint64 bytes = 0;
    for (VtlDrawScene *scene : std::as_const(f.project.sceneList)) {
        QImage back(480, 272, QImage::Format_ARGB32_Premultiplied);
        back.fill(Qt::transparent);
        {
            QPainter p(&back);
            scene->render(&p, QRectF(0, 0, 480, 272), scene->sceneRect());
        }
        bytes += CompilePictures::compressPicture(CompilePictures::imageToRgb565(back)).size();
        for (QGraphicsItem *item : scene->items()) {
            auto *sw = dynamic_cast<SwitchItem *>(item);
            if (!sw)
                continue;
            const QRectF r = sw->sceneBoundingRect();
            for (int state = 0; state < 2; ++state) {
                sw->changeState(state, 0);
                QImage img(qMax(1, int(r.width() + 0.5)), qMax(1, int(r.height() + 0.5)),
                           QImage::Format_ARGB32_Premultiplied);
                img.fill(Qt::transparent);
                QPainter p(&img);
                scene->render(&p, QRectF(QPointF(0, 0), img.size()), r);
                p.end();
                bytes += CompilePictures::compressPicture(CompilePictures::imageToRgb565(img)).size();
            }
            sw->changeState(0, 0);
        }
    }
    std::printf("floor: %lld compressed bytes\n", static_cast<long long>(bytes));
    return timer.elapsed();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const int screens = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 200;
    CompileFixture f;
    buildProject(f, screens, 100);
    std::printf("project: %d screens, %d controls\n", screens, screens * 100);

    const qint64 floorMs = floorRun(f);
    QElapsedTimer timer;
    timer.start();
    const bool ok = f.compile() && f.succeeded();
    const qint64 compileMs = timer.elapsed();
    if (!ok) {
        std::printf("compile failed:\n%s\n", qPrintable(f.rows().join('\n')));
        return 1;
    }
    std::printf("compile: %lld ms, floor: %lld ms, ratio %.2f\n", static_cast<long long>(compileMs),
                static_cast<long long>(floorMs), floorMs > 0 ? double(compileMs) / double(floorMs) : 0.0);
    return 0;
}
