// The item group: its parts, aspect ratio, text operations, states, cloning and lifetime.
#include "core/globals.h"
#include "common/testmain.h"
#include "items/groupfixtures.h"
#include "items/controlids.h"
#include "items/itemkinds.h"
#include "format/itemkinds.h"
#include "items/qrectitem.h"
#include "items/separatecontrol.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "items/securityinfo.h"
#include "common/testenv.h"

#include <QGraphicsSvgItem>
#include <QtTest>

#include <memory>

using namespace fixtures;

// Qt Test runs each private slot as a test of its own, except those ending in _data: such a slot
// fills a table, and the slot of the same name without the suffix then runs once per row, reading
// the row through QFETCH. A new test must be declared among the private slots, or it compiles
// without ever being run.
class TestItemGroup : public QObject
{
    Q_OBJECT

private slots:
    void newGroup();
    void partsAreFound();
    void aNestedGroupIsThePictureByItsKindRange_data();
    void aNestedGroupIsThePictureByItsKindRange();
    void aspectRatio_data();
    void aspectRatio();
    void alignment();
    void textOperationsWithoutTextPart();
    void cloneCopiesEveryChildInPlace();
    void cloneOfNothingCopyableIsNull();
    void changeStateKeepsEachControlsOwnState();
    void deletingAGroupDeletesItsParts();
    void eachControlKindTakesItsFamilysPrefix_data();
    void eachControlKindTakesItsFamilysPrefix();
    void theStudiosKindsKeepTheNumbersItsFilesHold();
    void eachKindIsDrawnApartOrInTheBackground_data();
    void eachKindIsDrawnApartOrInTheBackground();
    void theFirstFreeNumberOverTheFourDigitBound_data();
    void theFirstFreeNumberOverTheFourDigitBound();
    void usedNumbersAreThoseOfThePrefixAlone();
    void numberingHandsOutWhatFirstFreeGivesOneAtATime();
    void userGroupsAreNumberedByTheirMembers();

private:
    // Built with the test object and destroyed with it, so it spans every slot instead of being
    // made afresh for each one.
    TestEnv env;
};

void TestItemGroup::newGroup()
{
    QItemGroup group;
    // The value is QGraphicsItem::UserType (65536) plus 23, in the range Qt leaves to custom
    // items.
    QCOMPARE(group.type(), 65559);
    QCOMPARE(group.kind(), 100);
    QVERIFY(group.childItems().isEmpty());
    QVERIFY(!(group.flags() & (QGraphicsItem::ItemIsMovable | QGraphicsItem::ItemIsSelectable)));
    QCOMPARE(group.currentState(), -1);
    QCOMPARE(group.currentLanguage(), -1);
    QCOMPARE(group.typeName(), QStringLiteral("组合图形"));
    // typeName() reads this global at the time of the call, so the same group changes its answer.
    // The flag outlives the test and must be put back, or later slots would run with the English
    // interface.
    englishUi = true;
    QCOMPARE(group.typeName(), QStringLiteral("Composite figure"));
    englishUi = false;
    TestControl control;
    // A control reports the same type() as a plain group, so type() cannot tell the two apart;
    // kind() or a dynamic_cast has to.
    QCOMPARE(control.type(), 65559);
}

void TestItemGroup::partsAreFound()
{
    QItemGroup a;
    // Made without a parent; addToGroup makes it a child of the group, which from then on deletes
    // it.
    auto *rect = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    rect->setData(VtlItemData::Name, QStringLiteral("1000"));
    auto *text = new QSimpleTextItem(QRectF(0, 0, 10, 10), QStringLiteral("t"));
    a.addToGroup(rect);
    a.addToGroup(text);
    // A rectangle becomes the picture part through its name "1000", stored as item data, and the
    // text child is found beside it.
    QCOMPARE(a.pictureItem(), rect);
    QCOMPARE(a.textItem(), text);

    QItemGroup b;
    auto *pixmap = new QPixmapItem(picture(4, 4), QSize(4, 4));
    auto *named = new QRectItem(QRectF(0, 0, 10, 10), nullptr);
    named->setData(VtlItemData::Name, QStringLiteral("1000"));
    b.addToGroup(pixmap);
    b.addToGroup(named);
    // Both children would qualify alone, the pixmap by its type and the rectangle by its name; the
    // pixmap, added first, is the one returned.
    QCOMPARE(b.pictureItem(), pixmap);
    QCOMPARE(b.textItem(), nullptr);

    // A nested group counts as the picture only by its kind, never by its name.
    QItemGroup c;
    auto *plain = new QItemGroup();
    plain->setData(VtlItemData::Kind, 100);
    plain->setData(VtlItemData::Name, QStringLiteral("1000"));
    c.addToGroup(plain);
    QCOMPARE(c.pictureItem(), nullptr);
    auto *user = new QItemGroup();
    user->setData(VtlItemData::Kind, 199);
    c.addToGroup(user);
    // The plain group of kind 100 is still the first child, so the search has to go on past a
    // nested group that does not qualify.
    QCOMPARE(c.pictureItem(), user);
}

