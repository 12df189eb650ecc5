/*
 * Edits one data collection record: its sampling mode, size, addresses and channel list. The table
 * is the working store for the channels: the item text holds the name and the item's user data
 * holds the other fields. Selecting a row loads its channel into the editor widgets, and each edit
 * there goes straight back into the row. accept() validates the form, then rebuilds the record
 * from widgets, address copies and table rows. Until then the record is not touched, so cancelling
 * drops all edits.
 */
#include "dialogs/settings/hisdatalogpropertydialog.h"
#include "ui_hisdatalogpropertydialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/panelmodel.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"
#include "project/project.h"

#include <QButtonGroup>

HisdatalogPropertyDialog::HisdatalogPropertyDialog(Project &project, HisdatalogProperty *record, int index,
                                                   QWidget *parent)
    : QDialog(parent), ui(new Ui::HisdatalogPropertyDialog), m_project(project), m_record(record), m_index(index)
{
    registerSettingsMetaTypes();
    ui->setupUi(this);
    DialogKit::fixSize(this);
    // The pickers and checks work on these copies; the record gets them back in accept().
    m_trigger = record->sTriggerAddr;
    m_read = record->sDataAddr;
    m_fullNotice = record->sFullNoticAddr;
    ui->nSampleLen->setRange(1, HisdatalogProperty::kMaxChannels);
    ui->nSampleSize->setRange(1, 65535);
    ui->nTimeInterval->setRange(1, 3600);
    ui->nTriggerTime->setRange(1, 255);
    ui->nFullNoticPercent->setRange(0, 100);
    ui->nDataLen->setRange(1, 10);
    ui->nDataPointLen->setRange(0, 9);

    m_mode = new QButtonGroup(this);
    // The ids below are the stored nSampleType values: 0 interval, 1 trigger address, 2 trigger
    // time.
    m_mode->setObjectName(QStringLiteral("nSampleType"));
    m_mode->addButton(ui->bTimeInterval, 0);
    m_mode->addButton(ui->bTriggerAddr, 1);
    m_mode->addButton(ui->bTriggerTime, 2);
    const struct { QAbstractButton *button; QWidget *panel; } modes[] = {
        {ui->bTimeInterval, ui->fTimeInterval}, {ui->bTriggerAddr, ui->fbTriggerAddr}, {ui->bTriggerTime, ui->fTriggerTime}};
    // Each panel starts hidden and follows its button. The connections must exist before the
    // stored mode is checked further down, because the toggled signal is what shows the matching
    // panel.
    for (const auto &m : modes) {
        m.panel->hide();
        connect(m.button, &QAbstractButton::toggled, m.panel, &QWidget::setVisible);
    }

    {
        // Filling resizes the table through the length's slot; the rows get their channels below.
        const QSignalBlocker blocker(ui->nSampleLen);
        ui->nSampleLen->setValue(record->nSampleLen);
    }
    ui->bFullStop->setChecked(record->bFullStop);
    ui->bFullNotic->setChecked(record->bFullNotic);
    ui->sHisdatalogName->setText(record->sHisdatalogName);
    ui->nSampleSize->setValue(record->nSampleSize);
    // A stored type outside 0 to 2 finds no button and selects nothing.
    if (QAbstractButton *b = m_mode->button(record->nSampleType))
        b->setChecked(true);
    ui->nTimeInterval->setValue(record->nTimeInterval);
    ui->nTriggerTime->setValue(record->nTriggerTime);
    ui->nFullNoticPercent->setValue(record->nFullNoticPercent);
    ui->upload->setChecked(record->nIsUpLoad);

    QTableWidget *t = ui->HisdatalogDataTable;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setColumnCount(1);
    t->setHorizontalHeaderItem(0, new QTableWidgetItem(englishUi ? tr("Name") : tr("名称")));
    t->setColumnWidth(0, 380);
    // Creates the rows and their items, which the loop below dereferences without a test.
    updateTable();
    // The row count and the stored channels may differ in number. With a length of 5 and three
    // stored channels, rows 0 to 2 are filled and rows 3 and 4 keep default channels; with a
    // length of 2 the third channel gets no row and is gone after OK.
    for (int r = 0; r < t->rowCount() && r < record->vData.size(); ++r) {
        t->item(r, 0)->setText(record->vData.at(r).sAddrName);
        t->item(r, 0)->setData(Qt::UserRole, QVariant::fromValue(record->vData.at(r)));
    }
    ui->sTriggerAddr->setText(m_trigger.sShowAddr);
    ui->sReadAddr->setText(m_read.sShowAddr);
    ui->sFullNoticAddr->setText(m_fullNotice.sShowAddr);

    // Connected after the filling, hence the explicit updateSampleMemorySize() at the end of the
    // constructor.
    connect(ui->nSampleLen, &QSpinBox::valueChanged, this, &HisdatalogPropertyDialog::updateSampleMemorySize);
    connect(ui->nSampleSize, &QSpinBox::valueChanged, this, &HisdatalogPropertyDialog::updateSampleMemorySize);
    connect(ui->tabWidget, &QTabWidget::currentChanged, this, &HisdatalogPropertyDialog::handleTabChanged);
    connect(t, &QTableWidget::currentCellChanged, this, [this](int row, int, int, int) { handleTableCellChanged(row); });
    // textEdited fires for typing but not for setText(), so loading a row into the editor does not
    // write the name back. The zoom and offset texts rely on the same difference.
    connect(ui->sAddrName, &QLineEdit::textEdited, this, &HisdatalogPropertyDialog::handleAddrNameChanged);
    connect(ui->nDataLen, &QSpinBox::valueChanged, this, [this](int v) { editChannel([v](HisdatalogData &d) { d.nDataLen = v; }); });
    connect(ui->nDataPointLen, &QSpinBox::valueChanged, this,
            [this](int v) { editChannel([v](HisdatalogData &d) { d.nDataPointLen = v; }); });
    // clicked, unlike toggled, is not emitted by setChecked(), so loading a channel does not count
    // as an edit. The enabling of the zoom fields below uses toggled because it must follow both.
    connect(ui->bZoom, &QCheckBox::clicked, this, [this](bool v) { editChannel([v](HisdatalogData &d) { d.bZoom = v; }); });
    connect(ui->sZoomStr, &QLineEdit::textEdited, this,
            [this](const QString &v) { editChannel([v](HisdatalogData &d) { d.sZoomStr = v; }); });
    connect(ui->sOffsetStr, &QLineEdit::textEdited, this,
            [this](const QString &v) { editChannel([v](HisdatalogData &d) { d.sOffsetStr = v; }); });
    connect(ui->nDataType, &QComboBox::currentIndexChanged, this,
            [this](int v) { editChannel([v](HisdatalogData &d) { d.nDataType = v; }); });
    connect(ui->nDataShowType, &QComboBox::currentIndexChanged, this,
            [this](int v) { editChannel([v](HisdatalogData &d) { d.nDataShowType = v; }); });

    for (QWidget *w : {static_cast<QWidget *>(ui->sZoomStr), static_cast<QWidget *>(ui->sOffsetStr)}) {
        connect(ui->bZoom, &QCheckBox::toggled, w, &QWidget::setEnabled);
        w->setEnabled(ui->bZoom->isChecked());
    }
    connect(ui->bFullNotic, &QCheckBox::toggled, ui->fbFullNotic, &QWidget::setEnabled);
    ui->fbFullNotic->setEnabled(ui->bFullNotic->isChecked());
    // Initial texts for the editor; setText() emits no textEdited, so no channel is changed by
    // them.
    ui->sZoomStr->setText(QStringLiteral("1"));
    ui->sOffsetStr->setText(QStringLiteral("0"));
    updateSampleMemorySize();
}

