#include "dialogs/settings/systempropertydialog.h"
#include "core/sysfilescompiler.h"
#include "ui_systempropertydialog.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/modelcatalogue.h"
#include "core/projectinfo.h"
#include "core/systemparams.h"
#include "core/systemsettings.h"
#include "dialogs/settings/relayout.h"
#include "dialogs/dialogkit.h"
#include "dialogs/settings/settingsdialogs.h"
#include "editor/vtldrawscene.h"
#include "project/project.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// The fields the form edits by object name, as the record's members.
struct TextField { const char *name; QString SystemSettings::*field; };
struct IntField { const char *name; qint32 SystemSettings::*field; };
struct BoolField { const char *name; bool SystemSettings::*field; };

const TextField kTexts[] = {
    {"m_strModelName", &SystemSettings::m_strModelName}, {"sUploadPWD", &SystemSettings::sUploadPWD},
    {"sHighLevelPWD", &SystemSettings::sHighLevelPWD}};
const IntField kInts[] = {
    {"nScreensaver", &SystemSettings::nScreensaver}, {"nFlickFqc", &SystemSettings::nFlickFqc},
    {"nInitTime", &SystemSettings::nInitTime}, {"nDefautUser", &SystemSettings::nDefautUser}};
const BoolField kBools[] = {
    {"bAlarmVoice", &SystemSettings::bAlarmVoice}, {"bTouchVoice", &SystemSettings::bTouchVoice},
    {"bScreensaver", &SystemSettings::bScreensaver}, {"bInitScene", &SystemSettings::bInitScene},
    {"bHighLevelPWD", &SystemSettings::bHighLevelPWD}, {"bNeedUpLoad", &SystemSettings::bNeedUpLoad},
    {"bOperate", &SystemSettings::bOperate}, {"bUploadPWD", &SystemSettings::bUploadPWD}};

void selectLast(QComboBox *combo, const QString &text)
{
    int found = -1;
    for (int i = 0; i < combo->count(); ++i)
        if (combo->itemText(i) == text)
            found = i;
    combo->setCurrentIndex(found >= 0 ? found : (combo->count() > 0 ? 0 : -1));
}

} // namespace

SystemPropertyDialog::SystemPropertyDialog(Project &project, QWidget *parent)
    : QDialog(parent), ui(new Ui::SystemPropertyDialog), m_project(project), m_pSettings(project.systemSettings)
{
    ui->setupUi(this);
    m_bInit = false;
    DialogKit::fixSize(this);
    fill();
    m_bInit = true;
}

SystemPropertyDialog::~SystemPropertyDialog() { delete ui; }

void SystemPropertyDialog::fill()
{
    SystemSettings &s = *m_pSettings;
    for (const TextField &f : kTexts)
        if (auto *w = findChild<QLineEdit *>(QLatin1String(f.name)))
            w->setText(s.*f.field);
    for (const IntField &f : kInts)
        if (auto *w = findChild<QSpinBox *>(QLatin1String(f.name)))
            w->setValue(s.*f.field);
    for (const BoolField &f : kBools)
        if (auto *w = findChild<QCheckBox *>(QLatin1String(f.name)))
            w->setChecked(s.*f.field);

    const SystemParams *params = m_project.systemParams;
    ui->nDisplayMode->setCurrentIndex(params && params->nOrientation == 1 ? 0 : 1);
    m_nDisplayModeIndex = ui->nDisplayMode->currentIndex();

    ui->comboBox->clear();
    const QStringList names = ModelCatalogue::instance().models().keys();
    ui->comboBox->addItems(names);
    const int model = params ? int(names.indexOf(params->sModelName)) : -1;
    ui->comboBox->setCurrentIndex(model >= 0 ? model : (names.isEmpty() ? -1 : 0));
    m_nModelIndex = ui->comboBox->currentIndex();
    ui->nDisplayMode->setEnabled(true);

    ui->sFirstScene->clear();
    ui->sScreensaver->clear();
    for (const VtlDrawScene *scene : std::as_const(m_project.sceneList)) {
        if (scene && scene->nSceneKind == 0) {
            ui->sFirstScene->addItem(scene->sceneName);
            ui->sScreensaver->addItem(scene->sceneName);
        }
    }
    selectLast(ui->sFirstScene, s.sFirstScene);
    selectLast(ui->sScreensaver, s.sScreensaver);
    ui->bScreensaver->setChecked(s.bScreensaver);

    auto *digits = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), this);
    for (int i = 1; i <= 9; ++i) {
        QLineEdit *edit = i <= 8 ? findChild<QLineEdit *>(QStringLiteral("sUser%1PWD").arg(i)) : ui->sHighLevelPWD;
        if (!edit)
            continue;
        edit->setValidator(digits);
        edit->setToolTip(tr("有效字符:0-9"));
        edit->setMaxLength(21);
        edit->setEchoMode(QLineEdit::Password);
        if (i <= 8 && i - 1 < s.vUserPWD.size())
            edit->setText(s.vUserPWD.at(i - 1));
    }
    ui->sUploadPWD->setEchoMode(QLineEdit::Password);

    const struct { QCheckBox *box; QWidget *target; } rules[] = {
        {ui->bHighLevelPWD, ui->fHighLevelPWD}, {ui->bScreensaver, ui->sScreensaver}, {ui->bUploadPWD, ui->sUploadPWD}};
    for (const auto &r : rules) {
        r.target->setEnabled(r.box->isChecked());
        connect(r.box, &QCheckBox::toggled, r.target, &QWidget::setEnabled);
    }
}

