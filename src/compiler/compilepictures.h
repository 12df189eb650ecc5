#pragma once
#include <QByteArray>

class Project;
class QGraphicsItem;
class QImage;
class QItemGroup;
struct CompileResult;

// The pictures of a compile: each screen's background, each control's state pictures and the
// start screen, as the panel's RGB565 bytes (LZO1X-1 compressed for the new platform), into
// the compile result. The GUI thread renders them on the compile thread's request; the
// compile thread stores a screen's pictures while the GUI thread renders the next screen.
class CompilePictures
{
public:
    CompilePictures(Project &project, CompileResult &result) : project(project), result(result) {}

    // The background of scene index (the scene without its separately compiled controls),
    // then the renders of its controls begin: until endControlRenders only the control shown
    // by showForRender is drawn.
    QImage beginScreenRenders(int index);
    void showForRender(QItemGroup *item, bool on);
    void endControlRenders(int index);
    // One picture of control n of screen i in its present state; grow adds the margin the
    // panel draws a frame or an arc in.
    QImage renderControl(QItemGroup *item, int i, int n, bool grow);
    // The start (logo) screen, then the marker the compile thread waits on goes.
    void writeLogoBitmap();

    // Not in the GUI thread's way: what the renders made, stored in screen order (a null
    // picture, a render that had no size, stores nothing).
    void storeSheet(int index, const QImage &image);
    void storeControl(int i, const QImage &image);

    // A background the compile thread has stored, given back (on the GUI thread) to be drawn
    // over for a later screen of its size.
    static void recycleSheet(QImage image);

    static QByteArray imageToRgb565(const QImage &image);
    static QByteArray compressPicture(const QByteArray &raw);
    // An arc chart that is not a full circle renders with the items around it.
    static bool isArcDonut(QGraphicsItem *item);

private:
    Project &project;
    CompileResult &result;
};
