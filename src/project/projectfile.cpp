#include "project/projectfile.h"

#include "items/controlids.h"

#include <QApplication>
#include <algorithm>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <QPointer>
#include <QThread>

#include "core/apppaths.h"
#include "core/boundedread.h"
#include "core/memoryreader.h"
#include "core/modelcatalogue.h"
#include "core/picturefiles.h"
#include "core/projectinfo.h"
#include "core/safewrite.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/vtldialogs.h"
#include "core/fastpaths.h"
#include "core/vtlstream.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "project/project.h"
#include "project/projectcontext.h"
#include "project/qfilepassworddlg.h"
#include "project/scenestream.h"

namespace {

// The file's first text; a fixed part of the format, never translated.
const QString kHeader = QStringLiteral("VantrelStudio-V1.0.2");
constexpr qint32 kMaxVariableEntries = 1000;

void warnProjectfile(QWidget *parent, const QString &title, const QString &text, QMessageBox::Icon icon = QMessageBox::Warning)
{
    // A box belongs to the GUI thread; a save run for the compile step shows it there.
    if (QThread::currentThread() != qApp->thread()) {
        QPointer<QWidget> owner(parent);
        QMetaObject::invokeMethod(qApp, [owner, icon, title, text] {
            VtlDialogs::ask(owner, icon, title, text, QMessageBox::Ok);
        }, Qt::QueuedConnection);
        return;
    }
    VtlDialogs::ask(parent, icon, title, text, QMessageBox::Ok);
}

bool askPassword(QWidget *parent, const QString &password)
{
    QFilePassWordDlg dialog(password, parent);
    return VtlDialogs::execDialog(dialog) == QDialog::Accepted;
}

// Everything one project file holds; adopted by the project only when whole.
struct ProjectContent
{
    SystemParams params;
    SystemSettings settings;
    ProjectInfo info;
    QVector<VtlDrawScene *> scenes;
    VtlDrawScene *startScene = nullptr;
    QVector<MacroRecord> macros;
    QVector<MacroVariable> macroVariables;

    ~ProjectContent()
    {
        qDeleteAll(scenes);
        delete startScene;
    }
};

bool hasStartScreen(int version, const SystemParams &params)
{
    return version > 101 && params.bStartScreen && !params.sStartScreenPicture.isEmpty();
}

} // namespace

