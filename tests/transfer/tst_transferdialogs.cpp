// The firmware upgrade, upload and version query dialogs, and the firmware compatibility rule.
#include "fakepanel.h"
#include "common/testmain.h"
#include "serialfixture.h"

#include "common/filesizelimit.h"
#include "core/gbtext.h"
#include "core/globals.h"
#include "core/lastfolder.h"
#include "core/vtldialogs.h"
#include "format/transferblock.h"
#include "transfer/currentversiondlg.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/firmwarecheck.h"
#include "transfer/upgradedlg.h"
#include "transfer/uploaddlg.h"
#include "transfer/uploadtrd.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

namespace {

// Finds a widget by its object name. A miss is logged with the name and gives null, so the log
// tells which child was missing.
template <typename T>
T *child(QObject *parent, const char *name)
{
    T *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no child %s", name);
    return found;
}

// Lowest byte first, as the blocks carry it: 4000 is 0x0FA0 and becomes A0 0F 00 00.
QByteArray le32Transferdialogs(quint32 v)
{
    QByteArray b(4, '\0');
    vtl_xfer_put_le32(reinterpret_cast<uint8_t *>(b.data()), v);
    return b;
}


// A USB panel that holds a project archive behind an upload password, or answers the
// version query with a text.
class UploadPanel : public PanelTransport
{
public:
    QByteArray archive;
    QByteArray password;   // the panel's bytes; empty: no password asked
    // Left empty, the panel takes the version query and stays silent.
    QByteArray versionReply;
    // Makes a write report 0 and leave no trace in writes, like a block that never went out.
    bool refusesWrites = false;
    // The accepted blocks in the order they came, for tests that look at what the panel was sent.
    QVector<QByteArray> writes;
    int acks = 0;

    // Plays the panel's side of the protocol. A reply is queued during the write itself, so the
    // read that follows finds it at once and no thread or delay is needed.
    int writeRaw(const char *data, int length) override
    {
        if (refusesWrites)
            return 0;
        // A copy, because the caller's buffer need not outlive the call.
        const QByteArray bytes(data, length);
        writes << bytes;
        switch (quint8(bytes.at(VTL_XFER_OFF_CMD))) {
        case VTL_CMD_UPLOAD_PROJECT:
            replies << FakePanel::tagBlock(password.isEmpty() ? VTL_XFER_NO_PASSWORD : VTL_XFER_NEED_PASSWORD);
            // Without a password the archive follows the answer directly; with one it is held back
            // until the check below succeeds.
            if (password.isEmpty())
                queueArchive();
            break;
        case VTL_CMD_CHECK_PASSWORD: {
            // The password is cut to the field's length and filled up with zeros, and the whole
            // field is compared. A typed password that only begins like the right one is therefore
            // refused.
            QByteArray expected = password.left(VTL_XFER_PASSWORD_LEN);
            expected.append(QByteArray(VTL_XFER_PASSWORD_LEN - expected.size(), '\0'));
            const bool right = bytes.mid(18, VTL_XFER_PASSWORD_LEN) == expected;
            // A wrong password gets the same answer as the first request, which asks the studio to
            // try again; no archive block is queued.
            replies << FakePanel::tagBlock(right ? VTL_XFER_NO_PASSWORD : VTL_XFER_NEED_PASSWORD);
            if (right)
                queueArchive();
            break;
        }
        case VTL_CMD_VERSION_QUERY:
            // No reply is queued when there is no text, so the next read returns 0.
            if (!versionReply.isEmpty())
                replies << versionReply;
            break;
        case VTL_CMD_ACK:
            ++acks;
            break;
        }
        return 1;
    }
    // Hands out one queued reply per call. When the buffer is smaller than the reply, the rest is
    // dropped and not kept for the next read.
    int readRaw(char *buffer, int size) override
    {
        // Returns 0 at once where a real line would wait for its timeout.
        if (replies.isEmpty())
            return 0;
        const QByteArray reply = replies.takeFirst();
        const int n = qMin(size, int(reply.size()));
        memcpy(buffer, reply.constData(), size_t(n));
        return n;
    }
    void clearOutBuffer() override {}
    // Changes the flag and nothing else; replies already queued stay there.
    void disconnect() override { connected = false; }
    void connect() override { connected = true; }
    int isConnected() override { return connected ? 1 : 0; }
    void init() override {}

private:
    // Size and archive, the end marker in the block after them, zero blocks up to the count
    // the studio reads.
    void queueArchive()
    {
        // The archive's length in four bytes, highest byte first, goes ahead of the data in the
        // same block, so the first block holds 28 bytes of archive.
        QByteArray stream(4, '\0');
        vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(stream.data()), quint32(archive.size()));
        stream += archive;
        // Fills the last data block. The outer remainder keeps a full block from growing: 28
        // archive bytes make 32 with the size, and 32 - 0 is reduced to 0.
        stream.append(QByteArray((32 - stream.size() % 32) % 32, '\0'));
        stream += QByteArray("CONFIGUREFINISH01234").leftJustified(32, '\0');
        // For 1000 bytes: size and data fill 1024, the marker makes 1056, and (1000 + 160 + 31) /
        // 32 gives 37 blocks or 1184 bytes, so four zero blocks follow. An empty archive still
        // makes five blocks.
        const qsizetype blocks = (archive.size() + 160 + 31) / 32;
        stream.append(QByteArray(qMax<qsizetype>(0, blocks * 32 - stream.size()), '\0'));
        for (qsizetype at = 0; at < stream.size(); at += 32)
            replies << stream.mid(at, 32);
    }

    QList<QByteArray> replies;
    bool connected = false;
};

// Installs one panel for both platforms for as long as the object lives. The destructor takes it
// out even when a check leaves the test early.
struct UsbPanels
{
    explicit UsbPanels(std::shared_ptr<PanelTransport> panel)
    {
        PanelTransports::setTransport(PanelTransports::NewPlatform, panel);
        PanelTransports::setTransport(PanelTransports::OldPlatform, panel);
        // Retries then cost no time, so a test can run through all connection attempts.
        PanelTransports::setRetrySleep([](int) {});
    }
    ~UsbPanels()
    {
        PanelTransports::setTransport(PanelTransports::NewPlatform, nullptr);
        PanelTransports::setTransport(PanelTransports::OldPlatform, nullptr);
        PanelTransports::setRetrySleep({});
    }
};

// The dialogs read the open project through the transfer hooks they are handed.
struct ProjectHook
{
    // The project is captured by value: changes a test makes to its own copy afterwards do not
    // reach the dialog. The other hooks stay unset.
    explicit ProjectHook(const DownloadProject &project) { hooks.project = [project] { return project; }; }
    TransferHooks hooks;
};

} // namespace

// The dialogs run here against panels played in the test: SerialFixture's for the COM port,
// FakePanel or UploadPanel for USB. Each test sets up its panel, builds the dialog or thread,
// presses the buttons and then compares the status text, the blocks the panel got and the
// remembered file. Boxes are recorded and answered Yes.
class TstTransferDialogs : public QObject
{
    Q_OBJECT

