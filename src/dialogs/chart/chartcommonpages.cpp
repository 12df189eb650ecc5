/*
 * Provides two pages for editing a chart's CommonChartParams: one for the monitored address, data
 * type, ranges and middle point, the other for colours, pattern and direction with a live preview.
 * Both build their widgets in the constructor, take their values in loadFromItem and write them
 * back in savePage. Flags hold back the reactions to signals until loading is done, so
 * loadFromItem has to run even for a new chart, with null. The data page reports changes by the
 * signals setRange and reDrawBar; the shape page answers each change by building a whole new
 * preview chart, which can then be taken out as the result.
 */
#include "dialogs/chart/chartcommonpages.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "dialogs/dialogkit.h"
#include "dialogs/chart/chartpageparts.h"
#include "dialogs/chart/donutdlg.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <cmath>


// ---------------------------------------------------------------- data page

QChartCommon::QChartCommon(Project &project, QWidget *parent) : QWidget(parent), m_project(project)
{
    setObjectName(QStringLiteral("QChartCommon"));
    resize(719, 476);
    // The radio buttons are created by the helper and come back through the member pointers, which
    // the code below relies on.
    QHBoxLayout *types = ChartPageParts::typeRadios(this, &m_CommonButton_2, &m_MeterButton_2, &m_DonutBtn);

    QGroupBox *data = ChartPageParts::monitorGroup(this, "groupBox_4", "Date_type", &Monitor_Address,
                                                   &Monitor_Address_EntryBtn, &Date_type);

    QGroupBox *shown = ChartPageParts::rangeRows(this, "groupBox_2", tr("显示范围"),
                                                 {"min_numEdit", "label_31", tr("最小值："), &min_numEdit},
                                                 {"max_numEdit", "label_32", tr("最大值："), &max_numEdit});

    QGroupBox *source = DialogKit::group(this, "groupBox", tr("源范围"));
    range_Combox = DialogKit::named<QComboBox>(source, "range_Combox");
    range_Combox->addItems({tr("常量"), tr("地址")});
    max_Spinbox = DialogKit::named<QLineEdit>(source, "max_Spinbox");
    min_Spinbox = DialogKit::named<QLineEdit>(source, "min_Spinbox");
    m_sMaxlineEdit = DialogKit::named<QLineEdit>(source, "m_sMaxlineEdit");
    m_sMinlineEdit = DialogKit::named<QLineEdit>(source, "m_sMinlineEdit");
    m_maxAddress_EntryBtn = DialogKit::addressButton(source, "m_maxAddress_EntryBtn");
    m_minAddress_EntryBtn = DialogKit::addressButton(source, "m_minAddress_EntryBtn");
    QLabel *maxLabel = DialogKit::label(source, "label_29", tr("最大值："));
    QLabel *minLabel = DialogKit::label(source, "label_30", tr("最小值："));
    maxLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The cast is unchecked and relies on DialogKit::group giving the box a grid layout. Each
    // limit has its constant field and its address field side by side in one row; the range type
    // decides which of them is enabled.
    auto *grid = static_cast<QGridLayout *>(source->layout());
    grid->addWidget(DialogKit::label(source, "label_27", tr("范围类型：")), 0, 0);
    grid->addWidget(range_Combox, 0, 1);
    grid->addWidget(maxLabel, 1, 0);
    grid->addWidget(max_Spinbox, 1, 1);
    grid->addWidget(m_sMaxlineEdit, 1, 2);
    grid->addWidget(m_maxAddress_EntryBtn, 1, 3);
    grid->addWidget(minLabel, 2, 0);
    grid->addWidget(min_Spinbox, 2, 1);
    grid->addWidget(m_sMinlineEdit, 2, 2);
    grid->addWidget(m_minAddress_EntryBtn, 2, 3);

    twopoles_checkBox = new QCheckBox(tr("两极柱"), this);
    twopoles_checkBox->setObjectName("twopoles_checkBox");
    twopoles_numEdit = DialogKit::named<QLineEdit>(this, "twopoles_numEdit");

    auto *columns = new QHBoxLayout;
    columns->addWidget(data);
    columns->addWidget(shown);
    auto *poles = new QHBoxLayout;
    poles->addWidget(twopoles_checkBox);
    poles->addWidget(DialogKit::label(this, "label", tr("中点:")));
    poles->addWidget(twopoles_numEdit);
    poles->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(types);
    layout->addWidget(DialogKit::line(this));
    layout->addLayout(columns);
    layout->addWidget(source);
    layout->addLayout(poles);
    layout->addStretch();

    // This page belongs to the common type, so its radio is checked and cannot be clicked; the
    // other two stay free to switch type.
    m_CommonButton_2->setEnabled(false);
    m_CommonButton_2->setChecked(true);
    const QString word = AddressText::defaultAddressText(1);
    Monitor_Address->setText(word);
    m_sMaxlineEdit->setText(word);
    m_sMinlineEdit->setText(word);

    // Qt 6 signals connected by hand: a by-name binding misses a changed signature silently.
    connect(range_Combox, &QComboBox::currentIndexChanged, this, &QChartCommon::on_range_Combox_currentIndexChanged);
    // Connected after the widgets got their first contents, so none of the slots runs during
    // construction.
    connect(Date_type, &QComboBox::currentIndexChanged, this, &QChartCommon::on_Date_type_currentIndexChanged);
    connect(max_numEdit, &QLineEdit::textChanged, this, &QChartCommon::on_max_numEdit_textChanged);
    connect(min_numEdit, &QLineEdit::textChanged, this, &QChartCommon::on_min_numEdit_textChanged);
    connect(twopoles_checkBox, &QCheckBox::clicked, this, &QChartCommon::on_twopoles_checkBox_clicked);
    connect(Monitor_Address_EntryBtn, &QPushButton::clicked, this, &QChartCommon::on_Monitor_Address_EntryBtn_clicked);
    connect(m_minAddress_EntryBtn, &QPushButton::clicked, this, &QChartCommon::on_m_minAddress_EntryBtn_clicked);
    connect(m_maxAddress_EntryBtn, &QPushButton::clicked, this, &QChartCommon::on_m_maxAddress_EntryBtn_clicked);
    connect(m_MeterButton_2, &QRadioButton::clicked, this, &QChartCommon::on_m_MeterButton_2_clicked);
    connect(m_DonutBtn, &QRadioButton::clicked, this, &QChartCommon::on_m_DonutBtn_clicked);
}