QByteArray ProjectFile::bytes(Project &project, int flag, int version)
{
    QByteArray bytes;
    // A save is many small fields: the buffer, grown by each, would be copied again and
    // again. Room for the file as it was last written (or a guess) is taken at once.
    bytes.reserve(project.lastFileSize > 0 ? project.lastFileSize + project.lastFileSize / 8 : 1 << 20);
    MemoryWriter buffer(bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool written = writeTo(buffer, project, flag, version);
    buffer.finish();
    if (!written)
        return QByteArray();
    project.lastFileSize = bytes.size();
    return bytes;
}

bool ProjectFile::writeTo(QIODevice &device, Project &project, int flag, int version)
{
    // The item streams take the version in force and the loaded version from the project
    // this thread works for.
    const ProjectContext::Scope working(project);
    const StoredFonts fonts;
    QDataStream out(&device);
    pinStreamVersion(out);
    // The item streams write at the version in force.
    const int inForce = project.projectVersion;
    project.projectVersion = version;
    struct Restore
    {
        int &target;
        int value;
        ~Restore() { target = value; }
    } restore{project.projectVersion, inForce};
    const SystemParams *params = project.systemParams;
    out << kHeader << qint32(version);
    const QString model = params ? params->sModelText : QString();
    out << model.section(QLatin1Char('('), 0, 0);
    writeSystemParams(out, params ? *params : SystemParams(), version);
    writeSystemSettings(out, project.systemSettings ? *project.systemSettings : SystemSettings(), version);
    out << qint32(project.sceneList.size());
    QList<QPair<qint32, qint32>> indexMap;
    for (int i = 0; i < project.sceneList.size(); ++i) {
        VtlDrawScene *scene = project.sceneList.at(i);
        if (scene->nSceneKind == 0 || scene->nSceneKind == 1)
            indexMap.append({qint32(indexMap.size()), qint32(i)});
        SceneStream::writeScene(out, scene);
    }
    // The reader expects the start screen whenever the parameters name one.
    if (params && hasStartScreen(version, *params)) {
        VtlDrawScene blank;
        SceneStream::writeScene(out, project.startScene ? project.startScene : &blank);
    }
    out << qint32(project.macros.size());
    for (const MacroRecord &macro : std::as_const(project.macros))
        writeMacroRecord(out, macro);
    out << qint32(project.macroVariableList.size());
    for (const MacroVariable &v : std::as_const(project.macroVariableList))
        writeMacroVariable(out, v);
    out << qint32(flag);
    out << (project.projectInfo ? *project.projectInfo : ProjectInfo());
    // The map as the stored form has it: highest key first (Qt 6 would write it ascending).
    out << qint32(indexMap.size());
    for (int i = int(indexMap.size()) - 1; i >= 0; --i)
        out << indexMap.at(i).first << indexMap.at(i).second;
    return out.status() == QDataStream::Ok;
}

bool ProjectFile::write(Project &project, const QString &fileName, int flag, QWidget *parent)
{
    // The reader refuses a project without screens, so none is written.
    if (project.sceneList.isEmpty() || project.sceneList.size() > Project::kMaxScenes) {
        warnProjectfile(parent, QString(), tr("保存工程出错"));
        return false;
    }
    if (project.macros.size() > kMaxMacros) {
        warnProjectfile(parent, tr("保存工程出错"),
             englishUi ? tr("A project holds at most 100 macros; delete some and save again.")
                       : tr("一个工程最多有100个脚本，请删除多余的脚本后再保存。"));
        return false;
    }
    const QFileInfo info(fileName);
    if (!info.dir().exists())
        QDir().mkdir(info.dir().absolutePath());
    if (project.loadedVersion <= 112)
        project.loadedVersion = project.projectVersion = kProjectVersion;
    const QByteArray file = bytes(project, flag);
    QString reason;
    if (file.isEmpty() || !safeWriteFile(fileName, file, &reason)) {
        qDebug() << "save file error !" << reason;
        warnProjectfile(parent, tr("保存文件出错"),
             reason.isEmpty() ? tr("请检查路径是否正确或者规范") : tr("文件无法写入：%1").arg(reason));
        return false;
    }
    if (flag != 0)
        project.setSaved(true);
    return true;
}

namespace {
// The streams keep no control IDs: every control gets the first free number of its family,
// screen by screen in stacking order, so an open gives the same IDs each time. What each
// screen needs is gathered as soon as its block is read, while its items are fresh from the
// read; the numbers are handed out once every screen is read, each family's in one pass
// (ControlIds::Numbering), so every ID an item already holds is known before.
// While no screen read so far holds an ID (a file of this writer holds none), each screen's
// numbers are handed out as soon as it is gathered, while its items are still in the caches:
// they are the numbers the pass at the end would give. A later screen that holds one takes
// back every number handed out so far, and the pass at the end gives them all.
class OpenNumbering
{
public:
    // added: the scene's top-level items in the order its block added them. A scene just
    // read holds no others, so sorted by z (the join order deciding between equal ones) they
    // come in its stacking order, without a walk over every part of every control. Each
    // item's address list is asked for once: the lists that exist (few after an open) are
    // noted then. Returns the scene's items that hold an ID or are given one by handOut: after
    // the read, no other item of the scene has one.
    QList<QGraphicsItem *> gather(VtlDrawScene *scene, const QList<QGraphicsItem *> &added)
    {
        QSet<const QGraphicsItem *> listed, holding;
        QList<QGraphicsItem *> numbered;
        for (QGraphicsItem *item : scene->unsortedItems()) {
            const QVariant list = item->data(VtlItemData::Addresses);
            if (!list.isValid())
                continue;
            listed.insert(item);
            const QString id = ControlIds::idInList(list.toStringList());
            if (!id.isEmpty()) {
                numbering.take(id);
                held << id;
                holding.insert(item);
                numbered.append(item);
            }
        }
        order.clear();
        order.reserve(added.size());
        for (qsizetype i = 0; i < added.size(); ++i)
            order.append({added.at(i), added.at(i)->zValue(), i});
        std::stable_sort(order.begin(), order.end(), [](const Top &a, const Top &b) {
            return a.z != b.z ? a.z < b.z : a.joined < b.joined;
        });
        for (const Top &top : std::as_const(order)) {
            // A shape or picture with no parts takes no ID, nor gives any to a part.
            if (top.item->type() != QItemGroup::Type && top.item->childItems().isEmpty())
                continue;
            for (QGraphicsItem *item : ControlIds::leaves(top.item)) {
                QString prefix = ControlIds::familyPrefix(item);
                if (!prefix.isEmpty() && !holding.contains(item)) {
                    due.append({item, std::move(prefix), listed.contains(item)});
                    numbered.append(item);
                }
            }
        }
        if (held.isEmpty() && FastPaths::on()) {
            handOut();
        } else if (!given.isEmpty()) {
            // The numbers handed out may be held here: all are given again at the end, with
            // every held one known.
            due = given + due;
            given.clear();
            numbering = ControlIds::Numbering();
            for (const QString &id : std::as_const(held))
                numbering.take(id);
        }
        return numbered;
    }

    void handOut()
    {
        for (const Due &d : std::as_const(due)) {
            if (d.listed)
                ControlIds::setId(d.item, numbering.next(d.prefix));
            else
                ControlIds::setIdOnBare(d.item, numbering.next(d.prefix));
        }
        if (held.isEmpty() && FastPaths::on())
            given += due;
        due.clear();
    }

private:
    struct Top
    {
        QGraphicsItem *item;
        qreal z;
        qsizetype joined;
    };
    struct Due
    {
        QGraphicsItem *item;
        QString prefix;
        bool listed;
    };
    ControlIds::Numbering numbering;
    QList<Top> order;
    QList<Due> due;
    // Handed out while no ID was held; the IDs screens hold.
    QList<Due> given;
    QStringList held;
};
} // namespace

ProjectFile::ReadResult ProjectFile::read(Project &project, const QString &fileName, QWidget *parent,
                       const PasswordCheck &passwordAccepted, const ScreenRead &screenRead)
{
    using Failure = ReadResult::Failure;
    const auto fail = [](Failure failure, const QString &title, const QString &text,
                         QMessageBox::Icon icon = QMessageBox::Warning) {
        return ReadResult{failure, title, text, icon};
    };
    const auto failOpen = [&fail]() {
        return fail(Failure::CannotOpen, englishUi ? tr("Open file failed") : tr("打开文件失败"),
             englishUi ? tr("Please confirm whether the file exists!") : tr("请确认文件是否存在！"),
             QMessageBox::Information);
    };
    const auto damaged = [&fail]() {
        return fail(Failure::Damaged, englishUi ? tr("Error") : tr("错误"),
             englishUi ? tr("No") + QStringLiteral("*.sm") + tr("Support file format,perhaps project file have destroy")
                       : tr("不是") + QStringLiteral("*.sm") + tr("支持的文件格式，或者工程文件已损坏"),
             QMessageBox::Information);
    };
    const PictureFileScope pictures;
    const LoadedFonts fonts;
    QFile file(fileName);
    if (!QFileInfo(fileName).isFile() || !file.open(QIODevice::ReadOnly)) {
        return failOpen();
    }
    // Read whole, then streamed from memory: the file layer costs more than the parsing of
    // its many small fields, and the counts' bounds ask the buffer, not the file system.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return failOpen();
    }
    file.close();
    MemoryReader buffer(bytes);
    buffer.open(QIODevice::ReadOnly);
    QDataStream in(&buffer);
    pinStreamVersion(in);
    QString header;
    qint32 version = 0;
    in >> header >> version;
    qDebug() << "---project Version---" << version << header;
    if (in.status() != QDataStream::Ok || header != kHeader) {
        return damaged();
    }
    if (version > kProjectVersion) {
        return fail(Failure::NewerVersion, englishUi ? tr("Error") : tr("错误"),
             englishUi ? tr("The project was made by a newer release of the software; please update the software")
                       : tr("该组态是高版本软件生成，请将软件升级到最新版本"),
             QMessageBox::Information);
    }
    // The item streams take the version in force and the loaded version from the project
    // this thread works for.
    const ProjectContext::Scope working(project);
    // Every block reader and item stream reads at the file's version until the open ends.
    const int oldProject = project.projectVersion, oldLoaded = project.loadedVersion;
    project.projectVersion = project.loadedVersion = version;
    auto restoreVersions = [&]() {
        project.projectVersion = oldProject;
        project.loadedVersion = oldLoaded;
    };

    ProjectContent c;
    QString model;
    in >> model;
    if (!readSystemParams(in, c.params, version)) {
        restoreVersions();
        return damaged();
    }
    ModelCatalogue &catalogue = ModelCatalogue::instance();
    if (!catalogue.models().contains(c.params.sModelName))
        loadModelFilesForProject(c.params);
    if (!catalogue.models().contains(c.params.sModelName)) {
        restoreVersions();
        return fail(Failure::UnknownModel, tr("打开文件失败"), tr("此工程型号不正确，请确认"), QMessageBox::Information);
    }
    const ModelInfo m = catalogue.models().value(c.params.sModelName);
    c.params.sSizeText = m.sizeText();
    c.params.sResolutionText = m.pixels();
    c.params.sDisplayText = m.displayText();
    c.params.sMemoryText = m.memory();
    c.params.sFlashText = m.flashText();
    c.params.sVoltageText = m.voltage();
    c.params.sComPortsText = m.comPortsText();
    c.params.sCanPortsText = m.canPortsText();
    c.params.sUsbText = m.usbText();
    c.params.sEthernetText = m.ethernetText();
    if (c.params.nOrientation == 2) {
        const QString text = c.params.sResolutionText;
        const int star = int(text.indexOf(QLatin1Char('*')));
        const QString w = star < 0 ? text : text.left(star), h = star < 0 ? text : text.mid(star + 1);
        c.params.nScreenWidth = h.toInt();
        c.params.nScreenHeight = w.toInt();
    }
    for (PlcLink &link : c.params.plcLinks) {
        QVector<int> removed;
        for (int p = 0; p < link.protocols.size(); ++p) {
            PlcProtocol &protocol = link.protocols[p];
            for (const PlcRegisterList &maker : std::as_const(project.plcDrivers)) {
                if (maker.sMakerKey != protocol.sMaker)
                    continue;
                for (const PlcDriverInfo &d : maker.drivers) {
                    if (d.sDriverName != protocol.sProtocol)
                        continue;
                    protocol.driver.sManufacturer = d.sManufacturer;
                    protocol.driver.registerNames = d.registerNames;
                    protocol.driver.bitRegisters = d.bitRegisters;
                    protocol.driver.wordRegisters = d.wordRegisters;
                    protocol.driver.registerRadix = d.registerRadix;
                    protocol.driver.registerRanges = d.registerRanges;
                    protocol.driver.extraList1 = d.extraList1;
                    protocol.driver.WorkMode = d.WorkMode;
                    if ((link.sLinkName == tr("COM1") || link.sLinkName == tr("COM2")) && d.WorkMode == 2
                        && !removed.contains(p))
                        removed.append(p);
                }
            }
        }
        for (int i = int(removed.size()) - 1; i >= 0; --i)
            link.protocols.removeAt(removed.at(i));
    }
    if (!readSystemSettings(in, c.settings, version)) {
        restoreVersions();
        return damaged();
    }
    qint32 sceneCount = 0;
    in >> sceneCount;
    if (in.status() != QDataStream::Ok) {
        restoreVersions();
        return damaged();
    }
    if (sceneCount < 1 || sceneCount > Project::kMaxScenes) {
        restoreVersions();
        return fail(Failure::BadSceneCount,
             (englishUi && sceneCount < 1) ? tr("Open project error") : tr("打开工程出错"),
             (englishUi && sceneCount < 1) ? tr("please examine project release whether conform!")
                                           : tr("请检查工程版本是否相符！"));
    }
    OpenNumbering numbering;
    QList<QGraphicsItem *> added;
    for (qint32 i = 0; i < sceneCount; ++i) {
        auto *scene = new VtlDrawScene;
        c.scenes.append(scene);
        added.clear();
        if (!SceneStream::readScene(in, scene, &added)) {
            restoreVersions();
            return damaged();
        }
        const QList<QGraphicsItem *> numbered = numbering.gather(scene, added);
        scene->polishAddedItems();
        if (screenRead)
            screenRead(scene, numbered);
    }
    if (hasStartScreen(version, c.params)) {
        c.startScene = new VtlDrawScene;
        if (!SceneStream::readScene(in, c.startScene)) {
            restoreVersions();
            return damaged();
        }
        c.startScene->polishAddedItems();
    }
    qDebug() << "loadLibrary start";
    qint32 count = 0;
    bool ok = readBoundedCount(in, &count, 16, kMaxMacros);
    for (qint32 i = 0; ok && i < count; ++i) {
        MacroRecord macro;
        ok = readMacroRecord(in, macro);
        c.macros.append(macro);
    }
    ok = ok && readBoundedCount(in, &count, 40, ParamsLimits::kVariables);
    for (qint32 i = 0; ok && i < count; ++i) {
        MacroVariable v;
        ok = readMacroVariable(in, v);
        c.macroVariables.append(v);
    }
    qint32 flag = 0;
    if (ok)
        in >> flag >> c.info;
    ok = ok && in.status() == QDataStream::Ok && readBoundedCount(in, &count, 8, Project::kMaxScenes);
    for (qint32 i = 0; ok && i < count; ++i) {
        qint32 key = 0, value = 0;
        in >> key >> value;
        ok = in.status() == QDataStream::Ok;
    }
    if (!ok) {
        restoreVersions();
        return damaged();
    }
    QDir().mkpath(AppPaths::inProgramFolder(QStringLiteral("resource")));
    if (c.settings.bUsePWD
        && !(passwordAccepted ? passwordAccepted(c.settings.sPWD) : askPassword(parent, c.settings.sPWD))) {
        restoreVersions();
        return fail(Failure::PasswordRefused, QString(), QString(), QMessageBox::NoIcon);
    }
    // The variable table is the file's last block; a file from this writer ends before it.
    if (!in.atEnd()) {
        qint32 stored = 0;
        in >> stored;
        const qint32 entries = qMin(stored, kMaxVariableEntries);
        for (qint32 i = 0; in.status() == QDataStream::Ok && i < entries; ++i) {
            VariableRecord r;
            in >> r.nType >> r.addr >> r.sName;
            if (in.status() == QDataStream::Ok)
                c.params.blockVariables.append(r);
        }
        if (in.status() != QDataStream::Ok || stored < 0) {
            restoreVersions();
            return damaged();
        }
    }

    // The whole file was read: it becomes the project's content.
    project.discardScenes();
    ProjectInfo *info = project.projectInfo ? project.projectInfo : new ProjectInfo;
    *info = c.info;
    project.replaceRecords(new SystemParams(c.params), new SystemSettings(c.settings), info);
    project.startScene = c.startScene;
    project.handHost(project.startScene);
    c.startScene = nullptr;
    project.macros = c.macros;
    project.macroVariableList = c.macroVariables;
    project.loadedVersion = version;
    project.projectVersion = kProjectVersion;
    project.lastFileSize = bytes.size();
    const QVector<VtlDrawScene *> scenes = c.scenes;
    c.scenes.clear();
    project.notifyReset();
    for (VtlDrawScene *scene : scenes)
        project.addScene(scene);
    numbering.handOut();
    return {};
}
