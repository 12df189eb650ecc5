// The download as a user makes it in the studio's main window: a project made by the new-project
// wizard (one screen, its PLC link, no controls, no data collection, no recipe), the download
// menu's action, which compiles and opens the download dialog, and the dialog's download button
// over USB (the tests' fake panel on the transport) and over the serial line (the fake panel on
// a pseudo-terminal that is COM1). What the panel received is checked file by file.
#include "fakepanel.h"
#include "serialfixture.h"
#include "common/testmain.h"

#include "compiler/compileactions.h"
#include "core/startup.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "mainwindow/mainwindow.h"
#include "newproject/qnewprodlgex.h"
#include "project/project.h"
#include "project/projectactions.h"
#include "transfer/downloaddlg.h"
#include "transfer/downloadtrd.h"
#include "transfer/serialdownloadtrd.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QtTest>

#include <atomic>
#include <functional>
#include <memory>

namespace {

template <typename T> T *roadChild(QObject *w, const char *name) { return w->findChild<T *>(QString::fromLatin1(name)); }

QStringList roadLog(DownLoadDlg &dialog)
{
    QStringList rows;
    auto *table = roadChild<QTableWidget>(&dialog, "m_table");
    for (int i = 0; i < table->rowCount(); ++i)
        rows << table->item(i, 0)->text();
    return rows;
}

// Each compiled file a part carries, by command; the screen pictures and the archive apart.
const struct { quint8 command; const char *file; } kCompiledParts[] = {
    {0x0a, "compile/SysPara.dat"},  {0x0b, "compile/ControlPara.dat"}, {0x0c, "compile/SheetPara.dat"},
    {0x0e, "compile/AlarmPara.dat"}, {0x16, "compile/AlarmMuti.dat"},   {0x15, "compile/Collect.dat"},
    {0x19, "compile/Recipe.dat"},   {0x12, "compile/AddrPara.dat"},    {0x0d, "compile/Curve.dat"},
};

} // namespace

class TstDownloadRoad : public QObject
{
    Q_OBJECT

    // The window, the fake panels and the answers to the dialogs the road opens.
    struct Road
    {
        SerialFixture serial{1};
        std::shared_ptr<FakePanel> usb;
        std::unique_ptr<MainWindow> window;
        std::function<int(DownLoadDlg &)> inDialog;
        bool dialogShown = false;
        QStringList unexpected;
        QList<VtlDialogs::BoxRequest> boxes;

