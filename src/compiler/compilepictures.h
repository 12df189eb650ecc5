#pragma once
#include <QByteArray>
#include <QVector>

class Project;
class QGraphicsItem;
class QImage;
class QItemGroup;
struct CompileResult;
struct ControlPictureFacts;

// The pictures of a compile: each screen's background, each control's state pictures and the
// start screen, as the panel's RGB565 bytes (LZO1X-1 compressed for the new platform), into
// the compile result. The GUI thread renders them on the compile thread's request; the
// compile thread stores a screen's pictures while the GUI thread renders the next screen.
class CompilePictures
{
public:
    CompilePictures(Project &project, CompileResult &result) : project(project), result(result) {}

    // Each picture comes back as the panel's bytes, made on the GUI thread right after its
    // render, while the image is in that core's cache: the compile thread only stores them.
    // The background of scene index (the scene without its separately compiled controls),
    // then the renders of its controls begin, each control drawn alone (renderControl);
    // endControlRenders ends them.
    QByteArray beginScreenRenders(int index);
    void endControlRenders(int index);
    // One picture of control n of screen i in its present state; grow adds the margin the
    // panel draws a frame or an arc in.
    QByteArray renderControl(QItemGroup *item, int i, int n, bool grow);
    // The start (logo) screen, then the marker the compile thread waits on goes.
    void writeLogoBitmap();

    // Not in the GUI thread's way: what the renders made, stored in screen order (an empty
    // picture, a render that had no size, stores nothing). A screen's control pictures come
    // as one array of the pictures one after the other, with each picture's length.
    void storeSheet(int index, const QByteArray &picture);
    void storeControls(int i, const QByteArray &pictures, const QVector<int> &lengths);

    // One step of a control's pictures on the GUI thread; every Render is one picture, of the
    // control in the state and language the steps before it left.
    struct Step
    {
        enum Op { Ensure, State, Picture, Render } op;
        int a = 0;          // the state; Ensure: the flag of ensureLanguageEntries
        int b = 0;          // the language; Ensure: the language count
        bool grow = false;  // Render: with the margin (marginOf) the panel draws a frame or an arc in
    };
    // What the picture pass takes of a control: its picture facts, a GIF display's frames
    // counted as its record counts them.
    static ControlPictureFacts factsOf(QItemGroup *control);
    // A control's pictures in order, from its kind and facts and the state and language it
    // shows at rest; the last steps put that state back.
    static QVector<Step> stepsOf(int kind, const ControlPictureFacts &facts, int languages, int current, int state,
                                 int language, const QString &modelName);
    static int marginOf(int kind, const ControlPictureFacts &facts);

    static QByteArray imageToRgb565(const QImage &image);
    static QByteArray compressPicture(const QByteArray &raw);
    // An arc chart that is not a full circle renders with the items around it.
    static bool isArcDonut(QGraphicsItem *item);

private:
    // RGB565, LZO1X-1 compressed for the new platform; empty for a null image.
    QByteArray packed(const QImage &image) const;

    Project &project;
    CompileResult &result;
};
