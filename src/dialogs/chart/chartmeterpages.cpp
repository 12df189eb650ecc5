/*
 * Two pages of a chart dialog for the meter type: one edits address, data type, direction and
 * range and draws the meter, the other edits colours, pointer, shape and scale divisions. The
 * first page keeps a MeterDrawInfo; its slots write into it and call OnReDrawMeter, which builds a
 * whole new chart item for the preview scene. The second page draws nothing: it stores its values
 * and emits signals, after which a receiver can read its getters and text fields. Both pages use
 * m_loaded to keep signals raised while a record is being loaded from acting as user edits. On
 * saving, each page fills its part of the same MeterParams.
 */
#include "dialogs/chart/chartmeterpages.h"

#include "core/colortext.h"
#include "core/globals.h"
#include "dialogs/dialogkit.h"
#include "dialogs/chart/chartpageparts.h"
#include "dialogs/chart/donutdlg.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qpolygonitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTransform>
#include <QVBoxLayout>

#include <cmath>


namespace {

// Turns scale angles into radians for cos and sin; the pointer and the labels are turned in
// degrees instead.
const double kPi = 3.1415926;

QColor colourOfChartmeterpages(const QString &text) { return ColorText::stringToColor(text); }

// The returned line has no parent, so the caller must put it into a group or delete it. The z
// value orders it among the other parts of that group.
QLineItem *lineItem(const QPointF &from, const QPointF &to, const QColor &colour, int z, const QString &name)
{
    QPainterPath path;
    path.moveTo(from);
    path.lineTo(to);
    auto *line = new QLineItem(path, nullptr);
    line->setLineColor(colour);
    line->setZValue(z);
    line->setName(name);
    return line;
}

// The pointer, drawn upright and turned clockwise about the dial centre by degrees. The turn
// goes into the points: a rotation of the part would be lost when the project is saved.
QGraphicsItem *pointerItem(int type, double degrees, const QColor &colour)
{
    // QTransform applies the last added step first: a point is moved so that the centre (30, 30)
    // lies at the origin, turned, then moved back. With y pointing down, positive degrees turn
    // clockwise, so the tip (30, 5) turned by 90 lands at (55, 30).
    QTransform turn;
    turn.translate(30, 30);
    turn.rotate(degrees);
    turn.translate(-30, -30);
    // The cases follow the entry order of m_PointTypecbBox on the colour page: thin line, thick
    // line, diamond, triangle. An entry added or moved there needs the same change here.
    switch (type) {
    case 0:
    case 1: {
        QLineItem *line = lineItem(turn.map(QPointF(30, 30)), turn.map(QPointF(30, type == 0 ? 5 : 10)), colour, 6,
                                   QStringLiteral("Pointer"));
        if (type == 1)
            line->setLineWidth(3);
        return line;
    }
    case 2:
    case 3: {
        const QPolygonF upright = type == 2 ? QPolygonF({QPointF(30, 30), QPointF(27, 22), QPointF(30, 5), QPointF(33, 22)})
                                            : QPolygonF({QPointF(28, 30), QPointF(30, 5), QPointF(32, 30)});
        auto *polygon = new QPolygonItem(turn.map(upright));
        polygon->setLineType(0);
        polygon->setBackColor(colour);
        polygon->setZValue(3);
        polygon->setName(QStringLiteral("Pointer"));
        return polygon;
    }
    // An unknown type gives no pointer at all; OnDrawMeter tests for null before adding it to the
    // group.
    default: return nullptr;
    }
}

// Point at the given radius around the centre (30, 30), angle in radians. Angle 0 is the left end,
// 90 degrees the top and 180 degrees the right end, so growing angles run clockwise. An upright
// pointer therefore corresponds to 90 degrees, which is why pointer and label turns subtract 90.
QPointF onCircle(double radius, double angle) { return QPointF(30 - radius * std::cos(angle), 30 - radius * std::sin(angle)); }

} // namespace