void QChartCommon::loadFromItem(ChartItem *chart)
{
    if (chart) {
        const CommonChartParams &p = chart->common;
        // The address text kept with the parsed address comes first; the plain string serves
        // records where that text is empty.
        Monitor_Address->setText(p.addrMonitor.sShowAddr.isEmpty() ? p.sMonitorAddr : p.addrMonitor.sShowAddr);
        m_monitor = p.addrMonitor;
        DialogKit::selectIndex(Date_type, p.nDataType);
        DialogKit::selectIndex(range_Combox, p.nRangeSource);
        // Called directly because selecting the index already shown sends no signal, and the
        // fields still have to be enabled to match.
        on_range_Combox_currentIndexChanged(p.nRangeSource);
        if (p.nRangeSource != 0) {
            // With an address source, savePage stores address texts in sSourceMin and sSourceMax,
            // so they cannot be shown as constants. The constant fields get 0 and 100 instead,
            // ready for a switch back to constants.
            min_Spinbox->setText(QStringLiteral("0"));
            max_Spinbox->setText(QStringLiteral("100"));
            m_sMinlineEdit->setText(p.addrSourceMin.sShowAddr);
            m_sMaxlineEdit->setText(p.addrSourceMax.sShowAddr);
            m_minAddress = p.addrSourceMin;
            m_maxAddress = p.addrSourceMax;
        } else {
            min_Spinbox->setText(p.sSourceMin);
            max_Spinbox->setText(p.sSourceMax);
        }
        // Ten significant digits show whole numbers up to 9999999999 without an exponent, so
        // 4294967295 appears in full.
        min_numEdit->setText(QString::number(p.dDisplayMin, 'g', 10));
        max_numEdit->setText(QString::number(p.dDisplayMax, 'g', 10));
        twopoles_checkBox->setChecked(p.bTwoPoles);
        twopoles_numEdit->setText(p.sMiddleValue);
        twopoles_numEdit->setEnabled(p.bTwoPoles);
    } else {
        on_range_Combox_currentIndexChanged(0);
        min_Spinbox->setText(QStringLiteral("0"));
        max_Spinbox->setText(QStringLiteral("100"));
        max_numEdit->setText(QStringLiteral("100"));
        min_numEdit->setText(QStringLiteral("0"));
        // On the first load this does not yet apply the type's limits, because m_loaded is still
        // false; the call at the end does that.
        Date_type->setCurrentIndex(2);
        twopoles_checkBox->setChecked(false);
        twopoles_numEdit->setEnabled(false);
        twopoles_numEdit->clear();
    }
    // Allows digits, dots and an empty field. The validator is a child of the field and is deleted
    // with it.
    twopoles_numEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), twopoles_numEdit));
    twopoles_numEdit->setToolTip(tr("有效字符:0-9"));
    twopoles_numEdit->setMaxLength(21);
    // Set once the fields hold their values: from here on, changes are passed on, including those
    // the range check below may make.
    m_loaded = true;
    applyDataTypeRange(Date_type->currentIndex());
}

