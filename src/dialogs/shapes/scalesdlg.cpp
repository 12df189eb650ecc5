#include "dialogs/shapes/scalesdlg.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/dialogkit.h"
#include "items/qlineitem.h"
#include "items/qsimpletextitem.h"
#include "ui_qscale.h"
#include "ui_scalesdlg.h"

#include <QButtonGroup>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QIntValidator>
#include <cmath>

ScalesDlg::ScalesDlg(QWidget *parent) : QWidget(parent), ui(new Ui::ScalesDlg)
{
    ui->setupUi(this);
    m_pPositionGroup = new QButtonGroup(this);
    m_pPositionGroup->addButton(ui->m_radio1, 1);
    m_pPositionGroup->addButton(ui->m_radio2, 2);
    m_pPositionGroup->addButton(ui->m_radio3, 3);
    m_pPositionGroup->addButton(ui->m_radio4, 4);
    auto *validator = new QIntValidator(this);
    ui->m_minedit->setValidator(validator);
    ui->m_maxedit->setValidator(validator);
    connect(m_pPositionGroup, &QButtonGroup::idClicked, this, &ScalesDlg::OnScaleDirectionChange);
    // The click emits whether the page is ready or not.
    connect(ui->m_showtextcheck, &QCheckBox::clicked, this, [this]() { emit DrawScales(); });
}

ScalesDlg::~ScalesDlg() { delete ui; }

void ScalesDlg::initDefaults()
{
    DialogKit::shapeSwatch.show(ui->m_linecolorbtn, Qt::black);
    DialogKit::shapeSwatch.show(ui->m_textcolorbtn, Qt::black);
    ui->m_showtextcheck->setChecked(true);
    ui->m_fontsizecmb->setCurrentIndex(5);
    ui->m_minedit->setText(tr("0"));
    ui->m_maxedit->setText(tr("100"));
    ui->m_radio2->setChecked(true);
    ui->m_textdirectioncmb->addItem(englishUi ? tr("Upward") : tr("向上"));
    ui->m_textdirectioncmb->addItem(englishUi ? tr("Down") : tr("向下"));
    ui->m_textdirectioncmb->setCurrentIndex(0);
    m_bReady = true;
}

void ScalesDlg::loadFromItem(CalibrationItem *item)
{
    if (!item) {
        m_bReady = true;
        return;
    }
    const ScaleParams &p = item->scaleParams();
    DialogKit::shapeSwatch.show(ui->m_linecolorbtn, ColorText::stringToColor(p.lineColor));
    DialogKit::shapeSwatch.show(ui->m_textcolorbtn, ColorText::stringToColor(p.textColor));
    if (QAbstractButton *b = m_pPositionGroup->button(p.position))
        b->setChecked(true);
    OnScaleDirectionChange(p.position);
    ui->m_textdirectioncmb->setCurrentIndex(p.textDirection);
    ui->m_mainspin->setValue(p.mainMarkCount);
    ui->m_subspin->setValue(p.subDivisions);
    ui->m_showtextcheck->setChecked(p.showValues);
    ui->m_minedit->setText(p.minText);
    ui->m_maxedit->setText(p.maxText);
    ui->m_fontsizecmb->setCurrentIndex(p.fontSizeIndex);
    ui->m_pointnumcmb->setCurrentIndex(p.decimalPlaces);
    enableValueWidgets(p.showValues);
    m_bReady = true;
}

void ScalesDlg::fillParams(ScaleParams &p) const
{
    p.lineColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_linecolorbtn));
    p.textColor = ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_textcolorbtn));
    p.position = qint16(m_pPositionGroup->checkedId());
    p.textDirection = qint16(ui->m_textdirectioncmb->currentIndex());
    p.textDirectionText = ui->m_textdirectioncmb->currentText();
    p.mainMarkCount = qint16(ui->m_mainspin->value());
    p.subDivisions = qint16(ui->m_subspin->value());
    p.showValues = ui->m_showtextcheck->isChecked();
    p.maxText = ui->m_maxedit->text();
    p.minText = ui->m_minedit->text();
    p.fontSizeIndex = qint16(ui->m_fontsizecmb->currentIndex());
    p.fontSizeText = ui->m_fontsizecmb->currentText();
    p.decimalPlaces = qint16(ui->m_pointnumcmb->currentIndex());
}

void ScalesDlg::enableValueWidgets(bool on)
{
    for (QWidget *w : {static_cast<QWidget *>(ui->label_5), static_cast<QWidget *>(ui->label_6),
                       static_cast<QWidget *>(ui->label_7), static_cast<QWidget *>(ui->label_8),
                       static_cast<QWidget *>(ui->m_minedit), static_cast<QWidget *>(ui->m_maxedit),
                       static_cast<QWidget *>(ui->m_fontsizecmb), static_cast<QWidget *>(ui->m_pointnumcmb)})
        w->setEnabled(on);
}

