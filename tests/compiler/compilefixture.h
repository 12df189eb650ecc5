#pragma once
// A project of its own with the compile command over it and a host that stands in for the
// frame (no main window), a control that stands in for the real controls (a coloured
// rectangle with a kind, a record and picture facts), and helpers to run a whole compile and
// read what it wrote.
#include "macro/fakemake.h"
#include "format/controlpara.h"
#include "format/piclen.h"
#include "compiler/compileactions.h"
#include "compiler/compilecontexts.h"
#include "compiler/compilefiles.h"
#include "compiler/compilehost.h"
#include "compiler/compilepictures.h"
#include "compiler/compileresult.h"
#include "compiler/compilethrd.h"
#include "controllers/plc/addressusage.h"
#include "controls/controlcontext.h"
#include "controls/picturefacts.h"
#include "controls/qvisableitem.h"
#include "core/addresscontext.h"
#include "core/filewrite.h"
#include "core/lebuffer.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/scenehost.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "project/project.h"
#include "project/projectcontext.h"
#include "common/testenv.h"

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QPen>
#include <QSemaphore>
#include <QtEndian>
#include <QtTest>

#include <lzo/lzo1x.h>
#include <quazip.h>
#include <quazipfile.h>

#include <functional>

class FakeControl : public QItemGroup, public ControlPictureSource
{
public:
    FakeControl(int kind, const QRectF &rect, const QColor &color) : controlKind(kind)
    {
        body = new QGraphicsRectItem(rect);
        body->setBrush(color);
        body->setPen(Qt::NoPen);
        addToGroup(body);
    }
    int kind() const override { return controlKind; }
    QString typeName() const override { return QStringLiteral("测试控件"); }
    QVector<AddressRef> addressList() override
    {
        QVector<AddressRef> refs;
        for (PlcAddress &a : addresses)
            refs.append({&a, QStringLiteral("监视地址"), 0});
        return refs;
    }
    ControlPictureFacts pictureFacts() const override { return facts; }
    void changeState(int state, int language) override
    {
        calls << QStringLiteral("All(%1,%2)").arg(state).arg(language);
        if (onChangeState)
            onChangeState();
        if (languageColors.size() > language)
            body->setBrush(languageColors.at(language));
    }
    void changeStatePicture(int state, int language) override
    {
        calls << QStringLiteral("Pic(%1,%2)").arg(state).arg(language);
    }
    void ensureLanguageEntries(int flag, int languageCount) override
    {
        ensured << QStringLiteral("Ensure(%1,%2)").arg(flag).arg(languageCount);
    }
    int currentState() const override { return shownState; }
    int currentLanguage() const override { return shownLanguage; }
    void compileItem(const ControlContext &project, int screenIndex, int *counter, int controlIndex) override
    {
        if (onCompile)
            onCompile();
        QByteArray record(640, '\0');
        const LeBuffer out(record);
        out.putU8(0, quint32(controlKind));
        out.putU8(1, quint32(screenIndex));
        // Its place as the real records hold it; the picture's offset and size at 8 and 12.
        out.putI16(CTL_X, qint16(int(sceneBoundingRect().x() + 0.5)));
        out.putI16(CTL_Y, qint16(int(sceneBoundingRect().y() + 0.5)));
        out.putI32(8, qint32(project.pictureOffset(controlIndex)));
        out.putI32(12, qint32(project.pictureSize(controlIndex)));
        // As the real controls do: a record that did not reach the file is counted.
        if (!QVisableItem::appendRecord(record) && counter)
            ++*counter;
    }

    int controlKind;
    QGraphicsRectItem *body = nullptr;
    ControlPictureFacts facts;
    QVector<QColor> languageColors;
    QVector<PlcAddress> addresses;
    QStringList calls;
    QStringList ensured;
    // The state and language the editor shows (a group's default: none).
    int shownState = -1;
    int shownLanguage = -1;
    std::function<void()> onCompile;
    // Called on the GUI thread as the compile changes the control's state for its pictures.
    std::function<void()> onChangeState;
};

// The frame as the compile sees it: the rows of the message panel, the current scene, the
// save command and a stand-in archive.
struct TestCompileHost : public CompileHost
{
    struct Row
    {
        QString text;
        MSG_TYPE type = MSG_INFO;
        bool located = false;
        bool marked = false;
        QGraphicsItem *item = nullptr;
        int scene = -1;
    };
    Project &project;
    QList<Row> rows;
    int currentScene = 0;
    int saves = 0;
    int messagesShown = 0;
    QString pageSize;
    QString treeFirstScreen;
    // Called as the compile packs the archive: on the GUI thread, in the fresh compile folder,
    // before any screen is compiled.
    std::function<void()> onPack;

    explicit TestCompileHost(Project &project) : project(project) {}