// The kinds of a picture part are 198 to 200: each end, the middle and one past each end.
void TestItemGroup::aNestedGroupIsThePictureByItsKindRange_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("picture");
    QTest::newRow("197") << 197 << false;
    QTest::newRow("198") << 198 << true;
    QTest::newRow("199") << 199 << true;
    QTest::newRow("200") << 200 << true;
    QTest::newRow("201") << 201 << false;
}

void TestItemGroup::aNestedGroupIsThePictureByItsKindRange()
{
    QFETCH(int, kind);
    QFETCH(bool, picture);
    QItemGroup group;
    auto *before = new QItemGroup();
    // A sibling whose kind is outside the range goes in first, so a lookup that took the first
    // nested group would fail. It is 201 except in the row for 201, where it is 197; the two rows
    // without a picture thus hold one kind below the range and one above it.
    before->setData(VtlItemData::Kind, kind == 201 ? 197 : 201);
    group.addToGroup(before);
    auto *nested = new QItemGroup();
    nested->setData(VtlItemData::Kind, kind);
    group.addToGroup(nested);
    QCOMPARE(group.pictureItem(), picture ? nested : nullptr);
}

void TestItemGroup::aspectRatio_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<double>("ratio");
    // 200 / 100 gives 2.0. The other rows expect 1.0, the ratio of a group whose picture part is
    // not a pixmap or that has no picture part.
    QTest::newRow("200 x 100 picture") << 0 << 2.0;
    QTest::newRow("svg picture") << 1 << 1.0;
    QTest::newRow("rectangle named 1000") << 2 << 1.0;
    QTest::newRow("no picture part") << 3 << 1.0;
}

void TestItemGroup::aspectRatio()
{
    QFETCH(int, part);
    QFETCH(double, ratio);
    QItemGroup group;
    if (part == 0) {
        group.addToGroup(new QPixmapItem(picture(200, 100), QSize(200, 100)));
    } else if (part == 1) {
        group.addToGroup(new QGraphicsSvgItem());
    } else if (part == 2) {
        // By its own size this rectangle would give 300 / 10 = 30. The expected 1.0 shows that a
        // rectangle's size does not count, even when its name makes it the picture part.
        auto *rect = new QRectItem(QRectF(0, 0, 300, 10), nullptr);
        rect->setData(VtlItemData::Name, QStringLiteral("1000"));
        group.addToGroup(rect);
    }
    // For part 3 no branch above applies, so the group is still empty here and the call must cope
    // with having no children.
    QCOMPARE(group.aspectRatio(), ratio);
}

void TestItemGroup::alignment()
{
    QItemGroup group;
    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 40), QStringLiteral("t"));
    group.addToGroup(text);
    // addToGroup does not set this pointer, and the text operations of the group work through it,
    // so the test assigns it by hand. It adds no ownership: the text is deleted as a child of the
    // group.
    group.mTextItem = text;
    // 5 is the alignment of a new text item, before the group has changed anything.
    QCOMPARE(text->alignment(), 5);
    group.setAlignment(6);
    QCOMPARE(text->alignment(), 6);
    QCOMPARE(text->alignmentFlags(), Qt::AlignRight | Qt::AlignVCenter);
    // With 1 the stored number changes, but the Qt flags read the same as after 6: right and
    // vertically centred. The number and the flags therefore have to be checked separately.
    group.setAlignment(1);
    QCOMPARE(text->alignment(), 1);
    QCOMPARE(text->alignmentFlags(), Qt::AlignRight | Qt::AlignVCenter);

    group.setText(QStringLiteral("new"));
    group.setPixelSize(30);
    group.setBold(true);
    QCOMPARE(text->text(), QStringLiteral("new"));
    QCOMPARE(text->font().pixelSize(), 30);
    QVERIFY(text->isBold());
}

