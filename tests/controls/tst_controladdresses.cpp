// The PLC addresses a control reads are polled by the compiled project: each control's own
// read address and the touch condition every control carries go into the poll table with the
// data code of a read.
#include "common/testaddress.h"
#include "common/testmain.h"
#include "controls/chart/chartitem.h"
#include "controls/datagroup/datagroupattr.h"
#include "controls/dropdown/dropdownlistitem.h"
#include "controls/flowblock/flowblockitem.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "controls/messagedisplay/messageshowattr.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/picturedisplay/imageitem.h"
#include "core/controlcontext.h"
#include "items/qsimpletextitem.h"
#include "plc/addrtestfixture.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

using TestAddress::plcWord;

// Compiles one control of each listed type inside a small project and looks at which PLC addresses
// end up in the poll table. Each data row carries a function that builds a control, gives it its
// own read address and, through touchOn(), touch address 21, then compiles it. The test body
// supplies the context those functions compile into and reads the table afterwards. The controls
// are gone by then, so only what the compile entered is checked.
void touchOn(QVisableItem *control, int n)
{
    SecurityInfo security = control->securityInfo();
    security.addrTouch = plcWord(n);
    control->setSecurityInfo(security);
}

} // namespace

class TstControlAddresses : public QObject
{
    Q_OBJECT
private slots:
    void readAddressesArePolled_data();
    void readAddressesArePolled();
};

using CompileOf = std::function<void(const ControlContext &)>;
// Qt Test stores column values as QVariant, which needs the function type declared as a metatype.
Q_DECLARE_METATYPE(CompileOf)

void TstControlAddresses::readAddressesArePolled_data()
{
    QTest::addColumn<CompileOf>("compile");
    // Own addresses run from 11 to 18, one per row and all below the touch address 21.
    QTest::addColumn<int>("read");
    QTest::newRow("picture display") << CompileOf([](const ControlContext &c) {
        ImageItem item;
        item.monitorAddress = plcWord(11);
        touchOn(&item, 21);
        item.compileRecord(c, 0);
    }) << 11;
    QTest::newRow("drop-down list") << CompileOf([](const ControlContext &c) {
        DropDownListItem item;
        item.wordAddress = plcWord(12);
        touchOn(&item, 21);
        item.compileRecord(c, 0);
    }) << 12;
    QTest::newRow("flow block") << CompileOf([](const ControlContext &c) {
        FlowBlockItem item;
        FlowBlockParams params = item.flowParams();
        params.triggerAddress = plcWord(13);
        item.setFlowParams(params);
        touchOn(&item, 21);
        item.compileRecord(c, 0);
    }) << 13;
    QTest::newRow("GIF display") << CompileOf([](const ControlContext &c) {
        QStaticPictureItem item;
        item.para.controlAddress = plcWord(14);
        touchOn(&item, 21);
        item.compileRecord(c, 0);
    }) << 14;
    QTest::newRow("message display") << CompileOf([](const ControlContext &c) {
        QMessageShowAttr item;
        // The message control gets a text part named "mText" before it compiles, and the check on
        // error below shows that the compile accepted it.
        auto *text = new QSimpleTextItem(QRectF(0, 0, 80, 20), QString());
        text->setName(QStringLiteral("mText"));
        item.addToGroup(text);
        item.monitorAddress = plcWord(15);
        touchOn(&item, 21);
        QByteArray texts;
        QString error;
        item.compileRecord(c, 0, 0, &texts, &error);
        // Inside the lambda this returns from the lambda only. The failure is still recorded, but
        // the test body carries on.
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }) << 15;
    QTest::newRow("moving track") << CompileOf([](const ControlContext &c) {
        moveTrackItem item;
        MoveTrackAttr attr = item.m_attr;
        // Despite the name, this address is expected among those polled for reading.
        attr.writeAddr = plcWord(16);
        item.setAttributes(attr);
        touchOn(&item, 21);
        item.compileRecord(c, 0);
    }) << 16;
    QTest::newRow("meter") << CompileOf([](const ControlContext &c) {
        ChartItem item;
        // Type 2 makes the compile use the meter's settings, where the monitor address is placed
        // below.
        item.nChartType = 2;
        MeterParams meter = item.meter;
        meter.addrMonitor = plcWord(17);
        item.setMeterParams(meter);
        touchOn(&item, 21);
        item.compileRecord(c, 0);
    }) << 17;
    QTest::newRow("data group") << CompileOf([](const ControlContext &c) {
        QTrendDataGroupAttr item;
        item.m_TriggerAddr = plcWord(18);
        touchOn(&item, 21);
        item.compileRecord(c, 0);
    }) << 18;
}

void TstControlAddresses::readAddressesArePolled()
{
    QFETCH(CompileOf, compile);
    QFETCH(int, read);
    AddrFixture f;
    QVERIFY(f.ready);
    LocalAddressContext addresses;
    addresses.links = AddrFixture::standardLinks();
    LocalControlContext project;
    // The context keeps a pointer, so addresses has to outlive project. Declaring it first ensures
    // that.
    project.addressContext = &addresses;
    compile(project);
    QList<int> numbers;
    for (const PlcAddrTableEntry &e : addresses.table.values(QStringLiteral("PLC1"))) {
        numbers << e.nAddress;
        QCOMPARE(e.nDataCode, 8);
    }
    // The order in which the table returns its entries is not part of the test. Sorted, the list
    // must be exactly the row's address and 21, so a missing, extra or repeated entry fails.
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<int>{read, 21}));
}

VTL_TEST_MAIN(TstControlAddresses)
#include "tst_controladdresses.moc"
