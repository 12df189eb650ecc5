/*
 * Shows one table row per channel and keeps two working copies behind it: a shown flag per channel
 * and a list of channel names per project language. The constructor fills both from the project,
 * loadFromItem lays an item's values over them, the slots write the user's edits into them, and
 * saveToItem copies them out. The table displays the names of the selected language only, so a
 * language change refills it from the working copy. m_bReady holds the slots back while code is
 * still setting up the widgets.
 */
#include "dialogs/historydata/qhisrecorddisplaydatadlg.h"

#include "core/globals.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "core/langpick.h"
#include "project/project.h"

#include <QComboBox>
#include <QDebug>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {

constexpr LangPick hisDataText("QHisRecordDisplaydataDlg");

} // namespace

QHisRecordDisplaydataDlg::QHisRecordDisplaydataDlg(Project &p, QWidget *parent) : QWidget(parent), project(p)
{
    resize(490, 393);
    if (project.hasDataCollection()) {
        for (const HisdatalogData &channel : project.systemSettings->vHisdatalog.first().vData)
            m_Names << channel.sAddrName;
    }
    HisDataTable = new QTableWidget(0, 2, this);
    HisDataTable->setObjectName(QStringLiteral("HisDataTable"));
    HisDataTable->setHorizontalHeaderLabels({hisDataText("名称", "Name"), hisDataText("显示", "Display")});
    HisDataTable->verticalHeader()->hide();
    HisDataTable->setDragEnabled(false);
    HisDataTable->horizontalHeader()->setMinimumSectionSize(7);
    HisDataTable->horizontalHeader()->setStretchLastSection(true);
    lanCombox = new QComboBox(this);
    lanCombox->setObjectName(QStringLiteral("lanCombox"));
    sDataNameEdit = new QLineEdit(this);
    sDataNameEdit->setObjectName(QStringLiteral("sDataNameEdit"));
    auto *lanLabel = new QLabel(hisDataText("语   言：", "Language:"), this);
    lanLabel->setObjectName(QStringLiteral("lanLabel"));
    auto *nameLabel = new QLabel(QStringLiteral("<span style=\"font-size:10pt;\">%1</span>").arg(hisDataText("名 称：", "Name:")), this);
    nameLabel->setObjectName(QStringLiteral("lanLabel_2"));
    auto *grid = new QGridLayout(this);
    grid->addWidget(HisDataTable, 0, 0, 1, 2);
    grid->addWidget(lanLabel, 1, 0);
    grid->addWidget(lanCombox, 1, 1);
    grid->addWidget(nameLabel, 2, 0);
    grid->addWidget(sDataNameEdit, 2, 1);

    for (const QString &name : project.systemParams->languageNames)
        lanCombox->addItem(name);
    if (lanCombox->count() == 0)
        lanCombox->addItem(QStringLiteral("中文"));
    // Needs the filled language box, because the copy gets one list per entry; the fallback entry
    // above makes that at least one.
    resetLanChannels();
    qDebug() << "len--------------" << m_Names.size();
    for (int i = 0; i < m_Names.size(); ++i) {
        HisDataTable->insertRow(i);
        HisDataTable->setItem(i, 0, new QTableWidgetItem(m_Names.at(i)));
        auto *box = new QTableWidgetItem;
        box->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        box->setCheckState(Qt::Checked);
        HisDataTable->setItem(i, 1, box);
    }
    HisDataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_ShowChannel = QVector<bool>(m_Names.size(), true);
    connect(HisDataTable, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { handleTableCellChanged(row, column); });
    // The flags follow the check box however it was toggled, by mouse or by keyboard.
    connect(HisDataTable, &QTableWidget::itemChanged, this, &QHisRecordDisplaydataDlg::followCheckBox);
    // Binds the on_ slots by object name, so renaming lanCombox or sDataNameEdit would cut them
    // off. The languages are added before this, so filling the box calls no slot.
    QMetaObject::connectSlotsByName(this);
    m_bReady = true;
}

HisDataLanChannels QHisRecordDisplaydataDlg::collectionChannels() const
{
    HisDataLanChannels list;
    for (const QString &name : m_Names) {
        HisDataChannelName c;
        c.name = name;
        list.append(c);
    }
    return list;
}

void QHisRecordDisplaydataDlg::resetLanChannels()
{
    m_LanChannels = QVector<HisDataLanChannels>(lanCombox->count(), collectionChannels());
}

// Makes a stored list as long as the collection. With 5 channels, a list of 7 loses its last two,
// and a list of 3 gains entries 3 and 4 under the collection's own names. Entries are matched by
// position, not by name.
void QHisRecordDisplaydataDlg::fitChannels(HisDataLanChannels &list) const
{
    const int n = int(m_Names.size());
    list.resize(qMin(int(list.size()), n));
    while (list.size() < n) {
        HisDataChannelName c;
        c.name = m_Names.at(list.size());
        list.append(c);
    }
}