        bool start(const QString &model, bool english)
        {
            TestEnv &env = serial.env;
            if (!env.copyFromProgramDir(QStringLiteral("model.dat")) || !env.copyFromProgramDir(QStringLiteral("Link/serial"))
                || !env.copyFromProgramDir(QStringLiteral("Firmware/HZ.bin")))
                return false;
            usb = std::make_shared<FakePanel>(model.startsWith(QLatin1String("RMX")));
            usb->modelCodes = {model.startsWith(QLatin1String("RMX")) ? 11 : 110};
            PanelTransports::setTransport(PanelTransports::NewPlatform, usb);
            PanelTransports::setTransport(PanelTransports::OldPlatform, usb);
            PanelTransports::setRetrySleep([](int) {});
            serial.screenWidth = 480;
            serial.screenHeight = 272;
            serial.panel.start();
            const QString folder = env.path(QStringLiteral("work"));
            VtlDialogs::setDialogAnswerer([this, model, folder](QDialog &d) {
                if (auto *wizard = qobject_cast<qNewProDlgEx *>(&d)) {
                    roadChild<QLineEdit>(wizard, "newprojectwizard_name")->setText(QStringLiteral("road"));
                    roadChild<QLabel>(wizard, "newpro_label_pos")->setText(QString(folder).replace('/', '\\') + '\\');
                    auto *models = roadChild<QComboBox>(wizard, "HMImodel");
                    models->setCurrentIndex(models->findText(model));
                    roadChild<QPushButton>(wizard, "pushButton_Next")->click();
                    roadChild<QPushButton>(wizard, "pushButton_Next")->click();
                    roadChild<QPushButton>(wizard, "pushButton_Done")->click();
                    return wizard->result();
                }
                if (auto *dialog = qobject_cast<DownLoadDlg *>(&d)) {
                    dialogShown = true;
                    dialog->show();
                    QTest::qWaitForWindowExposed(dialog);
                    return inDialog ? inDialog(*dialog) : int(QDialog::Rejected);
                }
                unexpected << QString::fromLatin1(d.metaObject()->className());
                return int(QDialog::Rejected);
            });
            VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
                boxes << r;
                return int(r.buttons & QMessageBox::Yes ? QMessageBox::Yes : QMessageBox::Ok);
            });
            window = std::make_unique<MainWindow>();
            if (english)
                window->ui->action_english->trigger();
            window->resize(1280, 900);
            window->show();
            if (!QDir().mkpath(folder) || !QTest::qWaitForWindowExposed(window.get()))
                return false;
            window->projectActions->createprodlg();
            return window->project->sceneList.size() == 1 && window->project->systemParams->sModelName == model;
        }

        ~Road()
        {
            window.reset();
            PanelTransports::setTransport(PanelTransports::NewPlatform, nullptr);
            PanelTransports::setTransport(PanelTransports::OldPlatform, nullptr);
            PanelTransports::setRetrySleep({});
        }

        // The download menu's action: the compile, then the dialog, in which the road goes on.
        bool download(std::function<int(DownLoadDlg &)> steps)
        {
            inDialog = std::move(steps);
            dialogShown = false;
            window->ui->action_USBdownload->trigger();
            QElapsedTimer timer;
            timer.start();
            while (!dialogShown && timer.elapsed() < 60000)
                QTest::qWait(20);
            if (!dialogShown) {
                QStringList texts;
                for (const VtlDialogs::BoxRequest &box : boxes)
                    texts << box.text;
                qWarning() << "no download dialog; boxes" << texts << "dialogs" << unexpected;
            }
            return dialogShown;
        }

        QByteArray file(const char *relative) const { return serial.file(QLatin1String(relative)); }
    };

    // A picture of the dialog as it stands, for the notes (VTL_SHOTS names their folder).
    static void shot(QWidget &dialog, const QString &name)
    {
        const QString shots = qEnvironmentVariable("VTL_SHOTS");
        if (!shots.isEmpty() && QDir().mkpath(shots))
            dialog.grab().save(QStringLiteral("%1/%2.png").arg(shots, name));
    }

    // A click on the radio button's circle, then on 下载.
    static void press(DownLoadDlg &dialog, const char *radio)
    {
        auto *button = roadChild<QRadioButton>(&dialog, radio);
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
        QTest::mouseClick(roadChild<QPushButton>(&dialog, "m_downloadbtn"), Qt::LeftButton);
    }

    static bool waitFor(QThread *thread)
    {
        const bool ended = thread->wait(60000);
        QTest::qWait(50);   // the rows the thread sent arrive
        return ended;
    }