HisdatalogPropertyDialog::~HisdatalogPropertyDialog() { delete ui; }

// Each sample takes two bytes per channel plus ten further words. With 4 channels and 100 samples
// that is 100 * 2 * (4 + 10) = 2800 bytes. The first factor is widened so that the product is
// computed in 64 bits.
qint64 HisdatalogPropertyDialog::sampleMemory(int sampleLen, int sampleSize)
{
    return qint64(sampleSize) * 2 * (sampleLen + 10);
}

qint64 HisdatalogPropertyDialog::memoryLimit(const QString &modelName)
{
    return PanelModel::limits(modelName, true).historyMemory;
}

void HisdatalogPropertyDialog::updateSampleMemorySize()
{
    ui->nSampleMemorySize->setText(QString::number(sampleMemory(ui->nSampleLen->value(), ui->nSampleSize->value())));
}

// Makes the table match the channel count and guarantees an item in every row, which accept()
// depends on. Growing from 2 to 4 adds LH2 and LH3 with default channels. Shrinking deletes the
// rows at the end together with their channels, and raising the count again does not bring them
// back. Calling it with an unchanged count alters nothing.
void HisdatalogPropertyDialog::updateTable()
{
    QTableWidget *t = ui->HisdatalogDataTable;
    const int old = t->rowCount();
    t->setRowCount(ui->nSampleLen->value());
    for (int r = old; r < t->rowCount(); ++r)
        t->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("LH%1").arg(r)));
    for (int r = 0; r < t->rowCount(); ++r) {
        if (!t->item(r, 0)) {
            auto *item = new QTableWidgetItem(QString());
            item->setData(Qt::UserRole, QVariant::fromValue(HisdatalogData()));
            t->setItem(r, 0, item);
        }
    }
}

