/*
 * Lets the user choose a project's name, folder, model and direction, and writes the model and
 * direction choices straight into the shared SystemParams. The model list is filled from the
 * catalogue; each selection goes through modelChanged(), which refreshes the labels, resets the
 * model-dependent settings and stores the panel size. The direction box stores that size again,
 * swapped for vertical. Name and folder stay in the widgets, where the dialog reads them on Next.
 * With null parameters the page still displays everything but stores nothing.
 */
#include "newproject/qnewprojectwizard.h"

#include <QComboBox>
#include <QDir>
#include <QProxyStyle>

#include "core/globals.h"
#include "core/modelcatalogue.h"
#include "core/lastfolder.h"
#include "core/systemparams.h"
#include "core/vtlfiledialog.h"
#include "newproject/wizardbanner.h"

namespace {

// Width and height of a "width*height" text; a text without "*" gives itself twice.
void splitPixels(const QString &pixels, int &width, int &height)
{
    // "1024*600" has its star at 4 and gives 1024 and 600, while a plain "800" gives 800 for both.
    // toInt() turns a part that is not a number into 0.
    const int star = int(pixels.indexOf(QLatin1Char('*')));
    width = (star < 0 ? pixels : pixels.left(star)).toInt();
    height = (star < 0 ? pixels : pixels.mid(star + 1)).toInt();
}
// Combo lists that drop below their box with a scroll bar. The popup form laid over the box
// scrolls by itself while the pointer rests on its arrows, so that a long list such as the
// model catalogue moves under the click and another model is picked than the one aimed at.
class ListBelowStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *data) const override
    {
        // 0 asks for the plain list instead of the overlay popup; other hints go to the base style
        // unchanged.
        if (hint == SH_ComboBox_Popup)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
};

} // namespace


QNewProjectWizard::QNewProjectWizard(SystemParams *params, QWidget *parent)
    : QWizardPage(parent), ui(new Ui::QNewProjectWizard), params(params)
{
    ui->setupUi(this);
    setFixedSize(size());
    WizardBanner::show(ui->label_4);
    // setStyle() does not take ownership, so the combo box is made the parent and deletes the
    // style with itself. The limit of 20 visible rows works only together with this style, because
    // Qt ignores it for the overlay popup.
    auto *listBelow = new ListBelowStyle;
    listBelow->setParent(ui->HMImodel);
    ui->HMImodel->setStyle(listBelow);
    ui->HMImodel->setMaxVisibleItems(20);
    // Fills the model list, which must happen before an index is chosen below. The slot ignores
    // its argument, so the text passed here selects nothing.
    on_showmodel_2_currentIndexChanged(tr("VTL043"));

    const QString local = QDir::currentPath() + QStringLiteral("/Project");
    if (!QDir(local).exists())
        QDir().mkdir(local);
    // The trailing separator is required: the dialog appends the project name directly to this
    // text. On Windows the text shows backslashes, which the dialog turns back before it touches
    // the disk.
    ui->newpro_label_pos->setText(QDir::toNativeSeparators(local + QLatin1Char('/')));

    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    if (models.contains(QStringLiteral("VTL043"))) {
        const int count = int(models.size());
        int index = 0;
        for (auto it = models.cbegin(); it != models.cend(); ++it) {
            if (it.value().dInch != 7.0)
                continue;
            const QString &name = it.key();
            if (name == QLatin1String("VTL043"))
                break;
            if (name.contains(QLatin1String("RMX")))
                index = count - 1;
            else if (name.contains(QLatin1String("PLW")))
                index = count - 2;
            else if (name.contains(QLatin1String("HTB")))
                index = count - 1;
            else
                ++index;
        }
        // A walk that ends beyond the list still leaves a model chosen.
        ui->HMImodel->setCurrentIndex(index < ui->HMImodel->count() ? index : 0);
    } else {
        // -1 means no selection, which is what an empty catalogue leaves; the dialog's Next then
        // stops at the empty model text.
        ui->HMImodel->setCurrentIndex(ui->HMImodel->count() > 0 ? 0 : -1);
    }

    ui->label_2->setText(englishUi ? tr("storage location:") : tr("存储位置:"));
    ui->newpro_pushButton->setText(englishUi ? tr("Browse") : tr("浏览"));
    ui->label_3->setText(englishUi ? tr("Model number:") : tr("型号:"));
    ui->label_5->setText(englishUi ? tr("Direction:") : tr("方向:"));
    ui->groupBox_2->setTitle(englishUi ? tr("Model parameter:") : tr("模型参数:"));
    ui->label_9->setText(englishUi ? tr("Model Size:") : tr("模型大小:"));
    ui->label_10->setText(englishUi ? tr("Resolution:") : tr("分辨率:"));
    ui->label_11->setText(englishUi ? tr("Colour:") : tr("颜色:"));
    ui->label_12->setText(englishUi ? tr("User memory:") : tr("用户存储:"));
    ui->label_18->setText(englishUi ? tr("Memory space:") : tr("存储空间:"));
    ui->label_13->setText(englishUi ? tr("Supply power:") : tr("电源供应:"));
    ui->label_14->setText(englishUi ? tr("COM port:") : tr("COM口:"));

    // The order of the two items matters: index 0 is horizontal and 1 vertical both in
    // on_showmodel_currentIndexChanged() and in the dialog's Next.
    ui->showmodel->addItem(englishUi ? tr("Horizontal") : tr("水平"));
    ui->showmodel->addItem(englishUi ? tr("vertical") : tr("垂直"));
    ui->showmodel->setCurrentIndex(0);
}

