// The multi-language and cloud settings dialogs of the project tree.
#include "core/globals.h"
#include "common/testmain.h"
#include "mainwindow/helptopic.h"
#include "mainwindow/mainwindow.h"
#include "core/systemparams.h"
#include "core/startup.h"
#include "common/testenv.h"
#include "ui_mainwindow.h"
#include "ui_vtl_cloudpropertydlg.h"
#include "ui_vtl_mullanguagedlg.h"
#include "dialogs/settings/vtl_cloudpropertydlg.h"
#include "dialogs/language/vtl_mullanguagedlg.h"
#include "core/vtldialogs.h"
#include "core/systemsettings.h"
#include "dialogs/settings/clockpropertydialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QUrl>
#include <QtTest>

namespace {
// Reads the entries in display order, so a comparison with an expected list also checks their
// order. An empty combo box gives an empty list.
QStringList items(const QComboBox *combo)
{
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

// Looks the row widgets up by object name, lineEdit_1 to lineEdit_6 and lanNumLabel_1 to
// lanNumLabel_6. The pointers are used unchecked, so renaming one of these widgets crashes the
// test instead of failing it. A row counts only when both its edit and its label are shown.
QList<int> visibleRows(const Vtl_MulLanguageDlg &d)
{
    QList<int> rows;
    for (int n = 1; n <= 6; ++n) {
        // isHidden() is used because most tests never show the dialog. isVisible() would be false
        // for each child of an unshown window, while isHidden() reports only what was hidden
        // explicitly.
        if (!d.findChild<QLineEdit *>(QString("lineEdit_%1").arg(n))->isHidden()
            && !d.findChild<QLabel *>(QString("lanNumLabel_%1").arg(n))->isHidden())
            rows << n;
    }
    return rows;
}

// The default names in slot order. Tests take prefixes of it: mid(0, 3) is what the
// current-language list must offer when three languages are in use.
const QStringList kChinese{"中文", "英语", "德语", "韩语", "日语", "法语"};
} // namespace

// QtTest runs each private slot as a test, apart from init() and cleanup(), which run around every
// test and every data row. The class is declared in a .cpp file, so the moc include at the end has
// to stay or the program won't link.
class TestSettingsDialogs : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        // The flag is global and englishDefaults() leaves it true. Without this reset, later tests
        // that compare Chinese captions would depend on the order of execution.
        englishUi = false;
        Startup::registerMetaTypes();
    }
    void cleanup() { TestEnv::resetSeams(); }
    void firstOpeningFillsDefaults();
    void englishDefaults();
    void countShowsRows();
    void renameRefreshesCurrentList();
    void acceptWritesLanguages();
    void cancelKeepsEverything();
    void brokenBlockIsClamped_data();
    void brokenBlockIsClamped();
    void cloudChoice();
    void cloudOutOfRangeKeepsValue();
    void helpTopics();
};

// Covers a block that was never set up. Building the dialog is enough to fill it, and the inner
// scopes destroy each dialog so that the state left behind can be checked.
void TestSettingsDialogs::firstOpeningFillsDefaults()
{
    TestEnv env;
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    {
        Vtl_MulLanguageDlg d(*w.project, &w, &block);
        QVERIFY(!w.languageSwitchOn);
        QCOMPARE(d.size(), QSize(400, 370));
        // Equal minimum and maximum sizes mean that the user can't resize the dialog.
        QCOMPARE(d.minimumSize(), d.maximumSize());
        QCOMPARE(d.windowTitle(), QString("语言设置"));
        QCOMPARE(items(d.ui->lanComboBox), (QStringList{"1", "2", "3", "4", "5", "6"}));
        QCOMPARE(d.ui->lanComboBox->currentText(), QString("1"));
        QCOMPARE(visibleRows(d), QList<int>{1});
        // The current-language list offers only the languages in use, here one, although the block
        // already has six names.
        QCOMPARE(items(d.ui->curLanComboBox), QStringList{"中文"});
        QCOMPARE(d.ui->lineEdit_1->text(), QString("中文"));
        d.reject();
        QVERIFY(w.languageSwitchOn);
    }
    // The defaults stay although the dialog was cancelled.
    QVERIFY(block.m_nInit);
    // m_nLanNum is the number of name slots, not of languages in use: it is 6 here while the
    // dialog shows a count of 1.
    QCOMPARE(block.m_nLanNum, 6);
    QCOMPARE(QStringList(block.languageNames.begin(), block.languageNames.end()), kChinese);
    // A dialog that goes without being finished turns the language switch back on.
    {
        Vtl_MulLanguageDlg unfinished(*w.project, &w, &block);
        QVERIFY(!w.languageSwitchOn);
    }
    QVERIFY(w.languageSwitchOn);
}

