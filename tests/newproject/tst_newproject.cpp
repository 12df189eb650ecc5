// The new-project wizard and command: the pages' checks and records, the writability probe
// that touches no file, and a project made through the dialog, saved, closed and reopened.
#include "common/testenv.h"
#include "core/globals.h"
#include "common/testmain.h"
#include "core/lastfolder.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/mytreewidget.h"
#include "controllers/screen/projecttree.h"
#include "ui_mainwindow.h"
#include "mainwindow/newprojecthostadapter.h"
#include "mainwindow/projecthostadapter.h"
#include "newproject/newprojecthost.h"
#include "newproject/qnewlinkwizard.h"
#include "newproject/qnewprodlgex.h"
#include "newproject/qnewprojectwizard.h"
#include "project/projectactions.h"
#include "project/projectfile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QScrollBar>
#include <QComboBox>
#include <QFileDialog>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidgetItem>
#include <QUndoStack>
#include <QRadioButton>
#include <QFile>
#include <QSettings>
#include <QTimer>
#include <QtTest>

namespace {

// A host without a main window: records of its own and a catalogue the test sets.
class FakeHost : public NewProjectHost
{
public:
    // The pages write straight into these two records, and they are public so that a test can
    // compare the fields afterwards.
    SystemParams p;
    ProjectInfo i;
    // serialDrivers hands this list out by reference, so a test fills it before building the page
    // that reads it.
    QVector<PlcRegisterList> drivers;
    // One entry for each recorded call, in the order made; comparing the whole list checks the
    // order as well as the calls.
    QStringList calls;
    // Returned by pointer but owned by the host, so a test declares its host before the dialog and
    // the host is destroyed last.
    VtlDrawScene first, start;

    SystemParams *params() override { return &p; }
    ProjectInfo *info() override { return &i; }
    const QVector<PlcRegisterList> &serialDrivers() const override { return drivers; }
    // Gives the key back untranslated, so a test can find a driver's series under the same text it
    // put into the maker.
    QString localizedProtocolName(const QString &key) const override { return key; }
    void showProjectLanguage(const QString &name) override { calls << "language:" + name; }
    void openNewProject() override { calls << "open"; }
    VtlDrawScene *createFirstScreen(const QString &name) override
    {
        calls << "screen:" + name;
        return &first;
    }
    void finishScreens() override { calls << "finish"; }
    VtlDrawScene *createStartScreen(const QString &name) override
    {
        starts << name;
        return &start;
    }
    void cancelNewProject() override { calls << "cancel"; }
    // Start screen names are kept apart from calls, so a list expected in calls stays the same
    // whether or not a start screen was made.
    QStringList starts;
};

// kinds becomes nLastValue of each driver. The serial link page lists drivers with the default 1
// and leaves out those with 2; a maker with only such drivers gets no row.
PlcRegisterList maker(const QString &key, const QStringList &drivers, int kinds = 1)
{
    PlcRegisterList m;
    m.sMakerKey = key;
    for (const QString &d : drivers) {
        PlcDriverInfo info;
        info.sDriverName = d;
        info.nLastValue = kinds;
        m.drivers << info;
    }
    return m;
}

// Callers use the result at once, so on a null the warning is what tells which object name or type
// no longer matches the form.
template<typename T> T *child(QWidget *w, const char *name)
{
    T *found = w->findChild<T *>(QString::fromLatin1(name));
    if (!found)
        qWarning() << "no widget" << name;
    return found;
}

// QPushButton::click does nothing on a disabled button, so a button wrongly disabled shows up in
// the next check of the dialog's state.
void click(QWidget *w, const char *name) { child<QPushButton>(w, name)->click(); }

// Takes the first model, in the catalogue's order, with this size text and bCom1 set. Gives an
// empty string when there is none, which findText would then look up in vain.
QString firstModelOf(const QString &pixels)
{
    const auto &models = ModelCatalogue::instance().models();
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        if (it.value().pixels() == pixels && it.value().bCom1)
            return it.key();
    }
    return QString();
}

// Turns a folder into the form with backslashes and a closing one: D:/work becomes D:\work\. The
// tests write this into the folder label instead of browsing.
QString backslashed(QString path)
{
    path.replace('/', '\\');
    return path + '\\';
}

// A file that cannot be opened reads as empty, just like an empty one; the comparisons therefore
// use contents that are not empty.
QByteArray readAll(const QString &name)
{
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Tests of single pages and of the dialog's own steps run against FakeHost; those that save, close
// or reopen a project build a MainWindow and reach the wizard through VtlDialogs' dialog answerer,
// so no modal dialog waits for a user.
class TestNewProject : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void linkPageListsSerialMakers();
    void modelAndDirectionGoIntoTheRecords();
    void modelListStaysUnderTheClick();
    void nextChecksNameFolderAndOverwrite();
    void doneBuildsTheFirstScreenAndLink();
    void doneMakesTheStartScreenAsChosen_data();
    void doneMakesTheStartScreenAsChosen();
    void startScreenPictureIsKeptWhereItsOpenerSays();
    void enterWalksToDone_data();
    void enterWalksToDone();
    void shippedMakersAllHaveTheirRows();
    void fileDialogsShareOneFolder();
    void recentListKeepsFourNewestFirst();
    void linkEntriesShowTheLinkIcon();
    void wizardProjectSavesClosesAndReopens();
    void browseStartsWhereProjectsLie();
    void languagesNamedInTheInterfaceLanguage_data();
    void languagesNamedInTheInterfaceLanguage();
    void cancelledWizardLeavesNoProject();
    void newCommandAsksForTheOpenProject();

private:
    // One environment serves all test functions, so files written by one, such as demo.sm, are
    // still there for the next. Tests that save projects make folders of their own.
    TestEnv env;
    // Texts of the message boxes asked since init, oldest first. Tests compare the whole list, so
    // an unexpected box fails them too.
    QStringList boxTexts;
    int boxAnswer = QMessageBox::Ok;
};

// The model file is copied before the catalogue is asked for here. Without models firstModelOf
// would find nothing and the later tests would have no panel to choose.
void TestNewProject::initTestCase()
{
    QVERIFY(env.copyFromProgramDir("model.dat"));
    QVERIFY(env.copyFromProgramDir("Link/serial"));
    QVERIFY(!ModelCatalogue::instance().models().isEmpty());
}