// Also changes the item itself: its name lists are fitted to the project's languages and channels
// in place. A null item leaves the page as it stands.
void QHisRecordDisplaydataDlg::loadFromItem(QHistoryDataShowAttr *item)
{
    if (!item)
        return;
    const int p = lanCombox->count();
    const int n = int(m_Names.size());
    // Names of a file of an older format are not trusted until the project is saved.
    if (project.loadedVersion < project.projectVersion) {
        resetLanChannels();
        item->m_LanChannels = m_LanChannels;
    }
    // Leaves exactly one list per language, so at(cur) below stays in range: 2 stored lists in a
    // project of 3 languages get a third with the collection's names.
    item->m_LanChannels.resize(qMin(int(item->m_LanChannels.size()), p));
    while (item->m_LanChannels.size() < p)
        item->m_LanChannels.append(collectionChannels());

    m_bReady = false;
    m_ShowChannel = item->m_ShowChannel;
    for (int i = 0; i < n; ++i) {
        // Channels the item has no flag for count as shown: with 4 channels and the flags true and
        // false, rows 2 and 3 are checked and two trues are appended.
        if (i < m_ShowChannel.size()) {
            HisDataTable->item(i, 1)->setCheckState(m_ShowChannel.at(i) ? Qt::Checked : Qt::Unchecked);
        } else {
            HisDataTable->item(i, 1)->setCheckState(Qt::Checked);
            m_ShowChannel.append(true);
        }
    }
    m_bReady = true;
    const int cur = item->m_CurLan >= 0 && item->m_CurLan < p ? item->m_CurLan : 0;
    qDebug() << "init----pItem" << p << item->m_CurLan << item->m_LanChannels.at(cur).size() << m_LanChannels.size();
    for (HisDataLanChannels &list : item->m_LanChannels)
        fitChannels(list);
    // Both sides hold p lists of n entries by now, so the indexes need no check; this relies on
    // fitChannels having run first.
    for (int l = 0; l < p; ++l)
        for (int i = 0; i < n; ++i)
            m_LanChannels[l][i].name = item->m_LanChannels.at(l).at(i).name;
    // The cells are filled here as well because setCurrentIndex emits nothing when cur is already
    // the selected entry.
    for (int i = 0; i < n; ++i)
        HisDataTable->item(i, 0)->setText(item->m_LanChannels.at(cur).at(i).name);
    lanCombox->setCurrentIndex(cur);
}

void QHisRecordDisplaydataDlg::saveToItem(QHistoryDataShowAttr *item)
{
    // An item with more flags than the collection has channels brings the surplus along from
    // loading; it is cut here.
    m_ShowChannel.resize(qMin(int(m_ShowChannel.size()), int(m_Names.size())));
    item->m_ShowChannel = m_ShowChannel;
    item->m_LanChannels = m_LanChannels;
    item->m_LanCount = lanCombox->count();
    item->m_CurLan = lanCombox->currentIndex();
}

void QHisRecordDisplaydataDlg::getCurLan(int index) { lanCombox->setCurrentIndex(index); }

void QHisRecordDisplaydataDlg::on_lanCombox_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0 || index >= m_LanChannels.size())
        return;
    const HisDataLanChannels &list = m_LanChannels.at(index);
    for (int j = 0; j < list.size(); ++j) {
        if (QTableWidgetItem *cell = HisDataTable->item(j, 0))
            cell->setText(list.at(j).name);
    }
    // The general page answers by selecting the same index. Selecting an index that is already
    // current emits nothing, so the exchange between the two boxes ends there.
    emit sendCurLan(index);
}

void QHisRecordDisplaydataDlg::handleTableCellChanged(int row, int)
{
    if (!m_bReady)
        return;
    // A row of -1, meaning no current cell, falls back to row 0; in an empty table item() gives
    // null and nothing happens.
    QTableWidgetItem *cell = HisDataTable->item(qMax(0, row), 0);
    if (!cell)
        return;
    sDataNameEdit->setText(cell->text());
    sDataNameEdit->setFocus();
    sDataNameEdit->selectAll();
}

void QHisRecordDisplaydataDlg::on_sDataNameEdit_textChanged(const QString &text)
{
    if (!m_bReady)
        return;
    const int row = qMax(0, HisDataTable->currentRow());
    const int l = lanCombox->currentIndex();
    QTableWidgetItem *cell = HisDataTable->item(row, 0);
    if (!cell || l < 0 || l >= m_LanChannels.size() || row >= m_LanChannels.at(l).size())
        return;
    cell->setText(text);
    m_LanChannels[l][row].name = text;
}

// itemChanged also fires when a name in column 0 is rewritten, so other columns are dropped first.
void QHisRecordDisplaydataDlg::followCheckBox(QTableWidgetItem *cell)
{
    if (!m_bReady || !cell || cell->column() != 1)
        return;
    const int row = cell->row();
    const bool shown = cell->checkState() == Qt::Checked;
    if (row >= 0 && row < m_ShowChannel.size())
        m_ShowChannel[row] = shown;
    const int l = lanCombox->currentIndex();
    if (l >= 0 && l < m_LanChannels.size() && row < m_LanChannels.at(l).size())
        m_LanChannels[l][row].shown = shown ? 1 : 0;
}