// ---------------------------------------------------------------- meter page

QChartMeter::QChartMeter(Project &project, QWidget *parent) : QWidget(parent), m_project(project)
{
    setObjectName(QStringLiteral("QChartMeter"));
    resize(660, 428);
    // The widget pointers in the header have no initial value; this helper and the ones below fill
    // them, so they must run before the pointers are used further down.
    QHBoxLayout *types = ChartPageParts::typeRadios(this, &m_CommonButton_2, &m_MeterButton_2, &m_DonutBtn);

    QGroupBox *data = ChartPageParts::monitorGroup(this, "groupBox_3", "datatype_comboBox", &Monitor_Address,
                                                   &Monitor_Address_EntryBtn, &datatype_comboBox);

    QGroupBox *direction = DialogKit::group(this, "groupBox_4", tr("方向"));
    direction_comboBox_2 = DialogKit::named<QComboBox>(direction, "direction_comboBox_2");
    direction_comboBox_2->addItems({tr("顺时针"), tr("逆时针")});
    DialogKit::row(direction, 0, DialogKit::label(direction, "label_6", tr("显示方向：")), direction_comboBox_2);

    QGroupBox *range = ChartPageParts::rangeRows(this, "groupBox", tr("显示范围"),
                                                 {"min_spinBox", "label_30", tr("最小值："), &min_spinBox},
                                                 {"max_spinBox", "label_29", tr("最大值："), &max_spinBox});

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(types);
    layout->addWidget(DialogKit::line(this));
    layout->addWidget(data);
    layout->addWidget(direction);
    layout->addWidget(range);
    layout->addStretch();

    Monitor_Address->setText(AddressText::defaultAddressText(1));
    m_MeterButton_2->setChecked(true);
    m_MeterButton_2->setEnabled(false);
    // The page is the scene's parent, so the scene is deleted along with it.
    m_scene = new QGraphicsScene(this);

    connect(Monitor_Address_EntryBtn, &QPushButton::clicked, this, &QChartMeter::on_Monitor_Address_EntryBtn_clicked);
    connect(datatype_comboBox, &QComboBox::currentIndexChanged, this, &QChartMeter::on_datatype_comboBox_currentIndexChanged);
    connect(direction_comboBox_2, &QComboBox::currentIndexChanged, this,
            &QChartMeter::on_direction_comboBox_2_currentIndexChanged);
    connect(m_CommonButton_2, &QRadioButton::clicked, this, &QChartMeter::on_m_CommonButton_2_clicked);
    connect(m_DonutBtn, &QRadioButton::clicked, this, &QChartMeter::on_m_DonutBtn_clicked);
    // The scale's numbers follow the range as it is typed, in the preview and so in the
    // control that OK hands out.
    for (QLineEdit *edit : {min_spinBox, max_spinBox})
        connect(edit, &QLineEdit::textChanged, this, &QChartMeter::takeRange);
}

// Runs on each text change, including those made by code, hence the m_loaded guard. Text that is
// not a number, such as an empty edit or a lone minus sign, counts as 0. Retyping the same value,
// such as 10 as 10.0, leaves the preview alone.
void QChartMeter::takeRange()
{
    if (!m_loaded)
        return;
    const double lo = min_spinBox->text().toDouble(), hi = max_spinBox->text().toDouble();
    if (lo == meter.dMin && hi == meter.dMax)
        return;
    meter.dMin = lo;
    meter.dMax = hi;
    OnReDrawMeter();
}