    QList<VtlDialogs::BoxRequest> boxes;

private slots:
    void init()
    {
        // Comes first, since it would otherwise undo the answerer installed below.
        TestEnv::resetSeams();
        boxes.clear();
        VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &request) {
            boxes << request;
            return int(QMessageBox::Yes);
        });
        // With nothing remembered, the upgrade dialog proposes the model's own firmware, which
        // several tests rely on.
        LastFolder::set(QString());
    }

    void compatibility_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");

        // Three results, not two: NoRule means that no size known to the rule was found in the
        // model, which differs from a refused file.
        const int accept = FirmwareCheck::Accept, reject = FirmwareCheck::Reject, none = FirmwareCheck::NoRule;
        QTest::newRow("RMX035 right code") << "RMX035" << 1 << "D:\\fw\\RMX035.bin" << 14 << accept;
        QTest::newRow("RMX035 wrong code") << "RMX035" << 1 << "D:\\fw\\RMX035.bin" << 11 << reject;
        // Here the code 255 of a silent panel is refused, while the PD301 4.3 row below accepts
        // it.
        QTest::newRow("RMX035 no answer") << "RMX035" << 1 << "D:\\fw\\RMX035.bin" << 255 << reject;
        // "050" occurs in the H file's name too, so the rule has to look at the letter after it;
        // the code alone would have been right.
        QTest::newRow("RMX050 given H firmware") << "RMX050" << 1 << "D:\\fw\\RMX050H.bin" << 16 << reject;
        QTest::newRow("RMX050 plain") << "RMX050" << 1 << "D:\\fw\\RMX050.bin" << 16 << accept;
        QTest::newRow("RMX050H") << "RMX050H" << 1 << "D:\\fw\\RMX050H.bin" << 17 << accept;
        QTest::newRow("PLW050") << "PLW050" << 5 << "D:\\fw\\PLW050.bin" << 16 << accept;
        QTest::newRow("PLW050 code of H") << "PLW050" << 5 << "D:\\fw\\PLW050.bin" << 17 << reject;
        QTest::newRow("PD301 4.3 code 11") << "PD301-4.3A" << 4 << "RMX043.bin" << 11 << accept;
        QTest::newRow("PD301 4.3 no answer") << "PD301-4.3A" << 4 << "RMX043.bin" << 255 << accept;
        QTest::newRow("PD301 4.3 code 15") << "PD301-4.3A" << 4 << "RMX043.bin" << 15 << reject;
        QTest::newRow("PD301 7.0 code 11") << "PD301-7.0A" << 4 << "RMX070.bin" << 11 << reject;
        // The file name says nothing about the size; the folder name 043 is what makes the match,
        // so the whole path is searched.
        QTest::newRow("VTL043 folder counts") << "VTL043" << 0 << "C:\\043\\any.bin" << 0 << accept;
        QTest::newRow("VTL043 other size") << "VTL043" << 0 << "C:\\fw\\RMX035.bin" << 0 << reject;
        QTest::newRow("MOVA without a size") << "MOVA100" << 2 << "MOVA035.bin" << 14 << none;
        // The S model accepts the E model's file, as both fall under the same row.
        QTest::newRow("Q7102S takes the Q71 row") << "Q7102S" << 6 << "Q7102E.bin" << 15 << accept;
        QTest::newRow("HTB070") << "HTB070" << 7 << "HTB070P.bin" << 15 << accept;
        QTest::newRow("GX4043F") << "GX4043F" << 3 << "GX4043F.bin" << 11 << accept;
    }

    // Every family and size the rule knows: its file with the code its panel answers is taken,
    // the same file with the code next to it (a panel of another size) is not.
    void compatibilityOfEveryRow_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        const int accept = FirmwareCheck::Accept, reject = FirmwareCheck::Reject;
        const int any = -1;   // a rule that asks no code: a file of another size is refused instead
        // One entry per model with a file and the code its panel answers. Some files come from
        // another series, such as RMXAL_024.bin for PLW024. PD301 is kept out because a code
        // raised by one need not be the one its rules refuse.
        const struct { const char *model; int family; const char *file; int code; } rows[] = {
            {"VTL035", 0, "Vantrel035W01.bin", any}, {"VTL043", 0, "VTL043.bin", any}, {"VTL070", 0, "Vantrel070.bin", any},
            {"RMX035", 1, "RMX035.bin", 14},  {"RMX043", 1, "RMXAL_043.bin", 11}, {"RMX024", 1, "RMX024.bin", 18},
            {"RMX028", 1, "RMXAL_028.bin", 19}, {"RMX032", 1, "RMX032.bin", 10}, {"RMX050H", 1, "RMXAL_050H.bin", 17},
            {"RMX050", 1, "RMXAL_050.bin", 16}, {"RMX070", 1, "RMX070.bin", 15},
            {"MOVA035", 2, "MOVA035.bin", 14}, {"MOVA043", 2, "MOVAAL_043.bin", 11}, {"MOVA070", 2, "MOVA070.bin", 15},
            {"GX4035F", 3, "GX4035F.bin", 14}, {"GX4043F", 3, "GX4043F.bin", 11}, {"GX4070F", 3, "GX4070F.bin", 15},
            {"PLW035", 5, "PLW035.bin", 14},  {"PLW043", 5, "PLWAL_043.bin", 11}, {"PLW024", 5, "RMXAL_024.bin", 18},
            {"PLW028", 5, "PLW028.bin", 19},  {"PLW032", 5, "RMX032.bin", 10},    {"PLW050H", 5, "PLW050H.bin", 17},
            {"PLW050", 5, "RMXAL_050.bin", 16}, {"PLW070", 5, "PLWAL_070.bin", 15},
            {"Q7035E", 6, "Q7035E.bin", 14}, {"Q7043S", 6, "Q7043E.bin", 11}, {"Q7070E", 6, "Q7070S.bin", 15},
            {"Q7102E", 6, "Q7102S.bin", 15}, {"HTB043P", 7, "HTB043P.bin", 11}, {"HTB070P", 7, "HTB070P.bin", 15},
        };
        // Makes two data rows of each entry, one to accept and one to refuse, so a rule that
        // accepted everything would fail.
        for (const auto &row : rows) {
            const QString path = QStringLiteral("D:\\fw\\") + QLatin1String(row.file);
            QTest::addRow("%s, its file", row.model) << row.model << row.family << path << (row.code == any ? 0 : row.code)
                                                     << accept;
            // The refused row changes one thing. RMX035 expects 14 and is tried with 15, the code
            // of RMX070, with the same file; where no code is asked, the file changes to
            // RMX024.bin.
            if (row.code == any)
                QTest::addRow("%s, another size", row.model) << row.model << row.family << "D:\\fw\\RMX024.bin" << 0
                                                             << reject;
            else
                QTest::addRow("%s, code %d", row.model, row.code + 1) << row.model << row.family << path << row.code + 1
                                                                     << reject;
        }
        // PD301: the 3.5-inch rule takes any code, the others refuse one code each.
        QTest::newRow("PD301 3.5, any code") << "PD301-3.5A" << 4 << "RMX035.bin" << 255 << accept;
        QTest::newRow("PD301 7.0, code 15") << "PD301-7.0A" << 4 << "RMX070.bin" << 15 << accept;
        QTest::newRow("PD301 7.0, its file under another name") << "PD301-7.0A" << 4 << "RMX043.bin" << 15 << reject;
    }

    // Qt pairs a test with its data by name, so this slot exists for the second table. QFETCH
    // inside compatibility() reads the row that is running now.
    void compatibilityOfEveryRow() { compatibility(); }

    void compatibility()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        QFETCH(QString, path);
        QFETCH(int, code);
        QFETCH(int, result);
        QCOMPARE(int(FirmwareCheck::check(model, family, path, code)), result);
    }

    // The serial rule gets no panel code, so the model and the path alone decide.
    void serialRuleAndDefaults_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("result");
        const int accept = FirmwareCheck::Accept, reject = FirmwareCheck::Reject, none = FirmwareCheck::NoRule;
        QTest::newRow("043") << "VTL043" << "D:\\fw\\RMX043.bin" << accept;
        QTest::newRow("043 given 035") << "VTL043" << "D:\\fw\\RMX035.bin" << reject;
        // The size may be written with a dot and stand in the folder name: "4.3" counts for 043.
        QTest::newRow("folder token") << "VTL043" << "D:\\release-4.3\\panel.bin" << accept;
        // A second spelling of a size: 701 in the file is accepted for a 070 model.
        QTest::newRow("070 and 701") << "VTL070" << "D:\\fw\\P701.bin" << accept;
        // The model holds two sizes. 035 is tried first and settles the rule, so the 043 file is
        // refused although 043 also occurs in the model.
        QTest::newRow("035 before 043") << "X035-043" << "D:\\fw\\RMX043.bin" << reject;
        QTest::newRow("no token") << "VTLXYZ" << "D:\\fw\\RMX043.bin" << none;
    }

    void serialRuleAndDefaults()
    {
        QFETCH(QString, model);
        QFETCH(QString, path);
        QFETCH(int, result);
        QCOMPARE(int(FirmwareCheck::checkSerial(model, path)), result);
    }

    void defaultFirmware()
    {
        // Several series share the RMX files, such as GX4028F with RMX028.bin, while the Q7102
        // models have their own. A model without a known size, such as X4.5, gives an empty path.
        const struct { const char *model; const char *file; } rows[] = {
            {"RMX024", "Firmware/RMX024.bin"}, {"RMX043", "Firmware/RMX043.bin"}, {"VTL070", "Firmware/RMX070.bin"},
            {"Q7102S", "Firmware/Q7102S.bin"}, {"Q7102E", "Firmware/Q7102E.bin"}, {"Q7100", ""},
            {"RMX050H", "Firmware/RMX050H.bin"}, {"RMX050", "Firmware/RMX050.bin"}, {"ABC", ""},
            {"GX4028F", "Firmware/RMX028.bin"}, {"PLW032", "Firmware/RMX032.bin"}, {"PD301-3.5A", "Firmware/RMX035.bin"},
            {"X5.0H", "Firmware/RMX050H.bin"}, {"X4.5", ""},
        };
        for (const auto &row : rows)
            QCOMPARE(FirmwareCheck::defaultFirmware(QLatin1String(row.model)), QString::fromLatin1(row.file));
    }

    void forms()
    {
        SerialFixture f(1);
        ProjectHook hook(f.project());
        UpGradeDlg upgrade(hook.hooks);
        QCOMPARE(upgrade.size(), QSize(594, 300));
        for (const char *name : {"groupBox", "UpGradeBtn", "FilePathBTN", "EditFileName", "label_2", "label",
                                 "USB_radioButton", "Serial_radioButton_2", "Serial_label_3", "Serial_comboBox"})
            QVERIFY2(upgrade.findChild<QWidget *>(QLatin1String(name)), name);
        auto *ports = child<QComboBox>(&upgrade, "Serial_comboBox");
        QCOMPARE(ports->count(), 20);
        // The list starts at COM1, so index 4 is COM5.
        QCOMPARE(ports->itemText(4), QStringLiteral("COM5"));
        QVERIFY(child<QRadioButton>(&upgrade, "USB_radioButton")->isChecked());
        // The model's own firmware, absolute, until another is remembered.
        QCOMPARE(child<QLineEdit>(&upgrade, "EditFileName")->text(),
                 QDir::toNativeSeparators(f.env.path(QStringLiteral("Firmware/RMX043.bin"))));
        // The remembered path stays relative to the program folder; the edit field shows the
        // absolute form of it.
        QCOMPARE(LastFolder::get(), QStringLiteral("Firmware/RMX043.bin"));

        QUpLoadDlgEx upload;
        for (const char *name : {"radioButton", "label_2", "modelSelection_comboBox", "label", "edit_path", "btn_find",
                                 "groupBox", "progressBar", "label_msg", "btn_start", "btn_close"})
            QVERIFY2(upload.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(upload.sModelName, QStringLiteral("RMX"));
        child<QComboBox>(&upload, "modelSelection_comboBox")->setCurrentIndex(1);
        // The selection drives both members: index 0 stands for RMX and index 1 for VTL.
        QCOMPARE(upload.nModelIndex, 1);
        QCOMPARE(upload.sModelName, QStringLiteral("VTL"));
        // The path field is empty, so the start is refused with a text before any panel is needed.
        child<QPushButton>(&upload, "btn_start")->click();
        QCOMPARE(child<QLabel>(&upload, "label_msg")->text(), QStringLiteral("路径有误，请输入正确的路径"));

        PasswordDlg password;
        QCOMPARE(child<QLineEdit>(&password, "lineEdit")->maxLength(), 16);
        QCOMPARE(child<QLineEdit>(&password, "lineEdit")->echoMode(), QLineEdit::Password);
        QCOMPARE(password.windowTitle(), QStringLiteral("请输入密码"));

        // The dialog has to come up with no hooks set, that is, without an open project.
        CurrentVersionDlg version{TransferHooks()};
        QCOMPARE(version.size(), QSize(479, 122));
        for (const char *name : {"ok_Btn", "VersionLabel", "label_3"})
            QVERIFY2(version.findChild<QWidget *>(QLatin1String(name)), name);
        QCOMPARE(version.windowTitle(), QStringLiteral("查询底层版本号"));
    }

    void serialUpgrade_data()
    {
        // The fault, command and target columns tell the fake panel what to do wrong and at which
        // block or data; finishSent tells whether the closing block may reach it.
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("finishSent");

        using P = SerialFakePanel;
        const int start = VTL_CMD_FIRMWARE_BEGIN;
        QTest::newRow("upgraded") << "Firmware/RMX043.bin" << int(P::NoFault) << start << int(P::Block) << "升级成功" << true;
        QTest::newRow("start not acknowledged") << "Firmware/RMX043.bin" << int(P::WrongAck) << start << int(P::Block)
                                                << "升级失败" << false;
        QTest::newRow("data not acknowledged") << "Firmware/RMX043.bin" << int(P::NoAck) << start << int(P::Data)
                                               << "升级失败" << false;
        QTest::newRow("end of segment not acknowledged") << "Firmware/RMX043.bin" << int(P::NoAck)
                                                         << int(VTL_CMD_SEG_END) << int(P::Block) << "升级失败" << false;
        // Stopped by the rule before anything is sent. The status line stays empty because a box
        // tells the user instead.
        QTest::newRow("file of another size") << "Firmware/RMX035.bin" << int(P::NoFault) << start << int(P::Block) << ""
                                              << false;
    }

    void serialUpgrade()
    {
        QFETCH(QString, firmware);
        QFETCH(int, fault);
        QFETCH(int, command);
        QFETCH(int, target);
        QFETCH(QString, status);
        QFETCH(bool, finishSent);

        SerialFixture f(1);
        // Writes a firmware file of 4000 bytes and keeps its content for comparison with what the
        // panel received.
        const QByteArray image = f.put(firmware, 4000, 21);
        // The fault is set before the panel starts, so it is in place for the first block.
        f.panel.injectFault(SerialFakePanel::Fault(fault), quint8(command), 1, SerialFakePanel::Target(target));
        f.panel.start();
        ProjectHook hook(f.project());
        UpGradeDlg dialog(hook.hooks);
        child<QLineEdit>(&dialog, "EditFileName")->setText(f.env.path(firmware));
        child<QRadioButton>(&dialog, "Serial_radioButton_2")->click();
        // isVisibleTo() is used because the dialog itself is never shown, which would make
        // isVisible() false for its children.
        QVERIFY(child<QComboBox>(&dialog, "Serial_comboBox")->isVisibleTo(&dialog));
        // The upgrade runs within the click, so the final status can be read on the next line.
        child<QPushButton>(&dialog, "UpGradeBtn")->click();

        QCOMPARE(child<QLabel>(&dialog, "label")->text(), status);
        // The port must be closed after a failure as well as after a success, or the next attempt
        // could not open it.
        QVERIFY(!dialog.serialLink()->isPortOpen());
        // The dialog returns once its last block is written; the panel takes it when it gets to it.
        auto finished = [&f] {
            const QVector<QByteArray> blocks = f.panel.blocks();
            // Byte 17 of a block is its command, and 0x6a is the one that ends an upgrade.
            return !blocks.isEmpty() && quint8(blocks.last().at(17)) == 0x6a;
        };
        if (finishSent) {
            QTRY_VERIFY(finished());
        } else {
            // Waits until the panel has read everything first. Looking for the missing block
            // earlier would prove nothing.
            QTRY_VERIFY(f.panel.caughtUp());
            QVERIFY(!finished());
        }
        if (firmware.contains(QLatin1String("035"))) {
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().text, QStringLiteral("升级文件与当前设备型号不符合！"));
            // A refused file means that not even the start block goes out, so the checks on parts
            // below do not apply.
            QVERIFY(f.panel.blocks().isEmpty());
            return;
        }
        const QVector<SerialFakePanel::Part> parts = f.panel.partsOf(VTL_CMD_FIRMWARE_BEGIN);
        // One start, even when it was not acknowledged: the upgrade is not repeated by itself.
        QCOMPARE(parts.size(), 1);
        // The start block announces the file's length at byte 21, low byte first, followed at byte
        // 25 by the sum of its bytes.
        QCOMPARE(parts.first().block.mid(21, 4), le32Transferdialogs(4000));
        if (finishSent) {
            // The bytes are added as unsigned values, since char may be signed and 0xFF would then
            // count as -1.
            quint32 sum = 0;
            for (char c : image)
                sum += quint8(c);
            QCOMPARE(parts.first().block.mid(25, 4), le32Transferdialogs(sum));
            QCOMPARE(parts.first().data, image);
            QVERIFY(parts.first().closed);
            // The start at 115200 baud, the file and what follows at 921600.
            QCOMPARE(f.panel.blockBauds().first(), 115200);
            const QList<int> bauds = f.panel.blockBauds();
            // The block before the last one is looked at, by which time the line runs at the
            // higher speed.
            QCOMPARE(bauds.at(bauds.size() - 2), 921600);
            // The file is remembered after a finished upgrade; in the other branch the model's
            // default is still there.
            QCOMPARE(LastFolder::get(), f.env.path(firmware));
        } else {
            QCOMPARE(LastFolder::get(), QStringLiteral("Firmware/RMX043.bin"));
        }
    }

    // The download dialog's serial choice runs the download on the chosen COM port, with the
    // font when its box is ticked.
    void downloadDialogOverSerial_data()
    {
        QTest::addColumn<bool>("font");
        QTest::newRow("font box left clear") << false;
        QTest::newRow("font box ticked") << true;
    }

    void downloadDialogOverSerial()
    {
        QFETCH(bool, font);
        SerialFixture f(2);
        f.writeCompiledProject();
        // Port 3 leads to the fake panel and port 1 to a path with no device, so a dialog that
        // ignored the selection would fail to connect.
        SerialPorts::setDevicePath(3, f.panel.devicePath());
        SerialPorts::setDevicePath(1, f.env.path(QStringLiteral("not-this-one")));
        f.panel.start();
        int fontOption = 1;
        TransferHooks hooks;
        // Reads fontOption at each call, so a tick made after the dialog is built reaches the
        // download.
        hooks.project = [&f, &fontOption] {
            DownloadProject p = f.project();
            p.fontOption = fontOption;
            return p;
        };
        hooks.setFontOption = [&fontOption](int option) { fontOption = option; };
        DownLoadDlg dialog(hooks);
        // The dialog cleared the option as it was built, although the test had set it to 1.
        QCOMPARE(fontOption, 0);
        child<QRadioButton>(&dialog, "radioPort")->click();
        QVERIFY(child<QRadioButton>(&dialog, "radioPort")->isEnabled());
        // The index counts from 0, so 2 selects COM3; the tooltip confirms the device behind it.
        child<QComboBox>(&dialog, "Port_Com")->setCurrentIndex(2);
        QCOMPARE(child<QComboBox>(&dialog, "Port_Com")->toolTip(), f.panel.devicePath());
        if (font)
            child<QCheckBox>(&dialog, "isDownLoadWord")->click();
        child<QPushButton>(&dialog, "m_downloadbtn")->click();
        // Blocks this thread while the download runs, so the texts it signals are still queued
        // afterwards. The QTRY checks below process events until they have arrived.
        QVERIFY(dialog.serialThread()->wait(60000));
        QCOMPARE(dialog.serialThread()->outcome(), SerialDownLoadTrd::Finished);
        auto *table = child<QTableWidget>(&dialog, "m_table");
        QTRY_COMPARE(table->item(table->rowCount() - 1, 0)->text(), QStringLiteral("下载完成（串口下载不校验任何文件）"));
        QTRY_COMPARE(child<QProgressBar>(&dialog, "m_progress")->value(), 100);
        // The font goes out as the file plus 8192 zero bytes. With the box clear, the panel must
        // have received no font data at all.
        QCOMPARE(f.panel.payload(0x18), font ? f.file(QStringLiteral("Firmware/HZ.bin")) + QByteArray(8192, '\0')
                                             : QByteArray());
    }

    // The timed download over the serial line: the series reads the serial download's end.
    void timedDownloadOverSerial()
    {
        SerialFixture f(1);
        f.writeCompiledProject();
        f.panel.start();
        DownloadProject project = f.project();
        // The project is copied into the hook on the next line, so the option has to be cleared
        // before that.
        project.fontOption = 0;
        ProjectHook hook(project);
        DownLoadDlg dialog(hook.hooks);
        dialog.show();
        child<QRadioButton>(&dialog, "radioPort")->click();
        child<QLineEdit>(&dialog, "lineEdit_2")->setText(QStringLiteral("1"));
        // The number of runs: 2 here, and repeatsStarted() must reach the same number.
        child<QLineEdit>(&dialog, "lineEdit")->setText(QStringLiteral("2"));
        child<QPushButton>(&dialog, "m_downloadbtn_2")->click();
        QVERIFY(dialog.repeating());
        // Keeps the event loop going, which the series needs to notice the end of one run and
        // start the next.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.repeating(), 60000);
        auto *table = child<QTableWidget>(&dialog, "m_table");
        QCOMPARE(table->item(table->rowCount() - 1, 0)->text(), QStringLiteral("自动下载完成"));
        QCOMPARE(dialog.repeatsStarted(), 2);
        const QVector<QByteArray> blocks = f.panel.blocks();
        // Counts the command 0x1a in what the panel received: two, one for each run, so both
        // really went over the line.
        QCOMPARE(int(std::count_if(blocks.begin(), blocks.end(), [](const QByteArray &b) { return quint8(b.at(17)) == 0x1a; })),
                 2);
        QVERIFY(!dialog.usbThread()->isRunning());
        // The series must not touch the USB thread when the serial choice is set.
        QCOMPARE(dialog.usbThread()->outcome(), downloadTrd::NotRun);
    }

    void downloadDialogRefusesSerialForCompressedModels()
    {
        SerialFixture f(1);
        DownloadProject project = f.project(QStringLiteral("RMX043"));
        project.family = 1;
        ProjectHook hook(project);
        DownLoadDlg dialog(hook.hooks);
        child<QRadioButton>(&dialog, "radioPort")->click();
        QCOMPARE(boxes.size(), 1);
        QVERIFY(boxes.first().text.contains(QStringLiteral("不支持串口下载")));
        // The refusal lasts: besides the box, the choice is switched off, so the user can't select
        // it again.
        QVERIFY(!child<QRadioButton>(&dialog, "radioPort")->isEnabled());
    }

    // The USB upgrade on both platforms, and a failure at each of its steps: what the status
    // line says, what the panel got, and the remembered file, set by a finished upgrade only.
    void usbUpgrade_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("occurrence");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QList<int>>("commands");
        using P = FakePanel;
        // The order of an upgrade that succeeds: the model question, the start and the finish. A
        // failing row ends with the last command that got through.
        const QList<int> all{0x31, 0x69, 0x6a};
        for (const char *model : {"VTL043", "RMX043"}) {
            QTest::addRow("%s upgraded", model) << model << int(P::NoFault) << 0 << 1 << "升级成功" << all;
            // As the upgrade has always done: a start block the transport refused says nothing.
            QTest::addRow("%s start block not taken", model) << model << int(P::FailBlockWrite) << 0x69 << 1 << ""
                                                             << QList<int>{0x31};
            // The start was accepted and the data broke off, so 0x69 is listed while the finish
            // must not follow.
            QTest::addRow("%s data cut", model) << model << int(P::CutData) << 0x69 << 1 << "升级失败"
                                                << QList<int>{0x31, 0x69};
            // All data arrived, yet the upgrade counts as failed, because the finish did not go
            // out.
            QTest::addRow("%s finish not taken", model) << model << int(P::FailBlockWrite) << 0x6a << 1 << "升级失败"
                                                        << QList<int>{0x31, 0x69};
        }
        // The end of a segment is tried on the new platform alone. A refused and a missing answer
        // must both stop the upgrade before the finish.
        QTest::newRow("RMX043 end of segment refused") << "RMX043" << int(P::RefuseAck) << 0x35 << 1 << "升级失败"
                                                       << QList<int>{0x31, 0x69};
        QTest::newRow("RMX043 end of segment not answered") << "RMX043" << int(P::NoReply) << 0x35 << 1 << "升级失败"
                                                            << QList<int>{0x31, 0x69};
    }

    void usbUpgrade()
    {
        QFETCH(QString, model);
        QFETCH(int, fault);
        QFETCH(int, command);
        QFETCH(int, occurrence);
        QFETCH(QString, status);
        QFETCH(QList<int>, commands);
        SerialFixture f(1);
        const QByteArray image = f.put(QStringLiteral("Firmware/RMX043.bin"), 3000, 5);
        const bool newPlatform = model.startsWith(QLatin1String("RMX"));
        auto panel = std::make_shared<FakePanel>(newPlatform);
        // Tied to one occurrence of the command, so the second press at the end of the test meets
        // a panel without faults.
        panel->injectFault(FakePanel::Fault(fault), quint8(command), occurrence);
        UsbPanels usb(panel);
        DownloadProject project = f.project(model);
        project.family = newPlatform ? 1 : 0;
        ProjectHook hook(project);
        UpGradeDlg dialog(hook.hooks);
        // The path the dialog proposed by itself; after a success exactly this text is remembered.
        const QString path = child<QLineEdit>(&dialog, "EditFileName")->text();
        QTest::mouseClick(child<QPushButton>(&dialog, "UpGradeBtn"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), status);
        QList<int> sent;
        for (quint8 c : panel->commandOrder())
            sent << c;
        QCOMPARE(sent, commands);
        QCOMPARE(panel->errors, QStringList());
        // Where the start got through and the data was not cut, the panel holds the complete file
        // even if a later step failed.
        if (commands.size() > 1 && fault != FakePanel::CutData)
            QCOMPARE(panel->partsOf(0x69).first().data, image);
        QCOMPARE(LastFolder::get(), status == QStringLiteral("升级成功") ? path : QStringLiteral("Firmware/RMX043.bin"));
        QVERIFY(boxes.isEmpty());
        // Another press starts a new attempt, which the panel now takes.
        QTest::mouseClick(child<QPushButton>(&dialog, "UpGradeBtn"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("升级成功"));
        // One model question for each press: the second attempt starts from the beginning and
        // trusts no earlier answer.
        QCOMPARE(int(std::count_if(panel->blocks.begin(), panel->blocks.end(),
                                   [](const QByteArray &b) { return quint8(b.at(17)) == VTL_CMD_CHECK_MODEL; })),
                 2);
        QVERIFY(boxes.isEmpty());
    }

    // A panel that answers another model's code gets nothing but the question; without a panel
    // nothing goes out at all.
    void usbUpgradeRefusals()
    {
        SerialFixture f(1);
        f.put(QStringLiteral("Firmware/RMX043.bin"), 3000, 5);
        DownloadProject project = f.project(QStringLiteral("RMX043"));
        project.family = 1;
        ProjectHook hook(project);
        auto other = std::make_shared<FakePanel>(true);
        // The rule wants code 11 for RMX043, so 14, the code of a 3.5-inch model, is refused.
        other->modelCodes = {14};
        UsbPanels usb(other);
        UpGradeDlg dialog(hook.hooks);
        QTest::mouseClick(child<QPushButton>(&dialog, "UpGradeBtn"), Qt::LeftButton);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("升级文件与当前设备型号不符合！"));
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QString());
        // The start command is missing from the list: the mismatch was found before anything was
        // written to the panel.
        QCOMPARE(other->commandOrder(), QList<quint8>{0x31});

        auto absent = std::make_shared<FakePanel>(true);
        // A negative value makes a panel that never connects.
        absent->connectAfter = -1;
        // Replaces the panel installed above while the same dialog stays open. The next press has
        // to look for the panel again and not rely on the earlier connection.
        UsbPanels none(absent);
        QTest::mouseClick(child<QPushButton>(&dialog, "UpGradeBtn"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(&dialog, "label")->text(), QStringLiteral("设备未连接"));
        QVERIFY(absent->blocks.isEmpty());
        // Still the box from the first press; a missing panel is reported on the status line.
        QCOMPARE(boxes.size(), 1);
    }

    void uploadWithPassword()
    {
        TestEnv env;
        auto panel = std::make_shared<UploadPanel>();
        panel->archive = SerialFixture::bytes(1000, 9);
        const QString password = QStringLiteral("密码ab12");
        // The panel compares bytes in its own code page, so the test password is encoded the same
        // way.
        panel->password = GbText::encode(password);
        UsbPanels usb(panel);

        QStringList typed{QStringLiteral("wrong"), password};
        // Plays the user: enters the next password, presses the button and returns the result the
        // dialog set itself.
        VtlDialogs::setDialogAnswerer([&](QDialog &dialog) {
            auto *edit = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
            // Anything without the password field is rejected, and so is a question after the
            // prepared entries are used up, so a fault can't keep the dialog coming back.
            if (!edit || typed.isEmpty())
                return int(QDialog::Rejected);
            edit->setText(typed.takeFirst());
            dialog.findChild<QPushButton *>(QStringLiteral("pushButton"))->click();
            return dialog.result();
        });
        QUpLoadDlgEx dialog;
        QStringList texts;
        connect(dialog.uploadThread(), &UploadTrd::information, this, [&](const QString &t) { texts << t; });
        // Entered without an extension; the file is expected as panel.vtr further down.
        child<QLineEdit>(&dialog, "edit_path")->setText(env.path(QStringLiteral("panel")));
        child<QPushButton>(&dialog, "btn_start")->click();
        // The password dialog runs in this thread on a signal from the upload thread. Events must
        // therefore be processed while waiting, and a plain wait() would leave the question
        // unanswered.
        QTRY_VERIFY_WITH_TIMEOUT(dialog.uploadThread()->isFinished(), 10000);
        QTRY_COMPARE(child<QLabel>(&dialog, "label_msg")->text(), QStringLiteral("读取数据正确,上载成功"));

        QCOMPARE(texts.count(QStringLiteral("密码错误")), 1);
        QCOMPARE(dialog.uploadThread()->outcome(), UploadTrd::Uploaded);
        QFile saved(env.path(QStringLiteral("panel.vtr")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The size field, the end marker and the padding blocks must not end up in the file.
        QCOMPARE(saved.readAll(), panel->archive);
        // The password in the panel's code page, in ten bytes.
        const QByteArray last = [&] {
            QByteArray found;
            // Keeps the last match, which is the second and right password.
            for (const QByteArray &w : panel->writes)
                if (quint8(w.at(17)) == VTL_CMD_CHECK_PASSWORD)
                    found = w;
            return found;
        }();
        // Eight bytes of password followed by two zero bytes that fill the field.
        QCOMPARE(last.mid(18, 10), QByteArray::fromHex("c3dcc2eb616231320000"));
        // New platform: every received block is acknowledged.
        QVERIFY(panel->acks >= 37);
    }

    void failedWriteKeepsTheEarlierFile()
    {
        TestEnv env;
        auto panel = std::make_shared<UploadPanel>();
        panel->archive = SerialFixture::bytes(1000, 4);
        UsbPanels usb(panel);
        const QString target = env.path(QStringLiteral("panel.vtr"));
        safeWriteFile(target, QByteArray("the earlier archive"));

        QUpLoadDlgEx dialog;
        child<QLineEdit>(&dialog, "edit_path")->setText(target);
        {
            // The archive has 1000 bytes and can't fit in 512, so the write fails partway. The
            // limit ends with the block and does not affect the reading below.
            FileSizeLimit full(512);
            child<QPushButton>(&dialog, "btn_start")->click();
            // Waiting inside the block keeps the limit in force until the thread has finished
            // writing.
            QVERIFY(dialog.uploadThread()->wait(10000));
        }
        QCOMPARE(boxes.size(), 1);   // the overwrite question
        QCOMPARE(dialog.uploadThread()->outcome(), UploadTrd::WriteError);
        // The file and the system's reason, as every full disk is told.
        QTRY_COMPARE(child<QLabel>(&dialog, "label_msg")->text(),
                     QStringLiteral("文件写入失败，上载失败：%1: File too large").arg(target));
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The new data must not go into the old file directly, or the failed write would have
        // damaged it.
        QCOMPARE(saved.readAll(), QByteArray("the earlier archive"));
    }

    // The panel's side of an upload, played by the fake panel: an upload is good only when
    // every announced byte arrived, and an earlier file stays whole otherwise.
    void uploadReplySequences_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("passwords");   // the user gives up after this many
        QTest::addColumn<int>("outcome");
        QTest::addColumn<QString>("lastText");
        QTest::addColumn<bool>("newUsb");     // the RMX entry: every block acknowledged
        const QByteArray none = FakePanel::tagBlock(VTL_XFER_NO_PASSWORD);
        const QByteArray asks = FakePanel::tagBlock(VTL_XFER_NEED_PASSWORD);
        const QByteArray archive = SerialFixture::bytes(700, 5);
        const QByteArray whole = FakePanel::archiveStream(archive);
        const QByteArray marker = QByteArray("CONFIGUREFINISH01234").leftJustified(32, '\0');

        // A stream that ends properly but is far too short: 4 bytes of size, 28 of data, then the
        // marker. The marker must not count as success when the announced bytes are missing.
        QByteArray shortStream(4, '\0');
        vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(shortStream.data()), 100000);
        shortStream += QByteArray(28, 'x') + marker;
        const QString readError = QStringLiteral("读取数据错误,上载失败");
        QTest::newRow("100,000 announced, 28 and the marker sent")
            << none + shortStream << 0 << int(UploadTrd::ReadError) << readError << true;
        // The archive's blocks stop at the first, a middle or the last one.
        QTest::newRow("silent after the answer") << none << 0 << int(UploadTrd::ReadError) << readError << true;
        // The first block holds the size and 28 bytes of the archive.
        QTest::newRow("silent after the size") << none + whole.left(32) << 0 << int(UploadTrd::ReadError) << readError
                                               << true;
        // 32 * 13 makes 416 bytes, of which 412 belong to the archive of 700.
        QTest::newRow("silent in the middle") << none + whole.left(32 * 13) << 0 << int(UploadTrd::ReadError)
                                              << readError << true;
        QTest::newRow("the last block short by a byte")
            << none + whole.chopped(1) << 0 << int(UploadTrd::ReadError) << readError << true;
        QTest::newRow("one block missing") << none + whole.chopped(32) << 0 << int(UploadTrd::ReadError) << readError
                                           << true;
        // The user would still answer, but the panel says nothing more; this gets a text of its
        // own and not the general read error.
        QTest::newRow("silent after asking for the password")
            << asks << 3 << int(UploadTrd::ReadError) << QStringLiteral("通信错误") << true;
        // The first request comes before any password, the second rejects the first try, and then
        // the panel gives in; that makes two questions.
        QTest::newRow("wrong, then right password") << asks + asks + none + whole << 3 << int(UploadTrd::Uploaded)
                                                 << QStringLiteral("读取数据正确,上载成功") << true;
        // The first question is answered and the second one cancelled, so the upload ends as
        // Cancelled and not as an error.
        QTest::newRow("password asked, then given up") << asks + asks << 1 << int(UploadTrd::Cancelled)
                                                       << QStringLiteral("取消上载") << true;
        QByteArray tooLarge = whole;
        // Overwrites the size at the front and leaves the data alone: one byte over the limit has
        // to be refused on the announcement alone.
        vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(tooLarge.data()), UploadTrd::kMaxArchive + 1);
        QTest::newRow("over 7 MB") << none + tooLarge << 0 << int(UploadTrd::TooLarge) << readError << true;
        QByteArray atLimit(4, '\0');
        // Exactly the limit is still allowed, so this ends as a read error when the data stays
        // away and not as TooLarge.
        vtl_xfer_put_be32(reinterpret_cast<uint8_t *>(atLimit.data()), UploadTrd::kMaxArchive);
        QTest::newRow("7 MB announced, then silent") << none + atLimit << 0 << int(UploadTrd::ReadError) << readError
                                                     << true;
        QTest::newRow("VTL entry, whole") << none + whole << 0 << int(UploadTrd::Uploaded)
                                          << QStringLiteral("读取数据正确,上载成功") << false;
        QTest::newRow("VTL entry, silent in the middle") << none + whole.left(32 * 13) << 0 << int(UploadTrd::ReadError)
                                                         << readError << false;
    }

    void uploadReplySequences()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, passwords);
        QFETCH(int, outcome);
        QFETCH(QString, lastText);
        QFETCH(bool, newUsb);
        TestEnv env;
        auto panel = std::make_shared<FakePanel>(newUsb);
        // The silent rows run into the read timeout, and a millisecond keeps them short.
        panel->readTimeoutMs = 1;
        panel->uploadReplies = stream;
        UsbPanels usb(panel);
        const QString target = env.path(QStringLiteral("panel.vtr"));
        // Every row starts with a file in place, so that a failed upload can be shown to leave it
        // alone.
        QVERIFY(safeWriteFile(target, QByteArray("the earlier archive")));

        UploadTrd thread;
        QStringList texts;
        int asked = 0;
        // Runs in the upload thread. This thread sits in wait() and processes no events, so a
        // queued signal would not arrive in time; the list is read after the thread has ended.
        connect(&thread, &UploadTrd::information, this, [&](const QString &t) { texts << t; }, Qt::DirectConnection);
        // Direct for the same reason: the upload waits for this answer while the test waits for
        // the upload, and a queued call would leave both waiting.
        connect(&thread, &UploadTrd::SignalPassword, this, [&] {
            ++asked;
            // With passwords at 1, the first question is accepted and the second cancelled; with
            // 0, the panel is not expected to ask.
            thread.handover().answer(QStringLiteral("pw"), asked <= passwords ? PasswordHandover::Accepted
                                                                              : PasswordHandover::Cancelled);
        }, Qt::DirectConnection);
        thread.setParams(target, newUsb);
        thread.start();
        QVERIFY(thread.wait(10000));
        QCOMPARE(int(thread.outcome()), outcome);
        QCOMPARE(texts.last(), lastText);
        QVERIFY(panel->errors.isEmpty());
        // The RMX entry acknowledges every block it read, the VTL entry none.
        const auto acks = std::count_if(panel->blocks.begin(), panel->blocks.end(),
                                        [](const QByteArray &b) { return quint8(b.at(17)) == VTL_CMD_ACK; });
        QCOMPARE(acks > 0, newUsb);
        QFile saved(target);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        if (outcome == UploadTrd::Uploaded) {
            QCOMPARE(saved.readAll(), SerialFixture::bytes(700, 5));
            // The one successful row with a password is asked twice, the first time in vain.
            QCOMPARE(asked, passwords ? 2 : 0);
        } else {
            QVERIFY(!texts.contains(QStringLiteral("读取数据正确,上载成功")));
            QCOMPARE(saved.readAll(), QByteArray("the earlier archive"));
        }
    }

    // The upload connects within fifty attempts, the last one too.
    void uploadConnectsToItsLastAttempt_data()
    {
        QTest::addColumn<int>("connectAfter");
        QTest::addColumn<int>("outcome");
        // The value counts the failed attempts ahead of the connection: after 49 failures the
        // fiftieth succeeds, while 50 failures use up all attempts.
        QTest::newRow("at the last attempt") << 49 << int(UploadTrd::Uploaded);
        QTest::newRow("one attempt too late") << 50 << int(UploadTrd::NotConnected);
    }

    void uploadConnectsToItsLastAttempt()
    {
        QFETCH(int, connectAfter);
        QFETCH(int, outcome);
        TestEnv env;
        auto panel = std::make_shared<FakePanel>(true);
        panel->connectAfter = connectAfter;
        panel->readTimeoutMs = 1;
        panel->uploadReplies = FakePanel::tagBlock(VTL_XFER_NO_PASSWORD) + FakePanel::archiveStream(SerialFixture::bytes(100, 3));
        // Also switches off the pause between attempts, without which fifty of them would take
        // real time.
        UsbPanels usb(panel);
        UploadTrd thread;
        QStringList texts;
        connect(&thread, &UploadTrd::information, this, [&](const QString &t) { texts << t; }, Qt::DirectConnection);
        thread.setParams(env.path(QStringLiteral("panel.vtr")), true);
        thread.start();
        QVERIFY(thread.wait(10000));
        QCOMPARE(int(thread.outcome()), outcome);
        // Fifty calls in both rows: the upload neither gives up one early nor tries once more.
        QCOMPARE(panel->connectCalls, 50);
        if (outcome == UploadTrd::NotConnected)
            QCOMPARE(texts.last(), QStringLiteral("设备未连接"));
    }

    void emptyArchiveDoesNotDivideByZero()
    {
        TestEnv env;
        auto panel = std::make_shared<UploadPanel>();
        // The panel's archive is left empty, so it announces a length of 0 and still sends the
        // marker and padding blocks.
        UsbPanels usb(panel);
        UploadTrd thread;
        thread.setParams(env.path(QStringLiteral("empty.vtr")), false);
        thread.start();
        QVERIFY(thread.wait(10000));
        // Nothing to receive counts as a success, and an empty file is written.
        QCOMPARE(thread.outcome(), UploadTrd::Uploaded);
        QCOMPARE(QFileInfo(env.path(QStringLiteral("empty.vtr"))).size(), qint64(0));
        // Old platform: no acknowledgements at all.
        QCOMPARE(panel->acks, 0);
    }

    void versionQueryShowsPlainText()
    {
        auto panel = std::make_shared<UploadPanel>();
        UsbPanels usb(panel);
        CurrentVersionDlg dialog{TransferHooks()};
        auto *label = child<QLabel>(&dialog, "VersionLabel");
        // The panel's text looks like markup on purpose. A label left to detect the format would
        // render it instead of showing it as received.
        panel->versionReply = QByteArray("<b>V1.13</b><img src=x>").leftJustified(32, '\0');
        child<QPushButton>(&dialog, "ok_Btn")->click();
        QCOMPARE(label->text(), QStringLiteral("<b>V1.13</b><img src=x>"));
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(quint8(panel->writes.last().at(17)), quint8(VTL_CMD_VERSION_QUERY));

        // The block is full and has no closing zero, so the text has to end at 32 characters by
        // length.
        panel->versionReply = QByteArray(32, 'A');
        child<QPushButton>(&dialog, "ok_Btn")->click();
        QCOMPARE(label->text(), QString(32, 'A'));

        // The query goes out and gets no answer, which has its own text, different from the one
        // for a query that could not be sent.
        panel->versionReply.clear();
        child<QPushButton>(&dialog, "ok_Btn")->click();
        QCOMPARE(label->text(), QStringLiteral("查询失败，该底层未添加此功能"));
    }

    // The query goes to the panel of the project's platform; one that does not go out shows the
    // failure, not the version the label showed before.
    void versionQueryByPlatform_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("family");
        QTest::newRow("old platform") << "VTL043" << 0;
        QTest::newRow("new platform") << "RMX043" << 1;
    }

    void versionQueryByPlatform()
    {
        QFETCH(QString, model);
        QFETCH(int, family);
        // Two separate panels with different texts, so a query sent to the wrong platform shows on
        // the label.
        auto oldPanel = std::make_shared<UploadPanel>();
        auto newPanel = std::make_shared<UploadPanel>();
        oldPanel->versionReply = QByteArray("OLD V1.10").leftJustified(32, '\0');
        newPanel->versionReply = QByteArray("NEW V2.20").leftJustified(32, '\0');
        PanelTransports::setTransport(PanelTransports::OldPlatform, oldPanel);
        PanelTransports::setTransport(PanelTransports::NewPlatform, newPanel);
        PanelTransports::setRetrySleep([](int) {});
        DownloadProject project;
        project.modelName = model;
        project.family = family;
        ProjectHook hook(project);
        CurrentVersionDlg dialog(hook.hooks);
        auto *label = child<QLabel>(&dialog, "VersionLabel");
        QTest::mouseClick(child<QPushButton>(&dialog, "ok_Btn"), Qt::LeftButton);
        QCOMPARE(label->text(), family ? QStringLiteral("NEW V2.20") : QStringLiteral("OLD V1.10"));
        // The panel of the other platform must not have received a single block.
        QCOMPARE((family ? oldPanel : newPanel)->writes.size(), 0);

        (family ? newPanel : oldPanel)->refusesWrites = true;
        QTest::mouseClick(child<QPushButton>(&dialog, "ok_Btn"), Qt::LeftButton);
        // The failure replaces the version from the first press.
        QCOMPARE(label->text(), QStringLiteral("查询失败！"));
        QVERIFY(boxes.isEmpty());

        // A dialog whose link the end of another dialog released makes a new one.
        (family ? newPanel : oldPanel)->refusesWrites = false;
        // A second dialog is built and destroyed at once while the first stays open; its end
        // releases the link both of them use.
        std::make_unique<CurrentVersionDlg>(hook.hooks).reset();
        QTest::mouseClick(child<QPushButton>(&dialog, "ok_Btn"), Qt::LeftButton);
        QCOMPARE(label->text(), family ? QStringLiteral("NEW V2.20") : QStringLiteral("OLD V1.10"));
    }

    void versionQueryWithoutPanel()
    {
        CurrentVersionDlg dialog{TransferHooks()};
        // No fake panel is installed here, so the connection attempts fail; without the pauses
        // they do so quickly.
        PanelTransports::setRetrySleep([](int) {});
        child<QPushButton>(&dialog, "ok_Btn")->click();
        // Put back before the checks, since a failing one leaves the test at that line.
        PanelTransports::setRetrySleep({});
        QCOMPARE(child<QLabel>(&dialog, "VersionLabel")->text(), QStringLiteral("查询失败！"));
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("设备未连接！"));

        // The English interface reads the failure in English too.
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&english);
        // The translator and this flag are set together, before the dialog is built, so its texts
        // are English from the start.
        englishUi = true;
        CurrentVersionDlg englishDialog{TransferHooks()};
        PanelTransports::setRetrySleep([](int) {});
        child<QPushButton>(&englishDialog, "ok_Btn")->click();
        PanelTransports::setRetrySleep({});
        // Both are undone ahead of the last check, so a failure there can't leave the tests that
        // follow in English.
        englishUi = false;
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(child<QLabel>(&englishDialog, "VersionLabel")->text(), QStringLiteral("Query failed!"));
    }
};

VTL_TEST_MAIN(TstTransferDialogs)
#include "tst_transferdialogs.moc"