void ScalesDlg::changed()
{
    if (m_bReady)
        emit DrawScales();
}

void ScalesDlg::on_m_showtextcheck_clicked(bool checked) { enableValueWidgets(checked); }
void ScalesDlg::on_m_mainspin_valueChanged(int) { changed(); }
void ScalesDlg::on_m_subspin_valueChanged(int) { changed(); }
void ScalesDlg::on_m_minedit_textChanged(const QString &) { changed(); }
void ScalesDlg::on_m_maxedit_textChanged(const QString &) { changed(); }
void ScalesDlg::on_m_pointnumcmb_currentIndexChanged(int) { changed(); }
void ScalesDlg::on_m_pointnumcmb_highlighted(int) { changed(); }
void ScalesDlg::on_m_fontsizecmb_currentIndexChanged(int) { changed(); }
void ScalesDlg::on_m_textdirectioncmb_currentIndexChanged(int) { changed(); }

void ScalesDlg::on_m_textcolorbtn_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->m_textcolorbtn, &c))
        OnSetTextColor(c);
}

void ScalesDlg::on_m_linecolorbtn_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->m_linecolorbtn, &c))
        OnSetLineColor(c);
}

void ScalesDlg::OnSetTextColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->m_textcolorbtn, colour);
    changed();
}

void ScalesDlg::OnSetLineColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->m_linecolorbtn, colour);
    changed();
}

void ScalesDlg::OnScaleDirectionChange(int id)
{
    // Refilling must not emit per entry: one DrawScales at the end.
    const bool ready = m_bReady;
    m_bReady = false;
    ui->m_textdirectioncmb->clear();
    if (id == 1 || id == 2) {
        ui->m_textdirectioncmb->addItem(englishUi ? tr("Up") : tr("向上"));
        ui->m_textdirectioncmb->addItem(englishUi ? tr("Down") : tr("向下"));
    } else if (id == 3 || id == 4) {
        ui->m_textdirectioncmb->addItem(englishUi ? tr("Left") : tr("向左"));
        ui->m_textdirectioncmb->addItem(englishUi ? tr("Right") : tr("向右"));
    }
    ui->m_textdirectioncmb->setCurrentIndex(0);
    m_bReady = ready;
    changed();
}

qScale::qScale(QGraphicsItem *item, QWidget *parent) : QDialog(parent), ui(new Ui::qScale)
{
    ui->setupUi(this);
    setFixedSize(728, 477);
    m_pPreviewScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pPreviewScene);
    ui->MainView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pPage = new ScalesDlg;
    ui->tabWidget->addTab(m_pPage, englishUi ? tr("AppearanceSet") : tr("外观设置"));
    connect(m_pPage, &ScalesDlg::DrawScales, this, &qScale::onDrawScales);
    if (auto *scale = dynamic_cast<CalibrationItem *>(item))
        m_pPage->loadFromItem(scale);
    else
        m_pPage->initDefaults();
    m_pPreviewScene->clear();
    onDrawScales();
    setWindowTitle(englishUi ? tr("Scale") : tr("标尺"));
    DialogKit::setDialogFrame(this);
}

qScale::~qScale()
{
    delete m_pPage;
    delete ui;
}

int qScale::fontPixels() const { return m_pPage->ui->m_fontsizecmb->currentText().toInt(); }

QString qScale::formatValue(int i) const
{
    const Ui::ScalesDlg *p = m_pPage->ui;
    const double min = p->m_minedit->text().toDouble();
    const double max = p->m_maxedit->text().toDouble();
    const int d = p->m_pointnumcmb->currentText().toInt();
    const int n = p->m_mainspin->value();
    const double step = (max - min) / (n - 1);
    const bool last = i == n - 1;
    double value;
    if (p->m_textdirectioncmb->currentIndex() == 0)
        value = last ? min : max - step * i;
    else
        value = last ? max : min + step * i;
    if (value == 0)
        value = 0.0;
    QString text = QString::asprintf("%.0f", value);
    if (d != 0) {
        const bool negative = text.startsWith(QLatin1Char('-'));
        if (negative)
            text.remove(0, 1);
        while (text.size() <= d)
            text.prepend(QLatin1Char('0'));
        text.insert(text.size() - d, QLatin1Char('.'));
        if (negative)
            text.prepend(QLatin1Char('-'));
    }
    const double read = text.toDouble();
    if (read > -0.001 && read < 0.001)
        text = QStringLiteral("0");
    return text;
}

void qScale::placeText(QSimpleTextItem *text, int i, double x, double y, const QString &value)
{
    const Ui::ScalesDlg *p = m_pPage->ui;
    text->setPixelSize(fontPixels());
    const QRectF bounds = QFontMetricsF(text->font()).boundingRect(value);
    text->setRect(QRectF(0, 0, bounds.width() + 5, bounds.height()));
    const int side = m_pPage->m_pPositionGroup->checkedId();
    text->setAlignment(side == 1 ? 6 : side == 2 ? 4 : 5);
    text->setPos(x, y);
    text->setTextColor(DialogKit::shapeSwatch.colour(p->m_textcolorbtn));
    text->setName(QStringLiteral("Txt%1").arg(i));
    text->setFrameVisible(false);
}

