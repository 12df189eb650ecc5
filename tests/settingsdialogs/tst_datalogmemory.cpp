// The sample memory a data collection may take, by the panel the project is for: every panel
// of the 7-inch group holds 512 KiB of samples, the others 2 MiB.
#include "settingsdialogs/settingsfixture.h"
#include "common/testmain.h"
#include "dialogs/settings/hisdatalogpropertydialog.h"
#include "ui_hisdatalogpropertydialog.h"

#include <QtTest>

class TestDataLogMemory : public QObject
{
    Q_OBJECT
private slots:
    void samplesOverThePanelsMemoryAreRefused_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("sevenInch");
        QTest::newRow("VTL070") << "VTL070" << true;
        QTest::newRow("PD301-7.0A") << "PD301-7.0A" << true;
        QTest::newRow("Q7102E") << "Q7102E" << true;
        QTest::newRow("RMX050H") << "RMX050H" << false;
        QTest::newRow("PD301-4.3A") << "PD301-4.3A" << false;
    }

    void samplesOverThePanelsMemoryAreRefused()
    {
        QFETCH(QString, model);
        QFETCH(bool, sevenInch);
        SettingsFixture f;
        f.params().sModelName = model;
        HisdatalogProperty r;
        HisdatalogPropertyDialog d(f.project, &r, -1);
        Ui::HisdatalogPropertyDialog *ui = d.form();
        // 6242 samples of 32 words: 524,328 bytes, just over 512 KiB.
        ui->nSampleLen->setValue(32);
        ui->nSampleSize->setValue(6242);
        d.accept();
        QCOMPARE(f.boxTexts().value(0), sevenInch ? QStringLiteral("数据长度越界") : QStringLiteral("数据采集名称不能为空"));
        ui->nSampleSize->setValue(6241);
        ui->sHisdatalogName->setText(QStringLiteral("Log"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(r.nSampleSize, 6241);
    }
};

VTL_TEST_MAIN(TestDataLogMemory)
#include "tst_datalogmemory.moc"