// Qt Test calls this before each test function and each data row, so no answer or recorded text
// carries over from the one before.
void TestNewProject::init()
{
    TestEnv::resetSeams();
    boxTexts.clear();
    boxAnswer = QMessageBox::Ok;
    // The answerer reads boxAnswer at the moment a box is asked, so a test changes the reply
    // between two clicks by assigning the member.
    VtlDialogs::setBoxAnswerer([this](const VtlDialogs::BoxRequest &r) {
        boxTexts << r.text;
        return boxAnswer;
    });
}

void TestNewProject::linkPageListsSerialMakers()
{
    FakeHost host;
    host.drivers = {maker("DELTA", {"DVP"}), maker("MODBUS", {"Modbus_ASCII", "Modbus_RTU", "Modbus_TCP"}),
                    maker("Acme", {"A1"}), maker("ETHONLY", {"TCP"}, 2), maker("SIEMENS", {"S7-200"})};
    // Modbus_TCP alone is turned into a driver the serial page leaves out, so MODBUS keeps two of
    // its three series.
    host.drivers[1].drivers[2].nLastValue = 2;
    QNewLinkWizard page(&host, nullptr);
    QComboBox *makers = page.ui->newlinkwizard_linkport_combobox_2;
    QComboBox *series = page.ui->newlinkwizard_linkport_combobox_3;
    QStringList rows;
    for (int i = 0; i < makers->count(); ++i)
        rows << makers->itemText(i);
    // Ethernet-only makers are not offered; an unknown maker key shows as an empty row.
    QCOMPARE(rows, QStringList({"DELTA(台达)", "MODBUS", "", "SIEMENS(西门子)"}));
    // MODBUS is preselected although DELTA is the first row, and Modbus_RTU although Modbus_ASCII
    // comes before it.
    QCOMPARE(makers->currentText(), QString("MODBUS"));
    QCOMPARE(series->count(), 2);
    QCOMPARE(series->currentText(), QString("Modbus_RTU"));
    QCOMPARE(page.ui->newlinkwizard_linkport_lineEdit->text(), QString("Modbus_RTU"));
    QCOMPARE(page.ui->newlinkwizard_plcaddress_combobox->count(), 256);
    QCOMPARE(page.ui->newlinkwizard_plcaddress_combobox->currentIndex(), 31);
    QVERIFY(page.ui->newlinkwizard_server_combobox->currentText().isEmpty());

    page.ui->newlinkwizard_linkport_lineEdit->setText("typed");
    // Choosing another maker replaces even a name typed by hand: row 3 is SIEMENS, so the field
    // takes its driver S7-200.
    makers->setCurrentIndex(3);
    QCOMPARE(page.ui->newlinkwizard_linkport_lineEdit->text(), QString("S7-200"));
    // The empty row finds the first maker whose key the table lacks.
    makers->setCurrentIndex(2);
    QCOMPARE(series->currentText(), QString("A1"));

    // Without a MODBUS maker nothing is preselected. The series box then still holds one row, but
    // no current one, and the device name stays empty.
    FakeHost noModbus;
    noModbus.drivers = {maker("DELTA", {"DVP"})};
    QNewLinkWizard bare(&noModbus, nullptr);
    QCOMPARE(bare.ui->newlinkwizard_linkport_combobox_2->currentIndex(), -1);
    QCOMPARE(bare.ui->newlinkwizard_linkport_combobox_3->count(), 1);
    QCOMPARE(bare.ui->newlinkwizard_linkport_combobox_3->currentIndex(), -1);
    QVERIFY(bare.ui->newlinkwizard_linkport_lineEdit->text().isEmpty());
}

void TestNewProject::modelAndDirectionGoIntoTheRecords()
{
    const QString model = firstModelOf("800*480");
    QVERIFY(!model.isEmpty());
    FakeHost host;
    QNewProjectWizard page(&host.p, nullptr);
    QVERIFY(!page.ui->HMImodel->currentText().isEmpty());
    // The page stores a direction and has its proposed folder in place before any widget is
    // touched.
    QCOMPARE(host.p.nOrientation, 1);
    QVERIFY(QDir(env.path("Project")).exists());
    QCOMPARE(page.ui->newpro_label_pos->text(), env.path("Project") + "/");
    // Another size is chosen first, so that picking the 800*480 model below is a real change;
    // setting a combo box to the index it already has signals nothing.
    page.ui->HMImodel->setCurrentIndex(page.ui->HMImodel->findText(firstModelOf("480*272")));
    page.ui->showmodel->setCurrentIndex(1);
    page.ui->HMImodel->setCurrentIndex(page.ui->HMImodel->findText(model));
    // A model change stores the model's own size, even while the direction is vertical.
    QCOMPARE(host.p.nPanelWidth, 800);
    QCOMPARE(host.p.nPanelHeight, 480);
    QCOMPARE(host.p.nOrientation, 2);
    QCOMPARE(host.p.sModelText, model);
    // The direction is already at index 1, so it goes to 0 and back to make it signal. Only this
    // change swaps the stored size, from 800 by 480 to 480 by 800.
    page.ui->showmodel->setCurrentIndex(0);
    page.ui->showmodel->setCurrentIndex(1);
    QCOMPARE(host.p.nPanelWidth, 480);
    QCOMPARE(host.p.nPanelHeight, 800);

    // An empty answer stands for a cancelled dialog, and the label keeps its folder.
    VtlDialogs::setFileAnswerer([](const VtlDialogs::FileRequest &) { return QString(); });
    page.ui->newpro_pushButton->click();
    QCOMPARE(page.ui->newpro_label_pos->text(), env.path("Project") + "/");
    VtlDialogs::FileRequest asked;
    VtlDialogs::setFileAnswerer([&asked](const VtlDialogs::FileRequest &r) {
        asked = r;
        return QString("D:/work");
    });
    page.ui->newpro_pushButton->click();
    // The page adds the closing slash to the chosen folder itself.
    QCOMPARE(page.ui->newpro_label_pos->text(), QString("D:/work/"));
    QCOMPARE(asked.kind, VtlDialogs::FileRequest::Kind::Folder);
    // The folder the page proposes until one was chosen (it names none that exists now).
    QCOMPARE(asked.folder, env.path("Project"));
    // With no answerer set, the next click opens the real QFileDialog.
    VtlDialogs::setFileAnswerer(nullptr);

    // The real dialog: folders only, a link kept as it is named; cancelled, nothing changes.
    bool seen = false, dirsOnly = false, keepsLinks = false;
    // The click below does not return while the dialog is open, so the dialog is read from a
    // timer. The function starts itself again every 10 ms until a file dialog is the active modal
    // widget, and must reject it for the click to return.
    std::function<void()> readDialog = [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return QTimer::singleShot(10, readDialog);
        seen = true;
        dirsOnly = dialog->testOption(QFileDialog::ShowDirsOnly) && dialog->fileMode() == QFileDialog::Directory;
        keepsLinks = dialog->testOption(QFileDialog::DontResolveSymlinks);
        dialog->reject();
    };
    QTimer::singleShot(10, readDialog);
    page.ui->newpro_pushButton->click();
    QVERIFY(seen);
    QVERIFY(dirsOnly);
    QVERIFY(keepsLinks);
    QCOMPARE(page.ui->newpro_label_pos->text(), QString("D:/work/"));
}

