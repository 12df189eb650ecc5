/*
 * Calls the steps of a panel download one by one against a fake panel and checks what reached it.
 * A Link joins a fixture, whose panel keeps the blocks, parts and errors it saw, to a downloadTrd
 * whose information texts are collected in a list. Most tests put a compile file of a chosen size
 * into the fixture, hand over a project, call one step, and then compare its result, the recorded
 * parts and the texts. The project has to be set before the step that reads it, and again after a
 * test changes its copy. Many sizes come in pairs, at a limit and one byte over it.
 */
#include "cataloguemodels.h"
#include "downloadfixture.h"
#include "common/testmain.h"

#include "core/panelmodel.h"
#include "format/transferblock.h"

#include <QSignalSpy>
#include <QtTest>

// The block exchanges, the model rules and the limits of single parts, called directly.
class TestTransferProtocol : public QObject
{
    Q_OBJECT

    // A thread object that talks to the fixture's panel from the test thread.
    struct Link
    {
        // Declared before trd, so the panel exists before the thread object and is destroyed after
        // it.
        DownloadFixture f;
        downloadTrd trd;
        QStringList infos;
        explicit Link(const QString &model = QStringLiteral("RMX043"), bool newPlatform = true)
            : f(newPlatform)
        {
            // The one connect that the fixture makes itself; connectRetry counts on it when it
            // expects connectCalls to be 1.
            f.panel->connect();
            trd.setProject(f.project(model));
            // Steps are called on the thread that owns trd, so the lambda runs inside the emission
            // and a text is in infos as soon as the step returns.
            QObject::connect(&trd, &downloadTrd::information, &trd, [this](const QString &t) { infos << t; });
        }
        void setProject(const DownloadProject &p) { trd.setProject(p); }
    };

private slots:
    // Qt Test runs this before each test function and each data row. connectRetry installs a sleep
    // hook that refers to its own local list, so that hook must not survive into another test.
    void init() { TestEnv::resetSeams(); }

    void blockLayoutIsShared()
    {
        uint8_t block[VTL_XFER_BLOCK_SIZE];
        // A non-zero fill, so the zeros expected at bytes 18 to 31 can only come from the init
        // call.
        memset(block, 0xAA, sizeof block);
        vtl_xfer_block_init(block, VTL_CMD_SEG_END);
        QCOMPARE(QByteArray(reinterpret_cast<char *>(block), 17), QByteArray("VantrelStudioTolp"));
        QCOMPARE(block[17], uint8_t(0x35));
        QCOMPARE(QByteArray(reinterpret_cast<char *>(block) + 18, 14), QByteArray(14, '\0'));
        // Numbers travel as two decimal digits, one to a byte with the tens first: 12 becomes 1, 2
        // and reads back as 1 * 10 + 2.
        vtl_xfer_put_digits(block + 18, 12);
        QCOMPARE(block[18], uint8_t(1));
        QCOMPARE(block[19], uint8_t(2));
        QCOMPARE(vtl_xfer_get_digits(block + 18), 12u);
    }

    void acknowledgements()
    {
        Link l;
        QCOMPARE(l.trd.check_ok(), -1);          // nothing to read
        // The fault is spent by the first end message, which therefore fails; the second one meets
        // a normal acknowledgement.
        l.f.panel->injectFault(FakePanel::RefuseAck, 0x1b);
        QCOMPARE(l.trd.sendDownloadEnd(), false);
        QCOMPARE(l.trd.sendDownloadEnd(), true);

        // On the old platform check_ok reports success without asking the panel, which ackReads
        // staying 0 proves.
        Link old(QStringLiteral("VTL043"), false);
        QCOMPARE(old.trd.check_ok(), 1);
        QCOMPARE(old.f.panel->ackReads, 0);
    }