// Fills the widgets and the preview data from a chart, or with defaults for null. With m_loaded
// false, the slots triggered by the setters return early, so a half-filled state is not drawn; the
// two slots are then called by hand at the end.
void QChartMeter::Init(ChartItem *chart)
{
    m_loaded = false;
    if (chart) {
        const MeterParams &p = chart->meter;
        meter.sName = VtlItemData::name(chart);
        direction_comboBox_2->setCurrentIndex(0);
        // The record codes clockwise as 8, and any other value is taken as anticlockwise. The
        // preview and the combo box use 0 and 1 instead.
        meter.nDirection = p.nDirection == 8 ? 0 : 1;
        // Hidden sub ticks become a count of 0, which makes OnDrawMeter leave them out.
        meter.nSubScale = p.bShowSubScale ? p.nSubDivisions : 0;
        meter.bShow = p.bShowScaleValues;
        meter.nMeterType = p.nMeterShape;
        meter.nPointerType = p.nPointerType;
        meter.nMainScale = p.nMainDivisions;
        meter.dMax = p.dMax;
        meter.dMin = p.dMin;
        meter.nDialStart = p.nReservedH;
        meter.nDialSpan = p.nReservedI;
        meter.nScaleStart = p.nStartAngle;
        meter.nScaleSpan = p.nSpanAngle;
        // The address's own display text has precedence; the separately stored text is used when
        // that is empty.
        Monitor_Address->setText(p.addrMonitor.sShowAddr.isEmpty() ? p.sMonitorAddr : p.addrMonitor.sShowAddr);
        m_monitor = p.addrMonitor;
        DialogKit::selectIndex(datatype_comboBox, p.nDataType);
        min_spinBox->setText(p.sMin);
        max_spinBox->setText(p.sMax);
        if (p.nDirection != 8)
            direction_comboBox_2->setCurrentIndex(1);
        meter.sPointerColor = p.sDisplayColor;
        meter.sBackColor = p.sBackColor;
        meter.sScaleColor = p.sScaleColor;
    } else {
        min_spinBox->setText(QStringLiteral("0"));
        max_spinBox->setText(QStringLiteral("100"));
        meter = MeterDrawInfo();
        meter.sName = QStringLiteral("001");
        meter.sPointerColor = ColorText::colorToString(QColor(255, 0, 0));
        meter.sBackColor = ColorText::colorToString(QColor(0, 255, 255));
        meter.sScaleColor = ColorText::colorToString(QColor(255, 0, 0));
        direction_comboBox_2->setCurrentIndex(0);
        datatype_comboBox->setCurrentIndex(2);
    }
    m_loaded = true;
    // Must follow m_loaded = true, or the slot would return without limiting the range. It may
    // change the edit texts, so the numbers are read from them afterwards; they replace the dMin
    // and dMax taken from the record. The direction slot comes last and draws the preview with all
    // values in place.
    on_datatype_comboBox_currentIndexChanged(datatype_comboBox->currentIndex());
    meter.dMin = min_spinBox->text().toDouble();
    meter.dMax = max_spinBox->text().toDouble();
    on_direction_comboBox_2_currentIndexChanged(direction_comboBox_2->currentIndex());
}

// Clicking another type's radio leaves that one checked on this page. This puts the mark back on
// the meter radio and keeps it disabled, as the constructor does.
void QChartMeter::setMeterType()
{
    m_MeterButton_2->setChecked(true);
    m_MeterButton_2->setEnabled(false);
}

void QChartMeter::on_Monitor_Address_EntryBtn_clicked()
{
    // The entry works on a copy, so m_monitor changes only when enterAddress answers true.
    PlcAddress scratch = m_monitor;
    if (DialogKit::enterAddress(&scratch, 1, this, Monitor_Address))
        m_monitor = scratch;
}

// Applies the limits of the chosen data type to both range edits. If a text is changed by this,
// its textChanged signal reaches takeRange, which updates the preview, so no redraw is needed
// here. The signal passes the maximum first, then the minimum.
void QChartMeter::on_datatype_comboBox_currentIndexChanged(int index)
{
    if (!m_loaded)
        return;
    double lo = 0, hi = 100;
    DonutDlg::dataTypeRange(index, &lo, &hi);
    DialogKit::setRangeValidator(this, lo, hi, {min_spinBox, max_spinBox});
    DialogKit::clampText(max_spinBox, lo, hi, hi);
    DialogKit::clampText(min_spinBox, lo, hi, lo);
    emit setRange(hi, lo, 1);
}