void TestItemGroup::textOperationsWithoutTextPart()
{
    QItemGroup group;
    auto *text = new QSimpleTextItem(QRectF(0, 0, 100, 40), QStringLiteral("old"));
    group.addToGroup(text);
    // The text part is the one a control names, not any text child.
    group.setText(QStringLiteral("new"));
    group.setAlignment(4);
    group.setTextColor(Qt::red);
    // The text is a child of the group, yet mTextItem was never set, so the three calls above had
    // no target and must leave it as it was, alignment 5 included.
    QCOMPARE(text->text(), QStringLiteral("old"));
    QCOMPARE(text->alignment(), 5);
    // The pointer can also hold an item that is not a text. setText has to check what it points to
    // before using it as one, and must not fall back to the text child.
    group.mTextItem = new QRectItem(QRectF(0, 0, 1, 1), &group);
    group.setText(QStringLiteral("new"));
    QCOMPARE(text->text(), QStringLiteral("old"));
}

void TestItemGroup::cloneCopiesEveryChildInPlace()
{
    QGraphicsScene scene;
    auto *rect = new QRectItem(QRectF(10, 10, 40, 20), nullptr);
    auto *text = new QSimpleTextItem(QRectF(60, 10, 40, 20), QStringLiteral("t"));
    // The arguments after the parts are the kind, the name and the item ID; the checks on the copy
    // below read back the same three from the outer group.
    auto *nested = groupOf({new QRectItem(QRectF(0, 50, 10, 10), nullptr)}, 199, QStringLiteral("n"), 4);
    // The casts give the braced list one common element type, which the loop needs. The flag is
    // set so that its absence from the copy's children can be checked.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(rect), static_cast<QGraphicsItem *>(text),
                                static_cast<QGraphicsItem *>(nested)})
        item->setFlag(QGraphicsItem::ItemIsSelectable);
    QItemGroup *group = groupOf({rect, text, nested}, 199, QStringLiteral("g"), 8);
    scene.addItem(group);
    // A position other than the origin shows whether the copy takes it over: the rectangle drawn
    // at 10, 10 lies at 15, 17 in the scene, and a copy left at 0, 0 would fail the comparison of
    // scene rectangles.
    group->setPos(5, 7);

    // The copy has no parent and is in no scene, so the caller owns it and the scoped pointer
    // deletes it. The original belongs to the scene.
    QScopedPointer<QGraphicsItem> copy(group->Clone());
    QVERIFY(copy);
    QCOMPARE(copy->type(), 65559);
    QCOMPARE(copy->parentItem(), nullptr);
    QCOMPARE(VtlItemData::name(copy.data()), QStringLiteral("g"));
    QCOMPARE(VtlItemData::kind(copy.data()), 199);
    QCOMPARE(static_cast<QItemGroup *>(copy.data())->itemId, 8);
    // Children are compared index by index, so a clone must keep their order, which is also their
    // stacking order, and not just their number.
    const QList<QGraphicsItem *> from = group->childItems(), to = copy->childItems();
    QCOMPARE(to.size(), 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(to[i]->type(), from[i]->type());
        QCOMPARE(to[i]->sceneBoundingRect(), from[i]->sceneBoundingRect());
        QVERIFY(!(to[i]->flags() & QGraphicsItem::ItemIsSelectable));
    }
}

void TestItemGroup::cloneOfNothingCopyableIsNull()
{
    QItemGroup group;
    // A plain QGraphicsRectItem is a child that the group cannot copy. With no copied child left,
    // Clone() returns null rather than an empty group, so callers must check the result.
    group.addToGroup(new QGraphicsRectItem(0, 0, 10, 10));
    QCOMPARE(group.Clone(), nullptr);
    QItemGroup empty;
    QCOMPARE(empty.Clone(), nullptr);
}

