#include "dialogs/shapes/qrectdlg.h"

#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/shapes/fillshape.h"
#include "dialogs/dialogkit.h"
#include "items/qelipsebasicitem.h"
#include "items/qelipseitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "ui_qrectdlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QVBoxLayout>

namespace {
struct KindQrectdlg
{
    int type;
    const char *chinese;
    const char *english;
    int helpTopic;
};
const KindQrectdlg kKinds[] = {
    {QRectItem::Type, "矩形", "Rect", 65551},
    {QRectBasicItem::Type, "矩形", "Rect", 65551},
    {QElipseItem::Type, "圆/椭圆", "Circle/Ellipse", 65552},
    {QElipseBasicItem::Type, "圆/椭圆", "Circle/Ellipse", 65552},
    {QPolygonItem::Type, "多边形", "Polygon", 65554},
    {QPolygonBasicItem::Type, "多边形", "Polygon", 65554},
};
} // namespace

QRectDlg::QRectDlg(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::QRectDlg)
{
    ui->setupUi(this);
    m_bReady = false;
    DialogKit::fillPatterns(ui->Pattern);

    QPalette pal = palette();
    pal.setBrush(QPalette::Window, QColor(224, 237, 254));
    setPalette(pal);

    m_pButtonBox = DialogKit::makeButtonBox(this, "QRectDlg");
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &QRectDlg::confyButton);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &QRectDlg::loadHelp);

    DialogKit::fillNumbers(ui->Line_Width, 1, 9);
    ui->Line_Width->setCurrentIndex(0);
    ui->Line_Type->setCurrentIndex(1);

    m_pPreviewScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pPreviewScene);

    m_pLayout = new QVBoxLayout;
    m_pLayout->addWidget(ui->tabWidget);
    m_pLayout->addWidget(m_pButtonBox);
    setLayout(m_pLayout);
    setFixedSize(600, 500);

    m_pItem = item;
    loadFromItem(item);
    m_bReady = true;
}

QRectDlg::~QRectDlg() { delete ui; }

void QRectDlg::loadFromItem(QGraphicsItem *item)
{
    DialogKit::setDialogFrame(this);
    const int type = item ? item->type() : 0;
    for (const KindQrectdlg &k : kKinds) {
        if (k.type != type)
            continue;
        const QString title = englishUi ? tr(k.english) : tr(k.chinese);
        ui->tabWidget->setTabText(0, title);
        setWindowTitle(title);
        m_nHelpTopic = k.helpTopic;
    }
    // Loading only shows the item: the handlers stay quiet until the dialog is ready, and a
    // value no entry holds gets an entry of its own, so OK keeps it.
    withFillShape(item, [this](auto *shape) {
        ui->Alpha->setValue(shape->alpha());
        DialogKit::selectValue(ui->Line_Type, shape->lineType());
        DialogKit::selectValue(ui->Line_Width, shape->lineWidth());
        DialogKit::shapeSwatch.show(ui->Line_Color, shape->lineColor());
        DialogKit::selectValue(ui->Pattern, shape->pattern());
        DialogKit::shapeSwatch.show(ui->Back_Color, shape->backColor());
        DialogKit::shapeSwatch.show(ui->Fore_Color, shape->frontColor());
    });
    drawPreview();
}

void QRectDlg::drawPreview()
{
    m_pPreviewItem = DialogKit::showPreviewCopy(m_pPreviewScene, m_pItem);
}

void QRectDlg::on_Pattern_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int code = DialogKit::entryValue(ui->Pattern, index);
    withFillShape(m_pItem, [code](auto *shape) { shape->setPattern(code); });
    drawPreview();
}

void QRectDlg::on_Line_Type_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int code = DialogKit::entryValue(ui->Line_Type, index);
    withFillShape(m_pItem, [code](auto *shape) { shape->setLineType(code); });
    drawPreview();
}

void QRectDlg::on_Line_Width_currentIndexChanged(int index)
{
    if (!m_bReady || index < 0)
        return;
    const int width = DialogKit::entryValue(ui->Line_Width, index);
    withFillShape(m_pItem, [width](auto *shape) { shape->setLineWidth(width); });
    drawPreview();
}

void QRectDlg::on_Alpha_valueChanged(int value)
{
    if (!m_bReady)
        return;
    withFillShape(m_pItem, [value](auto *shape) { shape->setAlpha(value); });
    drawPreview();
}

void QRectDlg::loadHelp() { HelpRequest::show(this, m_nHelpTopic); }

void QRectDlg::on_Fore_Color_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->Fore_Color, &c))
        setCurrentFrontColor(c);
}

void QRectDlg::on_Back_Color_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->Back_Color, &c))
        setCurrentBKColor(c);
}

void QRectDlg::on_Line_Color_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->Line_Color, &c))
        setCurrentLineColor(c);
}

void QRectDlg::setCurrentLineColor(const QColor &colour)
{
    if (!m_bReady)
        return;
    DialogKit::shapeSwatch.show(ui->Line_Color, colour);
    withFillShape(m_pItem, [&colour](auto *shape) { shape->setLineColor(colour); });
    drawPreview();
}

void QRectDlg::setCurrentBKColor(const QColor &colour)
{
    if (!m_bReady)
        return;
    DialogKit::shapeSwatch.show(ui->Back_Color, colour);
    withFillShape(m_pItem, [&colour](auto *shape) { shape->setBackColor(colour); });
    drawPreview();
}

void QRectDlg::setCurrentFrontColor(const QColor &colour)
{
    if (!m_bReady)
        return;
    DialogKit::shapeSwatch.show(ui->Fore_Color, colour);
    withFillShape(m_pItem, [&colour](auto *shape) { shape->setFrontColor(colour); });
    drawPreview();
}

void QRectDlg::confyButton()
{
    withFillShape(m_pItem, [this](auto *shape) {
        shape->setLineType(DialogKit::currentValue(ui->Line_Type, shape->lineType()));
        shape->setLineWidth(DialogKit::currentValue(ui->Line_Width, shape->lineWidth()));
        shape->setLineColor(DialogKit::shapeSwatch.colour(ui->Line_Color));
        shape->setPattern(DialogKit::currentValue(ui->Pattern, shape->pattern()));
        shape->setBackColor(DialogKit::shapeSwatch.colour(ui->Back_Color));
        shape->setFrontColor(DialogKit::shapeSwatch.colour(ui->Fore_Color));
        // After the colours, so the opaque colours just written take the alpha.
        shape->setAlpha(ui->Alpha->value());
    });
    accept();
}
