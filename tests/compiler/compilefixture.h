#pragma once
// A main window with a small project of its own, a control that stands in for the real
// controls (a coloured rectangle with a kind, a record and picture facts), and helpers to
// run a whole compile and read what it wrote.
#include "compiler/compilefiles.h"
#include "compiler/compilethrd.h"
#include "controls/picturefacts.h"
#include "core/addresscontext.h"
#include "core/lebuffer.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "common/testenv.h"

#include <QBrush>
#include <QDir>
#include <QFile>
#include <QGraphicsRectItem>
#include <QPen>
#include <QSemaphore>
#include <QTableWidget>
#include <QtEndian>
#include <QtTest>

#include <lzo/lzo1x.h>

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
        if (languageColors.size() > language)
            body->setBrush(languageColors.at(language));
    }
    void changeStatePicture(int state, int language) override
    {
        calls << QStringLiteral("Pic(%1,%2)").arg(state).arg(language);
    }
    void compileItem(int screenIndex, int *counter, int controlIndex) override
    {
        if (onCompile)
            onCompile();
        QByteArray record(640, '\0');
        const LeBuffer out(record);
        out.putU8(0, quint32(controlKind));
        out.putU8(1, quint32(screenIndex));
        out.putI32(8, qint32(pwnd->compileState.controlPictureOffsets[controlIndex]));
        out.putI32(12, qint32(pwnd->compileState.controlPictureSizes[controlIndex]));
        // As the real controls do: a record that did not reach the file is counted.
        if (!pwnd->writeToFile(record.constData(), 640, CompileFiles::path(CompileFiles::ControlPara), false) && counter)
            ++*counter;
    }

    int controlKind;
    QGraphicsRectItem *body = nullptr;
    ControlPictureFacts facts;
    QVector<QColor> languageColors;
    QVector<PlcAddress> addresses;
    QStringList calls;
    std::function<void()> onCompile;
};

struct CompileFixture
{
    TestEnv env;
    MainWindow w;
    SystemParams &params = *(w.project->systemParams = new SystemParams);
    SystemSettings &settings = *(w.project->systemSettings = new SystemSettings);
    QList<VtlDialogs::BoxRequest> boxes;

    CompileFixture()
    {
        params.sModelName = QStringLiteral("RMX043");
        params.nLanguageCount = 1;
        params.nScreenWidth = 480;
        params.nScreenHeight = 272;
        w.saved = true;
        w.noProject = false;
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &box) {
            boxes << box;
            return int(QMessageBox::Ok);
        });
        VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
        CompileThrd::setMacroWaitMs(300000);
    }
    ~CompileFixture() { TestEnv::resetSeams(); }

    VtlDrawScene *addScene(const QString &name, int kind = 0, qreal width = 480, qreal height = 272)
    {
        auto *scene = new VtlDrawScene(&w);
        scene->sceneName = name;
        scene->nSceneKind = kind;
        scene->setScreenRect(QRectF(0, 0, width, height));
        w.sceneList << scene;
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
        if (!w.StartCompileThread())
            return false;
        return waitDone();
    }
    bool waitDone()
    {
        QElapsedTimer timer;
        timer.start();
        while ((w.compileThread->isRunning() || w.compiling) && timer.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::processEvents();
        return !w.compileThread->isRunning();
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
        for (int r = 0; r < w.messageTable->rowCount(); ++r)
            out << (w.messageTable->item(r, 0) ? w.messageTable->item(r, 0)->text() : QString());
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
};
