/*
 * Runs what trend dialogs have in common, from filling the tabs to handing over the built control.
 * addPages has to come first, as loadPermission and savePermission use the permission page it
 * stores. m_NewItem owns the accepted control until takeItem passes it on; one that is not taken
 * dies with the dialog.
 */
#include "dialogs/trend/trenddialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/trend/trendpreview.h"
#include "items/qitemgroup.h"

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTabWidget>

TrendDialog::TrendDialog(QWidget *parent, int helpTopic)
    : QDialog(parent), m_PreviewScene(new QGraphicsScene), m_HelpTopic(helpTopic)
{
}

TrendDialog::~TrendDialog()
{
    delete m_PreviewScene; // the pages are the tab widget's
    delete m_NewItem;
}

void TrendDialog::addPages(QTabWidget *tabs, QWidget *channels, QWidget *axes, SecurityWidget *security)
{
    m_SecurityPage = security;
    tabs->addTab(channels, englishUi ? tr("ChannelSet") : tr("通道设置"));
    tabs->addTab(axes, englishUi ? tr("DisplaySet") : tr("显示设置"));
    tabs->addTab(security, englishUi ? tr("PermissionSet") : tr("权限设置"));
    security->setTouchEnabled(false);
    security->setTouchGroupsVisible(false);
}

void TrendDialog::loadPermission(QGraphicsItem *item) { m_SecurityPage->loadFromItem(item); }

void TrendDialog::showPreview(QGraphicsView *view, const QString &picture)
{
    // The view does not take ownership of the scene, so the destructor deletes it.
    view->setScene(m_PreviewScene);
    TrendPreview::addPicture(m_PreviewScene, picture);
}

QGraphicsItem *TrendDialog::takeItem()
{
    QGraphicsItem *taken = m_NewItem;
    // Cleared so that dropItem and the destructor leave the caller's control alone; a second call
    // returns null.
    m_NewItem = nullptr;
    return taken;
}

void TrendDialog::dropItem()
{
    delete m_NewItem;
    // An accept refused after this leaves null here, not a pointer the destructor would delete
    // again.
    m_NewItem = nullptr;
}

bool TrendDialog::savePermission(QItemGroup *control)
{
    if (!m_SecurityPage->savePage())
        return false;
    control->setSecurityInfo(m_SecurityPage->securityInfo());
    return true;
}

void TrendDialog::on_cancel_clicked() { done(QDialog::Rejected); }

void TrendDialog::on_help_clicked() { HelpRequest::show(parentWidget(), m_HelpTopic); }
