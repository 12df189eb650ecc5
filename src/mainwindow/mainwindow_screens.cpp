// The screen list: one scene per screen, window and custom keyboard, the one editing view,
// the screen combo and tab bar, moving between scenes, and project-wide item IDs.
#include "mainwindow/mainwindow.h"

#include "core/apppaths.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "editor/actions/editoractions.h"
#include "editor/vtldrawscene.h"
#include "mainwindow/mygraphicsview.h"
#include "mainwindow/mytreewidget.h"
#include "mainwindow/screendialogs.h"
#include "ui_mainwindow.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

namespace {

// 0 horizontal, 1 vertical; the texts are compared as stored, in either interface language.
int projectOrientation(const ProjectInfo *info)
{
    if (!info)
        return 0;
    if (info->sOrientationText == MainWindow::tr("水平"))
        return 0;
    if (info->sOrientationText == MainWindow::tr("垂直"))
        return 1;
    return 0;
}

// Width and height of a model's "width*height" text; a part that is no number gives 0.
bool modelResolution(const SystemParams *params, int &width, int &height)
{
    if (!params)
        return false;
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    const auto it = models.constFind(params->sModelName);
    if (it == models.constEnd())
        return false;
    const QString pixels = it.value().pixels();
    const int star = pixels.indexOf(QLatin1Char('*'));
    const QString w = star < 0 ? pixels : pixels.left(star);
    const QString h = star < 0 ? pixels : pixels.mid(star + 1);
    width = w.toInt();
    height = h.toInt();
    return true;
}

} // namespace

VtlDrawScene *MainWindow::currentDrawScene() const
{
    if (currentSceneIndex < 0 || currentSceneIndex >= sceneList.size())
        return nullptr;
    return sceneList.at(currentSceneIndex);
}

void MainWindow::showSceneInView(VtlDrawScene *scene)
{
    if (!editView || !scene)
        return;
    editView->setScene(scene);
    editView->horizontalScrollBar()->setValue(0);
    editView->verticalScrollBar()->setValue(0);
}

// --- creating scenes ---

static void prepareView(MainWindow *w, VtlDrawScene *scene, int orientation, int width, int height)
{
    if (!w->editLayout)
        w->editLayout = new QVBoxLayout;
    if (!w->editView)
        w->editView = new myGraphicsView;
    w->editView->setSceneRect(0, 0, 1920, 1080);
    w->editView->setScene(scene);
    if (orientation == 0)
        scene->setScreenRect(QRectF(0, 0, width, height));
    else if (orientation == 1)
        scene->setScreenRect(QRectF(0, 0, height, width));
    w->editView->setDragMode(QGraphicsView::RubberBandDrag);
    w->editView->setMouseTracking(true);
    w->editView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    w->editLayout->removeWidget(w->editView);
    w->editLayout->addWidget(w->editView);
    if (w->ui->centralWidget->layout() != w->editLayout)
        w->ui->centralWidget->setLayout(w->editLayout);
    w->editView->verticalScrollBar()->installEventFilter(w);
}

void MainWindow::createSceneAndView(int orientation, int width, int height)
{
    auto *scene = new VtlDrawScene;
    sceneList.append(scene);
    prepareView(this, scene, orientation, width, height);

    editorActions->wireScene(scene);
    applySceneGrid();
}

void MainWindow::createStartSceneAndView(int orientation, int width, int height)
{
    startScene = new VtlDrawScene;
    prepareView(this, startScene, orientation, width, height);
}

void MainWindow::createScreenOfModelSize()
{
    int width = 0, height = 0;
    if (!modelResolution(systemParams, width, height))
        return;
    // The direction text is the interface language's; the parameters' direction is not.
    const int orientation = systemParams->nOrientation == 2 ? 1 : projectOrientation(projectInfo);
    createSceneAndView(orientation, width, height);
}

void MainWindow::createLogoScreenOfModelSize()
{
    int width = 0, height = 0;
    if (!modelResolution(systemParams, width, height))
        return;
    createStartSceneAndView(projectOrientation(projectInfo), width, height);
}

void MainWindow::createWindowOfDialogSize()
{
    auto *w = windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_w"));
    auto *h = windowDialog->findChild<QSpinBox *>(QStringLiteral("spinBox_h"));
    createSceneAndView(projectOrientation(projectInfo), w ? w->value() : 0, h ? h->value() : 0);
}

// --- item IDs ---

int MainWindow::nextItemId()
{
    return project->nextItemId();
}

bool MainWindow::reserveItemId(int id, bool listIsCurrent)
{
    return project->reserveItemId(id, listIsCurrent);
}

// --- combo and tab bar ---

void MainWindow::refreshScreenTabs()
{
    const int remembered = currentSceneIndex;
    screenIndexMap.clear();
    screenCombo->clear();
    screenTabs->clear();

    const QStringList captions{tr("画面"), tr("窗口"), tr("自定义键盘"), tr("窗口&画面")};
    bool placed = false;
    for (QTreeWidgetItemIterator it(projectTree); *it; ++it) {
        const QString text = (*it)->text(0);
        if (captions.contains(text))
            continue;
        const QString name = text.section(QLatin1Char(':'), -1);
        for (int i = 0; i < sceneList.size(); ++i) {
            if (sceneList.at(i)->sceneName != name)
                continue;
            if (!screenIndexMap.contains(name)) {
                screenIndexMap.insert(name, i);
                screenCombo->addItem(name);
                auto *page = new QLabel;
                page->resize(1, 1);
                screenTabs->addTab(page, name);
            }
            placed = true;
        }
    }
    if (placed && editView) {
        if (!editLayout)
            editLayout = new QVBoxLayout;
        editLayout->removeWidget(screenTabs);
        editLayout->removeWidget(editView);
        editLayout->addWidget(screenTabs);
        editLayout->addWidget(editView);
        if (ui->centralWidget->layout() != editLayout)
            ui->centralWidget->setLayout(editLayout);
    }

    currentSceneIndex = remembered;
    if (VtlDrawScene *scene = currentDrawScene()) {
        const int position = screenCombo->findText(scene->sceneName, Qt::MatchFixedString);
        screenCombo->setCurrentIndex(position);
        screenTabs->setCurrentIndex(position);
    }
    VtlDrawScene *scene = currentDrawScene();
    controlCountEdit->setText(QString::number(scene ? scene->topLevelItems().size() : 0));
}

