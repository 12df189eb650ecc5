// The static text: its stream at both sides of version 112 and the conversion of older
// projects, the languages it shows, pads and lists, its copy, its record and its pictures.
#include "common/itemtree.h"
#include "common/testenv.h"
#include "common/testmain.h"
#include "controlfixture.h"
#include "controls/statictext/statictextitem.h"
#include "core/fastpaths.h"
#include "core/globals.h"
#include "format/showpara.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QDir>
#include <QtTest>
#include <optional>

using namespace ControlFixture;

namespace {

// One language's entry. Only the text and the background vary between calls, so a test can tell
// languages apart by these two; the other values are fixed and are the ones later checks expect,
// such as size 14 and spacing 2.
StaticTextProperty entry(const QString &text, const QColor &back)
{
    StaticTextProperty e;
    e.sText = text;
    e.nFontSize = 14;
    e.nSizeIndex = 3;
    e.sFontFamily = "Sans";
    e.nFontIndex = 2;
    e.nAlignment = 5;
    e.sFontColor = "#0000ff";
    e.bBold = true;
    e.bUnderline = true;
    e.sReserved = "r";
    e.nPattern = 1;
    e.nAlpha = 255;
    e.nLetterSpacing = 2;
    e.sBackColor = back.name();
    e.sFrontColor = "#00ff00";
    return e;
}

// Builds a text with its parts and with both sets of looks: those held once in the parameters and
// those of each entry. The two sets differ on purpose (spacing 3 against 2, alpha 128 against
// 255), so a check can tell which one a load used. Needs at least one language, because the first
// entry is changed after the loop.
std::unique_ptr<StaticTextItem> fullText(int languages)
{
    auto t = std::make_unique<StaticTextItem>();
    t->createDefaultPicture();
    StaticTextParams p;
    p.sText = "edited";
    p.nFontIndex = 4;
    p.sFontFamily = "Serif";
    p.nSizeIndex = 5;
    p.nFontSize = 18;
    p.nReserved7 = 7;
    p.nStyle = 9;
    p.bBold = true;
    p.nLetterSpacing = 3;
    p.nAlignChoice = 2;
    p.sFontColor = "#123456";
    p.nPattern = 1;
    p.nAlpha = 128;
    // The colours held once are written as decimal parts joined by plus signs, while the entries
    // use #rrggbb names. The conversion of older projects has to translate them: 10+20+30 becomes
    // #0a141e.
    p.sBackColor = "10+20+30";
    p.sFrontColor = "40+50+60";
    p.nReserved19 = 19;
    p.nReserved22 = 22;
    p.nReserved25 = 25;
    p.nReserved26 = 26;
    p.bFitSize = true;
    const QColor backs[3] = {QColor(255, 0, 0), QColor(0, 255, 0), QColor(0, 0, 255)};
    for (int i = 0; i < languages; ++i)
        p.entries.append(entry(QString("T%1").arg(i), backs[i % 3]));
    // Gives the first entry a font family that the load of version 111 replaces and the loads of
    // 112 and 113 keep.
    p.entries[0].sFontFamily = "Droid Sans Fallback";
    // The last language is the current one, so with two or more languages a load that falls back
    // to language 0 is noticed.
    p.nCurrentLanguage = languages - 1;
    p.nLanguageCount = languages;
    t->setTextParams(p);
    SecurityInfo security;
    security.bShowEnabled = true;
    security.nShowMode = 0;
    t->setSecurityInfo(security);
    t->setData(VtlItemData::Name, "caption");
    t->itemId = 77;
    return t;
}

// Finds the part by its stored name among the direct children. Gives null when no child has the
// name or the child is of another class, which the test of a damaged text relies on.
QSimpleTextItem *textPart(QItemGroup &t)
{
    for (QGraphicsItem *child : t.childItems()) {
        if (VtlItemData::name(child) == "mText")
            return dynamic_cast<QSimpleTextItem *>(child);
    }
    return nullptr;
}

QRectItem *backPart(QItemGroup &t)
{
    for (QGraphicsItem *child : t.childItems()) {
        if (VtlItemData::name(child) == "mFramRect")
            return dynamic_cast<QRectItem *>(child);
    }
    return nullptr;
}

} // namespace

class TestStaticText : public QObject
{
    Q_OBJECT

private slots:
    void init() { TestEnv::resetSeams(); }

