#pragma once
#include <QByteArray>

class Project;
class QGraphicsItem;
class QImage;
class QItemGroup;
struct CompileResult;

// The pictures of a compile, rendered in the GUI thread on the compile thread's request: each
// screen's background, each control's state pictures and the start screen, as the panel's
// RGB565 bytes (LZO1X-1 compressed for the new platform), into the compile result.
class CompilePictures
{
public:
    CompilePictures(Project &project, CompileResult &result) : project(project), result(result) {}

    // The background of scene index: the scene without its separately compiled controls.
    void writeSheetBitmap(int index);
    // One picture of control n of screen i in its present state; grow adds the margin the
    // panel draws a frame or an arc in.
    void renderControl(QItemGroup *item, int i, int n, bool grow);
    // Around the renders of scene index's controls: only the control shown by showForRender
    // is drawn.
    void beginControlRenders(int index);
    void showForRender(QItemGroup *item, bool on);
    void endControlRenders(int index);
    // The start (logo) screen, then the marker the compile thread waits on goes.
    void writeLogoBitmap();

    static QByteArray imageToRgb565(const QImage &image);
    static QByteArray compressPicture(const QByteArray &raw);
    // An arc chart that is not a full circle renders with the items around it.
    static bool isArcDonut(QGraphicsItem *item);

private:
    Project &project;
    CompileResult &result;
};