// With no current cell currentRow() is -1, and the first row stands in, so edits made before a
// selection go to channel 0. The result is null if that row has no item.
QTableWidgetItem *HisdatalogPropertyDialog::currentItem()
{
    QTableWidget *t = ui->HisdatalogDataTable;
    return t->item(qMax(0, t->currentRow()), 0);
}

// An item without a stored channel gives a default one instead of failing. The name in the result
// may be out of date, since renaming changes the item text alone.
HisdatalogData HisdatalogPropertyDialog::channelOf(const QTableWidgetItem *item)
{
    const QVariant v = item->data(Qt::UserRole);
    return v.userType() == qMetaTypeId<HisdatalogData>() ? v.value<HisdatalogData>() : HisdatalogData();
}

// The user data comes out as a copy, so the channel is read, changed and stored again as a whole;
// changing the copy alone would have no effect on the table.
template <typename Edit> void HisdatalogPropertyDialog::editChannel(Edit edit)
{
    QTableWidgetItem *item = currentItem();
    if (!item)
        return;
    HisdatalogData d = channelOf(item);
    edit(d);
    item->setData(Qt::UserRole, QVariant::fromValue(d));
}

void HisdatalogPropertyDialog::handleTabChanged(int index)
{
    // Tab 1 is the one with the channel table; the other tabs need no preparation.
    if (index != 1)
        return;
    updateTable();
    // When this moves the current cell, handleTableCellChanged() loads the first channel into the
    // editor.
    ui->HisdatalogDataTable->setCurrentCell(0, 0);
}

void HisdatalogPropertyDialog::handleTableCellChanged(int row)
{
    QTableWidget *t = ui->HisdatalogDataTable;
    // The row is -1 when the table loses its current cell.
    if (row < 0)
        return;
    QTableWidgetItem *header = t->verticalHeaderItem(row);
    ui->sDataAddr->setText(header ? header->text() : QString());
    QTableWidgetItem *item = t->item(row, 0);
    if (!item)
        return;
    ui->sAddrName->setText(item->text());
    ui->sAddrName->setFocus(Qt::OtherFocusReason);
    ui->sAddrName->selectAll();
    // Taken as a copy before the widgets are set. Setting the spin boxes and combo boxes emits
    // their change signals, which run editChannel() on the current row. That is already this row,
    // so the values go back to the channel they came from, and the remaining fields are still read
    // from the untouched copy.
    const HisdatalogData d = channelOf(item);
    ui->nDataLen->setValue(d.nDataLen);
    ui->nDataPointLen->setValue(d.nDataPointLen);
    ui->nDataType->setCurrentIndex(d.nDataType);
    ui->nDataShowType->setCurrentIndex(d.nDataShowType);
    ui->bZoom->setChecked(d.bZoom);
    ui->sZoomStr->setText(d.sZoomStr);
    ui->sOffsetStr->setText(d.sOffsetStr);
}

void HisdatalogPropertyDialog::handleAddrNameChanged(const QString &text)
{
    if (QTableWidgetItem *item = currentItem())
        item->setText(text);
}

