#include "dialogs/shapes/qstaticpicturedlg.h"

#include "controls/gifdisplay/gifframes.h"
#include "controls/gifdisplay/staticpictureitem.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "core/vtlfiledialog.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/dialogkit.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "plc/addresstext.h"
#include "plc/dialogs/addressinputdialog.h"
#include "project/project.h"
#include "ui_qstaticpicturedlg.h"

#include <QDebug>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMovie>
#include <QTimer>

namespace {
QPixmap scaled100(const QPixmap &p)
{
    return p.isNull() ? p : p.scaled(100, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}
} // namespace

QStaticPictureDlg::QStaticPictureDlg(QGraphicsItem *item, Project &project, QWidget *parent)
    : QDialog(parent), m_project(project), ui(new Ui::QStaticPictureDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    m_movie = new QMovie;
    m_timer = new QTimer;
    m_security = new SecurityWidget(project);
    ui->tabWidget->addTab(m_security, englishUi ? tr("permissionSet") : tr("权限设置"));
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    connect(ui->m_helpBtn, &QPushButton::clicked, this, &QStaticPictureDlg::loadHelp);
    connect(ui->m_okBtn, &QPushButton::clicked, this, &QStaticPictureDlg::confyButton);
    connect(m_timer, &QTimer::timeout, this, &QStaticPictureDlg::OnGifRun);
    m_scene = new QGraphicsScene(this);
    ui->MainView->setScene(m_scene);
    ui->ControlBit->setText(AddressText::defaultAddressText(0));
    if (auto *gif = dynamic_cast<QStaticPictureItem *>(item)) {
        m_workCopy = dynamic_cast<QStaticPictureItem *>(gif->Clone());
        if (m_workCopy)
            loadFromItem(m_workCopy);
    } else {
        on_IfBitControl_clicked(false);
        m_security->loadFromItem(nullptr);
    }
    // OK is the button Return presses from any field; it also has the focus at the start.
    ui->m_okBtn->setDefault(true);
    ui->m_okBtn->setFocus();
}

QStaticPictureDlg::~QStaticPictureDlg()
{
    m_timer->stop();
    delete m_timer;
    delete m_movie;
    delete ui;
    delete m_workCopy;
    delete m_newItem;
}

void QStaticPictureDlg::loadFromItem(QStaticPictureItem *copy)
{
    const bool byBit = copy->para.bitControl == 1;
    ui->IfBitControl->setChecked(byBit);
    if (byBit) {
        m_controlAddr = copy->para.controlAddress;
        ui->ControlBit->setText(m_controlAddr.sShowAddr);
        (copy->para.validState == 1 ? ui->available_1 : ui->available_0)->setChecked(true);
    }
    on_IfBitControl_clicked(byBit);
    m_security->loadFromItem(copy);

    // A stored path may name a file beyond the bound: it is shown as no picture.
    const bool readable = GifFrames::totalFrames(copy->para.gifPath) > 0;
    m_movie->setFileName(readable ? copy->para.gifPath : QString());
    nFrameCount = readable ? m_movie->frameCount() : 0;
    const QPixmap picture = readable ? QPixmap(copy->para.gifPath) : QPixmap();
    const QPixmap small = scaled100(picture);
    buildPreview(small);
    nCurrentFram = 0;
    m_movie->jumpToFrame(0);
    buildNewItem(picture, QSize(100, 100));
    m_newItem->para = copy->para;
    m_newItem->gifWidth = copy->gifWidth;
    m_newItem->gifHeight = copy->gifHeight;
}

void QStaticPictureDlg::buildPreview(const QPixmap &scaled)
{
    m_scene->clear();
    auto *square = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    square->setBackColor(Qt::black);
    square->setFrontColor(Qt::black);
    square->setLineType(0);
    m_scene->addItem(square);
    m_previewPixmap = m_scene->addPixmap(scaled);
    m_previewPixmap->setZValue(1);
}

void QStaticPictureDlg::buildNewItem(const QPixmap &picture, const QSize &size)
{
    delete m_newItem;
    m_newItem = new QStaticPictureItem;
    auto *square = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    square->setBackColor(Qt::black);
    square->setFrontColor(Qt::black);
    square->setLineType(0);
    m_newItem->addToGroup(square);
    m_itemPixmap = new QPixmapItem(picture, size);
    m_newItem->addToGroup(m_itemPixmap);
}

void QStaticPictureDlg::on_m_pathbtn_clicked()
{
    const QString path =
        VtlDialogs::openFileName(this, tr("打开文件"), DialogKit::pictureFolder(&m_project), QStringLiteral("Images (*.gif)"));
    if (path.isEmpty())
        return;
    DialogKit::pictureChosen(path);
    pickFile(path);
}

void QStaticPictureDlg::pickFile(const QString &path)
{
    if (QFileInfo(path).size() > kMaxGifBytes) {
        DialogKit::warnTitled(this, englishUi ? tr("GIF size exceeds 1M, can not be added!") : tr("GIF大小超过1M，无法添加！"));
        return;
    }
    // Measured from its bytes before anything decodes it: a small file can declare a canvas
    // of hundreds of megabytes.
    if (GifFrames::totalFrames(path) == 0) {
        DialogKit::warnTitled(this, tr("GIF文件无法读取，或其画布超过每边%1像素、共%2像素，无法添加！")
                                 .arg(GifFrames::kMaxCanvasSide)
                                 .arg(GifFrames::kMaxCanvasPixels));
        return;
    }
    const QPixmap picture(path);
    if (picture.isNull())
        return;
    const QSize size = picture.size();
    const QPixmap small = scaled100(picture);
    // The folder without its trailing "/", for the next picture pick.
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const QString name = parts.isEmpty() ? QString() : parts.last();
    m_project.lastPicturePath = path.left(path.size() - name.size() - 1);
    buildPreview(small);
    m_scene->update();
    m_movie->stop();
    m_movie->setFileName(path);
    nFrameCount = m_movie->frameCount();
    nCurrentFram = 0;
    m_movie->jumpToFrame(0);
    buildNewItem(picture, small.size());
    m_newItem->para.gifPath = path;
    m_newItem->gifWidth = qint16(size.width());
    m_newItem->gifHeight = qint16(size.height());
}

void QStaticPictureDlg::setRunning(bool on)
{
    m_running = on;
    ui->m_runstopbtn->setText(on ? tr("停止运行") : tr("运行测试"));
}

void QStaticPictureDlg::on_m_runstopbtn_clicked()
{
    if (!m_running) {
        setRunning(true);
        OnAddMovie();
    } else {
        setRunning(false);
        m_timer->stop();
    }
}

void QStaticPictureDlg::showFrame()
{
    const QPixmap frame = m_movie->currentPixmap();
    if (m_previewPixmap && !frame.isNull())
        m_previewPixmap->setPixmap(scaled100(frame));
}

void QStaticPictureDlg::OnAddMovie()
{
    if (m_scene->items().isEmpty()) {
        setRunning(false);
        return;
    }
    m_timer->start(100);
    m_movie->jumpToFrame(nCurrentFram);
    showFrame();
}

void QStaticPictureDlg::OnGifRun()
{
    ++nCurrentFram;
    if (nCurrentFram >= nFrameCount)
        nCurrentFram = 0;
    m_movie->jumpToFrame(nCurrentFram);
    showFrame();
}

void QStaticPictureDlg::on_IfBitControl_clicked(bool checked)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label_3), static_cast<QWidget *>(ui->ControlBit),
                       static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->label_4),
                       static_cast<QWidget *>(ui->available_1), static_cast<QWidget *>(ui->available_0)})
        w->setEnabled(checked);
}