QNewProjectWizard::~QNewProjectWizard() { delete ui; }

void QNewProjectWizard::on_showmodel_2_currentIndexChanged(const QString &)
{
    // Clearing can signal index -1, whose item text is empty. modelChanged() finds no such model
    // and returns, so the refill does not disturb the parameters with a blank name.
    ui->HMImodel->clear();
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    for (auto it = models.cbegin(); it != models.cend(); ++it)
        ui->HMImodel->addItem(it.key());
    ui->HMImodel->setCurrentIndex(ui->HMImodel->count() > 0 ? 0 : -1);
    // Called directly because the first addItem() on an empty box already selects index 0, so the
    // setCurrentIndex(0) above changes nothing and sends no signal.
    modelChanged(ui->HMImodel->currentText());
}

void QNewProjectWizard::on_HMImodel_currentIndexChanged(int index) { modelChanged(ui->HMImodel->itemText(index)); }

void QNewProjectWizard::modelChanged(const QString &model)
{
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    const auto it = models.constFind(model);
    // An unknown or empty name leaves labels and parameters as the previous model set them.
    if (it == models.constEnd())
        return;
    const ModelInfo &m = it.value();
    ui->modelsize->setText(m.sizeText());
    ui->resolution->setText(m.pixels());
    ui->color->setText(m.displayText());
    ui->usermemory->setText(m.memory());
    ui->usermemory_2->setText(m.flashText());
    ui->powersupply->setText(m.voltage());
    ui->com1->setText(m.comPortsText());
    ui->usb->setText(m.usbText());
    // This call and the next read the model from the combo box and not from the argument, so the
    // box must already show the model when modelChanged() runs.
    resetModelSettings();
    SetScreenSize();
}

void QNewProjectWizard::resetModelSettings()
{
    if (!params)
        return;
    // The name is stored together with the reset, so the settings below always start from the same
    // values for a newly selected model.
    params->sModelText = ui->HMImodel->currentText();
    // Values for settings 1 to 12, so head[3] = 10 goes into setting 4. Settings 13 to 20 and 24
    // are not touched here; the dialog sets some of them itself.
    static const qint8 head[12] = {0, 0, 1, 10, 0, 1, 0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 12; ++i)
        params->legacyFlags[i] = head[i];
    // Settings 21 to 23 and 25, counted from 1.
    params->legacyFlags[20] = params->legacyFlags[21] = params->legacyFlags[22] = 0;
    params->legacyFlags[24] = 0;
    params->sSpareText5.clear();
    params->sSpareText6.clear();
}

void QNewProjectWizard::SetScreenSize()
{
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    const auto it = models.constFind(ui->HMImodel->currentText());
    // Without parameters, or with a model that is not in the catalogue, the stored size stays as
    // it was.
    if (!params || it == models.constEnd())
        return;
    int width = 0, height = 0;
    splitPixels(it.value().pixels(), width, height);
    params->nPanelWidth = width;
    params->nPanelHeight = height;
}

void QNewProjectWizard::on_showmodel_currentIndexChanged(int index)
{
    const QMap<QString, ModelInfo> &models = ModelCatalogue::instance().models();
    const auto it = models.constFind(ui->HMImodel->currentText());
    if (!params || it == models.constEnd())
        return;
    int width = 0, height = 0;
    splitPixels(it.value().pixels(), width, height);
    // For a model of "800*480", index 0 stores 800 by 480 with orientation 1, and index 1 stores
    // 480 by 800 with orientation 2. Any other index, such as -1 for no selection, changes
    // nothing.
    if (index == 0) {
        params->nPanelWidth = width;
        params->nPanelHeight = height;
        params->nOrientation = 1;
    } else if (index == 1) {
        params->nPanelWidth = height;
        params->nPanelHeight = width;
        params->nOrientation = 2;
    }
}

void QNewProjectWizard::on_newpro_pushButton_clicked()
{
    // Where the user put or opened a project last, else the folder the page proposes.
    const QString start = LastFolder::firstExisting(
        {LastFolder::get(LastFolder::Kind::Project), QDir::fromNativeSeparators(ui->newpro_label_pos->text())});
    const QString folder = VtlDialogs::existingFolder(this, QString(), start, false);
    // An empty result means no folder was chosen, so both the shown and the remembered folder are
    // kept.
    if (folder.isEmpty())
        return;
    LastFolder::chose(LastFolder::Kind::Project, folder);
    // The separator is added again for the same reason as in the constructor: the project name
    // follows directly.
    ui->newpro_label_pos->setText(QDir::toNativeSeparators(folder + QLatin1Char('/')));
}
