/*
 * Turns screens, controls and the start screen into RGB565 bytes and files those bytes in the
 * compile result. For a control, factsOf gathers what stepsOf needs to list state changes and
 * renders, and renderControl then draws one picture for each render. For a screen,
 * beginScreenRenders opens the render phase and draws the background, the control renders follow,
 * and endControlRenders closes it. The store functions only append bytes and record lengths, so
 * the order of their calls becomes the order of the pictures in the result. Drawing reuses a small
 * set of kept images, which writeLogoBitmap drops at the end.
 */
#include "compiler/compilepictures.h"
#include "format/controlpara.h"

#include "compiler/compileorder.h"
#include "compiler/compileresult.h"
#include "compiler/sceneaccess.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/picturefacts.h"
#include "core/panelmodel.h"
#include "core/claimfiles.h"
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

// Gives a null image for a size without area, and QImage itself gives one when it cannot allocate.
// Callers test isNull before they paint.
QImage newImage(int w, int h)
{
    if (w <= 0 || h <= 0)
        return QImage();
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull())
        image.fill(Qt::transparent);
    return image;
}

// The images kept between the renders of a compile and drawn over again (GUI thread only):
// the backgrounds, and one image per small control size. A fresh image would cost its pages
// and its paint engine for each of thousands of pictures.
QList<QImage> &keptSheets()
{
    static QList<QImage> sheets;
    return sheets;
}

// Keyed by size, with the width in the upper 32 bits and the height in the lower, so 3 x 5 and 5 x
// 3 are different entries.
QHash<quint64, QImage> &keptControlImages()
{
    static QHash<quint64, QImage> kept;
    return kept;
}

// An image of w x h to draw a picture into: a kept one cleared, or a new one.
QImage &imageFor(int w, int h, bool sheet, QImage &fresh)
{
    constexpr int kKeptPixels = 128 * 128;
    constexpr int kKeptSizes = 64;
    constexpr int kKeptSheets = 4;
    if (w <= 0 || h <= 0) {
        fresh = QImage();
        return fresh;
    }
    // Up to four sheet sizes are kept. A fifth size finds no match and no room, and falls through
    // to a new image that lives as long as the caller's fresh.
    if (sheet) {
        QList<QImage> &sheets = keptSheets();
        for (QImage &image : sheets) {
            if (image.width() == w && image.height() == h) {
                image.fill(Qt::transparent);
                return image;
            }
        }
        if (sheets.size() < kKeptSheets) {
            sheets.append(newImage(w, h));
            return sheets.last();
        }
    } else if (qint64(w) * h <= kKeptPixels) {
        QHash<quint64, QImage> &kept = keptControlImages();
        const quint64 key = (quint64(quint32(w)) << 32) | quint32(h);
        auto it = kept.find(key);
        if (it != kept.end()) {
            it->fill(Qt::transparent);
            return *it;
        }
        // When 64 sizes are held, a new one empties the whole table instead of choosing one to
        // evict; sizes still in use are simply made again.
        if (kept.size() >= kKeptSizes)
            kept.clear();
        return *kept.insert(key, newImage(w, h));
    }
    fresh = newImage(w, h);
    return fresh;
}

} // namespace

namespace {

using PicStep = CompilePictures::Step;

// A state outside the flicker list counts as not flickering, so callers may ask about a state the
// control does not have.
bool flickers(const ControlPictureFacts &facts, int state)
{
    return state >= 0 && state < facts.stateFlicker.size() && facts.stateFlicker.at(state) != 0;
}

// Adds the pictures of one language. Operations 0, 2, 4 and above 5 with monitor mode 1 give state
// 1 before state 0, each followed by a second, Picture-only render if it flickers: two to four
// pictures. Otherwise 0 to 3 give state 0 alone, 5 gives one picture per multi state, and the rest
// one per monitor state.
void switchPictures(QVector<PicStep> &r, const ControlPictureFacts &f, int l)
{
    const int op = f.switchOperation;
    const auto all = [&](int s) { r.append(PicStep{PicStep::State, s, l}); r.append(PicStep{PicStep::Render}); };
    const auto pic = [&](int s) { r.append(PicStep{PicStep::Picture, s, l}); r.append(PicStep{PicStep::Render}); };
    if ((op == 0 || op == 2 || op == 4 || op > 5) && f.monitorMode == 1) {
        all(1);
        if (f.stateFlicker.size() >= 2 && flickers(f, 1))
            pic(1);
        all(0);
        if (flickers(f, 0))
            pic(0);
    } else if (op == 0 || op == 1 || op == 2 || op == 3) {
        all(0);
        if (flickers(f, 0))
            pic(0);
    } else if (op == 5) {
        for (int s = 0; s < f.multiStateCount; ++s)
            all(s);
    } else {
        for (int s = 0; s < f.monitorStateCount; ++s)
            all(s);
    }
}

} // namespace

