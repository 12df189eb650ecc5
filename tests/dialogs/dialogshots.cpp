// Not a test: photographs the main window's dialogs along the user's road, in Chinese and in
// English, on a real display (run under Xvfb: dialogshots <folder>). From the toolbox: a new
// multi-function button on its appearance tab, a multi-state switch that writes where it reads;
// from the project tree: the clock dialog with an address typed, its keypad opened on it, and
// the dialog after the keypad is left.
#include "dosingwindow.h"
#include "controls/controlkinds.h"

#include "controllers/editor/editoractions.h"
#include "core/globals.h"
#include "dialogs/mfbutton/mfbtndlg.h"
#include "dialogs/settings/clockpropertydialog.h"
#include "ui_clockpropertydialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QThread>
#include <QTranslator>

#include <functional>

namespace {

QString g_folder;

// The dialog shown as the studio shows it, the display photographed whole.
void photograph(QWidget &window, const QString &name)
{
    window.show();
    window.raise();
    window.activateWindow();
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(15);
    }
    QGuiApplication::primaryScreen()->grabWindow(0).save(g_folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// A click on the shown screen by the display's own pointer (xdotool), as the user makes it.
void clickOn(DosingWindow &f, QPointF at)
{
    const QPoint p = f.w.editView->viewport()->mapToGlobal(f.w.editView->mapFromScene(at));
    // The first click on a display without a window manager may only bring the window up.
    for (int i = 0; i < 3 && f.w.editorActions->pendingControl(); ++i) {
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(p.x()),
                                                      QString::number(p.y()), QStringLiteral("click"), QStringLiteral("1")});
        QTest::qWait(300);
    }
}

void pressOk(QDialog &d)
{
    for (const char *name : {"accept", "m_okBtn", "okButton"})
        if (auto *ok = d.findChild<QPushButton *>(QLatin1String(name)); ok && d.result() != QDialog::Accepted)
            ok->click();
    if (auto *box = d.findChild<QDialogButtonBox *>(); box && d.result() != QDialog::Accepted)
        if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
            ok->click();
}

void road(bool english)
{
    QTranslator translator;
    if (english) {
        translator.load(QStringLiteral(":/language/images/language/En.qm"));
        QCoreApplication::installTranslator(&translator);
    }
    const QString lang = english ? QStringLiteral("en") : QStringLiteral("zh");
    DosingWindow f;
    if (english)
        f.w.ui->action_english->trigger();
    f.w.resize(1200, 800);
    f.w.move(0, 0);
    QTest::qWaitForWindowExposed(&f.w);
    QCoreApplication::processEvents();
    VtlDrawScene *home = f.scene(QStringLiteral("加药"));
    f.showScreen(home);

    // The answer of the dialog a button opens, and of one opened inside it (the keypad).
    std::function<int(QDialog &)> answer, inner;
    int depth = 0;
    VtlDialogs::setDialogAnswerer([&](QDialog &d) {
        const std::function<int(QDialog &)> &take = depth > 0 ? inner : answer;
        if (!take)
            return int(QDialog::Rejected);
        ++depth;
        const int result = take(d);
        --depth;
        return result;
    });
    VtlDialogs::setBoxAnswerer([](const VtlDialogs::BoxRequest &) { return int(QMessageBox::Ok); });

    answer = [&](QDialog &d) {
        auto *tabs = d.findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        if (auto *button = qobject_cast<MFBtnDlg *>(&d); button && tabs)
            tabs->setCurrentWidget(reinterpret_cast<QWidget *>(button->exterior()));
        photograph(d, lang + QStringLiteral("-01-multifunction-button-new-appearance"));
        pressOk(d);
        return d.result();
    };
    f.w.findChild<QPushButton *>(QStringLiteral("btn_MF"))->click();
    clickOn(f, {40, 40});

    answer = [&](QDialog &d) {
        if (auto *multi = d.findChild<QRadioButton *>(QStringLiteral("radio_Mstate")))
            multi->click();
        if (auto *same = d.findChild<QCheckBox *>(QStringLiteral("CK_ASSame")))
            same->click();
        photograph(d, lang + QStringLiteral("-02-multistate-switch-writes-where-it-reads"));
        pressOk(d);
        return d.result();
    };
    f.w.findChild<QPushButton *>(QStringLiteral("btn_switch"))->click();
    clickOn(f, {240, 40});
    photograph(f.w, lang + QStringLiteral("-03-both-placed"));

    answer = [&](QDialog &d) {
        auto *clock = qobject_cast<ClockPropertyDialog *>(&d);
        if (!clock)
            return int(QDialog::Rejected);
        Ui::ClockPropertyDialog *ui = clock->form();
        ui->bWriteToPLC->setChecked(true);
        emit ui->bWriteToPLC->clicked(true);
        ui->sWriteAddr->setText(QStringLiteral("LW321"));
        emit ui->sWriteAddr->textEdited(ui->sWriteAddr->text());
        photograph(d, lang + QStringLiteral("-04-clock-address-typed"));
        inner = [&](QDialog &keypad) {
            keypad.move(d.x() + 60, d.y() + 60);
            photograph(keypad, lang + QStringLiteral("-05-clock-keypad-opens-on-typed"));
            keypad.hide();
            return int(QDialog::Rejected);
        };
        ui->pushButton_addrBegin->click();
        photograph(d, lang + QStringLiteral("-06-clock-keypad-left-keeps-typed"));
        d.hide();
        return int(QDialog::Rejected);
    };
    // The clock's entry of the project tree, double-clicked.
    QTreeWidget *tree = f.w.projectTree;
    tree->expandAll();
    tree->scrollToItem(f.w.treeActions->clockNode);
    QCoreApplication::processEvents();
    const QPoint at = tree->visualItemRect(f.w.treeActions->clockNode).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    answer = nullptr;
    VtlDialogs::setDialogAnswerer({});
    QCoreApplication::removeTranslator(&translator);
    englishUi = false;
}

} // namespace

int main(int argc, char **argv)
{
    ControlKinds::registerAll();
    QApplication app(argc, argv);
    if (argc < 2) {
        qWarning("usage: dialogshots <folder>");
        return 2;
    }
    g_folder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(g_folder);
    road(false);
    road(true);
    return 0;
}
