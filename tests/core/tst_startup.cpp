/*
 * Runs the start-up helpers against a temporary program folder and checks what they return or
 * show. Each test that touches files builds its own TestEnv, puts files or a working folder in
 * place, then calls the static Startup functions. Some of these calls depend on process-wide state
 * (the current folder, the application font, the dialog answerer), so the order of the steps
 * inside a test matters.
 */
#include "core/startup.h"
#include "common/testmain.h"
#include "common/testenv.h"
#include "core/vtldialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QtTest>

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void languageIni_data();
    void languageIni();
    void elevationNeedsWritableCompileFolder();
    void interfaceFontDrawsChinese();
    void relativeProjectIsFromStartFolder();
};

void TestStartup::languageIni_data()
{
    // A null content means that no file is written at all, which differs from a file whose group
    // is empty. The second column is the expected answer, true for English.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("english");
    QTest::newRow("no file") << QByteArray() << false;
    QTest::newRow("chinese") << QByteArray("[language]\nlanguage=chinese\n") << false;
    QTest::newRow("ChineseTrad") << QByteArray("[language]\nlanguage=ChineseTrad\n") << false;
    QTest::newRow("english") << QByteArray("[language]\nlanguage=english\n") << true;
    // Values are matched letter by letter: "chinese" and "ChineseTrad" give false, while "Chinese"
    // matches neither and falls through to English, as the empty value does.
    QTest::newRow("exact case") << QByteArray("[language]\nlanguage=Chinese\n") << true;
    QTest::newRow("empty value") << QByteArray("[language]\nlanguage=\n") << true;
    QTest::newRow("empty group") << QByteArray("[language]\n") << false;
    QTest::newRow("other group") << QByteArray("[other]\nlanguage=english\n") << false;
    // Keys are listed sorted by name, so "b" is read after "a" whatever the file order.
    QTest::newRow("last sorted key decides") << QByteArray("[language]\nb=chinese\na=english\n") << false;
    QTest::newRow("last sorted key decides 2") << QByteArray("[language]\nb=english\na=chinese\n") << true;
}

void TestStartup::languageIni()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, english);
    TestEnv env;
    const QString ini = env.path("language.ini");
    if (!content.isNull()) {
        // The inner scope destroys the QFile, which flushes and closes it, before readLanguageIni
        // opens the same path.
        QFile f(ini);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QCOMPARE(Startup::readLanguageIni(ini), english);
}

void TestStartup::elevationNeedsWritableCompileFolder()
{
    TestEnv env;
    // Proves that the folder is writable to begin with, so the refusal below can come from the
    // blocker alone.
    QVERIFY(Startup::isProcessElevated());
    // A plain file where compile/ belongs cannot take the compiled files, even as root.
    QFile blocker(env.path("compile"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QVERIFY(!Startup::isProcessElevated());
    // The refusal names the folder, the system's reason and the way out, after the sentence
    // users know.
    const QString problem = Startup::programFolderProblem();
    QVERIFY2(problem.contains(env.path("compile")) && problem.contains("Not a directory"), qPrintable(problem));
    QString shown;
    // The answerer stands in for the modal box, which would otherwise wait for a click. It writes
    // to a local by reference, so it is removed again right after the call.
    VtlDialogs::setBoxAnswerer([&](const VtlDialogs::BoxRequest &r) {
        shown = r.text;
        return int(QMessageBox::Ok);
    });
    Startup::showAdministratorMessage(problem);
    VtlDialogs::setBoxAnswerer(nullptr);
    QVERIFY2(shown.startsWith(QStringLiteral("VantrelStudio 需要以管理员身份运行")), qPrintable(shown));
    QVERIFY(shown.contains(problem));
    QVERIFY(shown.contains(QStringLiteral("可写的文件夹")));
    // With the blocker gone the folder serves again.
    QVERIFY(QFile::remove(env.path("compile")));
    QVERIFY(Startup::programFolderProblem().isEmpty());
}

void TestStartup::interfaceFontDrawsChinese()
{
    const QFont before = QApplication::font();
    Startup::applyInterfaceFont();
    // The label is built after applyInterfaceFont, so it takes the new application font.
    QLabel title(QStringLiteral("信息输出"));
    // QFontInfo reports the font really in use, so a substitute for a missing family fails here.
    QCOMPARE(QFontInfo(title.font()).family(), QString("WenQuanYi Micro Hei"));
    // The face's own height fits its Chinese glyphs, so a title sized by it is not clipped.
    const QFontMetrics metrics(title.font());
    QVERIFY(metrics.boundingRect(title.text()).height() <= metrics.height());
    QApplication::setFont(before);
}

void TestStartup::relativeProjectIsFromStartFolder()
{
    TestEnv env;
    QDir().mkpath(env.path("work"));
    QDir::setCurrent(env.path("work"));
    // The folder must be remembered before the next line changes it, because relative arguments
    // are resolved against it.
    Startup::rememberStartFolder();
    QDir::setCurrent(env.programFolder());   // start-up moves to the program folder
    char program[] = "VantrelStudio";
    char relative[] = "plant/line1.sm";
    char absolute[] = "/data/line2.sm";
    char *withRelative[] = {program, relative};
    char *withAbsolute[] = {program, absolute};
    QCOMPARE(Startup::commandLineProject(2, withRelative), env.path("work/plant/line1.sm"));
    QCOMPARE(Startup::commandLineProject(2, withAbsolute), QString("/data/line2.sm"));
    // The array still holds a path, but a count of 1 means there is no argument, so the result is
    // empty.
    QCOMPARE(Startup::commandLineProject(1, withRelative), QString());
}

VTL_TEST_MAIN(TestStartup)
#include "tst_startup.moc"