// The model list holds more models than the screen shows: the pointer resting at its bottom
// edge must not scroll it, and a click on the model shown there picks that model.
void TestNewProject::modelListStaysUnderTheClick()
{
    FakeHost host;
    QNewProjectWizard page(&host.p, nullptr);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    QComboBox *models = page.ui->HMImodel;
    models->setCurrentIndex(0);
    models->showPopup();
    QAbstractItemView *list = models->view();
    QWidget *popup = list->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    QScrollBar *bar = list->verticalScrollBar();
    const int target = models->findText("RMX070");
    // Rules out -1 for a missing model, and also row 0, which is already current, so that clicking
    // it would prove nothing.
    QVERIFY(target > 0);
    list->scrollTo(list->model()->index(target, 0), QAbstractItemView::PositionAtBottom);
    // Read after scrollTo, so a later difference can only come from the list moving under the
    // pointer.
    const int scrolled = bar->value();
    // Over the bottom edge, then back onto the model, as a hand does on its way down.
    QTest::mouseMove(popup, QPoint(popup->width() / 2, popup->height() - 2));
    bool scrollsByItself = false;
    for (QWidget *w : popup->findChildren<QWidget *>()) {
        // The scroll arrows are a private Qt class, which can be recognised only by its class
        // name.
        if (w->isVisible() && qstrcmp(w->metaObject()->className(), "QComboBoxPrivateScroller") == 0)
            scrollsByItself = true;
    }
    // Only a list with scroll arrows moves on its own: wait for it then.
    if (scrollsByItself)
        QVERIFY(QTest::qWaitFor([&] { return bar->value() != scrolled; }, 2000));
    // A popup with scroll arrows gets here after its bar has moved and fails; without them the bar
    // still stands where scrollTo left it.
    QCOMPARE(bar->value(), scrolled);
    // visualRect gives viewport coordinates, so the mouse events go to the viewport and not to the
    // popup window used above.
    const QPoint at = list->visualRect(list->model()->index(target, 0)).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(models->currentText(), QString("RMX070"));
    QCOMPARE(host.p.sModelText, QString("RMX070"));
}

void TestNewProject::nextChecksNameFolderAndOverwrite()
{
    FakeHost host;
    qNewProDlgEx dialog(&host, nullptr);
    auto *name = child<QLineEdit>(&dialog, "newprojectwizard_name");
    auto *folder = child<QLabel>(&dialog, "newpro_label_pos");
    folder->setText(backslashed(env.programFolder()));

    click(&dialog, "pushButton_Next");
    // The folder is valid here, so the one box asked is about the empty name, and the dialog stays
    // on its first page.
    QCOMPARE(boxTexts, QStringList("请输入工程的名字"));
    QVERIFY(dialog.bFirstPage);

    // A folder that does not exist takes no file.
    boxTexts.clear();
    name->setText("demo");
    folder->setText(backslashed(env.path("missing")));
    click(&dialog, "pushButton_Next");
    QCOMPARE(boxTexts, QStringList("请检查路径是否正确或者规范"));
    QVERIFY(dialog.bFirstPage);

    // The probe leaves a file named like it untouched, and the project file is only asked about.
    folder->setText(backslashed(env.programFolder()));
    const QByteArray kept("not a probe");
    // demo.sm is the project file itself and demoa.sm the name near it that a probe might take.
    // Both hold known bytes, compared at the end.
    for (const char *file : {"demo.sm", "demoa.sm"}) {
        QFile f(env.path(file));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kept);
    }
    boxTexts.clear();
    // Answering No to the overwrite question keeps the first page and leaves the file alone.
    boxAnswer = QMessageBox::No;
    click(&dialog, "pushButton_Next");
    QCOMPARE(boxTexts, QStringList("文件已经存在，是否覆盖？"));
    QVERIFY(dialog.bFirstPage);
    boxAnswer = QMessageBox::Ok;
    click(&dialog, "pushButton_Next");
    // With Ok the dialog moves to its middle page, the second box being the same question asked
    // again.
    QVERIFY(!dialog.bFirstPage && dialog.bBeforeLastPage);
    QCOMPARE(boxTexts.size(), 2);
    click(&dialog, "pushButton_Next");
    QVERIFY(!dialog.bBeforeLastPage);
    // Going on from the middle page asks nothing: the count stays at two.
    QCOMPARE(boxTexts.size(), 2);
    click(&dialog, "pushButton_Pre");
    click(&dialog, "pushButton_Pre");
    // Returning to the first page drops the consent to overwrite, since name or folder may change
    // there; the next Next therefore asks a third time.
    QVERIFY(dialog.bFirstPage && !dialog.bOverwriteConfirmed);
    click(&dialog, "pushButton_Next");
    QCOMPARE(boxTexts.size(), 3);
    QCOMPARE(readAll(env.path("demoa.sm")), kept);
    QCOMPARE(readAll(env.path("demo.sm")), kept);
    // The pattern also catches a probe file left behind under a longer name or another suffix.
    QCOMPARE(QDir(env.programFolder()).entryList({"demoa*"}, QDir::Files), QStringList("demoa.sm"));
    // Every Next leaves the first link settings with the same four entries.
    QCOMPARE(host.p.linkSettings.first().settingList1, QStringList(4, "0"));
}

