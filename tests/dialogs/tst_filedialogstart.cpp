// Where the picture file dialogs of the control and shape dialogs start, as their own buttons
// open them: beside the open project until the user chose a picture file, then where that one
// lay (while that folder exists), whichever dialog chose it.
#include "pagefixture.h"
#include "common/testmain.h"
#include "controls/gifwriter.h"

#include "core/vtlfiledialog.h"
#include "dialogs/datadisplay/qvaluedlg.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/movetrack/movetrackdlg.h"
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "dialogs/shapes/qstaticpicturedlg.h"
#include "dialogs/switch/switchdlg.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <functional>
#include <memory>

using PictureDialogMaker = std::function<QDialog *(Project &)>;
Q_DECLARE_METATYPE(PictureDialogMaker)

namespace {

// The request of the dialog's picture button, answered with answer.
QString startOfPictureButton(QDialog &dialog, const char *button, const QString &answer)
{
    QString asked = QStringLiteral("(no dialog)");
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        asked = r.folder;
        return answer;
    });
    auto *b = dialog.findChild<QPushButton *>(QLatin1String(button));
    if (!b)
        return QStringLiteral("(no button %1)").arg(QLatin1String(button));
    b->click();
    VtlDialogs::setFileAnswerer({});
    return asked;
}

// A small picture of the kind (png or gif) in a new folder; empty when it could not be written.
QString writePicture(const QString &folder, const QString &kind)
{
    const QString file = folder + QStringLiteral("/pump.") + kind;
    if (!QDir().mkpath(folder))
        return QString();
    if (kind == QLatin1String("gif"))
        GifWriter::writeGif(file, 2, 12, 10);
    else if (!QImage(8, 8, QImage::Format_RGB32).save(file))
        return QString();
    return QFileInfo::exists(file) ? file : QString();
}

} // namespace

class TestFileDialogStart : public QObject
{
    Q_OBJECT
private slots:
    void pictureDialogsStartWhereTheUserWorks_data();
    void pictureDialogsStartWhereTheUserWorks();
    void pictureChosenIsTheProjects_data() { pictureDialogsStartWhereTheUserWorks_data(); }
    void pictureChosenIsTheProjects();
};

void TestFileDialogStart::pictureDialogsStartWhereTheUserWorks_data()
{
    QTest::addColumn<PictureDialogMaker>("make");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture");   // the kind of file the dialog takes
    const auto row = [](const char *name, PictureDialogMaker make, const char *button, const char *picture) {
        QTest::newRow(name) << make << QString::fromLatin1(button) << QString::fromLatin1(picture);
    };
    row("switch", [](Project &p) { return new SwitchDlg(nullptr, p, nullptr); }, "btn_picture", "png");
    row("multi-function button", [](Project &p) { return new MFBtnDlg(nullptr, p, nullptr); }, "btn_picture", "png");
    row("picture display", [](Project &p) { return new QImageShowDlg(nullptr, p, nullptr); }, "m_SelectPicpushBtn", "png");
    row("data display", [](Project &p) { return new QValueDlg(nullptr, p, nullptr); }, "m_SelectPicpushBtn", "png");
    row("moving track", [](Project &p) { return new moveTrackDlg(nullptr, p, nullptr); }, "btn_picture", "png");
    row("static picture", [](Project &p) { return new QStaticPictureDlg(nullptr, p, nullptr); }, "m_pathbtn", "gif");
}

void TestFileDialogStart::pictureDialogsStartWhereTheUserWorks()
{
    QFETCH(PictureDialogMaker, make);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    PageFixture f;
    // The project's description keeps its folder as the new-project dialog writes it.
    const QString folder = f.env.path(QStringLiteral("加药撬"));
    QVERIFY(QDir().mkpath(folder));
    f.project.projectInfo->sProjectFolder = QString(folder).replace(QLatin1Char('/'), QLatin1Char('\\')) + QLatin1Char('\\');
    f.project.projectInfo->sProjectName = QStringLiteral("dosing");
    const QString pictures = f.env.path(QStringLiteral("图片"));
    const QString file = writePicture(pictures, picture);
    QVERIFY(!file.isEmpty());

    std::unique_ptr<QDialog> dialog(make(f.project));
    const QByteArray name = button.toLatin1();
    // Nothing chosen yet: beside the project, whatever picture the control shows.
    QCOMPARE(startOfPictureButton(*dialog, name, QString()), folder);
    QCOMPARE(startOfPictureButton(*dialog, name, file), folder);
    QCOMPARE(startOfPictureButton(*dialog, name, QString()), pictures);
    // The choice holds for the other picture dialogs too.
    SwitchDlg other(nullptr, f.project, nullptr);
    QCOMPARE(startOfPictureButton(other, "btn_picture", QString()), pictures);
    // A folder gone since: beside the project again.
    QVERIFY(QDir(pictures).removeRecursively());
    QCOMPARE(startOfPictureButton(*dialog, name, QString()), folder);
}

// The picture a dialog's button takes becomes its project's last picture, where the gallery
// and the screen dialogs start (the static picture keeps the folder), and no other project's.
void TestFileDialogStart::pictureChosenIsTheProjects()
{
    QFETCH(PictureDialogMaker, make);
    QFETCH(QString, button);
    QFETCH(QString, picture);
    PageFixture f;
    Project other;
    const QString pictures = f.env.path(QStringLiteral("图片"));
    const QString file = writePicture(pictures, picture);
    QVERIFY(!file.isEmpty());
    std::unique_ptr<QDialog> dialog(make(f.project));
    const QString before = f.project.lastPicturePath;
    startOfPictureButton(*dialog, button.toLatin1(), QString());
    QCOMPARE(f.project.lastPicturePath, before);
    startOfPictureButton(*dialog, button.toLatin1(), file);
    QCOMPARE(f.project.lastPicturePath, picture == QLatin1String("gif") ? pictures : file);
    QCOMPARE(other.lastPicturePath, Project::firstPicturePath());
}

VTL_TEST_MAIN(TestFileDialogStart)
#include "tst_filedialogstart.moc"