void QChartMeter::on_direction_comboBox_2_currentIndexChanged(int index)
{
    if (!m_loaded)
        return;
    meter.nDirection = index;
    OnReDrawMeter();
}

bool QChartMeter::MeterGenSave(MeterParams *out)
{
    // The check works on a copy and comes before any write to out, so a refused address leaves
    // both m_monitor and the record as they were.
    PlcAddress address = m_monitor;
    if (!DialogKit::checkAddress(m_project, &address, englishUi ? tr("Write address") : tr("写入地址"), Monitor_Address,
                                 1, this))
        return false;
    m_monitor = address;
    out->addrMonitor = address;
    out->sMonitorAddr = Monitor_Address->text();
    out->nDataType = qint16(datatype_comboBox->currentIndex());
    out->sMin = min_spinBox->text();
    out->sMax = max_spinBox->text();
    out->dMin = out->sMin.toDouble();
    // The main divisions and the show flag come from the preview data here, while MeterColorSave
    // writes the same two fields from its widgets. When both pages save into one record, the later
    // call decides.
    out->nMainDivisions = qint16(meter.nMainScale);
    out->bShowScaleValues = meter.bShow;
    out->dMax = out->sMax.toDouble();
    // The reverse of the coding read in Init: entry 0 is stored as 8, entry 1 as 7.
    out->nDirection = direction_comboBox_2->currentIndex() == 0 ? 8 : 7;
    out->nReservedH = qint16(meter.nDialStart);
    out->nReservedI = qint16(meter.nDialSpan);
    out->nStartAngle = qint16(meter.nScaleStart);
    out->nSpanAngle = qint16(meter.nScaleSpan);
    return true;
}