void TestItemGroup::changeStateKeepsEachControlsOwnState()
{
    QItemGroup group;
    auto *a = new TestControl();
    auto *b = new TestControl();
    // This control has a state and a language of its own, and these take precedence over what the
    // group is asked to show; the fields of the other control are left as constructed.
    b->state = 0;
    b->language = 3;
    group.addToGroup(a);
    group.addToGroup(b);
    group.changeState(3, 1);
    // Each pair is state, then language. The group was given state 3 and the control receives 2,
    // one less, while language 1 is passed on unchanged. Comparing the whole list also proves that
    // each control was called exactly once.
    QCOMPARE(a->changedTo, (QList<QPair<int, int>>{{2, 1}}));
    QCOMPARE(b->changedTo, (QList<QPair<int, int>>{{0, 3}}));
}

// A rectangle that reports its own destruction.
class CountedRect : public QRectItem
{
public:
    // In count(count) the outer name is the member and the inner one the parameter.
    explicit CountedRect(int *count) : count(count) {}
    ~CountedRect() override { ++*count; }
    // Not owned. The counter must outlive the rectangle, since the destructor writes through this
    // pointer.
    int *count;
};

void TestItemGroup::deletingAGroupDeletesItsParts()
{
    int deleted = 0;
    auto *group = new QItemGroup();
    auto *inner = new QItemGroup();
    inner->addToGroup(new CountedRect(&deleted));
    group->addToGroup(new CountedRect(&deleted));
    group->addToGroup(inner);
    delete group;
    // One rectangle sat directly in the group and one in the nested group, so 2 means that
    // deletion went through both levels and destroyed each rectangle once.
    QCOMPARE(deleted, 2);
}

void TestItemGroup::eachControlKindTakesItsFamilysPrefix_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("prefix");
    // Several kinds share a prefix: 12, 16, 17 and 43 take DD, 27 and 32 take HD, 33 and 44 take
    // SP. A kind leads to one prefix, but a prefix does not lead back to one kind, and controls of
    // different kinds in a family draw on the same numbers.
    const struct { int code; const char *prefix; } families[] = {
        {10, "SB"}, {11, "CH"}, {12, "DD"}, {14, "DG"}, {15, "PD"}, {16, "DD"}, {17, "DD"}, {18, "AD"},
        {19, "AB"}, {20, "HA"}, {21, "FB"}, {22, "AN"}, {23, "KY"}, {27, "HD"}, {28, "ST"}, {29, "RS"},
        {31, "SM"}, {32, "HD"}, {33, "SP"}, {34, "GP"}, {35, "MD"}, {36, "TB"}, {37, "MB"}, {38, "MF"},
        {39, "DL"}, {40, "XY"}, {41, "SC"}, {43, "DD"}, {44, "SP"}, {47, "HT"}, {50, "MT"}, {113, "TR"},
    };
    for (const auto &f : families)
        QTest::newRow(qPrintable(QStringLiteral("kind %1").arg(f.code))) << f.code << QString::fromLatin1(f.prefix);
}

// A control that comes without an ID (placed, pasted, opened) is numbered in its family: the
// control a kind code makes takes its family's two letters, and one of its copies the same.
void TestItemGroup::eachControlKindTakesItsFamilysPrefix()
{
    QFETCH(int, code);
    QFETCH(QString, prefix);
    // create() hands over a raw pointer that the caller must delete, hence the unique_ptr.
    std::unique_ptr<QItemGroup> control(ItemKinds::create(code));
    QVERIFY(control);
    QCOMPARE(ControlIds::familyPrefix(control.get()), prefix);
    QCOMPARE(ControlIds::renewalPrefix(control.get()), prefix);
    // The prefix for a renewed ID is asked for twice, without an ID and with one such as SB0012;
    // both times it must be the two letters alone, with no digits carried along.
    ControlIds::setId(control.get(), prefix + QStringLiteral("0012"));
    QCOMPARE(ControlIds::renewalPrefix(control.get()), prefix);
    // Shapes, plain groups and no item at all are numbered in no family.
    QCOMPARE(ControlIds::familyPrefix(nullptr), QString());
    QCOMPARE(ControlIds::id(nullptr), QString());
    QRectItem shape(QRectF(0, 0, 10, 10), nullptr);
    QCOMPARE(ControlIds::familyPrefix(&shape), QString());
    QItemGroup plain;
    QCOMPARE(ControlIds::familyPrefix(&plain), QString());
}