void TestNewProject::shippedMakersAllHaveTheirRows()
{
    // The shipped catalogue against the page's maker table, in both languages: every maker
    // has a row with its name, and the row lists the maker's own drivers.
    MainWindow w;
    NewProjectHostAdapter host(&w);
    QVERIFY(w.project->plcDrivers.size() >= 28);
    for (bool english : {false, true}) {
        // Set before the page is built, so that its rows are made in this language.
        englishUi = english;
        QNewLinkWizard page(&host, nullptr);
        QComboBox *makers = page.ui->newlinkwizard_linkport_combobox_2;
        QComboBox *series = page.ui->newlinkwizard_linkport_combobox_3;
        // One row for each maker and in the same order, which lets the loop compare row i with
        // plcDrivers.at(i).
        QCOMPARE(makers->count(), int(w.project->plcDrivers.size()));
        for (int i = 0; i < makers->count(); ++i) {
            const PlcRegisterList &maker = w.project->plcDrivers.at(i);
            QVERIFY2(makers->itemText(i).startsWith(maker.sMakerKey),
                     qPrintable(maker.sMakerKey + " shows as \"" + makers->itemText(i) + "\""));
            makers->setCurrentIndex(i);
            QCOMPARE(series->itemText(0), maker.drivers.first().sDriverName);
        }
    }
    // englishUi is global, so it is put back to Chinese for the tests that follow.
    englishUi = false;
}

void TestNewProject::fileDialogsShareOneFolder()
{
    for (const char *sub : {"a", "b", "c"})
        QVERIFY(QDir().mkpath(env.path(sub)));
    // The newest project comes first in this list, so a/ is the folder both dialogs should
    // propose, not b/.
    QSettings().setValue("recentFileList", QStringList{env.path("a/one.sm"), env.path("b/two.sm")});
    MainWindow w;
    QStringList asked;
    QString answer;
    // answer is captured by reference: while it is empty each dialog counts as cancelled, yet its
    // starting folder is still noted.
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        asked << QString("%1:%2").arg(r.kind == VtlDialogs::FileRequest::Kind::Save ? "save" : "open", r.folder);
        return answer;
    });
    // Nothing chosen yet: both start where the newest recent project lies. Save As asks only with
    // a project open (its save of a project with no screens is then refused).
    w.projectActions->createopenprodlg();
    w.project->noProject = false;
    w.projectActions->saveAs();
    QCOMPARE(asked, QStringList({"open:" + env.path("a/"), "save:" + env.path("a/")}));
    // A file chosen in another dialog moves Save As there; Open keeps to the recent project.
    LastFolder::set(env.path("c/"));
    asked.clear();
    w.projectActions->saveAs();
    QCOMPARE(asked, QStringList({"save:" + env.path("c/")}));
    // A target chosen in Save As is where the next file dialog starts.
    answer = env.path("b/copy.sm");
    w.projectActions->saveAs();
    // The chosen folder is remembered although the save itself is refused for want of screens.
    QCOMPARE(LastFolder::get(), env.path("b/"));
    w.project->noProject = true;
    VtlDialogs::setFileAnswerer(nullptr);
    QSettings().remove("recentFileList");
}

// Browse, in the dialog of File > New, starts in the folder the page proposes until a project
// folder was chosen, then there (in the next dialog too), and beside a project opened since.
void TestNewProject::browseStartsWhereProjectsLie()
{
    const QString plants = env.path("plants"), old = env.path("old");
    QVERIFY(QDir().mkpath(plants) && QDir().mkpath(old));
    MainWindow w;
    QStringList starts;
    QString pick;
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &r) {
        starts << r.folder;
        return pick;
    });
    // The answerer holds this function by reference, so assigning a new one changes what the next
    // wizard run does. Any other dialog is rejected.
    std::function<int(qNewProDlgEx &)> inWizard;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto *dialog = qobject_cast<qNewProDlgEx *>(&d);
        return dialog ? inWizard(*dialog) : int(QDialog::Rejected);
    });
    // An empty choice is a cancelled Browse, used only to see in starts where the dialog would
    // have begun.
    const auto browse = [&](qNewProDlgEx &d, const QString &choice) {
        pick = choice;
        click(&d, "newpro_pushButton");
    };
    inWizard = [&](qNewProDlgEx &d) {
        browse(d, QString());
        browse(d, plants);
        browse(d, QString());
        return int(QDialog::Rejected);
    };
    w.projectActions->createprodlg();
    // The second Browse still begins in the proposed folder, because the first was cancelled; the
    // third begins in plants, chosen by the second.
    QCOMPARE(starts, (QStringList{env.path("Project"), env.path("Project"), plants}));

    // A project made in another folder, saved, closed and opened again from there.
    starts.clear();
    const QString model = firstModelOf("800*480");
    inWizard = [&](qNewProDlgEx &d) {
        browse(d, QString());
        child<QLineEdit>(&d, "newprojectwizard_name")->setText("line");
        // The folder goes into the label without Browse, so plants is still the last folder chosen
        // there while the project lies in old.
        child<QLabel>(&d, "newpro_label_pos")->setText(backslashed(old));
        auto *models = child<QComboBox>(&d, "HMImodel");
        models->setCurrentIndex(models->findText(model));
        click(&d, "pushButton_Next");
        click(&d, "pushButton_Next");
        click(&d, "pushButton_Done");
        return d.result();
    };
    w.projectActions->createprodlg();
    // Browse began in plants although the wizard that chose it was rejected.
    QCOMPARE(starts, QStringList{plants});
    QVERIFY(w.projectActions->saveProject());
    w.projectActions->closeProject();
    // One answerer serves all file dialogs, so pick is set to the file to open before the open
    // command asks.
    pick = old + "/line.sm";
    w.projectActions->createopenprodlg();
    QVERIFY(!w.project->noProject);
    starts.clear();
    inWizard = [&](qNewProDlgEx &d) {
        browse(d, QString());
        return int(QDialog::Rejected);
    };
    w.projectActions->createprodlg();
    // Opening line.sm outranks the earlier choice of plants: Browse now begins beside the open
    // project.
    QCOMPARE(starts.last(), old);
    // And beside the copy a Save As put elsewhere.
    const QString copies = env.path("copies");
    QVERIFY(QDir().mkpath(copies));
    // line.sm is opened once more, as Save As asks for a file only with a project open.
    pick = old + "/line.sm";
    w.projectActions->createopenprodlg();
    pick = copies + "/line2.sm";
    w.projectActions->saveAs();
    QVERIFY(QFile::exists(copies + "/line2.sm"));
    w.projectActions->createprodlg();
    QCOMPARE(starts.last(), copies);
    VtlDialogs::setFileAnswerer(nullptr);
    VtlDialogs::setDialogAnswerer(nullptr);
}

