// The window as the host of the PLC commands (links and devices, find and replace, the
// address usage table), and the forwards its other callers still use.
#include "mainwindow/mainwindow.h"

#include "core/systemparams.h"
#include "core/vtldialogs.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mydockwidget.h"
#include "mainwindow/mytreewidget.h"
#include "dialogs/textviewer/textviewer.h"
#include "controllers/plc/findactions.h"
#include "controllers/plc/linkactions.h"
#include "controllers/plc/plchost.h"
#include "plc/addresstext.h"
#include "plc/plclinks.h"
#include "controllers/macro/macroactions.h"
#include "controllers/macro/macrohost.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QGraphicsView>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>

namespace {

// Also the host of the macro find, which needs a part of the same.
class MainWindowPlcHost : public QObject, public PlcHost, public MacroHost
{
public:
    // Adapts the main window to two host interfaces, through which the link, find and macro
    // controllers reach its tree, message panel, scenes and dialogs. The calls work on the
    // window's live members through the reference w and keep no state of their own; the tree calls
    // act on whatever entry is current at that moment. createPlcActions makes one host and shares
    // it among the controllers, and the window, as QObject parent, deletes it. wireFindActions
    // then ties the menu to the find controller.
    explicit MainWindowPlcHost(MainWindow &w) : QObject(&w), w(w) {}

    QWidget *dialogParent() override { return &w; }
    void enableSave() override { w.ui->action_save->setEnabled(true); }

    // Returns a snapshot that does not follow later tree changes. The position fields are filled
    // only under a parent: the second of three children gives row 1 and siblingCount 3.
    TreeEntry currentTreeEntry() const override
    {
        TreeEntry entry;
        QTreeWidgetItem *node = current();
        if (!node)
            return entry;
        entry.exists = true;
        entry.text = node->text(0);
        entry.childCount = node->childCount();
        if (QTreeWidgetItem *parent = node->parent()) {
            entry.hasParent = true;
            entry.parentText = parent->text(0);
            entry.row = parent->indexOfChild(node);
            entry.siblingCount = parent->childCount();
        }
        return entry;
    }
    void renameCurrentTreeEntry(const QString &text) override
    {
        if (QTreeWidgetItem *node = current())
            node->setText(0, text);
    }
    void addDeviceEntry(const QString &name) override
    {
        QTreeWidgetItem *node = current();
        if (!node)
            return;
        auto *child = new QTreeWidgetItem(node, QStringList(name));
        child->setIcon(0, QIcon(QStringLiteral(":/tree/images/tree/com.ico")));
        node->setExpanded(true);
    }
    void removeCurrentTreeEntry() override
    {
        QTreeWidgetItem *node = current();
        // A top-level entry has no parent and stays in place. takeChild hands the item over, so it
        // is deleted here, together with its own children.
        if (QTreeWidgetItem *parent = node ? node->parent() : nullptr)
            delete parent->takeChild(parent->indexOfChild(node));
    }

    void clearMessages() override
    {
        qDeleteAll(w.messageLocations);
        w.messageLocations.clear();
        w.messageTable->clear();
        w.messageTable->setRowCount(0);
    }
    void showMessagePanel() override
    {
        if (w.messageDock && w.messageDock->isHidden()) {
            w.messageDock->show();
            w.ui->action_41->setChecked(true);
        }
    }
    // Owns target from here on, as MessageOutEx does with its location, and files it under the
    // same row number, so a double click works for these rows too.
    void appendMessage(const QString &text, MsgOutPut *target) override
    {
        QTableWidget *table = w.messageTable;
        if (table->columnCount() < 1)
            table->setColumnCount(1);
        const int row = table->rowCount();
        table->insertRow(row);
        table->setRowHeight(row, 20);
        table->setColumnWidth(0, 2000);
        table->setItem(row, 0, new QTableWidgetItem(text));
        table->setCurrentCell(row, 0);
        delete w.messageLocations.take(row);
        if (target)
            w.messageLocations.insert(row, target);
    }

    void makeSceneCurrent(int sceneIndex) override
    {
        // An index outside the list gives null from value(), so it changes nothing.
        VtlDrawScene *scene = w.project->sceneList.value(sceneIndex);
        if (!scene)
            return;
        w.screenActions->currentSceneIndex = sceneIndex;
        if (w.editView)
            w.editView->setScene(scene);
        // The position in screenCombo serves as the tab number; findText gives -1 for a name that
        // is not listed, which becomes tab 0.
        const int tab = w.screenCombo
            ? qMax(0, w.screenCombo->findText(scene->sceneName, Qt::MatchExactly | Qt::MatchCaseSensitive))
            : 0;
        if (w.screenTabs)
            w.screenTabs->setCurrentIndex(tab);
    }
    int currentLanguage() const override { return w.languageCombo ? w.languageCombo->currentIndex() : 0; }
    void runTextViewer() override
    {
        TextViewer viewer(*w.project, &w, w.controlTexts);
        VtlDialogs::execDialog(viewer);
    }

private:
    QTreeWidgetItem *current() const { return w.projectTree ? w.projectTree->currentItem() : nullptr; }

    MainWindow &w;
};

} // namespace

void MainWindow::createPlcActions()
{
    auto *host = new MainWindowPlcHost(*this);
    linkActions = new LinkActions(*project, *host, this);
    findActions = new FindActions(*project, *host, this);
    // The macro controller gets the host only if it already exists, so it has to be made before
    // this call.
    if (macroActions)
        macroActions->setHost(host);
}

// Needs createPlcActions to have run: connect refuses a null receiver, and the menu entries would
// stay unconnected.
void MainWindow::wireFindActions()
{
    connect(ui->action_address_find, &QAction::triggered, findActions, &FindActions::OnFindAddressDlg);
    connect(ui->action_TextView, &QAction::triggered, findActions, &FindActions::OnTextViewDlg);
    connect(ui->action_address_table, &QAction::triggered, findActions, &FindActions::OnDisplayAddrUseDlg);
    connect(ui->action_items_table, &QAction::triggered, findActions, &FindActions::OnFindItemsDlg);
}