// The smallest number no control of the prefix holds, at least four digits: the last
// four-digit number taken, and the first past it.
// The project file stores these numbers under item data key 66536: files of every earlier
// release hold them, so each keeps its number.
void TestItemGroup::theStudiosKindsKeepTheNumbersItsFilesHold()
{
    const QList<int> kinds{KIND_HISTORY_DATA_OLD, KIND_RECIPE_SELECTOR, KIND_SPIN_BUTTON_OLD,   KIND_MESSAGE_BOARD,
                           KIND_DATA_DISPLAY_OLD, KIND_SPIN_BUTTON,     KIND_GROUP,             KIND_RECT_GROUP,
                           KIND_WIDTH_SCALED,     KIND_TABLE_DRAWING,   KIND_KEEP_SIZE,         KIND_FIXED_SIZE,
                           KIND_PICTURE_PART,     KIND_USER_GROUP,      KIND_PICTURE_PART_LAST};
    // The numbers are written out here instead of taken from the constants, so renumbering a
    // constant fails the test. The two lists are matched by position: a new kind has to go into
    // both at the same place.
    QCOMPARE(kinds, (QList<int>{27, 29, 33, 37, 43, 44, 100, 101, 102, 105, 115, 120, 198, 199, 200}));
}

// Every control kind the studio makes, drawn as pictures of its own or into the screen's
// background; the static text apart with several languages or its show permission, each on
// its own.
void TestItemGroup::eachKindIsDrawnApartOrInTheBackground_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("languages");
    QTest::addColumn<bool>("permission");
    QTest::addColumn<bool>("separate");
    // These kinds are separate even with one language and no permission, the conditions under
    // which the static text, kind 28, is not.
    for (int code : {10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 32, 34, 35, 38, 39, 40, 47, 50, 113})
        QTest::addRow("kind %d", code) << code << 1 << false << true;
    for (int code : {22, 23, 29, 31, 36, 37, 41, 44})
        QTest::addRow("kind %d", code) << code << 1 << false << false;
    QTest::newRow("static text, one language") << 28 << 1 << false << false;
    QTest::newRow("static text, two languages") << 28 << 2 << false << true;
    QTest::newRow("static text, its show permission") << 28 << 1 << true << true;
    // The counterpart to the static text: two languages and a show permission together still leave
    // kind 23 in the background, so these conditions do not apply to it.
    QTest::newRow("a key, its show permission") << 23 << 2 << true << false;
}

void TestItemGroup::eachKindIsDrawnApartOrInTheBackground()
{
    QFETCH(int, code);
    QFETCH(int, languages);
    QFETCH(bool, permission);
    QFETCH(bool, separate);
    std::unique_ptr<QItemGroup> control(ItemKinds::create(code));
    QVERIFY(control);
    // A data display is of the kind its mode makes it.
    if (auto *display = dynamic_cast<DataDisplayItem *>(control.get()))
        display->mode = code == 16 ? 1 : code == 17 ? 2 : 0;
    QCOMPARE(control->kind(), code);
    if (permission) {
        SecurityInfo security;
        security.bShowEnabled = true;
        control->setSecurityInfo(security);
        // Kind 28 must report the permission as enabled, otherwise its row would not test what it
        // claims. For the other kinds either answer passes.
        QVERIFY(control->showPermissionEnabled() || code != 28);
    }
    QCOMPARE(SeparateControl::isSeparate(control.get(), languages), separate);
    // This function sees the kind code alone, not the languages or the permission. It must
    // therefore say false for 28 even in the rows where that text is separate, which is why 28 is
    // excluded from the expected value.
    QCOMPARE(SeparateControl::isAlwaysSeparateKind(code), separate && code != 28);
}

void TestItemGroup::theFirstFreeNumberOverTheFourDigitBound_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<int>("taken");   // 0..taken-1 are used
    QTest::addColumn<QList<int>>("more");
    QTest::addColumn<QString>("id");
    QTest::newRow("none used") << "SB" << 0 << QList<int>{} << "SB0000";
    QTest::newRow("a gap at 0") << "SB" << 0 << QList<int>{1, 2} << "SB0000";
    QTest::newRow("three used") << "DD" << 3 << QList<int>{} << "DD0003";
    // 0 to 4 are taken and so are 6 and 7, which leaves 5 as the smallest free number; going on
    // from the highest would give 8.
    QTest::newRow("a gap in the middle") << "CH" << 5 << QList<int>{6, 7} << "CH0005";
    QTest::newRow("last four-digit number free") << "SB" << 9999 << QList<int>{} << "SB9999";
    // With 0 to 9999 taken the next number is 10000. Four digits are the least width, filled up
    // with zeros, not a limit, so the ID grows by a digit instead of failing or starting over.
    QTest::newRow("every four-digit number used") << "SB" << 10000 << QList<int>{} << "SB10000";
    QTest::newRow("a prefix of its own") << "Pump" << 1 << QList<int>{} << "Pump0001";
}