// A control that does not implement ControlPictureSource gets default facts, so stepsOf still has
// something to work from. The control itself must not be null.
ControlPictureFacts CompilePictures::factsOf(QItemGroup *control)
{
    const auto *source = dynamic_cast<const ControlPictureSource *>(control);
    ControlPictureFacts facts = source ? source->pictureFacts() : ControlPictureFacts();
    // The GIF display's frames are counted where its record counts them, capped alike.
    if (auto *gif = control->kind() == KIND_STATIC_PICTURE ? dynamic_cast<QStaticPictureItem *>(control) : nullptr)
        facts.gifFrameCount = gif->gifFrameCount();
    return facts;
}

// renderControl works out the same margins for itself when grow is set, so a change here has to be
// made there too. A donut line width of 10 gives 11.
int CompilePictures::marginOf(int kind, const ControlPictureFacts &facts)
{
    if (kind == KIND_ALARM || kind == KIND_ALARM_HISTORY || kind == KIND_HISTORY_DATA)
        return 2;
    if (kind == KIND_CHART && facts.chartType == 3)
        return facts.donutLineWidth + 1;
    return 0;
}

// Only builds the list and touches no control. The number of Render steps is the number of
// pictures and their order is the stored order, so moving a step changes which picture the panel
// finds at a position. State or Picture steps after the last Render produce nothing; they only set
// what the control shows afterwards.
QVector<CompilePictures::Step> CompilePictures::stepsOf(int kind, const ControlPictureFacts &f, int languages,
                                                        int current, int state, int language, const QString &modelName)
{
    QVector<PicStep> r;
    // These pad their per-language entries first, for as many states as the flag says.
    if (kind == KIND_SWITCH || kind == KIND_STATIC_TEXT || kind == KIND_HISTORY_DATA || kind == KIND_MESSAGE
        || kind == KIND_MULTIFUNCTION)
        r.append(PicStep{PicStep::Ensure, kind == KIND_SWITCH ? f.stateCount : 1, languages});
    const auto all = [&](int a, int b) { r.append(PicStep{PicStep::State, a, b}); };
    const auto pic = [&](int a, int b) { r.append(PicStep{PicStep::Picture, a, b}); };
    const auto render = [&](bool grow = false) { r.append(PicStep{PicStep::Render, 0, 0, grow}); };
    switch (kind) {
    case KIND_SWITCH:
        for (int l = 0; l < languages; ++l)
            switchPictures(r, f, l);
        all(state, 0);
        break;
    // Type 0 yields two pictures, the other types one. Only type 3 asks for the margin, and the
    // closing Picture step there is not rendered.
    case KIND_CHART:
        if (f.chartType == 0) {
            pic(0, 0); render(); pic(1, 0); render(); all(0, 0);
        } else if (f.chartType == 3) {
            pic(0, 0); render(true); pic(1, 0);
        } else {
            pic(0, 0); render(); pic(1, 0);
        }
        break;
    case KIND_NUMBER:
        pic(0, 0); render();
        // One picture or three, depending on the panel model.
        if (!PanelModel::dataDisplayIsOnePicture(modelName)) {
            pic(1, 0); render(); pic(2, 0); render();
        }
        all(state, 0);
        break;
    case KIND_ASCII: case KIND_DATETIME:
        pic(0, 0); render(); all(state, 0);
        break;
    case KIND_DATA_GROUP: case KIND_XY_CURVE: case KIND_HISTORY_TREND: case KIND_TREND:
        pic(0, 0); render(); pic(1, 0);
        break;
    case KIND_PICTURE:
        if (!f.multiPicture) {
            all(0, 0); render();
        } else {
            for (int s = 0; s < f.pictureStateCount; ++s) {
                all(s, 0); render();
            }
        }
        all(0, 0);
        break;
    case KIND_ALARM: case KIND_ALARM_HISTORY:
        for (int l = 0; l < languages; ++l) {
            all(0, l); render(true);
        }
        all(0, current);
        break;
    case KIND_ALARM_BAR:
        pic(0, 0); render(); all(0, 0);
        break;
    case KIND_FLOW_BLOCK:
        for (int s = 0; s < 3; ++s) {
            pic(s, 0); render();
        }
        pic(0, 0);
        break;
    case KIND_STATIC_TEXT:
        for (int l = 0; l < languages; ++l) {
            all(0, l); render();
        }
        all(state, current);
        break;
    case KIND_HISTORY_DATA:
        for (int l = 0; l < languages; ++l) {
            all(0, l); render(true);
        }
        all(0, current);
        break;
    // With a frame count of 0 the loop adds nothing, and the control is only set back to state 0.
    case KIND_STATIC_PICTURE:
        for (int j = 0; j < f.gifFrameCount; ++j) {
            all(j, 0); render();
        }
        all(0, 0);
        break;
    case KIND_MESSAGE:
        pic(state, language); render(); all(state, current);
        break;
    // Two pictures per language, the full state and then the picture alone, so three languages
    // give six, with the pairs kept together.
    case KIND_MULTIFUNCTION:
        for (int l = 0; l < languages; ++l) {
            all(0, l); render(); pic(0, l); render();
        }
        all(state, current);
        break;
    // The render comes first, so the picture shows whatever state the control is already in.
    case KIND_DROPDOWN:
        render(); all(0, 0);
        break;
    case KIND_MOVING_TRACK:
        all(0, 0); render();
        break;
    // A kind not listed here gets no steps and therefore no pictures.
    default:
        break;
    }
    return r;
}

