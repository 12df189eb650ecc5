/*
 * Lets the user choose how many languages are in use, name them and pick the current one, all on a
 * working copy of the block. The constructor brings the copy within range and fills the widgets;
 * from then on the combo and edit slots keep copy, rows and lists in step. accept() hands the
 * result to the services, the block and the project, while closing the dialog another way drops
 * the copy. The toolbar's language switch is off from construction until done() or the destructor.
 */
#include "dialogs/language/vtl_mullanguagedlg.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "project/project.h"
#include "ui_vtl_mullanguagedlg.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

Vtl_MulLanguageDlg::Vtl_MulLanguageDlg(Project &project, QWidget *parent, MulLanguageBlock *block)
    : QDialog(parent, Qt::WindowFlags()), ui(new Ui_Vtl_MulLanguageDlg), project(project), block(block)
{
    ui->setupUi(this);
    // While the dialog is open the toolbar's language combo must not redraw the scene.
    setLanguageSwitch(false);
    setFixedSize(size());

    // The block must not be null and must outlive the dialog, since accept() writes through it.
    // The copy is normalised before the edits are filled, because filling them can run
    // nameEdited(), which reads and writes it.
    working = *block;
    normalise(working);
    for (int i = 0; i < working.languageNames.size(); ++i) {
        if (auto *edit = findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(i + 1)))
            edit->setText(working.languageNames.at(i));
    }
    initLanguages(block->m_nInit);
}

Vtl_MulLanguageDlg::~Vtl_MulLanguageDlg()
{
    // Also for a dialog that never finished: the switch must not stay off.
    setLanguageSwitch(true);
    delete ui;
}

void Vtl_MulLanguageDlg::setLanguageSwitch(bool on) const
{
    if (project.services.setLanguageSwitch)
        project.services.setLanguageSwitch(on);
}

QStringList Vtl_MulLanguageDlg::defaultNames() const
{
    if (englishUi)
        return {tr("Chinese"), tr("English"), tr("German"), tr("Korean"), tr("Japanese"), tr("French")};
    return {QStringLiteral("中文"), QStringLiteral("英语"), QStringLiteral("德语"), QStringLiteral("韩语"),
            QStringLiteral("日语"), QStringLiteral("法语")};
}

// The order matters, as each limit feeds the next: slots, then languages in use, then the current
// one. A block with 9 slots, m_nCurLan 7 and m_nCurLanNum 6 ends up with 6, 5 and 5. Missing names
// come from the defaults and surplus ones are cut.
void Vtl_MulLanguageDlg::normalise(MulLanguageBlock &b) const
{
    b.m_nLanNum = qBound(1, b.m_nLanNum, kMaxLanguages);
    const QStringList defaults = defaultNames();
    while (b.languageNames.size() < b.m_nLanNum)
        b.languageNames.append(defaults.value(int(b.languageNames.size())));
    b.languageNames.resize(b.m_nLanNum);
    b.m_nCurLan = qBound(0, b.m_nCurLan, b.m_nLanNum - 1);
    b.m_nCurLanNum = qBound(0, b.m_nCurLanNum, b.m_nCurLan);
}

void Vtl_MulLanguageDlg::initLanguages(bool initialised)
{
    if (!initialised) {
        // The first opening fills the default names; they stay whatever the outcome.
        defaultLanguageCount = kMaxLanguages;
        defaultLanguageNames = defaultNames();
        block->m_nLanNum = defaultLanguageCount;
        block->languageNames = QVector<QString>(defaultLanguageNames.begin(), defaultLanguageNames.end());
        block->m_nInit = true;
        // The copy is taken again because the constructor's one was made before the default names
        // were in the block.
        working = *block;
        normalise(working);
    }
    ui->lanComboBox->clear();
    for (int n = 1; n <= working.m_nLanNum; ++n) {
        ui->lanComboBox->addItem(QString::number(n));
        showLanguageRow(n, false);
    }
    for (int n = working.m_nLanNum + 1; n <= kMaxLanguages; ++n)
        showLanguageRow(n, false);
    // m_nCurLan is one less than the number in use, so it serves directly as the combo index: 2
    // selects the entry "3".
    ui->lanComboBox->setCurrentIndex(working.m_nCurLan);
    ui->curLanComboBox->clear();
    for (int k = 0; k <= working.m_nCurLan; ++k) {
        showLanguageRow(k + 1, true);
        ui->curLanComboBox->addItem(working.languageNames.at(k));
    }
    ui->curLanComboBox->setCurrentIndex(working.m_nCurLanNum);
}

