// What a compile keeps between its pictures and from one compile to the next (the texts' layouts,
// the vector pictures' pixels, the drivers the address library read) gives the pictures of a
// compile that kept nothing: a project as users build it, changed between two compiles as a
// user changes it, compiles to the bytes of the same project saved and opened afresh.
#include "common/userprojectfixture.h"
#include "common/testmain.h"

#include "controls/switch/switchitem.h"
#include "core/systemparams.h"
#include "project/projectfile.h"

#include <QPainter>
#include <QPixmapCache>
#include <QtTest>

namespace {

struct CompiledPictures
{
    QByteArray sheets, controls, logo, lengths, records;
    bool operator==(const CompiledPictures &o) const
    {
        return sheets == o.sheets && controls == o.controls && logo == o.logo && lengths == o.lengths
               && records == o.records;
    }
};

CompiledPictures compiledPictures(const CompileFixture &f)
{
    return {f.read(QStringLiteral("SheetPixel.dat")), f.read(QFileInfo(CompileFiles::controlPixelFile()).fileName()),
            f.read(QStringLiteral("LogoPixel.dat")), f.read(QStringLiteral("PicLenPara.dat")),
            f.read(QStringLiteral("ControlPara.dat"))};
}

// A project saved earlier, opened in a program folder of its own with nothing of the first
// one's pictures kept, compiled. (The fixture puts the program folder and the test seams back
// to none when it goes: the first project compiles no more after it.)
CompiledPictures compiledAfresh(const QString &file)
{
    QPixmapCache::clear();
    CompileFixture fresh;
    for (const char *needed : {"Extern", "model.dat", "Link/serial", "libCommon.so"})
        fresh.env.copyFromProgramDir(QString::fromLatin1(needed));
    if (!ProjectFile::read(fresh.project, file))
        return {};
    fresh.project.saved = true;
    if (!fresh.compile() || !fresh.succeeded())
        return {};
    return compiledPictures(fresh);
}

QItemGroup *control(const UserProject::Built &built, UserProject::What what, int scene = 0)
{
    for (const UserProject::Placed *p : built.on(scene))
        if (p->what == what)
            return dynamic_cast<QItemGroup *>(p->item);
    return nullptr;
}

} // namespace

class TstCompileKept : public QObject
{
    Q_OBJECT

private slots:
    void changedProjectCompilesAsOpenedAfresh();
    void compileLeavesTheScreensAsShown();
};

// Compiled once; then texts changed in each kind's own way, the editor switched to the second
// language and a lamp shown in its other state, pictures of the same size given other colours;
// compiled again, in place. Each compile gives the bytes of the project saved and opened.
void TstCompileKept::changedProjectCompilesAsOpenedAfresh()
{
    UserProjectFixture f;
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    const CompiledPictures first = compiledPictures(f.studio);
    QVERIFY(!first.controls.isEmpty() && !first.sheets.isEmpty());
    const QString firstFile = f.studio.env.path(QStringLiteral("first.sm"));
    QVERIFY(ProjectFile::write(f.project(), firstFile, 1));

    using UserProject::What;
    auto *lamp = static_cast<SwitchItem *>(control(f.built, What::Lamp));
    auto *bitSwitch = static_cast<SwitchItem *>(control(f.built, What::BitSwitch, 1));
    QItemGroup *text = control(f.built, What::StaticText);
    QItemGroup *message = control(f.built, What::MessageDisplay);
    QVERIFY(lamp && bitSwitch && text && message);
    lamp->setStateText(1, 1, QStringLiteral("灯亮 2"));
    bitSwitch->setStateText(0, 0, QStringLiteral("OFF!"));
    bitSwitch->texts[1][0].nPixelSize = 21;
    text->setStateText(0, 1, QStringLiteral("Another text"));
    message->setStateText(1, 0, QStringLiteral("M changed"));
    // The same pictures in other colours: a lamp's on state a vector picture of its own, a
    // switch's a plain colour.
    const QString svg = f.studio.env.path(QStringLiteral("lamp.svg"));
    {
        QFile out(svg);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
                  "<rect x='5' y='5' width='90' height='90' rx='12' fill='#c03020'/></svg>");
    }
    lamp->pictures[1].nKind = 1;
    lamp->pictures[1].sPath = svg;
    bitSwitch->pictures[0].nKind = 3;
    bitSwitch->pictures[0].backColor = QColor(30, 160, 90);
    // As the editor's language and state choosers leave them.
    f.project().systemParams->nCurrentLanguage = 1;
    for (VtlDrawScene *scene : std::as_const(f.project().sceneList))
        for (QGraphicsItem *item : scene->keptTopLevel())
            if (item->type() == QItemGroup::Type)
                static_cast<QItemGroup *>(item)->changeLanguage(1);
    lamp->changeState(1, 1);
    f.project().saved = true;

    QVERIFY2(f.compile(&why), qPrintable(why));
    const CompiledPictures second = compiledPictures(f.studio);
    QVERIFY(second.controls != first.controls);
    const QString secondFile = f.studio.env.path(QStringLiteral("second.sm"));
    QVERIFY(ProjectFile::write(f.project(), secondFile, 1));
    // Once more without a change: the same bytes.
    QVERIFY2(f.compile(&why), qPrintable(why));
    QVERIFY2(compiledPictures(f.studio) == second, "a compile again");

    QVERIFY2(compiledAfresh(firstFile) == first, "the first compile");
    QVERIFY2(compiledAfresh(secondFile) == second, "the compile after the changes");
}

// The compile puts every control through its states and languages for its pictures; the
// editor's screens show what they showed before, painted from what each control kept.
void TstCompileKept::compileLeavesTheScreensAsShown()
{
    UserProjectFixture f;
    const auto painted = [&f] {
        QVector<QImage> screens;
        for (VtlDrawScene *scene : std::as_const(f.project().sceneList)) {
            QImage image(scene->sceneRect().size().toSize(), QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::white);
            QPainter p(&image);
            scene->render(&p, QRectF(image.rect()), scene->sceneRect(), Qt::IgnoreAspectRatio);
            screens << image;
        }
        return screens;
    };
    const QVector<QImage> before = painted();
    QVERIFY(before.size() > 1);
    QString why;
    QVERIFY2(f.compile(&why), qPrintable(why));
    const QVector<QImage> after = painted();
    QCOMPARE(after.size(), before.size());
    for (int i = 0; i < before.size(); ++i)
        QVERIFY2(after.at(i) == before.at(i), qPrintable(f.project().sceneList.at(i)->sceneName));
}

VTL_TEST_MAIN(TstCompileKept)
#include "tst_compilekept.moc"
