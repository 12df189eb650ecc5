/*
 * Runs the moving track's property dialog and its general page. The dialog puts a clone of the
 * track, or a new one, into its preview scene and loads the pages from it. The general page keeps
 * its own picture, direction, distance and addresses, and of these only the picture reaches the
 * previewed control at once. OK collects the page into m_attr, sets that on the previewed control
 * and then adds the access settings; a page that refuses keeps the dialog open.
 */
#include "dialogs/movetrack/movetrackdlg.h"
#include "format/controlpara.h"
#include "ui_movetrackdlg.h"
#include "ui_movetrackgeneral.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/dialogkit.h"
#include "dialogs/pages/buttondialogs.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "gallery/imagelibrarydialog.h"
#include "project/project.h"
#include "items/itempropertyeditor.h"

#include <QFileInfo>
#include <QGraphicsScene>
#include <QPixmap>

moveTrackGeneral::moveTrackGeneral(Project &project, QWidget *parent)
    : QWidget(parent), ui(new Ui::moveTrackGeneral), m_project(project)
{
    ui->setupUi(this);
    if (englishUi)
        translate();
    for (QLineEdit *edit : {ui->writeAddr_lineEdit, ui->minAddr_lineEdit, ui->maxAddr_lineEdit})
        edit->setText(QStringLiteral("LW0"));
    // The list may already stand at its first entry after setupUi, and an unchanged index sends no
    // signal, so the fields are switched by a direct call.
    on_range_Combox_currentIndexChanged(ui->range_Combox->currentIndex());
}

moveTrackGeneral::~moveTrackGeneral() { delete ui; }

// English twins for a page built before the catalogue is loaded.
void moveTrackGeneral::translate()
{
    ui->groupBox_3->setTitle(tr("Range"));
    ui->label_5->setText(tr("Range type:"));
    ui->range_Combox->setItemText(0, tr("Constant"));
    ui->range_Combox->setItemText(1, tr("Address"));
    ui->label_6->setText(tr("Maximum:"));
    ui->label_7->setText(tr("Minimum:"));
    ui->groupBox_4->setTitle(tr("Properties"));
    ui->label_8->setText(tr("Direction:"));
    // The order has to match the list positions, because the position itself is stored as
    // nDirection: 3 is Right, the direction a new track gets.
    const QStringList directions = {tr("Up"), tr("Down"), tr("Left"), tr("Right")};
    for (int i = 0; i < directions.size(); ++i)
        ui->direction_comboBox->setItemText(i, directions.at(i));
    ui->label_10->setText(tr("Distance:"));
    ui->label_4->setText(tr("Write address:"));
    ui->label_9->setText(tr("Picture:"));
    ui->btn_picture->setText(tr("From a file"));
    ui->lib_btn->setText(tr("From the library"));
}

// Copies the item's attributes into fields and members. Distance and direction are set after their
// widgets, whose slots write the same members: a distance that the spin box had to cut to its
// range stays in m_nMoveDistance as the item had it.
void moveTrackGeneral::loadFromItem(moveTrackItem *item)
{
    if (!item)
        return;
    const MoveTrackAttr &a = item->m_attr;
    m_picture = a.picture;
    ui->moveDistance_spinBox->setValue(a.nMoveDistance);
    m_nMoveDistance = a.nMoveDistance;
    DialogKit::selectIndex(ui->direction_comboBox, a.nDirection);
    m_nDirection = a.nDirection;
    DialogKit::selectIndex(ui->range_Combox, a.nRangeType);
    on_range_Combox_currentIndexChanged(ui->range_Combox->currentIndex());
    // The constant fields get 100 and 0 here, so they hold a usable range if the user changes to
    // constants.
    if (a.nRangeType != 0) {
        ui->max_lineEdit->setText(QStringLiteral("100"));
        ui->min_lineEdit->setText(QStringLiteral("0"));
        ui->maxAddr_lineEdit->setText(a.maxAddr.sShowAddr);
        ui->minAddr_lineEdit->setText(a.minAddr.sShowAddr);
        m_maxAddr = a.maxAddr;
        m_minAddr = a.minAddr;
    } else {
        ui->max_lineEdit->setText(a.sMaxValue);
        ui->min_lineEdit->setText(a.sMinValue);
    }
    ui->writeAddr_lineEdit->setText(a.writeAddr.sShowAddr);
    m_writeAddr = a.writeAddr;
}