// Builds a new, unnamed meter in a 60 by 60 box and hands it to the caller. The dial goes straight
// into the chart; hub, pointer, ticks and labels go into an inner group stacked above it. The
// function is static and reads nothing but its argument. The dial shape shows only through the
// start and span angles, as nMeterType is not read.
ChartItem *QChartMeter::OnDrawMeter(const MeterDrawInfo &m)
{
    auto *chart = new ChartItem;
    auto *inner = new QItemGroup;
    const QColor scale = colourOfChartmeterpages(m.sScaleColor);

    auto *dial = new QElipseItem(QRectF(0, 0, 60, 60));
    dial->setName(QStringLiteral("mMeterCircle"));
    dial->setStartAngle(m.nDialStart);
    dial->setSpanAngle(m.nDialSpan);
    dial->setBackColor(colourOfChartmeterpages(m.sBackColor));
    dial->setLineColor(scale);
    dial->setZValue(1);

    auto *hub = new QElipseItem(QRectF(28, 28, 4, 4));
    hub->setBackColor(scale);
    hub->setZValue(2);
    hub->setLineType(0);
    hub->setName(QStringLiteral("mPointerBase"));
    inner->addToGroup(hub);
    chart->addToGroup(dial);

    // The pointer rests on the minimum. Clockwise that is the start of the scale, anticlockwise
    // its end: with start 0 and span 180 the turn is -90, pointing left, or 90, pointing right.
    const double turn = (m.nDirection == 1 ? m.nScaleStart + m.nScaleSpan : m.nScaleStart) - 90;
    if (QGraphicsItem *pointer = pointerItem(m.nPointerType, turn, colourOfChartmeterpages(m.sPointerColor)))
        inner->addToGroup(pointer);

    const int n = m.nMainScale;
    // The flag governs ticks and sub ticks as well as the numbers, so without it only dial, hub
    // and pointer remain. Testing n here also keeps the divisions by n below from dividing by
    // zero.
    if (m.bShow && n > 0) {
        const double w = kPi * m.nScaleSpan / 180;
        const double a0 = kPi * m.nScaleStart / 180;
        const bool full = m.nScaleSpan == 360;
        // On a full circle the last tick would fall on the first, so n ticks are enough. An open
        // scale needs one more to close it: span 180 with n = 4 gives five ticks, at 0, 45, 90,
        // 135 and 180 degrees from the start.
        const int ticks = full ? n : n + 1;
        const double step = (m.dMax - m.dMin) / n;
        auto *values = new QItemGroup;
        for (int i = 0; i < ticks; ++i) {
            // Multiplying before dividing gives tick i its share of the span: with start 90, span
            // 360 and n = 4, tick 1 is at 180 degrees, the right end. Main ticks run from radius
            // 30 to 36, outside the dial.
            const double a = i * w / n + a0;
            inner->addToGroup(lineItem(onCircle(30, a), onCircle(36, a), scale, 4, QStringLiteral("MainLineScal%1").arg(i)));
            // Ticks are laid out clockwise in both directions; anticlockwise only reverses the
            // values. An open scale for 0 to 100 with n = 4 then reads 100, 75, 50, 25, 0.
            const double value = m.nDirection == 1 ? m.dMax - i * step : m.dMin + i * step;
            QString text = QString::asprintf("%.0f", value);
            // The closing label of an open scale shows the range limit itself, with up to six
            // significant digits, instead of a whole number: a maximum of 2.75 reads 2.75, not 3.
            // On a full anticlockwise circle the first tick would get the maximum, but the pointer
            // rests there, so it shows the minimum: 0 to 100 with n = 4 reads 0, 75, 50, 25.
            if (!full && i == ticks - 1)
                text = QString::number(m.nDirection == 1 ? m.dMin : m.dMax, 'g', 6);
            else if (full && m.nDirection == 1 && i == 0)
                text = QString::number(m.dMin, 'g', 6);
            // The box is centred on x = 30 and ends at y = -6, where an upright main tick ends, so
            // turning it about the centre carries the label to the outside of its own tick. The
            // item is a local used for placing; its clone is what enters the group.
            QSimpleTextItem turned(QRectF(20, -26, 20, 20), text);
            turned.setPixelSize(8);
            turned.setTextColor(scale);
            turned.setFrameVisible(false);
            turned.setTransformOriginPoint(30, 30);
            turned.setRotation(double(i) * m.nScaleSpan / n + m.nScaleStart - 90);
            // The clone stands upright on the turned box's bounding rectangle.
            values->addToGroup(turned.Clone());
        }
        inner->addToGroup(values);
        const int s = m.nSubScale;
        // Each main division is split into s parts, and multiples of s are skipped because main
        // ticks stand there. With n = 4 and s = 2, j takes 1, 3, 5 and 7, which on a full circle
        // lie 45, 135, 225 and 315 degrees from the start. Testing s > 0 first also keeps j % s
        // from dividing by zero.
        for (int j = 1; s > 0 && j < s * n; ++j) {
            if (j % s == 0)
                continue;
            const double b = j * w / (n * s) + a0;
            inner->addToGroup(lineItem(onCircle(30, b), onCircle(33, b), scale, 4, QStringLiteral("SubLineScal%1").arg(j)));
        }
    }
    inner->setZValue(3);
    chart->addToGroup(inner);
    chart->nChartType = 2;
    return chart;
}

void QChartMeter::showChart(ChartItem *chart)
{
    // OnDrawMeter leaves the item unnamed, so the name must be set again on each newly built chart
    // before it is shown.
    chart->setData(VtlItemData::Name, meter.sName);
    ChartPageParts::showInScene(m_scene, m_shown, chart, false);
}

void QChartMeter::OnReDrawMeter() { showChart(OnDrawMeter(meter)); }

ChartItem *QChartMeter::takeShownItem()
{
    // The function passed along draws from the current meter values, so a chart it builds has the
    // same look as the preview.
    return ChartPageParts::takeShown(m_shown, [this] { return OnDrawMeter(meter); });
}