// Writes rows from top to bottom without padding, two bytes a pixel, low byte first: the value
// 0xF800 becomes 00 F8. Converting to ARGB32 first undoes the premultiplied alpha, so the colours
// are read at full strength.
QByteArray CompilePictures::imageToRgb565(const QImage &image)
{
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width();
    const int h = argb.height();
    // May start uninitialized because the loops below write every byte: 100 x 50 pixels fill
    // exactly 10000. Widening before the multiplication keeps the size out of int range trouble.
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
    // The call has set length to the bytes it produced, and the spare room is cut off. For 10000
    // raw bytes the buffer starts at 10000 + 625 + 67 = 10692.
    out.resize(qsizetype(length));
    return out;
}

bool CompilePictures::isArcDonut(QGraphicsItem *item)
{
    // The type is tested before the static_cast, which is valid only for an item group.
    if (!item || item->type() != QItemGroup::Type || static_cast<QItemGroup *>(item)->kind() != KIND_CHART)
        return false;
    const auto *source = dynamic_cast<const ControlPictureSource *>(item);
    if (!source)
        return false;
    const ControlPictureFacts facts = source->pictureFacts();
    return facts.chartType == 3 && !facts.donutFullCircle;
}

// An empty array is how a failed or sizeless render travels on: storeSheet and storeControls take
// it as no picture.
QByteArray CompilePictures::packed(const QImage &image) const
{
    if (image.isNull())
        return QByteArray();
    const QByteArray raw = imageToRgb565(image);
    return project.isNewPlatformModel() ? compressPicture(raw) : raw;
}

QByteArray CompilePictures::beginScreenRenders(int index)
{
    if (index < 0 || index >= project.sceneList.size())
        return QByteArray();
    VtlDrawScene *scene = project.sceneList.at(index);
    const QRectF rect = SceneAccess::screenRect(scene);
    const int w = int(rect.width());
    const int h = int(rect.height());
    const int languages = project.systemParams ? project.systemParams->nLanguageCount : 1;
    // Runs even when the image turns out null, so each call with a valid index needs its
    // endControlRenders, whatever bytes come back.
    SceneAccess::beginRenders(scene);
    QImage fresh;
    QImage &image = imageFor(w, h, true, fresh);
    if (!image.isNull()) {
        // The painter lives only in this block, so it has finished with the image before packed
        // reads it.
        QPainter painter(&image);
        SceneAccess::renderBackground(scene, &painter, QRectF(0, 0, w, h), QRectF(0, 0, rect.width(), rect.height()),
                                      [languages](QGraphicsItem *item) {
                                          return CompileOrder::isSeparateControl(item, languages);
                                      });
    }
    return packed(image);
}

void CompilePictures::storeSheet(int index, const QByteArray &picture)
{
    if (picture.isEmpty()) {
        qDebug() << "writeSheetBitmap pixmap.isNull()";
        return;
    }
    // Compressed sheets differ in size, so the new platform needs each length to find its sheet in
    // the joined bytes.
    if (project.isNewPlatformModel())
        result.sheetPictureLength[index] = quint32(picture.size());
    result.compileState.pictures.sheet.append(picture);
}

