/*
 * Edits a block of alarm words in a table with one row per level, plus detail fields for the
 * selected row. Texts, limits and types live in m_words, indexed by word and then language, while
 * the use flags live only in the table's check boxes. The slots keep table, detail fields and
 * m_words in step, and a change of type or length renumbers the addresses, because a wide type
 * pushes later words along. accept() checks the address and the length of the run, then rebuilds
 * the caller's block from m_words and the check boxes.
 */
#include "dialogs/settings/condalarmdialog.h"
#include "ui_condalarmdialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/systemparams.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"
#include "format/alarmpara.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QRegularExpressionValidator>

namespace {
// Table rows follow from this: row = 4 * word + level, so row 6 is word 1, level 2. The row
// arithmetic also uses a literal 4, which has to stay equal to this constant.
constexpr int kLevels = CondAlarmEntry::kLevelCount;
}

CondAlarmDialog::CondAlarmDialog(Project &project, CondAlarmProperty *block, QWidget *parent)
    : QDialog(parent), ui(new Ui::CondAlarmDialog), m_project(project), m_block(block)
{
    ui->setupUi(this);
    if (englishUi)
        setWindowTitle(tr("Conditional alarm"));
    DialogKit::fixSize(this);
    ui->nReadLen->clear();
    for (int i = 0; i <= kMaxWords; ++i)
        ui->nReadLen->addItem(QString::number(i));
    // The item index equals the word count. A stored length outside 0 to 31 selects nothing, and
    // wordCount() turns that -1 into 0 words.
    ui->nReadLen->setCurrentIndex(block->nReadLen >= 0 && block->nReadLen <= kMaxWords ? block->nReadLen : -1);
    ui->nScanTime->setRange(1, kMaxScanTime);
    ui->nScanTime->setValue(block->nScanTime);
    // The check box is hidden but still carries the stored flag, which accept() reads back from
    // it.
    ui->upload->hide();
    ui->upload->setChecked(block->nIsUpLoad);
    m_readAddr = block->sReadAddr;
    ui->sReadAddr->setText(m_readAddr.sShowAddr);

    m_languages = DialogKit::fillLanguages(ui->lanCombox, project, block->nLanCount, block->nCurLan);

    // The words must exist before updateTableRows(), which works out the addresses from their
    // types.
    buildWordEntries(m_languages, wordCount());
    QTableWidget *t = ui->CondAlarmTable;
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->setColumnCount(2);
    t->setHorizontalHeaderLabels({englishUi ? tr("Use") : tr("使用"), englishUi ? tr("Message") : tr("报警消息")});
    t->setColumnWidth(0, 60);
    t->setColumnWidth(1, 240);
    updateTableRows();
    const int lan = ui->lanCombox->currentIndex();
    for (int w = 0; w < m_words.size(); ++w) {
        for (int k = 0; k < kLevels; ++k) {
            const CondAlarmLevel &level = m_words[w][lan].levels[k];
            t->item(4 * w + k, 0)->setCheckState(level.bUse ? Qt::Checked : Qt::Unchecked);
            t->item(4 * w + k, 1)->setText(level.sMessage);
        }
    }
    // The validator filters typing only, and it accepts an empty field. Text put in with setText()
    // bypasses it.
    ui->sLimit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this));
    ui->sLimit->setToolTip(tr("有效字符:0-9"));
    ui->sLimit->setMaxLength(21);
    ui->nDataType->setCurrentIndex(0);

    // Connected after the table is filled, so loading isn't taken for editing. The line edits use
    // textEdited, which setText() doesn't emit, so showing another row never writes back into
    // m_words.
    connect(ui->nReadLen, &QComboBox::currentIndexChanged, this, &CondAlarmDialog::handleReadLenChanged);
    connect(ui->sReadAddr, &QLineEdit::textEdited, this, &CondAlarmDialog::handleReadAddrEdited);
    connect(t, &QTableWidget::currentCellChanged, this,
            [this](int row, int column, int, int) { handleTableCellChanged(row, column); });
    connect(ui->sMessage, &QLineEdit::textEdited, this, &CondAlarmDialog::handleMessageChanged);
    connect(ui->nDataType, &QComboBox::currentIndexChanged, this, &CondAlarmDialog::handleDataTypeChanged);
    connect(ui->sLimit, &QLineEdit::textEdited, this, &CondAlarmDialog::handleLimitChanged);
    // Selecting the first cell now, with the handler connected, fills the detail fields.
    if (t->rowCount() > 0)
        t->setCurrentCell(0, 0);
}

