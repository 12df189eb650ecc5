/*
 * Builds the property dialog around one private DataDisplayItem and repaints that control from the
 * pages whenever they report a change. A page signal carries only a key or a mode; onDrawSence
 * then reads the current values back from the pages, so no change has to be applied piece by
 * piece. OK runs confyButton, which takes the security page, the base page and the format page in
 * that order and stores a filled copy of the current mode's record once both value pages accept.
 * takeResult then detaches the control from the preview scene, which would otherwise delete it
 * with the dialog.
 */
#include "dialogs/datadisplay/qvaluedlg.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/datadisplay/qvaluepages.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "project/project.h"

#include <QFont>
#include <QGraphicsScene>
#include <QSvgRenderer>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The format page is created before the base page, whose constructor takes a pointer to it. The
// signals are connected before the pages load, so what one page emits while loading already
// reaches the other, while the dialog's own slots stay idle until m_initialised is set.
QValueDlg::QValueDlg(QGraphicsItem *item, Project &project, QWidget *parent) : QDialog(parent), m_project(project)
{
    setObjectName("QValueDlg");
    setWindowTitle(englishUi ? tr("DataDisplay") : tr("数据显示器"));
    m_show = new QValueShowDlg(this);
    m_show->setProject(&project);
    m_base = new QValueBaseDlg(project, m_show, this);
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
    auto *help = new QPushButton(englishUi ? tr("Help") : tr("帮助"), this);
    help->setObjectName("m_helpBtn");
    connect(help, &QPushButton::clicked, this, &QValueDlg::loadHelp);

    auto *right = new QVBoxLayout;
    right->addWidget(preview, 1);
    right->addWidget(ok);
    right->addWidget(cancel);
    right->addWidget(help);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 10, 10, 10);
    layout->addWidget(m_tabs, 3);
    layout->addLayout(right, 2);
    setFixedSize(765, 533);

    // Slots run in the order of connection, so on a mode change the dialog redraws before the
    // format page adapts. That works because the page's slot changes labels, visibility and
    // enabled states, none of which the preview reads.
    connect(m_base, &QValueBaseDlg::onTabWightSwitch, this, &QValueDlg::onTabWightSwitch);
    connect(m_base, &QValueBaseDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_show, &QValueShowDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_show, &QValueShowDlg::pictureChosen, this, &QValueDlg::addPicture);
    connect(m_base, &QValueBaseDlg::onTabWightSwitch, m_show, &QValueShowDlg::onTabWightSwitch);
    connect(m_base, &QValueBaseDlg::setDataLength, m_show, &QValueShowDlg::setDataLength);
    connect(m_base, &QValueBaseDlg::getDataLength, m_show, &QValueShowDlg::getDataLength);
    connect(m_show, &QValueShowDlg::setDatadefault, m_base, &QValueBaseDlg::setDatadefault);
    connect(m_base, &QValueBaseDlg::setTimePara, m_show, &QValueShowDlg::setTimePara);

    if (auto *edited = dynamic_cast<DataDisplayItem *>(item)) {
        // Working on a clone leaves the edited control untouched when the user cancels. If there
        // is no item, or the clone is no DataDisplayItem, pNewItem is null and the block below
        // builds a new control.
        pNewItem = dynamic_cast<DataDisplayItem *>(edited->Clone());
        // The base page loads first, so that a digit range or font list it sends to the format
        // page is in place before the stored digits and font index are put there.
        m_base->loadFromItem(pNewItem);
        m_show->loadFromItem(pNewItem);
        m_security->loadFromItem(pNewItem);
        if (pNewItem && pNewItem->mode != 2 && m_base->isAllowInput())
            m_security->setTouchEnabled(true);
    }
    if (!pNewItem) {
        // For a new control the format page goes first: its 5 digits and 0 decimals are then set
        // when the base page loads its own defaults.
        m_show->loadFromItem(nullptr);
        m_base->loadFromItem(nullptr);
        buildDefault();
    }
    // One record is enough to read the path from, because confyButton writes the same path into
    // the three records.
    m_picturePath = pNewItem->numeric.sPicturePath;
    // The preview shows the control at the origin, whatever its place in the screen.
    pNewItem->setPos(pNewItem->pos() - pNewItem->sceneBoundingRect().topLeft());
    m_scene->addItem(pNewItem);
    // From here on the two redraw slots act. The call below makes the first complete drawing,
    // after the pages are loaded and the control is in the scene.
    m_initialised = true;
    onTabWightSwitch(m_base->mode());
    // OK is the button Return presses from any field; it also has the focus at the start.
    ok->setDefault(true);
    ok->setFocus();
}

QValueDlg::~QValueDlg() = default; // pNewItem, while still ours, goes with the scene

// Makes a control with a frameless 70 by 50 text box. The text is a child of the group, so it
// moves with the control, and is also kept in mTextItem, through which onDrawSence sets its font.
// Alignment 5 is centred, the same code the format page uses.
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

