// Two projects open at once: one compiles on its thread while the other, open as a second
// window holds it, is edited and written on the GUI thread. Each answers from its own
// document: the compile's bytes are those of its project compiled alone, and the other's file
// is written at its own version with its own languages.
#include "compilefixture.h"
#include "common/testmain.h"

#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "core/blockreader.h"
#include "core/sysparafile.h"
#include "format/showpara.h"
#include "project/projectfile.h"

#include <QDirIterator>
#include <QMutex>
#include <QThread>
#include <QtEndian>

#include <memory>
#include <vector>

namespace {

StaticTextItem *ownText(int languages, const QPointF &at)
{
    auto *t = new StaticTextItem;
    t->createDefaultPicture();
    StaticTextParams p;
    for (int i = 0; i < languages; ++i) {
        StaticTextProperty e;
        e.sText = QStringLiteral("T%1").arg(i);
        e.nFontSize = 12;
        e.sFontColor = QStringLiteral("#000000");
        e.nPattern = 1;
        e.nAlpha = 255;
        e.sBackColor = QColor(40 * (i + 1), 0, 0).name();
        e.sFrontColor = QStringLiteral("#000000");
        p.entries << e;
    }
    t->setTextParams(p);
    t->changeLanguage(0);
    t->setPos(at);
    return t;
}

// Every file the compile left, by its path below compile/.
QMap<QString, QByteArray> compiledFilesOf(const CompileFixture &f)
{
    QMap<QString, QByteArray> files;
    const QDir root(f.file(QString()));
    QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        if (file.open(QIODevice::ReadOnly))
            files.insert(root.relativeFilePath(path), file.readAll());
    }
    // The archive holds the files above with their times; the panel's clock is set from the
    // compile's time.
    files.remove(QStringLiteral("load.vtl"));
    QByteArray &sysPara = files[QStringLiteral("SysPara.dat")];
    if (sysPara.size() >= SysPara::kDateTime + SysPara::kDateTimeSize)
        sysPara.replace(SysPara::kDateTime, SysPara::kDateTimeSize, QByteArray(SysPara::kDateTimeSize, '\0'));
    return files;
}

// The second project, with other languages, screens, macros, links and file version.
struct OtherProject
{
    Project project;
    CompileResult result;

    OtherProject()
    {
        project.systemParams = new SystemParams;
        project.systemSettings = new SystemSettings;
        project.systemParams->sModelName = QStringLiteral("RMX070");
        project.systemParams->nLanguageCount = 3;
        project.systemParams->nScreenWidth = 800;
        project.systemParams->nScreenHeight = 480;
        PlcLink link;
        link.sLinkName = QStringLiteral("OtherLink");
        project.systemParams->plcLinks << link;
        project.saved = true;
        project.noProject = false;
        for (const char *name : {"B3", "B2", "B1"}) {
            auto *scene = new VtlDrawScene;
            scene->sceneName = QString::fromLatin1(name);
            scene->setScreenRect(QRectF(0, 0, 800, 480));
            project.addScene(scene);
        }
        MacroRecord macro;
        macro.sName = QStringLiteral("OtherMacro");
        macro.bCompiled = true;
        project.macros << macro;
        project.projectVersion = project.loadedVersion = 110;
        result.compileState.controlPictureOffsets[0] = 0x5151;
        result.compileState.controlPictureSizes[0] = 0x6262;
    }
    ~OtherProject() { close(); }

    // As a second window opens its project: the GUI thread works for it from now on.
    void open()
    {
        CompileContexts::attach(project, result);
        working = std::make_unique<ProjectContext::Scope>(project);
    }
    void close()
    {
        working.reset();
        CompileContexts::detach(project);
    }
    std::unique_ptr<ProjectContext::Scope> working;
};

} // namespace

class TstTwoProjects : public QObject
{
    Q_OBJECT

private slots:
    void compileWhileAnotherIsEdited();
    void eachThreadWorksForItsOwnProject();
    void windowsClosedOutOfOrder();
    void twoProjectsCompileAtOnceWithoutAScope();
    void aControlOnAScreenAnswersFromItsProject();
};

