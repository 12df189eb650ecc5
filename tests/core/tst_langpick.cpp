// The one picker of paired texts: the shown language picks the text, which is translated in
// the caller's catalogue context (or not at all without one); a bound flag wins over the
// studio's language.
#include "core/langpick.h"
#include "common/testmain.h"
#include "core/globals.h"

#include <QCoreApplication>
#include <QTranslator>
#include <QtTest>

namespace {
// Marks every text of the context "Ctx" with the context it was translated in.
class MarkingTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "Ctx") == 0 ? QString::fromUtf8(source) + QStringLiteral("@Ctx") : QString();
    }
    bool isEmpty() const override { return false; }
};
} // namespace

class TestLangPick : public QObject
{
    Q_OBJECT
    MarkingTranslator marking;
private slots:
    void initTestCase() { QCoreApplication::installTranslator(&marking); }
    void cleanupTestCase() { QCoreApplication::removeTranslator(&marking); }
    void cleanup() { englishUi = false; }
    void picks_data();
    void picks();
    void runTimeTextsAreNotTranslated();
};

void TestLangPick::picks_data()
{
    QTest::addColumn<bool>("studioEnglish");
    QTest::addColumn<int>("bound");   // -1: the studio's language, else the bound flag
    QTest::addColumn<bool>("withContext");
    QTest::addColumn<QString>("text");
    QTest::newRow("chinese in its context") << false << -1 << true << "中文@Ctx";
    QTest::newRow("english in its context") << true << -1 << true << "English@Ctx";
    QTest::newRow("no context, not translated") << true << -1 << false << "English";
    QTest::newRow("bound english over a chinese studio") << false << 1 << true << "English@Ctx";
    QTest::newRow("bound chinese over an english studio") << true << 0 << true << "中文@Ctx";
}

void TestLangPick::picks()
{
    QFETCH(bool, studioEnglish);
    QFETCH(int, bound);
    QFETCH(bool, withContext);
    QFETCH(QString, text);
    englishUi = studioEnglish;
    const bool flag = bound == 1;
    const LangPick pick(withContext ? "Ctx" : nullptr, bound < 0 ? nullptr : &flag);
    QCOMPARE(pick("中文", "English"), text);
    // The language a caller gives wins over both.
    const QString given = withContext ? QStringLiteral("English@Ctx") : QStringLiteral("English");
    QCOMPARE(pick(true, "中文", "English"), given);
    QCOMPARE(pick(false, "中文", "English"), withContext ? QStringLiteral("中文@Ctx") : QStringLiteral("中文"));
}

void TestLangPick::runTimeTextsAreNotTranslated()
{
    const bool english = true;
    const LangPick bound("Ctx", &english);
    QCOMPARE(bound(QStringLiteral("中文"), QStringLiteral("English")), QStringLiteral("English"));
    QCOMPARE(LangPick::pick(false, QStringLiteral("中文"), QStringLiteral("English")), QStringLiteral("中文"));
    englishUi = true;
    QCOMPARE(LangPick("Ctx")(QStringLiteral("中文"), QStringLiteral("English")), QStringLiteral("English"));
    // A flag bound to Chinese wins over an English studio for these texts too.
    const bool chinese = false;
    QCOMPARE(LangPick("Ctx", &chinese)(QStringLiteral("中文"), QStringLiteral("English")), QStringLiteral("中文"));
}

VTL_TEST_MAIN(TestLangPick)
#include "tst_langpick.moc"
