/*
 * Edits a picture control by building a new one. loadFromItem reads a clone of the edited item
 * into the form and the pictures list, and choosing a picture or a state builds newItem, the
 * control that will be returned. OK runs confyButton, which copies the form, the permissions and
 * pictures into newItem; takeResult then passes it to the caller. pictures and the table rows must
 * keep the same length, which setStateCount sees to.
 */
#include "dialogs/picturedisplay/qimageshowdlg.h"
#include "format/controlpara.h"
#include "ui_qimageshowdlg.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/dialogkit.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "gallery/imagelibrarydialog.h"
#include "items/itempropertyeditor.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "project/project.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include "items/vectorpicture.h"
#include <QPixmap>

namespace {
const QSize kPreviewSize(100, 86);
}

QImageShowDlg::QImageShowDlg(QGraphicsItem *item, Project &p, QWidget *parent)
    : QDialog(parent), ui(new Ui::QImageShowDlg), project(p)
{
    ui->setupUi(this);
    setFixedSize(size());
    // Set before loadFromItem, whose condition slots write these texts into the address field.
    bitAddressText = QStringLiteral("LB0");
    wordAddressText = QStringLiteral("LW0");

    securityPage = new SecurityWidget(project, ui->tabWidget);
    ui->tabWidget->addTab(securityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    securityPage->setTouchEnabled(false);
    securityPage->setTouchGroupsVisible(false);

    previewScene = new QGraphicsScene(this);
    ui->MainView->setScene(previewScene);
    ui->m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);

    connect(ui->m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->m_helpBtn, &QPushButton::clicked, this, &QImageShowDlg::loadHelp);
    connect(ui->m_okBtn, &QPushButton::clicked, this, &QImageShowDlg::confyButton);

    // The form is filled from a clone, which is deleted again after loading. Without an item, or
    // with one that is no ImageItem, copy stays null and the page starts as a new picture.
    ImageItem *copy = nullptr;
    if (auto *edited = dynamic_cast<ImageItem *>(item))
        copy = dynamic_cast<ImageItem *>(edited->Clone());
    loadFromItem(copy);
    delete copy;
    // OK is the button Return presses from any field; it also has the focus at the start.
    ui->m_okBtn->setDefault(true);
    ui->m_okBtn->setFocus();
    // Until here the count box may signal changes while loadFromItem sets its range and value;
    // ready keeps these from resizing pictures.
    ready = true;
}

QImageShowDlg::~QImageShowDlg()
{
    // Deletes a control nobody has taken. After takeResult newItem is null, so the caller's
    // control survives the dialog.
    clearBuilt();
    delete ui;
}

// Passes ownership to the caller. The control may sit in the preview scene, which deletes its
// items when it goes, so it is removed from there first. The answer is null when nothing was
// built.
QGraphicsItem *QImageShowDlg::takeResult()
{
    ImageItem *result = newItem;
    if (result && result->scene())
        result->scene()->removeItem(result);
    newItem = nullptr;
    return result;
}

