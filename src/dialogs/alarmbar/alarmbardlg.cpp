/*
 * Edits an alarm bar on copies and hands the finished bar to the caller. The constructor clones
 * the item, builds the two pages and loads them; the general page then makes a further bar of its
 * own, which lies above the clone in the preview scene. accept() writes the settings into that
 * bar, and takeResult() must follow while the dialog still exists, because the scene would
 * otherwise delete the bar with it.
 */
#include "dialogs/alarmbar/alarmbardlg.h"
#include "format/controlpara.h"
#include "ui_alarmbardlg.h"

#include "controls/alarmbar/alarmbar.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/alarmbar/qdynalarmbargendlg.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "items/itempropertyeditor.h"
#include "items/qitemgroup.h"

#include <QGraphicsScene>
#include <QGroupBox>

AlarmbarDlg::AlarmbarDlg(QGraphicsItem *item, Project &project, QWidget *parent)
    : QDialog(parent), ui(new Ui::AlarmbarDlg)
{
    ui->setupUi(this);
    setWindowTitle(englishUi ? QStringLiteral("DynamicAlarm List") : tr("动态报警条"));
    setFixedSize(size());
    previewScene = new QGraphicsScene(this);
    ui->View->setScene(previewScene);

    if (item && item->type() == QItemGroup::Type) {
        if (auto *group = dynamic_cast<QItemGroup *>(item))
            previewItem = group->Clone();
    }

    // Made without a parent; addTab() below gives it one, and with that an owner.
    generalPage = new QDynAlarmBarGenDlg;
    securityPage = new SecurityWidget(project, this);
    ui->tabWidget->addTab(generalPage, englishUi ? QStringLiteral("BasicSet") : tr("基本设置"));
    ui->tabWidget->addTab(securityPage, englishUi ? QStringLiteral("permissionSet") : tr("权限设置"));

    if (auto *touch = securityPage->findChild<QGroupBox *>(QStringLiteral("groupBox_Touch")))
        touch->setEnabled(false);
    if (auto *notice = securityPage->findChild<QGroupBox *>(QStringLiteral("groupBox_Notice")))
        notice->setEnabled(false);
    securityPage->setTouchEnabled(false);
    securityPage->setTouchGroupsVisible(false);
    loadFromItem();
}

AlarmbarDlg::~AlarmbarDlg() { delete ui; }

void AlarmbarDlg::loadFromItem()
{
    // The clone is sized before the general page copies it, so the page's bar is made from the
    // item already set to 100 by 100. The scene owns the clone from addItem() on.
    if (previewItem) {
        ItemPropertyEditor editor(previewItem);
        editor.setWidth(100);
        editor.setHeight(100);
        previewScene->addItem(previewItem);
        generalPage->loadFromItem(previewItem);
        securityPage->loadFromItem(previewItem);
    } else {
        generalPage->loadFromItem(nullptr);
        securityPage->loadFromItem(nullptr);
    }
    securityPage->setTouchDisabled(true);
    if (generalPage->bar) {
        previewScene->addItem(generalPage->bar);
        // One above the clone, so that the bar being edited covers it.
        if (previewItem)
            generalPage->bar->setZValue(previewItem->zValue() + 1);
    }
}

void AlarmbarDlg::accept()
{
    // A refusal by the security page keeps the dialog open, with the bar's settings still
    // unwritten.
    if (!securityPage->savePage())
        return;
    generalPage->applyToItem(securityPage->securityInfo());
    QDialog::accept();
}

QGraphicsItem *AlarmbarDlg::takeResult()
{
    AlarmBar *bar = generalPage->bar;
    if (!bar)
        return nullptr;
    // An item in a scene belongs to it; removing the bar is what passes ownership to the caller.
    // Clearing the page's pointer makes a second call return null.
    if (bar->scene())
        bar->scene()->removeItem(bar);
    generalPage->bar = nullptr;
    return bar;
}

void AlarmbarDlg::on_buttonBox_helpRequested() { HelpRequest::show(this, 19); }

void AlarmbarDlg::registerDialogs()
{
    // The dialog lives only for this call, so the bar is taken out before it is destroyed; a
    // cancelled dialog returns null.
    ItemDialogs::setControlDialog(KIND_ALARM_BAR, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        AlarmbarDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
