// Cloning by type code: the class, name, kind and address list of every copied kind.
#include "items/groupfixtures.h"
#include "common/testmain.h"
#include "items/itemtools.h"
#include "common/testenv.h"

#include <QGraphicsSvgItem>
#include <QtTest>

using namespace fixtures;

// Clones one item of every copied kind with ItemTools and compares each copy with its source. The
// slots that walk all kinds take fresh heap items from everyCopiedKind() and delete both source
// and copy. Both clone calls answer through their first argument, a pointer they set to the copy
// or to null. The remaining slots cover items that must give null and a control without addresses.
class TestItemTools : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs this once before the other slots, so the control class is registered before one
    // is cloned.
    void initTestCase() { registerTestControl(); }
    void everyTypeCodeKeepsNameKindAndAddresses();
    void partCloningLeavesStandAloneShapesOut();
    void uncopiedKindsGiveNull();
    void slotsMirrorTheSource();

private:
    TestEnv env;
};

// The caller owns the returned items.
static QList<QGraphicsItem *> everyCopiedKind()
{
    QList<QGraphicsItem *> items = everyShape(0);
    auto *group = groupOf({new QRectItem(QRectF(0, 0, 5, 5), nullptr)}, 199, QStringLiteral("g"), 1);
    auto *control = new TestControl();
    control->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    // The casts give both pointers one type, which a braced list in a range-for needs.
    for (QGraphicsItem *item : {static_cast<QGraphicsItem *>(group), static_cast<QGraphicsItem *>(control)}) {
        item->setData(VtlItemData::Name, QStringLiteral("part"));
        item->setData(VtlItemData::Kind, 7);
        item->setData(VtlItemData::Addresses, QStringList{QStringLiteral("LB5"), QStringLiteral("LW6")});
        items << item;
    }
    return items;
}

void TestItemTools::everyTypeCodeKeepsNameKindAndAddresses()
{
    QSet<int> types;
    for (QGraphicsItem *item : everyCopiedKind()) {
        // Set on the source only so that the check on the copy's flags can fail: selectability
        // must not be carried over.
        item->setFlag(QGraphicsItem::ItemIsSelectable);
        QGraphicsItem *copy = nullptr;
        ItemTools::cloneItem(copy, item);
        QVERIFY2(copy, qPrintable(QString::number(item->type())));
        types << item->type();
        QCOMPARE(copy->type(), item->type());
        // Equal type codes don't prove equal classes, so the dynamic class is compared too.
        QCOMPARE(typeid(*copy).name(), typeid(*item).name());
        QVERIFY(!(copy->flags() & QGraphicsItem::ItemIsSelectable));
        QCOMPARE(copy->data(VtlItemData::Name), item->data(VtlItemData::Name));
        QCOMPARE(copy->data(VtlItemData::Kind), item->data(VtlItemData::Kind));
        QCOMPARE(copy->data(VtlItemData::Addresses), item->data(VtlItemData::Addresses));
        delete copy;
        delete item;
    }
    // A set counts a repeated code once, so this fails when a kind drops out of the list.
    QCOMPARE(types.size(), 21);
}

void TestItemTools::partCloningLeavesStandAloneShapesOut()
{
    for (QGraphicsItem *item : everyCopiedKind()) {
        QGraphicsItem *copy = nullptr;
        ItemTools::clonePartItem(copy, item);
        const bool standAlone = dynamic_cast<QBasicGraphicsItem *>(item) != nullptr;
        // Checks both directions: null for a stand-alone shape, a copy for anything else.
        QCOMPARE(copy == nullptr, standAlone);
        delete copy;
        delete item;
    }
}

// A rectangle class that reports a code without a class.
class OddItem : public QGraphicsRectItem
{
public:
    explicit OddItem(int code) : code(code) {}
    int type() const override { return code; }
    int code;
};

void TestItemTools::uncopiedKindsGiveNull()
{
    QGraphicsSvgItem svg;
    // Starts non-null, so a null afterwards must have been written by the call.
    QGraphicsItem *copy = &svg;
    ItemTools::cloneItem(copy, &svg);
    QCOMPARE(copy, nullptr);
    for (int code : {65557, 65577, 65564}) {
        OddItem odd(code);
        copy = &odd;
        ItemTools::cloneItem(copy, &odd);
        QCOMPARE(copy, nullptr);
    }
    // A class whose type claims a shape it is not.
    OddItem claims(QRectItem::Type);
    // The code says QRectItem but the object is not one, so the code alone must not decide the
    // cast.
    ItemTools::cloneItem(copy, &claims);
    QCOMPARE(copy, nullptr);
}

void TestItemTools::slotsMirrorTheSource()
{
    TestControl control;
    control.addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
    QGraphicsItem *copy = nullptr;
    ItemTools::cloneItem(copy, &control);
    QVERIFY(dynamic_cast<TestControl *>(copy));
    // Unset addresses must stay an invalid QVariant, not become an empty list.
    QVERIFY(!copy->data(VtlItemData::Addresses).isValid());
    delete copy;
}

VTL_TEST_MAIN(TestItemTools)
#include "tst_itemtools.moc"