QString QImageShowDlg::fileNameOf(const QString &path)
{
    // Only forward slashes separate parts: "a/b/pic.png" gives "pic.png", and a path of slashes
    // alone gives an empty name.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

void QImageShowDlg::stateRange(int low, int high, bool enabled)
{
    // setRange pulls the current count into the new range and can so fire valueChanged. Going from
    // 5 timed states to the bit condition's fixed 2 drops the entries of states 2 to 4 once ready
    // is set.
    ui->m_StatuspBox->setRange(low, high);
    ui->m_StatuspBox->setEnabled(enabled);
}

// Also called directly by the other slots, so it checks its own radio. Switching by time needs the
// interval but no address; a single picture has one state, several have 2 to 32.
void QImageShowDlg::on_m_TimeradioBtn_clicked()
{
    ui->m_TimeradioBtn->setChecked(true);
    ui->m_TimespBox->setEnabled(true);
    ui->label_3->setEnabled(true);
    ui->label_4->setEnabled(true);
    if (ui->m_SingleradioBtn->isChecked())
        stateRange(1, 1, false);
    else
        stateRange(2, 32, true);
    ui->m_MonitorAddress->setEnabled(false);
    ui->Monitor_Address_EntryBtn->setEnabled(false);
    ui->label_25->setEnabled(false);
}

// A bit has two values, so with several pictures the count is fixed at 2 and its box is disabled.
void QImageShowDlg::on_m_BitradioBtn_clicked(bool)
{
    ui->m_BitradioBtn->setChecked(true);
    ui->m_TimespBox->setEnabled(false);
    ui->label_3->setEnabled(false);
    ui->label_4->setEnabled(false);
    if (ui->m_SingleradioBtn->isChecked())
        stateRange(1, 1, false);
    else
        stateRange(2, 2, false);
    // Bit and word texts are remembered apart, so changing the condition and coming back shows the
    // address last used for that kind.
    ui->m_MonitorAddress->setText(bitAddressText);
    ui->m_MonitorAddress->setEnabled(true);
    ui->Monitor_Address_EntryBtn->setEnabled(true);
    ui->label_25->setEnabled(true);
}

// The word condition allows 2 to 32 states like the timed one, but takes its state from an address
// and so disables the interval.
void QImageShowDlg::on_m_FixedradioBtn_clicked(bool)
{
    ui->m_FixedradioBtn->setChecked(true);
    ui->m_TimespBox->setEnabled(false);
    ui->label_3->setEnabled(false);
    ui->label_4->setEnabled(false);
    if (ui->m_SingleradioBtn->isChecked())
        stateRange(1, 1, false);
    else
        stateRange(2, 32, true);
    ui->m_MonitorAddress->setText(wordAddressText);
    ui->m_MonitorAddress->setEnabled(true);
    ui->Monitor_Address_EntryBtn->setEnabled(true);
    ui->label_25->setEnabled(true);
}

void QImageShowDlg::on_groupBox_3_clicked()
{
    // A single picture that does not flicker needs neither interval, count nor address.
    if (!ui->groupBox_3->isChecked() && ui->m_SingleradioBtn->isChecked()) {
        ui->m_TimespBox->setEnabled(false);
        ui->m_StatuspBox->setEnabled(false);
        ui->m_MonitorAddress->setEnabled(false);
        return;
    }
    ui->m_TimespBox->setEnabled(true);
    ui->m_MonitorAddress->setEnabled(true);
    // The slot of the chosen condition sets the final enabled states; the timed one, for example,
    // disables the address field again.
    if (ui->m_TimeradioBtn->isChecked())
        on_m_TimeradioBtn_clicked();
    else if (ui->m_BitradioBtn->isChecked())
        on_m_BitradioBtn_clicked(true);
    else
        on_m_FixedradioBtn_clicked(true);
}

void QImageShowDlg::on_m_SingleradioBtn_clicked(bool checked)
{
    // A single picture cannot switch by a word's value. If that condition was chosen, the timed
    // one takes its place, as the hidden radio would otherwise stay checked.
    const bool valueWasChecked = ui->m_FixedradioBtn->isChecked();
    ui->m_FixedradioBtn->hide();
    if (valueWasChecked)
        on_m_TimeradioBtn_clicked();
    ui->groupBox_3->setEnabled(false);
    // For a single picture the group's check box is the flicker switch; with several pictures the
    // group is only a frame for the switch condition.
    ui->groupBox_3->setCheckable(true);
    ui->groupBox_3->setChecked(checked);
    ui->groupBox_3->setTitle(englishUi ? tr("Flicker State") : tr("闪烁状态"));
    ui->m_StatuspBox->setEnabled(false);
    ui->m_TimespBox->setEnabled(false);
    ui->m_MonitorAddress->setEnabled(false);
}

void QImageShowDlg::on_m_MutilradioBtn_clicked(bool)
{
    ui->m_FixedradioBtn->show();
    ui->groupBox_3->setEnabled(true);
    // A group that is not checkable reports isChecked as false, so saveToRecord stores no flicker
    // for several pictures.
    ui->groupBox_3->setCheckable(false);
    ui->groupBox_3->setTitle(tr("状态切换条件"));
    on_groupBox_3_clicked();
}

void QImageShowDlg::hideValueCondition()
{
    // Unchecking one radio of an exclusive group needs the group's exclusivity off.
    const bool exclusive = ui->m_FixedradioBtn->autoExclusive();
    ui->m_FixedradioBtn->setAutoExclusive(false);
    ui->m_FixedradioBtn->setChecked(false);
    ui->m_FixedradioBtn->setAutoExclusive(exclusive);
    ui->m_FixedradioBtn->hide();
}

void QImageShowDlg::setRowName(int row, const QString &name)
{
    // Rows the table does not have are ignored. Otherwise the table takes over the new cell and
    // deletes the one it replaces.
    if (row < 0 || row >= ui->m_tableWidget->rowCount())
        return;
    ui->m_tableWidget->setItem(row, 1, new QTableWidgetItem(name));
}

void QImageShowDlg::loadFromItem(ImageItem *item)
{
    // A new picture starts as a single, timed one with one empty state, in both the table and
    // pictures.
    if (!item) {
        ui->groupBox_3->setEnabled(false);
        ui->m_SingleradioBtn->setChecked(true);
        on_m_TimeradioBtn_clicked();
        ui->m_tableWidget->setColumnWidth(0, 40);
        ui->m_tableWidget->setColumnWidth(1, 220);
        ui->m_tableWidget->setRowCount(1);
        ImageStateEntry first;
        first.presetValue = 0;
        pictures = {first};
        ui->m_tableWidget->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
        ui->m_tableWidget->setRowHeight(0, 25);
        ui->m_tableWidget->verticalHeader()->hide();
        ui->m_StatuspBox->setEnabled(false);
        hideValueCondition();
        securityPage->loadFromItem(nullptr);
        return;
    }

    ui->groupBox_3->setChecked(item->flickerEnabled);
    // 0 is time and 2 is word value; any other number is shown as the bit condition.
    if (item->switchCondition == 0)
        on_m_TimeradioBtn_clicked();
    else if (item->switchCondition == 2)
        on_m_FixedradioBtn_clicked(true);
    else
        on_m_BitradioBtn_clicked(true);
    if (item->displayMode != 0) {
        ui->m_MutilradioBtn->setChecked(true);
        ui->groupBox_3->setEnabled(true);
        // Runs the condition's slot once more through on_groupBox_3_clicked, now with the single
        // radio off, so that the count box gets the range for several pictures.
        on_m_MutilradioBtn_clicked(true);
    } else {
        ui->m_SingleradioBtn->setChecked(true);
        ui->groupBox_3->setEnabled(false);
        on_m_SingleradioBtn_clicked(item->flickerEnabled);
    }

    // The values go in after the slots above: those set the count range that setValue clamps to,
    // and the bit and word ones write a remembered text into the address field.
    ui->m_TimespBox->setValue(item->switchInterval);
    ui->m_MonitorAddress->setText(item->monitorAddress.sShowAddr);
    // The loaded text is also remembered for its kind; otherwise the first change of condition and
    // back would show the default address.
    if (ui->m_FixedradioBtn->isChecked())
        wordAddressText = item->monitorAddress.sShowAddr;
    else if (ui->m_BitradioBtn->isChecked())
        bitAddressText = item->monitorAddress.sShowAddr;
    ui->m_StatuspBox->setValue(item->stateCount);

    // Filled before showStatePicture, which reads its entry from this list.
    pictures = item->stateEntries;
    showStatePicture(item->nCurrentState);

    ui->m_tableWidget->setColumnWidth(0, 40);
    ui->m_tableWidget->setColumnWidth(1, 200);
    ui->m_tableWidget->setRowCount(pictures.size());
    for (int i = 0; i < pictures.size(); ++i) {
        ui->m_tableWidget->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        setRowName(i, pictures.at(i).fileName);
    }
    ui->m_tableWidget->verticalHeader()->hide();
    securityPage->loadFromItem(item);
}

int QImageShowDlg::targetState() const
{
    // Without a selected row the picture goes to state 0.
    const int row = ui->m_tableWidget->currentRow();
    return row < 0 ? 0 : row;
}

// A state counts as having a picture by its file name, not its path; -1 means that no state has
// one.
int QImageShowDlg::firstStateWithPicture() const
{
    for (int i = 0; i < pictures.size(); ++i) {
        if (!pictures.at(i).fileName.isEmpty())
            return i;
    }
    return -1;
}

void QImageShowDlg::clearPreview()
{
    // The built control may sit in the preview; it goes through clearBuilt, never clear().
    for (QGraphicsItem *top : previewScene->items()) {
        // Only items without a parent are deleted here, since children go with their parent.
        if (!top->parentItem() && top != newItem)
            delete top;
    }
}

void QImageShowDlg::clearBuilt()
{
    if (!newItem)
        return;
    // Taken out of the scene before it is deleted, and the pointer is cleared so that later calls
    // and the destructor find nothing to delete.
    if (newItem->scene())
        newItem->scene()->removeItem(newItem);
    delete newItem;
    newItem = nullptr;
}

void QImageShowDlg::replaceBuilt(ImageItem *control)
{
    // The place of the old control is read before clearBuilt deletes it. The new one is moved so
    // that the corners meet: an old corner at (10, 20) and a new one at (0, 0) shift it by (10,
    // 20). Without an old control the corner goes to the origin.
    const QPointF anchor = newItem ? newItem->sceneBoundingRect().topLeft() : QPointF();
    clearBuilt();
    const QRectF own = control->sceneBoundingRect();
    control->setPos(control->pos() + anchor - own.topLeft());
    newItem = control;
}

// Source 0 takes image files and can fill several states; 1 takes one library picture for one
// state. The source is stored in the entry and tells showStatePicture how to draw it.
void QImageShowDlg::choosePicture(int source)
{
    const int target = targetState();
    if (target >= pictures.size())
        return;
    if (source == 0) {
        const QStringList files = VtlDialogs::openFileNames(this, tr("打开文件"), DialogKit::pictureFolder(&project),
                                                            QStringLiteral("Images (*.png *.jpg *.bmp)"));
        if (files.isEmpty())
            return;
        DialogKit::pictureChosen(files.first());
        // The first file decides: if it cannot be read as an image, no entry is changed and the
        // built control stays.
        const QPixmap first(files.first());
        if (first.isNull())
            return;
        project.lastPicturePath = files.first();
        // Files fill consecutive states from the target on. Three files chosen at state 2 of 4
        // fill states 2 and 3, and the third is dropped.
        for (int i = 0; i < files.size() && target + i < pictures.size(); ++i) {
            ImageStateEntry &entry = pictures[target + i];
            entry.path = files.at(i);
            entry.fileName = fileNameOf(files.at(i));
            entry.source = 0;
            setRowName(target + i, entry.fileName);
        }
        clearPreview();
        // The preview shows a scaled pixmap of its own; the control built below is not added to
        // the scene.
        previewScene->addPixmap(first.scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        auto *control = new ImageItem;
        control->setCurrentState(qint16(target));
        auto *part = new QPixmapItem(first, kPreviewSize);
        // The picture is a part of the control and must not be selectable apart from it.
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
        control->addToGroup(part);
        replaceBuilt(control);
        return;
    }

    const QString path = ImageLibraryDialog::choosePicture(this, project.lastPicturePath);
    if (path.isEmpty())
        return;
    ImageStateEntry &entry = pictures[target];
    entry.path = path;
    entry.fileName = fileNameOf(path);
    entry.source = 1;
    setRowName(target, entry.fileName);
    auto *control = new ImageItem;
    control->setCurrentState(qint16(target));
    VectorPicture *svg = ItemStream::makeSvgItem(path);
    svg->setFlag(QGraphicsItem::ItemIsSelectable, false);
    control->addToGroup(svg);
    control->setPicturePath(path);
    // The size is set after the picture has joined the group, so that the editor works on a
    // control with content.
    ItemPropertyEditor editor(control);
    editor.setWidth(100);
    editor.setHeight(100);
    // clearPreview spares the old control and replaceBuilt then deletes it, so both are needed to
    // empty the preview. Here the control itself becomes the preview, hence addItem at the end.
    clearPreview();
    replaceBuilt(control);
    previewScene->addItem(control);
}

void QImageShowDlg::showStatePicture(int state)
{
    // A state out of range falls back to 0. If that state has no picture, the return below leaves
    // the preview and the built control as they were.
    if (state < 0 || state >= pictures.size())
        state = 0;
    if (pictures.isEmpty() || pictures.at(state).fileName.isEmpty())
        return;
    const ImageStateEntry &entry = pictures.at(state);
    clearPreview();
    auto *control = new ImageItem;
    control->setCurrentState(qint16(state));
    if (entry.source == 1) {
        VectorPicture *svg = ItemStream::makeSvgItem(entry.path);
        svg->setFlag(QGraphicsItem::ItemIsSelectable, false);
        control->addToGroup(svg);
        control->setPicturePath(entry.path);
        ItemPropertyEditor editor(control);
        editor.setWidth(100);
        editor.setHeight(100);
        replaceBuilt(control);
        previewScene->addItem(control);
        return;
    }
    // Unlike a library picture, a file picture shows as a plain pixmap in the preview while the
    // control stays outside the scene.
    QPixmap picture(entry.path);
    if (!picture.isNull())
        previewScene->addPixmap(picture.scaled(kPreviewSize, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    else {
        // A stored file that no longer loads still gives a control of the usual size.
        picture = QPixmap(kPreviewSize);
        picture.fill(Qt::transparent);
    }
    auto *part = new QPixmapItem(picture, kPreviewSize);
    part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    control->addToGroup(part);
    ItemPropertyEditor editor(control);
    editor.setWidth(100);
    editor.setHeight(100);
    replaceBuilt(control);
}

void QImageShowDlg::setStateCount(int count)
{
    count = qMax(0, count);
    const int oldRows = ui->m_tableWidget->rowCount();
    // Resized before the rows are filled, because the loop writes into the new entries. Going from
    // 2 to 4 states adds rows 2 and 3 with preset values 2 and 3.
    pictures.resize(count);
    if (oldRows < count) {
        ui->m_tableWidget->setRowCount(count);
        for (int i = oldRows; i < count; ++i) {
            ui->m_tableWidget->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
            ui->m_tableWidget->setRowHeight(i, 25);
            pictures[i].presetValue = qint16(i);
        }
        return;
    }
    // The built control may show a state that has just been dropped, so it is rebuilt from the
    // first state with a picture. With none left it is deleted, and OK will refuse.
    ui->m_tableWidget->setRowCount(count);
    const int first = firstStateWithPicture();
    if (first >= 0) {
        showStatePicture(first);
    } else {
        clearPreview();
        clearBuilt();
    }
}

void QImageShowDlg::on_m_StatuspBox_valueChanged(int count)
{
    if (ready)
        setStateCount(count);
}

void QImageShowDlg::on_m_MonitorAddress_editingFinished()
{
    // Keeps typed text for its kind; with the timed condition neither is touched.
    if (ui->m_FixedradioBtn->isChecked())
        wordAddressText = ui->m_MonitorAddress->text();
    else if (ui->m_BitradioBtn->isChecked())
        bitAddressText = ui->m_MonitorAddress->text();
}

void QImageShowDlg::on_Monitor_Address_EntryBtn_clicked()
{
    // The dialog needs an address to work on, but just the text is kept. The address itself comes
    // from the check in saveToRecord.
    PlcAddress scratch;
    if (ui->m_FixedradioBtn->isChecked()) {
        ui->m_MonitorAddress->setText(wordAddressText);
        if (DialogKit::enterAddress(&scratch, 1, this, ui->m_MonitorAddress))
            wordAddressText = ui->m_MonitorAddress->text();
    } else if (ui->m_BitradioBtn->isChecked()) {
        ui->m_MonitorAddress->setText(bitAddressText);
        if (DialogKit::enterAddress(&scratch, 0, this, ui->m_MonitorAddress))
            bitAddressText = ui->m_MonitorAddress->text();
    }
}

void QImageShowDlg::on_m_tableWidget_clicked(const QModelIndex &) { showStatePicture(ui->m_tableWidget->currentRow()); }

void QImageShowDlg::on_m_deletepicbtn_clicked()
{
    const int row = ui->m_tableWidget->currentRow();
    if (row < 0 || row >= pictures.size())
        return;
    // Clearing the name is enough to make the state empty, as firstStateWithPicture and
    // showStatePicture go by it. The row and the state count stay.
    pictures[row].fileName.clear();
    setRowName(row, QString());
    const int first = firstStateWithPicture();
    if (first >= 0) {
        showStatePicture(first);
    } else {
        clearPreview();
        clearBuilt();
    }
}

void QImageShowDlg::on_m_SelectPicpushBtn_clicked() { choosePicture(0); }

void QImageShowDlg::on_m_SelectLibpushBtn_clicked() { choosePicture(1); }

bool QImageShowDlg::saveToRecord(ImageItem *control)
{
    // Writes the address into the control only after the check has accepted it; on a refusal the
    // focus goes to the field and the control keeps its address.
    auto check = [&](PlcAddress &address, const QString &label, int kind) {
        if (!DialogKit::checkAddress(project, &address, label, ui->m_MonitorAddress, kind, this)) {
            ui->m_MonitorAddress->setFocus();
            return false;
        }
        control->monitorAddress = address;
        return true;
    };
    const QString bitLabel = englishUi ? tr("bit addr") : tr("位地址");
    if (ui->m_SingleradioBtn->isChecked()) {
        // For a single picture the address matters only when it flickers by a bit. The timed
        // condition passes without a check in both modes.
        if (ui->groupBox_3->isChecked() && ui->m_BitradioBtn->isChecked() && !check(bitAddress, bitLabel, 0))
            return false;
    } else if (ui->m_FixedradioBtn->isChecked()) {
        if (!check(wordAddress, englishUi ? tr("Write address") : tr("写入地址"), 1))
            return false;
    } else if (ui->m_BitradioBtn->isChecked()) {
        if (!check(bitAddress, bitLabel, 0))
            return false;
    }
    // loadFromItem reads the same numbers: mode 0 for single and 1 for several, condition 0 for
    // time, 1 for bit and 2 for word.
    control->displayMode = ui->m_SingleradioBtn->isChecked() ? 0 : 1;
    control->flickerEnabled = ui->groupBox_3->isCheckable() && ui->groupBox_3->isChecked();
    control->switchCondition = ui->m_TimeradioBtn->isChecked() ? 0 : ui->m_FixedradioBtn->isChecked() ? 2 : 1;
    control->monitorAddressText = ui->m_MonitorAddress->text();
    control->stateCount = qint16(ui->m_StatuspBox->value());
    control->switchInterval = qint16(ui->m_TimespBox->value());
    return true;
}

void QImageShowDlg::confyButton()
{
    auto warn = [this](const QString &text) {
        VtlDialogs::ask(this, QMessageBox::Warning, QStringLiteral("VantrelStudio"), text, QMessageBox::Ok);
    };
    // Each refusal returns without accept, so the dialog stays open for another try. Pictures are
    // checked first, then the built control, the monitor address and the permission page.
    if (firstStateWithPicture() < 0) {
        warn(englishUi ? tr("No choice pictures!") : tr("没有选择图片!"));
        return;
    }
    if (!newItem) {
        warn(englishUi ? tr("Picture is wrong, please choose!") : tr("图片有误，请重新选择!"));
        return;
    }
    if (!saveToRecord(newItem))
        return;
    if (!securityPage->savePage())
        return;
    newItem->setSecurityInfo(securityPage->securityInfo());
    // The control was built from one picture; here it gets the entries of all states.
    newItem->stateEntries = pictures;
    accept();
}

void QImageShowDlg::loadHelp() { HelpRequest::show(this, 15); }

void QImageShowDlg::registerDialogs()
{
    // The answer is null when the user cancels. Otherwise it is a new control that the caller
    // owns, taken before the dialog's destructor would delete it.
    ItemDialogs::setControlDialog(KIND_PICTURE, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QImageShowDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