void QStaticPictureDlg::on_pushButton_clicked()
{
    AddressInputDialog dialog(&m_controlAddr, ui->ControlBit->text(), 0, this);
    if (VtlDialogs::execDialog(dialog))
        ui->ControlBit->setText(m_controlAddr.sShowAddr);
}

void QStaticPictureDlg::confyButton()
{
    if (!m_newItem) {
        DialogKit::warnTitled(this, englishUi ? tr("No choice pictures!") : tr("没有选择图片!"));
        return;
    }
    m_timer->stop();
    setRunning(false);
    if (ui->IfBitControl->isChecked()) {
        if (!AddressText::checkEdit(&m_controlAddr, englishUi ? tr("Control bit address") : tr("控制位地址"),
                                    ui->ControlBit, 0, m_project.systemParams, this)) {
            ui->ControlBit->setFocus();
            return;
        }
        m_newItem->para.controlAddress = m_controlAddr;
        m_newItem->para.controlAddressText = ui->ControlBit->text();
        m_newItem->para.bitControl = 1;
        m_newItem->para.validState = ui->available_1->isChecked() ? 1 : 0;
    } else {
        m_newItem->para.bitControl = 0;
    }
    if (!m_security->savePage())
        return;
    m_newItem->setSecurityInfo(m_security->securityInfo());
    m_bAccepted = true;
    accept();
}

void QStaticPictureDlg::on_m_cancelBtn_clicked()
{
    m_timer->stop();
    reject();
}

void QStaticPictureDlg::loadHelp() { HelpRequest::show(this, 34); }

QGraphicsItem *QStaticPictureDlg::takeResult()
{
    QGraphicsItem *result = m_bAccepted ? m_newItem : nullptr;
    if (result)
        m_newItem = nullptr;
    return result;
}