// Composes the placeholder text of the preview from the pages' current widgets, not from the
// control's records, which stay unchanged until OK.
QString QValueDlg::sampleText() const
{
    const int mode = m_base->mode();
    // The input form while the input mark is shown, as the pages ask with the key "Input".
    const bool inputForm = m_base->isAllowInput() && m_base->isShowInputFlag();
    const int digits = m_show->totalDigits();
    QString text;
    if (mode == 0) {
        if (inputForm) {
            text = m_show->isCustom() ? m_show->customText() : QStringLiteral("input");
        } else {
            text = m_show->isCustom() ? m_show->customText() : QString(digits, QLatin1Char('8'));
            // With 5 digits and 2 decimals, "88888" becomes "888.88". The tests keep at least one
            // character before the point, so a custom text no longer than the number of decimals
            // gets none.
            const int decimals = m_show->decimals();
            if (decimals > 0 && decimals < digits && decimals < text.size())
                text.insert(text.size() - decimals, QLatin1Char('.'));
        }
    } else if (mode == 1) {
        if (inputForm) {
            text = QStringLiteral("input");
        } else {
            // The letters start again after Z: 28 characters give A to Z followed by AB.
            for (int i = 0; i < digits; ++i)
                text += QChar('A' + i % 26);
        }
    } else {
        text = m_base->sampleText();
    }
    // An address that does not parse comes back empty, so the second line is then blank and no
    // message interrupts the typing.
    if (m_base->isShowAddr())
        text += tr("\n") + m_base->monitorAddressText();
    return text;
}

// Touch permission follows the allow-input box in each mode, while the touch groups are hidden for
// date/time. The redraw is needed because each mode has its own sample text.
void QValueDlg::onTabWightSwitch(int mode)
{
    if (!m_initialised || mode < 0 || mode > 2)
        return;
    m_security->setTouchEnabled(m_base->isAllowInput());
    m_security->setTouchGroupsVisible(mode != 2);
    onDrawSence(QStringLiteral("Text"));
}

// The key matters here only when it is "Input", which also refreshes the touch permission. With
// other keys, such as "FontColor" or "5", the same complete update runs.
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
    pNewItem->setPixelSize(m_show->fontSize());
    if (auto *text = dynamic_cast<QSimpleTextItem *>(pNewItem->mTextItem))
        // A date/time display has no font choice: the default face.
        text->setFontFamily(m_base->mode() == 2 ? QFont().family() : m_show->fontFamily());
    pNewItem->setTextAlpha(m_show->alpha());
    // A date/time display is always centred.
    pNewItem->setAlignment(m_base->mode() == 2 ? 5 : m_show->alignmentCode());
    m_scene->update();
}

// Kind 1 is measured as a vector picture before use, and kind 3 arrives with an empty path to
// remove the picture. A refused file returns before the control or m_picturePath changes, so the
// previous picture stays.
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
    // The position is read before the picture changes and put back afterwards, so the control
    // keeps its place in the preview.
    const QPointF at = pNewItem->pos();
    pNewItem->changePicture(path, kind, m_show->alpha(), m_show->valueBackColor());
    pNewItem->nPictureKind = kind;
    pNewItem->setPos(at);
    m_picturePath = kind == 3 ? QString() : path;
    onDrawSence(QStringLiteral("Text"));
}

// A page that refuses its input ends the method early and leaves the dialog open for correction.
void QValueDlg::confyButton()
{
    if (!m_security->savePage())
        return;
    const int mode = m_base->mode();
    // The picture belongs to the control: every mode's record names it.
    pNewItem->numeric.sPicturePath = pNewItem->ascii.sPicturePath = pNewItem->dateTime.sPicturePath = m_picturePath;
    bool ok = false;
    if (mode == 0) {
        // The pages fill a copy. The && skips the format page when the base page fails, and a
        // failure in either leaves the control's record as it was, even if the copy is half
        // filled.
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

void QValueDlg::loadHelp() { HelpRequest::show(parentWidget(), 12); }

// Removing the item from the scene passes its ownership to the caller. With pNewItem null, later
// redraws do nothing and a second call returns null.
QGraphicsItem *QValueDlg::takeResult()
{
    DataDisplayItem *result = pNewItem;
    if (result && result->scene())
        result->scene()->removeItem(result);
    pNewItem = nullptr;
    return result;
}

namespace DataDisplayDialogs {
// One builder serves the three kinds and is not told which one it runs for; the control's own mode
// decides which record is edited.
void registerDialogs()
{
    const ItemDialogs::Builder run = [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QValueDlg dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        // The result must be taken before the dialog goes out of scope, since its scene deletes
        // whatever it still holds. After a cancel that is how the clone is freed.
        return dialog.takeResult();
    };
    for (int kind : {12, 16, 17})
        ItemDialogs::setControlDialog(kind, run);
}
} // namespace DataDisplayDialogs
