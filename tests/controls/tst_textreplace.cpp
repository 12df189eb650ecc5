// Every control that keeps texts per state (or column, or row) and per language, filled with
// three states in two languages, each text its own: the list that find and replace reads, a
// replace of one listed entry at a time, the file carrying every entry, and the editor showing
// the text of the state and language chosen.
#include "controlfixture.h"
#include "common/testenv.h"
#include "common/testmain.h"
#include "controls/alarmdisplay/alarmitem.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "controls/controlpicturefactory.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/historydata/historydatashowattr.h"
#include "controls/messageboard/messageboardattr.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "controls/mfbutton/mfbtnitem.h"
#include "controls/scheduler/scheduleritem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "core/globals.h"
#include "items/itemtextlist.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QtTest>

#include <functional>
#include <memory>

using namespace ControlFixture;

namespace {

// Three against two, so a mix-up of the indexes cannot pass: cell (2, 1) has no mirror cell (1,
// 2).
constexpr int kStatesTextreplace = 3;
constexpr int kLanguagesTextreplace = 2;

// The text spells out its own indexes, so a failed comparison names the cell that was read
// instead: state 2, language 1 gives "s2l1".
QString cellTextreplace(int state, int language) { return QStringLiteral("s%1l%2").arg(state).arg(language); }

// The size follows the language alone, the colour and the alignment follow both indexes. State 2
// in language 1 gives size 17, colour (20, 20, 30) and alignment index (2 + 1) % 3 = 0. The
// display test calls this again to get the look it expects, so it must stay a pure function of its
// arguments.
StateText stateTextTextreplace(int state, int language)
{
    StateText e;
    e.sText = cellTextreplace(state, language);
    e.sFontFamily = QStringLiteral("Sans");
    e.nPixelSize = 16 + language;
    e.color = QColor(10 * state, 20 * language, 30);
    // Bits 4 up: the alignment index (0 centre, 1 left, 2 right), each entry's own.
    e.nStyle = ((state + language) % 3) << 4;
    return e;
}

// The outer index is the state and the inner one the language: grid[2][1] holds "s2l1".
QVector<QVector<StateText>> stateTextGridTextreplace()
{
    QVector<QVector<StateText>> grid;
    for (int s = 0; s < kStatesTextreplace; ++s) {
        QVector<StateText> row;
        for (int l = 0; l < kLanguagesTextreplace; ++l)
            row << stateTextTextreplace(s, l);
        grid << row;
    }
    return grid;
}

// One picture for each state, all with the same path, so the states differ in their texts alone.
QVector<StatePicture> picturesTextreplace()
{
    QVector<StatePicture> pictures;
    for (int s = 0; s < kStatesTextreplace; ++s) {
        StatePicture p;
        p.nKind = 1;
        p.sPath = QStringLiteral(":/btn/images/default.vvg");
        pictures << p;
    }
    return pictures;
}

// Like the other builders, returns a bare pointer that the caller owns; both tests put it in a
// unique_ptr at once.
QItemGroup *switchTextreplace()
{
    auto *s = new SwitchItem;
    s->createDefaultPicture();
    MonitorParams m;
    m.nMode = 1;
    m.nStateCount = kStatesTextreplace;
    s->setMonitorParams(m);
    s->setStateAppearance(false, stateTextGridTextreplace(), picturesTextreplace());
    return s;
}

// The fields are set directly, so the counts have to be kept in step by hand: nStateCount with the
// rows of the grid, languageCount with the entries in each row.
QItemGroup *mfButtonTextreplace()
{
    auto *b = new MfBtnItem;
    b->createDefaultPicture();
    b->indicator.nMode = 1;
    b->indicator.nStateCount = kStatesTextreplace;
    b->stateTexts = stateTextGridTextreplace();
    b->statePictures = picturesTextreplace();
    b->languageCount = kLanguagesTextreplace;
    return b;
}

// The records get a text and a font name but no size or colour, which is why the display test
// compares only the text for this control.
QItemGroup *messageDisplayTextreplace()
{
    auto *d = new QMessageShowAttr;
    ControlPictureFactory factory;
    for (QGraphicsItem *part : factory.createTextBoxItems())
        d->addToGroup(part);
    // Has to equal the number of records the loop below appends.
    d->nStateCount = kStatesTextreplace;
    for (int s = 0; s < kStatesTextreplace; ++s) {
        MessageStateRecord st;
        for (int l = 0; l < kLanguagesTextreplace; ++l) {
            MessageTextRecord r;
            r.sText = cellTextreplace(s, l);
            r.sFontName = QStringLiteral("Sans");
            st.texts << r;
        }
        d->states << st;
    }
    return d;
}

// The list keeps one language: its entries are the states.
QItemGroup *dropDownTextreplace()
{
    auto *d = new DropDownListItem;
    d->addToGroup(new QRectItem(QRectF(0, 0, 108, 18), nullptr));
    d->styles = {DropDownStyle()};
    // Each entry takes the state's index, the same index as text and a list with a single text:
    // {2, "2", {"s2l0"}} for the last one. With one language the test expects 3 entries, not 6.
    for (int s = 0; s < kStatesTextreplace; ++s)
        d->states.append({s, QString::number(s), {cellTextreplace(s, 0)}});
    d->stateCount = kStatesTextreplace;
    return d;
}

// One text per language, no states.
QItemGroup *staticTextTextreplace()
{
    auto *t = new StaticTextItem;
    t->createDefaultPicture();
    StaticTextParams p;
    p.sFontFamily = QStringLiteral("Sans");
    p.nFontSize = 16;
    // The state is fixed at 0, so the two entries are "s0l0" and "s0l1".
    for (int l = 0; l < kLanguagesTextreplace; ++l) {
        StaticTextProperty e;
        e.sText = cellTextreplace(0, l);
        e.sFontFamily = QStringLiteral("Sans");
        e.nFontSize = 16;
        p.entries << e;
    }
    // first() needs a list that is not empty, so this has to follow the loop. The control starts
    // with the text of language 0.
    p.sText = p.entries.first().sText;
    t->setTextParams(p);
    return t;
}

// Serves both alarm controls, so T needs an info member with these fields and a createTable. All
// five texts are filled for each language, but the two controls are expected to list different
// numbers of them: 6 entries, three a language, for AlarmItem, and 10, all five, for HisAlarmItem.
template <class T>
QItemGroup *alarmTableTextreplace()
{
    auto *a = new T;
    a->info.fontFamily = QStringLiteral("Sans");
    a->info.fontSize = 16;
    a->info.rowCount = 4;
    a->info.languageCount = kLanguagesTextreplace;
    for (int l = 0; l < kLanguagesTextreplace; ++l) {
        AlarmTextInfo t;
        t.fontSize = 12;
        t.fontFamily = QStringLiteral("Sans");
        // The first argument is a row here, not a state. It runs to 4, past kStatesTextreplace,
        // which does no harm because cellTextreplace only formats the number.
        t.timeText = cellTextreplace(0, l);
        t.dateText = cellTextreplace(1, l);
        t.messageText = cellTextreplace(2, l);
        t.clearTimeText = cellTextreplace(3, l);
        t.clearDateText = cellTextreplace(4, l);
        a->info.texts << t;
    }
    a->createTable(QRectF(0, 0, 200, 120));
    return a;
}

QItemGroup *historyDataTextreplace()
{
    auto *h = new QHistoryDataShowAttr;
    // Comes before the loop, which indexes m_LanChannels and m_LanTexts by language.
    h->ensureLanguageEntries(kLanguagesTextreplace);
    for (int l = 0; l < kLanguagesTextreplace; ++l) {
        // Two channels, so that [0] and [1] exist. With the three headers that makes five rows a
        // language, 10 entries in all.
        h->m_LanChannels[l].resize(2);
        h->m_LanChannels[l][0].name = cellTextreplace(0, l);
        h->m_LanChannels[l][1].name = cellTextreplace(1, l);
        h->m_LanTexts[l].serialHeader = cellTextreplace(2, l);
        h->m_LanTexts[l].timeHeader = cellTextreplace(3, l);
        h->m_LanTexts[l].dateHeader = cellTextreplace(4, l);
    }
    return h;
}

QItemGroup *messageBoardTextreplace()
{
    auto *b = new qMessageBoradAttr;
    // Comes before the loop, which writes into titles by language. Four titles in two languages
    // make the 8 entries expected.
    b->setLanguageCount(kLanguagesTextreplace);
    for (int l = 0; l < kLanguagesTextreplace; ++l) {
        b->titles[l].dateTitle = cellTextreplace(0, l);
        b->titles[l].messageTitle = cellTextreplace(1, l);
        b->titles[l].numberTitle = cellTextreplace(2, l);
        b->titles[l].timeTitle = cellTextreplace(3, l);
    }
    return b;
}

// Its rows: the text of state 0, then for each command its description, its unit and each
// operation's description.
QItemGroup *schedulerTextreplace()
{
    // The 18 entries expected come from nine rows in two languages: one row for state 0, then for
    // each of the two commands a description, a unit and two operations, 1 + 2 * 4 = 9.
    auto *s = new SchedulerItem;
    QVector<StateText> state0;
    for (int l = 0; l < kLanguagesTextreplace; ++l)
        state0 << stateTextTextreplace(0, l);
    s->m_stateTexts = {state0};
    // The letters keep the kinds of text apart where the numbers are equal: c1d0 is a description,
    // c1u0 a unit, and c1o0l1 operation 0 of command 1 in language 1.
    for (int c = 0; c < 2; ++c) {
        ScheduleCommand command;
        for (int l = 0; l < kLanguagesTextreplace; ++l) {
            command.descriptions << QStringLiteral("c%1d%2").arg(c).arg(l);
            command.units << QStringLiteral("c%1u%2").arg(c).arg(l);
        }
        for (int o = 0; o < 2; ++o) {
            ScheduleOperation op;
            for (int l = 0; l < kLanguagesTextreplace; ++l)
                op.descriptions << QStringLiteral("c%1o%2l%3").arg(c).arg(o).arg(l);
            command.operations << op;
        }
        s->m_commands << command;
    }
    return s;
}

using MakeTextreplace = std::function<QItemGroup *()>;

// A missing text part, or one of another type, makes the cast null and gives a marker that equals
// no cell. The comparison then fails with a readable message instead of following a null pointer.
QString shownTextreplace(QItemGroup *control)
{
    auto *text = dynamic_cast<QSimpleTextItem *>(control->textItem());
    return text ? text->text() : QStringLiteral("<no text part>");
}

} // namespace

