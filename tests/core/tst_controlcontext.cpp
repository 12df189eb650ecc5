// Which project's answers the controls and addresses get: a test's installed context over the
// one of the project this thread works for, over the defaults; an item on a screen of a project
// asks that project; each thread its own. The defaults are those of a control outside any
// project.
#include "core/addresscontext.h"
#include "core/controlcontext.h"
#include "core/globals.h"
#include "common/testmain.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QThread>
#include <QtTest>

namespace {

// A screen of a project, as the editor's scenes hand their project's context to their items.
class ProjectScreen : public QGraphicsScene, public ControlContextSource
{
public:
    const ControlContext *context = nullptr;
    const ControlContext *controlContext() const override { return context; }
};

LocalControlContext contextOfLanguages(int languages)
{
    LocalControlContext c;
    c.languages = languages;
    return c;
}

} // namespace

class TestControlContext : public QObject
{
    Q_OBJECT
private slots:
    void cleanup()
    {
        ControlContext::install(nullptr);
        ControlContext::setThreadContext(nullptr);
        AddressCompileContext::install(nullptr);
        AddressCompileContext::setThreadContext(nullptr);
    }
    void theDefaultsAreThoseOfNoProject();
    void installedOverThreadOverDefaults();
    void anItemAsksTheProjectOfItsScreen();
};

void TestControlContext::theDefaultsAreThoseOfNoProject()
{
    const ControlContext &d = ControlContext::defaults();
    QVERIFY(d.macroNames().isEmpty());
    QVERIFY(!d.macroCompiled(0));
    QCOMPARE(d.pictureOffset(0), 0u);
    QCOMPARE(d.pictureSize(0), 0u);
    QCOMPARE(d.languageCount(), 1);
    QVERIFY(d.modelSizeText().isEmpty());
    QCOMPARE(d.loadedVersion(), kProjectVersion);
    QCOMPARE(d.sceneIndexByName(QStringLiteral("画面1")), -1);
    QCOMPARE(d.compileState(), nullptr);
    QVERIFY(d.dataCollectionChannels().isEmpty());
    QCOMPARE(d.copyOfSceneItem(0, QStringLiteral("x")), nullptr);
    QCOMPARE(&d.addresses(), &AddressCompileContext::none());
    QVERIFY(AddressCompileContext::none().plcLinks().isEmpty());
    QCOMPARE(AddressCompileContext::none().plcAddrTable(), nullptr);
    QCOMPARE(&ControlContext::current(), &d);
    QCOMPARE(&AddressCompileContext::current(), &AddressCompileContext::none());
}

void TestControlContext::installedOverThreadOverDefaults()
{
    const LocalControlContext project = contextOfLanguages(3), test = contextOfLanguages(5);
    LocalAddressContext projectAddresses, testAddresses;
    QCOMPARE(ControlContext::setThreadContext(&project), nullptr);
    QCOMPARE(AddressCompileContext::setThreadContext(&projectAddresses), nullptr);
    QCOMPARE(ControlContext::current().languageCount(), 3);
    QCOMPARE(&AddressCompileContext::current(), &projectAddresses);
    ControlContext::install(&test);
    AddressCompileContext::install(&testAddresses);
    QCOMPARE(ControlContext::current().languageCount(), 5);
    QCOMPARE(&AddressCompileContext::current(), &testAddresses);
    // Another thread sees the installed ones, and none of this thread's project.
    int seen = 0;
    AddressCompileContext *addresses = nullptr;
    const ControlContext *threadOwn = &project;
    ControlContext::install(nullptr);
    AddressCompileContext::install(nullptr);
    QThread *thread = QThread::create([&] {
        seen = ControlContext::current().languageCount();
        addresses = &AddressCompileContext::current();
        threadOwn = ControlContext::setThreadContext(nullptr);
    });
    thread->start();
    QVERIFY(thread->wait(10000));
    delete thread;
    QCOMPARE(seen, 1);
    QCOMPARE(addresses, &AddressCompileContext::none());
    QCOMPARE(threadOwn, nullptr);
    QCOMPARE(ControlContext::current().languageCount(), 3);
    // Each set gives back the one it replaces.
    QCOMPARE(ControlContext::setThreadContext(nullptr), &project);
    QCOMPARE(AddressCompileContext::setThreadContext(nullptr), &projectAddresses);
    QCOMPARE(&ControlContext::current(), &ControlContext::defaults());
    // An installed one stands on its own, with no project on the thread.
    ControlContext::install(&test);
    AddressCompileContext::install(&testAddresses);
    QCOMPARE(ControlContext::current().languageCount(), 5);
    QCOMPARE(&AddressCompileContext::current(), &testAddresses);
}

void TestControlContext::anItemAsksTheProjectOfItsScreen()
{
    const LocalControlContext first = contextOfLanguages(2), second = contextOfLanguages(4), thread = contextOfLanguages(6);
    ControlContext::setThreadContext(&thread);
    ProjectScreen a, b;
    a.context = &first;
    b.context = &second;
    auto *onA = new QGraphicsRectItem(0, 0, 5, 5);
    auto *onB = new QGraphicsRectItem(0, 0, 5, 5);
    a.addItem(onA);
    b.addItem(onB);
    QGraphicsRectItem loose(0, 0, 5, 5);
    QCOMPARE(ControlContext::of(onA).languageCount(), 2);
    QCOMPARE(ControlContext::of(onB).languageCount(), 4);
    // On no project's screen (a dialog's copy, one being read), or on a screen of no project:
    // the thread's.
    QCOMPARE(ControlContext::of(&loose).languageCount(), 6);
    QCOMPARE(ControlContext::of(nullptr).languageCount(), 6);
    b.context = nullptr;
    QCOMPARE(ControlContext::of(onB).languageCount(), 6);
    QGraphicsScene plain;
    auto *onPlain = new QGraphicsRectItem(0, 0, 5, 5);
    plain.addItem(onPlain);
    QCOMPARE(ControlContext::of(onPlain).languageCount(), 6);
}

VTL_TEST_MAIN(TestControlContext)
#include "tst_controlcontext.moc"