void qScale::onDrawScales()
{
    m_pPreviewScene->clear();
    m_pScaleItem = nullptr;
    const Ui::ScalesDlg *p = m_pPage->ui;
    const QColor lineColour = DialogKit::shapeSwatch.colour(p->m_linecolorbtn);
    const int side = m_pPage->m_pPositionGroup->checkedId();
    const int n = p->m_mainspin->value();
    const int s = p->m_subspin->value();
    const bool values = p->m_showtextcheck->isChecked();

    auto *scale = new CalibrationItem;
    const int t = (n - 1) * (s + 1);
    const double mainStep = 100.0 / (n - 1), subStep = 100.0 / t;
    auto addLine = [&](QPointF from, QPointF to, const QString &name) {
        QPainterPath path(from);
        path.lineTo(to);
        auto *line = new QLineItem(path, nullptr);
        line->setLineColor(lineColour);
        line->setName(name);
        scale->addToGroup(line);
    };
    const bool vertical = side == 1 || side == 2;
    if (vertical)
        addLine({50, 0}, {50, 100}, tr("MainLine"));
    else if (side == 3 || side == 4)
        addLine({0, 50}, {100, 50}, tr("MainLine"));
    else
        addLine({0, 0}, {0, 0}, tr("MainLine"));

    if (side >= 1 && side <= 4) {
        const int big = p->m_fontsizecmb->currentIndex() > 10 ? 9 : 8;
        for (int i = 0; i < n; ++i) {
            const double pos = i * mainStep;
            const QString name = (side == 1 ? QStringLiteral("MLine%1") : QStringLiteral("SubLine%1")).arg(i);
            switch (side) {
            case 1: addLine({25, pos}, {50, pos}, name); break;
            case 2: addLine({50, pos}, {75, pos}, name); break;
            case 3: addLine({pos, 25}, {pos, 50}, name); break;
            default: addLine({pos, 50}, {pos, 75}, name); break;
            }
            if (!values)
                continue;
            const QString value = formatValue(i);
            auto *text = new QSimpleTextItem(QRectF(0, 0, 30, 30), value);
            double w = 0;
            if (side != 2) {
                QFont f = text->font();
                f.setPixelSize(fontPixels());
                w = QFontMetricsF(f).boundingRect(value).width();
            }
            switch (side) {
            case 1: placeText(text, i, 14 - w, pos - big, value); break;
            case 2: placeText(text, i, 84, pos - big, value); break;
            case 3: placeText(text, i, pos - std::floor(w / 2) - 2, 9, value); break;
            default: placeText(text, i, pos - std::floor(w / 2) - 2, 79, value); break;
            }
            scale->addToGroup(text);
        }
        for (int j = 1; j < t; ++j) {
            if (j % (s + 1) == 0)
                continue;
            const double q = j * subStep;
            const QString name = QStringLiteral("SLine%1").arg(j);
            switch (side) {
            case 1: addLine({37.5, q}, {50, q}, name); break;
            case 2: addLine({50, q}, {56.25, q}, name); break;
            case 3: addLine({q, 37.5}, {q, 50}, name); break;
            default: addLine({q, 50}, {q, 62.5}, name); break;
            }
        }
    }
    m_pScaleItem = scale;
    m_pPreviewScene->addItem(scale);
    scale->setFlag(QGraphicsItem::ItemIsSelectable, false);
    scale->setFlag(QGraphicsItem::ItemIsMovable, false);
}

bool qScale::on_accept_clicked()
{
    const double min = m_pPage->ui->m_minedit->text().toDouble();
    const double max = m_pPage->ui->m_maxedit->text().toDouble();
    if (min > max) {
        DialogKit::warnTitled(this, englishUi ? tr("The minimum value cannot be greater than the maximum") : tr("最小值不能大于最大值"),
                       true);
        m_pPage->ui->m_minedit->setFocus();
        m_pPage->ui->m_minedit->selectAll();
        return false;
    }
    onDrawScales();
    m_pPage->fillParams(m_params);
    m_pScaleItem->setScaleParams(m_params);
    m_bAccepted = true;
    accept();
    return true;
}

void qScale::on_cancel_clicked() { reject(); }

void qScale::on_help_clicked() { HelpRequest::show(this, 31); }

QGraphicsItem *qScale::takeResult()
{
    QGraphicsItem *result = m_bAccepted ? m_pScaleItem : nullptr;
    if (result) {
        m_pPreviewScene->removeItem(result);
        m_pScaleItem = nullptr;
    }
    return result;
}