// Ties the page to the previewed control by a bare pointer, which the page does not own. A new
// control gets its start values from here; for a loaded one the picture is taken over and drawn
// again.
void moveTrackGeneral::setPreviewItem(moveTrackItem *item, bool isNew)
{
    m_previewItem = item;
    if (isNew) {
        m_nDirection = 3;
        m_nMoveDistance = 100;
        m_picture.nKind = 1;
        m_picture.sPath = moveTrackItem::kDefaultPicture;
        ui->range_Combox->setCurrentIndex(0);
        on_range_Combox_currentIndexChanged(0);
        ui->direction_comboBox->setCurrentIndex(3);
        ui->max_lineEdit->setText(QStringLiteral("100"));
        ui->min_lineEdit->setText(QStringLiteral("0"));
        ui->moveDistance_spinBox->setValue(100);
    } else if (item) {
        m_picture = item->m_attr.picture;
        updatePreview();
    }
}

// Index 0 opens the constant fields, any other index the address fields and their buttons, so the
// user can edit just the pair that savePage will read.
void moveTrackGeneral::on_range_Combox_currentIndexChanged(int index)
{
    const bool constants = index == 0;
    ui->max_lineEdit->setEnabled(constants);
    ui->min_lineEdit->setEnabled(constants);
    for (QWidget *w : {static_cast<QWidget *>(ui->maxAddr_lineEdit), static_cast<QWidget *>(ui->minAddr_lineEdit),
                       static_cast<QWidget *>(ui->maxAddr_btn), static_cast<QWidget *>(ui->minAddr_btn)})
        w->setEnabled(!constants);
}

void moveTrackGeneral::on_direction_comboBox_currentIndexChanged(int index) { m_nDirection = qint16(index); }

void moveTrackGeneral::on_moveDistance_spinBox_valueChanged(int value) { m_nMoveDistance = value; }

void moveTrackGeneral::on_write_btn_clicked() { DialogKit::enterAddress(&m_writeAddr, 1, this, ui->writeAddr_lineEdit); }

void moveTrackGeneral::on_minAddr_btn_clicked() { DialogKit::enterAddress(&m_minAddr, 1, this, ui->minAddr_lineEdit); }

void moveTrackGeneral::on_maxAddr_btn_clicked() { DialogKit::enterAddress(&m_maxAddr, 1, this, ui->maxAddr_lineEdit); }

void moveTrackGeneral::on_btn_picture_clicked()
{
    const QString path = ButtonDialogs::choosePicture(this, tr("打开文件"), &m_project,
                                                      tr("Images (*.png *.jpg *.jpeg *.bmp *.svg *.vvg)"));
    if (path.isEmpty())
        return;
    // A file may pass both tests, and then the second wins: a VVG file that QPixmap can read ends
    // with kind 1, not 0. A file that passes neither leaves the picture as it was.
    if (!QPixmap(path).isNull()) {
        m_picture.nKind = 0;
        m_picture.sPath = path;
        updatePreview();
    }
    if (QFileInfo(path).suffix().toUpper() == QLatin1String("VVG")) {
        m_picture.nKind = 1;
        m_picture.sPath = path;
        updatePreview();
    }
}

void moveTrackGeneral::on_lib_btn_clicked()
{
    const QString path = ImageLibraryDialog::choosePicture(this, m_project.lastPicturePath);
    if (path.isEmpty())
        return;
    m_picture.nKind = 1;
    m_picture.sPath = path;
    updatePreview();
}

void moveTrackGeneral::updatePreview()
{
    m_project.lastPicturePath = m_picture.sPath;
    applyPicture();
    update();
}

void moveTrackGeneral::applyPicture()
{
    // Before setPreviewItem there is no control to draw on, and the picture just waits in
    // m_picture.
    if (m_previewItem)
        m_previewItem->refreshPictures(m_picture.sPath, m_picture.nKind, 255, QColor(0, 0, 0));
}