// Test columns are stored by metatype, so the function type must be declared to Qt before
// addColumn and QFETCH use it. The macro specialises a Qt template and therefore stands outside
// the unnamed namespace.
Q_DECLARE_METATYPE(MakeTextreplace)

class TestTextReplace : public QObject
{
    Q_OBJECT
    TestEnv env;

private slots:
    // QtTest runs this before each data row, so every row starts with the same interface language.
    void init() { englishUi = false; }
    void eachListedTextIsReplacedAlone_data();
    void eachListedTextIsReplacedAlone();
    void theStateAndLanguageChosenAreShown_data();
    void theStateAndLanguageChosenAreShown();
};

// The code is what the reload is given to recognise the control; the entries are rows times
// languages, 3 * 2 = 6 for the switch.
void TestTextReplace::eachListedTextIsReplacedAlone_data()
{
    QTest::addColumn<MakeTextreplace>("make");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("entries");
    // Entries the file does not carry: they come back empty.
    QTest::addColumn<QVector<int>>("unsaved");
    // The conversion to MakeTextreplace has to be written out: the stream operator deduces its
    // type from the argument, and a plain function would not match the type of the column.
    QTest::newRow("switch") << MakeTextreplace(switchTextreplace) << 10 << 6 << QVector<int>();
    QTest::newRow("multi-function button") << MakeTextreplace(mfButtonTextreplace) << 38 << 6 << QVector<int>();
    QTest::newRow("message display") << MakeTextreplace(messageDisplayTextreplace) << 35 << 6 << QVector<int>();
    QTest::newRow("drop-down list") << MakeTextreplace(dropDownTextreplace) << 39 << 3 << QVector<int>();
    QTest::newRow("static text") << MakeTextreplace(staticTextTextreplace) << 28 << 2 << QVector<int>();
    QTest::newRow("alarm display") << MakeTextreplace(alarmTableTextreplace<AlarmItem>) << 18 << 6 << QVector<int>();
    QTest::newRow("history alarm display") << MakeTextreplace(alarmTableTextreplace<HisAlarmItem>) << 20 << 10 << QVector<int>();
    // Entries 2 and 7 are five apart, which is the same row in each of the two languages.
    QTest::newRow("history data display") << MakeTextreplace(historyDataTextreplace) << 32 << 10 << QVector<int>({2, 7});
    QTest::newRow("message board") << MakeTextreplace(messageBoardTextreplace) << 37 << 8 << QVector<int>();
    QTest::newRow("scheduler") << MakeTextreplace(schedulerTextreplace) << 41 << 18 << QVector<int>();
}