void TestNewProject::recentListKeepsFourNewestFirst()
{
    MainWindow w;
    QSettings().remove("recentFileList");
    QStringList paths;
    for (int i = 1; i <= 5; ++i) {
        // prepend keeps paths newest first, like the stored list: after the loop it runs from p5
        // to p1, and paths.at(1) is p4.
        paths.prepend(env.path(QString("p%1.sm").arg(i)));
        w.projectActions->addRecentFile(paths.first());
    }
    // Five files were added and four are kept, so p1, the oldest, has dropped out.
    QCOMPARE(QSettings().value("recentFileList").toStringList(), paths.mid(0, 4));
    // Again the second: it moves up, no twice.
    w.projectActions->addRecentFile(paths.at(1));
    QCOMPARE(QSettings().value("recentFileList").toStringList(),
             QStringList({paths.at(1), paths.at(0), paths.at(2), paths.at(3)}));
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.recentFileActions[i]->data().toString(), QSettings().value("recentFileList").toStringList().at(i));
    // The newest again writes nothing: a line the settings file would lose in a write stays.
    QSettings().sync();
    // Pending settings are already on disk, so a rewrite after this point would come from
    // addRecentFile.
    QFile file(QSettings().fileName());
    QVERIFY(file.open(QIODevice::Append));
    file.write("; kept\n");
    file.close();
    w.projectActions->addRecentFile(paths.at(1));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("; kept"));
    file.close();
    // Another one is stored, and the menu shows only the project files of the stored list.
    QSettings().setValue("recentFileList", QStringList({paths.at(1), env.path("notes.txt"), paths.at(2)}));
    w.projectActions->addRecentFile(paths.at(0));
    // The list grows from three entries to four, and notes.txt stays stored although it is not a
    // project file.
    QCOMPARE(QSettings().value("recentFileList").toStringList(),
             QStringList({paths.at(0), paths.at(1), env.path("notes.txt"), paths.at(2)}));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // This time the settings were written and the extra line is gone, which shows that the check
    // above would have noticed a write.
    QVERIFY(!file.readAll().contains("; kept"));
    // The menu closes the gap left by notes.txt: its third action shows paths.at(2), and the
    // fourth is hidden.
    const QStringList shown{paths.at(0), paths.at(1), paths.at(2)};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(w.recentFileActions[i]->isVisible(), i < 3);
        if (i < 3)
            QCOMPARE(w.recentFileActions[i]->data().toString(), shown.at(i));
    }
    QSettings().remove("recentFileList");
}

void TestNewProject::linkEntriesShowTheLinkIcon()
{
    // The icon is made once and shared: every entry, made at any time, still shows it.
    MainWindow w;
    // QIcon has no comparison of its own, so the icons are compared as 16 pixel images.
    const QImage expected = QIcon(":/tree/images/tree/com.ico").pixmap(16).toImage();
    QVERIFY(!expected.isNull());
    // The second round makes the entries anew. The count stays at two, so setLinkEntries replaces
    // the old ones and the shared icon outlives them.
    for (int round = 0; round < 2; ++round) {
        w.projectHost->setLinkEntries({"COM1", "COM2"});
        w.projectHost->addLinkDevice(1, "PLC2");
        QTreeWidgetItem *links = w.treeActions->linkNode;
        QCOMPARE(links->childCount(), 2);
        for (QTreeWidgetItem *entry : {links->child(0), links->child(1), links->child(1)->child(0)})
            QCOMPARE(entry->icon(0).pixmap(16).toImage(), expected);
    }
}

void TestNewProject::doneBuildsTheFirstScreenAndLink()
{
    const QString model = firstModelOf("800*480");
    FakeHost host;
    host.drivers = {maker("MODBUS", {"Modbus_RTU"})};
    qNewProDlgEx dialog(&host, nullptr);
    child<QLineEdit>(&dialog, "newprojectwizard_name")->setText("plant");
    child<QLabel>(&dialog, "newpro_label_pos")->setText(backslashed(env.programFolder()));
    auto *models = child<QComboBox>(&dialog, "HMImodel");
    models->setCurrentIndex(models->findText(model));
    child<QComboBox>(&dialog, "showmodel")->setCurrentIndex(1);
    click(&dialog, "pushButton_Next");
    // The vertical direction was chosen, so the 800*480 model gives a screen 480 wide and 800 high
    // as soon as the first page is left.
    QCOMPARE(host.p.nScreenWidth, 480);
    QCOMPARE(host.p.nScreenHeight, 800);
    QCOMPARE(host.i.sProjectName, QString("plant"));
    QCOMPARE(host.i.sProjectFolder, backslashed(env.programFolder()));
    click(&dialog, "pushButton_Next");

    // An empty device name keeps the dialog open.
    auto *device = child<QLineEdit>(&dialog, "newlinkwizard_linkport_lineEdit");
    device->clear();
    click(&dialog, "pushButton_Done");
    QCOMPARE(boxTexts, QStringList("请填写一个名称"));
    // A result of 0 means the dialog was not accepted, and with no open among the calls nothing of
    // the project was made.
    QCOMPARE(dialog.result(), 0);
    QVERIFY(!host.calls.contains("open"));
    device->setText("PLC1");
    click(&dialog, "pushButton_Done");
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The order counts: the project is opened before its first screen is made, and finish comes
    // after both.
    QCOMPARE(host.calls, QStringList({"language:中文", "language:中文", "open", "screen:画面1", "finish"}));
    QCOMPARE(host.first.sceneName, QString("画面1"));
    QCOMPARE(host.first.sceneNumber, QString("000"));
    QCOMPARE(host.first.backColor, QColor(197, 222, 255));
    QCOMPARE(host.first.sceneValues[2], 1);
    QCOMPARE(host.p.languageNames, QVector<QString>({"中文"}));
    QCOMPARE(host.p.nLanguageCount, qint16(1));
    QCOMPARE(host.p.linkSettings.first().settingBytes[4], qint8(32));
    QCOMPARE(host.i.sPortField, QString("PLC1"));
    QCOMPARE(host.i.sPortChoice1, QString("MODBUS"));
    QCOMPARE(host.i.sPortChoice2, QString("Modbus_RTU"));
    // The port was never touched, so COM1 is the page's default.
    QCOMPARE(host.i.sPortName, QString("COM1"));
}