void TstTwoProjects::compileWhileAnotherIsEdited()
{
    CompileFixture f;
    f.params.nLanguageCount = 2;
    PlcLink link;
    link.sLinkName = QStringLiteral("OwnLink");
    f.params.plcLinks << link;
    VtlDrawScene *first = f.addScene(QStringLiteral("A1"));
    f.addScene(QStringLiteral("A2"));
    CompileFixture::addBackground(first, QColor(0, 0, 255));
    FakeControl *probe = f.addControl(first, 10, QRectF(300, 10, 40, 40), QColor(0, 255, 0));
    first->addItem(ownText(2, QPointF(10, 10)));
    first->addItem(ownText(1, QPointF(120, 100)));

    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    const QMap<QString, QByteArray> alone = compiledFilesOf(f);
    QVERIFY(alone.contains(QStringLiteral("ControlPara.dat")));
    QCOMPARE(int(quint8(alone.value(QStringLiteral("ControlPara.dat")).at(640 + CTL_TEXT_LANGUAGES))), 2);

    OtherProject other;
    other.open();
    const QByteArray otherAt3 = ProjectFile::bytes(other.project, 0, 110);
    other.project.systemParams->nLanguageCount = 4;
    const QByteArray otherAt4 = ProjectFile::bytes(other.project, 0, 110);
    QVERIFY(otherAt3 != otherAt4);
    QCOMPARE(ProjectFile::bytes(other.project, 0, 110), otherAt4);

    // While the first project's control compiles on its thread, the GUI thread edits the
    // other project and writes its file.
    QObject gui;
    int edits = 0;
    QList<bool> otherWritten;
    probe->onCompile = [&] {
        QMetaObject::invokeMethod(&gui, [&] {
            ++edits;
            other.project.systemParams->nLanguageCount = 3 + edits % 2;
            const QByteArray now = ProjectFile::bytes(other.project, 0, 110);
            const QByteArray &want = edits % 2 ? otherAt4 : otherAt3;
            otherWritten << (now == want && !other.project.compiling && f.project.compiling);
        }, Qt::BlockingQueuedConnection);
    };
    QVERIFY(f.compile());
    QVERIFY2(f.succeeded(), qPrintable(f.rows().join('\n')));
    QVERIFY(edits > 0);
    QCOMPARE(otherWritten, QList<bool>(edits, true));
    // The compile claimed its own project, not the one open beside it.
    QVERIFY(!other.project.compiling);

    const QMap<QString, QByteArray> together = compiledFilesOf(f);
    QCOMPARE(together.keys(), alone.keys());
    for (auto it = alone.cbegin(); it != alone.cend(); ++it)
        QVERIFY2(together.value(it.key()) == it.value(), qPrintable(it.key()));
    // The first project is left as it was; the other has its own languages.
    QCOMPARE(f.params.nLanguageCount, 2);
    QCOMPARE(other.project.systemParams->nLanguageCount, 3 + edits % 2);
}

namespace {

// What the lower layers see on this thread, as "languages/version/macros/links/screen".
QString seen()
{
    const ControlContext &controls = ControlContext::current();
    const QVector<PlcLink> links = AddressCompileContext::current().plcLinks();
    return QStringLiteral("%1/%2/%3/%4/%5")
        .arg(controls.languageCount())
        .arg(projectVersionInForce())
        .arg(controls.macroNames().join(QLatin1Char(',')))
        .arg(links.isEmpty() ? QString() : links.first().sLinkName)
        .arg(SystemSettings::sceneIndexByName(QStringLiteral("B2")));
}

} // namespace

