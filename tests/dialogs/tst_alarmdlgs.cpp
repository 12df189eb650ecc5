// The alarm display and alarm bar dialogs: the picture a new alarm display gets, its columns
// and proportions on edit, the per-language texts of its page, the alarm bar's settings, and
// that a dialog never changes the control it was opened on.
#include "pagefixture.h"
#include "common/testmain.h"

#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/controlparts.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "core/colorbutton.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/alarmbar/alarmbardlg.h"
#include "dialogs/alarmbar/qdynalarmbargendlg.h"
#include "dialogs/alarmdisplay/alarmlistdlg.h"
#include "dialogs/alarmdisplay/qalarmcontrolgendlg.h"
#include "dialogs/pages/securitywidget.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>

#include <memory>

namespace {

// The control's saved form as bytes. Taken before and after a dialog has run, two equal streams
// show that nothing the control saves has changed. The item must be a QItemGroup, since the cast
// result is used at once.
QByteArray streamOf(QGraphicsItem *item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    dynamic_cast<QItemGroup *>(item)->save(out);
    return bytes;
}

// Part name -> its geometry in the control: a rectangle for boxes and texts, the line's end
// points for lines.
QMap<QString, QRectF> partsOf(QGraphicsItem *control)
{
    QMap<QString, QRectF> parts;
    // Each child's own rectangle is mapped to the control's coordinates, so a part moved with
    // setPos() is reported where it now stands. Children of other types are left out, and of two
    // parts with the same name the later one wins.
    for (QGraphicsItem *child : control->childItems()) {
        const QString name = VtlItemData::name(child);
        if (auto *line = dynamic_cast<QGraphicsPathItem *>(child))
            parts.insert(name, line->mapRectToParent(line->path().boundingRect()));
        else if (auto *rect = dynamic_cast<QGraphicsRectItem *>(child))
            parts.insert(name, rect->mapRectToParent(rect->rect()));
        else if (auto *text = dynamic_cast<QSimpleTextItem *>(child))
            parts.insert(name, text->mapRectToParent(text->rect()));
    }
    return parts;
}

QString textOf(QGraphicsItem *control, const QString &name)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(ControlParts::childNamed(control, name));
    return text ? text->text() : QStringLiteral("<none>");
}

// Accepts the dialog without an event loop and hands its new control to the caller, who owns it.
// The result is null when the dialog refused to close, so callers check it before reading parts.
std::unique_ptr<QGraphicsItem> runAlarmList(PageFixture &, AlarmListDlg &dialog)
{
    dialog.accept();
    if (dialog.result() != QDialog::Accepted)
        return nullptr;
    return std::unique_ptr<QGraphicsItem>(dialog.takeResult());
}

} // namespace

// Each test body builds its own PageFixture, so no project and no recorded message passes from one
// test to the next. The slots ending in _data supply the rows for the test whose name they extend.
class TestAlarmDlgs : public QObject
{
    Q_OBJECT
private slots:
    void newAlarmDisplayPicture();
    void helpOpensTheDisplaysOwnPage();
    void columnsFollowTheCheckBoxes_data();
    void columnsFollowTheCheckBoxes();
    void editKeepsProportionsUntilTheGridChanges();
    void pageTextsPerLanguage();
    void everySizeReachesEveryLanguage_data();
    void everySizeReachesEveryLanguage();
    void languagesAddedOrRemovedSinceSaved();
    void olderProjectResetsTheFirstEditOnly();
    void fontChoiceReachesTheEntry();
    void historyDisplayAndBadShowAddress();
    void alarmDisplayFormsHaveTheirWidgets();

    void newAlarmBarDefaults();
    void alarmBarSizesAndPatterns();
    void alarmBarEverySizeDrawsItsText_data();
    void alarmBarEverySizeDrawsItsText();
    void alarmBarEditCarriesItsFieldsAndCancelKeepsTheOriginal();
    void alarmBarFormsHaveTheirWidgets();

    // englishUi is global and several tests switch it on. Qt Test calls cleanup() after every
    // test, even one that a failed check ended early, so the next test starts in Chinese again.
    void cleanup() { englishUi = false; }
};

// The alarm display and the history alarm display share one dialog; Help opens the page of
// the kind the dialog edits.
void TestAlarmDlgs::helpOpensTheDisplaysOwnPage()
{
    PageFixture f;
    for (const auto &[type, kind] : {std::pair{1, 18}, std::pair{2, 20}}) {
        AlarmListDlg dialog(nullptr, type, f.project, nullptr);
        // The value -1 matches neither expected kind, so the comparison also fails when the
        // handler is not called at all.
        int topic = -1;
        HelpRequest::setHandler([&topic](QWidget *, int t) { topic = t; });
        // The signal is emitted directly, so the test needs neither a visible dialog nor a Help
        // button to click.
        emit dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->helpRequested();
        // The handler refers to the local topic and must be gone before that variable is. It is
        // cleared ahead of QCOMPARE because a failed comparison returns from the test at once.
        HelpRequest::setHandler({});
        QCOMPARE(topic, kind);
    }
}

