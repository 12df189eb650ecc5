/*
 * Runs the static text dialog: the page and the permission tab hold the input, and DrawStaticTexts
 * turns it into a fresh item in the preview scene. The page's DrawTextView signal triggers that
 * rebuild on each stored change. The previewed item is also the result: OK completes it with
 * permissions, parameters and name, and takeResult then hands it out. The item passed in is only
 * cloned.
 */
#include "dialogs/shapes/statictexts.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/pages/securitywidget.h"
#include "dialogs/dialogkit.h"
#include "dialogs/shapes/statictextdlg.h"
#include "items/itempropertyeditor.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "ui_statictexts.h"
#include "ui_statictextdlg.h"

#include <QGraphicsScene>

StaticTexts::StaticTexts(QGraphicsItem *item, Project &project, int shownLanguage, QWidget *parent)
    : QDialog(parent), ui(new Ui::StaticTexts)
{
    ui->setupUi(this);
    setFixedSize(size());
    m_scene = new QGraphicsScene(this);
    ui->MainView->setScene(m_scene);
    // Created without a parent; addTab places it under the tab widget.
    m_page = new StaticTextDlg(project, shownLanguage);
    ui->tabWidget->addTab(m_page, englishUi ? tr("AppearanceSet") : tr("外观设置"));
    m_security = new SecurityWidget(project);
    ui->tabWidget->addTab(m_security, englishUi ? tr("permission setting") : tr("权限设置"));
    connect(m_page, &StaticTextDlg::DrawTextView, this, &StaticTexts::DrawStaticTexts);

    auto *text = dynamic_cast<StaticTextItem *>(item);
    if (!text) {
        m_page->loadDefaults();
        m_security->loadFromItem(nullptr);
    } else {
        m_itemName = VtlItemData::name(text);
        // The page fits the language entries of the item it loads, so it gets a clone and the
        // original stays as it was. The clone never enters a scene, hence the delete in the
        // destructor.
        m_workCopy = dynamic_cast<StaticTextItem *>(text->Clone());
        m_page->loadFromItem(m_workCopy);
        m_security->loadFromItem(m_workCopy);
    }
    m_security->setTouchVisible(false);
    m_security->setNoticeVisible(false);
    m_scene->clear();
    m_newItem = nullptr;
    // The loaders emit no DrawTextView, so the first preview is drawn here.
    DrawStaticTexts();
    setWindowTitle(englishUi ? tr("StaticText") : tr("静态文本"));
    DialogKit::setDialogFrame(this);
    m_security->setTouchEnabled(false);
}

// Deleting the pages takes them out of the tab widget, so the base class does not delete them
// again. The scene is a child of the dialog and goes later, with a preview item that was not
// taken.
StaticTexts::~StaticTexts()
{
    delete m_page;
    delete m_security;
    delete m_workCopy;
    delete ui;
}

void StaticTexts::DrawStaticTexts()
{
    // Deletes the previous preview item, so a pointer got from newItem() does not survive a
    // redraw.
    m_scene->clear();
    m_newItem = nullptr;
    const Ui::StaticTextDlg *p = m_page->ui;
    const PageTextProperty r = m_page->currentRecord() ? *m_page->currentRecord() : PageTextProperty();

    auto *text = new QSimpleTextItem;
    text->setText(r.sText);
    if (!r.bAdapt) {
        text->setPixelSize(r.nFontSize);
        const int entry = p->combo_Alignment->currentIndex();
        if (entry >= 0)
            text->setAlignment(entry == 1 ? 4 : entry == 2 ? 6 : 5);
    } else {
        // An adapting text ignores the chosen size and alignment: it is centred and starts from a
        // fixed size with setFitSize on.
        text->setPixelSize(5);
        text->setAlignment(5);
    }
    text->setFontFamily(p->font->currentText());
    text->setFitSize(r.bAdapt);
    text->setTextColor(DialogKit::shapeSwatch.colour(p->FontColor));
    text->setBold(p->IfBold->isChecked());
    text->setItalic(p->IfItalic->isChecked());
    text->setUnderline(p->m_underlinecheck->isChecked());
    text->setLetterSpacing(p->WordInterval->value());
    text->setFrameVisible(false);
    text->setName(QStringLiteral("mText"));
    text->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // Above the box, which has z value 1; otherwise the fill could cover the text.
    text->setZValue(2);

    auto *box = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    box->setLineType(0);
    box->setZValue(1);
    box->setName(QStringLiteral("mFramRect"));
    box->setFrontColor(DialogKit::shapeSwatch.colour(p->FrontColor));
    box->setBackColor(DialogKit::shapeSwatch.colour(p->BackColor));
    box->setFlag(QGraphicsItem::ItemIsSelectable, false);
    box->setAlpha(p->Alpha->value());
    box->setPattern(DialogKit::currentValue(p->Pattern, 0));

    m_newItem = new StaticTextItem;
    m_newItem->addToGroup(text);
    m_newItem->addToGroup(box);
    m_scene->addItem(m_newItem);
    m_newItem->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_newItem->setFlag(QGraphicsItem::ItemIsMovable, false);
    // Sizes the whole group after both parts are in it; the editor is needed only for this.
    ItemPropertyEditor editor(m_newItem);
    editor.setHeight(100);
    editor.setWidth(100);
}

// The item is rebuilt first and then completed, because a redraw afterwards would throw away what
// is set here. If the permission page refuses to save, the dialog stays open and nothing counts as
// accepted.
void StaticTexts::on_accept_clicked()
{
    DrawStaticTexts();
    if (!m_security->savePage())
        return;
    m_newItem->setSecurityInfo(m_security->securityInfo());
    m_page->saveToParams(m_params);
    m_newItem->setTextParams(m_params);
    // The new item takes over the name of the edited one, which DrawStaticTexts does not set.
    m_newItem->setData(VtlItemData::Name, m_itemName);
    m_bAccepted = true;
    accept();
}

void StaticTexts::on_cancel_clicked() { reject(); }

void StaticTexts::on_help_clicked() { HelpRequest::show(this, 28); }

QGraphicsItem *StaticTexts::takeResult()
{
    QGraphicsItem *result = m_bAccepted ? m_newItem : nullptr;
    if (result) {
        // removeItem passes ownership to the caller. Without it the scene would delete the item
        // with the dialog. A second call returns null.
        m_scene->removeItem(result);
        m_newItem = nullptr;
    }
    return result;
}
