#include "compiler/compilepictures.h"
#include "format/controlpara.h"

#include "compiler/compileorder.h"
#include "compiler/compileresult.h"
#include "compiler/sceneaccess.h"
#include "controls/picturefacts.h"
#include "core/apppaths.h"
#include "core/globals.h"
#include "core/systemparams.h"
#include "core/langpick.h"
#include "editor/vtldrawscene.h"
#include "format/piclen.h"
#include "items/qitemgroup.h"
#include "project/project.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QPainter>

#include <lzo/lzo1x.h>

namespace {

constexpr LangPick pickCompilepictures("CompilePictures");

QImage renderScene(QGraphicsScene *scene, const QRectF &target, const QRectF &source, int w, int h)
{
    if (w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.fill(Qt::transparent);
    QPainter painter(&image);
    scene->render(&painter, target, source, Qt::IgnoreAspectRatio);
    return image;
}

// The images kept between the renders of a compile, drawn over again (GUI thread only):
// the backgrounds the compile thread has stored, and one image per small control size.
QList<QImage> &freeSheets()
{
    static QList<QImage> sheets;
    return sheets;
}

QHash<quint64, QImage> &keptControlImages()
{
    static QHash<quint64, QImage> kept;
    return kept;
}

// A screen's background, drawn into one the compile thread has given back when one of its
// size is free: a fresh one would cost its pages and its paint engine for each screen.
QImage renderSheet(QGraphicsScene *scene, const QRectF &source, int w, int h)
{
    QList<QImage> &sheets = freeSheets();
    for (qsizetype i = 0; w > 0 && h > 0 && i < sheets.size(); ++i) {
        if (sheets.at(i).width() == w && sheets.at(i).height() == h) {
            QImage image = sheets.takeAt(i);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            scene->render(&painter, QRectF(0, 0, w, h), source, Qt::IgnoreAspectRatio);
            return image;
        }
    }
    return renderScene(scene, QRectF(0, 0, w, h), source, w, h);
}

// A control's picture. Screens have thousands of small ones: each is drawn into an image
// kept for its size, whose paint engine lives on, and handed over as a plain copy, which
// costs one allocation to make and one to free instead of an engine built and torn down.
// The GUI thread alone renders.
QImage renderControlPicture(QGraphicsScene *scene, const QRectF &source, int w, int h)
{
    constexpr int kKeptPixels = 128 * 128;
    constexpr int kKeptSizes = 64;
    if (w <= 0 || h <= 0 || qint64(w) * h > kKeptPixels)
        return renderScene(scene, QRectF(0, 0, w, h), source, w, h);
    QHash<quint64, QImage> &kept = keptControlImages();
    const quint64 key = (quint64(quint32(w)) << 32) | quint32(h);
    auto it = kept.find(key);
    if (it == kept.end()) {
        if (kept.size() >= kKeptSizes)
            kept.clear();
        QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
        if (image.isNull())
            return image;
        it = kept.insert(key, image);
    }
    QImage &image = it.value();
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        scene->render(&painter, QRectF(0, 0, w, h), source, Qt::IgnoreAspectRatio);
    }
    return image.copy();
}

} // namespace

QByteArray CompilePictures::imageToRgb565(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    QByteArray out(qsizetype(w) * h * 2, Qt::Uninitialized);
    uchar *p = reinterpret_cast<uchar *>(out.data());
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const quint16 v = VTL_RGB565(quint32(line[x]));
            *p++ = uchar(v & 0xFF);
            *p++ = uchar(v >> 8);
        }
    }
    return out;
}

QByteArray CompilePictures::compressPicture(const QByteArray &raw)
{
    // Sized to this picture: LZO1X-1 never needs more than len + len/16 + 64 + 3.
    QByteArray out(raw.size() + raw.size() / 16 + 64 + 3, Qt::Uninitialized);
    // The compressor clears the dictionary it needs itself; made once per thread, the work
    // memory costs no allocation and no clearing per picture (thousands per compile).
    thread_local QByteArray work(LZO1X_1_MEM_COMPRESS, Qt::Uninitialized);
    lzo_uint length = lzo_uint(out.size());
    lzo1x_1_compress(reinterpret_cast<const lzo_bytep>(raw.constData()), lzo_uint(raw.size()),
                     reinterpret_cast<lzo_bytep>(out.data()), &length, work.data());
    out.resize(qsizetype(length));
    return out;
}

bool CompilePictures::isArcDonut(QGraphicsItem *item)
{
    if (!item || item->type() != QItemGroup::Type || static_cast<QItemGroup *>(item)->kind() != KIND_CHART)
        return false;
    const auto *source = dynamic_cast<const ControlPictureSource *>(item);
    if (!source)
        return false;
    const ControlPictureFacts facts = source->pictureFacts();
    return facts.chartType == 3 && !facts.donutFullCircle;
}

QImage CompilePictures::beginScreenRenders(int index)
{
    if (index < 0 || index >= project.sceneList.size())
        return QImage();
    VtlDrawScene *scene = project.sceneList.at(index);
    const QRectF rect = SceneAccess::screenRect(scene);
    const int w = int(rect.width());
    const int h = int(rect.height());
    const int languages = project.systemParams ? project.systemParams->nLanguageCount : 1;
    SceneAccess::hideForRender(scene, [languages](QGraphicsItem *item) {
        return CompileOrder::isSeparateControl(item, languages);
    });
    const QImage image = renderSheet(scene, QRectF(0, 0, rect.width(), rect.height()), w, h);
    // The controls stay hidden: the rest of the screen joins them for the control renders.
    SceneAccess::beginControlRenders(scene);
    return image;
}