// ---------------------------------------------------------------- meter colour page

QChartMeColor::QChartMeColor(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QChartMeColor"));
    resize(607, 281);
    QLabel *pointerLabel = nullptr, *backLabel = nullptr;
    QGroupBox *colours = ChartPageParts::colourRows(this, "groupBox", tr("颜色"),
                                                    {"m_showcolorbtn", "label", tr("显示颜色："), &m_showcolorbtn, &pointerLabel},
                                                    {"m_backcolorbtn", "label_2", tr("背景颜色："), &m_backcolorbtn, &backLabel});

    QGroupBox *other = DialogKit::group(this, "groupBox_2", tr("其他"));
    m_PointTypecbBox = DialogKit::named<QComboBox>(other, "m_PointTypecbBox");
    // The entry index is itself the stored pointer type and selects the case in pointerItem, so
    // the order is part of the record's meaning. The same holds for the shape list below, whose
    // index is stored as nMeterShape.
    m_PointTypecbBox->addItems({tr("细直线"), tr("粗直线"), tr("菱形"), tr("三角形")});
    m_load_shape = DialogKit::named<QComboBox>(other, "m_load_shape");
    m_load_shape->addItems({tr("半圆指针向上"), tr("全圆指针向上"), tr("全圆指针向下"), tr("四分之三圆指针向上")});
    QLabel *typeLabel = DialogKit::label(other, "m_PointTypelabel", tr("指针类型："));
    QLabel *shapeLabel = DialogKit::label(other, "m_PointTypelabel_2", tr("形状："));
    DialogKit::row(other, 0, typeLabel, m_PointTypecbBox);
    DialogKit::row(other, 1, shapeLabel, m_load_shape);
    for (QLabel *l : {pointerLabel, backLabel, typeLabel, shapeLabel})
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    m_ScaleColorBtn = DialogKit::named<QPushButton>(this, "m_ScaleColorBtn");
    QGroupBox *mainScale = DialogKit::group(this, "groupBox_3", tr("显示主刻度"));
    m_mainScaleSpBox = DialogKit::named<QSpinBox>(mainScale, "m_mainScaleSpBox");
    m_mainScaleSpBox->setRange(2, 20);
    m_ShowScalevalueCkBox = new QCheckBox(tr("显示刻度值"), mainScale);
    m_ShowScalevalueCkBox->setObjectName("m_ShowScalevalueCkBox");
    m_ShowScalevalueCkBox->setChecked(true);
    DialogKit::row(mainScale, 0, DialogKit::label(mainScale, "label_4", tr("主刻度分割数：")), m_mainScaleSpBox);
    // The cast is valid only while the group's layout is a QGridLayout. The check box takes row 1
    // across both columns, below the spin box row.
    static_cast<QGridLayout *>(mainScale->layout())->addWidget(m_ShowScalevalueCkBox, 1, 0, 1, 2);
    m_SubSgroupBox = DialogKit::group(this, "m_SubSgroupBox", tr("显示次刻度"));
    m_SubSgroupBox->setCheckable(true);
    m_SubSgroupBox->setChecked(true);
    m_subScaleSpinBox = DialogKit::named<QSpinBox>(m_SubSgroupBox, "m_subScaleSpinBox");
    // The count cannot be set to 0 here; having no sub ticks is expressed by unchecking the group
    // box, which subScaleCount reports as 0.
    m_subScaleSpinBox->setRange(2, 5);
    DialogKit::row(m_SubSgroupBox, 0, DialogKit::label(m_SubSgroupBox, "label_5", tr("次刻度分割数：")), m_subScaleSpinBox);

    auto *scaleRow = new QHBoxLayout;
    scaleRow->addWidget(DialogKit::label(this, "label_3", tr("标尺颜色：")));
    scaleRow->addWidget(m_ScaleColorBtn);
    scaleRow->addStretch();
    auto *top = new QHBoxLayout;
    top->addWidget(colours);
    top->addWidget(other);
    auto *scales = new QHBoxLayout;
    scales->addWidget(mainScale);
    scales->addWidget(m_SubSgroupBox);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(scaleRow);
    layout->addLayout(scales);
    layout->addStretch();

    // The buttons get the address of the colour member together with a setter. The setters also
    // refresh the swatch and raise the signal, so a colour change has to go through them.
    ChartPageParts::colourButton(m_showcolorbtn, this, &m_pointer, [this](const QColor &c) { setshowcolorbtnColor(c); });
    ChartPageParts::colourButton(m_backcolorbtn, this, &m_back, [this](const QColor &c) { setbackcolorbtnColor(c); });
    ChartPageParts::colourButton(m_ScaleColorBtn, this, &m_scale, [this](const QColor &c) { setScalebtnColor(c); });
    connect(m_PointTypecbBox, &QComboBox::currentIndexChanged, this, &QChartMeColor::on_m_PointTypecbBox_currentIndexChanged);
    connect(m_load_shape, &QComboBox::currentIndexChanged, this, &QChartMeColor::on_m_load_shape_currentIndexChanged);
    // For the check box and the checkable group, clicked is used, which setChecked does not raise.
    // The combo and spin box signals do fire when code sets a value, so their slots depend on
    // m_loaded to stay quiet during a load.
    connect(m_ShowScalevalueCkBox, &QCheckBox::clicked, this, &QChartMeColor::on_m_ShowScalevalueCkBox_clicked);
    connect(m_mainScaleSpBox, &QSpinBox::valueChanged, this, &QChartMeColor::on_m_mainScaleSpBox_valueChanged);
    connect(m_subScaleSpinBox, &QSpinBox::valueChanged, this, &QChartMeColor::on_m_subScaleSpinBox_valueChanged);
    connect(m_SubSgroupBox, &QGroupBox::clicked, this, &QChartMeColor::on_m_SubSgroupBox_clicked);
}