    void fullControlRoundTripsByteForByte();
    void olderProjectsConvertOnLoad();
    void languageShownFollowsEntries();
    void languageSwitchGivesWhatTheLongWayGives_data();
    void languageSwitchGivesWhatTheLongWayGives();
    void openRefreshGivesWhatTheLongWayGives_data();
    void openRefreshGivesWhatTheLongWayGives();
    void pasteAndCompilePadTheLanguages();
    void textListAndReplace();
    void cloneAlwaysGivesAControl();
    void recordOfThreeLanguages();
    void onePicturePerLanguage();
    void failedRecordWriteCountsAnError();

private:
    // Lives as long as the test object, so the tests share one environment and its program folder;
    // a test that puts something in the folder's way has to remove it again.
    TestEnv env;
};

// Saves, loads as kind 28 and saves again. Equal bytes alone would not show two fields swapped
// alike on load and save, so some members are also checked by value.
void TestStaticText::fullControlRoundTripsByteForByte()
{
    ProjectVersion v(113);
    auto t = fullText(2);
    const QByteArray bytes = saved(*t);
    auto back = reloaded<StaticTextItem>(bytes, 28);
    QVERIFY(back);
    QCOMPARE(saved(*back), bytes);
    const StaticTextParams &p = back->textParams();
    QCOMPARE(p.entries.size(), 2);
    QCOMPARE(p.entries.at(1).sBackColor, QString("#00ff00"));
    QCOMPARE(p.entries.at(0).sFontFamily, QString("Droid Sans Fallback"));
    QCOMPARE(p.nReserved26, 26);
    QCOMPARE(back->currentLanguage(), 1);
    QCOMPARE(p.nLanguageCount, 2);
    QVERIFY(back->securityInfo().bShowEnabled);
    // The text and its frame, once each: a load that added default parts to the stored ones would
    // give more.
    QCOMPARE(back->childItems().size(), 2);
}

// Saves one control under several versions and loads each stream under the version that wrote it.
// The ProjectVersion objects live in their own blocks, so each save and load runs under just one
// of them.
void TestStaticText::olderProjectsConvertOnLoad()
{
    auto t = fullText(2);
    QByteArray now, old;
    {
        ProjectVersion v(113);
        now = saved(*t);
    }
    {
        ProjectVersion v(111);
        // The 111 stream comes out 104 bytes shorter. A name of 7 characters takes 4 bytes of
        // length and 14 of UTF-16, so an entry loses 2 * 18 + 12 = 48 bytes, two entries 96, and
        // the two ints 8 more.
        old = saved(*t);
        // Per entry: two colour names of 7 characters, three ints; then two ints.
        QCOMPARE(now.size() - old.size(), 2 * (2 * (4 + 14) + 3 * 4) + 8);
        auto back = reloaded<StaticTextItem>(old, 28);
        QVERIFY(back);
        const StaticTextParams &p = back->textParams();
        QCOMPARE(p.entries.size(), 2);
        for (const StaticTextProperty &e : p.entries) {
            // Both entries take the looks held once, not their own red and green: 10, 20, 30 is
            // 0a, 14, 1e in hex, and 40, 50, 60 is 28, 32, 3c. Alpha 128 and spacing 3 come from
            // there too, in place of 255 and 2.
            QCOMPARE(e.sBackColor, QString("#0a141e"));
            QCOMPARE(e.sFrontColor, QString("#28323c"));
            QCOMPARE(e.nAlpha, 128);
            QCOMPARE(e.nPattern, 1);
            QCOMPARE(e.nLetterSpacing, 3);
        }
        // Only the family given to the first entry is replaced; the second entry's own Sans passes
        // through.
        QCOMPARE(p.entries.at(0).sFontFamily, QString("宋体"));
        QCOMPARE(p.entries.at(1).sFontFamily, QString("Sans"));
        // The control was saved showing language 1 of 2, yet it comes back showing 0 with a count
        // of 1, although both entries are there.
        QCOMPARE(back->currentLanguage(), 0);
        QCOMPARE(p.nLanguageCount, 1);
    }
    // A file of 112, the first with an entry's own looks, and of 113 keeps its entries as
    // stored, and the language it showed.
    for (const int version : {112, 113}) {
        ProjectVersion v(version);
        auto back = reloaded<StaticTextItem>(saved(*t), 28);
        QVERIFY(back);
        QCOMPARE(back->textParams().entries.at(0).sBackColor, QString("#ff0000"));
        QCOMPARE(back->textParams().entries.at(1).sBackColor, QString("#00ff00"));
        QCOMPARE(back->textParams().entries.at(0).sFontFamily, QString("Droid Sans Fallback"));
        QCOMPARE(back->currentLanguage(), 1);
        QCOMPARE(back->textParams().nLanguageCount, 2);
    }
}

