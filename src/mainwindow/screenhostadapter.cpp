#include "mainwindow/screenhostadapter.h"

#include "controllers/editor/editoractions.h"

#include "editor/vtldrawscene.h"
#include "mainwindow/mainwindow.h"
#include "plc/addresstext.h"
#include "mainwindow/mygraphicsview.h"
#include "controllers/screen/projecttree.h"
#include "controllers/screen/screenactions.h"
#include "mainwindow/screentabs.h"
#include "core/globals.h"
#include "project/project.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QRegion>
#include <QTreeWidgetItem>
#include <QSignalBlocker>
#include <utility>
#include <QTabBar>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>

QWidget *ScreenHostAdapter::dialogParent() const { return w; }

void ScreenHostAdapter::enableSave() { w->ui->action_save->setEnabled(true); }

void ScreenHostAdapter::showNewScene(VtlDrawScene *scene)
{
    if (!w->editLayout)
        w->editLayout = new QVBoxLayout;
    if (!w->editView)
        w->editView = new myGraphicsView;
    w->editView->setSceneRect(0, 0, 1920, 1080);
    w->editView->setScene(scene);
    w->editView->setDragMode(QGraphicsView::RubberBandDrag);
    w->editView->setMouseTracking(true);
    w->editView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w->editLayout->removeWidget(w->editView);
    w->editLayout->addWidget(w->editView);
    if (w->ui->centralWidget->layout() != w->editLayout)
        w->ui->centralWidget->setLayout(w->editLayout);
    w->editView->verticalScrollBar()->installEventFilter(w);
}

void ScreenHostAdapter::showScene(VtlDrawScene *scene, bool scrollHome)
{
    if (!w->editView)
        return;
    w->editView->setScene(scene);
    if (scrollHome) {
        w->editView->horizontalScrollBar()->setValue(0);
        w->editView->verticalScrollBar()->setValue(0);
    }
    nameShownScene(scene);
}