// Done makes the start screen when its page kept a picture, named in the interface's
// language; a page set to no start screen makes none.
void TestNewProject::doneMakesTheStartScreenAsChosen_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("withPicture");
    // The names createStartScreen should have been called with; an empty list means no call at
    // all.
    QTest::addColumn<QStringList>("starts");
    QTest::newRow("picture zh") << false << true << QStringList{"启动"};
    QTest::newRow("picture en") << true << true << QStringList{"Start"};
    QTest::newRow("none zh") << false << false << QStringList();
    QTest::newRow("none en") << true << false << QStringList();
}

void TestNewProject::doneMakesTheStartScreenAsChosen()
{
    QFETCH(bool, english);
    QFETCH(bool, withPicture);
    QFETCH(QStringList, starts);
    QVERIFY(env.copyFromProgramDir(QStringLiteral("extern")));
    englishUi = english;
    const QString model = firstModelOf("800*480");
    FakeHost host;
    host.drivers = {maker("MODBUS", {"Modbus_RTU"})};
    qNewProDlgEx dialog(&host, nullptr);
    child<QLineEdit>(&dialog, "newprojectwizard_name")->setText("plant");
    child<QLabel>(&dialog, "newpro_label_pos")->setText(backslashed(env.programFolder()));
    auto *models = child<QComboBox>(&dialog, "HMImodel");
    models->setCurrentIndex(models->findText(model));
    click(&dialog, "pushButton_Next");
    // The page keeps a picture by default, so only the rows without one need a click.
    if (!withPicture)
        child<QRadioButton>(&dialog, "radioUnSelete")->click();
    click(&dialog, "pushButton_Next");
    click(&dialog, "pushButton_Done");
    // Reset before the comparisons, because a failing QCOMPARE returns at once and would leave the
    // next test in English.
    englishUi = false;
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(host.p.bStartScreen, withPicture);
    QCOMPARE(host.starts, starts);
}

// The start screen's picture file becomes the last picture of the project the wizard is for.
void TestNewProject::startScreenPictureIsKeptWhereItsOpenerSays()
{
    const QString own = env.path(QStringLiteral("logo.png"));
    // The pixels are left unset, as only the file's path is compared.
    QVERIFY(QImage(16, 8, QImage::Format_RGB32).save(own));
    FakeHost host;
    // The dialog writes through this pointer, so the variable has to outlive it; its first value
    // is a path that must be replaced.
    QString last = QStringLiteral("/home");
    qNewProDlgEx dialog(&host, nullptr, &last);
    VtlDialogs::setFileAnswerer([&own](const VtlDialogs::FileRequest &) { return own; });
    child<QPushButton>(&dialog, "StartScreen_Picture_Btn")->click();
    VtlDialogs::setFileAnswerer(nullptr);
    QCOMPARE(last, own);
}

void TestNewProject::enterWalksToDone_data()
{
    QTest::addColumn<bool>("mouse");
    QTest::newRow("keys only") << false;
    // Next clicked with the mouse holds the focus when it hides on the last page.
    QTest::newRow("next clicked") << true;
}