CondAlarmDialog::~CondAlarmDialog() { delete ui; }

bool CondAlarmDialog::isWide(int dataType) { return alarmpara_cond_type_words(dataType) == 2; }

int CondAlarmDialog::wordCount() const { return qMax(0, ui->nReadLen->currentIndex()); }

int CondAlarmDialog::currentRow() const { return qMax(0, ui->CondAlarmTable->currentRow()); }

QString CondAlarmDialog::levelName(int level) const
{
    static const char *const chinese[kLevels] = {QT_TR_NOOP("低低"), QT_TR_NOOP("低"), QT_TR_NOOP("高"), QT_TR_NOOP("高高")};
    static const char *const english[kLevels] = {QT_TR_NOOP("Low-low"), QT_TR_NOOP("Low"), QT_TR_NOOP("High"),
                                                 QT_TR_NOOP("High-high")};
    return tr(englishUi ? english[level] : chinese[level]);
}

// One wide level is enough to make the whole word two units. Looking at language 0 will do,
// because types are kept equal across languages. A word that isn't in m_words counts as 1.
int CondAlarmDialog::wordWidth(int word) const
{
    if (word < 0 || word >= m_words.size() || m_words[word].isEmpty())
        return 1;
    for (const CondAlarmLevel &level : m_words[word][0].levels)
        if (isWide(level.nLevelCode))
            return 2;
    return 1;
}

void CondAlarmDialog::buildWordEntries(int languages, int words)
{
    // The stored list is flat, with f languages per word: for f = 2, word 3 in language 1 is at
    // index 7. Languages the project has beyond f start as default entries, and stored ones beyond
    // the project's count are not loaded.
    const int f = m_block->nLanCount;
    m_words.clear();
    for (int w = 0; w < words; ++w) {
        QVector<CondAlarmEntry> entries(languages);
        for (int j = 0; j < languages && j < f; ++j) {
            const qsizetype index = qsizetype(w) * f + j;
            if (index < m_block->vAlarm.size())
                entries[j] = m_block->vAlarm.at(index);
        }
        // A level's type and limit are the word's, whatever the language: language 0 holds them.
        for (int j = 1; j < languages; ++j)
            for (int k = 0; k < kLevels; ++k)
                entries[j].levels[k].nLevelCode = entries[0].levels[k].nLevelCode;
        m_words << entries;
    }
}

void CondAlarmDialog::updateTableRows()
{
    QTableWidget *t = ui->CondAlarmTable;
    const int n = wordCount();
    const int old = t->rowCount();
    t->setRowCount(4 * n);
    if (n == 0) {
        ui->sCondAddr->clear();
        ui->sCondType->clear();
        ui->sMessage->clear();
        ui->sLimit->clear();
        // Keeps handleDataTypeChanged() from running while the detail fields are being emptied.
        const QSignalBlocker blocker(ui->nDataType);
        ui->nDataType->setCurrentIndex(-1);
        return;
    }
    for (int r = old; r < t->rowCount(); ++r)
        t->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    updateTableAddress();
    for (int r = 0; r < t->rowCount(); ++r) {
        // Only missing cells are created, so existing rows keep their check marks and texts. New
        // rows start checked; the constructor then overwrites that with the stored flags, while
        // words added later stay on.
        if (!t->item(r, 0)) {
            auto *use = new QTableWidgetItem(levelName(r % kLevels));
            use->setFlags(use->flags() & ~Qt::ItemIsEditable);
            use->setCheckState(Qt::Checked);
            t->setItem(r, 0, use);
        }
        if (!t->item(r, 1)) {
            auto *message = new QTableWidgetItem(QString());
            message->setFlags(message->flags() & ~Qt::ItemIsEditable);
            t->setItem(r, 1, message);
        }
    }
}