// Steps shared by the combo and the tab bar once an entry name is chosen.
static void showNamedEntry(MainWindow *w, const QString &name)
{
    const auto it = w->screenIndexMap.constFind(name);
    if (it == w->screenIndexMap.constEnd())
        return;
    w->currentSceneIndex = it.value();
    VtlDrawScene *scene = w->currentDrawScene();
    if (!scene)
        return;
    w->showSceneInView(scene);
    QString title;
    w->composeWindowTitle(title, scene->sceneName);
    w->setWindowTitle(title);
    w->controlCountEdit->setText(QString::number(scene->topLevelItems().size()));
    if (!w->compileDone)
        return;
    const int index = w->currentSceneIndex;
    if (w->isNewPlatformModel()) {
        const quint32 bytes = index >= 0 && index < MainWindow::kMaxScenes ? w->controlPictureLengthSum[index] : 0;
        w->pageMemoryEdit->setText(QString::number(bytes / 1024) + MainWindow::tr("KB"));
    } else {
        const QFileInfo file(AppPaths::inProgramFolder(QStringLiteral("compile/ControlPixel%1.dat").arg(index)));
        if (file.exists())
            w->pageMemoryEdit->setText(QString::number(file.size() / 1024) + MainWindow::tr("KB"));
    }
}

void MainWindow::onScreenChange(int index)
{
    if (index < 0)
        return;
    screenCombo->setCurrentIndex(index);
    screenTabs->setCurrentIndex(index);
    showNamedEntry(this, screenCombo->itemText(index));

    if (treeRestorePending) {
        struct { QTreeWidgetItem *node; bool present; } nodes[] = {
            {screenNodeCopy, screenNode != nullptr},
            {windowNodeCopy, windowNode != nullptr},
            {linkNode, linkNode != nullptr},
            {linkNode ? linkNode->child(0) : nullptr, true},
            {linkNode ? linkNode->child(1) : nullptr, true},
        };
        for (int i = 0; i < 5; ++i) {
            if (nodes[i].node && nodes[i].present)
                nodes[i].node->setExpanded(savedNodeExpanded[i]);
        }
        projectTree->verticalScrollBar()->setValue(savedTreeScroll);
        treeRestorePending = false;
    }
}

void MainWindow::pTabScreenChange(int index)
{
    if (index < 0)
        return;
    if (screenCombo->currentIndex() != index)
        screenCombo->setCurrentIndex(index);
    showNamedEntry(this, screenTabs->tabText(index));
}

// --- stepping through the list ---

void MainWindow::OnSetTheNextScreen()
{
    const int last = sceneList.size() - 1;
    if (currentSceneIndex >= last)
        return;
    int i = currentSceneIndex + 1;
    while (i <= last && sceneList.at(i)->nSceneKind == 2)
        ++i;
    if (i > last)
        return;
    currentSceneIndex = i;
    VtlDrawScene *scene = sceneList.at(i);
    showSceneInView(scene);
    // The title shows the folder with backslashes; the project record keeps its own text.
    QString folder = projectInfo ? projectInfo->sProjectFolder : QString();
    folder.replace(QLatin1Char('/'), QLatin1Char('\\'));
    setWindowTitle(QStringLiteral("VantrelStudio--%1%2.sm--%3")
                       .arg(folder, projectInfo ? projectInfo->sProjectName : QString(), scene->sceneName));
}

void MainWindow::OnSetTheFrontScreen()
{
    if (currentSceneIndex <= 0 || currentSceneIndex >= sceneList.size())
        return;
    int i = currentSceneIndex - 1;
    while (i >= 0 && sceneList.at(i)->nSceneKind == 2)
        --i;
    if (i < 0)
        return;
    currentSceneIndex = i;
    VtlDrawScene *scene = sceneList.at(i);
    showSceneInView(scene);
    QString title;
    composeWindowTitle(title, scene->sceneName);
    setWindowTitle(title);
}

void MainWindow::newscreen_open()
{
    setModified();
    VtlDrawScene *scene = currentDrawScene();
    if (!scene)
        return;
    showSceneInView(scene);
    QString title;
    composeWindowTitle(title, scene->sceneName);
    setWindowTitle(title);
}

void MainWindow::newswindow_open() { newscreen_open(); }

int MainWindow::sceneIndexOfEntry(const QString &entryText) const
{
    const QStringList parts = entryText.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return 0;
    for (int i = 0; i < sceneList.size(); ++i) {
        if (sceneList.at(i)->sceneName == parts.at(1))
            return i;
    }
    return 0;
}

int MainWindow::treeChildIndex(QTreeWidgetItem *parent, QTreeWidgetItem *child)
{
    return parent ? parent->indexOfChild(child) : -1;
}