void TstTwoProjects::eachThreadWorksForItsOwnProject()
{
    const QString none = seen();
    QCOMPARE(none, QStringLiteral("1/113///-1"));
    OtherProject other;
    other.open();
    QCOMPARE(seen(), QStringLiteral("3/110/OtherMacro/OtherLink/1"));
    QCOMPARE(ProjectContext::Scope::project(), &other.project);

    // A thread of its own sees no project until it works for one.
    QString fresh, working;
    Project second;
    second.systemParams = new SystemParams;
    second.systemParams->nLanguageCount = 5;
    second.projectVersion = 112;
    QThread *thread = QThread::create([&] {
        fresh = seen();
        const ProjectContext::Scope scope(second);
        working = seen();
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QCOMPARE(fresh, none);
    QCOMPARE(working, QStringLiteral("5/112///-1"));
    QCOMPARE(seen(), QStringLiteral("3/110/OtherMacro/OtherLink/1"));
    second.systemParams = nullptr;
}

void TstTwoProjects::windowsClosedOutOfOrder()
{
    auto first = std::make_unique<OtherProject>();
    auto second = std::make_unique<OtherProject>();
    second->project.systemParams->nLanguageCount = 2;
    second->project.projectVersion = 112;
    first->open();
    second->open();
    QCOMPARE(seen().left(5), QStringLiteral("2/112"));
    // The first window closes while the second stays: the second's project stays in force.
    first.reset();
    QCOMPARE(seen().left(5), QStringLiteral("2/112"));
    QCOMPARE(ProjectContext::Scope::project(), &second->project);
    // Nested scopes end in order and the one before comes back.
    {
        OtherProject third;
        third.project.systemParams->nLanguageCount = 4;
        third.open();
        QCOMPARE(seen().left(5), QStringLiteral("4/110"));
    }
    QCOMPARE(seen().left(5), QStringLiteral("2/112"));
    // The last one closes: nothing of the closed ones is left.
    second.reset();
    QCOMPARE(seen(), QStringLiteral("1/113///-1"));
    QCOMPARE(ProjectContext::Scope::project(), nullptr);
}

// Two projects' controls compile at once, each on a thread of its own that opens no scope:
// a record takes the languages, picture table and links of the context it is handed, and
// the warnings of its addresses reach that project alone.
void TstTwoProjects::twoProjectsCompileAtOnceWithoutAScope()
{
    OtherProject one;
    OtherProject two;
    two.project.systemParams->nLanguageCount = 2;
    two.result.compileState.controlPictureOffsets[0] = 0x7373;
    two.result.compileState.controlPictureSizes[0] = 0x0404;
    two.project.systemParams->plcLinks.first().sLinkName = QStringLiteral("SecondLink");
    CompileContexts::attach(one.project, one.result);
    CompileContexts::attach(two.project, two.result);

    // A touch address on a device neither project has: compiled, it warns its project.
    const auto control = [] {
        std::unique_ptr<StaticTextItem> t(ownText(3, QPointF(20, 30)));
        SecurityInfo access;
        access.addrTouch.nConnect = 1;
        access.addrTouch.sConnectName = QStringLiteral("Nowhere");
        access.addrTouch.sShowAddr = QStringLiteral("D7");
        t->setSecurityInfo(access);
        return t;
    };
    QMutex lock;
    QMap<Project *, int> warnings;
    for (Project *p : {&one.project, &two.project}) {
        connect(p, &Project::message, this, [&lock, &warnings, p](const QString &, MSG_TYPE) {
            const QMutexLocker locked(&lock);
            ++warnings[p];
        }, Qt::DirectConnection);
    }
    const QString none = seen();
    struct Run
    {
        Project *project;
        QByteArray first;
        bool same = true;
        QString seenThere;
    };
    Run runs[] = {{&one.project, {}}, {&two.project, {}}};
    const int rounds = 50;
    std::vector<std::unique_ptr<QThread>> threads;
    for (Run &run : runs) {
        threads.emplace_back(QThread::create([&run, &control] {
            run.seenThere = seen();
            auto t = control();
            run.first = t->compileRecord(run.project->context(), 0);
            for (int i = 1; i < rounds; ++i)
                run.same = run.same && t->compileRecord(run.project->context(), 0) == run.first;
        }));
    }
    for (auto &thread : threads)
        thread->start();
    for (auto &thread : threads)
        QVERIFY(thread->wait(10000));

    const auto i32 = [](const QByteArray &r, int at) { return qFromLittleEndian<qint32>(r.constData() + at); };
    for (const Run &run : runs) {
        QCOMPARE(run.seenThere, none);
        QVERIFY(run.same);
    }
    QCOMPARE(int(quint8(runs[0].first.at(CTL_TEXT_LANGUAGES))), 3);
    QCOMPARE(int(quint8(runs[1].first.at(CTL_TEXT_LANGUAGES))), 2);
    QCOMPARE(i32(runs[0].first, CTL_PICTURE_OFFSET), 0x5151);
    QCOMPARE(i32(runs[1].first, CTL_PICTURE_OFFSET), 0x7373);
    QCOMPARE(i32(runs[0].first, CTL_PICTURE_BYTES), 0x6262);
    QCOMPARE(i32(runs[1].first, CTL_PICTURE_BYTES), 0x0404);
    // Each record is the one its project makes with no other open.
    QCOMPARE(control()->compileRecord(one.project.context(), 0), runs[0].first);
    QCOMPARE(control()->compileRecord(two.project.context(), 0), runs[1].first);
    QCOMPARE(warnings.value(&one.project), rounds + 1);
    QCOMPARE(warnings.value(&two.project), rounds + 1);
}

// An edit of a control on a project's screen (its text list) asks that project, whatever
// project the GUI thread works for; a control on no project's screen asks the one it works for.
void TstTwoProjects::aControlOnAScreenAnswersFromItsProject()
{
    OtherProject mine;
    OtherProject window;
    window.project.systemParams->nLanguageCount = 2;
    window.open();
    const auto languagesOf = [](SwitchItem &s) {
        const ItemTextList list = s.textList();
        return list.languageIndexes.isEmpty() ? 0 : list.languageIndexes.last() + 1;
    };
    auto *onScreen = new SwitchItem;
    onScreen->createDefaultPicture();
    onScreen->texts.resize(2);
    mine.project.sceneList.at(1)->addItem(onScreen);
    SwitchItem loose;
    loose.createDefaultPicture();
    loose.texts.resize(2);
    QCOMPARE(languagesOf(*onScreen), 3);
    QCOMPARE(languagesOf(loose), 2);
    // Taken out of its project the screen answers for none; put back, for its project again.
    VtlDrawScene *taken = mine.project.takeScene(1);
    QCOMPARE(languagesOf(*onScreen), 2);
    mine.project.insertScene(0, taken);
    QCOMPARE(languagesOf(*onScreen), 3);
    window.close();
    QCOMPARE(languagesOf(loose), 1);
    QCOMPARE(languagesOf(*onScreen), 3);
}

VTL_TEST_MAIN(TstTwoProjects)
#include "tst_twoprojects.moc"