// Writes attr field by field, so after false it may be partly filled; the dialog passes it to the
// control only after true. The limit addresses are checked for range type 1 alone, so an address
// behind disabled fields cannot block OK.
bool moveTrackGeneral::savePage(MoveTrackAttr &attr)
{
    attr.nMoveDistance = m_nMoveDistance;
    attr.nDirection = m_nDirection;
    attr.picture = m_picture;
    attr.sWriteAddr = ui->writeAddr_lineEdit->text();
    if (!DialogKit::checkAddress(m_project, &m_writeAddr, tr("写入地址"), ui->writeAddr_lineEdit, 1, this)) {
        ui->writeAddr_lineEdit->setFocus();
        return false;
    }
    attr.writeAddr = m_writeAddr;
    const int range = ui->range_Combox->currentIndex();
    if (range == 1) {
        if (!DialogKit::checkAddress(m_project, &m_minAddr, tr("最小值地址"), ui->minAddr_lineEdit, 1, this)) {
            ui->minAddr_lineEdit->setFocus();
            return false;
        }
        attr.minAddr = m_minAddr;
        if (!DialogKit::checkAddress(m_project, &m_maxAddr, tr("最大值地址"), ui->maxAddr_lineEdit, 1, this)) {
            ui->maxAddr_lineEdit->setFocus();
            return false;
        }
        attr.maxAddr = m_maxAddr;
    }
    attr.nRangeType = qint16(range);
    // These two texts hold numbers for constants but address texts such as "LW0" for an address
    // range, so nRangeType tells a reader how to take them.
    if (range == 0) {
        attr.sMaxValue = ui->max_lineEdit->text();
        attr.sMinValue = ui->min_lineEdit->text();
    } else {
        attr.sMaxValue = ui->maxAddr_lineEdit->text();
        attr.sMinValue = ui->minAddr_lineEdit->text();
    }
    return true;
}

moveTrackDlg::moveTrackDlg(QGraphicsItem *item, Project &project, QWidget *parent)
    : QDialog(parent), ui(new Ui::moveTrackDlg), m_project(project)
{
    ui->setupUi(this);
    setFixedSize(size());
    setWindowTitle(englishUi ? tr("Moving track") : tr("移动轨迹"));
    if (englishUi) {
        ui->groupBox_2->setTitle(tr("Preview"));
        ui->m_okBtn->setText(tr("OK"));
        ui->m_cancelBtn->setText(tr("Cancel"));
        ui->m_helpBtn->setText(tr("Help"));
    }
    // The pages are made without a parent; addTab hands them to the tab widget, which deletes them
    // with the dialog.
    m_generalPage = new moveTrackGeneral(project);
    ui->tabWidget->addTab(m_generalPage, englishUi ? tr("Appearance") : tr("外观设置"));
    m_securityPage = new SecurityWidget(project);
    ui->tabWidget->addTab(m_securityPage, englishUi ? tr("PermissionSet") : tr("权限设置"));
    ui->tabWidget->setCurrentIndex(0);
    m_previewScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_previewScene);
    ui->MainView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *track = dynamic_cast<moveTrackItem *>(item);
    if (track) {
        if (auto *clone = dynamic_cast<moveTrackItem *>(track->Clone())) {
            // Fields the page does not show stay as the track had them.
            m_attr.sSpare = clone->m_attr.sSpare;
            loadFromItem(clone);
            return;
        }
    }
    // Reached for a null item, an item of another kind or a failed clone: the dialog then opens on
    // a new track.
    loadFromItem(nullptr);
}

moveTrackDlg::~moveTrackDlg() { delete ui; }

// Hands the control to the scene, which owns it from then on. clear() deletes what the scene held
// before, so the item passed in must not already be in it.
void moveTrackDlg::loadFromItem(moveTrackItem *item)
{
    m_previewScene->clear();
    if (item) {
        ItemPropertyEditor(item).setWidth(100);
        ItemPropertyEditor(item).setHeight(100);
        m_previewScene->addItem(item);
        m_previewItem = item;
        m_generalPage->loadFromItem(item);
        m_generalPage->setPreviewItem(item, false);
        m_securityPage->loadFromItem(item);
    } else {
        auto *fresh = new moveTrackItem();
        fresh->createDefaultPicture();
        fresh->setFlag(QGraphicsItem::ItemIsMovable, false);
        fresh->setFlag(QGraphicsItem::ItemIsSelectable, false);
        m_previewScene->addItem(fresh);
        m_previewItem = fresh;
        m_generalPage->setPreviewItem(fresh, true);
        m_securityPage->loadFromItem(nullptr);
    }
}

// The general page goes first, so that setAttributes sees only checked addresses. If the
// permission page then refuses, the previewed control already has the new attributes, and the next
// OK simply sets them again.
void moveTrackDlg::on_m_okBtn_clicked()
{
    if (!m_generalPage->savePage(m_attr))
        return;
    m_previewItem->setAttributes(m_attr);
    if (!ButtonDialogs::saveSecurity(m_securityPage, m_previewItem))
        return;
    QDialog::accept();
}

void moveTrackDlg::on_m_cancelBtn_clicked() { reject(); }

void moveTrackDlg::on_m_helpBtn_clicked() { HelpRequest::show(this, 50); }

void moveTrackDlg::registerDialogs()
{
    ItemDialogs::setModalControlDialog<moveTrackDlg>(KIND_MOVING_TRACK);
}