void TestStaticText::languageShownFollowsEntries()
{
    ProjectVersion v(113);
    auto t = fullText(2);
    t->changeLanguage(0);
    // The pointer is kept through the later language changes and the setTextParams() below, so the
    // test also needs the control to update this part in place rather than make a new one.
    QSimpleTextItem *text = textPart(*t);
    QVERIFY(text);
    QCOMPARE(text->text(), QString("T0"));
    QCOMPARE(text->font().pixelSize(), 14);
    QCOMPARE(text->textColor(), QColor(0, 0, 255));
    QCOMPARE(text->letterSpacing(), 2);
    QCOMPARE(backPart(*t)->backColor().rgb(), QColor(255, 0, 0).rgb());
    // Outside the entries nothing changes, not even the current language.
    for (int bad : {2, -1}) {
        t->changeLanguage(bad);
        QCOMPARE(t->currentLanguage(), 0);
        QCOMPARE(text->text(), QString("T0"));
    }
    // The first argument is a state, and this control has none to change to: currentState() stays
    // 0 after the calls with 1. The second is the language. Unlike changeLanguage(), which ignores
    // an index outside the entries, the call with 5 moves on to the second of the two entries.
    t->changeState(1, 0);
    QCOMPARE(text->text(), QString("T0"));
    t->changeState(1, 5);
    QCOMPARE(text->text(), QString("T1"));
    QCOMPARE(t->currentLanguage(), 1);
    QCOMPARE(t->currentState(), 0);
    // An unreadable colour name shows black.
    StaticTextParams p = t->textParams();
    p.entries[0].sFontColor = "nonsense";
    t->setTextParams(p);
    t->changeLanguage(0);
    QCOMPARE(text->textColor(), QColor(0, 0, 0));
    // A text whose text part is gone (a damaged file) still takes its frame's look, on either way.
    for (bool fast : {true, false}) {
        // The optional lets the guard be made in one pass only and still last to the end of that
        // pass, so the whole switch below runs with the fast paths off.
        std::optional<FastPaths::Off> slow;
        if (!fast)
            slow.emplace();
        auto bare = fullText(2);
        // Deleting a graphics item also takes it out of its parent's children, so the control is
        // left with its frame alone.
        delete textPart(*bare);
        QVERIFY(!textPart(*bare));
        bare->changeLanguage(1);
        QCOMPARE(bare->currentLanguage(), 1);
        QCOMPARE(backPart(*bare)->backColor().rgb(), QColor(0, 255, 0).rgb());
    }
}

void TestStaticText::languageSwitchGivesWhatTheLongWayGives_data()
{
    QTest::addColumn<int>("version");
    QTest::newRow("per-language pattern, alpha and spacing") << 113;
    QTest::newRow("version 111: those held once") << 111;
}