void CondAlarmDialog::updateTableAddress()
{
    QTableWidget *t = ui->CondAlarmTable;
    const int n = t->rowCount() / kLevels;
    if (n == 0)
        return;
    // Each word starts where the one before it ends: a 32-bit word takes two.
    QStringList texts{m_readAddr.sShowAddr};
    const QVector<PlcLink> links = m_project.systemParams ? m_project.systemParams->plcLinks : QVector<PlcLink>();
    int offset = 0;
    // Offsets add up the widths of the words before: widths 1, 2, 1 put the words at offsets 0, 1
    // and 3. An address that can't be produced adds an empty text, so the list index still equals
    // the word number.
    for (int w = 1; w < n; ++w) {
        offset += wordWidth(w - 1);
        const QVector<PlcAddress> next = m_readAddr.multiCopy(offset, 1, links);
        texts << (next.isEmpty() ? QString() : next.first().sShowAddr);
    }
    for (int r = 0; r < t->rowCount(); ++r)
        t->setVerticalHeaderItem(r, new QTableWidgetItem(r % kLevels == 0 ? texts.value(r / kLevels) : QString()));
    // The selected row's detail shows its word's address as the table does.
    if (t->currentRow() >= 0)
        ui->sCondAddr->setText(texts.value(t->currentRow() / kLevels));
}

void CondAlarmDialog::handleReadAddrEdited()
{
    // A typed address that reads numbers the table at once; OK still checks the text.
    PlcAddress typed;
    // While the text doesn't parse, m_readAddr and the table keep the last address that did.
    if (AddressText::parse(&typed, ui->sReadAddr->text(), 1, m_project.systemParams) != 1)
        return;
    m_readAddr = typed;
    updateTableAddress();
}

void CondAlarmDialog::handleTableCellChanged(int row, int)
{
    row = qMax(0, row);
    const int w = row / kLevels, k = row % kLevels;
    QTableWidget *t = ui->CondAlarmTable;
    // Changing the row count can move the current cell, so this can run while the table is being
    // resized or is empty; rows without a word are ignored.
    if (w >= m_words.size() || row >= t->rowCount())
        return;
    const int lan = qMax(0, ui->lanCombox->currentIndex());
    QTableWidgetItem *header = t->verticalHeaderItem(4 * w);
    ui->sCondAddr->setText(header ? header->text() : QString());
    ui->sCondType->setText(t->item(row, 0)->text());
    ui->sMessage->setText(t->item(row, 1)->text());
    ui->sMessage->setFocus(Qt::OtherFocusReason);
    ui->sMessage->selectAll();
    ui->sLimit->setText(m_words[w][lan].levels[k].sLimit);
    // Setting the index can fire handleDataTypeChanged(), and the flag tells it that this is a
    // display, not a pick.
    m_loading = true;
    ui->nDataType->setCurrentIndex(m_words[w][lan].levels[k].nLevelCode);
    m_loading = false;
}

void CondAlarmDialog::handleMessageChanged(const QString &text)
{
    const int row = currentRow(), w = row / kLevels;
    const int lan = ui->lanCombox->currentIndex();
    if (w >= m_words.size() || lan < 0)
        return;
    ui->CondAlarmTable->item(row, 1)->setText(text);
    m_words[w][lan].levels[row % kLevels].sMessage = text;
}

void CondAlarmDialog::handleLimitChanged(const QString &text)
{
    const int row = currentRow(), w = row / kLevels;
    if (w >= m_words.size())
        return;
    // The limit goes to every language of the word, whereas handleMessageChanged() writes only to
    // the selected one.
    for (CondAlarmEntry &entry : m_words[w])
        entry.levels[row % kLevels].sLimit = text;
}