    void versionAndModelReplies()
    {
        Link l;
        QCOMPARE(l.trd.check_version(), 113);
        l.f.panel->version = -1;
        QCOMPARE(l.trd.check_version(), -1);
        // A reply of 0xFF comes back as -1, the same result a failed query gives. The single code
        // in the list answers the second query as well.
        l.f.panel->modelCodes = {0xFF};
        QCOMPARE(l.trd.check_model(), -1);
        QCOMPARE(l.trd.check_model(), -1);
        QCOMPARE(l.infos.count(QStringLiteral("正在检查版本是否匹配")), 2);

        // A question that does not go out reads no answer.
        Link failed;
        // Each fault hits one write. The panel would have answered 11 and 113, as the repeated
        // calls show, so a -1 here means that no answer was taken.
        failed.f.panel->injectFault(FakePanel::FailBlockWrite, VTL_CMD_CHECK_MODEL);
        failed.f.panel->injectFault(FakePanel::FailBlockWrite, VTL_CMD_CHECK_VERSION);
        QCOMPARE(failed.trd.check_model(), -1);
        QCOMPARE(failed.trd.check_version(), -1);
        QVERIFY(failed.f.panel->blocks.isEmpty());
        QCOMPARE(failed.trd.check_model(), 11);
        QCOMPARE(failed.trd.check_version(), 113);
    }

    // Every model of the catalogue: the codes its panels answer pass the USB model check, the
    // codes next to them do not (a model whose name is not checked takes any).
    void modelCheckOfEveryCatalogueModel()
    {
        TestEnv env;
        QString why;
        const QStringList models = shippedCatalogueModels(env, &why);
        // A floor on the list size, because an empty catalogue would let the loop below pass
        // without checking anything.
        QVERIFY2(models.size() >= 50, qPrintable(why));
        int checked = 0;
        Link l;
        for (const QString &model : std::as_const(models)) {
            const bool newPlatform = PanelModel::isNewPlatform(model);
            l.setProject(l.f.project(model));
            const QList<int> codes = PanelModel::panelCodes(model, newPlatform);
            // Wrong codes to try: both ends of a byte and the neighbours of each valid code, so 12
            // adds 11 and 13. A neighbour that is itself valid for the model is skipped below.
            QList<int> others{0, 255};
            for (int code : codes)
                others << code - 1 << code + 1;
            for (int code : codes)
                QVERIFY2(!l.trd.checkModelCode(code, QStringLiteral("X"), false), qPrintable(model));
            for (int code : std::as_const(others)) {
                // checkModelCode returns true for a mismatch. A model without codes is expected to
                // return false for whatever the panel answers.
                if (!codes.contains(code))
                    QVERIFY2(l.trd.checkModelCode(code, QStringLiteral("X"), false) == !codes.isEmpty(),
                             qPrintable(QStringLiteral("%1 %2").arg(model).arg(code)));
            }
            checked += codes.isEmpty() ? 0 : 1;
        }
        // Guards against panelCodes returning empty lists, with which the mismatch side would
        // never be tested.
        QVERIFY(checked >= 30);
    }

    void modelQueryCarriesThePassword_data()
    {
        QTest::addColumn<bool>("needUpload");
        QTest::addColumn<bool>("highLevel");
        QTest::addColumn<bool>("uploadPwd");
        QTest::addColumn<QByteArray>("params");
        // The expected bytes are a flag and ten characters. The literal is split because a hex
        // escape runs on over following hex digits and would swallow the letters a to f.
        QTest::newRow("upload password") << false << false << true << QByteArray("\x01" "abcdefghij", 11);
        // The flag is set but the ten password bytes stay zero.
        QTest::newRow("high level only") << true << true << false << QByteArray(11, '\0').replace(0, 1, "\x01");
        QTest::newRow("none") << true << false << false << QByteArray(11, '\0');
    }

    void modelQueryCarriesThePassword()
    {
        QFETCH(bool, needUpload);
        QFETCH(bool, highLevel);
        QFETCH(bool, uploadPwd);
        QFETCH(QByteArray, params);
        Link l;
        DownloadProject p = l.f.project();
        p.needUpload = needUpload;
        p.highLevelPassword = highLevel;
        p.uploadPassword = uploadPwd;
        // Twelve characters for a field of ten: k and l must not appear in the block.
        p.uploadPasswordText = QStringLiteral("abcdefghijkl");
        l.setProject(p);
        QCOMPARE(l.trd.check_model(), 11);
        // Byte 18 is where the parameters begin, after the 17 byte tag and the command byte.
        QCOMPARE(l.f.panel->blocks.last().mid(18, 11), params);
        QCOMPARE(l.f.panel->errors, QStringList());
    }

