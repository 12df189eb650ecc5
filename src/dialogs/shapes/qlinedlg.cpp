#include "dialogs/shapes/qlinedlg.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/shapes/lineshape.h"
#include "dialogs/dialogkit.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "ui_qlinedlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QVBoxLayout>

namespace {
struct KindQlinedlg
{
    int type;
    const char *chinese; // null: the form's own titles
    const char *english;
    int helpTopic;
};
const KindQlinedlg kKindsQlinedlg[] = {
    {QLineItem::Type, nullptr, nullptr, 65553},
    {QFoldLineItem::Type, nullptr, nullptr, 65555},
    {QFreeLineItem::Type, nullptr, nullptr, 65556},
    {QLineCircleItem::Type, nullptr, nullptr, 65557},
    {QLineBasicItem::Type, "直线", "Line", 65553},
    {QFoldLineBasicItem::Type, "折线", "Fold Line", 65555},
    {QFreeLineBasicItem::Type, "自由直线", "Free Line", 65556},
    {QLineCircleBasicItem::Type, "曲线/圆弧", "Curve/Arc", 65557},
};
} // namespace

QLineDlg::QLineDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::QLineDlg)
{
    ui->setupUi(this);
    m_bReady = false;
    m_pPreviewScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pPreviewScene);
    setFixedSize(size());

    m_pButtonBox = DialogKit::makeButtonBox(this, "QLineDlg");
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QLineDlg::confyButton);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &QLineDlg::loadHelp);

    ui->Line_Width->clear();
    ui->Line_Width->setMaxCount(100);
    DialogKit::fillNumbers(ui->Line_Width, 1, 9);
    ui->Line_Width->setCurrentIndex(0);
    ui->Line_Type->setCurrentIndex(1);

    m_pLayout = new QVBoxLayout;
    m_pLayout->addWidget(ui->tabWidget);
    m_pLayout->addWidget(m_pButtonBox);
    setLayout(m_pLayout);

    m_pItem = item;
    loadFromItem(item);
    m_bReady = true;
}

QLineDlg::~QLineDlg() { delete ui; }

void QLineDlg::loadFromItem(QGraphicsItem *item)
{
    DialogKit::setDialogFrame(this);
    const int type = item ? item->type() : 0;
    const KindQlinedlg *kind = nullptr;
    for (const KindQlinedlg &k : kKindsQlinedlg) {
        if (k.type == type)
            kind = &k;
    }
    if (!kind) {
        ui->tabWidget->setTabText(0, tr("error"));
        return;
    }
    m_nHelpTopic = kind->helpTopic;
    if (kind->chinese) {
        const QString title = englishUi ? tr(kind->english) : tr(kind->chinese);
        ui->tabWidget->setTabText(0, title);
        setWindowTitle(title);
    }
    withLineShape(item, [this](auto *line) {
        ui->Alpha->setValue(line->alpha());
        DialogKit::selectValue(ui->Line_Type, line->lineType());
        DialogKit::selectValue(ui->Line_Width, line->lineWidth());
        DialogKit::shapeSwatch.show(ui->Line_Color, line->lineColor());
        DialogKit::selectValue(ui->End_Arrow, line->endArrow());
        // Only a round end has an entry of its own: a square end (a fresh line's, as Qt
        // makes its pen) shows as the plain one.
        DialogKit::selectValue(ui->End_Cap, line->endShape() == 1 ? 1 : 0);
    });
    drawPreview();
}

void QLineDlg::drawPreview()
{
    m_pPreviewItem = DialogKit::showPreviewCopy(m_pPreviewScene, m_pItem);
}

void QLineDlg::on_End_Cap_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int code = DialogKit::entryValue(ui->End_Cap, index);
    withLineShape(m_pItem, [code](auto *line) { line->setEndShape(code); });
    drawPreview();
}

void QLineDlg::on_End_Arrow_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int code = DialogKit::entryValue(ui->End_Arrow, index);
    withLineShape(m_pItem, [code](auto *line) { line->setEndArrow(code); });
    drawPreview();
}

void QLineDlg::on_Alpha_valueChanged(int value)
{
    if (!m_bReady)
        return;
    withLineShape(m_pItem, [value](auto *line) { line->setAlpha(value); });
    drawPreview();
}

void QLineDlg::on_Line_Width_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int width = DialogKit::entryValue(ui->Line_Width, index);
    withLineShape(m_pItem, [width](auto *line) { line->setLineWidth(width); });
    drawPreview();
}

void QLineDlg::on_Line_Type_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int code = DialogKit::entryValue(ui->Line_Type, index);
    withLineShape(m_pItem, [code](auto *line) { line->setLineType(code); });
    drawPreview();
}

void QLineDlg::loadHelp()
{
    if (m_nHelpTopic)
        HelpRequest::show(this, m_nHelpTopic);
}

void QLineDlg::on_Line_Color_clicked()
{
    if (!m_bReady)
        return;
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->Line_Color, &c))
        setCurrentLineColor(c);
}

void QLineDlg::setCurrentLineColor(const QColor &colour)
{
    if (!m_bReady)
        return;
    DialogKit::shapeSwatch.show(ui->Line_Color, colour);
    withLineShape(m_pItem, [&colour](auto *line) { line->setLineColor(colour); });
    drawPreview();
}

void QLineDlg::confyButton()
{
    withLineShape(m_pItem, [this](auto *line) {
        line->setLineType(DialogKit::currentValue(ui->Line_Type, line->lineType()));
        line->setLineWidth(DialogKit::currentValue(ui->Line_Width, line->lineWidth()));
        line->setLineColor(DialogKit::shapeSwatch.colour(ui->Line_Color));
        // After the colour: the line takes the button's colour and the box's alpha.
        line->setAlpha(ui->Alpha->value());
        line->setEndArrow(DialogKit::currentValue(ui->End_Arrow, line->endArrow()));
        line->setEndShape(DialogKit::currentValue(ui->End_Cap, line->endShape()));
    });
    if (m_pItem)
        drawPreview();
    accept();
}