private slots:
    void initTestCase() { Startup::registerMetaTypes(); }
    void cleanup() { TestEnv::resetSeams(); }

    void wizardProjectDownloads_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("english");
        QTest::newRow("RMX043, Chinese") << "RMX043" << false;
        QTest::newRow("RMX043, English") << "RMX043" << true;
        QTest::newRow("VTL043, Chinese") << "VTL043" << false;
        QTest::newRow("VTL043, English") << "VTL043" << true;
    }

    // The wizard's project has no controls, no data collection and no recipe, and its driver
    // is not among the studio's files: every part goes, those files' without data.
    void wizardProjectDownloads()
    {
        QFETCH(QString, model);
        QFETCH(bool, english);
        Road road;
        QVERIFY(road.start(model, english));
        const bool raw = model.startsWith(QLatin1String("VTL"));
        const QString tag = model + QLatin1String(english ? "-en" : "-zh");
        QStringList usbLog, serialLog;
        // compile/ as each download left it: SysPara.dat carries the time of the download.
        QMap<QString, QByteArray> afterUsb, afterSerial;
        auto files = [&road] {
            QMap<QString, QByteArray> out;
            for (const auto &p : kCompiledParts)
                out[QLatin1String(p.file)] = road.file(p.file);
            return out;
        };
        QVERIFY(road.download([&](DownLoadDlg &dialog) {
            press(dialog, "radioUSB");
            if (waitFor(dialog.usbThread()))
                usbLog = roadLog(dialog);
            afterUsb = files();
            shot(dialog, tag + QLatin1String("-usb"));
            if (raw) {
                press(dialog, "radioPort");
                if (waitFor(dialog.serialThread()))
                    serialLog = roadLog(dialog);
                afterSerial = files();
                shot(dialog, tag + QLatin1String("-serial"));
            }
            return int(QDialog::Rejected);
        }));
        QCOMPARE(road.unexpected, QStringList());
        for (const char *absent : {"compile/ControlPara.dat", "compile/Collect.dat", "compile/Recipe.dat"})
            QVERIFY2(!QFile::exists(road.serial.env.path(QLatin1String(absent))), absent);

        QCOMPARE(usbLog.last(), english ? QStringLiteral("Download Finished") : QStringLiteral("下载完成"));
        QVERIFY2(!usbLog.contains(english ? QStringLiteral("Download error") : QStringLiteral("下载出错")),
                 qPrintable(usbLog.join('|')));
        QCOMPARE(road.usb->errors, QStringList());
        for (const auto &p : kCompiledParts) {
            const auto parts = road.usb->partsOf(p.command);
            // The new platform sends the control records in segments: none for no file.
            const int expected = p.command == 0x0b && !raw ? 0 : 1;
            QVERIFY2(parts.size() == expected, qPrintable(QStringLiteral("%1: %2 parts").arg(p.file).arg(parts.size())));
            if (expected)
                QVERIFY2(parts.first().data == afterUsb.value(QLatin1String(p.file)) && parts.first().closed, p.file);
        }
        QVERIFY(!road.usb->partsOf(0x0f).isEmpty());
        QVERIFY(road.usb->partsOf(0x11).isEmpty());
        QCOMPARE(road.usb->commandOrder().mid(road.usb->commandOrder().size() - 2), (QList<quint8>{0x1b, 0x1a}));

        if (!raw)
            return;
        QCOMPARE(serialLog.last(), english ? QStringLiteral("Download Finished (the serial download checks no file)")
                                           : QStringLiteral("下载完成（串口下载不校验任何文件）"));
        QCOMPARE(road.serial.panel.errors(), QStringList());
        for (const auto &p : kCompiledParts) {
            const auto parts = road.serial.panel.partsOf(p.command);
            QVERIFY2(parts.size() == 1 && parts.first().data == afterSerial.value(QLatin1String(p.file))
                         && parts.first().closed,
                     p.file);
        }
    }

    // Closing the dialog during a serial download, the panel slow to answer a picture: the
    // download stops, and no row blames the panel.
    void closingDuringASerialDownload_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }

    void closingDuringASerialDownload()
    {
        QFETCH(bool, english);
        Road road;
        road.serial.panel.injectFault(SerialFakePanel::NoAck, VTL_CMD_SHEET_PIXEL, 1, SerialFakePanel::Data);
        std::atomic<bool> withheld{false};
        road.serial.panel.onWithheld = [&withheld] { withheld = true; };
        QVERIFY(road.start(QStringLiteral("VTL043"), english));
        QStringList log;
        SerialDownLoadTrd::Outcome outcome = SerialDownLoadTrd::NotRun;
        QVERIFY(road.download([&](DownLoadDlg &dialog) {
            press(dialog, "radioPort");
            for (QElapsedTimer t; !withheld && (t.isValid() || (t.start(), true)) && t.elapsed() < 30000;)
                QTest::qWait(20);
            shot(dialog, QLatin1String(english ? "VTL043-en-serial-waiting" : "VTL043-zh-serial-waiting"));
            QTest::mouseClick(roadChild<QPushButton>(&dialog, "m_closebtn"), Qt::LeftButton);
            waitFor(dialog.serialThread());
            outcome = dialog.serialThread()->outcome();
            log = roadLog(dialog);
            shot(dialog, QLatin1String(english ? "VTL043-en-serial-stopped" : "VTL043-zh-serial-stopped"));
            return dialog.result();
        }));
        QCOMPARE(outcome, SerialDownLoadTrd::Stopped);
        // The save before the compile, then "下载中，是否强制结束？".
        QCOMPARE(road.boxes.size(), 2);
        for (const QString &blame : {QStringLiteral("控制终端没有"), QStringLiteral("The control terminal did not"),
                                     QStringLiteral("下载出错"), QStringLiteral("Download error")})
            QVERIFY2(log.filter(blame).isEmpty(), qPrintable(log.join('|')));
        QVERIFY(!road.serial.panel.commandOrder().contains(0x1b));
    }
};

VTL_TEST_MAIN(TstDownloadRoad)
#include "tst_downloadroad.moc"