// The tab, the combo, the title and the control count name what the view shows. The start
// screen has a tab of its own while shown and no entry in the combo; the scene shown after it
// takes its entry again.
void ScreenHostAdapter::nameShownScene(const VtlDrawScene *scene)
{
    ScreenTabWidget *tabs = w->screenTabs;
    QComboBox *combo = w->screenCombo;
    if (!tabs || !combo)
        return;
    if (scene && scene == w->project->startScene) {
        const QString name = startScreenName();
        tabs->showStartTab(name);
        {
            const QSignalBlocker held(combo);
            combo->setCurrentIndex(-1);
        }
        showSceneInTitle(name);
        setControlCount(scene->topLevelCount());
        // The item fields edit the selection of the screens' current scene: none of it shows.
        w->itemNameLabel->clear();
        for (QLineEdit *field : {w->itemXEdit, w->itemYEdit, w->itemWidthEdit, w->itemHeightEdit}) {
            field->clear();
            field->setEnabled(false);
        }
        return;
    }
    if (!tabs->hasStartTab())
        return;
    tabs->dropStartTab();
    selectionClicked();
    if (VtlDrawScene *current = w->screenActions->currentDrawScene())
        current->selItemsChanged();
    const int position = scene ? findScreen(scene->sceneName, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
    if (position < 0)
        return;
    {
        const QSignalBlocker heldCombo(combo);
        const QSignalBlocker heldTabs(tabs);
        combo->setCurrentIndex(position);
        tabs->setCurrentIndex(position);
    }
    showSceneInTitle(scene->sceneName);
    setControlCount(scene->topLevelCount());
}

QString ScreenHostAdapter::startScreenName() const
{
    if (const QTreeWidgetItem *entry = w->treeActions->startScreenEntry)
        return entry->text(0);
    return englishUi ? QCoreApplication::translate("MainWindow", "Start") : QCoreApplication::translate("MainWindow", "启动");
}

bool ScreenHostAdapter::isStartTab(int position) const { return w->screenTabs && w->screenTabs->isStartTab(position); }

bool ScreenHostAdapter::showsScene(const VtlDrawScene *scene) const
{
    return w->editView && w->editView->scene() == scene;
}

bool ScreenHostAdapter::hasView() const { return w->editView != nullptr; }

void ScreenHostAdapter::applySceneGrid() { w->applySceneGrid(); }

// The window paints its own frame again, the gaps and separators between its parts: each part
// repaints itself when it changes, and painting them all after every edit cost more than the
// screen's own repaint on a window full of toolbars and docks.
void ScreenHostAdapter::repaint()
{
    QRegion own(w->rect());
    for (QObject *child : w->children()) {
        auto *part = qobject_cast<QWidget *>(child);
        if (part && !part->isWindow() && part->isVisible())
            own -= part->geometry();
    }
    w->update(own);
}

void ScreenHostAdapter::showSceneInTitle(const QString &sceneName)
{
    QString title;
    w->composeWindowTitle(title, sceneName);
    w->setWindowTitle(title);
}

void ScreenHostAdapter::setTitle(const QString &title) { w->setWindowTitle(title); }

namespace {

// A tab's page: the bar alone is seen (the tab widget is 20 pixels high).
QWidget *newScreenPage()
{
    auto *page = new QLabel;
    page->resize(1, 1);
    return page;
}

// Whether the count texts that textAt gives are the names, in their order.
template <class TextAt>
bool sameNames(int count, TextAt textAt, const QStringList &names)
{
    if (count != names.size())
        return false;
    for (int i = 0; i < count; ++i) {
        if (textAt(i) != names.at(i))
            return false;
    }
    return true;
}

} // namespace

// A refill of the list is made at once when it is complete (screenListFilled): the combo takes
// its entries in one insertion, and the tabs already there are renamed instead of deleted and
// made again, the extra ones made or deleted at the end.
void ScreenHostAdapter::clearScreenList() { refill.clear(); }

void ScreenHostAdapter::appendScreen(const QString &name) { refill << name; }

// The combo's and the tab widget's own signals are held: the screen actions show the first
// entry themselves once the list is in, as an entry made current on the way would.
void ScreenHostAdapter::screenListFilled()
{
    const QStringList names = std::exchange(refill, {});
    {
        QComboBox *combo = w->screenCombo;
        const QSignalBlocker held(combo);
        if (sameNames(combo->count(), [combo](int i) { return combo->itemText(i); }, names)) {
            // The first entry made in an empty combo became the current one.
            combo->setCurrentIndex(0);
        } else {
            combo->clear();
            combo->addItems(names);
        }
    }
    if (w->screenTabs)
        refillTabs(names);
}

// A shown tab bar lays out every tab again at each one added, removed or renamed: the bar is
// hidden while the tabs are refilled (200 screens took some 45 ms) and shown again once they
// are in; hidden or not, it measures its tabs only once, at the end (ScreenTabBar).
void ScreenHostAdapter::refillTabs(const QStringList &names)
{
    ScreenTabWidget *tabs = w->screenTabs;
    const QSignalBlocker held(tabs);
    tabs->dropStartTab();
    // The same names again (the project opened anew): the bar is left as it is. Hidden and
    // shown again, it was laid out anew in a later pass, which repainted the frame around it.
    if (sameNames(tabs->count(), [tabs](int i) { return tabs->tabText(i); }, names)) {
        tabs->setCurrentIndex(0);
        return;
    }
    ScreenTabBar *bar = tabs->screenBar();
    bar->beginRefill();
    const bool shown = bar->isVisible();
    if (shown)
        bar->hide();
    const int wanted = int(names.size());
    for (int last = tabs->count() - 1; last >= wanted; --last) {
        QWidget *page = tabs->widget(last);
        tabs->removeTab(last);
        delete page;
    }
    const int kept = tabs->count();
    for (int i = 0; i < kept; ++i) {
        if (tabs->tabText(i) != names.at(i))
            tabs->setTabText(i, names.at(i));
    }
    for (int i = kept; i < wanted; ++i)
        tabs->addTab(newScreenPage(), names.at(i));
    // The first tab made in an empty bar became the current one.
    tabs->setCurrentIndex(0);
    bar->endRefill();
    if (shown)
        bar->show();
}

void ScreenHostAdapter::placeScreenTabs()
{
    if (!w->editLayout)
        w->editLayout = new QVBoxLayout;
    // Taken out and put back, the two invalidated the central layout at every refill.
    if (w->editLayout->indexOf(w->screenTabs) == 0 && w->editLayout->indexOf(w->editView) == 1
        && w->editLayout->count() == 2 && w->ui->centralWidget->layout() == w->editLayout)
        return;
    w->editLayout->removeWidget(w->screenTabs);
    w->editLayout->removeWidget(w->editView);
    w->editLayout->addWidget(w->screenTabs);
    w->editLayout->addWidget(w->editView);
    if (w->ui->centralWidget->layout() != w->editLayout)
        w->ui->centralWidget->setLayout(w->editLayout);
}

int ScreenHostAdapter::findScreen(const QString &name, Qt::MatchFlags flags) const
{
    return w->screenCombo ? w->screenCombo->findText(name, flags) : -1;
}

int ScreenHostAdapter::screenIndex() const { return w->screenCombo ? w->screenCombo->currentIndex() : -1; }

void ScreenHostAdapter::setScreenIndex(int position)
{
    if (w->screenCombo)
        w->screenCombo->setCurrentIndex(position);
}

void ScreenHostAdapter::setScreenTabIndex(int position) { w->screenTabs->setCurrentIndex(position); }

QString ScreenHostAdapter::screenText(int position) const
{
    return w->screenCombo ? w->screenCombo->itemText(position) : QString();
}

QString ScreenHostAdapter::screenTabText(int position) const { return w->screenTabs->tabText(position); }

void ScreenHostAdapter::setControlCount(int count)
{
    if (w->controlCountEdit)
        w->controlCountEdit->setText(QString::number(count));
}

void ScreenHostAdapter::setPageMemoryText(const QString &text)
{
    if (w->pageMemoryEdit)
        w->pageMemoryEdit->setText(text);
}

quint32 ScreenHostAdapter::compiledPictureBytes(int sceneIndex) const
{
    return w->compileResult->controlPictureLengthSum[sceneIndex];
}

void ScreenHostAdapter::wireScene(VtlDrawScene *scene)
{
    w->editorActions->wireScene(scene);
}

void ScreenHostAdapter::selectionClicked() { w->editorActions->OnSingleClickItem(); }

void ScreenHostAdapter::enableUngroup() { w->ui->action_split->setEnabled(true); }

bool ScreenHostAdapter::checkAddressEdit(PlcAddress *address, const QString &label, QLineEdit *edit, int kind)
{
    return AddressText::checkEdit(address, label, edit, kind, w->project->systemParams, w);
}

// --- the main window's side of the screens ---

// The project closed: neither the tabs nor the combo list a screen of it.
void MainWindow::clearScreenTabs()
{
    if (screenCombo) {
        const QSignalBlocker held(screenCombo);
        screenCombo->clear();
    }
    if (!screenTabs)
        return;
    const QSignalBlocker held(screenTabs);
    screenTabs->forgetStartTab();
    while (screenTabs->count() > 0) {
        QWidget *page = screenTabs->widget(screenTabs->count() - 1);
        screenTabs->removeTab(screenTabs->count() - 1);
        delete page;
    }
}

// --- forwards ---

