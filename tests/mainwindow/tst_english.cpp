// The English interface shows no Chinese: the catalogue's translations, the main window with
// its menus, toolbox, tree and status bar, and the dialogs a new user meets first.
#include "common/testenv.h"
#include "core/globals.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/screenactions.h"
#include "mainwindow/toolboxcaption.h"
#include "newproject/newprojecthost.h"
#include "newproject/qnewprodlgex.h"
#include "project/qfilepassworddlg.h"
#include "transfer/currentversiondlg.h"
#include "ui_mainwindow.h"

#include <QAbstractButton>
#include <QDir>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QtTest>

namespace {

bool hasChinese(const QString &text)
{
    for (QChar c : text) {
        const ushort u = c.unicode();
        if ((u >= 0x3000 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// Every fixed text the user can see in the widget and the children shown with it.
QStringList chineseTexts(QWidget *root)
{
    QStringList found;
    auto check = [&](const QString &where, const QString &text) {
        if (hasChinese(text))
            found << where + ": " + text;
    };
    check(root->objectName() + " title", root->windowTitle());
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *w : std::as_const(widgets)) {
        if (w != root && !w->isVisibleTo(root))
            continue;
        const QString name = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
        if (auto *label = qobject_cast<QLabel *>(w))
            check(name, label->text());
        else if (auto *button = qobject_cast<QAbstractButton *>(w))
            check(name, button->text());
        if (auto *box = qobject_cast<QGroupBox *>(w))
            check(name, box->title());
        if (auto *dock = qobject_cast<QDockWidget *>(w))
            check(name, dock->windowTitle());
        if (auto *tabs = qobject_cast<QTabWidget *>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                check(name + " tab", tabs->tabText(i));
        }
        if (auto *tree = qobject_cast<QTreeWidget *>(w)) {
            for (QTreeWidgetItemIterator it(tree); *it; ++it)
                check(name + " node", (*it)->text(0));
        }
        if (auto *menu = qobject_cast<QMenu *>(w))
            check(name, menu->title());
    }
    for (QAction *action : root->findChildren<QAction *>()) {
        if (!action->isSeparator() && !action->associatedObjects().isEmpty())
            check(action->objectName(), action->text());
    }
    return found;
}

class Host : public NewProjectHost
{
public:
    SystemParams p;
    ProjectInfo i;
    QVector<PlcRegisterList> drivers;
    VtlDrawScene first, start;
    SystemParams *params() override { return &p; }
    ProjectInfo *info() override { return &i; }
    const QVector<PlcRegisterList> &serialDrivers() const override { return drivers; }
    QString localizedProtocolName(const QString &key) const override { return key; }
    void showProjectLanguage(const QString &) override {}
    void openNewProject() override {}
    VtlDrawScene *createFirstScreen(const QString &) override { return &first; }
    void finishScreens() override {}
    VtlDrawScene *createStartScreen(const QString &) override { return &start; }
    void cancelNewProject() override {}
};

} // namespace

class TestEnglish : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(env.copyFromProgramDir("model.dat")); }

    // No translation of the catalogue is Chinese.
    void catalogueIsEnglish()
    {
        QStringList files{TestEnv::sourceDir() + "/translations/En.ts"};
        const QDir parts(TestEnv::sourceDir() + "/translations/en");
        for (const QString &name : parts.entryList({"*.ts"}, QDir::Files))
            files << parts.filePath(name);
        QStringList found;
        const QRegularExpression message("<source>(.*?)</source>\\s*<translation[^>]*>(.*?)</translation>",
                                         QRegularExpression::DotMatchesEverythingOption);
        for (const QString &path : std::as_const(files)) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            const QString text = QString::fromUtf8(file.readAll());
            for (auto it = message.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch m = it.next();
                // The language dialog names the first two project languages in Chinese in
                // either interface: they are the project's default language names.
                if (m.captured(1) == QLatin1String("Chinese") || m.captured(1) == QLatin1String("English"))
                    continue;
                if (hasChinese(m.captured(2)))
                    found << QFileInfo(path).fileName() + ": " + m.captured(1) + " -> " + m.captured(2);
            }
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

    // The main window and the first dialogs, switched to English.
    void windowAndDialogsInEnglish()
    {
        MainWindow w;
        w.ui->action_english->trigger();
        QVERIFY(englishUi);
        QStringList found = chineseTexts(&w);

        Host host;
        qNewProDlgEx wizard(&host, &w);
        found << chineseTexts(&wizard);
        QFilePassWordDlg password(QStringLiteral("x"), &w);
        found << chineseTexts(&password);
        CurrentVersionDlg version(&w);
        found << chineseTexts(&version);
        found << chineseTexts(w.screenActions->copyScreenDialog);
        found << chineseTexts(w.screenActions->copyWindowDialog);
        // The toolbox captions read whole in both languages.
        for (bool english : {true, false}) {
            if (!english)
                w.ui->action_chinese->trigger();
            for (QLabel *caption : w.ui->m_toolwidgetCtl->findChildren<QLabel *>())
                QVERIFY2(captionFits(caption->font(), caption->text(), caption->width(), caption->height()),
                         qPrintable(caption->text()));
        }
        QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
    }

private:
    TestEnv env;
};

QTEST_MAIN(TestEnglish)
#include "tst_english.moc"