// Returns the type choice to the state the constructor gave it.
void QChartCommon::setCommonType()
{
    m_CommonButton_2->setEnabled(false);
    m_CommonButton_2->setChecked(true);
}

void QChartCommon::on_range_Combox_currentIndexChanged(int index)
{
    // 0 stands for constants and 1 for addresses. Another index, such as -1 for no selection,
    // leaves the fields as they are.
    if (index != 0 && index != 1)
        return;
    const bool fromAddresses = index == 1;
    // The casts give the list one element type; a braced list of different widget pointers would
    // not compile here.
    for (QWidget *w : {static_cast<QWidget *>(m_sMinlineEdit), static_cast<QWidget *>(m_sMaxlineEdit),
                       static_cast<QWidget *>(m_minAddress_EntryBtn), static_cast<QWidget *>(m_maxAddress_EntryBtn)})
        w->setEnabled(fromAddresses);
    min_Spinbox->setEnabled(!fromAddresses);
    max_Spinbox->setEnabled(!fromAddresses);
}

void QChartCommon::applyDataTypeRange(int index)
{
    // 0 and 100 stand unless dataTypeRange writes other limits.
    double lo = 0, hi = 100;
    DonutDlg::dataTypeRange(index, &lo, &hi);
    DialogKit::setRangeValidator(this, lo, hi, {min_Spinbox, max_Spinbox, min_numEdit, max_numEdit});
    // A validator acts on typing but does not alter text already in a field, so after a change of
    // type the present values go through clampText as well. The maximum fields are given the upper
    // limit as last argument, the minimum fields the lower one.
    DialogKit::clampText(max_Spinbox, lo, hi, hi);
    DialogKit::clampText(min_Spinbox, lo, hi, lo);
    DialogKit::clampText(max_numEdit, lo, hi, hi);
    DialogKit::clampText(min_numEdit, lo, hi, lo);
    // The upper limit goes first, the reverse of the order used in the calls above.
    emit setRange(hi, lo, 1);
}

void QChartCommon::on_Date_type_currentIndexChanged(int index)
{
    // While loading, the type is selected before the range fields are filled, and clamping then
    // would work on the old texts.
    if (m_loaded)
        applyDataTypeRange(index);
}

void QChartCommon::displayRangeEdited()
{
    // Holds back the redraw while the range is upside down in mid-typing. Example: with minimum
    // 50, typing 100 as maximum passes through 1 and 10, and the signal is sent only at 100. An
    // empty field counts as 0.
    if (m_loaded && min_numEdit->text().toDouble() <= max_numEdit->text().toDouble())
        emit reDrawBar();
}

void QChartCommon::on_max_numEdit_textChanged(const QString &) { displayRangeEdited(); }
void QChartCommon::on_min_numEdit_textChanged(const QString &) { displayRangeEdited(); }