// The button numbers do not follow the order of the fields: this one picks the sample address, _2
// the trigger and _3 the full notice. The sample address is of kind 1, the other two of kind 0,
// and accept() checks them with the same kinds.
void HisdatalogPropertyDialog::on_pushButton_addrBegin_clicked()
{
    DialogKit::enterAddress(&m_read, 1, this, ui->sReadAddr);
}

void HisdatalogPropertyDialog::on_pushButton_addrBegin_2_clicked()
{
    DialogKit::enterAddress(&m_trigger, 0, this, ui->sTriggerAddr);
}

void HisdatalogPropertyDialog::on_pushButton_addrBegin_3_clicked()
{
    DialogKit::enterAddress(&m_fullNotice, 0, this, ui->sFullNoticAddr);
}

void HisdatalogPropertyDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 135); }

// Runs the checks one by one and returns at the first failure with a message, leaving the dialog
// open and the record unchanged.
void HisdatalogPropertyDialog::accept()
{
    // Without system parameters the limit is looked up for an empty model name.
    const QString model = m_project.systemParams ? m_project.systemParams->sModelName : QString();
    if (sampleMemory(ui->nSampleLen->value(), ui->nSampleSize->value()) > memoryLimit(model)) {
        DialogKit::warnUntitled(this, tr("数据长度越界"));
        ui->nSampleMemorySize->setFocus(Qt::OtherFocusReason);
        return;
    }
    const QString name = ui->sHisdatalogName->text();
    if (name.isEmpty()) {
        DialogKit::warnUntitled(this, englishUi ? tr("Data collection name cannot be empty") : tr("数据采集名称不能为空"));
        ui->sHisdatalogName->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (m_project.systemSettings) {
        const QVector<HisdatalogProperty> &list = m_project.systemSettings->vHisdatalog;
        for (int i = 0; i < list.size(); ++i) {
            // The record's own place in the list is skipped, otherwise it could not be saved under
            // its present name. The comparison is case sensitive, so "Log" and "log" are different
            // names.
            if (i != m_index && list.at(i).sHisdatalogName == name) {
                DialogKit::warnUntitled(this, tr("数据采集‘%1’已经存在。").arg(name));
                ui->sHisdatalogName->setFocus(Qt::OtherFocusReason);
                return;
            }
        }
    }
    if (!DialogKit::checkAddress(m_project, &m_read, tr("取样地址："), ui->sReadAddr, 1, this))
        return;
    // The trigger and full notice addresses are checked just when their option is on. Switched
    // off, they are still stored below, so the choice is kept for later.
    if (ui->bTriggerAddr->isChecked() && !DialogKit::checkAddress(m_project, &m_trigger, tr("触发位地址："), ui->sTriggerAddr, 0, this))
        return;
    if (ui->bFullNotic->isChecked()
        && !DialogKit::checkAddress(m_project, &m_fullNotice, tr("取满通知地址："), ui->sFullNoticAddr, 0, this))
        return;

    HisdatalogProperty &r = *m_record;
    r.sDataAddr = m_read;
    r.sTriggerAddr = m_trigger;
    r.sFullNoticAddr = m_fullNotice;
    r.nIsUpLoad = ui->upload->isChecked();
    r.bFullStop = ui->bFullStop->isChecked();
    r.bFullNotic = ui->bFullNotic->isChecked();
    r.sHisdatalogName = name;
    r.nSampleLen = ui->nSampleLen->value();
    r.nSampleSize = ui->nSampleSize->value();
    r.nSampleType = m_mode->checkedId();
    r.nTimeInterval = ui->nTimeInterval->value();
    r.nTriggerTime = ui->nTriggerTime->value();
    r.nFullNoticPercent = ui->nFullNoticPercent->value();
    // The list is built anew from the rows, so its size follows the channel count and channels of
    // deleted rows do not linger.
    r.vData.clear();
    QTableWidget *t = ui->HisdatalogDataTable;
    for (int row = 0; row < t->rowCount(); ++row) {
        HisdatalogData d = channelOf(t->item(row, 0));
        // The item text is the current name; the copy inside the user data is not updated while
        // typing.
        d.sAddrName = t->item(row, 0)->text();
        r.vData << d;
    }
    r.bValid = r.nSampleLen >= 1 && r.nSampleSize >= 1;
    // The project keeps a copy of the record accepted last, separate from the one in the list.
    m_project.lastHisdatalog = r;
    QDialog::accept();
}