void TestNewProject::enterWalksToDone()
{
    QFETCH(bool, mouse);
    const QString model = firstModelOf("800*480");
    FakeHost host;
    host.drivers = {maker("MODBUS", {"Modbus_RTU"})};
    qNewProDlgEx dialog(&host, nullptr);
    child<QLineEdit>(&dialog, "newprojectwizard_name")->setText("keys");
    child<QLabel>(&dialog, "newpro_label_pos")->setText(backslashed(env.programFolder()));
    auto *models = child<QComboBox>(&dialog, "HMImodel");
    models->setCurrentIndex(models->findText(model));
    dialog.show();
    // Key events are sent to the focus widget, and there is one only once the window is shown and
    // active.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    auto *next = child<QPushButton>(&dialog, "pushButton_Next");
    // Next, Next, then Enter on the last page, sent where the focus is.
    for (int page = 0; page < 3 && dialog.isVisible(); ++page) {
        // In the mouse row the first two pages are passed by clicks and only the last by Enter.
        if (mouse && page < 2) {
            QTest::mouseClick(next, Qt::LeftButton);
            continue;
        }
        // Asked again on each page, because the focus moves when the pages and buttons change.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, Qt::Key_Return);
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Accepted and without a cancel call: Enter never landed on the Cancel button on its way.
    QVERIFY(!host.calls.contains("cancel"));
    QVERIFY(host.calls.contains("finish"));
}

void TestNewProject::wizardProjectSavesClosesAndReopens()
{
    const QString model = firstModelOf("800*480");
    const QString folder = env.path("work");
    QVERIFY(QDir().mkpath(folder));
    MainWindow w;
    QVERIFY(!w.project->plcDrivers.isEmpty());
    // Fills and walks through the wizard in place of a user, and rejects any other dialog.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        auto *dialog = qobject_cast<qNewProDlgEx *>(&d);
        if (!dialog)
            return int(QDialog::Rejected);
        child<QLineEdit>(dialog, "newprojectwizard_name")->setText("line");
        child<QLabel>(dialog, "newpro_label_pos")->setText(backslashed(folder));
        auto *models = child<QComboBox>(dialog, "HMImodel");
        models->setCurrentIndex(models->findText(model));
        click(dialog, "pushButton_Next");
        auto *makers = child<QComboBox>(dialog, "newlinkwizard_linkport_combobox_2");
        makers->setCurrentIndex(makers->findText("DELTA(台达)"));
        click(dialog, "pushButton_Next");
        click(dialog, "pushButton_Done");
        return dialog->result();
    });
    QSignalSpy reset(w.project, &Project::reset);
    w.projectActions->createprodlg();
    // Creating a project resets the old one exactly once.
    QCOMPARE(reset.size(), 1);
    QVERIFY(!w.project->noProject);
    QVERIFY(w.projectActions->treeActive());
    QCOMPARE(w.project->sceneList.size(), 1);
    QVERIFY(w.editView);
    QCOMPARE(w.editView->scene(), w.project->sceneList.first());
    QCOMPARE(w.project->sceneList.first()->sceneName, QString("画面1"));
    QVERIFY(w.treeActions->sceneEntries[0]);
    QCOMPARE(w.treeActions->sceneEntries[0]->text(0), QString("000:画面1"));
    // Both link entries are there, but the device chosen in the wizard hangs under the first only;
    // the second link's protocols are checked to be empty below.
    QCOMPARE(w.treeActions->linkNode->childCount(), 2);
    QCOMPARE(w.treeActions->linkNode->child(0)->childCount(), 1);
    const PlcProtocol device = w.project->systemParams->plcLinks.at(0).protocols.value(0);
    QCOMPARE(device.sMaker, QString("DELTA"));
    QVERIFY(!device.sProtocol.isEmpty());
    QVERIFY(!device.driver.registerNames.isEmpty());
    QCOMPARE(device.sExtraText2, QString("LW0"));
    QVERIFY(w.project->systemParams->plcLinks.at(1).protocols.isEmpty());
    // A new project counts as unsaved until the first save, since no file holds it yet.
    QVERIFY(!w.project->saved);

    QVERIFY(w.projectActions->saveProject());
    const QString file = folder + "/line.sm";
    QVERIFY(QFile::exists(file));
    QVERIFY(w.project->saved);
    QVERIFY(!w.findChild<QAction *>("action_save")->isEnabled());

    // Save as with a name typed without the suffix writes a project file the recent list shows.
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &) {
        return folder + "/copy";
    });
    w.projectActions->saveAs();
    VtlDialogs::setFileAnswerer(nullptr);
    QVERIFY(QFile::exists(folder + "/copy.sm"));
    QVERIFY(!QFile::exists(folder + "/copy"));
    QCOMPARE(w.windowTitle(), QString("VantrelStudio--%1/copy.sm").arg(folder));
    QCOMPARE(w.recentFileActions[0]->data().toString(), folder + "/copy.sm");
    QVERIFY(w.recentFileActions[0]->text().endsWith(folder + "/copy.sm"));
    // Save As made copy.sm the target. With that cleared, saveProject writes line.sm again, and
    // this file moves back to the top of the recent list.
    w.project->saveAsTarget.clear();
    QVERIFY(w.projectActions->saveProject());

    QFile saved(file);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Kept to show after the close that neither Save nor Save As has changed the file.
    const QByteArray savedBytes = saved.readAll();
    saved.close();
    w.projectActions->closeProject();
    QVERIFY(w.project->noProject);
    QCOMPARE(w.treeActions->linkNode->childCount(), 0);
    QCOMPARE(w.treeActions->screenNode->childCount(), 0);
    QVERIFY(w.project->sceneList.isEmpty());
    QCOMPARE(w.windowTitle(), QString("VantrelStudio"));
    // With no project open, Save and Save As are off and write nothing over the closed file.
    auto *saveAction = w.findChild<QAction *>("action_save");
    auto *saveAsAction = w.findChild<QAction *>("action_save_as");
    QVERIFY(!saveAction->isEnabled());
    QVERIFY(!saveAsAction->isEnabled());
    // Marking a closed project as modified must not turn Save on again.
    w.project->setModified();
    QVERIFY(!saveAction->isEnabled());
    QVERIFY(!w.projectActions->saveProject());
    int chosen = 0;
    // The answer would be the closed project's own file, so a dialog asked here would show both in
    // the count and in the bytes.
    VtlDialogs::setFileAnswerer([&](const VtlDialogs::FileRequest &) {
        ++chosen;
        return file;
    });
    w.projectActions->saveAs();
    VtlDialogs::setFileAnswerer(nullptr);
    QCOMPARE(chosen, 0);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(), savedBytes);
    saved.close();
    // The writer refuses a project without screens, which its reader would refuse.
    QVERIFY(!ProjectFile::write(*w.project, file, 1));
    QCOMPARE(boxTexts, QStringList("保存工程出错"));
    boxTexts.clear();
    // Takes back the setModified above, so opening the recent file starts from a project with
    // nothing to save.
    w.project->setSaved(true);

    QVERIFY(w.recentFileActions[0]->isVisible());
    QCOMPARE(w.recentFileActions[0]->data().toString(), file);
    QSignalSpy added(w.project, &Project::sceneAdded);
    // Reopens through the menu entry rather than the open dialog, so the path stored in the action
    // is tested too.
    w.recentFileActions[0]->trigger();
    QCOMPARE(added.size(), 1);
    QVERIFY(!w.project->noProject);
    QVERIFY(w.project->saved);
    QCOMPARE(w.project->sceneList.size(), 1);
    QCOMPARE(w.editView->scene(), w.project->sceneList.first());
    QCOMPARE(w.project->projectInfo->sProjectName, QString("line"));
    QCOMPARE(w.project->systemParams->plcLinks.at(0).protocols.value(0).sDeviceName, device.sDeviceName);
    QCOMPARE(w.treeActions->linkNode->child(0)->childCount(), 1);
    QCOMPARE(w.treeActions->screenNode->childCount(), 1);
    QVERIFY(w.windowTitle().endsWith("--画面1"));
    QCOMPARE(w.languageCombo->count(), 1);
    // Neither the save question nor an error box came up while the file was reopened.
    QCOMPARE(boxTexts, QStringList());
}

void TestNewProject::languagesNamedInTheInterfaceLanguage_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("names");
    QTest::newRow("Chinese") << false << QStringList{"中文", "英语"};
    QTest::newRow("English") << true << QStringList{"Chinese", "English"};
}