// Find and replace walks the list and hands each entry's language and state back: each
// replace changes that entry and no other, one past the list changes nothing, and the file
// keeps every entry where it was.
void TestTextReplace::eachListedTextIsReplacedAlone()
{
    QFETCH(MakeTextreplace, make);
    QFETCH(int, code);
    QFETCH(int, entries);
    QFETCH(QVector<int>, unsaved);
    // Stays alive for the whole test, so building, saving and reloading all happen under the same
    // version and language count.
    ProjectVersion version(kProjectVersion, kLanguagesTextreplace);
    std::unique_ptr<QItemGroup> control(make());
    // The indexes of this first list serve as the keys for every replace below, and the reloaded
    // control has to report the same ones.
    const ItemTextList list = control->textList();
    QCOMPARE(list.texts.size(), entries);
    QCOMPARE(list.languageIndexes.size(), entries);
    QCOMPARE(list.stateIndexes.size(), entries);
    QVector<QString> expected = list.texts;
    // indexOf finds the first match, so a result other than i means that an earlier entry has the
    // same text. This catches a list that names one stored text twice, and an empty entry that a
    // later comparison could take for one the file dropped.
    for (int i = 0; i < entries; ++i) {
        QVERIFY2(!expected.at(i).isEmpty() && expected.indexOf(expected.at(i)) == i,
                 qPrintable(QStringLiteral("entry %1 is not a text of its own").arg(i)));
    }
    // One past each end of the languages and of the states (or rows) listed: nothing changes.
    int languages = 0, states = 0;
    // The highest index plus one is the count: for the switch 2 languages and 3 states.
    for (int i = 0; i < entries; ++i) {
        languages = qMax(languages, list.languageIndexes.at(i) + 1);
        states = qMax(states, list.stateIndexes.at(i) + 1);
    }
    // (The static text keeps one text per language and reads no state.)
    QList<QPair<int, int>> outside{{languages, 0}, {-1, 0}};
    // For the switch the probes are (2, 0), (-1, 0), (0, 3), (0, -1) and (2, 3). A control that
    // lists only state 0 gets the first two alone.
    if (states > 1)
        outside << qMakePair(0, states) << qMakePair(0, -1) << qMakePair(languages, states);
    for (const auto &o : std::as_const(outside)) {
        control->replaceText(o.first, o.second, QStringLiteral("outside"));
        // The whole list is compared, so an index that was clamped to a neighbouring entry shows
        // up too.
        QCOMPARE(control->textList().texts, expected);
    }
    // The replacements pile up in one control: after i = 2 the list reads R0, R1, R2 and then the
    // texts it was built with. A replace that disturbs an earlier one fails as well.
    for (int i = 0; i < entries; ++i) {
        const QString fresh = QStringLiteral("R%1").arg(i);
        control->replaceText(list.languageIndexes.at(i), list.stateIndexes.at(i), fresh);
        expected[i] = fresh;
        QCOMPARE(control->textList().texts, expected);
    }
    QDataStream::Status status = QDataStream::Ok;
    // Saved only now that every entry has been replaced, so the file must carry the new texts and
    // not those the builder set.
    std::unique_ptr<QItemGroup> back = reloaded<QItemGroup>(saved(*control), code, &status);
    QVERIFY(back);
    QCOMPARE(status, QDataStream::Ok);
    // The texts are blanked rather than removed, because the reloaded list must keep its length
    // and its indexes.
    for (int i : unsaved)
        expected[i] = QString();
    QCOMPARE(back->textList().texts, expected);
    QCOMPARE(back->textList().languageIndexes, list.languageIndexes);
    QCOMPARE(back->textList().stateIndexes, list.stateIndexes);
}

