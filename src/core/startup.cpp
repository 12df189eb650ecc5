#include "core/startup.h"

#include "core/apppaths.h"
#include "core/globals.h"
#include "core/msgtype.h"
#include "core/vtldialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QTemporaryFile>
#include <QTextCodec>
#include <QThread>
#include <QTranslator>

namespace Startup {
namespace {
std::function<bool()> g_elevationCheck;
std::function<void(int)> g_splashWait;

// Why the studio cannot write into the folder (the system's own words); empty when it can.
QString folderProblem(const QString &folder)
{
    // A real write answers for every case (permissions, read-only mounts, ACLs).
    QTemporaryFile probe(QDir(folder).filePath(QStringLiteral(".vtl_write_probe_XXXXXX")));
    if (probe.open())
        return QString();
    return QCoreApplication::translate("main", "无法写入文件夹 %1：%2").arg(QDir::toNativeSeparators(folder), probe.errorString());
}
} // namespace

bool readLanguageIni(const QString &iniPath)
{
    bool english = false;
    if (!QFileInfo::exists(iniPath))
        return english;
    QSettings ini(iniPath, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("language"));
    const QStringList keys = ini.childKeys();
    qDebug() << keys.size();
    for (const QString &key : keys) {
        const QString value = ini.value(key).toString();
        qDebug() << key << "str = " + value;
        english = !(value == QLatin1String("chinese") || value == QLatin1String("ChineseTrad"));
    }
    ini.endGroup();
    return english;
}

QString programFolderProblem()
{
    const QString program = AppPaths::programFolder();
    const QString problem = folderProblem(program);
    if (!problem.isEmpty())
        return problem;
    const QString compile = QDir(program).filePath(QStringLiteral("compile"));
    return QFileInfo::exists(compile) || QFileInfo(compile).isSymLink() ? folderProblem(compile) : QString();
}

bool isProcessElevated()
{
    return g_elevationCheck ? g_elevationCheck() : programFolderProblem().isEmpty();
}

void setElevationCheck(std::function<bool()> check) { g_elevationCheck = std::move(check); }

void showAdministratorMessage(const QString &problem)
{
    QString text = QStringLiteral("VantrelStudio")
        + (englishUi ? QCoreApplication::translate("main", " Need To Run As Administrator")
                     : QCoreApplication::translate("main", " 需要以管理员身份运行"));
    // On Linux the way out is a folder the user may write, not a different account.
    if (!problem.isEmpty())
        text += QStringLiteral("\n\n") + problem + QStringLiteral("\n")
            + QCoreApplication::translate("main", "请把程序复制到可写的文件夹，或以对该文件夹有写权限的用户运行。");
    QMessageBox box(QMessageBox::Information,
                    englishUi ? QCoreApplication::translate("main", "Tips")
                              : QCoreApplication::translate("main", "提示"),
                    text, QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(englishUi ? QCoreApplication::translate("main", "OK")
                                                   : QCoreApplication::translate("main", "确定"));
    VtlDialogs::execBox(box);
}

void setSplashWait(std::function<void(int)> wait) { g_splashWait = std::move(wait); }

void applyInterfaceFont()
{
    QFont font = QApplication::font();
    // The Latin default would leave CJK glyphs to a taller fallback face and clip them.
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), font.family()});
    QApplication::setFont(font);
}

namespace {
QString g_startFolder;
}

void rememberStartFolder() { g_startFolder = QDir::currentPath(); }

QString commandLineProject(int argc, char **argv)
{
    if (argc < 2 || !argv[1] || !*argv[1])
        return QString();
    // The working folder has become the program folder by now; a relative name was meant
    // from where the studio was started.
    const QString name = QString::fromLocal8Bit(argv[1]);
    const QString base = g_startFolder.isEmpty() ? QDir::currentPath() : g_startFolder;
    return QDir::cleanPath(QDir(base).absoluteFilePath(name));
}

void registerMetaTypes()
{
    qRegisterMetaType<MSG_TYPE>("MSG_TYPE");
}

int runStudio(int argc, char **argv, const StyleStep &makeStyle, const WindowStep &runWindow)
{
    qDebug() << "VERSION" << kProjectVersion;

    rememberStartFolder();
    QApplication app(argc, argv);
    // The working folder is the program's folder, wherever it was started from.
    QDir::setCurrent(AppPaths::programFolder());
    // Qt 6 styles need the application object.
    QApplication::setStyle(makeStyle());
    applyInterfaceFont();

    // Qt 6 reads translatable source texts as UTF-8; GB2312 stays the codec of the
    // compiled files, so make sure it is there.
    if (!QTextCodec::codecForName("GB2312"))
        qWarning() << "GB2312 codec missing";
    QCoreApplication::setOrganizationName(QStringLiteral("VantrelStudio"));
    QCoreApplication::setApplicationName(QStringLiteral("recent pro files"));
    appTranslator = new QTranslator(&app);

    englishUi = readLanguageIni(AppPaths::inProgramFolder(QStringLiteral("language.ini")));

    if (!isProcessElevated()) {
        showAdministratorMessage(programFolderProblem());
        return 0;
    }

    auto *splash = new QSplashScreen(QPixmap(QStringLiteral(":/standardtool/images/standardtool/setup_mervita.jpg")));
    splash->show();
    const QString version = englishUi
        ? QCoreApplication::translate("main", "Versions") + QCoreApplication::translate("main", "  ")
              + QLatin1String(kVersionText)
        : QCoreApplication::translate("main", "版本") + QCoreApplication::translate("main", "  ")
              + QLatin1String(kVersionText);
    splash->showMessage(version, Qt::AlignBottom | Qt::AlignVCenter, Qt::white);
    if (g_splashWait)
        g_splashWait(3000);
    else
        QThread::msleep(3000);

    registerMetaTypes();

    return runWindow(splash, argc, argv);
}

} // namespace Startup