// Accepts an untouched dialog for a new control and checks the whole default: geometry, titles,
// stored settings and security. The other alarm display tests change one thing from this state.
void TestAlarmDlgs::newAlarmDisplayPicture()
{
    PageFixture f;
    AlarmListDlg dialog(nullptr, 1, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("报警显示器"));
    QCOMPARE(dialog.size(), QSize(763, 514));
    auto result = runAlarmList(f, dialog);
    QVERIFY(result);
    auto *control = dynamic_cast<AlarmItem *>(result.get());
    QVERIFY(control);
    QCOMPARE(control->kind(), 18);

    const auto parts = partsOf(control);
    // One title row and five message rows of 25 each give the height: 6 * 25 = 150.
    QCOMPARE(parts.value("mFramRect"), QRectF(0, 0, 480, 150));
    QCOMPARE(parts.value("mTitleRect"), QRectF(0, 0, 480, 25));
    // Time, date and message share the width equally, 480 / 3 = 160 each, so the third column
    // starts at 320. The DateText parts are the cells of the first row below the title.
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(parts.value(QStringLiteral("Text%1").arg(i)), QRectF(160 * i, 0, 160, 25));
        QCOMPARE(parts.value(QStringLiteral("DateText%1").arg(i)), QRectF(160 * i, 25, 160, 25));
    }
    // HLine0 lies under the title at 25 and HLine4 at 125, above the last row. A horizontal line's
    // bounding rectangle has no height.
    for (int r = 0; r < 5; ++r)
        QCOMPARE(parts.value(QStringLiteral("HLine%1").arg(r)), QRectF(0, 25 * (r + 1), 480, 0));
    // A vertical line bears the number of the column to its right. Column 0 starts at the frame's
    // edge and therefore has no line.
    QCOMPARE(parts.value("VLine1"), QRectF(160, 0, 0, 150));
    QCOMPARE(parts.value("VLine2"), QRectF(320, 0, 0, 150));
    QVERIFY(!parts.contains("VLine0"));
    QCOMPARE(textOf(control, "Text0"), QStringLiteral("时间"));
    QCOMPARE(textOf(control, "Text1"), QStringLiteral("日期"));
    QCOMPARE(textOf(control, "Text2"), QStringLiteral("消息"));
    QCOMPARE(textOf(control, "DateText0"), QString());

    const AlarmDisplayInfo &info = control->info;
    // One entry for each of the fixture's two languages, both with the Chinese defaults because
    // englishUi is off.
    QCOMPARE(info.texts.size(), 2);
    for (const AlarmTextInfo &t : info.texts) {
        QCOMPARE(t.fontSize, 16);
        QCOMPARE(t.fontFamily, QStringLiteral("宋体"));
        QCOMPARE(t.messageText, QStringLiteral("消息"));
    }
    QVERIFY(info.showTime);
    QVERIFY(info.showDate);
    QCOMPARE(info.rowCount, 5);
    QCOMPARE(info.fontSize, 16);
    QCOMPARE(info.titleBackColor, QColor(255, 255, 0));
    QCOMPARE(info.frameBackColor, QColor(224, 224, 224));
    QCOMPARE(info.languageCount, 2);
    QVERIFY(info.groupSet);
    // Display only: the touch groups are off.
    QVERIFY(!control->securityInfo().bTouchEnabled);
    // Creating and accepting the default control must not raise a message box.
    QVERIFY(f.messages.isEmpty());
}

// The rows cover the settings with at least one box unticked; with both ticked the result is the
// default picture, which has its own test. The message column has no box here and stays in every
// row. Two columns meet at 480 / 2 = 240, and a single one needs no line.
void TestAlarmDlgs::columnsFollowTheCheckBoxes_data()
{
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("date");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<QList<int>>("lines");
    QTest::newRow("message only") << false << false << QStringList{"消息"} << QList<int>{};
    QTest::newRow("date and message") << false << true << QStringList{"日期", "消息"} << QList<int>{240};
    QTest::newRow("time and message") << true << false << QStringList{"时间", "消息"} << QList<int>{240};
}

void TestAlarmDlgs::columnsFollowTheCheckBoxes()
{
    QFETCH(bool, time);
    QFETCH(bool, date);
    QFETCH(QStringList, titles);
    QFETCH(QList<int>, lines);
    PageFixture f;
    AlarmListDlg dialog(nullptr, 1, f.project, nullptr);
    child<QCheckBox>(*dialog.general(), "m_timecheck")->setChecked(time);
    child<QCheckBox>(*dialog.general(), "m_datecheck")->setChecked(date);
    auto result = runAlarmList(f, dialog);
    QVERIFY(result);
    const auto parts = partsOf(result.get());
    // The remaining columns share the full width: 480 for one title, 240 each for two.
    const int w = 480 / titles.size();
    for (int i = 0; i < titles.size(); ++i) {
        QCOMPARE(textOf(result.get(), QStringLiteral("Text%1").arg(i)), titles.at(i));
        QCOMPARE(parts.value(QStringLiteral("Text%1").arg(i)), QRectF(i * w, 0, w, 25));
    }
    // The part just past the last column must be missing in the title row and in the message row.
    // With two titles that is Text2 and DateText2.
    QVERIFY(!parts.contains(QStringLiteral("Text%1").arg(titles.size())));
    QVERIFY(!parts.contains(QStringLiteral("DateText%1").arg(titles.size())));
    // Goes through both lines the full grid can have. With the single expected line at 240, VLine1
    // must stand there and VLine2 must be gone.
    for (int c = 1; c < 3; ++c) {
        const QString name = QStringLiteral("VLine%1").arg(c);
        if (c <= lines.size())
            QCOMPARE(parts.value(name).x(), double(lines.at(c - 1)));
        else
            QVERIFY(!parts.contains(name));
    }
}

