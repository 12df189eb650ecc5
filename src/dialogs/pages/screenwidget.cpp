/*
 * Edits where a screen switch leads. The operation type decides which scenes the name list offers,
 * and changing it refills the list through fillNames. loadInfo remembers the loaded target and its
 * kind so that a refill can keep it, and savePage turns the chosen name back into an index of the
 * project's scene list.
 */
#include "dialogs/pages/screenwidget.h"
#include "ui_screenwidget.h"

#include "core/globals.h"
#include "dialogs/dialogkit.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"

ScreenWidget::ScreenWidget(Project &project, QWidget *parent)
    : QWidget(parent), project(project), ui(new Ui::ScreenWidget)
{
    ui->setupUi(this);
    fillNames(0);
    on_comboBox_operType_currentIndexChanged(0);
}

ScreenWidget::~ScreenWidget() { delete ui; }

void ScreenWidget::fillNames(int sceneKind)
{
    ui->comboBox_ScreenIndex->clear();
    for (const VtlDrawScene *scene : std::as_const(project.sceneList)) {
        if (scene && scene->nSceneKind == sceneKind)
            ui->comboBox_ScreenIndex->addItem(scene->sceneName);
    }
    // The list has just been cleared, so the loaded target is handed over again whenever its own
    // kind is shown.
    if (sceneKind == keptKind)
        DialogKit::keepTarget(ui->comboBox_ScreenIndex, keptTarget, project);
}

void ScreenWidget::on_comboBox_operType_currentIndexChanged(int operation)
{
    switch (operation) {
    case 0:
        fillNames(0);
        ui->label_4->setText(englishUi ? tr("Screen Name:") : tr("画面名称："));
        break;
    case 2:
        ui->label_4->setText(englishUi ? tr("windows name") : tr("窗口名称："));
        fillNames(1);
        break;
    // These operations need no target. The return skips the enabling below, and the names stay in
    // the greyed list.
    case 1:
    case 3:
        ui->label_4->setEnabled(false);
        ui->comboBox_ScreenIndex->setEnabled(false);
        return;
    default:
        break;
    }
    ui->label_4->setEnabled(true);
    ui->comboBox_ScreenIndex->setEnabled(true);
}

void ScreenWidget::loadInfo(const ScreenOperation &operation)
{
    op = operation;
    // The list the record's operation shows: the windows to open, else the screens.
    keptTarget = operation.sScreenName;
    // Both kept members must be set before the operation is selected, because a changed selection
    // runs the slot that refills the list and reads them.
    keptKind = operation.nOperation == 2 ? 1 : 0;
    DialogKit::selectIndex(ui->comboBox_operType, operation.nOperation);
    DialogKit::showTarget(ui->comboBox_ScreenIndex, operation.sScreenName, project);
    ui->checkBox->setChecked(operation.bLoginIfLevelLow);
    ui->groupBox->setChecked(operation.bChangeLevel);
    // Level 0 selects no entry, and is stored back as 0.
    ui->comboBox_UserLevel->setCurrentIndex(operation.nNewLevel - 1);
}

bool ScreenWidget::savePage()
{
    op.nOperation = ui->comboBox_operType->currentIndex();
    op.sScreenName = DialogKit::targetOf(ui->comboBox_ScreenIndex);
    // The index counts the whole scene list, not the entries shown: with screen A, window W and
    // screen B, B is entry 1 of the screen list but gets index 2. The first scene of that name
    // wins, and a name without a scene gives 0.
    op.nScreenIndex = 0;
    for (int i = 0; i < project.sceneList.size(); ++i) {
        if (project.sceneList.at(i) && project.sceneList.at(i)->sceneName == op.sScreenName) {
            op.nScreenIndex = i;
            break;
        }
    }
    op.bLoginIfLevelLow = ui->checkBox->isChecked();
    op.bChangeLevel = ui->groupBox->isChecked();
    op.nNewLevel = ui->comboBox_UserLevel->currentIndex() + 1;
    return true;
}
