#include "dialogs/datadisplay/qvaluedlg.h"

#include "core/globals.h"
#include "core/vtldialogs.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <QGraphicsScene>
#include <QSvgRenderer>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

QValueDlg::QValueDlg(QGraphicsItem *item, Project &project, QWidget *parent) : QDialog(parent), m_project(project)
{
    setObjectName("QValueDlg");
    setWindowTitle(englishUi ? tr("DataDisplay") : tr("数据显示器"));
    m_show = new QValueShowDlg(this);
    m_show->setProject(&project);
    m_base = new QValueBaseDlg(project, this);
    m_security = new SecurityWidget(project, this);
    m_tabs = new QTabWidget(this);
    m_tabs->addTab(m_base, englishUi ? tr("BasicSet") : tr("基本"));
    m_tabs->addTab(m_show, englishUi ? tr("Display") : tr("显示"));
    m_tabs->addTab(m_security, englishUi ? tr("PermissionSet") : tr("权限设置"));
    m_security->setTouchEnabled(false);

    auto *preview = new QGroupBox(englishUi ? tr("preview") : tr("预览"), this);
    preview->setObjectName("groupBox");
    m_view = new QGraphicsView(preview);
    m_view->setObjectName("MainView");
    m_view->setStyleSheet("background-color: rgba(255, 255, 255, 0);");
    auto *previewLayout = new QVBoxLayout(preview);
    previewLayout->addWidget(m_view);
    m_scene = new QGraphicsScene(this);
    m_view->setScene(m_scene);

    auto *ok = new QPushButton(englishUi ? tr("Ok") : tr("确定"), this);
    ok->setObjectName("m_okBtn");
    auto *cancel = new QPushButton(englishUi ? tr("Cancel") : tr("取消"), this);
    cancel->setObjectName("m_cancelBtn");
    connect(ok, &QPushButton::clicked, this, &QValueDlg::confyButton);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto *right = new QVBoxLayout;
    right->addWidget(preview, 1);
    right->addWidget(ok);
    right->addWidget(cancel);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_tabs, 3);
    layout->addLayout(right, 2);
    resize(765, 533);

    connect(m_base, &QValueBaseDlg::onTabWightSwitch, this, &QValueDlg::onTabWightSwitch);
    connect(m_base, &QValueBaseDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_show, &QValueShowDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_show, &QValueShowDlg::pictureChosen, this, &QValueDlg::addPicture);

    if (auto *edited = dynamic_cast<DataDisplayItem *>(item)) {
        pNewItem = dynamic_cast<DataDisplayItem *>(edited->Clone());
        m_base->loadFromItem(pNewItem);
        m_show->loadFromItem(pNewItem);
        m_security->loadFromItem(pNewItem);
        if (pNewItem && pNewItem->mode != 2 && m_base->isAllowInput())
            m_security->setTouchEnabled(true);
    }
    if (!pNewItem)
        buildDefault();
    m_picturePath = pNewItem->numeric.sPicturePath;
    // The preview shows the control at the origin, whatever its place in the screen.
    pNewItem->setPos(pNewItem->pos() - pNewItem->sceneBoundingRect().topLeft());
    m_scene->addItem(pNewItem);
    m_initialised = true;
    onTabWightSwitch(m_base->mode());
    ok->setFocus();
}

QValueDlg::~QValueDlg() = default; // pNewItem, while still ours, goes with the scene

void QValueDlg::buildDefault()
{
    pNewItem = new DataDisplayItem;
    auto *text = new QSimpleTextItem(QRectF(15, 25, 70, 50), QString());
    text->setName("mText");
    text->setFrameVisible(false);
    text->setPattern(1);
    text->setZValue(3);
    text->setFlag(QGraphicsItem::ItemIsSelectable, false);
    pNewItem->addToGroup(text);
    pNewItem->mTextItem = text;
    pNewItem->setAlignment(5);
}