void TestSettingsDialogs::englishDefaults()
{
    TestEnv env;
    // Has to be set before the dialog is built, because the default names go into the block during
    // construction. Nothing is accepted in this test.
    englishUi = true;
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    Vtl_MulLanguageDlg d(*w.project, &w, &block);
    QCOMPARE(d.windowTitle(), QString("Language"));
    QCOMPARE(d.ui->lanTotalLabel->text(), QString("total:"));
    // The English interface names every default language in English.
    QCOMPARE(QStringList(block.languageNames.begin(), block.languageNames.end()),
             (QStringList{"Chinese", "English", "German", "Korean", "Japanese", "French"}));
}

void TestSettingsDialogs::countShowsRows()
{
    TestEnv env;
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    Vtl_MulLanguageDlg d(*w.project, &w, &block);
    // Indexes start at 0, so index 2 is the entry "3" and shows rows 1 to 3.
    d.ui->lanComboBox->setCurrentIndex(2);
    QCOMPARE(visibleRows(d), (QList<int>{1, 2, 3}));
    QCOMPARE(items(d.ui->curLanComboBox), kChinese.mid(0, 3));
    QCOMPARE(d.ui->curLanComboBox->currentIndex(), 0);
    d.ui->lanComboBox->setCurrentIndex(0);
    QCOMPARE(visibleRows(d), QList<int>{1});
}

void TestSettingsDialogs::renameRefreshesCurrentList()
{
    TestEnv env;
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    Vtl_MulLanguageDlg d(*w.project, &w, &block);
    d.ui->lanComboBox->setCurrentIndex(2);
    // Selects the last of the three languages first, so that the later check for index 0 proves
    // that a rename resets the selection.
    d.ui->curLanComboBox->setCurrentIndex(2);
    // setText() emits textChanged but not textEdited, so the refresh has to hang on a signal that
    // programmatic changes also raise.
    d.ui->lineEdit_2->setText("English");
    QCOMPARE(items(d.ui->curLanComboBox), (QStringList{"中文", "English", "德语"}));
    QCOMPARE(d.ui->curLanComboBox->currentIndex(), 0);
}

void TestSettingsDialogs::acceptWritesLanguages()
{
    TestEnv env;
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    Vtl_MulLanguageDlg d(*w.project, &w, &block);
    d.ui->lanComboBox->setCurrentIndex(2);
    d.ui->lineEdit_3->setText("Deutsch");
    d.ui->curLanComboBox->setCurrentIndex(1);
    // The spy must exist before OK is clicked, since it records only signals emitted after its
    // creation.
    QSignalSpy redraw(w.languageCombo, &QComboBox::currentIndexChanged);
    d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(d.result(), int(QDialog::Accepted));
    // m_nCurLan holds the number of languages in use minus one: three languages give 2.
    // m_nCurLanNum is the zero-based index of the selected language.
    QCOMPARE(block.m_nCurLan, 2);
    QCOMPARE(block.m_nCurLanNum, 1);
    // Rows count from 1 and names from 0, so lineEdit_3 ends up in slot 2.
    QCOMPARE(block.languageNames.at(2), QString("Deutsch"));
    QCOMPARE(d.languageSettings().nLanguageCount, 3);
    QCOMPARE(d.languageSettings().nCurrentLanguage, 1);
    QCOMPARE(d.languageSettings().languageNames, (QStringList{"中文", "英语", "Deutsch"}));
    QCOMPARE(MultiLanguageSettings::of(*w.project).languageNames, d.languageSettings().languageNames);
    QCOMPARE(items(w.languageCombo), (QStringList{"中文", "英语", "Deutsch"}));
    QCOMPARE(w.languageCombo->currentIndex(), 1);
    QVERIFY(!redraw.isEmpty());
    QVERIFY(w.languageSwitchOn);

    // Reopening shows the accepted state.
    Vtl_MulLanguageDlg again(*w.project, &w, &block);
    QCOMPARE(again.ui->lanComboBox->currentText(), QString("3"));
    QCOMPARE(again.ui->curLanComboBox->currentText(), QString("英语"));
    QCOMPARE(visibleRows(again), (QList<int>{1, 2, 3}));
}

