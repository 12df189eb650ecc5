// The picture pass: which pictures each control needs (compile thread), and writing the
// picture files and their length table once the GUI thread has rendered them.
#include "compiler/compilethrd.h"
#include "format/controlpara.h"

#include "compiler/compileresult.h"
#include "project/project.h"
#include "compiler/compilefiles.h"
#include "compiler/compileorder.h"
#include "compiler/compilepictures.h"
#include "controls/picturefacts.h"
#include "core/claimfiles.h"
#include "controls/compilestate.h"
#include "core/globals.h"
#include "core/lebuffer.h"
#include "core/systemparams.h"
#include "editor/vtldrawscene.h"

#include <QDebug>
#include <QFile>
#include <QImage>

#include <algorithm>
#include <functional>
#include <memory>

struct CompileThrd::ScreenPictures
{
    int screen = 0;
    // A limit the screen breaks, told when the screen's turn comes.
    QString refusal;
    // The screen's separately compiled controls in compile order, the records' order too.
    QList<QItemGroup *> order;
    quint32 total = 0;
    QVector<quint32> offsets;
    QVector<quint32> sizes;
    // What the GUI thread does for the screen, in order, and what it renders.
    struct Job
    {
        enum Op { Begin, Ensure, State, Picture, Render, End } op;
        QItemGroup *control;
        ControlPictureSource *source;
        int a;        // state, ensure flag, or the control's index for a render
        int b;        // language, or the language count for Ensure
        bool grow;
    };
    QVector<Job> jobs;
    // The pictures as the panel's bytes, made on the GUI thread: the background, and the
    // controls' pictures one after the other with their lengths (0 for a render that had no
    // size), which the compile thread frees at once instead of one by one.
    QByteArray sheet;
    QByteArray controlBytes;
    QVector<int> controlLengths;
    // An earlier screen's bytes, freed by the thread that made them: freed on the compile
    // thread, each free waited for the GUI thread's allocator while it rendered.
    QByteArray retiredSheet;
    QByteArray retiredControlBytes;
    std::shared_ptr<GuiRequest> rendered;

    void render(CompileGui *gui)
    {
        retiredSheet = QByteArray();
        retiredControlBytes = QByteArray();
        for (const Job &job : std::as_const(jobs)) {
            switch (job.op) {
            case Job::Begin: sheet = gui->beginScreenRenders(screen); break;
            case Job::Ensure: job.source->ensureLanguageEntries(job.a, job.b); break;
            case Job::State: gui->changeItemState(job.control, job.a, job.b); break;
            case Job::Picture: gui->changeItemPicture(job.control, job.a, job.b); break;
            case Job::Render: {
                const QByteArray picture = gui->renderControl(job.control, screen, job.a, job.grow);
                controlLengths.append(int(picture.size()));
                controlBytes += picture;
                break;
            }
            case Job::End: gui->endControlRenders(screen); break;
            }
        }
    }
};

std::shared_ptr<CompileThrd::ScreenPictures> CompileThrd::requestScreenPictures(int screenIndex, ScreenPictures *stored)
{
    auto out = std::make_shared<ScreenPictures>();
    ScreenPictures &s = *out;
    s.screen = screenIndex;
    if (stored) {
        s.retiredSheet.swap(stored->sheet);
        s.retiredControlBytes.swap(stored->controlBytes);
    }
    CompileState &state = result().compileState;
    VtlDrawScene *scene = doc().sceneList.value(screenIndex);
    const int languages = doc().systemParams->nLanguageCount;
    const int current = doc().systemParams->nCurrentLanguage;
    const QString modelName = doc().systemParams->sModelName;
    const bool newPlatform = this->newPlatform();
    s.order = CompileOrder::separateControls(scene, languages);
    const QList<QItemGroup *> &controls = s.order;
    struct Pictures
    {
        QItemGroup *control;
        ControlPictureSource *source;
        QVector<CompilePictures::Step> steps;
    };
    // Every control is read at rest, before the GUI thread changes any of this screen.
    QVector<Pictures> work;
    int pictures = 0;
    for (int n = 0; n < controls.size(); ++n) {
        if (n >= SHEET_CONTROL_LIMIT)
            break;
        QItemGroup *control = controls.at(n);
        const int kind = control->kind();
        auto *source = dynamic_cast<ControlPictureSource *>(control);
        const ControlPictureFacts facts = CompilePictures::factsOf(control);

        // A history trend's editor-only time labels may stick out of its box: its picture
        // takes the box its record takes.
        QRectF rect = CompileOrder::compiledRect(control);
        state.controlPictureRects[screenIndex * SHEET_CONTROL_LIMIT + n] = rect;
        const int g = CompilePictures::marginOf(kind, facts);
        if (g > 0 && rect.x() - g >= 0 && rect.y() - g >= 0)
            rect.adjust(-g, -g, g, g);
        const quint32 width = quint16(int(rect.width() + 0.5));
        const quint32 height = quint16(int(rect.height() + 0.5));
        const quint32 pictureBytes = width * height * 2;

        Pictures p{control, source,
                   CompilePictures::stepsOf(kind, facts, languages, current, control->currentState(),
                                            control->currentLanguage(), modelName)};
        int count = 0;
        for (const CompilePictures::Step &q : std::as_const(p.steps))
            count += q.op == CompilePictures::Step::Render;
        if (newPlatform && pictures + count > PICLEN_CHUNKS_MAX) {
            s.refusal = tr2("画面%1的控件图片超过%2张（控件%3），编译失败...",
                            "Screen %1 has more than %2 control pictures (control %3), compile failed...")
                            .arg(doc().sceneList.at(screenIndex)->sceneName).arg(PICLEN_CHUNKS_MAX).arg(control->typeName());
            return out;
        }
        pictures += count;
        work.append(p);
        s.offsets.append(s.total);
        s.sizes.append(pictureBytes * quint32(count));
        s.total += s.sizes.last();
    }

    // The screen's pictures in one request: the background, then each control alone in each
    // of its states.
    using Job = ScreenPictures::Job;
    using Step = CompilePictures::Step;
    s.controlLengths.reserve(pictures);
    s.jobs.reserve(2 + work.size() + pictures * 2);
    s.jobs.append(Job{Job::Begin, nullptr, nullptr, 0, 0, false});
    for (int n = 0; n < work.size(); ++n) {
        const Pictures &p = work.at(n);
        QItemGroup *control = p.control;
        for (const Step &q : p.steps) {
            if (q.op == Step::Ensure) {
                if (p.source)
                    s.jobs.append(Job{Job::Ensure, control, p.source, q.a, q.b, false});
            } else if (q.op == Step::State) {
                s.jobs.append(Job{Job::State, control, nullptr, q.a, q.b, false});
            } else if (q.op == Step::Picture) {
                s.jobs.append(Job{Job::Picture, control, nullptr, q.a, q.b, false});
            } else {
                s.jobs.append(Job{Job::Render, control, nullptr, n, 0, q.grow});
            }
        }
    }
    s.jobs.append(Job{Job::End, nullptr, nullptr, 0, 0, false});
    // Held by the request itself: a stopped compile leaves before the GUI thread is done.
    s.rendered = request([out, gui = project.gui] { out->render(gui); });
    return out;
}