void TestItemGroup::theFirstFreeNumberOverTheFourDigitBound()
{
    QFETCH(QString, prefix);
    QFETCH(int, taken);
    QFETCH(QList<int>, more);
    QFETCH(QString, id);
    // The set joins the unbroken run 0 to taken - 1 with the single numbers of the row; for taken
    // = 9999 the run ends at 9998.
    QSet<int> used;
    for (int n = 0; n < taken; ++n)
        used.insert(n);
    for (int n : more)
        used.insert(n);
    QCOMPARE(ControlIds::firstFree(prefix, used), id);
}

// Only IDs of the prefix followed by a number count; the item left out is not counted.
void TestItemGroup::usedNumbersAreThoseOfThePrefixAlone()
{
    // The rectangles are in no scene and no group, so this vector owns them; the item list holds
    // plain pointers and must not be used after it.
    std::vector<std::unique_ptr<QRectItem>> owned;
    QList<QGraphicsItem *> items;
    // SB12 counts although it has fewer than four digits, while SBX1 does not, because what
    // follows the prefix is no number. The empty text stands for an item that is given no ID.
    // SB0007 must stay last, as the item left out below is the last one made.
    for (const char *text : {"SB0003", "SB12", "SB10000", "SBX1", "CH0001", "S0004", "", "SB0007"}) {
        owned.push_back(std::make_unique<QRectItem>(QRectF(0, 0, 10, 10), nullptr));
        if (*text)
            ControlIds::setId(owned.back().get(), QString::fromLatin1(text));
        items << owned.back().get();
    }
    QSet<int> used;
    // The last argument is the item to leave out, here the one with SB0007, so 7 is missing from
    // the set. Without that argument, in the next call, 7 appears.
    ControlIds::collectUsed(items, "SB", used, owned.back().get());
    QCOMPARE(used, (QSet<int>{3, 12, 10000}));
    used.clear();
    ControlIds::collectUsed(items, "SB", used);
    QCOMPARE(used, (QSet<int>{3, 7, 12, 10000}));
    QCOMPARE(ControlIds::firstFree("SB", used), QStringLiteral("SB0000"));
    used.clear();
    ControlIds::collectUsed(items, "CH", used);
    QCOMPARE(used, QSet<int>{1});
    used.clear();
    // For the prefix S an ID such as SB0003 leaves B0003, which is not a number. A short prefix
    // therefore does not pick up the IDs of a longer one that begins with it.
    ControlIds::collectUsed(items, "S", used);
    QCOMPARE(used, QSet<int>{4});
    // The ID is entry 19 of the list; setting it keeps the entries before it.
    QRectItem item(QRectF(0, 0, 10, 10), nullptr);
    // The list starts shorter than the place of the ID, so setId has to lengthen it to at least 20
    // entries without touching the first two.
    item.setData(66537, QStringList{"a", "b"});
    ControlIds::setId(&item, "SB0001");
    const QStringList list = item.data(66537).toStringList();
    QVERIFY(list.size() >= 20);
    QCOMPARE(list.at(19), QStringLiteral("SB0001"));
    QCOMPARE(list.mid(0, 2), (QStringList{"a", "b"}));
    QCOMPARE(ControlIds::id(&item), QStringLiteral("SB0001"));
    ControlIds::setId(&item, "SB0002");
    // A second ID replaces the entry in place; the list must not grow each time an item is
    // renumbered.
    QCOMPARE(item.data(66537).toStringList().size(), list.size());
    QCOMPARE(ControlIds::id(&item), QStringLiteral("SB0002"));
}