void QChartMeColor::loadFromItem(ChartItem *chart)
{
    // Holds back this page's signals until all values are in, so that no receiver reads a mix of
    // old and new settings.
    m_loaded = false;
    if (chart) {
        const MeterParams &p = chart->meter;
        sName = VtlItemData::name(chart);
        m_pointer = colourOfChartmeterpages(p.sDisplayColor);
        m_back = colourOfChartmeterpages(p.sBackColor);
        backColorText = p.sBackColor;
        pointerColorText = p.sDisplayColor;
        DialogKit::selectIndex(m_PointTypecbBox, p.nPointerType);
        pointerType = p.nPointerType;
        DialogKit::selectIndex(m_load_shape, p.nMeterShape);
        meterType = p.nMeterShape;
        m_ShowScalevalueCkBox->setChecked(p.bShowScaleValues);
        // The spin boxes pull a value into their range: a record with 30 main divisions shows 20,
        // one with 0 sub divisions shows 2, and saving writes the number shown.
        m_mainScaleSpBox->setValue(p.nMainDivisions);
        m_subScaleSpinBox->setValue(p.nSubDivisions);
        m_scale = colourOfChartmeterpages(p.sScaleColor);
        m_SubSgroupBox->setChecked(p.bShowSubScale);
    } else {
        sName = QStringLiteral("001");
        m_pointer = QColor(255, 0, 0);
        m_back = QColor(0, 255, 255);
        m_scale = QColor(255, 0, 0);
        pointerColorText = ColorText::colorToString(m_pointer);
        backColorText = ColorText::colorToString(m_back);
        m_mainScaleSpBox->setValue(4);
        m_subScaleSpinBox->setValue(2);
        m_load_shape->setCurrentIndex(1);
        m_PointTypecbBox->setCurrentIndex(1);
        // The shape slot returns early during a load, so meterType must be set by hand. The
        // pointer slot stores its index even then, so pointerType follows the combo box.
        meterType = 1;
    }
    DialogKit::plainSwatch.show(m_showcolorbtn, m_pointer);
    DialogKit::plainSwatch.show(m_backcolorbtn, m_back);
    DialogKit::plainSwatch.show(m_ScaleColorBtn, m_scale);
    m_loaded = true;
}

