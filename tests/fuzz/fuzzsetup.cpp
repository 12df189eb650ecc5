// The process the readers run in: an offscreen application, a program folder of its own, and
// every box answered at once (a reader that shows a box must not wait for a user).
#include "fuzz/fuzztarget.h"

#include "controls/controlkinds.h"
#include "core/apppaths.h"
#include "core/vtldialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdlib>

namespace FuzzTarget {

void setUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    ControlKinds::registerAll();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char arg0[] = "fuzz";
    static char *argv[] = {arg0, nullptr};
    static QApplication app(argc, argv);
    static QTemporaryDir folder;
    AppPaths::setProgramFolderOverride(folder.path());
    QDir(folder.path()).mkpath(QStringLiteral("compile"));
    // The model catalogue the project readers look models up in.
    const QString built = qEnvironmentVariable("VTL_PROGRAM_DIR");
    if (!built.isEmpty())
        QFile::copy(QDir(built).filePath(QStringLiteral("model.dat")), QDir(folder.path()).filePath(QStringLiteral("model.dat")));
    QDir::setCurrent(folder.path());
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Cancel); });
    VtlDialogs::setDialogAnswerer([](QDialog &) { return int(QDialog::Rejected); });
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
        if (type == QtFatalMsg)
            abort();
    });
}

} // namespace FuzzTarget

#ifdef VTL_LIBFUZZER
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzTarget::setUp();
    // The script asks for the seed corpus once, into an empty folder.
    const QByteArray seedsFolder = qgetenv("VTL_FUZZ_SEEDS");
    if (!seedsFolder.isEmpty()) {
        QDir().mkpath(QString::fromLocal8Bit(seedsFolder));
        const QList<QByteArray> seeds = FuzzTarget::seeds();
        for (int i = 0; i < seeds.size(); ++i) {
            QFile file(QDir(QString::fromLocal8Bit(seedsFolder)).filePath(QStringLiteral("seed%1").arg(i)));
            if (file.open(QIODevice::WriteOnly))
                file.write(seeds.at(i));
        }
    }
    return 0;
}
#endif