// Tied to clicked, so setChecked in loadFromItem does not run it.
void QChartCommon::on_twopoles_checkBox_clicked(bool checked)
{
    twopoles_numEdit->setEnabled(checked);
    // A middle point already entered is kept; the suggestion below is for an empty field only.
    if (!twopoles_numEdit->text().isEmpty())
        return;
    // Halfway between the display limits, with the fraction dropped towards zero: 0 and 100 give
    // 50, 0 and 25 give 12.
    const double middle = std::trunc((min_numEdit->text().toDouble() + max_numEdit->text().toDouble()) * 0.5);
    twopoles_numEdit->setText(QString::number(middle, 'g', 10));
}

void QChartCommon::on_Monitor_Address_EntryBtn_clicked()
{
    // The address is edited in a copy and taken over only on success, so a cancelled entry keeps
    // the old one.
    PlcAddress scratch = m_monitor;
    if (DialogKit::enterAddress(&scratch, 1, this, Monitor_Address))
        m_monitor = scratch;
}

void QChartCommon::on_m_minAddress_EntryBtn_clicked()
{
    // Works as for the monitor address, with the result shown in the minimum field.
    PlcAddress scratch = m_minAddress;
    if (DialogKit::enterAddress(&scratch, 1, this, m_sMinlineEdit))
        m_minAddress = scratch;
}

void QChartCommon::on_m_maxAddress_EntryBtn_clicked()
{
    // The same again for the upper limit; savePage checks and stores this address only when the
    // source range comes from addresses.
    PlcAddress scratch = m_maxAddress;
    if (DialogKit::enterAddress(&scratch, 1, this, m_sMaxlineEdit))
        m_maxAddress = scratch;
}

bool QChartCommon::savePage(CommonChartParams *out)
{
    // Every address is checked before anything is written: a refusal leaves the record whole.
    PlcAddress monitor = m_monitor;
    if (!DialogKit::checkAddress(m_project, &monitor, englishUi ? tr("Monitor word address") : tr("监控字地址"),
                                 Monitor_Address, 1, this))
        return false;
    // The limit addresses are checked only when they are in use. With constants, a wrong text in
    // the greyed address fields does not block saving, and the limit addresses in the record keep
    // their former values.
    const bool fromAddresses = range_Combox->currentIndex() == 1;
    PlcAddress low = m_minAddress, high = m_maxAddress;
    if (fromAddresses) {
        if (!DialogKit::checkAddress(m_project, &low, englishUi ? tr("Minimum address") : tr("最小值地址"),
                                     m_sMinlineEdit, 1, this))
            return false;
        if (!DialogKit::checkAddress(m_project, &high, englishUi ? tr("Maximum address") : tr("最大值地址"),
                                     m_sMaxlineEdit, 1, this))
            return false;
        // All checks have passed by now, so the copies, including anything the check changed in
        // them, can replace the members.
        m_minAddress = low;
        m_maxAddress = high;
        out->addrSourceMin = low;
        out->addrSourceMax = high;
    }
    m_monitor = monitor;
    out->addrMonitor = monitor;
    out->sMonitorAddr = Monitor_Address->text();
    out->nDataType = qint16(Date_type->currentIndex());
    out->nRangeSource = qint16(range_Combox->currentIndex());
    // These two strings hold either constants or address texts, so a reader has to look at
    // nRangeSource first; loadFromItem does so.
    out->sSourceMin = fromAddresses ? m_sMinlineEdit->text() : min_Spinbox->text();
    out->sSourceMax = fromAddresses ? m_sMaxlineEdit->text() : max_Spinbox->text();
    out->dDisplayMin = min_numEdit->text().toDouble();
    out->dDisplayMax = max_numEdit->text().toDouble();
    out->bTwoPoles = twopoles_checkBox->isChecked();
    out->sMiddleValue = twopoles_numEdit->text();
    // The same value as a number beside the text; an empty field gives 0. Both are stored even
    // when the two-pole option is off.
    out->dMiddleValue = twopoles_numEdit->text().toDouble();
    return true;
}

// ---------------------------------------------------------------- shape page