// Setting a language's properties on parts found once gives every part what the setting by
// path gives, for languages whose every property differs, back and forth.
void TestStaticText::languageSwitchGivesWhatTheLongWayGives()
{
    QFETCH(int, version);
    ProjectVersion v(version, 3);
    // Two equal controls take the same switches, one with the fast paths on and one with them off,
    // and are compared after each step, so a difference is caught at the switch that made it.
    auto fast = fullText(3), slow = fullText(3);
    StaticTextParams p = fast->textParams();
    const char *families[3] = {"Sans", "Serif", "Mono"};
    // A name of eight digits starts with the alpha: #80402010 is alpha 80, red 40, green 20, blue
    // 10. The third language thus has a half-transparent font colour.
    const char *fontColors[3] = {"#0000ff", "#ff00ff", "#80402010"};
    const char *fronts[3] = {"#00ff00", "#102030", "#c0c0c0"};
    for (int i = 0; i < 3; ++i) {
        StaticTextProperty &e = p.entries[i];
        e.nFontSize = 12 + 3 * i;
        e.sFontFamily = families[i];
        e.nAlignment = 4 + i;
        e.sFontColor = fontColors[i];
        e.bFitSize = i == 1;
        e.bBold = i != 1;
        e.bItalic = i == 2;
        e.bUnderline = i == 0;
        e.nPattern = i;
        e.nAlpha = 255 - 60 * i;
        e.nLetterSpacing = 1 + i;
        e.sFrontColor = fronts[i];
    }
    // An unreadable background name, so that both ways must also agree on what they do with a bad
    // colour.
    p.entries[2].sBackColor = "nonsense";
    fast->setTextParams(p);
    slow->setTextParams(p);
    // The order leaves each language at least once and goes both up and down, so a setting left
    // over from the language before shows as a difference.
    for (int language : {0, 2, 1, 0, 2}) {
        fast->changeLanguage(language);
        {
            // The guard's block holds just this call; the fast control's next switch must run with
            // the fast paths on again.
            FastPaths::Off off;
            slow->changeLanguage(language);
        }
        const QByteArray where = "language " + QByteArray::number(language);
        // The parts, the saved bytes and the picture are compared apart, since a difference can
        // show in one and not in the others.
        QVERIFY2(ItemTree::of(fast.get()) == ItemTree::of(slow.get()), where.constData());
        QVERIFY2(saved(*fast) == saved(*slow), where.constData());
        QVERIFY2(render(fast.get()) == render(slow.get()), where.constData());
    }
}

void TestStaticText::openRefreshGivesWhatTheLongWayGives_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("shown");
    QTest::newRow("113, first language shown") << 113 << 0;
    QTest::newRow("113, third language shown") << 113 << 2;
    QTest::newRow("113, second language shown") << 113 << 1;
    QTest::newRow("111: read showing the first") << 111 << 2;
}

// The open's refresh of a text read from its stream gives what the longer way gives: the
// same parts, bytes and picture. The fills and alignments below keep something of the part
// before them (the stored brush, the last alignment), so a refresh that skipped or reordered
// a setting would show.
void TestStaticText::openRefreshGivesWhatTheLongWayGives()
{
    QFETCH(int, version);
    QFETCH(int, shown);
    ProjectVersion v(version, 3);
    auto t = fullText(3);
    StaticTextParams p = t->textParams();
    const int patterns[3] = {5, -1, 0};
    const int alignments[3] = {4, 0, 12};
    const char *fontColors[3] = {"#0000ff", "#80ff00ff", "#102030"};
    for (int i = 0; i < 3; ++i) {
        StaticTextProperty &e = p.entries[i];
        e.sText = QString("Text %1").arg(i);
        e.nFontSize = 11 + 4 * i;
        e.sFontFamily = i == 1 ? "Serif" : "Mono";
        e.nAlignment = alignments[i];
        e.sFontColor = fontColors[i];
        e.bFitSize = i == 2;
        e.bBold = i == 1;
        e.bItalic = i != 1;
        e.bUnderline = i == 2;
        e.nPattern = patterns[i];
        e.nAlpha = 200 - 50 * i;
        e.nLetterSpacing = 3 - i;
        e.sFrontColor = QColor(30 * i, 200, 90).name();
    }
    t->setTextParams(p);
    // The stored parts show another language than the one the refresh puts back.
    t->changeLanguage((shown + 1) % 3);
    // Sets the language to show without refreshing the parts, so the saved stream disagrees with
    // itself: for shown = 2 the parts hold language 0 while the parameters say 2. The refresh
    // after the load then has real work to do.
    p.nCurrentLanguage = shown;
    t->setTextParams(p);
    const QByteArray bytes = saved(*t);
    auto fast = reloaded<StaticTextItem>(bytes, 28), slow = reloaded<StaticTextItem>(bytes, 28);
    QVERIFY(fast && slow);
    // Asks for the state and language the control already has, which must still bring the parts up
    // to date and not return early because nothing seems to change.
    fast->changeState(fast->currentState(), fast->currentLanguage());
    {
        FastPaths::Off off;
        slow->changeState(slow->currentState(), slow->currentLanguage());
    }
    // Version 111 comes back at language 0 whatever was shown when it was saved, so its row
    // expects the first text.
    QCOMPARE(fast->currentLanguage(), version > 111 ? shown : 0);
    QCOMPARE(textPart(*fast)->text(), version > 111 ? QString("Text %1").arg(shown) : QString("Text 0"));
    QCOMPARE(ItemTree::of(fast.get()), ItemTree::of(slow.get()));
    QCOMPARE(saved(*fast), saved(*slow));
    QVERIFY(render(fast.get()) == render(slow.get()));
}