void CondAlarmDialog::handleDataTypeChanged(int index)
{
    const int row = currentRow(), w = row / kLevels;
    if (index < 0 || w >= m_words.size())
        return;
    // Loading a row shows its stored type; only a pick changes it, for that level alone.
    if (!m_loading)
        for (CondAlarmEntry &entry : m_words[w])
            entry.levels[row % kLevels].nLevelCode = index;
    // A new type can change the word's width, which moves the address of every word after it.
    updateTableRows();
}

void CondAlarmDialog::handleReadLenChanged(int index)
{
    const int n = qMax(0, index);
    const int languages = m_languages;
    // m_words is resized before the table because the address column reads its widths. Words cut
    // off here are gone: going from 5 to 3 and back to 5 gives two blank ones.
    m_words.resize(n);
    for (QVector<CondAlarmEntry> &word : m_words)
        if (word.size() != languages)
            word.resize(languages);
    updateTableRows();
}

void CondAlarmDialog::on_pushButton_addrBegin_clicked()
{
    DialogKit::enterAddress(&m_readAddr, 1, this);
    ui->sReadAddr->setText(m_readAddr.sShowAddr);
    updateTableAddress();
}

void CondAlarmDialog::on_lanCombox_currentIndexChanged(int index)
{
    // Index changes that arrive while the constructor is still filling the combo find no words yet
    // and stop here.
    if (m_words.isEmpty() || index < 0)
        return;
    QTableWidget *t = ui->CondAlarmTable;
    for (int r = 0; r < t->rowCount(); ++r)
        t->item(r, 1)->setText(m_words[r / kLevels].value(index).levels[r % kLevels].sMessage);
    t->setCurrentCell(0, 0);
    // If cell (0, 0) was already current, setCurrentCell() emits nothing, so the message field is
    // refreshed directly.
    ui->sMessage->setText(t->item(0, 1)->text());
}

void CondAlarmDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 130); }

void CondAlarmDialog::accept()
{
    const QString label = tr("读取地址：");
    if (!DialogKit::checkAddress(m_project, &m_readAddr, label, ui->sReadAddr, 1, this))
        return;
    const int n = wordCount();
    // The run is measured in units, not words: three words with one wide type among them need 4.
    qint64 units = 0;
    for (int w = 0; w < n; ++w)
        units += wordWidth(w);
    if (!DialogKit::checkRunFits(m_readAddr, units, label, ui->sReadAddr, this))
        return;

    CondAlarmProperty &b = *m_block;
    b.sReadAddr = m_readAddr;
    b.nCurLan = ui->lanCombox->currentIndex();
    b.nLanCount = m_languages;
    b.nIsUpLoad = ui->upload->isChecked();
    b.nReadLen = n;
    b.nScanTime = ui->nScanTime->value();
    // Same flat layout that buildWordEntries() reads, now with m_languages entries per word, which
    // is why nLanCount is saved along with it.
    b.vAlarm = QVector<CondAlarmEntry>(qsizetype(n) * m_languages);
    QTableWidget *t = ui->CondAlarmTable;
    for (int w = 0; w < n; ++w) {
        for (int j = 0; j < m_languages; ++j) {
            CondAlarmEntry &out = b.vAlarm[qsizetype(w) * m_languages + j];
            for (int k = 0; k < kLevels; ++k) {
                const CondAlarmLevel &in = m_words[w][j].levels[k];
                // The table has one check box per level, so its state goes to every language of
                // the word.
                out.levels[k].bUse = t->item(4 * w + k, 0)->checkState() == Qt::Checked;
                out.levels[k].nLevelCode = m_words[w][0].levels[k].nLevelCode;
                out.levels[k].sLimit = in.sLimit;
                out.levels[k].sMessage = in.sMessage;
            }
        }
    }
    QDialog::accept();
}