// Accepts two languages first, so that the cancelled second dialog has a stored state it could
// damage.
void TestSettingsDialogs::cancelKeepsEverything()
{
    TestEnv env;
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    {
        Vtl_MulLanguageDlg d(*w.project, &w, &block);
        d.ui->lanComboBox->setCurrentIndex(1);
        d.accept();
    }
    const MultiLanguageSettings accepted = MultiLanguageSettings::of(*w.project);
    // A copy by value, so it keeps the accepted names even if the second dialog changes the block.
    const QVector<QString> names = block.languageNames;
    Vtl_MulLanguageDlg d(*w.project, &w, &block);
    d.ui->lineEdit_2->setText("renamed");
    d.ui->lanComboBox->setCurrentIndex(4);
    d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(d.result(), int(QDialog::Rejected));
    QCOMPARE(block.languageNames, names);
    QCOMPARE(block.m_nCurLan, 1);
    QCOMPARE(MultiLanguageSettings::of(*w.project).languageNames, accepted.languageNames);
    QCOMPARE(items(w.languageCombo), (QStringList{"中文", "英语"}));
    QVERIFY(w.languageSwitchOn);
}

void TestSettingsDialogs::brokenBlockIsClamped_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<int>("inUse");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("names");
    QTest::addColumn<int>("expectedCount");
    QTest::addColumn<int>("expectedCurrent");
    // Values follow the column order. In use is stored minus one, so 5 means six languages. Only
    // two of the six slots have a name, yet count and current stay as stored.
    QTest::newRow("fewer names than slots") << 6 << 5 << 4 << 2 << 6 << 4;
    // 8 stands for nine languages and is cut to 6; current 7 then drops to the last index, 5.
    QTest::newRow("more than six slots") << 9 << 8 << 7 << 9 << 6 << 5;
    // 1 stands for two languages, so the highest valid index is 1 and current 5 is lowered to it.
    QTest::newRow("current beyond the languages") << 6 << 1 << 5 << 6 << 2 << 1;
    // -3 would mean -2 languages and is raised to 1; current -1 becomes 0.
    QTest::newRow("negative indexes") << 6 << -3 << -1 << 6 << 1 << 0;
    QTest::newRow("no slots") << 0 << 0 << 0 << 0 << 1 << 0;
}

void TestSettingsDialogs::brokenBlockIsClamped()
{
    QFETCH(int, slotCount);
    QFETCH(int, inUse);
    QFETCH(int, current);
    QFETCH(int, names);
    QFETCH(int, expectedCount);
    QFETCH(int, expectedCurrent);
    TestEnv env;
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    // Marks the block as already set up, so the dialog works from the values below instead of
    // filling in defaults.
    block.m_nInit = true;
    block.m_nLanNum = slotCount;
    block.m_nCurLan = inUse;
    block.m_nCurLanNum = current;
    for (int i = 0; i < names; ++i)
        block.languageNames << QString("L%1").arg(i);
    Vtl_MulLanguageDlg d(*w.project, &w, &block);
    QVERIFY(d.ui->lanComboBox->count() >= 1 && d.ui->lanComboBox->count() <= 6);
    // The expected count is capped by the number of entries the combo box offers, which may be
    // lower than the row's figure.
    QCOMPARE(d.ui->lanComboBox->currentIndex() + 1, qMin(expectedCount, d.ui->lanComboBox->count()));
    QCOMPARE(d.ui->curLanComboBox->currentIndex(), expectedCurrent);
    QCOMPARE(d.ui->curLanComboBox->count(), d.ui->lanComboBox->currentIndex() + 1);
    d.accept();
    QVERIFY(block.languageNames.size() <= 6);
    QCOMPARE(block.languageNames.size(), block.m_nLanNum);
    // Strictly less, because m_nCurLan is a count minus one and has to name an existing slot. The
    // current index may equal it, which selects the last language in use.
    QVERIFY(block.m_nCurLan < block.m_nLanNum);
    QVERIFY(block.m_nCurLanNum <= block.m_nCurLan);
    QCOMPARE(MultiLanguageSettings::of(*w.project).languageNames.size(), MultiLanguageSettings::of(*w.project).nLanguageCount);
}