// Writes this page's part of the record; there is nothing to check, so it answers true in every
// case. The sub division count is stored even when sub ticks are off, so it is still there when
// they are switched on again.
bool QChartMeColor::MeterColorSave(MeterParams *out)
{
    out->sDisplayColor = ColorText::colorToString(m_pointer);
    out->sBackColor = ColorText::colorToString(m_back);
    out->nPointerType = m_PointTypecbBox->currentIndex();
    out->bShowScaleValues = m_ShowScalevalueCkBox->isChecked();
    out->nMainDivisions = qint16(m_mainScaleSpBox->value());
    out->nSubDivisions = qint16(m_subScaleSpinBox->value());
    out->sScaleColor = ColorText::colorToString(m_scale);
    out->bShowSubScale = m_SubSgroupBox->isChecked();
    out->nMeterShape = m_load_shape->currentIndex();
    return true;
}

bool QChartMeColor::isShowScaleChecked() const { return m_ShowScalevalueCkBox->isChecked(); }
int QChartMeColor::mainScaleCount() const { return m_mainScaleSpBox->value(); }
int QChartMeColor::subScaleCount() const { return m_SubSgroupBox->isChecked() ? m_subScaleSpinBox->value() : 0; }
QString QChartMeColor::scaleColorText() const { return ColorText::colorToString(m_scale); }

void QChartMeColor::setshowcolorbtnColor(const QColor &colour)
{
    m_pointer = colour;
    // The text is brought up to date before the signal goes out, because a receiver connected
    // directly runs inside the emit and can read pointerColorText at once.
    pointerColorText = ColorText::colorToString(colour);
    DialogKit::plainSwatch.show(m_showcolorbtn, colour);
    if (m_loaded)
        emit SetMeterPointColor();
}

void QChartMeColor::setbackcolorbtnColor(const QColor &colour)
{
    m_back = colour;
    backColorText = ColorText::colorToString(colour);
    DialogKit::plainSwatch.show(m_backcolorbtn, colour);
    if (m_loaded)
        emit SetMeterBackColor();
}

void QChartMeColor::setScalebtnColor(const QColor &colour)
{
    // The scale colour has no text field of its own; scaleColorText makes the text from m_scale on
    // request.
    m_scale = colour;
    DialogKit::plainSwatch.show(m_ScaleColorBtn, colour);
    changed();
}

void QChartMeColor::on_m_PointTypecbBox_currentIndexChanged(int index)
{
    // Stored even while loading, so pointerType keeps in step with the combo box; only the signal
    // waits for m_loaded.
    pointerType = index;
    changed();
}

void QChartMeColor::on_m_load_shape_currentIndexChanged(int index)
{
    if (!m_loaded)
        return;
    meterType = index;
    // The redraw signal goes first, then the two setters send the unchanged back and pointer
    // colours again. One change of shape thus raises three signals, and the colours arrive after
    // the redraw. meterType must already hold the new index by then.
    emit reDrawMeter();
    setbackcolorbtnColor(m_back);
    setshowcolorbtnColor(m_pointer);
}

// The new values are not passed on: scalechange has no arguments, and a receiver asks
// isShowScaleChecked, mainScaleCount and subScaleCount for the current state.
void QChartMeColor::on_m_ShowScalevalueCkBox_clicked(bool) { changed(); }
void QChartMeColor::on_m_mainScaleSpBox_valueChanged(int) { changed(); }
void QChartMeColor::on_m_subScaleSpinBox_valueChanged(int) { changed(); }
void QChartMeColor::on_m_SubSgroupBox_clicked(bool) { changed(); }