// Covers the two calls that fit the entries to a number of languages, setLanguageCount() and
// ensureLanguageEntries(). Both also shorten the list, but they fill new entries with different
// defaults.
void TestStaticText::pasteAndCompilePadTheLanguages()
{
    StaticTextItem t;
    StaticTextParams p;
    p.entries = {entry("first", Qt::red)};
    t.setTextParams(p);
    t.setLanguageCount(3);
    QCOMPARE(t.textParams().entries.size(), 3);
    QCOMPARE(t.textParams().entries.at(2).sText, QString("TEXT"));
    QCOMPARE(t.textParams().entries.at(2).sFontFamily, QString("宋体"));
    QCOMPARE(t.textParams().entries.at(2).nFontIndex, 51);
    QCOMPARE(t.textParams().entries.at(2).sFontColor, QString("#000000"));
    QCOMPARE(t.textParams().entries.at(2).nAlpha, 255);
    QCOMPARE(t.textParams().entries.at(2).nPattern, 0);
    t.setLanguageCount(1);
    QCOMPARE(t.textParams().entries.size(), 1);
    // With this flag a new entry takes after the first one, its text and font family included, but
    // its background name is left empty rather than copied as red.
    p.bEntryTemplate = true;
    t.setTextParams(p);
    t.setLanguageCount(2);
    QCOMPARE(t.textParams().entries.at(1).sText, QString("first"));
    QCOMPARE(t.textParams().entries.at(1).sFontFamily, QString("Sans"));
    QCOMPARE(t.textParams().entries.at(1).sBackColor, QString());
    t.setLanguageCount(0);
    QVERIFY(t.textParams().entries.isEmpty());

    // The screen size decides the font index of an added entry, 30 for 7.0 inch and 16 for the
    // other, while the font size is 16 for both. The parameters still have bEntryTemplate set, yet
    // the added entry is white and not the first entry's blue, so the flag does not govern this
    // call.
    for (const QString &size : {QString("7.0 inch"), QString("4.3 inch")}) {
        LocalControlContext project;
        project.sizeText = size;
        ControlContext::install(&project);
        StaticTextItem c;
        c.setTextParams(p);
        c.ensureLanguageEntries(1, 3);
        QCOMPARE(c.textParams().entries.size(), 3);
        const StaticTextProperty &e = c.textParams().entries.at(2);
        QCOMPARE(e.nFontIndex, size.startsWith("7.0") ? 30 : 16);
        QCOMPARE(e.nFontSize, 16);
        QCOMPARE(e.sFontColor, QString("#ffffff"));
        QCOMPARE(e.sFrontColor, QString("#ff0000"));
        QCOMPARE(e.nAlpha, 255);
        c.ensureLanguageEntries(1, 1);
        QCOMPARE(c.textParams().entries.size(), 1);
        // The installed context is a local of this pass, so it is taken out before it goes out of
        // scope.
        ControlContext::install(nullptr);
    }
}

void TestStaticText::textListAndReplace()
{
    auto t = fullText(2);
    // The lists run in parallel, one place per language: place 1 holds language 1, state 0, the
    // label and "T1".
    ItemTextList list = t->textList();
    QCOMPARE(list.sName, QString("静态文本"));
    QCOMPARE(list.languageIndexes, QVector<int>({0, 1}));
    QCOMPARE(list.stateIndexes, QVector<int>({0, 0}));
    QCOMPARE(list.stateLabels, QVector<QString>({"文本内容:", "文本内容:"}));
    QCOMPARE(list.texts, QVector<QString>({"T0", "T1"}));
    // The state, 9 here, is not looked at; only the language picks the entry. Languages -1 and 2
    // lie outside the two entries and change nothing.
    t->replaceText(1, 9, "new");
    t->replaceText(-1, 0, "x");
    t->replaceText(2, 0, "x");
    QCOMPARE(t->textList().texts, QVector<QString>({"T0", "new"}));
    englishUi = true;
    QCOMPARE(t->typeName(), QString("Static text"));
    englishUi = false;
    QVERIFY(t->addressList().isEmpty() == false);   // the show address of the access settings
}

