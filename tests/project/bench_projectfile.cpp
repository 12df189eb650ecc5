// Save and open of a generated project (200 screens of 100 controls by default: switches and
// rectangles) against a plain QDataStream write and read of the same bytes.
// Run on demand: cmake --build build --target bench_projectfile && build/tests/bench_projectfile [screens] [per screen]
#include "common/testenv.h"
#include "controls/switch/switchitem.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "items/qrectitem.h"
#include "project/project.h"
#include "project/projectfile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

void buildProject(Project &p, int screens, int perScreen)
{
    p.replaceRecords(new SystemParams, new SystemSettings, new ProjectInfo);
    p.systemParams->sModelName = ModelCatalogue::instance().models().firstKey();
    p.projectInfo->sProjectName = "bench";
    for (int s = 0; s < screens; ++s) {
        auto *scene = new VtlDrawScene;
        scene->sceneName = QStringLiteral("画面%1").arg(s + 1);
        scene->sceneNumber = QStringLiteral("%1").arg(s, 3, 10, QLatin1Char('0'));
        scene->setScreenRect(QRectF(0, 0, 800, 480));
        for (int c = 0; c < perScreen; ++c) {
            QGraphicsItem *item = nullptr;
            if (c % 2 == 0) {
                auto *sw = new SwitchItem;
                sw->createDefaultPicture();
                BitOperation bit;
                bit.addrWrite.sShowAddr = QStringLiteral("LB%1").arg(c);
                bit.addrWrite.sAddrNum = QString::number(c);
                sw->setOperation(0, bit, WordOperation(), ScreenOperation(), FunctionOperation(), MultiStateOperation());
                item = sw;
            } else {
                item = new QRectItem(QRectF(0, 0, 40, 20), nullptr);
            }
            item->setPos(4 + (c % 10) * 78, 4 + (c / 10) * 46);
            scene->addItemWithZ(item, c);
        }
        p.addScene(scene);
    }
    p.noProject = false;
}

double ms(qint64 ns) { return double(ns) / 1e6; }

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int screens = argc > 1 ? atoi(argv[1]) : 200;
    const int perScreen = argc > 2 ? atoi(argv[2]) : 100;
    TestEnv env;
    if (!env.copyFromProgramDir("model.dat")) {
        std::fprintf(stderr, "set VTL_PROGRAM_DIR to the built program folder (build/bin)\n");
        return 1;
    }
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &r) {
        std::fprintf(stderr, "box: %s\n", qPrintable(r.text));
        return int(QMessageBox::Ok);
    });
    const QString file = env.path("bench.sm");
    const QString plain = env.path("plain.bin");

    Project project;
    QElapsedTimer t;
    t.start();
    buildProject(project, screens, perScreen);
    const qint64 build = t.nsecsElapsed();
    t.restart();
    if (!ProjectFile::write(project, file, 1))
        return 1;
    const qint64 save = t.nsecsElapsed();

    QFile saved(file);
    saved.open(QIODevice::ReadOnly);
    const QByteArray bytes = saved.readAll();
    saved.close();

    Project reader;
    t.restart();
    if (!ProjectFile::read(reader, file))
        return 1;
    const qint64 open = t.nsecsElapsed();

    // The floor: the same bytes through a QDataStream on a file, no records built.
    t.restart();
    {
        QFile f(plain);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        QDataStream out(&f);
        pinStreamVersion(out);
        out.writeRawData(bytes.constData(), int(bytes.size()));
        f.flush();
    }
    const qint64 plainWrite = t.nsecsElapsed();
    t.restart();
    QByteArray back(bytes.size(), '\0');
    {
        QFile f(plain);
        f.open(QIODevice::ReadOnly);
        QDataStream in(&f);
        pinStreamVersion(in);
        in.readRawData(back.data(), int(back.size()));
    }
    const qint64 plainRead = t.nsecsElapsed();

    int controls = 0;
    for (VtlDrawScene *scene : std::as_const(reader.sceneList))
        controls += int(scene->topLevelItems().size());
    std::printf("%d screens, %d controls read back, file %.1f MB (build %.0f ms)\n", int(reader.sceneList.size()),
                controls, double(bytes.size()) / 1048576.0, ms(build));
    std::printf("save  %8.1f ms   plain write %7.1f ms   ratio %.1f\n", ms(save), ms(plainWrite),
                double(save) / double(qMax<qint64>(plainWrite, 1)));
    std::printf("open  %8.1f ms   plain read  %7.1f ms   ratio %.1f\n", ms(open), ms(plainRead),
                double(open) / double(qMax<qint64>(plainRead, 1)));
    return back == bytes ? 0 : 1;
}