    void connectRetry()
    {
        Link l;
        // Already connected, so the retry succeeds without another connect call.
        QCOMPARE(l.trd.usbConnectRetry(), 1);
        QCOMPARE(l.f.panel->connectCalls, 1);      // the fixture's own connect only

        DownloadFixture none;
        // With -1 the panel never shows up, and the retry runs through all its attempts.
        none.panel->connectAfter = -1;
        QList<int> sleeps;
        // Records the pauses instead of waiting for them; fifty of 100 ms would cost five seconds.
        PanelTransports::setRetrySleep([&](int ms) { sleeps << ms; });
        downloadTrd trd;
        trd.setProject(none.project());
        QCOMPARE(trd.usbConnectRetry(), 0);
        QCOMPARE(none.panel->connectCalls, 50);
        QCOMPARE(none.panel->initCalls, 50);
        // Two clears for each attempt, against one init and one connect. The pause follows the
        // last attempt too, hence fifty entries of 100.
        QCOMPARE(none.panel->clearCalls, 100);
        QCOMPARE(sleeps, QList<int>(50, 100));
    }

    // A panel that shows up at the last of the fifty attempts is connected; one that would take
    // a fifty-first is not.
    void connectRetryToItsLastAttempt_data()
    {
        // connectAfter counts the attempts that fail first: 49 failures leave the fiftieth to
        // succeed, while 50 would need one more than the retry makes.
        QTest::addColumn<int>("connectAfter");
        QTest::addColumn<int>("connected");
        QTest::addColumn<int>("attempts");
        QTest::newRow("at the first attempt") << 0 << 1 << 1;
        QTest::newRow("at the last attempt") << 49 << 1 << 50;
        QTest::newRow("one attempt too late") << 50 << 0 << 50;
    }

    void connectRetryToItsLastAttempt()
    {
        QFETCH(int, connectAfter);
        QFETCH(int, connected);
        QFETCH(int, attempts);
        DownloadFixture f;
        f.panel->connectAfter = connectAfter;
        downloadTrd trd;
        trd.setProject(f.project());
        QCOMPARE(trd.usbConnectRetry(), connected);
        QCOMPARE(f.panel->connectCalls, attempts);
    }