QChartCmColor::QChartCmColor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QChartCmColor"));
    resize(530, 303);
    QLabel *barLabel = nullptr, *bodyLabel = nullptr;
    QGroupBox *fill = ChartPageParts::colourRows(this, "groupBox", tr("填充"),
                                                 {"m_showcolorbtn", "label", tr("边框色："), &m_showcolorbtn, &barLabel},
                                                 {"m_backgroudcolorbtn", "label_3", tr("背景色："), &m_backgroudcolorbtn, &bodyLabel});

    QGroupBox *preview = DialogKit::group(this, "groupBox_2", tr("预览"));
    auto *view = DialogKit::named<QGraphicsView>(preview, "MainView");
    static_cast<QGridLayout *>(preview->layout())->addWidget(view, 0, 0);

    QGroupBox *other = DialogKit::group(this, "groupBox_3", tr("其他"));
    m_patterncmbox = DialogKit::named<QComboBox>(other, "m_patterncmbox");
    direct_Combobox = DialogKit::named<QComboBox>(other, "direct_Combobox");
    // directionCode translates by position, so a change of this order needs the same change in its
    // table.
    direct_Combobox->addItems({tr("向上"), tr("向下"), tr("向左"), tr("向右")});
    m_shapecolorbtn = DialogKit::named<QPushButton>(other, "m_shapecolorbtn");
    QLabel *patternLabel = DialogKit::label(other, "label_2", tr("图  案："));
    label_10 = DialogKit::label(other, "label_10", tr("图案色："));
    QLabel *directionLabel = DialogKit::label(other, "m_framedirect", tr("方  向："));
    DialogKit::row(other, 0, patternLabel, m_patterncmbox);
    DialogKit::row(other, 1, label_10, m_shapecolorbtn);
    DialogKit::row(other, 2, directionLabel, direct_Combobox);
    // Tab follows the rows.
    setTabOrder(m_patterncmbox, m_shapecolorbtn);
    setTabOrder(m_shapecolorbtn, direct_Combobox);
    for (QLabel *l : {barLabel, bodyLabel, patternLabel, label_10, directionLabel})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    auto *left = new QVBoxLayout;
    left->addWidget(fill);
    left->addWidget(other);
    left->addStretch();
    auto *layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addWidget(preview, 1);

    m_scene = new QGraphicsScene(this);
    view->setScene(m_scene);
    // Filled before the combo is connected, so the first selection does not set off a redraw.
    ColorText::fillPatternCombo(m_patterncmbox);
    DialogKit::plainSwatch.show(m_showcolorbtn, m_bar);
    DialogKit::plainSwatch.show(m_backgroudcolorbtn, m_body);
    DialogKit::plainSwatch.show(m_shapecolorbtn, m_patternColor);

    // A chosen colour comes back through the setter, which updates the member, the swatch and the
    // preview together.
    ChartPageParts::colourButton(m_showcolorbtn, this, &m_bar, [this](const QColor &c) { setshowcolorbtnColor(c); });
    ChartPageParts::colourButton(m_backgroudcolorbtn, this, &m_body, [this](const QColor &c) { setbackgroudbtnColor(c); });
    ChartPageParts::colourButton(m_shapecolorbtn, this, &m_patternColor, [this](const QColor &c) { setshapecolorbtnColor(c); });
    connect(m_patterncmbox, &QComboBox::currentIndexChanged, this, &QChartCmColor::on_m_patterncmbox_currentIndexChanged);
    connect(direct_Combobox, &QComboBox::currentIndexChanged, this, &QChartCmColor::on_direct_Combobox_currentIndexChanged);
    m_constructed = true;
}

// Maps up, down, left and right, in combo order, to the stored codes 5, 6, 3 and 4. Any other
// index gives -1, which callers take as a sign to keep the direction they have.
int QChartCmColor::directionCode(int index)
{
    static const int codes[4] = {5, 6, 3, 4};
    return index >= 0 && index < 4 ? codes[index] : -1;
}