bool CompileThrd::takeScreenPictures(ScreenPictures &s)
{
    if (!s.refusal.isEmpty()) {
        fail(s.refusal);
        return false;
    }
    if (!s.rendered || !waitFor(*s.rendered))
        return false;
    CompileState &state = result().compileState;
    state.resetSceneTables();
    std::copy(s.offsets.cbegin(), s.offsets.cend(), std::begin(state.controlPictureOffsets));
    std::copy(s.sizes.cbegin(), s.sizes.cend(), std::begin(state.controlPictureSizes));
    state.separateControlCount = int(s.order.size());
    state.screenPictureBytes = s.total;
    result().screenControlBytes[s.screen] = s.total;
    return true;
}

bool CompileThrd::screenPicturesReady(const ScreenPictures &s)
{
    return !s.rendered || s.rendered->done.available() > 0;
}

bool CompileThrd::awaitScreenPictures(ScreenPictures &s)
{
    if (!s.rendered)
        return true;
    if (!waitFor(*s.rendered))
        return false;
    s.rendered->done.release();
    return true;
}

void CompileThrd::storeScreenPictures(ScreenPictures &s)
{
    CompilePictures store(doc(), result());
    store.storeSheet(s.screen, s.sheet);
    store.storeControls(s.screen, s.controlBytes, s.controlLengths);
    s.controlLengths.clear();
}

const QList<QItemGroup *> &CompileThrd::screenControls(const ScreenPictures &s) { return s.order; }

void CompileThrd::cancelScreenPictures(ScreenPictures &s)
{
    if (s.rendered)
        s.rendered->cancelled.storeRelaxed(1);
}

bool CompileThrd::writePictureFiles()
{
    const CompileState::PictureStreams &p = result().compileState.pictures;
    if (!writeCompileFile(CompileFiles::SheetPixel, p.sheet))
        return false;
    if (newPlatform()) {
        if (!writeCompileFile(CompileFiles::controlPixelFile(), p.control))
            return false;
    } else {
        for (auto it = p.controlOf.cbegin(); it != p.controlOf.cend(); ++it) {
            if (!writeCompileFile(CompileFiles::controlPixelOf(it.key()), it.value()))
                return false;
        }
    }
    if (p.logoWritten && !writeCompileFile(CompileFiles::LogoPixel, p.logo))
        return false;
    return true;
}

bool CompileThrd::writePicLenPara()
{
    const QString marker = ClaimFiles::logoPending();
    while (QFile::exists(marker)) {
        if (stopWasRequested())
            return false;
        msleep(3);
    }
    const CompileState &state = result().compileState;
    const int scenes = doc().sceneList.size();
    QByteArray bytes(PICLEN_CHUNKS + PICLEN_CHUNK_TABLE_SIZE * scenes, '\0');
    const LeBuffer out(bytes);
    for (int i = 0; i < SHEET_SCREEN_LIMIT; ++i) {
        out.putI32(4 * i, qint32(result().sheetPictureLength[i]));
        out.putI32(800 + 4 * i, qint32(result().controlPictureLengthSum[i]));
        out.putI32(1600 + 4 * i, qint32(state.controlPictureCount[i]));
    }
    for (int i = 0; i < scenes; ++i) {
        for (int k = 0; k < PICLEN_CHUNKS_MAX; ++k)
            out.putI32(PICLEN_CHUNKS + PICLEN_CHUNK_TABLE_SIZE * i + 4 * k,
                       qint32(state.controlPictureLength.at(i * PICLEN_CHUNKS_MAX + k)));
    }
    qDebug() << "writeSheetBitmap PicLenPara";
    return writeCompileFile(CompileFiles::PicLenPara, bytes);
}