// The dialog works on the caller's int through a pointer, so stored is declared outside the dialog
// scopes. The value is the combo box index itself: 0 is the default entry and 3 is protocol 3.
void TestSettingsDialogs::cloudChoice()
{
    TestEnv env;
    MainWindow w;
    int stored = 0;
    {
        Vtl_CloudPropertyDlg d(&w, &stored);
        QCOMPARE(d.size(), QSize(400, 225));
        QCOMPARE(d.windowTitle(), QString("云端设置"));
        QCOMPARE(d.ui->cloudComboBox->count(), 7);
        QCOMPARE(d.ui->cloudComboBox->currentText(), QString("默认"));
        d.ui->cloudComboBox->setCurrentIndex(3);
        QCOMPARE(stored, 0);   // nothing until OK
        d.ui->buttonBox->button(QDialogButtonBox::Ok)->click();
    }
    QCOMPARE(stored, 3);
    {
        Vtl_CloudPropertyDlg d(&w, &stored);
        QCOMPARE(d.ui->cloudComboBox->currentText(), QString("云协议3"));
        d.ui->cloudComboBox->setCurrentIndex(6);
        d.ui->buttonBox->button(QDialogButtonBox::Cancel)->click();
    }
    QCOMPARE(stored, 3);
    // Switches the interface while the window is open. The next dialog is built after this and
    // must come up with English texts.
    w.ui->action_english->trigger();
    Vtl_CloudPropertyDlg english(&w, &stored);
    QCOMPARE(english.windowTitle(), QString("cloud"));
    QCOMPARE(english.ui->cloudComboBox->itemText(0), QString("Default"));
    QCOMPARE(english.ui->cloudComboBox->itemText(3), QString("protocol 3"));
}

void TestSettingsDialogs::cloudOutOfRangeKeepsValue()
{
    TestEnv env;
    MainWindow w;
    // Seven entries make 0 to 6 valid, so -1 and 7 lie just outside the range and 42 far beyond
    // it.
    for (int value : {-1, 7, 42}) {
        int stored = value;
        Vtl_CloudPropertyDlg d(&w, &stored);
        // Index -1 means that nothing is selected. Accepting in that state must leave the stored
        // number alone; otherwise 7 would turn into -1.
        QCOMPARE(d.ui->cloudComboBox->currentIndex(), -1);
        d.accept();
        QCOMPARE(stored, value);
    }
}

void TestSettingsDialogs::helpTopics()
{
    TestEnv env;
    // The help library and pages are copied into the test environment, because the expected URLs
    // are built from env.path().
    QVERIFY(env.copyFromProgramDir("libVantrelStudio_HelpDoc.so"));
    QVERIFY(env.copyFromProgramDir("help"));
    QList<QUrl> opened;
    // Records the URL instead of opening it and, through the comma operator, returns true. It
    // holds a reference to the local list, so it must not be called after this test returns.
    HelpTopic::setOpener([&](const QUrl &url) { return opened << url, true; });
    MainWindow w;
    w.project->systemParams = new SystemParams;
    MulLanguageBlock block;
    Vtl_MulLanguageDlg languages(*w.project, &w, &block);
    // The dialog has to be shown, or the isVisible() check after the click could not tell whether
    // Help closed it.
    languages.show();
    languages.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    QVERIFY(languages.isVisible());
    int cloud = 0;
    Vtl_CloudPropertyDlg cloudDialog(&w, &cloud);
    cloudDialog.show();
    cloudDialog.ui->buttonBox->button(QDialogButtonBox::Help)->click();
    QVERIFY(cloudDialog.isVisible());
    // The project settings dialogs reach the same help as every other dialog.
    ClockProperty clock;
    ClockPropertyDialog clockDialog(*w.project, &clock, &w);
    clockDialog.show();
    clockDialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Help)->click();
    // The list compares order and number too: one page per click, in the order languages, cloud,
    // clock.
    QCOMPARE(opened, (QList<QUrl>{QUrl::fromLocalFile(env.path("help/SystemSetUp/mainframeProject/languageSet.htm")),
                                  QUrl::fromLocalFile(env.path("help/SystemSetUp/mainframeProject/wifi.html")),
                                  QUrl::fromLocalFile(env.path("help/SystemSetUp/mainframeProject/clock.htm"))}));
}

VTL_TEST_MAIN(TestSettingsDialogs)
#include "tst_settingsdialogs.moc"