// Builds a fresh chart from the members and the pattern combo; the caller owns it. The direction
// comes from m_direction, not from the combo, so setDirection has to run first if the combo has
// changed.
ChartItem *QChartCmColor::buildPreview() const
{
    auto *chart = new ChartItem;
    auto *frame = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    frame->setPattern(1);
    frame->setBackColor(m_body);
    frame->setLineType(0);
    // Below the bar, which gets 2, so that the background does not cover it.
    frame->setZValue(1);
    frame->setName(QStringLiteral("mFramRect"));
    frame->setFlag(QGraphicsItem::ItemIsMovable, true);
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    chart->addToGroup(frame);
    // The bar is drawn where the direction puts it rather than by turning the whole chart:
    // a turn is not streamed, so a placed, saved and reopened chart would lose it.
    QRectF bar(0, 50, 100, 50);
    // The bar fills half of the 100 by 100 frame, starting at the side it grows from. Up (5) keeps
    // the lower half set above, and left (3) takes the right half, from x 50 to 100.
    switch (m_direction) {
    case 6: bar = QRectF(0, 0, 100, 50); break;
    case 3: bar = QRectF(50, 0, 50, 100); break;
    case 4: bar = QRectF(0, 0, 50, 100); break;
    default: break;
    }
    auto *shown = new QRectItem(bar, nullptr);
    shown->setBackColor(m_bar);
    shown->setPattern(m_patterncmbox->currentIndex());
    shown->setFrontColor(m_patternColor);
    shown->setLineType(0);
    shown->setZValue(2);
    shown->setName(tr("mShowRect"));
    shown->setFlag(QGraphicsItem::ItemIsMovable, false);
    shown->setFlag(QGraphicsItem::ItemIsSelectable, false);
    chart->addToGroup(shown);
    chart->nChartType = 0;
    // Set only after an existing chart was loaded, so its replacement keeps the name while a new
    // chart is left without one.
    if (m_named)
        chart->setData(VtlItemData::Name, m_name);
    return chart;
}

void QChartCmColor::showChart(ChartItem *chart)
{
    // Clearing the scene deletes the chart shown so far, so the pointer is reset before the helper
    // gets it; otherwise it would refer to a deleted item.
    m_scene->clear();
    m_shown = nullptr;
    ChartPageParts::showInScene(m_scene, m_shown, chart, true);
}

ChartItem *QChartCmColor::takeShownItem()
{
    // Stops later colour, pattern or direction changes from drawing a new preview once the chart
    // is handed out.
    m_previewBuilt = false;
    return ChartPageParts::takeShown(m_shown, [this] { return buildPreview(); });
}

void QChartCmColor::loadFromItem(ChartItem *chart)
{
    // Off while values are loaded: selecting the pattern or direction would otherwise redraw with
    // half of the old settings.
    m_previewBuilt = false;
    if (!chart) {
        m_direction = 5;
        m_body = QColor(255, 255, 0);
        m_patternColor = QColor(0, 0, 0);
        m_bar = QColor(255, 0, 0);
        // The page has no widgets for these shape values. They are only carried, from here or from
        // the loaded chart, to savePage.
        const qint32 values[6] = {0, 180, 90, 180, 4, 0};
        std::copy(values, values + 6, m_shapeValues);
        m_point1 = QPoint(0, 0);
        m_point2 = QPoint(25, 25);
        m_centerCircle = 0;
        m_circleRadius = 0;
        m_circleColors[0] = ColorText::colorToString(QColor(255, 0, 0));
        m_circleColors[1] = ColorText::colorToString(QColor(255, 255, 255));
        m_circleColors[2].clear();
        m_kept1 = m_kept3 = false;
        m_kept2 = 0;
    } else {
        const CommonChartParams &p = chart->common;
        m_name = VtlItemData::name(chart);
        m_named = true;
        m_bar = ColorText::stringToColor(p.sBarColor);
        m_body = ColorText::stringToColor(p.sBackColor);
        m_patternColor = ColorText::stringToColor(p.sPatternColor);
        DialogKit::selectIndex(m_patterncmbox, p.nPattern);
        m_point1 = p.ptShapeA;
        m_point2 = p.ptShapeB;
        m_centerCircle = p.nShapeA;
        m_circleRadius = p.nShapeB;
        m_circleColors[0] = p.sShapeA;
        m_circleColors[1] = p.sShapeB;
        m_circleColors[2] = p.sShapeC;
        std::copy(p.nShapeValues, p.nShapeValues + 6, m_shapeValues);
        m_kept1 = p.bShapeA;
        m_kept2 = p.nShapeC;
        m_kept3 = p.bShapeB;
        // Searches the table backwards, from stored code to combo index: code 3 selects index 2.
        // An unknown code leaves the combo as it is.
        for (int i = 0; i < 4; ++i) {
            if (directionCode(i) == p.nDirection)
                direct_Combobox->setCurrentIndex(i);
        }
    }
    DialogKit::plainSwatch.show(m_showcolorbtn, m_bar);
    DialogKit::plainSwatch.show(m_backgroudcolorbtn, m_body);
    DialogKit::plainSwatch.show(m_shapecolorbtn, m_patternColor);
    // Run by hand to enable or grey the pattern colour even if the index did not change. As
    // m_previewBuilt is still false, it does not draw; the single redraw follows below.
    on_m_patterncmbox_currentIndexChanged(m_patterncmbox->currentIndex());
    m_previewBuilt = true;
    reDrawBar();
}