void TestStaticText::cloneAlwaysGivesAControl()
{
    ProjectVersion v(113);
    auto t = fullText(2);
    std::unique_ptr<QGraphicsItem> copy(t->Clone());
    auto *c = dynamic_cast<StaticTextItem *>(copy.get());
    QVERIFY(c);
    QCOMPARE(saved(*c), saved(*t));
    // The copy's parts must not be selectable by themselves, or a click could pick the text or the
    // frame in place of the control.
    for (QGraphicsItem *child : c->childItems())
        QVERIFY(!(child->flags() & QGraphicsItem::ItemIsSelectable));
    // A text without parts or entries must still clone to a control of its own class, not to null.
    StaticTextItem bare;
    std::unique_ptr<QGraphicsItem> empty(bare.Clone());
    QVERIFY(dynamic_cast<StaticTextItem *>(empty.get()));
}

void TestStaticText::recordOfThreeLanguages()
{
    ProjectVersion v(113, 3);
    // Index 1 is the one passed to compileRecord() below, so the record must pick up this offset
    // and size. Three pictures of 100 by 100 pixels at 2 bytes each make 60000 bytes.
    v.context.offsets[1] = 4000;
    v.context.sizes[1] = 3 * 100 * 100 * 2;
    auto t = fullText(3);
    // Fractions on both sides of a half show that the position is rounded and not cut off: 10.4
    // gives 10 and 20.6 gives 21.
    t->setPos(10.4, 20.6);
    const QByteArray record = t->compileRecord(v.context, 1);
    QCOMPARE(record.size(), int(CONTROL_RECORD_SIZE));
    const Record r{record};
    QCOMPARE(r.u8(CTL_KIND), 28);
    QCOMPARE(r.u8(CTL_MACRO_FLAG), 0);
    QCOMPARE(r.u8(CTL_MACRO_INDEX), 0);
    QCOMPARE(r.i16(CTL_X), 10);
    QCOMPARE(r.i16(CTL_Y), 21);
    QCOMPARE(r.i16(CTL_WIDTH), 100);
    QCOMPARE(r.u32(CTL_PICTURE_OFFSET), 4000u);
    QCOMPARE(r.u32(CTL_PICTURE_BYTES), quint32(3 * 100 * 100 * 2));
    QCOMPARE(r.u8(CTL_SHOW_ENABLED), 1);
    QCOMPARE(r.i16(CTL_TEXT_LANGUAGES), 3);
    QVERIFY(r.zero(CTL_TEXT_RESERVED, CTL_TEXT_LANGUAGES));
    QVERIFY(r.zero(CTL_TEXT_END, CONTROL_RECORD_SIZE));
}

void TestStaticText::onePicturePerLanguage()
{
    ProjectVersion v(113, 3);
    StaticTextItem *t = fullText(3).release();
    // The same colours in the same order as fullText() gives its entries, whose alpha of 255 lets
    // the background reach the picture unmixed.
    const QRgb backs[3] = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};
    for (int language = 0; language < 3; ++language) {
        t->changeState(0, language);
        const QImage picture = render(t);
        QCOMPARE(picture.size(), QSize(100, 100));
        // A corner shows the language's background, the middle its text.
        QCOMPARE(picture.pixel(2, 2), backs[language]);
    }
    delete t;
}

// Compiles twice with one error counter: the first write fails and raises it to 1, the second
// succeeds and must leave it at 1, neither counting again nor resetting it.
void TestStaticText::failedRecordWriteCountsAnError()
{
    // A folder where the record file belongs: the record cannot reach it.
    QDir(env.programFolder()).mkpath("compile/ControlPara.dat");
    auto t = fullText(1);
    int errors = 0;
    t->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 1);
    // The folder is still empty, which rmdir() needs, and once it is gone the file can be made
    // under that name. Its size of exactly one record then shows that the failed attempt left
    // nothing behind.
    QDir(env.programFolder()).rmdir("compile/ControlPara.dat");
    t->compileItem(ControlContext::defaults(), 0, &errors, 0);
    QCOMPARE(errors, 1);
    QFile file(env.path("compile/ControlPara.dat"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.size(), qint64(CONTROL_RECORD_SIZE));
}

VTL_TEST_MAIN(TestStaticText)
#include "tst_statictext.moc"