QByteArray CompilePictures::renderControl(QItemGroup *item, int i, int n, bool grow)
{
    if (!item || i < 0 || i >= SHEET_SCREEN_LIMIT || n < 0 || n >= SHEET_CONTROL_LIMIT)
        return QByteArray();
    const CompileState &state = result.compileState;
    // The rectangles lie in one flat table, SHEET_CONTROL_LIMIT entries to a screen, and must be
    // filled in before any render.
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
        // The margin is all or nothing: if it would push the left or top edge below zero, the
        // picture keeps its plain size. With a margin of 2, x = 1 stays as it is, while a 100 x 40
        // box at 10, 10 becomes 104 x 44 at 8, 8.
        if (g > 0 && rect.x() - g >= 0 && rect.y() - g >= 0)
            rect.adjust(-g, -g, g, g);
    }
    // Adding 0.5 before the cut rounds to the nearest pixel, 10.4 to 10 and 10.5 to 11. Source and
    // target share W and H, so the control is drawn unscaled.
    const int W = quint16(int(rect.width() + 0.5));
    const int H = quint16(int(rect.height() + 0.5));
    const int X = quint16(int(rect.x() + 0.5));
    const int Y = quint16(int(rect.y() + 0.5));
    QImage fresh;
    QImage &image = imageFor(W, H, false, fresh);
    // An item that is in no scene leaves the image transparent, and that still counts as a
    // picture, so the pictures after it keep their places.
    if (QGraphicsScene *scene = item->scene(); scene && !image.isNull()) {
        QPainter painter(&image);
        // The control alone shows; an open donut is drawn over what lies beneath it.
        if (isArcDonut(item))
            SceneAccess::renderAll(scene, &painter, QRectF(0, 0, W, H), QRectF(X, Y, W, H));
        else
            SceneAccess::renderAlone(scene, item, &painter, QRectF(0, 0, W, H), QRectF(X, Y, W, H));
    }
    return packed(image);
}

void CompilePictures::storeControls(int i, const QByteArray &pictures, const QVector<int> &lengths)
{
    if (i < 0 || i >= SHEET_SCREEN_LIMIT)
        return;
    CompileState &state = result.compileState;
    // This branch keeps the bytes apart by screen and does not use the lengths.
    if (!project.isNewPlatformModel()) {
        if (!pictures.isEmpty())
            state.pictures.controlOf[i].append(pictures);
        return;
    }
    // A reference to the screen's running count, so a second call for the same screen continues
    // after the first one's entries.
    quint32 &count = state.controlPictureCount[i];
    for (const int length : lengths) {
        // An empty render takes no slot: lengths 120, 0, 80 fill two entries and add 200 to the
        // sum.
        if (length == 0) {
            qDebug() << "RenderWidget pixmap.isNull()";
            continue;
        }
        if (count >= PICLEN_CHUNKS_MAX) {
            state.pictureFailure = pickCompilepictures("画面控件图片超过1000张，编译失败...",
                                        "More than 1000 control pictures on one screen, compile failed...");
            // Leaves before the bytes are appended, although lengths of this batch may already be
            // recorded; pictureFailure marks the result as unusable.
            return;
        }
        result.controlPictureLengthSum[i] += quint32(length);
        state.controlPictureLength[i * PICLEN_CHUNKS_MAX + int(count)] = quint32(length);
        ++count;
    }
    if (!pictures.isEmpty())
        state.pictures.control.append(pictures);
}

// Accepts the same range of indices as beginScreenRenders, so an index refused there is ignored
// here as well.
void CompilePictures::endControlRenders(int index)
{
    if (index >= 0 && index < project.sceneList.size())
        SceneAccess::endRenders(project.sceneList.at(index));
}

void CompilePictures::writeLogoBitmap()
{
    const QString marker = ClaimFiles::logoPending();
    if (VtlDrawScene *scene = project.startScene) {
        const QRectF rect = SceneAccess::screenRect(scene);
        const int w = int(rect.width());
        const int h = int(rect.height());
        QImage image = newImage(w, h);
        if (image.isNull()) {
            qDebug() << "writeSheetBitmap pixmap.isNull()";
        } else {
            {
                QPainter painter(&image);
                // The target has whole-pixel sides while the scene rectangle may have fractions;
                // ignoring the aspect ratio fills the image to its edges instead of leaving a
                // strip.
                scene->render(&painter, QRectF(0, 0, w, h), rect, Qt::IgnoreAspectRatio);
            }
            result.compileState.pictures.logo = packed(image);
            result.compileState.pictures.logoWritten = true;
        }
    }
    // The last screen's pictures came back before this: the compile's renders are over.
    keptSheets().clear();
    keptControlImages().clear();
    // Comes last and on every path, also without a start screen or image: the waiting thread goes
    // on once the marker is gone, so the logo bytes and logoWritten must be set by then.
    QFile::remove(marker);
}