// Column widths changed by hand survive an edit as long as columns and rows stay the same; a
// change of either lays the grid out evenly again. Every dialog here is opened on the same
// control, which must come through unchanged.
void TestAlarmDlgs::editKeepsProportionsUntilTheGridChanges()
{
    PageFixture f;
    // Declared outside the block because the control outlives the dialog that made it.
    std::unique_ptr<QGraphicsItem> original;
    {
        AlarmListDlg dialog(nullptr, 1, f.project, nullptr);
        original = runAlarmList(f, dialog);
    }
    QVERIFY(original);
    // The message column widened by hand: its line moved from 320 to 240.
    auto *line = dynamic_cast<QLineItem *>(ControlParts::childNamed(original.get(), "VLine2"));
    QVERIFY(line);
    // The position is an offset to the line's own path, which lies at x = 320, so -80 puts it at
    // 240.
    line->setPos(-80, 0);
    // Taken after the line was moved, so the comparison at the end covers the moved line too.
    const QByteArray before = streamOf(original.get());

    {
        // Accepted without a change: the widths stay 160, 80 and 240, and the message title
        // follows the moved line, from 240 to the right edge.
        AlarmListDlg dialog(original.get(), 1, f.project, nullptr);
        auto edited = runAlarmList(f, dialog);
        QVERIFY(edited);
        const auto parts = partsOf(edited.get());
        QCOMPARE(parts.value("VLine1").x(), 160.0);
        QCOMPARE(parts.value("VLine2").x(), 240.0);
        QCOMPARE(parts.value("Text2"), QRectF(240, 0, 240, 25));
        QCOMPARE(parts.value("HLine4").y(), 125.0);
    }
    {
        // Without the time column two columns are left and the hand-made widths no longer fit. The
        // line returns to the even split at 240, not to its earlier 160.
        AlarmListDlg dialog(original.get(), 1, f.project, nullptr);
        child<QCheckBox>(*dialog.general(), "m_timecheck")->setChecked(false);
        auto edited = runAlarmList(f, dialog);
        QVERIFY(edited);
        QCOMPARE(partsOf(edited.get()).value("VLine1").x(), 240.0);
    }
    {
        // Eight rows and the title make 9 * 25 = 225, and the last line lies at 8 * 25 = 200. The
        // columns are even again as well, with VLine2 back at 320 although their number did not
        // change.
        AlarmListDlg dialog(original.get(), 1, f.project, nullptr);
        child<QSpinBox>(*dialog.general(), "m_rowspin")->setValue(8);
        auto edited = runAlarmList(f, dialog);
        QVERIFY(edited);
        const auto parts = partsOf(edited.get());
        QCOMPARE(parts.value("mFramRect"), QRectF(0, 0, 480, 225));
        QCOMPARE(parts.value("HLine7").y(), 200.0);
        QCOMPARE(parts.value("VLine2").x(), 320.0);
    }
    {
        AlarmListDlg dialog(original.get(), 1, f.project, nullptr);
        child<QSpinBox>(*dialog.general(), "m_rowspin")->setValue(2);
        dialog.reject();
    }
    // Covers all four dialogs above: the three accepted ones gave new controls, and the cancelled
    // one left no trace.
    QCOMPARE(streamOf(original.get()), before);
}

// Follows the page's text entries, one per language: their defaults, what an edit reaches, what a
// change of language shows, and what savePage() puts into info.
void TestAlarmDlgs::pageTextsPerLanguage()
{
    PageFixture f;
    f.project.systemParams->languageNames << QStringLiteral("Deutsch");
    f.project.systemParams->nLanguageCount = 3;
    f.project.systemParams->nCurrentLanguage = 1;
    englishUi = true;
    QAlarmControlGenDlg page(f.project, nullptr);
    // Loading from null gives the page the defaults of a new control.
    page.loadFromItem(nullptr);
    auto *lan = child<QComboBox>(page, "lanCombox");
    QCOMPARE(lan->count(), 3);
    QCOMPARE(lan->currentIndex(), 1);
    QCOMPARE(page.textList.size(), 3);
    // Entry 1, the project's current language here, starts with the English text; entries 0 and 2
    // keep the Chinese defaults although englishUi is on.
    QCOMPARE(page.textList.at(1).messageText, QStringLiteral("Message"));
    QCOMPARE(page.textList.at(0).messageText, QStringLiteral("消息"));
    QCOMPARE(page.textList.at(2).timeText, QStringLiteral("时间"));

    // The font size is common to all languages: choosing 48 while one language is shown changes
    // every entry.
    child<QComboBox>(page, "fontSize")->setCurrentIndex(3);
    for (const AlarmTextInfo &t : page.textList)
        QCOMPARE(t.fontSize, 48);
    // A text, by contrast, belongs to the language shown. It reaches entry 1 as soon as it is
    // typed, before savePage(), and leaves entry 2 alone.
    child<QLineEdit>(page, "m_msgedit")->setText(QStringLiteral("Alarm"));
    QCOMPARE(page.textList.at(1).messageText, QStringLiteral("Alarm"));
    QCOMPARE(page.textList.at(2).messageText, QStringLiteral("消息"));
    // Changing the language loads the edits from that language's entry, so the "Alarm" typed for
    // entry 1 must not remain in the field.
    lan->setCurrentIndex(0);
    QCOMPARE(child<QLineEdit>(page, "m_msgedit")->text(), QStringLiteral("消息"));
    QCOMPARE(child<QLineEdit>(page, "m_timeedit")->text(), QStringLiteral("时间"));

    child<QComboBox>(page, "fontSize")->setCurrentIndex(4);
    // info takes the language shown at the moment of saving, 0 here, and not the project's current
    // language, which is 1.
    page.savePage();
    QCOMPARE(page.info.fontSize, 64);
    QCOMPARE(page.info.currentLanguage, 0);
    QCOMPARE(page.info.languageCount, 3);
    QCOMPARE(page.info.texts.at(2).fontSize, 64);
    QCOMPARE(child<QComboBox>(page, "fontSize")->itemText(4), QStringLiteral("64"));
}

