/*
 * Shows a table with one row for each control in the address index and leads a double click back
 * to that control. The constructor builds the widgets and then calls fill once, so the table shows
 * the project as it was when the dialog opened. fill stores a target under each row number and
 * showRow looks it up there, so the rows must stay in the order in which fill wrote them.
 */
#include "controllers/plc/finditemsdlg.h"

#include "core/globals.h"
#include "core/plcaddress.h"
#include "editor/vtldrawscene.h"
#include "items/qitemgroup.h"
#include "items/vtlitemdata.h"
#include "controllers/plc/addressusage.h"
#include "controllers/plc/findactions.h"
#include "project/project.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// The control's ID ("SB0001") is the 20th entry of its address list.
QString controlIdFinditemsdlg(const QGraphicsItem *item)
{
    const QStringList list = item->data(VtlItemData::Addresses).toStringList();
    // A shorter list gives an empty ID, which leaves the cell blank.
    return list.size() >= 20 ? list.at(19) : QString();
}
} // namespace

Vtl_FindItemsDlg::Vtl_FindItemsDlg(Project &project, FindActions &actions, QWidget *parent)
    : QDialog(parent), project(project), actions(actions)
{
    setObjectName(QStringLiteral("Vtl_FindItemsDlg"));
    setWindowTitle(englishUi ? tr("Control Table") : tr("控件一览表"));
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("m_table"));
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels(englishUi
                                           ? QStringList{tr("Screen"), tr("Control ID"), tr("Control Type"), tr("Addresses")}
                                           : QStringList{tr("画面"), tr("控件编号"), tr("控件类型"), tr("地址")});
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setStretchLastSection(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(englishUi ? tr("Close") : tr("关闭"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellDoubleClicked, this, [this](int row, int) { showRow(row); });
    resize(640, 420);
    // Comes last because it needs the table with its four columns in place.
    fill();
}

void Vtl_FindItemsDlg::fill()
{
    // The index points into the project: it is built here, read at once and dropped.
    AddressUsage usage(project);
    usage.buildAddresses();
    int row = 0;
    for (const AddressUseRecord *record : std::as_const(usage.records)) {
        // Settings records have no control to show. Skipping leaves row as it is, so the table
        // rows and the target keys stay without gaps.
        if (!record->pItem || record->nSceneIndex < 0 || record->nSceneIndex >= project.sceneList.size())
            continue;
        const VtlDrawScene *scene = project.sceneList.at(record->nSceneIndex);
        QStringList addresses;
        for (const AddressRef &use : record->uses) {
            // Empty addresses are left out so that the joined cell has no blank entries: "D1", ""
            // and "M2" give "D1, M2". Repeated addresses are kept.
            if (use.pAddress && !use.pAddress->sShowAddr.isEmpty())
                addresses << use.pAddress->sShowAddr;
        }
        // The cast gives null for an item of another class; such an item still gets its row, with
        // an empty type.
        const auto *control = dynamic_cast<const QItemGroup *>(record->pItem);
        m_table->insertRow(row);
        m_table->setItem(row, 0, new QTableWidgetItem(scene->sceneNumber + QLatin1Char(':') + scene->sceneName));
        m_table->setItem(row, 1, new QTableWidgetItem(controlIdFinditemsdlg(record->pItem)));
        m_table->setItem(row, 2, new QTableWidgetItem(control ? control->typeName() : QString()));
        m_table->setItem(row, 3, new QTableWidgetItem(addresses.join(QStringLiteral(", "))));
        // The target holds only the control pointer and the scene index, nothing from the index
        // itself, so it can outlive usage. jumpToTarget checks that the control is still on its
        // scene.
        rowTargets.insert(row, MsgOutPut{record->pItem, record->nSceneIndex});
        ++row;
    }
    m_table->resizeColumnsToContents();
}

void Vtl_FindItemsDlg::showRow(int row)
{
    // A row without a target does nothing.
    const auto it = rowTargets.constFind(row);
    if (it != rowTargets.constEnd())
        actions.jumpToTarget(&it.value());
}