    void clearMessages() override { rows.clear(); }
    void showMessages() override { ++messagesShown; }
    void addMessage(const QString &text, MSG_TYPE type) override { rows.append({text, type}); }
    void addLocatedMessage(const QString &text, MSG_TYPE type, QGraphicsItem *item, int sceneIndex) override
    {
        rows.append({text, type, true, false, item, sceneIndex});
    }
    void addMarkedMessage(const QString &text, QGraphicsItem *item, int sceneIndex) override
    {
        rows.append({text, MSG_ERROR, true, true, item, sceneIndex});
    }
    void selectScene(int index) override { currentScene = index; }
    int currentSceneIndex() const override { return currentScene; }
    void refreshUndoActions() override {}
    void showPageSize(const QString &text) override { pageSize = text; }
    QString firstScreenInTree() const override { return treeFirstScreen; }
    QWidget *parentWidget() const override { return nullptr; }
    void saveProject() override
    {
        ++saves;
        project.setSaved(true);
    }
    // The window's archive is tested with the window; here a few bytes stand in for it.
    bool packArchive(const QString &target, QString *error) override
    {
        if (onPack)
            onPack();
        return safeWriteFile(target, QByteArray("archive"), error);
    }
    // The project's address index, built afresh as the window's host builds it.
    QVector<CompileAddressUse> addressUses() override
    {
        AddressUsage usage(project);
        usage.buildAddresses();
        QVector<CompileAddressUse> uses;
        for (const AddressUseRecord *record : std::as_const(usage.records))
            uses.append({record->pItem, record->nSceneIndex, record->uses});
        return uses;
    }
    void redrawItemState(QItemGroup *item, int state, int language) override { item->changeState(state, language); }
    void redrawItemPicture(QItemGroup *item, int state, int language) override
    {
        item->changeStatePicture(state, language);
    }
};

// What the scenes ask of the window: the project's languages and model.
struct TestSceneHost : public SceneHost
{
    const Project &project;
    explicit TestSceneHost(const Project &project) : project(project) {}
    int languageCount() const override { return project.systemParams ? project.systemParams->nLanguageCount : 1; }
    QString modelName() const override { return project.systemParams ? project.systemParams->sModelName : QString(); }
};

struct CompileFixture
{
    TestEnv env;
    Project project;
    SystemParams &params = *(project.systemParams = new SystemParams);
    SystemSettings &settings = *(project.systemSettings = new SystemSettings);
    CompileResult result;
    TestCompileHost host{project};
    TestSceneHost sceneHost{project};
    CompileActions actions{project, result, host};
    QList<VtlDialogs::BoxRequest> boxes;
    // As the window opens its project: this thread works for it.
    const ProjectContext::Scope working{project};