void TestAlarmDlgs::everySizeReachesEveryLanguage_data()
{
    QTest::addColumn<int>("language");   // the language shown while the size is chosen
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    // In the order of the page's list, so the position in this array is also the index expected in
    // the combo box.
    const int sizes[] = {12, 16, 24, 48, 64, 96, 192};
    // The first and the last of three languages, each with seven sizes: 14 rows.
    for (int language : {0, 2})
        for (int i = 0; i < int(std::size(sizes)); ++i)
            QTest::addRow("language %d, size %d", language, sizes[i]) << language << i << sizes[i];
}

// Each size the list offers, chosen with the keyboard in any language, is the size of every
// language's texts, shown again for each language and saved.
void TestAlarmDlgs::everySizeReachesEveryLanguage()
{
    QFETCH(int, language);
    QFETCH(int, index);
    QFETCH(int, size);
    PageFixture f;
    f.project.systemParams->languageNames << QStringLiteral("Deutsch");
    f.project.systemParams->nLanguageCount = 3;
    QAlarmControlGenDlg page(f.project, nullptr);
    page.loadFromItem(nullptr);
    auto *lan = child<QComboBox>(page, "lanCombox");
    auto *sizes = child<QComboBox>(page, "fontSize");
    QCOMPARE(sizes->count(), 7);
    lan->setCurrentIndex(language);
    // From the last size up or from the first down, so that every entry is reached by keys.
    const int from = index == 0 ? 6 : 0;
    sizes->setCurrentIndex(from);
    const Qt::Key key = index < from ? Qt::Key_Up : Qt::Key_Down;
    for (int i = 0; i < qAbs(index - from); ++i)
        QTest::keyClick(sizes, key);
    QCOMPARE(sizes->currentIndex(), index);
    QCOMPARE(sizes->currentText(), QString::number(size));
    QCOMPARE(page.textList.size(), 3);
    for (const AlarmTextInfo &t : page.textList)
        QCOMPARE(t.fontSize, size);
    // Each change of language reloads the size from that language's entry. It must neither show
    // another size nor write one back, which the saved entries checked below would reveal.
    for (int other = 0; other < 3; ++other) {
        lan->setCurrentIndex(other);
        QCOMPARE(sizes->currentText(), QString::number(size));
    }
    page.savePage();
    QCOMPARE(page.info.fontSize, size);
    for (const AlarmTextInfo &t : page.info.texts)
        QCOMPARE(t.fontSize, size);
}

// Opens a control whose number of saved languages differs from the project's. The page must end up
// with one text entry per project language, whether there are more, fewer or no saved texts.
void TestAlarmDlgs::languagesAddedOrRemovedSinceSaved()
{
    PageFixture f;
    AlarmItem control;
    control.info.languageCount = 2;
    control.info.currentLanguage = 1;
    control.info.rowCount = 3;
    AlarmTextInfo t;
    t.fontSize = 24;
    t.messageText = QStringLiteral("A");
    control.info.texts = {t, t};

    // Only the names grow, while nLanguageCount stays 2. The three entries expected below show
    // that the page goes by the list of names.
    f.project.systemParams->languageNames << QStringLiteral("Deutsch");
    {
        QAlarmControlGenDlg page(f.project, nullptr);
        page.loadFromItem(&control);
        QCOMPARE(page.textList.size(), 3);
        // The added language takes the size 24 from the saved entries, but its message is the
        // default and not a copy of "A".
        QCOMPARE(page.textList.at(2).fontSize, 24);
        QCOMPARE(page.textList.at(2).messageText, QStringLiteral("消息"));
        QCOMPARE(page.textList.at(0).messageText, QStringLiteral("A"));
        // The control was saved with language 1 of two. With three languages now, that choice is
        // dropped and the first one is shown.
        QCOMPARE(child<QComboBox>(page, "lanCombox")->currentIndex(), 0);
        QCOMPARE(child<QSpinBox>(page, "m_rowspin")->value(), 3);
    }
    // With a single name left, the entry for the second language is dropped.
    f.project.systemParams->languageNames = {QStringLiteral("中文")};
    {
        QAlarmControlGenDlg page(f.project, nullptr);
        page.loadFromItem(&control);
        QCOMPARE(page.textList.size(), 1);
    }
    // With no saved entry to take a size from, both languages get the default of 16.
    control.info.texts.clear();
    f.project.systemParams->languageNames = {QStringLiteral("中文"), QStringLiteral("English")};
    {
        QAlarmControlGenDlg page(f.project, nullptr);
        page.loadFromItem(&control);
        QCOMPARE(page.textList.size(), 2);
        QCOMPARE(page.textList.at(1).fontSize, 16);
        // Saved with two languages and loaded with two: its language is shown again.
        QCOMPARE(child<QComboBox>(page, "lanCombox")->currentIndex(), 1);
    }
}