// Several families asked in turn, with IDs already held below, between and above the numbers
// handed out, and one of a prefix that starts another: each number is the one firstFree gives
// over what is held and handed out so far.
void TestItemGroup::numberingHandsOutWhatFirstFreeGivesOneAtATime()
{
    const QStringList held{"SB0000", "SB0002", "SB0003", "DD0001", "S0000", "SB10000", "", "DD0004", "SBX0001"};
    ControlIds::Numbering numbering;
    for (const QString &id : held)
        numbering.take(id);
    QHash<QString, QSet<int>> used;
    const QStringList asked{"SB", "DD", "SB", "S", "DD", "SB", "DD", "DD", "S", "SB", "MF"};
    QStringList given, expected;
    for (const QString &prefix : asked) {
        // The set of a prefix is filled from the held IDs the first time that prefix is asked for.
        // Later requests reuse it, so the numbers handed out in between stay counted.
        if (!used.contains(prefix))
            ControlIds::collectUsed(held, prefix, used[prefix]);
        const QString id = ControlIds::firstFree(prefix, used[prefix]);
        // The number is read back from the ID just given, SB0004 to 4 for instance, and marked as
        // used, so the next request for the prefix moves on.
        used[prefix].insert(id.mid(prefix.size()).toInt());
        expected << id;
        given << numbering.next(prefix);
    }
    QCOMPARE(given, expected);
    // The written-out list guards against both ways of numbering being wrong alike. SB holds 0, 2,
    // 3 and 10000 and so gives 1, 4, 5, 6; DD holds 1 and 4 and gives 0, 2, 3, 5; S holds 0 and
    // gives 1, 2; MF holds nothing and starts at 0.
    QCOMPARE(given, (QStringList{"SB0001", "DD0000", "SB0004", "S0001", "DD0002", "SB0005", "DD0003", "DD0005",
                                 "S0002", "SB0006", "MF0000"}));

    // An item without an address list gets one of 21 entries, its ID at entry 19.
    QRectItem bare(QRectF(0, 0, 1, 1), nullptr);
    ControlIds::setId(&bare, QStringLiteral("SB0001"));
    QCOMPARE(bare.data(66537).toStringList().size(), 21);
    QCOMPARE(ControlIds::id(&bare), QStringLiteral("SB0001"));
    QRectItem fresh(QRectF(0, 0, 1, 1), nullptr);
    // On an item without a list this call must leave the same result as setId: 21 entries with the
    // ID at its usual place.
    ControlIds::setIdOnBare(&fresh, QStringLiteral("DD0007"));
    QCOMPARE(fresh.data(66537).toStringList().size(), 21);
    QCOMPARE(ControlIds::idInList(fresh.data(66537).toStringList()), QStringLiteral("DD0007"));
}

// A user group takes no ID: its members do, however deep the groups nest.
void TestItemGroup::userGroupsAreNumberedByTheirMembers()
{
    QVERIFY(ControlIds::leaves(nullptr).isEmpty());
    std::unique_ptr<QItemGroup> lone(ItemKinds::create(10));
    // A control is itself a QItemGroup, yet it counts as a leaf and is returned whole, not
    // replaced by the parts it is made of.
    QCOMPARE(ControlIds::leaves(lone.get()), QList<QGraphicsItem *>{lone.get()});
    auto outer = std::make_unique<QItemGroup>();
    // Kind 199 is what marks this group, and the inner one below, as a user group whose members
    // are listed in its place.
    outer->setData(66536, 199);
    // The raw pointers have no owner until addToGroup makes them children; after that the
    // unique_ptr on the outer group deletes the whole tree.
    auto *first = ItemKinds::create(10);
    auto *inner = new QItemGroup;
    inner->setData(66536, 199);
    auto *second = ItemKinds::create(38);
    auto *third = ItemKinds::create(12);
    inner->addToGroup(second);
    inner->addToGroup(third);
    outer->addToGroup(first);
    outer->addToGroup(inner);
    const QList<QGraphicsItem *> leaves = ControlIds::leaves(outer.get());
    // The size and the membership are checked but not the order, so callers can read no promise
    // about the order of the leaves from this test.
    QCOMPARE(leaves.size(), 3);
    QVERIFY(leaves.contains(first));
    QVERIFY(leaves.contains(second));
    QVERIFY(leaves.contains(third));
    QVERIFY(!leaves.contains(inner));
}

// The class uses Q_OBJECT inside a .cpp file, so the code that moc generates for it has to be
// included here, after the full class definition; without it the program would not link.
VTL_TEST_MAIN(TestItemGroup)
#include "tst_itemgroup.moc"