    CompileFixture()
    {
        params.sModelName = QStringLiteral("RMX043");
        params.nLanguageCount = 1;
        params.nScreenWidth = 480;
        params.nScreenHeight = 272;
        project.saved = true;
        project.noProject = false;
        CompileContexts::attach(project, result);
        project.setSceneHost(&sceneHost);
        // The settings compile reports through the project, as the window shows it.
        QObject::connect(&project, &Project::message, &project,
                         [this](const QString &text, MSG_TYPE type) { host.addMessage(text, type); });
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &box) {
            boxes << box;
            return int(QMessageBox::Ok);
        });
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        CompileThrd::setMacroWaitMs(300000);
        // Macros "build" through a stand-in: the real tool chain has its own test.
        installFakeMake(env.programFolder());
    }
    ~CompileFixture()
    {
        actions.requestStop();
        waitDone();
        CompileContexts::detach(project);
        project.setSceneHost(nullptr);
        project.systemParams = nullptr;
        project.systemSettings = nullptr;
        TestEnv::resetSeams();
        MacroToolchain::setMakeProgram(QStringLiteral("make"));
    }

    VtlDrawScene *addScene(const QString &name, int kind = 0, qreal width = 480, qreal height = 272)
    {
        auto *scene = new VtlDrawScene;
        scene->sceneName = name;
        scene->nSceneKind = kind;
        scene->setScreenRect(QRectF(0, 0, width, height));
        project.addScene(scene);
        return scene;
    }
    // A plain background shape that fills the scene.
    static void addBackground(VtlDrawScene *scene, const QColor &color)
    {
        auto *back = scene->addRect(scene->sceneRect(), Qt::NoPen, QBrush(color));
        back->setZValue(-100);
    }
    FakeControl *addControl(VtlDrawScene *scene, int kind, const QRectF &rect, const QColor &color)
    {
        auto *control = new FakeControl(kind, rect, color);
        scene->addItem(control);
        return control;
    }

    // Starts a compile and waits until the thread and its finished handler are done.
    bool compile()
    {
        if (!actions.StartCompileThread())
            return false;
        return waitDone();
    }
    bool waitDone() { return waitForCompile(actions, project); }
    static bool waitForCompile(CompileActions &actions, Project &project)
    {
        QElapsedTimer timer;
        timer.start();
        // Sleep until an event comes (the compile thread's requests, or the tick): a loop of
        // plain processEvents would spin a core against the compile it waits for.
        QTimer tick;
        tick.start(5);
        while ((actions.isRunning() || project.compiling) && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::processEvents();
        return !actions.isRunning();
    }

    QString file(const QString &name) const { return env.path(QStringLiteral("compile/") + name); }
    QByteArray read(const QString &name) const
    {
        QFile f(file(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QStringList rows() const
    {
        QStringList out;
        for (const TestCompileHost::Row &row : host.rows)
            out << row.text;
        return out;
    }
    bool succeeded() const { return rows().contains(QStringLiteral("编译成功...")); }

    static quint32 u32(const QByteArray &b, int offset) { return qFromLittleEndian<quint32>(b.constData() + offset); }
    static quint32 be32(const QByteArray &b, int offset) { return qFromBigEndian<quint32>(b.constData() + offset); }

    // The pictures of a stream whose lengths are given, each decompressed by the safe
    // decompressor; empty when a stream does not restore to exactly its expected size.
    static QList<QByteArray> unpack(const QByteArray &stream, const QList<quint32> &lengths, const QList<int> &sizes)
    {
        QList<QByteArray> out;
        int offset = 0;
        for (int i = 0; i < lengths.size(); ++i) {
            QByteArray raw(sizes.at(i) + 16, '\0');
            lzo_uint rawLength = lzo_uint(raw.size());
            const int rc = lzo1x_decompress_safe(reinterpret_cast<const lzo_bytep>(stream.constData() + offset),
                                                 lengths.at(i), reinterpret_cast<lzo_bytep>(raw.data()), &rawLength,
                                                 nullptr);
            if (rc != LZO_E_OK || int(rawLength) != sizes.at(i))
                return {};
            raw.resize(int(rawLength));
            out << raw;
            offset += int(lengths.at(i));
        }
        return out;
    }
    static QByteArray pixel(const QByteArray &picture, int width, int x, int y) { return picture.mid((y * width + x) * 2, 2); }

    // An entry of a zip archive: as stored and as read back.
    struct ArchiveEntry
    {
        QByteArray packed;
        QByteArray content;
        quint32 crc = 0;
        int method = -1;
        int level = -1;
    };
    static QMap<QString, ArchiveEntry> archiveEntries(const QString &path)
    {
        QMap<QString, ArchiveEntry> out;
        QuaZip zip(path);
        zip.setFileNameCodec("UTF-8");
        if (!zip.open(QuaZip::mdUnzip))
            return out;
        for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
            ArchiveEntry e;
            QuaZipFileInfo64 info;
            zip.getCurrentFileInfo(&info);
            e.crc = info.crc;
            QuaZipFile raw(&zip);
            if (raw.open(QIODevice::ReadOnly, &e.method, &e.level, true))
                e.packed = raw.readAll();
            raw.close();
            QuaZipFile plain(&zip);
            if (plain.open(QIODevice::ReadOnly))
                e.content = plain.readAll();
            out.insert(zip.getCurrentFileName(), e);
        }
        return out;
    }

    // A screen's control pictures as the panel reads them: its chunks of ControlPixel.dat
    // (after those of the screens before it) unpacked one after the other; empty when a
    // chunk lies past the file or does not unpack.
    QByteArray screenPictureStream(int screen) const
    {
        const QByteArray lengths = read(QStringLiteral("PicLenPara.dat")), pixels = read(QStringLiteral("ControlPixel.dat"));
        quint32 from = 0;
        for (int s = 0; s < screen; ++s)
            from += u32(lengths, PICLEN_CONTROLS + 4 * s);
        QByteArray stream;
        const quint32 chunks = u32(lengths, PICLEN_CHUNK_COUNT + 4 * screen);
        for (quint32 c = 0; c < chunks; ++c) {
            const quint32 size = u32(lengths, PICLEN_CHUNKS + screen * PICLEN_CHUNK_TABLE_SIZE + int(c) * 4);
            QByteArray out(1 << 20, '\0');
            lzo_uint n = lzo_uint(out.size());
            if (from + size > quint32(pixels.size())
                || lzo1x_decompress_safe(reinterpret_cast<const lzo_bytep>(pixels.constData() + from), size,
                                         reinterpret_cast<lzo_bytep>(out.data()), &n, nullptr)
                       != LZO_E_OK)
                return QByteArray();
            stream += out.left(int(n));
            from += size;
        }
        return stream;
    }
};