void SystemPropertyDialog::on_comboBox_currentIndexChanged(int)
{
    if (m_bInit)
        ui->nDisplayMode->setEnabled(true);
}

void SystemPropertyDialog::on_buttonBox_helpRequested() { HelpRequest::show(this, 123); }

void SystemPropertyDialog::accept()
{
    const bool relayout =
        ui->comboBox->currentIndex() != m_nModelIndex || ui->nDisplayMode->currentIndex() != m_nDisplayModeIndex;
    const QString model = ui->comboBox->currentText();
    if (relayout) {
        // A model whose resolution cannot be read would give no scale factor: refused before
        // anything is written.
        const auto it = ModelCatalogue::instance().models().constFind(model);
        int w = 0, h = 0;
        if (it != ModelCatalogue::instance().models().constEnd()
            && !SettingsRelayout::parsePixels(it.value().pixels(), &w, &h)) {
            DialogKit::warnUntitled(this, englishUi ? tr("The resolution \"%1\" of model %2 is not valid: the model cannot be used.")
                                                       .arg(it.value().pixels(), model)
                                                 : tr("型号%2的分辨率“%1”无效，不能使用该型号！").arg(it.value().pixels(), model));
            ui->comboBox->setFocus(Qt::OtherFocusReason);
            return;
        }
    }

    // The compile takes a password as a 32-bit number: a longer one is refused here, not there.
    for (int i = 1; i <= 9; ++i) {
        QLineEdit *edit = i <= 8 ? findChild<QLineEdit *>(QStringLiteral("sUser%1PWD").arg(i)) : ui->sHighLevelPWD;
        bool fits = false;
        if (!edit || (passwordValue(edit->text(), &fits), fits))
            continue;
        const QString level = englishUi ? (i <= 8 ? tr("user level %1").arg(i) : tr("the highest level"))
                                        : (i <= 8 ? tr("用户等级%1").arg(i) : tr("最高权限"));
        DialogKit::warnUntitled(this, englishUi ? tr("The password of %1 must be a number of at most 2147483647.").arg(level)
                                             : tr("%1的密码必须是不大于2147483647的数字！").arg(level));
        edit->setFocus(Qt::OtherFocusReason);
        return;
    }

    SystemSettings &s = *m_pSettings;
    for (const TextField &f : kTexts)
        if (auto *w = findChild<QLineEdit *>(QLatin1String(f.name)))
            s.*f.field = w->text();
    for (const IntField &f : kInts)
        if (auto *w = findChild<QSpinBox *>(QLatin1String(f.name)))
            s.*f.field = w->value();
    for (const BoolField &f : kBools)
        if (auto *w = findChild<QCheckBox *>(QLatin1String(f.name)))
            s.*f.field = w->isChecked();

    const int direction = ui->nDisplayMode->currentIndex() == 0 ? 1 : 2;
    if (m_project.systemParams)
        m_project.systemParams->nOrientation = direction;
    // Stored in Chinese in either language: new screens compare the text with these.
    if (m_project.projectInfo)
        m_project.projectInfo->sOrientationText = direction == 1 ? QStringLiteral("水平") : QStringLiteral("垂直");
    if (relayout)
        SettingsRelayout::relayoutForModel(m_project, model, direction);

    s.sFirstScene = ui->sFirstScene->currentText();
    s.sScreensaver = ui->sScreensaver->currentText();
    s.bScreensaver = ui->bScreensaver->isChecked();
    for (int i = 0; i < s.vUserPWD.size(); ++i)
        if (auto *edit = findChild<QLineEdit *>(QStringLiteral("sUser%1PWD").arg(i + 1)))
            s.vUserPWD[i] = edit->text();
    QDialog::accept();
}
