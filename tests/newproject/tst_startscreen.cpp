// The new project's start-screen page and the start logo dialog: the default picture by the
// panel's size, and what each choice writes into the start-screen fields.
#include "common/testenv.h"
#include "common/testmain.h"
#include "core/systemparams.h"
#include "core/vtlfiledialog.h"
#include "newproject/midifylogo.h"
#include "newproject/qnewprostartscreen.h"
#include "newproject/startpictures.h"
#include "ui_midifylogo.h"
#include "ui_qnewprostartscreen.h"

#include <QDir>
#include <QGraphicsPixmapItem>
#include <QImage>
#include <QtTest>

// Clicks the widgets of the page and the dialog through their ui members and compares a local
// SystemParams, the widgets and the preview scene after the steps that matter. An answerer
// function takes the place of the file dialog, so a Browse click returns at once with a path the
// test picked, an empty one meaning cancel. Tests that need pictures copy the extern folder into a
// TestEnv first. Page and dialog also share a remembered Browse folder, which the last test
// follows from one to the other.
class TstStartScreen : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        // QtTest calls this after each test function, also after a failed one. The answerers
        // capture test locals by reference, so one left installed would refer to dead variables in
        // the next test.
        VtlDialogs::setFileAnswerer({});
        TestEnv::resetSeams();
    }

    void theDefaultPictureFollowsTheModelName_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("picture");
        QTest::newRow("4.3 inch") << "VTL043" << "VantrelStudiostart_480X272.jpg";
        QTest::newRow("3.5 inch") << "RMX035" << "VantrelStudiostart_320X240.jpg";
        QTest::newRow("3.5 written") << "P3.5T" << "VantrelStudiostart_320X240.jpg";
        // The name also contains 050, so the longer token has to win: VTL050H gives 800X480, while
        // plain VTL050 gives 480X272.
        QTest::newRow("050H is wide") << "VTL050H" << "VantrelStudiostart_800X480.jpg";
        QTest::newRow("050") << "VTL050" << "VantrelStudiostart_480X272.jpg";
        QTest::newRow("7 inch") << "RMX070" << "VantrelStudiostart_800X480.jpg";
        QTest::newRow("Q7102") << "Q7102A" << "VantrelStudiostart_800X480.jpg";
        // A model without a known token yields an empty name, the case in which the page below
        // leaves the fields alone.
        QTest::newRow("no token") << "VTL024" << "";
    }

    void theDefaultPictureFollowsTheModelName()
    {
        QFETCH(QString, model);
        QFETCH(QString, picture);
        QCOMPARE(StartPictures::defaultPictureFor(model), picture);
    }

    void thePageWritesEachChoiceAtOnce()
    {
        TestEnv env;
        QVERIFY(env.copyFromProgramDir(QStringLiteral("extern")));
        // Declared before the page, which is given their addresses, so that params and lastPicture
        // are destroyed after it.
        SystemParams params;
        params.nStartScreenTime = 7;
        QString lastPicture;
        QNewProStartScreen page(nullptr);
        page.setParams(&params);
        page.setLastPicturePath(&lastPicture);
        const QString ext = env.path(QStringLiteral("extern")) + QLatin1Char('/');

        page.receiveData(QStringLiteral("VTL024"));   // no default: nothing written
        QVERIFY(!params.bStartScreen);
        QVERIFY(page.ui->StartScreen_Picture_Lineedit->text().isEmpty());

        // The hand-over turns the start screen on and writes the time as well: the 7 set above
        // becomes 1, which shows that the old value is not kept.
        page.receiveData(QStringLiteral("VTL043"));
        QCOMPARE(page.ui->StartScreen_Picture_Lineedit->text(), ext + QStringLiteral("VantrelStudiostart_480X272.jpg"));
        QVERIFY(params.bStartScreen);
        QCOMPARE(params.sStartScreenPicture, ext + QStringLiteral("VantrelStudiostart_480X272.jpg"));
        QCOMPARE(params.nStartScreenTime, qint16(1));
        QCOMPARE(page.mScene.items().size(), 1);
        QCOMPARE(page.mScene.itemsBoundingRect().size(), QSizeF(110, 110));

        // Browse: a picture that loads is taken; a cancel keeps the path and empties the preview.
        const QString chosen = ext + QStringLiteral("VantrelStudiostart_800X480.jpg");
        VtlDialogs::setFileAnswerer([&chosen](const VtlDialogs::FileRequest &) { return chosen; });
        page.ui->spinBox->setValue(10);
        page.ui->StartScreen_Picture_Btn->click();
        QCOMPARE(params.sStartScreenPicture, chosen);
        QCOMPARE(params.nStartScreenTime, qint16(10));
        QCOMPARE(lastPicture, chosen);
        VtlDialogs::setFileAnswerer([](const VtlDialogs::FileRequest &) { return QString(); });
        page.ui->StartScreen_Picture_Btn->click();
        QCOMPARE(params.sStartScreenPicture, chosen);
        QCOMPARE(page.ui->StartScreen_Picture_Lineedit->text(), chosen);
        QVERIFY(page.mScene.items().isEmpty());

        // Turning the start screen off on the page empties the path but leaves the time at 10. The
        // logo dialog differs: there the path survives.
        page.ui->radioUnSelete->click();
        QVERIFY(!params.bStartScreen);
        QVERIFY(params.sStartScreenPicture.isEmpty());
        QCOMPARE(params.nStartScreenTime, qint16(10));
        QVERIFY(!page.ui->spinBox->isEnabled());
        page.receiveData(QStringLiteral("VTL070"));   // no start screen: the hand-over writes nothing
        QVERIFY(!params.bStartScreen);
        page.ui->radioSelect->click();
        QVERIFY(params.bStartScreen);
        QCOMPARE(params.sStartScreenPicture, ext + QStringLiteral("VantrelStudiostart_800X480.jpg"));
    }

    void theLogoDialogEditsTheThreeFields()
    {
        TestEnv env;
        QVERIFY(env.copyFromProgramDir(QStringLiteral("extern")));
        SystemParams params;
        MidifyLogo dialog;
        dialog.setParamsSource([&params] { return &params; });

        // Loads the fields into the widgets and returns without waiting for the user, so the test
        // can go on to click. It is called again whenever params was changed directly. The default
        // fields come up as the off choice, with the time and Browse disabled.
        dialog.ModifyLogoScreenDlg();
        QVERIFY(dialog.ui->radioButton_2->isChecked());
        QVERIFY(!dialog.ui->spinBox->isEnabled());
        QVERIFY(!dialog.ui->newscreen_picture_pushButton->isEnabled());
        QVERIFY(dialog.mScene.items().isEmpty());

        const QString picture = env.path(QStringLiteral("extern/VantrelStudiostart_320X240.jpg"));
        params.bStartScreen = true;
        params.sStartScreenPicture = picture;
        params.nStartScreenTime = 3;
        dialog.ModifyLogoScreenDlg();
        QVERIFY(dialog.ui->radioButton->isChecked());
        QCOMPARE(dialog.ui->newscreen_picture_lineedit->text(), picture);
        QCOMPARE(dialog.ui->spinBox->value(), 3);
        QCOMPARE(dialog.mScene.itemsBoundingRect().size(), QSizeF(200, 130));

        // Cancel writes nothing; OK writes the field's path and the time.
        const QString other = env.path(QStringLiteral("extern/VantrelStudiostart_800X480.jpg"));
        VtlDialogs::setFileAnswerer([&other](const VtlDialogs::FileRequest &) { return other; });
        dialog.ui->newscreen_picture_pushButton->click();
        // The spin box clamps 120 to 99 here. Cancel does not reset the widget, so the later OK
        // writes 99 without the value being set again.
        dialog.ui->spinBox->setValue(120);
        dialog.ui->pushButton_cancel->click();
        QCOMPARE(params.sStartScreenPicture, picture);
        dialog.ui->newscreen_picture_pushButton->click();
        dialog.ui->pushButton_sure->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(params.sStartScreenPicture, other);
        QCOMPARE(params.nStartScreenTime, qint16(99));   // the spin box's range

        dialog.ModifyLogoScreenDlg();
        dialog.ui->radioButton_2->click();
        dialog.ui->pushButton_sure->click();
        QVERIFY(!params.bStartScreen);
        QCOMPARE(params.sStartScreenPicture, other);
    }

    // Browse on the page and in the logo dialog starts where the picture shown lies until the
    // user chose a picture file, then where that one lay, in either of them, while it exists.
    void browseStartsAtTheLastPictureChosen()
    {
        TestEnv env;
        QVERIFY(env.copyFromProgramDir(QStringLiteral("extern")));
        const QString ext = env.path(QStringLiteral("extern"));
        // The non-ASCII folder name takes saving, loading and the remembered folder through such a
        // path too.
        const QString pictures = env.path(QStringLiteral("图片"));
        QVERIFY(QDir().mkpath(pictures));
        const QString own = pictures + QStringLiteral("/logo.png");
        // A real image is needed, since Browse takes only a picture that loads.
        QVERIFY(QImage(16, 8, QImage::Format_RGB32).save(own));
        QStringList starts;
        QString answer;
        // The answer is read at the time of each click, so assigning to it changes what the next
        // Browse returns. cleanPath evens out separators and a trailing slash before folders are
        // compared.
        VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
            starts << QDir::cleanPath(r.folder);
            return answer;
        });
        SystemParams params;
        QNewProStartScreen page(nullptr);
        page.setParams(&params);
        page.receiveData(QStringLiteral("VTL043"));
        page.ui->StartScreen_Picture_Btn->click();
        answer = own;
        page.ui->StartScreen_Picture_Btn->click();
        answer.clear();
        page.ui->StartScreen_Picture_Btn->click();
        // The first click starts in ext and is cancelled, so the second starts there again and
        // picks own; the third then starts in pictures. The extra parentheses keep the macro from
        // splitting the list at its commas.
        QCOMPARE(starts, (QStringList{ext, ext, pictures}));

        starts.clear();
        params.bStartScreen = true;
        params.sStartScreenPicture = ext + QStringLiteral("/VantrelStudiostart_320X240.jpg");
        MidifyLogo dialog;
        dialog.setParamsSource([&params] { return &params; });
        dialog.ModifyLogoScreenDlg();
        dialog.ui->newscreen_picture_pushButton->click();
        // With the remembered folder gone, Browse falls back to the folder of the picture shown.
        QVERIFY(QDir(pictures).removeRecursively());
        dialog.ui->newscreen_picture_pushButton->click();
        const QString logos = env.path(QStringLiteral("logos"));
        QVERIFY(QDir().mkpath(logos));
        answer = logos + QStringLiteral("/plant.png");
        QVERIFY(QImage(16, 8, QImage::Format_RGB32).save(answer));
        dialog.ui->newscreen_picture_pushButton->click();
        answer.clear();
        page.ui->StartScreen_Picture_Btn->click();
        // The dialog first opens in pictures, chosen on the page, although its own picture lies in
        // ext. After the removal it opens twice in ext, the second time picking plant.png, and the
        // page then starts in logos.
        QCOMPARE(starts, (QStringList{pictures, ext, ext, logos}));
    }
};

// The moc include has to follow, because the Q_OBJECT class is defined in a source file and not in
// a header.
VTL_TEST_MAIN(TstStartScreen)
#include "tst_startscreen.moc"