// Rows count from 1 like the widget names, the name list from 0. The edit gets its text even when
// the row is hidden, since accept() reads hidden edits too.
void Vtl_MulLanguageDlg::showLanguageRow(int row, bool visible)
{
    if (row < 1 || row > kMaxLanguages)
        return;
    auto *label = findChild<QLabel *>(QStringLiteral("lanNumLabel_%1").arg(row));
    auto *edit = findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(row));
    if (label)
        label->setVisible(visible);
    if (edit) {
        edit->setVisible(visible);
        edit->setText(working.languageNames.value(row - 1));
    }
}

int Vtl_MulLanguageDlg::languageCount() const { return ui->lanComboBox->currentIndex() + 1; }

// Refilling puts the choice back on the first language, or on none when the list is empty.
void Vtl_MulLanguageDlg::refillCurrentLanguages(int count)
{
    ui->curLanComboBox->clear();
    for (int k = 0; k < count && k < working.languageNames.size(); ++k)
        ui->curLanComboBox->addItem(working.languageNames.at(k));
    ui->curLanComboBox->setCurrentIndex(ui->curLanComboBox->count() > 0 ? 0 : -1);
}

// Index 2 means three languages in use: rows 1 to 3 show and the others hide. Clearing the combo
// gives index -1, which counts as none in use.
void Vtl_MulLanguageDlg::on_lanComboBox_currentIndexChanged(int index)
{
    const int inUse = index + 1;
    for (int n = 1; n <= working.m_nLanNum; ++n)
        showLanguageRow(n, n <= inUse);
    refillCurrentLanguages(inUse);
}

void Vtl_MulLanguageDlg::nameEdited(int row)
{
    auto *edit = findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(row));
    if (!edit || row - 1 >= working.languageNames.size())
        return;
    working.languageNames[row - 1] = edit->text();
    refillCurrentLanguages(ui->lanComboBox->currentText().toInt());
}

void Vtl_MulLanguageDlg::on_lineEdit_1_textChanged(const QString &) { nameEdited(1); }
void Vtl_MulLanguageDlg::on_lineEdit_2_textChanged(const QString &) { nameEdited(2); }
void Vtl_MulLanguageDlg::on_lineEdit_3_textChanged(const QString &) { nameEdited(3); }
void Vtl_MulLanguageDlg::on_lineEdit_4_textChanged(const QString &) { nameEdited(4); }
void Vtl_MulLanguageDlg::on_lineEdit_5_textChanged(const QString &) { nameEdited(5); }
void Vtl_MulLanguageDlg::on_lineEdit_6_textChanged(const QString &) { nameEdited(6); }

void Vtl_MulLanguageDlg::applyLanguages()
{
    // An empty selection counts as 0 and is raised to 1. The current language must be read before
    // the combo is cleared further down, as clearing loses it.
    const int count = qBound(1, languageCount(), working.m_nLanNum);
    working.m_nCurLanNum = qBound(0, ui->curLanComboBox->currentIndex(), count - 1);
    settings.nLanguageCount = count;
    settings.nCurrentLanguage = working.m_nCurLanNum;

    ui->curLanComboBox->clear();
    settings.languageNames.clear();
    for (int k = 0; k < count; ++k) {
        const QString &name = working.languageNames.at(k);
        ui->curLanComboBox->addItem(name);
        settings.languageNames << name;
    }
    // The language switch is off, so this does not redraw the scene.
    if (project.services.showLanguages)
        project.services.showLanguages(settings.languageNames, working.m_nCurLanNum);
}

void Vtl_MulLanguageDlg::accept()
{
    applyLanguages();
    working.m_nCurLan = qMax(0, ui->lanComboBox->currentIndex());
    for (int i = 0; i < working.languageNames.size(); ++i) {
        if (auto *edit = findChild<QLineEdit *>(QStringLiteral("lineEdit_%1").arg(i + 1)))
            working.languageNames[i] = edit->text();
    }
    *block = working;
    settings.applyTo(project);
    // The base class ends in done(), which turns the language switch back on, so this has to
    // follow applyLanguages().
    QDialog::accept();
}

void Vtl_MulLanguageDlg::done(int result)
{
    setLanguageSwitch(true);
    QDialog::done(result);
}

void Vtl_MulLanguageDlg::on_buttonBox_helpRequested() { HelpRequest::show(parentWidget(), 137); }