// A project made in the English interface names its languages in English, in the records and
// in the language dialog; one made in Chinese in Chinese.
void TestNewProject::languagesNamedInTheInterfaceLanguage()
{
    QFETCH(bool, english);
    QFETCH(QStringList, names);
    // A folder for each row keeps the two projects, both named line, apart.
    const QString folder = env.path(english ? "en" : "zh");
    QVERIFY(QDir().mkpath(folder));
    MainWindow w;
    // The studio starts in Chinese; its language entry switches it.
    if (english)
        w.ui->action_english->trigger();
    QCOMPARE(englishUi, english);
    QStringList shown;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        // The same answerer serves two dialogs: the wizard is filled and finished, while the other
        // one, the language dialog, is only read and rejected.
        if (auto *dialog = qobject_cast<qNewProDlgEx *>(&d)) {
            child<QLineEdit>(dialog, "newprojectwizard_name")->setText("line");
            child<QLabel>(dialog, "newpro_label_pos")->setText(backslashed(folder));
            click(dialog, "pushButton_Next");
            click(dialog, "pushButton_Next");
            click(dialog, "pushButton_Done");
            return dialog->result();
        }
        for (int row = 1; row <= 2; ++row) {
            // A missing edit is skipped, which leaves shown shorter than names and fails the
            // comparison.
            if (auto *edit = d.findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(row)))
                shown << edit->text();
        }
        return int(QDialog::Rejected);
    });
    w.projectActions->createprodlg();
    QVERIFY(!w.project->noProject);
    QCOMPARE(w.project->systemParams->languageNames.value(0), names.at(0));
    w.projectTree->setCurrentItem(w.treeActions->languageNode);
    // Opens the language dialog as the tree entry would; the answerer has filled shown by the time
    // this returns.
    w.treeActions->treeItemLDclick(w.treeActions->languageNode, 0);
    QCOMPARE(shown, names);
    // The same action switches back to Chinese, which the next line checks for the tests that
    // follow.
    if (english)
        w.ui->action_english->trigger();
    QVERIFY(!englishUi);
}

void TestNewProject::cancelledWizardLeavesNoProject()
{
    MainWindow w;
    VtlDialogs::setDialogAnswerer([](QDialog &d) {
        if (auto *cancel = d.findChild<QPushButton *>("pushButton_Cancel"))
            cancel->click();
        return d.result();
    });
    w.projectActions->createprodlg();
    QVERIFY(w.project->noProject);
    // A cancelled wizard leaves nothing to save, so closing the window or making another project
    // raises no question.
    QVERIFY(w.project->saved);
    QCOMPARE(w.treeActions->linkNode->childCount(), 0);
    QVERIFY(w.project->sceneList.isEmpty());
    QCOMPARE(w.windowTitle(), QString("VantrelStudio"));
}

void TestNewProject::newCommandAsksForTheOpenProject()
{
    const QString model = firstModelOf("800*480");
    const QString folder = env.path("cmd");
    QVERIFY(QDir().mkpath(folder));
    MainWindow w;
    int runs = 0;
    QString name = "first";
    // name is captured by reference, so the second run makes another project, and runs counts how
    // often the wizard was really opened.
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        ++runs;
        auto *dialog = qobject_cast<qNewProDlgEx *>(&d);
        child<QLineEdit>(dialog, "newprojectwizard_name")->setText(name);
        child<QLabel>(dialog, "newpro_label_pos")->setText(backslashed(folder));
        auto *models = child<QComboBox>(dialog, "HMImodel");
        models->setCurrentIndex(models->findText(model));
        click(dialog, "pushButton_Next");
        click(dialog, "pushButton_Next");
        click(dialog, "pushButton_Done");
        return dialog->result();
    });
    // While a compile runs, the command must return without opening the wizard.
    w.project->compiling = true;
    w.projectActions->createprodlg();
    QCOMPARE(runs, 0);
    w.project->compiling = false;
    w.projectActions->createprodlg();
    QCOMPARE(runs, 1);
    // No project was open before the first run, so there was nothing to ask about.
    QVERIFY(boxTexts.isEmpty());
    // The new project's title names its file as after an open.
    QCOMPARE(w.windowTitle(), QString("VantrelStudio--%1/first.sm--画面1").arg(folder));
    // A target away from the project's own folder shows later where the save on Ok went.
    w.project->saveAsTarget = env.path("elsewhere.sm");

    // Unsaved: Cancel keeps the project, its tabs, view and undo history; Ok saves it before
    // the new one replaces it.
    boxAnswer = QMessageBox::Cancel;
    // Kept as a pointer: the same scene object must still be there after Cancel, not one made
    // again with the same contents.
    VtlDrawScene *kept = w.project->sceneList.first();
    // An undo history of one entry, owned by the stack, which a reset of the project would empty.
    w.project->undoStack->push(new QUndoCommand("edit"));
    const int tabs = w.screenTabs->count();
    QVERIFY(tabs > 0);
    const QString title = w.windowTitle();
    w.projectActions->createprodlg();
    QCOMPARE(boxTexts, QStringList("是否保存当前工程"));
    // Still one run, so the question comes before the wizard and Cancel never opens it.
    QCOMPARE(runs, 1);
    QCOMPARE(w.project->sceneList.first(), kept);
    QCOMPARE(w.project->projectInfo->sProjectName, QString("first"));
    QCOMPARE(w.screenTabs->count(), tabs);
    QCOMPARE(w.editView->scene(), kept);
    QCOMPARE(w.project->undoStack->count(), 1);
    QCOMPARE(w.windowTitle(), title);

    boxAnswer = QMessageBox::Ok;
    name = "second";
    w.projectActions->createprodlg();
    QCOMPARE(runs, 2);
    QVERIFY(QFile::exists(env.path("elsewhere.sm")));
    // The old target must not carry over, or saving the second project would overwrite the first
    // one's file.
    QVERIFY(w.project->saveAsTarget.isEmpty());
    QCOMPARE(w.project->projectInfo->sProjectName, QString("second"));
    QCOMPARE(w.project->sceneList.size(), 1);

    w.project->saveAsTarget = env.path("elsewhere.sm");
    // No closes the project without saving, and the target is dropped on this path as well.
    boxAnswer = QMessageBox::No;
    w.projectActions->closeProject();
    QVERIFY(w.project->noProject);
    QVERIFY(w.project->saveAsTarget.isEmpty());
}

VTL_TEST_MAIN(TestNewProject)
#include "tst_newproject.moc"