QString QValueDlg::sampleText() const
{
    const int mode = m_base->mode();
    if (mode == 2)
        return m_base->sampleEdit->text();
    if (m_base->isShowAddr())
        return m_base->monitorAddressText();
    if (mode == 0 && m_show->isCustom())
        return m_show->customText();
    if (mode == 1)
        return QString(qMin(m_base->charCountSpin->value(), 16), QLatin1Char('A'));
    const int digits = m_show->totalDigits();
    const int decimals = qMin(m_show->decimals(), digits - 1);
    QString s;
    for (int i = 0; i < digits; ++i)
        s += QChar('1' + i % 9);
    if (decimals > 0)
        s.insert(digits - decimals, QLatin1Char('.'));
    return s;
}

void QValueDlg::onTabWightSwitch(int mode)
{
    if (!m_initialised || mode < 0 || mode > 2)
        return;
    m_security->setTouchEnabled(m_base->isAllowInput());
    m_security->setTouchGroupsVisible(mode != 2);
    m_show->setMode(mode);
    onDrawSence(QStringLiteral("Text"));
}

void QValueDlg::onDrawSence(const QString &key)
{
    if (!m_initialised || !pNewItem)
        return;
    if (key == QLatin1String("Input"))
        m_security->setTouchEnabled(m_base->isAllowInput());
    // The whole look follows the pages on each update: cheap, and never out of step.
    pNewItem->setText(sampleText());
    pNewItem->setTextColor(m_show->valueColor());
    pNewItem->setTextBackColor(m_show->valueBackColor());
    pNewItem->setPixelSize(DataDisplayItem::fontPixels(m_show->fontSizeIndex(), false));
    pNewItem->setTextAlpha(m_show->alpha());
    pNewItem->setAlignment(m_show->alignmentCode());
    m_scene->update();
}

void QValueDlg::addPicture(int kind, const QString &path)
{
    if (!pNewItem)
        return;
    if (kind == 1) {
        // Scaling a picture of no size divides by zero: such a file is no usable picture.
        const QSvgRenderer renderer(path);
        const QSize size = renderer.defaultSize();
        if (!renderer.isValid() || size.width() <= 0 || size.height() <= 0) {
            VtlDialogs::ask(this, QMessageBox::Warning, QStringLiteral("VantrelStudio"),
                            englishUi ? tr("The vector picture has no width or height: ") + path
                                      : tr("矢量图的宽度或高度为零：") + path,
                            QMessageBox::Ok);
            return;
        }
    }
    const QPointF at = pNewItem->pos();
    pNewItem->changePicture(path, kind, m_show->alpha(), m_show->valueBackColor());
    pNewItem->nPictureKind = kind;
    pNewItem->setPos(at);
    m_picturePath = kind == 3 ? QString() : path;
    onDrawSence(QStringLiteral("Text"));
}

void QValueDlg::confyButton()
{
    if (!m_security->savePage())
        return;
    const int mode = m_base->mode();
    // The picture belongs to the control: every mode's record names it.
    pNewItem->numeric.sPicturePath = pNewItem->ascii.sPicturePath = pNewItem->dateTime.sPicturePath = m_picturePath;
    bool ok = false;
    if (mode == 0) {
        NumericParams p = pNewItem->numeric;
        ok = m_base->saveNumericPage(p) && m_show->saveNumericPage(p);
        if (ok)
            pNewItem->setNumericParams(p);
    } else if (mode == 1) {
        AsciiParams p = pNewItem->ascii;
        ok = m_base->saveAsciiPage(p) && m_show->saveAsciiPage(p);
        if (ok)
            pNewItem->setAsciiParams(p);
    } else {
        DateTimeParams p = pNewItem->dateTime;
        ok = m_base->saveDateTimePage(p) && m_show->saveDateTimePage(p);
        if (ok)
            pNewItem->setDateTimeParams(p);
    }
    if (!ok)
        return;
    pNewItem->setSecurityInfo(m_security->securityInfo());
    onDrawSence(QStringLiteral("Text"));
    accept();
}

QGraphicsItem *QValueDlg::takeResult()
{
    DataDisplayItem *result = pNewItem;
    if (result && result->scene())
        result->scene()->removeItem(result);
    pNewItem = nullptr;
    return result;
}

namespace DataDisplayDialogs {
void install()
{
    const ItemDialogs::Builder run = [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QValueDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    };
    for (int kind : {12, 16, 17})
        ItemDialogs::setControlDialog(kind, run);
}
} // namespace DataDisplayDialogs