// A control from a project of an older version opens with default texts, but only once: loading
// the first page marks the project as current, and from then on controls open with what they hold.
void TestAlarmDlgs::olderProjectResetsTheFirstEditOnly()
{
    PageFixture f;
    AlarmItem control;
    AlarmTextInfo t;
    t.fontSize = 48;
    t.messageText = QStringLiteral("A");
    control.info.texts = {t, t};
    control.info.languageCount = 2;
    // One below the current version is enough to make the project count as older.
    f.project.loadedVersion = f.project.projectVersion - 1;
    {
        QAlarmControlGenDlg page(f.project, nullptr);
        page.loadFromItem(&control);
        QCOMPARE(page.textList.at(0).messageText, QStringLiteral("消息"));
        QCOMPARE(page.textList.at(1).fontSize, 16);
    }
    // Loading alone raised the version; nothing was saved or accepted.
    QCOMPARE(f.project.loadedVersion, f.project.projectVersion);
    {
        QAlarmControlGenDlg page(f.project, nullptr);
        // The same control now shows its own "A" and 48, so the first page reset only its own
        // entries and not the control.
        page.loadFromItem(&control);
        QCOMPARE(page.textList.at(0).messageText, QStringLiteral("A"));
        QCOMPARE(page.textList.at(1).fontSize, 48);
    }
}

void TestAlarmDlgs::fontChoiceReachesTheEntry()
{
    PageFixture f;
    QAlarmControlGenDlg page(f.project, nullptr);
    page.loadFromItem(nullptr);
    auto *fonts = child<QComboBox>(page, "fontCombox");
    // In this setup the list holds a single font, so a second one is added to have something to
    // change to. Adding it leaves the selection alone; only setCurrentIndex() makes the choice.
    QCOMPARE(fonts->count(), 1);
    QCOMPARE(fonts->currentText(), QStringLiteral("宋体"));
    fonts->addItem(QStringLiteral("Serif"));
    fonts->setCurrentIndex(1);
    const int lan = child<QComboBox>(page, "lanCombox")->currentIndex();
    QCOMPARE(page.textList.at(lan).fontFamily, QStringLiteral("Serif"));
    // With two languages, 1 - lan is the other one. Unlike the size, the font stays with the
    // language shown.
    QCOMPARE(page.textList.at(1 - lan).fontFamily, QStringLiteral("宋体"));
}

