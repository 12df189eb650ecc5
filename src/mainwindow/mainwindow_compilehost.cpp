// The main window as the host of the compile command, and the command's action.
#include "mainwindow/mainwindow.h"
#include "project/projectactions.h"
#include "controllers/editor/editoractions.h"
#include "controllers/plc/addressusage.h"

#include "compiler/compileactions.h"
#include "compiler/compilehost.h"
#include "mainwindow/mydockwidget.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidgetItem>
#include <QUndoStack>

namespace {

// Carries the compile command's requests to the main window: messages go to the message panel,
// scene changes to the combo and tab bar, and saving, packing and redrawing to the window's other
// controllers. It keeps no state of its own beyond the window pointer, so each answer reflects the
// window at the time of the call. wireCompileActions() creates it as a child of the window and
// hands it to CompileActions by reference.
class MainWindowCompileHost : public QObject, public CompileHost
{
public:
    explicit MainWindowCompileHost(MainWindow *w) : QObject(w), w(w) {}

    void clearMessages() override
    {
        w->clearMessage();
        w->messageTable->setColumnCount(1);
        w->messageTable->setColumnWidth(0, w->messageDock->width());
    }
    void showMessages() override
    {
        if (!w->messageDock->isVisible()) {
            w->messageDock->show();
            // setChecked() emits toggled but not triggered, so the tick follows the dock without
            // running on_action_41_triggered().
            w->ui->action_41->setChecked(true);
        }
    }
    void addMessage(const QString &text, MSG_TYPE type) override { w->MessageOut(text, type); }
    void addLocatedMessage(const QString &text, MSG_TYPE type, QGraphicsItem *item, int sceneIndex) override
    {
        w->MessageOutEx(text, type, new MsgOutPut{item, sceneIndex});
    }
    void addMarkedMessage(const QString &text, QGraphicsItem *item, int sceneIndex) override
    {
        w->MessageOutEx(text, MSG_INFO, new MsgOutPut{item, sceneIndex});
        // Takes the last row as the message just added, so nothing may add a row between the two
        // calls.
        if (QTableWidgetItem *cell = w->messageTable->item(w->messageTable->rowCount() - 1, 0))
            cell->setBackground(QBrush(QColor(255, 0, 0)));
    }

    void selectScene(int index) override
    {
        // Stored before the widgets change: a slot run directly by their change signals already
        // reads the new index.
        w->screenActions->currentSceneIndex = index;
        if (w->screenCombo)
            w->screenCombo->setCurrentIndex(index);
        if (w->screenTabs)
            w->screenTabs->setCurrentIndex(index);
    }
    int currentSceneIndex() const override { return w->screenActions->currentSceneIndex; }
    void refreshUndoActions() override
    {
        // Without an undo stack both actions keep the state they had.
        if (!w->project->undoStack)
            return;
        if (w->undoAction)
            w->undoAction->setEnabled(w->project->undoStack->canUndo());
        if (w->redoAction)
            w->redoAction->setEnabled(w->project->undoStack->canRedo());
    }
    void showPageSize(const QString &text) override
    {
        if (w->pageMemoryEdit)
            w->pageMemoryEdit->setText(text);
    }
    QString firstScreenInTree() const override
    {
        // The entries read "<number>:<name>".
        if (!w->treeActions->screenNode || w->treeActions->screenNode->childCount() == 0)
            return QString();
        // "1:Main" splits into "1" and "Main" and gives "Main"; an entry without a colon gives an
        // empty string, as an empty tree does.
        const QStringList parts = w->treeActions->screenNode->child(0)->text(0).split(QLatin1Char(':'));
        return parts.size() > 1 ? parts.at(1) : QString();
    }
    QWidget *parentWidget() const override { return w; }

    void saveProject() override { w->projectActions->createsavedlg(); }
    bool packArchive(const QString &target, QString *error) override
    {
        // The panel shows bitmaps only: vector pictures go into the archive as PNG renderings.
        return w->projectActions->packProject(target, error, true);
    }
    QVector<CompileAddressUse> addressUses() override
    {
        // Built afresh: records left by an earlier reader may name deleted controls.
        AddressUsage usage(*w->project);
        // Fills usage.records, which the loop below reads while usage is still alive. The returned
        // entries carry the item pointers on, so they hold only as long as those controls exist.
        usage.buildAddresses();
        QVector<CompileAddressUse> uses;
        for (const AddressUseRecord *record : qAsConst(usage.records))
            uses.append({record->pItem, record->nSceneIndex, record->uses});
        return uses;
    }
    void redrawItemState(QItemGroup *item, int state, int language) override
    {
        w->editorActions->RedrawItemChange(item, state, language);
    }
    void redrawItemPicture(QItemGroup *item, int state, int language) override
    {
        w->editorActions->RedrawItemPicChange(item, state, language);
    }

private:
    MainWindow *const w;
};

} // namespace

void MainWindow::wireCompileActions()
{
    // Project and result are passed by reference, so the destructor waits for the compile thread
    // before deleting either.
    compileActions = new CompileActions(*project, *compileResult, *new MainWindowCompileHost(this), this);
    // With compileActions as the context object, the connection ends when it is destroyed.
    connect(ui->action_compile, &QAction::triggered, compileActions, [this] { compileActions->StartCompileThread(); });
}