bool QChartCmColor::savePage(CommonChartParams *out)
{
    out->sBarColor = ColorText::colorToString(m_bar);
    out->sBackColor = ColorText::colorToString(m_body);
    out->sPatternColor = ColorText::colorToString(m_patternColor);
    out->nPattern = qint16(m_patterncmbox->currentIndex());
    // The number is read from the name of the chart on show. With no chart, or a name that is not
    // a number, it is 0.
    out->nShapeNumber = m_shown ? VtlItemData::name(m_shown).toInt() : 0;
    const int code = directionCode(direct_Combobox->currentIndex());
    // With no direction selected, the record keeps the one it had.
    if (code >= 0)
        out->nDirection = code;
    // The rest goes back as loaded, so that saving from this page does not lose settings it cannot
    // show.
    out->ptShapeA = m_point1;
    out->ptShapeB = m_point2;
    out->nShapeA = m_centerCircle;
    out->nShapeB = m_circleRadius;
    out->sShapeA = m_circleColors[0];
    out->sShapeB = m_circleColors[1];
    out->sShapeC = m_circleColors[2];
    std::copy(m_shapeValues, m_shapeValues + 6, out->nShapeValues);
    out->bShapeA = m_kept1;
    out->nShapeC = m_kept2;
    out->bShapeB = m_kept3;
    return true;
}

// Only sets the member; the caller has to redraw.
void QChartCmColor::setDirection(int index)
{
    const int code = directionCode(index);
    if (code >= 0)
        m_direction = code;
}

void QChartCmColor::reDrawBar()
{
    // Read from the combo at each redraw, so the preview matches the selection whichever change
    // caused it.
    setDirection(direct_Combobox->currentIndex());
    showChart(buildPreview());
}

void QChartCmColor::setshowcolorbtnColor(const QColor &colour)
{
    m_bar = colour;
    DialogKit::plainSwatch.show(m_showcolorbtn, colour);
    // Before the first preview exists, the colour is only stored and shown on the button; the
    // redraw at the end of loadFromItem picks it up.
    if (m_previewBuilt)
        reDrawBar();
}

void QChartCmColor::setbackgroudbtnColor(const QColor &colour)
{
    m_body = colour;
    DialogKit::plainSwatch.show(m_backgroudcolorbtn, colour);
    if (m_previewBuilt)
        reDrawBar();
}

void QChartCmColor::setshapecolorbtnColor(const QColor &colour)
{
    m_patternColor = colour;
    DialogKit::plainSwatch.show(m_shapecolorbtn, colour);
    if (m_previewBuilt)
        reDrawBar();
}

void QChartCmColor::on_m_patterncmbox_currentIndexChanged(int index)
{
    // The first pattern entry uses no pattern colour, so its label and button are greyed.
    label_10->setEnabled(index != 0);
    m_shapecolorbtn->setEnabled(index != 0);
    if (m_constructed && m_previewBuilt)
        reDrawBar();
}

// The index is not needed, since reDrawBar reads the combo itself.
void QChartCmColor::on_direct_Combobox_currentIndexChanged(int)
{
    if (m_constructed && m_previewBuilt)
        reDrawBar();
}
