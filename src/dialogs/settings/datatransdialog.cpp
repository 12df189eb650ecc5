/*
 * Edits a list of data transfers through a tree in which each row carries its whole entry as item
 * data and the columns are only text made from it. New and edit open a property dialog on a local
 * entry and touch the row only if it is accepted. accept() rebuilds the caller's list from the
 * rows in their order, so until then the list is unchanged.
 */
#include "dialogs/settings/datatransdialog.h"
#include "ui_datatransdialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/reciperecords.h"
#include "core/vtldialogs.h"
#include "dialogs/settings/datatranspropertydialog.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"

DataTransDialog::DataTransDialog(Project &project, QVector<DataTransProperty> *list, QWidget *parent)
    : QDialog(parent), ui(new Ui::DataTransDialog), m_project(project), m_list(list)
{
    registerSettingsMetaTypes();
    ui->setupUi(this);
    DialogKit::fixSize(this);
    ui->vDataTrans->setColumnWidth(3, 200);
    connect(ui->NewButton, &QPushButton::clicked, this, &DataTransDialog::handleNewDataTrans);
    connect(ui->DeleteButton, &QPushButton::clicked, this, &DataTransDialog::handleDeleteDataTrans);
    connect(ui->EditButton, &QPushButton::clicked, this, &DataTransDialog::handleEditDataTrans);
    connect(ui->OKButton, &QPushButton::clicked, this, &DataTransDialog::accept);
    connect(ui->CancelButton, &QPushButton::clicked, this, &DataTransDialog::reject);
    connect(ui->vDataTrans, &QTreeWidget::itemDoubleClicked, this, &DataTransDialog::handleEditDataTrans);
    ui->vDataTrans->clear();
    for (const DataTransProperty &entry : std::as_const(*m_list)) {
        auto *row = new QTreeWidgetItem(ui->vDataTrans);
        row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
        updateDataTransItem(row);
    }
}

DataTransDialog::~DataTransDialog() { delete ui; }

// Returns a default entry when the row holds no value of this type, so callers needn't test for
// it.
DataTransProperty DataTransDialog::entryOf(const QTreeWidgetItem *row)
{
    const QVariant v = row->data(0, Qt::UserRole);
    return v.userType() == qMetaTypeId<DataTransProperty>() ? v.value<DataTransProperty>() : DataTransProperty();
}

void DataTransDialog::updateDataTransItem(QTreeWidgetItem *row)
{
    const DataTransProperty e = entryOf(row);
    const QStringList kinds = englishUi ? QStringList{tr("bit"), tr("word"), tr("Dword")}
                                        : QStringList{tr("位"), tr("字"), tr("双字")};
    row->setText(0, e.sSrcAddr.sShowAddr);
    row->setText(1, e.sDestAddr.sShowAddr);
    // nDataType is the index: 0 bit, 1 word, 2 double word. value() gives an empty text for a
    // number outside the list.
    row->setText(2, kinds.value(e.nDataType));
    if (e.nTriggerType != 0)
        row->setText(3, (englishUi ? tr("Address the trigger：addr = %1") : tr("地址触发：地址 = %1"))
                            .arg(e.sTriggerAddr.sShowAddr));
    else
        row->setText(3, (englishUi ? tr("Time to trigger: frequency = %1sec") : tr("时间触发：频率 = %1秒"))
                            .arg(e.nTimeInterval));
    row->setText(4, QString::number(e.nDataLen));
}

void DataTransDialog::handleNewDataTrans()
{
    // The limit is tested before the property dialog opens, so nobody fills in an entry that can't
    // be added.
    if (ui->vDataTrans->topLevelItemCount() >= kMaxEntries) {
        DialogKit::warnUntitled(this, englishUi ? tr("The panel runs at most %1 data transfers.").arg(kMaxEntries)
                                             : tr("触摸屏最多执行%1条资料传输！").arg(kMaxEntries));
        return;
    }
    // Declared before the dialog, which holds a pointer to it, so it is destroyed after the
    // dialog.
    DataTransProperty entry;
    DataTransPropertyDialog dialog(m_project, &entry, this);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return;
    auto *row = new QTreeWidgetItem(ui->vDataTrans);
    row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
    updateDataTransItem(row);
}

void DataTransDialog::handleEditDataTrans()
{
    // Serves both the Edit button and a double click, and works on the current row in either case;
    // with none there is nothing to do.
    QTreeWidgetItem *row = ui->vDataTrans->currentItem();
    if (!row)
        return;
    DataTransProperty entry = entryOf(row);
    DataTransPropertyDialog dialog(m_project, &entry, this);
    if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
        return;
    row->setData(0, Qt::UserRole, QVariant::fromValue(entry));
    updateDataTransItem(row);
}

void DataTransDialog::handleDeleteDataTrans()
{
    // Deleting the item also takes it out of the tree. With no current row this deletes a null
    // pointer, which does nothing.
    delete ui->vDataTrans->currentItem();
}

// Connected by name in setupUi(), unlike the other buttons, so an explicit connect would open the
// help twice.
void DataTransDialog::on_HelpButton_clicked() { HelpRequest::show(this, 132); }

void DataTransDialog::accept()
{
    // The rows hold full copies of the entries, so clearing the list first loses nothing.
    m_list->clear();
    for (int i = 0; i < ui->vDataTrans->topLevelItemCount(); ++i)
        m_list->append(entryOf(ui->vDataTrans->topLevelItem(i)));
    QDialog::accept();
}