void CompilePictures::recycleSheet(QImage image)
{
    // As many as the screens rendered ahead of the compile thread: more are never asked for.
    constexpr int kFreeSheets = 4;
    if (!image.isNull() && image.format() == QImage::Format_ARGB32_Premultiplied && freeSheets().size() < kFreeSheets)
        freeSheets().append(std::move(image));
}

void CompilePictures::storeSheet(int index, const QImage &image)
{
    if (image.isNull()) {
        qDebug() << "writeSheetBitmap pixmap.isNull()";
        return;
    }
    const QByteArray raw = imageToRgb565(image);
    if (project.isNewPlatformModel()) {
        const QByteArray packed = compressPicture(raw);
        result.sheetPictureLength[index] = quint32(packed.size());
        result.compileState.pictures.sheet += packed;
    } else {
        result.compileState.pictures.sheet += raw;
    }
}

QImage CompilePictures::renderControl(QItemGroup *item, int i, int n, bool grow)
{
    if (!item || i < 0 || i >= SHEET_SCREEN_LIMIT || n < 0 || n >= SHEET_CONTROL_LIMIT)
        return QImage();
    const CompileState &state = result.compileState;
    QRectF rect = state.controlPictureRects.at(i * SHEET_CONTROL_LIMIT + n);
    if (grow) {
        int g = 0;
        const int kind = item->kind();
        if (kind == KIND_ALARM || kind == KIND_ALARM_HISTORY || kind == KIND_HISTORY_DATA)
            g = 2;
        else if (kind == KIND_CHART) {
            const auto *source = dynamic_cast<const ControlPictureSource *>(item);
            if (source && source->pictureFacts().chartType == 3)
                g = source->pictureFacts().donutLineWidth + 1;
        }
        if (g > 0 && rect.x() - g >= 0 && rect.y() - g >= 0)
            rect.adjust(-g, -g, g, g);
    }
    const int W = quint16(int(rect.width() + 0.5));
    const int H = quint16(int(rect.height() + 0.5));
    const int X = quint16(int(rect.x() + 0.5));
    const int Y = quint16(int(rect.y() + 0.5));
    QImage image;
    if (QGraphicsScene *scene = item->scene()) {
        // The control alone shows (beginControlRenders); an open donut is drawn over what
        // lies beneath it.
        const auto render = [&] { image = renderControlPicture(scene, QRectF(X, Y, W, H), W, H); };
        if (isArcDonut(item))
            SceneAccess::renderWithAllShown(scene, render);
        else
            render();
    } else if (W > 0 && H > 0) {
        image = QImage(W, H, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    return image;
}

void CompilePictures::storeControl(int i, const QImage &image)
{
    if (i < 0 || i >= SHEET_SCREEN_LIMIT)
        return;
    if (image.isNull()) {
        qDebug() << "RenderWidget pixmap.isNull()";
        return;
    }
    CompileState &state = result.compileState;
    const QByteArray raw = imageToRgb565(image);
    if (project.isNewPlatformModel()) {
        quint32 &count = state.controlPictureCount[i];
        if (count >= PICLEN_CHUNKS_MAX) {
            state.pictureFailure = pickCompilepictures("画面控件图片超过1000张，编译失败...",
                                        "More than 1000 control pictures on one screen, compile failed...");
            return;
        }
        const QByteArray packed = compressPicture(raw);
        result.controlPictureLengthSum[i] += quint32(packed.size());
        state.controlPictureLength[i * PICLEN_CHUNKS_MAX + int(count)] = quint32(packed.size());
        ++count;
        state.pictures.control += packed;
    } else {
        state.pictures.controlOf[i] += raw;
    }
}

void CompilePictures::showForRender(QItemGroup *item, bool on)
{
    if (item)
        SceneAccess::showForRender(item->scene(), item, on);
}

void CompilePictures::endControlRenders(int index)
{
    if (index >= 0 && index < project.sceneList.size())
        SceneAccess::restoreAfterRender(project.sceneList.at(index));
}

void CompilePictures::writeLogoBitmap()
{
    const QString marker = AppPaths::inProgramFolder(QStringLiteral("gSingle"));
    if (VtlDrawScene *scene = project.startScene) {
        const QRectF rect = SceneAccess::screenRect(scene);
        const int w = int(rect.width());
        const int h = int(rect.height());
        const QImage image = renderScene(scene, QRectF(0, 0, w, h), rect, w, h);
        if (image.isNull()) {
            qDebug() << "writeSheetBitmap pixmap.isNull()";
        } else {
            const QByteArray raw = imageToRgb565(image);
            result.compileState.pictures.logo = project.isNewPlatformModel() ? compressPicture(raw) : raw;
            result.compileState.pictures.logoWritten = true;
        }
    }
    // The last screen's pictures came back before this: the compile's renders are over.
    freeSheets().clear();
    keptControlImages().clear();
    QFile::remove(marker);
}