void TestTextReplace::theStateAndLanguageChosenAreShown_data()
{
    QTest::addColumn<MakeTextreplace>("make");
    // Whether the text part takes each state's look: its size, colour and, for the switch,
    // its alignment.
    QTest::addColumn<int>("look");
    // The levels build on each other: 0 compares the text alone, 1 adds size and colour, 2 adds
    // the alignment.
    QTest::newRow("switch") << MakeTextreplace(switchTextreplace) << 2;
    QTest::newRow("multi-function button") << MakeTextreplace(mfButtonTextreplace) << 1;
    QTest::newRow("message display") << MakeTextreplace(messageDisplayTextreplace) << 0;
}

// The editor's language and state selectors: the control shows the chosen state's text in the
// chosen language, and a change of language keeps the state shown.
void TestTextReplace::theStateAndLanguageChosenAreShown()
{
    QFETCH(MakeTextreplace, make);
    QFETCH(int, look);
    ProjectVersion version(kProjectVersion, kLanguagesTextreplace);
    std::unique_ptr<QItemGroup> control(make());
    for (int l = 0; l < kLanguagesTextreplace; ++l) {
        // The second pass starts with state 2 still chosen from the first, so the language changes
        // away from state 0 too.
        control->changeLanguage(l);
        for (int s = 0; s < kStatesTextreplace; ++s) {
            control->changeState(s, l);
            QCOMPARE(shownTextreplace(control.get()), cellTextreplace(s, l));
            // Fetched again after each change of state, in case the part is a new one. It cannot
            // be null here: the comparison above would have failed on the marker text and left the
            // test.
            auto *text = dynamic_cast<QSimpleTextItem *>(control->textItem());
            if (look >= 1) {
                const StateText e = stateTextTextreplace(s, l);
                QCOMPARE(text->font().pixelSize(), e.nPixelSize);
                QCOMPARE(text->textColor(), e.color);
            }
            // The same formula as the style bits in stateTextTextreplace; the two have to change
            // together. State 2 in language 1 expects index 0, centred.
            if (look >= 2)
                QCOMPARE(text->alignment(), StateText::alignmentCodeOf((s + l) % 3));
        }
    }
    // Falling back to state 0 would show "s0l0" instead of "s1l0". The alignment has to move as
    // well, from index 2 at (1, 1) to index 1 at (1, 0).
    control->changeState(1, 1);
    control->changeLanguage(0);
    QCOMPARE(shownTextreplace(control.get()), cellTextreplace(1, 0));
    if (look >= 2)
        QCOMPARE(dynamic_cast<QSimpleTextItem *>(control->textItem())->alignment(), StateText::alignmentCodeOf(1));
}

VTL_TEST_MAIN(TestTextReplace)
#include "tst_textreplace.moc"