// The history variant of the dialog: first a show address that makes it refuse to close, then the
// same dialog corrected and accepted, and its result opened again.
void TestAlarmDlgs::historyDisplayAndBadShowAddress()
{
    PageFixture f;
    AlarmListDlg dialog(nullptr, 2, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("历史报警显示器"));
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("基本设置"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("权限设置"));
    SecurityWidget &security = *dialog.security();
    // isHidden() tells whether the group itself was hidden and so works on a dialog that is not
    // shown. The group is hidden yet enabled here, while the alarm display's, checked at the end,
    // is disabled.
    QVERIFY(child<QGroupBox>(security, "groupBox_Touch")->isHidden());
    QVERIFY(child<QGroupBox>(security, "groupBox_Touch")->isEnabled());

    clickGroup(child<QGroupBox>(security, "GroupV"), true);
    clickGroup(child<QGroupBox>(security, "groupBox_ShowByBit"), true);
    // An address without a number is refused: accept() raises one message, the result stays
    // Rejected, and there is no control to take.
    child<QLineEdit>(security, "edit_ctlAddrV")->setText(QStringLiteral("LB"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.messages.size(), 1);
    QVERIFY(!dialog.takeResult());

    // The clear-date and clear-time headers are edited per language and kept.
    QAlarmControlGenDlg &page = *dialog.general();
    // isVisibleTo() asks whether the group would show if the page did. isVisible() would be false
    // for everything here, since the dialog is not on screen.
    QVERIFY(child<QGroupBox>(page, "groupBox_clear")->isVisibleTo(&page));
    QTest::keyClicks(child<QLineEdit>(page, "m_cleardate"), "CD");
    QTest::keyClicks(child<QLineEdit>(page, "m_cleartime"), "CT");
    // Remembered because the two headers are stored under the language shown while they were
    // typed.
    const int language = page.currentLanguage();

    // The refused dialog is still usable: with a complete address the next accept() goes through.
    child<QLineEdit>(security, "edit_ctlAddrV")->setText(QStringLiteral("LB7"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    QVERIFY(dynamic_cast<HisAlarmItem *>(result.get()));
    // value() gives an empty entry for an index out of range, so a lost language shows up as a
    // failed comparison instead of a crash.
    const AlarmTextInfo texts = dynamic_cast<HisAlarmItem *>(result.get())->info.texts.value(language);
    QCOMPARE(texts.clearDateText, QStringLiteral("CD"));
    QCOMPARE(texts.clearTimeText, QStringLiteral("CT"));
    AlarmListDlg reopened(result.get(), 2, f.project, nullptr);
    QCOMPARE(child<QLineEdit>(*reopened.general(), "m_cleardate")->text(), QStringLiteral("CD"));
    QCOMPARE(child<QLineEdit>(*reopened.general(), "m_cleartime")->text(), QStringLiteral("CT"));
    QCOMPARE(dynamic_cast<HisAlarmItem *>(result.get())->securityInfo().addrShow.sShowAddr, QStringLiteral("LB7"));

    AlarmListDlg alarm(nullptr, 1, f.project, nullptr);
    QVERIFY(!child<QGroupBox>(*alarm.security(), "groupBox_Touch")->isEnabled());
}

// Fixes what the page's code and the user rely on in the forms: object names, limits, list
// entries, focus policies and default sizes. A widget renamed in the form fails here by name.
void TestAlarmDlgs::alarmDisplayFormsHaveTheirWidgets()
{
    PageFixture f;
    AlarmListDlg dialog(nullptr, 1, f.project, nullptr);
    QVERIFY(child<QDialogButtonBox>(dialog, "buttonBox"));
    QCOMPARE(child<QGroupBox>(dialog, "groupBox_preview")->title(), QStringLiteral("预览"));
    // The preview has its scene as soon as the dialog is built, before anything is shown.
    QVERIFY(child<QGraphicsView>(dialog, "View")->scene());
    QAlarmControlGenDlg &page = *dialog.general();
    QCOMPARE(page.size(), QSize(584, 410));
    // The clear headers are the history display's own.
    QVERIFY(!child<QGroupBox>(page, "groupBox_clear")->isVisibleTo(&page));
    auto *rows = child<QSpinBox>(page, "m_rowspin");
    QCOMPARE(rows->minimum(), 1);
    QCOMPARE(rows->maximum(), 20);
    auto *sizes = child<QComboBox>(page, "fontSize");
    QCOMPARE(sizes->count(), 7);
    QVERIFY(!sizes->isEditable());
    QCOMPARE(sizes->itemText(6), QStringLiteral("192"));
    QVERIFY(child<QGroupBox>(page, "groupBox_3")->title().isEmpty());
    QVERIFY(child<QGroupBox>(page, "groupBox_5")->title().isEmpty());
    // These four colour buttons take no keyboard focus; the font colour button, checked after
    // them, does.
    for (const char *name : {"m_tbackcolorbtn", "m_ttextcolorbtn", "m_fframcolorbtn", "m_fbackcolorbtn"})
        QCOMPARE(child<QPushButton>(page, name)->focusPolicy(), Qt::NoFocus);
    QVERIFY(child<QPushButton>(page, "m_fontcolorbtn")->focusPolicy() != Qt::NoFocus);
    for (const char *name : {"m_msgedit", "m_timeedit", "m_dateedit", "lanCombox", "fontCombox"})
        QVERIFY2(page.findChild<QWidget *>(QLatin1String(name)), name);
    // Every record field the page edits has its widget: unticking time disables its edit.
    child<QCheckBox>(page, "m_timecheck")->click();
    // The box is ticked in a new display, so one click unticks it, and the label goes grey
    // together with the edit.
    QVERIFY(!child<QLineEdit>(page, "m_timeedit")->isEnabled());
    QVERIFY(!page.findChild<QLabel *>(QStringLiteral("m_timelable"))->isEnabled());

    // Set before the dialog is built, because its title and tab names are checked without any
    // later change of language.
    englishUi = true;
    AlarmListDlg history(nullptr, 2, f.project, nullptr);
    QCOMPARE(history.windowTitle(), QStringLiteral("History AlarmDisplay"));
    QCOMPARE(child<QTabWidget>(history, "tabWidget")->tabText(0), QStringLiteral("BasicSet"));
}

// Accepts an untouched dialog for a new bar and checks every default that is stored, along with
// who holds the bar before and after.
void TestAlarmDlgs::newAlarmBarDefaults()
{
    PageFixture f;
    AlarmbarDlg dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("动态报警条"));
    QCOMPARE(dialog.size(), QSize(773, 514));
    QVERIFY(dialog.general()->bar);
    // While the dialog is open, the bar being edited is itself an item in the preview's scene.
    QCOMPARE(dialog.general()->bar->scene(), child<QGraphicsView>(dialog, "View")->scene());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *bar = dynamic_cast<AlarmBar *>(result.get());
    QVERIFY(bar);
    // The accepted bar belongs to no scene. A scene deletes its items, so a bar still in one would
    // be deleted twice, by the scene and by the pointer here.
    QVERIFY(!bar->scene());
    QCOMPARE(bar->frameColor, QColor(224, 224, 224));
    QCOMPARE(bar->backColor, QColor(192, 192, 192));
    QCOMPARE(bar->foreColor, QColor(0, 0, 0));
    QCOMPARE(bar->textColor, QColor(0, 0, 0));
    QCOMPARE(bar->fontSize, 16);
    QCOMPARE(bar->speed, 3);
    QCOMPARE(bar->direction, 1);
    QCOMPARE(bar->order, 1);
    // Solid, as the new bar's picture is drawn: the panel shows what the editor shows.
    QCOMPARE(bar->pattern, 1);
    QVERIFY(bar->groupSet);
    QVERIFY(bar->groupNames.isEmpty());
    QVERIFY(!bar->securityInfo().bTouchEnabled);
    QCOMPARE(textOf(bar, "mText"), QStringLiteral("Sample Message"));
}

void TestAlarmDlgs::alarmBarSizesAndPatterns()
{
    PageFixture f;
    englishUi = true;
    AlarmbarDlg dialog(nullptr, f.project, nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("DynamicAlarm List"));
    QDynAlarmBarGenDlg &page = *dialog.general();
    child<QComboBox>(page, "FontSize")->setCurrentIndex(4);
    auto *pattern = child<QComboBox>(page, "Pattern");
    QVERIFY(pattern->count() > 2);
    // The frame in the preview has pattern 1 with entry 2 chosen and pattern 0 with entry 0. The
    // last choice, entry 1, is the one that is saved, as 1.
    pattern->setCurrentIndex(2);
    auto *frame = dynamic_cast<QRectItem *>(ControlParts::childNamed(page.bar, "mFramRect"));
    QVERIFY(frame);
    QCOMPARE(frame->pattern(), 1);
    pattern->setCurrentIndex(0);
    QCOMPARE(frame->pattern(), 0);
    pattern->setCurrentIndex(1);

    // A chosen colour is kept, and a cancelled colour dialog changes nothing.
    ColorButton::setColorDialogRunner([](const QColor &, QWidget *) { return QColor(10, 20, 30); });
    child<QPushButton>(page, "Text_Color")->click();
    // An invalid colour is what a cancelled colour dialog returns. The background must therefore
    // still be the default (192, 192, 192) in the accepted bar.
    ColorButton::setColorDialogRunner([](const QColor &, QWidget *) { return QColor(); });
    child<QPushButton>(page, "BG_Color")->click();
    // The runner is shared by all colour buttons, so it is taken out again as soon as both clicks
    // are done.
    ColorButton::setColorDialogRunner({});

    dialog.accept();
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *bar = dynamic_cast<AlarmBar *>(result.get());
    QVERIFY(bar);
    QCOMPARE(bar->fontSize, 64);
    QCOMPARE(bar->pattern, 1);
    QCOMPARE(bar->textColor, QColor(10, 20, 30));
    QCOMPARE(bar->backColor, QColor(192, 192, 192));

    // A size the list lacks selects nothing and is stored as 0.
    bar->fontSize = 20;
    AlarmbarDlg edit(bar, f.project, nullptr);
    QCOMPARE(child<QComboBox>(*edit.general(), "FontSize")->currentIndex(), -1);
    edit.accept();
    std::unique_ptr<QGraphicsItem> edited(edit.takeResult());
    QCOMPARE(dynamic_cast<AlarmBar *>(edited.get())->fontSize, 0);
}

// The alarm bar offers five sizes, without the 96 and 192 of the alarm display's list. The array
// follows the list's order, so its position is the expected index.
void TestAlarmDlgs::alarmBarEverySizeDrawsItsText_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("size");
    const int sizes[] = {12, 16, 24, 48, 64};
    for (int i = 0; i < int(std::size(sizes)); ++i)
        QTest::addRow("size %d", sizes[i]) << i << sizes[i];
}

// Each size of the list, chosen by keys, draws the preview's message at that size, is stored,
// and opens again on its entry with the message drawn at it.
void TestAlarmDlgs::alarmBarEverySizeDrawsItsText()
{
    QFETCH(int, index);
    QFETCH(int, size);
    PageFixture f;
    AlarmbarDlg dialog(nullptr, f.project, nullptr);
    QDynAlarmBarGenDlg &page = *dialog.general();
    auto *sizes = child<QComboBox>(page, "FontSize");
    // The first entry is reached from the last one, four steps up; any other is reached downwards
    // from the first.
    const int from = index == 0 ? sizes->count() - 1 : 0;
    sizes->setCurrentIndex(from);
    for (int i = 0; i < qAbs(index - from); ++i)
        QTest::keyClick(sizes, index < from ? Qt::Key_Up : Qt::Key_Down);
    QCOMPARE(sizes->currentText(), QString::number(size));
    auto *text = dynamic_cast<QSimpleTextItem *>(ControlParts::childNamed(page.bar, "mText"));
    QVERIFY(text);
    // Compared in pixels, so the result does not depend on the screen's resolution.
    QCOMPARE(text->font().pixelSize(), size);
    dialog.accept();
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *bar = dynamic_cast<AlarmBar *>(result.get());
    QVERIFY(bar);
    QCOMPARE(bar->fontSize, size);
    // Checked apart from the preview: the accepted bar must hold the size in its field and also in
    // the text item that draws the message.
    auto *stored = dynamic_cast<QSimpleTextItem *>(ControlParts::childNamed(bar, "mText"));
    QVERIFY(stored);
    QCOMPARE(stored->font().pixelSize(), size);

    // Opened again and accepted untouched, the bar must come out with the same size. This proves
    // that the list finds the entry from the stored size.
    AlarmbarDlg again(bar, f.project, nullptr);
    QCOMPARE(child<QComboBox>(*again.general(), "FontSize")->currentIndex(), index);
    again.accept();
    std::unique_ptr<QGraphicsItem> reopened(again.takeResult());
    QCOMPARE(dynamic_cast<AlarmBar *>(reopened.get())->fontSize, size);
}

// An edit must carry over the fields no test step touches, and neither Cancel nor OK may alter the
// bar the dialog was opened on.
void TestAlarmDlgs::alarmBarEditCarriesItsFieldsAndCancelKeepsTheOriginal()
{
    PageFixture f;
    AlarmBar original;
    // This bar is made directly and not by the dialog, so its picture has to be created here.
    original.createDefaultPicture();
    // Three different numbers, so that a field that is lost or mixed up with another shows. The
    // same holds for groupSet, set against the default of true.
    original.reserved1 = 7;
    original.reserved9 = 9;
    original.reserved10 = 10;
    original.groupSet = false;
    original.groupNames = {QStringLiteral("G1")};
    original.direction = 2;
    original.order = 2;
    original.speed = 12;
    original.fontSize = 24;
    const QByteArray before = streamOf(&original);
    {
        AlarmbarDlg dialog(&original, f.project, nullptr);
        QDynAlarmBarGenDlg &page = *dialog.general();
        // Direction 2 shows as Right and order 2 as Time_Re.
        QVERIFY(child<QRadioButton>(page, "Right")->isChecked());
        QVERIFY(child<QRadioButton>(page, "Time_Re")->isChecked());
        QCOMPARE(child<QSpinBox>(page, "Speed")->value(), 12);
        // A real change before the cancel; without it the comparison below would prove little.
        child<QSpinBox>(page, "Speed")->setValue(30);
        dialog.reject();
    }
    QCOMPARE(streamOf(&original), before);

    // Accepted with no change, so whatever differs in the result was lost or altered by the dialog
    // itself.
    AlarmbarDlg dialog(&original, f.project, nullptr);
    dialog.accept();
    std::unique_ptr<QGraphicsItem> result(dialog.takeResult());
    auto *bar = dynamic_cast<AlarmBar *>(result.get());
    QVERIFY(bar);
    QCOMPARE(bar->reserved1, 7);
    QCOMPARE(bar->reserved9, 9);
    QCOMPARE(bar->reserved10, 10);
    QVERIFY(!bar->groupSet);
    QCOMPARE(bar->groupNames, QStringList{QStringLiteral("G1")});
    QCOMPARE(bar->fontSize, 24);
    QCOMPARE(bar->direction, 2);
    // The accepted values went into a separate bar; the original still saves the same bytes.
    QCOMPARE(streamOf(&original), before);
}

// The counterpart of the alarm display's form test, for the alarm bar's page and its dialog.
void TestAlarmDlgs::alarmBarFormsHaveTheirWidgets()
{
    PageFixture f;
    AlarmbarDlg dialog(nullptr, f.project, nullptr);
    QDynAlarmBarGenDlg &page = *dialog.general();
    QCOMPARE(page.size(), QSize(585, 334));
    auto *speed = child<QSpinBox>(page, "Speed");
    // The speed ranges from 0 to 30, so the 30 entered in the edit test is the highest value the
    // box takes.
    QCOMPARE(speed->minimum(), 0);
    QCOMPARE(speed->maximum(), 30);
    auto *sizes = child<QComboBox>(page, "FontSize");
    QCOMPARE(sizes->count(), 5);
    QCOMPARE(sizes->itemText(4), QStringLiteral("64"));
    // None of the four colour buttons takes keyboard focus, the text colour included, unlike the
    // font colour button of the alarm display. The radio buttons below behave the same way.
    for (const char *name : {"Frame_Color", "BG_Color", "FG_Color", "Text_Color"})
        QCOMPARE(child<QPushButton>(page, name)->focusPolicy(), Qt::NoFocus);
    for (const char *name : {"Left", "Right", "Time", "Time_Re"})
        QCOMPARE(child<QRadioButton>(page, name)->focusPolicy(), Qt::NoFocus);
    auto *tabs = child<QTabWidget>(dialog, "tabWidget");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(1), QStringLiteral("权限设置"));
    // The touch group is both hidden and disabled for the alarm bar, where the history display
    // only hides it.
    QVERIFY(child<QGroupBox>(*dialog.security(), "groupBox_Touch")->isHidden());
    QVERIFY(!child<QGroupBox>(*dialog.security(), "groupBox_Touch")->isEnabled());
}

// The moc file is included after this line because the class with Q_OBJECT is declared in a source
// file, not in a header.
VTL_TEST_MAIN(TestAlarmDlgs)
#include "tst_alarmdlgs.moc"