    void controlRecordsBySize_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<int>>("segments");
        // Segments hold 524288 bytes: 1200000 less two full ones leaves 151424. The limit is four
        // full segments, 2097152, and an empty list stands for a refused file.
        QTest::newRow("three segments") << 1200000 << QList<int>{524288, 524288, 151424};
        QTest::newRow("at the limit") << 2097152 << QList<int>{524288, 524288, 524288, 524288};
        QTest::newRow("one byte over") << 2097153 << QList<int>{};
    }

    void controlRecordsBySize()
    {
        QFETCH(int, size);
        QFETCH(QList<int>, segments);
        Link l;
        l.f.put(QStringLiteral("compile/ControlPara.dat"), size, 2);
        QCOMPARE(l.trd.downloadControlPara(), !segments.isEmpty());
        const auto parts = l.f.panel->partsOf(0x0b);
        QCOMPARE(parts.size(), segments.size());
        for (int i = 0; i < parts.size(); ++i) {
            // Each segment goes out in a single write, and its block carries the segment's index
            // as two digits from byte 18.
            QCOMPARE(parts[i].writeSizes, QList<int>{segments[i]});
            QCOMPARE(vtl_xfer_get_digits(reinterpret_cast<const uint8_t *>(parts[i].block.constData()) + 18),
                     unsigned(i));
        }
        if (segments.isEmpty())
            QVERIFY(l.infos.contains(QStringLiteral("控件数目过多，下位无法支持，请适当删除")));
        QCOMPARE(l.f.panel->errors, QStringList());
    }

    void modelCheck_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("code");
        QTest::addColumn<bool>("mismatch");
        QTest::newRow("RMX035 12") << "RMX035" << 12 << false;
        QTest::newRow("RMX035 11") << "RMX035" << 11 << true;
        QTest::newRow("RMX032 10") << "RMX032" << 10 << false;
        // The H at the end matters: RMX050H refuses the 16 that RMX050 takes, and wants 17.
        QTest::newRow("RMX050H 16") << "RMX050H" << 16 << true;
        QTest::newRow("RMX050H 17") << "RMX050H" << 17 << false;
        QTest::newRow("RMX050 16") << "RMX050" << 16 << false;
        // A model the check does not cover accepts the code whatever it is, here 3.
        QTest::newRow("new 070 not covered") << "RMXW070" << 3 << false;
        QTest::newRow("RMX070 15") << "RMX070" << 15 << false;
        // -1 is what check_model returns when the query fails, so a failed query counts as a
        // mismatch.
        QTest::newRow("failed query") << "RMX043" << -1 << true;
        QTest::newRow("VTL043 110") << "VTL043" << 110 << false;
        QTest::newRow("VTL043 115") << "VTL043" << 115 << true;
        QTest::newRow("VTL035 105") << "VTL035" << 105 << false;
        QTest::newRow("old not covered") << "VTL050" << 1 << false;
    }

    void modelCheck()
    {
        QFETCH(QString, model);
        QFETCH(int, code);
        QFETCH(bool, mismatch);
        Link l(model, Project::modelFamily(model) != 0);
        QSignalSpy err(&l.trd, &downloadTrd::downloadErrInfo);
        // The silent form comes first: the spy and infos accumulate, so anything it reported would
        // upset the counts taken after the second call.
        QCOMPARE(l.trd.checkModelCode(code, QStringLiteral("X"), false), mismatch);
        QCOMPARE(err.size(), 0);
        QCOMPARE(l.trd.checkModelCode(code, QStringLiteral("X")), mismatch);
        QCOMPARE(err.size(), mismatch ? 1 : 0);
        if (mismatch) {
            QCOMPARE(err[0][0].toString(), model);
            QCOMPARE(err[0][1].toInt(), code);
            // The caller's prefix and the code joined, and no other text, which also shows that
            // the silent call added none.
            QCOMPARE(l.infos, QStringList{QStringLiteral("X") + QString::number(code)});
        }
    }

    void driverFilesAndScreenCounts()
    {
        Link l(QStringLiteral("RMX070"));
        DownloadProject p = l.f.project(QStringLiteral("RMX070"));
        DownloadProject::LinkDevice second{true, QStringLiteral("M2"), QStringLiteral("D2")};
        p.links << second;
        l.setProject(p);
        // On this model the first link's driver ends in .vs1 and later ones in .vs2, in the order
        // of the links.
        QCOMPARE(l.trd.driverFileList(), (QStringList{QStringLiteral("Link/serial_asp/Maker/Drv_Small.vs1"),
                                                      QStringLiteral("Link/serial_asp/Second/Plc2_Small.vs2"),
                                                      QStringLiteral("Link/serial_asp/M2/D2_Small.vs2")}));
        QCOMPARE(l.trd.maxScreensForModel(), 67);

        p = l.f.project(QStringLiteral("VTL043"));
        p.links.prepend(p.links.first());
        // Only the first link's driver is listed afterwards, although M2, which has a device,
        // follows the one switched off here.
        p.links[1].hasDevice = false;
        p.links << second;
        l.setProject(p);
        QCOMPARE(l.trd.driverFileList(), QStringList{QStringLiteral("Link/serial/Maker/Drv.vs1")});
        QCOMPARE(l.trd.maxScreensForModel(), 200);
        p.modelName = QStringLiteral("Q7102");
        l.setProject(p);
        QCOMPARE(l.trd.maxScreensForModel(), 67);
        // USB takes the "_Small" drivers on "050H" too (the serial line does not).
        p.modelName = QStringLiteral("VTL050H");
        l.setProject(p);
        QCOMPARE(l.trd.driverFileList(), QStringList{QStringLiteral("Link/serial/Maker/Drv_Small.vs1")});
    }

    void backgroundPictures()
    {
        Link l(QStringLiteral("RMX035"));
        // Six segments of 524288 bytes and 65536 more, the largest file this model takes. The
        // seventh part has index 6, so its digits are 0 and 6.
        l.f.put(QStringLiteral("compile/SheetPixel.dat"), 3211264, 5);
        QVERIFY(l.trd.downloadSheetPixel());
        QCOMPARE(l.f.panel->partsOf(0x0f).size(), 7);
        QCOMPARE(l.f.panel->partsOf(0x0f).last().block.mid(18, 2), QByteArray::fromHex("0006"));

        l.f.put(QStringLiteral("compile/SheetPixel.dat"), 3211265, 5);
        QVERIFY(!l.trd.downloadSheetPixel());
        QVERIFY(l.infos.contains(QStringLiteral("超过页面最大内存限制，下位无法支持，请适当删除控件")));
        // Parts accumulate over the test; still 7 means the refused file sent nothing.
        QCOMPARE(l.f.panel->partsOf(0x0f).size(), 7);

        Link big;
        big.f.put(QStringLiteral("compile/SheetPixel.dat"), 1000, 5);
        DownloadProject p = big.f.project();
        // One byte over 524288. The length noted for the screen decides, since the file itself has
        // only 1000 bytes.
        p.screens[1].sheetPictureLength = 524289;
        big.setProject(p);
        QVERIFY(!big.trd.downloadSheetPixel());
        QCOMPARE(big.infos.last(), QStringLiteral("下载页面信息1:画面1页面图像占用内存过多，下位无法支持，请更换背景图"));
        QVERIFY(big.f.panel->parts.isEmpty());

        // Old platform: a short file leaves later screens only their padding.
        Link old(QStringLiteral("VTL043"), false);
        old.f.put(QStringLiteral("compile/SheetPixel.dat"), 480 * 272 * 2 + 10, 5);
        QVERIFY(old.trd.downloadSheetPixel());
        const auto parts = old.f.panel->partsOf(0x0f);
        QCOMPARE(parts.size(), 2);
        // One part for each screen, with 8192 bytes of padding after its picture. The first takes
        // its full 261120 bytes, and the second gets the 10 that are left.
        QCOMPARE(parts[0].data.size(), 480 * 272 * 2 + 8192);
        QCOMPARE(parts[1].data.size(), 10 + 8192);
        QCOMPARE(old.infos.count(QStringLiteral("下载页面信息")), 2);
    }

    // The whole picture files of a small screen ("024", "028", "032", "035" in the name) are held
    // to its memory, whatever its series; a size written out ("3.5") is no such screen.
    void smallScreensHoldTheirWholeFileLimits_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("small");
        QTest::newRow("RMX035") << "RMX035" << true;
        QTest::newRow("PD301-3.5A") << "PD301-3.5A" << false;
        // The match is on digits anywhere in the name: "028" sits inside 4028, while "3.5" does
        // not contain "035".
        QTest::newRow("GX4028F") << "GX4028F" << true;
        QTest::newRow("PLW032") << "PLW032" << true;
        QTest::newRow("PD301-4.3A") << "PD301-4.3A" << false;
    }

    void smallScreensHoldTheirWholeFileLimits()
    {
        QFETCH(QString, model);
        QFETCH(bool, small);
        Link l(model);
        // One byte more than the size backgroundPictures sends on RMX035, so a small screen
        // refuses it and others send it.
        l.f.put(QStringLiteral("compile/SheetPixel.dat"), 3211265, 5);
        l.f.put(QStringLiteral("compile/ControlPixel.dat"), 3735553, 4);
        QCOMPARE(l.trd.downloadSheetPixel(), !small);
        QCOMPARE(l.trd.downloadControlPixel(), !small);
        QCOMPARE(l.infos.contains(QStringLiteral("超过页面最大内存限制，下位无法支持，请适当删除控件")), small);
        QCOMPARE(l.infos.contains(QStringLiteral("超过控件图像最大限制，下位无法支持，请适当删除")), small);
        QCOMPARE(l.f.panel->partsOf(0x0f).isEmpty(), small);
        QCOMPARE(l.f.panel->partsOf(0x10).isEmpty(), small);
    }

    void controlPictureLimits_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("dataLogs");
        QTest::addColumn<quint32>("bytes");
        QTest::addColumn<bool>("sent");
        QTest::newRow("large, no logs, at limit") << "RMX070" << false << 1507328u << true;
        QTest::newRow("large, no logs, over") << "RMX070" << false << 1507329u << false;
        // Data logs lower the limit on this model: 983041 is refused here, though 1507328 passes
        // without logs. RMX043 takes 1638400 even with logs.
        QTest::newRow("large, logs, over") << "RMX070" << true << 983041u << false;
        QTest::newRow("other, logs, at limit") << "RMX043" << true << 1638400u << true;
    }

    void controlPictureLimits()
    {
        QFETCH(QString, model);
        QFETCH(bool, dataLogs);
        QFETCH(quint32, bytes);
        QFETCH(bool, sent);
        Link l(model);
        l.f.put(QStringLiteral("compile/ControlPixel.dat"), 1000, 4);
        DownloadProject p = l.f.project(model);
        p.hasDataLogs = dataLogs;
        // The limit is held against the bytes noted for the screen, not the 1000 byte file, which
        // would fit anywhere.
        p.screens[0].screenControlBytes = bytes;
        l.setProject(p);
        QCOMPARE(l.trd.downloadControlPixel(), sent);
        QCOMPARE(l.f.panel->partsOf(0x10).size(), sent ? 1 : 0);
        if (!sent)
            QCOMPARE(l.infos.last(), QStringLiteral("第0个页面: 画面0,控件占用内存过多，下位无法支持，请适当删除"));
    }

    void oldPlatformScreenCount()
    {
        Link l(QStringLiteral("VTL070"), false);
        DownloadProject p = l.f.project(QStringLiteral("VTL070"));
        // One screen more than the 67 allowed. The count is checked before anything is sent, so
        // the panel has seen no block.
        p.screens.resize(68);
        l.setProject(p);
        QVERIFY(!l.trd.downloadControlPixel());
        QCOMPARE(l.infos.last(), QStringLiteral("此型号最大支持页面数为:67"));
        QVERIFY(l.f.panel->blocks.isEmpty());
    }

    void fontFiles_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("chunk");
        QTest::newRow("RMX050") << "RMX050" << "Firmware/HZ_Small.bin" << 262144;
        QTest::newRow("RMX050H") << "RMX050H" << "Firmware/HZ.bin" << 524288;
        QTest::newRow("old 043") << "VTL043" << "Firmware/HZ.bin" << 524288;
    }

    void fontFiles()
    {
        QFETCH(QString, model);
        QFETCH(QString, file);
        QFETCH(int, chunk);
        Link l(model, Project::modelFamily(model) != 0);
        const QByteArray data = l.f.put(file, 600000, 6);
        QVERIFY(l.trd.downloadFont());
        const auto parts = l.f.panel->partsOf(0x18);
        // Both chunk sizes are below 600000, so the first write is a full chunk. The payload
        // comparison then shows that the parts join up to the whole file.
        QCOMPARE(parts.first().writeSizes, QList<int>{qMin(chunk, 600000)});
        QCOMPARE(l.f.panel->payload(0x18), data);

        DownloadProject p = l.f.project(model);
        // With option 0 there is no font to send: the step succeeds and says nothing.
        p.fontOption = 0;
        l.setProject(p);
        l.infos.clear();
        QVERIFY(l.trd.downloadFont());
        QVERIFY(l.infos.isEmpty());
    }

    void macroLimits()
    {
        Link l(QStringLiteral("Q7102"));
        // No macro file exists yet, which counts as success with a text and not as a failure.
        QVERIFY(l.trd.downloadMarcoRun());
        QVERIFY(l.infos.contains(QStringLiteral("没有宏指令")));
        // One byte over 146 KiB. Q7102 refuses it, while the default model sends the same file
        // whole.
        l.f.put(QStringLiteral("compile/MarcoRun.dat"), 149505, 1);
        QVERIFY(!l.trd.downloadMarcoRun());
        Link other;
        other.f.put(QStringLiteral("compile/MarcoRun.dat"), 149505, 1);
        QVERIFY(other.trd.downloadMarcoRun());
        QCOMPARE(other.f.panel->payload(0x1d).size(), 149505);
    }
};

VTL_TEST_GUILESS_MAIN(TestTransferProtocol)
#include "tst_transferprotocol.moc"
