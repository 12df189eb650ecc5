/*
 * Runs the chart page that edits a ring or arc and redraws its preview as the user changes it. A
 * widget signal reaches a slot, which stores the value in a member and calls rebuild, and that
 * replaces the whole preview chart with one built from the members. loadFromItem fills members and
 * widgets from a chart and savePage writes them into a record. The flag m_ready holds back the
 * value slots while a chart is loaded, so half-loaded state is not drawn. The dialog must call
 * loadFromItem once before it expects a preview, because the constructor builds none.
 */
#include "dialogs/chart/donutdlg.h"

#include "controls/chart/donutringitem.h"
#include "core/globals.h"
#include "dialogs/chart/chartpageparts.h"
#include "dialogs/dialogkit.h"
#include "items/qarcitem.h"
#include "items/vtlitemdata.h"
#include "plc/addresstext.h"
#include "project/project.h"

#include <QComboBox>
#include <QFrame>
#include <QGraphicsScene>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Line type, width and radius edits hold whole numbers; a text that is none reads as 0.
int intOf(const QString &text) { return text.trimmed().toInt(); }

// Clearing first keeps the list at 32 entries if it is filled again.
void fillWidths(QComboBox *combo)
{
    combo->clear();
    for (int i = 1; i <= 32; ++i)
        combo->addItem(QString::number(i));
}

} // namespace

// Widgets come first, then their start values, then the connections, so that setting the start
// values calls no slot. The scene is still empty at the end.
DonutDlg::DonutDlg(Project &project, QWidget *parent) : QWidget(parent), m_project(project)
{
    setObjectName(QStringLiteral("DonutDlg"));
    QHBoxLayout *types = ChartPageParts::typeRadios(this, &m_CommonButton_2, &m_MeterButton_2, &m_DonutBtn);
    auto *line = new QFrame(this);
    line->setObjectName("line");
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    QGroupBox *data = DialogKit::group(this, "groupBox_5", tr("数据属性"));
    // The order of the entries is fixed: the index is saved as the data type code and picks the
    // row in dataTypeRange.
    Date_type = new QComboBox(data);
    Date_type->setObjectName("Date_type");
    Date_type->setAutoFillBackground(false);
    Date_type->addItems({tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"), tr("16位BCD码"),
                         tr("32位BCD码"), tr("32位浮点数")});
    Monitor_Address = new QLineEdit(data);
    Monitor_Address->setObjectName("Monitor_Address");
    Monitor_Address_EntryBtn = new QPushButton(data);
    Monitor_Address_EntryBtn->setObjectName("Monitor_Address_EntryBtn");
    Monitor_Address_EntryBtn->setIcon(QIcon(QStringLiteral(":/addressintput/images/address.bmp")));
    Monitor_Address_EntryBtn->setFocusPolicy(Qt::NoFocus);
    Monitor_Address_EntryBtn->setAutoDefault(true);
    Monitor_Address_EntryBtn->setFlat(true);
    DialogKit::row(data, 0, DialogKit::label(data, "label_26", tr("数据类型：")), Date_type);
    DialogKit::row(data, 1, DialogKit::label(data, "label_25", tr("监控字地址：")), Monitor_Address, Monitor_Address_EntryBtn);

    // The members are passed by address, and rangeRows creates the edits and stores them there.
    // Both are line edits in spite of their names.
    QGroupBox *range = ChartPageParts::rangeRows(this, "groupBox_6", tr("显示范围"),
                                                 {"min_spinBox", "label_30", tr("最小值："), &min_spinBox},
                                                 {"max_spinBox", "label_29", tr("最大值："), &max_spinBox});

    QGroupBox *shape = DialogKit::group(this, "groupBox_3", tr("属性"));
    drawCirclecRadio = new QRadioButton(tr("画圆环"), shape);
    drawCirclecRadio->setObjectName("drawCirclecRadio");
    // Matches the initial true of m_drawCircle, since no slot is connected yet to bring the two
    // together.
    drawCirclecRadio->setChecked(true);
    drawArcRadio = new QRadioButton(tr("画圆弧"), shape);
    drawArcRadio->setObjectName("drawArcRadio");
    LineType = new QComboBox(shape);
    LineType->setObjectName("LineType");
    const QStringList lineTypes = {tr("透明线"), tr("实线"), tr("虚线"), tr("短划线"), tr("点划线"), tr("两点划线")};
    // The index of an entry is the line type code kept in m_lineType, so entries must not be
    // reordered. The icon of entry 0 has a name of its own; the others run from L1 to L5.
    for (int i = 0; i < lineTypes.size(); ++i) {
        const QString icon = i == 0 ? QStringLiteral(":/lineType/images/LineType/0.ico")
                                    : QStringLiteral(":/lineType/images/LineType/L%1.ico").arg(i);
        LineType->addItem(QIcon(icon), lineTypes.at(i));
    }
    LineWidth = new QComboBox(shape);
    LineWidth->setObjectName("LineWidth");
    radiusEdit = new QLineEdit(shape);
    radiusEdit->setObjectName("radiusEdit");
    radiusStarAngle = new QLineEdit(shape);
    radiusStarAngle->setObjectName("radiusStarAngle");
    radiusAngle = new QLineEdit(shape);
    radiusAngle->setObjectName("radiusAngle");
    // The cast holds only while the group's layout is a grid. The two radios share row 0, so the
    // labelled rows start at 1.
    auto *grid = static_cast<QGridLayout *>(shape->layout());
    grid->addWidget(drawCirclecRadio, 0, 0);
    grid->addWidget(drawArcRadio, 0, 1);
    DialogKit::row(shape, 1, DialogKit::label(shape, "label_4", tr("线 型：")), LineType);
    DialogKit::row(shape, 2, DialogKit::label(shape, "label_5", tr("线 宽：")), LineWidth);
    DialogKit::row(shape, 3, DialogKit::label(shape, "radiusLabel", tr("圆环半径")), radiusEdit);
    DialogKit::row(shape, 4, DialogKit::label(shape, "radiusStarAngleLabel", tr("圆弧起始角")), radiusStarAngle);
    DialogKit::row(shape, 5, DialogKit::label(shape, "radiusAngleLabel", tr("圆弧跨度")), radiusAngle);

    QGroupBox *fill = DialogKit::group(this, "groupBox", tr("填充"));
    LineColorBtn = new QPushButton(fill);
    LineColorBtn->setObjectName("LineColorBtn");
    LineColorBtn->setFocusPolicy(Qt::NoFocus);
    Load_LineWid = new QComboBox(fill);
    Load_LineWid->setObjectName("Load_LineWid");
    DialogKit::row(fill, 0, DialogKit::label(fill, "label_6", tr("线颜色：")), LineColorBtn);
    DialogKit::row(fill, 1, DialogKit::label(fill, "label_8", tr("线 宽：")), Load_LineWid);

    QGroupBox *alpha = DialogKit::group(this, "groupBox_4", tr("透明度"));
    m_Alpha = new QSpinBox(alpha);
    m_Alpha->setObjectName("m_Alpha");
    // The maximum has to be raised before the value is set: a QSpinBox stops at 99 by default and
    // would cut 255 down to that.
    m_Alpha->setMaximum(255);
    m_Alpha->setValue(255);
    static_cast<QGridLayout *>(alpha->layout())->addWidget(m_Alpha, 0, 0);

    // These layouts have no parent yet; addLayout hands each one to the layout that encloses it.
    auto *left = new QVBoxLayout;
    left->addWidget(data);
    left->addWidget(range);
    left->addWidget(alpha);
    left->addStretch();
    auto *right = new QVBoxLayout;
    right->addWidget(shape);
    right->addWidget(fill);
    right->addStretch();
    auto *columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(types);
    layout->addWidget(line);
    layout->addLayout(columns);

    // The radio of the page's own type is checked but disabled, so a click can only ask for
    // another type.
    m_DonutBtn->setEnabled(false);
    m_DonutBtn->setChecked(true);
    // Filled before the connections are made, because the first entry added to an empty combo box
    // changes its index and would emit the signal.
    fillWidths(LineWidth);
    fillWidths(Load_LineWid);
    Monitor_Address->setText(AddressText::defaultAddressText(1));
    // As a child of the page, the scene is destroyed with it, along with any chart still inside.
    m_scene = new QGraphicsScene(this);

    // Qt 6 signals, connected by hand: a by-name binding would miss a changed signature silently.
    connect(Date_type, &QComboBox::currentIndexChanged, this, &DonutDlg::on_Date_type_currentIndexChanged);
    connect(Monitor_Address_EntryBtn, &QPushButton::clicked, this, &DonutDlg::on_Monitor_Address_EntryBtn_clicked);
    connect(m_MeterButton_2, &QRadioButton::clicked, this, &DonutDlg::on_m_MeterButton_2_clicked);
    connect(m_CommonButton_2, &QRadioButton::clicked, this, &DonutDlg::on_m_CommonButton_2_clicked);
    connect(m_Alpha, &QSpinBox::valueChanged, this, &DonutDlg::on_m_Alpha_valueChanged);
    connect(radiusStarAngle, &QLineEdit::textChanged, this, &DonutDlg::on_radiusStarAngle_textChanged);
    connect(drawArcRadio, &QRadioButton::clicked, this, &DonutDlg::on_drawArcRadio_clicked);
    connect(drawCirclecRadio, &QRadioButton::clicked, this, &DonutDlg::on_drawCirclecRadio_clicked);
    connect(radiusEdit, &QLineEdit::textChanged, this, &DonutDlg::on_radiusEdit_textChanged);
    connect(LineType, &QComboBox::currentIndexChanged, this, &DonutDlg::on_LineType_currentIndexChanged);
    connect(LineWidth, &QComboBox::currentIndexChanged, this, &DonutDlg::on_LineWidth_currentIndexChanged);
    connect(radiusAngle, &QLineEdit::textChanged, this, &DonutDlg::on_radiusAngle_textChanged);
    connect(LineColorBtn, &QPushButton::clicked, this, &DonutDlg::on_LineColorBtn_clicked);
    // Set last: the slots that test this flag do nothing until the page is complete.
    m_ready = true;
}

// A chart taken with takeShownItem has left the scene by then and lives on.
DonutDlg::~DonutDlg() = default; // the preview goes with its scene

// The code is the row number, so the rows must follow the entries of Date_type. Code 4, for
// example, gives 0 to 9999, and a code such as -1 or 7 gives 0 to 100. The bounds are doubles
// because 4294967295 does not fit an int.
void DonutDlg::dataTypeRange(int dataType, double *minimum, double *maximum)
{
    static const double ranges[7][2] = {{0, 65535},
                                        {0, 4294967295.0},
                                        {-32768, 32767},
                                        {-2147483648.0, 2147483647.0},
                                        {0, 9999},
                                        {0, 99999999},
                                        {-2147483648.0, 2147483647.0}};
    if (dataType < 0 || dataType > 6) {
        *minimum = 0;
        *maximum = 100;
        return;
    }
    *minimum = ranges[dataType][0];
    *maximum = ranges[dataType][1];
}

// Copies what it needs and keeps no pointer to the chart, so the caller may delete it afterwards.
// With null, m_ready stays as it is, so after construction the slots run while the widgets are
// being set.
void DonutDlg::loadFromItem(ChartItem *chart)
{
    if (!chart) {
        // The members are set before the widgets because a changed radius text calls SetLineColor
        // with m_lineColor, which must already be the default red.
        m_lineType = 1;
        m_lineWidth = 2;
        m_fillWidth = 2;
        m_radius = 12;
        m_alpha = 255;
        m_reserved = 1;
        m_drawCircle = true;
        m_lineColor = QColor(255, 0, 0);
        m_frontColor = QColor(0, 0, 0);
        m_backColor = QColor(255, 255, 255);
        radiusEdit->setText(QStringLiteral("12"));
        // The angle members are not assigned in this branch. They follow from the text slots: a
        // change to "360" stores 360 * 16 = 5760 in m_spanAngle.
        radiusAngle->setText(QStringLiteral("360"));
        radiusStarAngle->setText(QStringLiteral("0"));
        LineType->setCurrentIndex(1);
        LineWidth->setCurrentIndex(2);
        Load_LineWid->setCurrentIndex(2);
        DialogKit::plainSwatch.show(LineColorBtn, m_lineColor);
        min_spinBox->setText(QStringLiteral("0"));
        max_spinBox->setText(QStringLiteral("100"));
        drawCirclecRadio->setChecked(true);
        // Setting a value that a widget already holds emits nothing, so this call makes sure that
        // a preview exists in that case too.
        rebuild();
        return;
    }
    m_ready = false; // one rebuild at the end, not one per field
    const DonutParams &p = chart->donut;
    m_name = VtlItemData::name(chart);
    m_loaded = true;
    // The record holds whole degrees and the members sixteenths of a degree, so 90 becomes 1440.
    m_spanAngle = p.nSpanAngle * 16;
    m_startAngle = p.nStartAngle * 16;
    m_lineType = p.nLineType;
    m_lineWidth = p.nLineWidth;
    m_fillWidth = p.nFillWidth;
    // A chart without a valid line colour is shown in red, while an invalid back colour leaves the
    // present one in place.
    m_lineColor = p.lineColor.isValid() ? p.lineColor : QColor(255, 0, 0);
    if (p.backColor.isValid())
        m_backColor = p.backColor;
    m_drawCircle = p.bFullRing;
    m_alpha = p.nAlpha;
    m_reserved = p.nReservedB;
    m_radius = p.nRadius;
    radiusEdit->setText(QString::number(p.nRadius));
    radiusAngle->setText(QString::number(p.nSpanAngle));
    radiusStarAngle->setText(QString::number(p.nStartAngle));
    DialogKit::plainSwatch.show(LineColorBtn, m_lineColor);
    m_Alpha->setValue(qBound(0, int(p.nAlpha), 255));
    DialogKit::selectIndex(LineType, p.nLineType);
    DialogKit::selectIndex(LineWidth, p.nLineWidth);
    DialogKit::selectIndex(Load_LineWid, p.nFillWidth);
    Monitor_Address->setText(p.sMonitorAddr);
    m_address = p.addrMonitor;
    // The flag must be back on before the data type is set, or the slot would return without
    // putting the range on the edits.
    m_ready = true;
    // The data type's range goes on the range edits, also when the index does not change.
    if (Date_type->currentIndex() == p.nDataType)
        on_Date_type_currentIndexChanged(p.nDataType);
    else
        DialogKit::selectIndex(Date_type, p.nDataType);
    // The limits are written after the range step because that step clamps whatever text the edits
    // hold. Set earlier, a stored limit outside the range could be replaced.
    min_spinBox->setText(QString::number(p.dMin, 'g', 6));
    max_spinBox->setText(QString::number(p.dMax, 'g', 6));
    (m_drawCircle ? drawCirclecRadio : drawArcRadio)->setChecked(true);
    // setChecked emits no clicked signal, so the radio's slot does not run and the preview has to
    // be drawn here.
    rebuild();
}

// Makes a new chart from the members alone and leaves it to the caller, so it serves both the
// preview and a later OK. It reads no widget, which means a slot must store its value before it
// calls rebuild.
ChartItem *DonutDlg::buildPreview() const
{
    auto *chart = new ChartItem;
    // The generic lambda gives both kinds of part the same look, so a setting added here reaches
    // the ring and the arc alike.
    const auto dress = [this](auto *part) {
        part->setName(QStringLiteral("mDonut"));
        part->setPattern(0);
        part->setLineWidth(m_lineWidth);
        part->setLineType(m_lineType);
        part->setFrontColor(m_frontColor);
        part->setBackColor(m_backColor);
        part->setLineColor(m_lineColor);
        part->setAlpha(m_alpha);
        part->setZValue(1);
    };
    // The radius counts only for the ring and the angles only for the arc. Both are kept when the
    // user switches, so the other shape comes back as it was.
    if (m_drawCircle) {
        auto *ring = new DonutRingItem(QRectF(0, 0, 60, 60));
        ring->setRingRadius(m_radius);
        dress(ring);
        chart->addToGroup(ring);
    } else {
        // The arc stays visible: the preview and the placed control show what the panel draws.
        auto *arc = new QArcItem;
        arc->setDrawType(1);
        arc->setRect(QRectF(0, 0, 60, 60));
        // Dividing by 16.0 turns the member back into degrees: 1440 gives 90.
        arc->setStartAngle(m_startAngle / 16.0);
        arc->setSpanAngle(m_spanAngle / 16.0);
        dress(arc);
        chart->addToGroup(arc);
    }
    // 3 is the type code by which QChartDlg recognises a donut chart.
    chart->nChartType = 3;
    if (m_loaded)
        chart->setData(VtlItemData::Name, m_name);
    return chart;
}

// The old preview is deleted on each call, so a pointer obtained from shownItem must not be kept
// across an edit.
void DonutDlg::rebuild() { ChartPageParts::showInScene(m_scene, m_shown, buildPreview(), true); }

// Leaves m_shown null. The next rebuild then adds a chart without deleting one, and a second call
// here builds another from the same members.
ChartItem *DonutDlg::takeShownItem()
{
    return ChartPageParts::takeShown(m_shown, [this] { return buildPreview(); });
}

// The address check is the only step that can refuse, and it comes before p is touched. The writes
// after it cannot fail, so p is either complete or unchanged.
bool DonutDlg::savePage(DonutParams *p)
{
    // The check works on a copy, so a refusal also leaves m_address as it was.
    PlcAddress address = m_address;
    if (!DialogKit::checkAddress(m_project, &address, englishUi ? tr("Monitor word address") : tr("监控字地址"),
                                 Monitor_Address, 1, this))
        return false;
    m_address = address;
    p->sMonitorAddr = Monitor_Address->text();
    p->nDataType = qint16(Date_type->currentIndex());
    p->addrMonitor = address;
    // Back to the whole degrees of the record: 5760 / 16 = 360.
    p->nSpanAngle = m_spanAngle / 16;
    p->nStartAngle = m_startAngle / 16;
    p->nRadius = m_radius;
    p->nLineType = m_lineType;
    p->nLineWidth = m_lineWidth;
    // No slot follows Load_LineWid, so its index is read here.
    p->nFillWidth = Load_LineWid->currentIndex();
    p->lineColor = m_lineColor;
    // The opacity goes into the record twice, as the alpha of the line colour and as nAlpha; the
    // two must stay equal.
    p->lineColor.setAlpha(m_alpha);
    p->nAlpha = m_alpha;
    p->bFullRing = m_drawCircle;
    p->nReservedB = m_reserved;
    p->dMin = min_spinBox->text().toDouble();
    p->dMax = max_spinBox->text().toDouble();
    return true;
}

// Puts the radios right after the user left this page by clicking another one. The donut radio has
// to be checked first, because Qt does not let the checked radio of an exclusive set be unchecked
// directly. No clicked signal results, so no page switch follows.
void DonutDlg::setDonutType()
{
    m_DonutBtn->setChecked(true);
    m_DonutBtn->setEnabled(false);
    m_MeterButton_2->setChecked(false);
    m_CommonButton_2->setChecked(false);
}

// loadFromItem also calls this directly when the index stays the same. Max falls back to the upper
// bound and min to the lower, so replaced limits span the full range of the type.
void DonutDlg::on_Date_type_currentIndexChanged(int index)
{
    if (!m_ready)
        return;
    double lo = 0, hi = 100;
    dataTypeRange(index, &lo, &hi);
    // Each edit owns its validator.
    for (QLineEdit *edit : {min_spinBox, max_spinBox})
        DialogKit::setRangeValidator(edit, lo, hi, {edit});
    DialogKit::clampText(max_spinBox, lo, hi, hi);
    DialogKit::clampText(min_spinBox, lo, hi, lo);
}

// The dialog edits a copy, so a cancelled entry changes nothing. The preview does not show the
// address and needs no redraw.
void DonutDlg::on_Monitor_Address_EntryBtn_clicked()
{
    PlcAddress scratch = m_address;
    if (DialogKit::enterAddress(&scratch, 1, this, Monitor_Address))
        m_address = scratch;
}

// The page does not switch itself; QChartDlg listens to these signals and swaps the tabs.
void DonutDlg::on_m_MeterButton_2_clicked() { emit meterclick(); }
void DonutDlg::on_m_CommonButton_2_clicked() { emit commonclick(); }

void DonutDlg::on_m_Alpha_valueChanged(int value)
{
    if (!m_ready)
        return;
    m_alpha = value;
    rebuild();
}

void DonutDlg::on_LineType_currentIndexChanged(int index)
{
    if (!m_ready)
        return;
    m_lineType = index;
    rebuild();
}

void DonutDlg::on_LineWidth_currentIndexChanged(int index)
{
    if (!m_ready)
        return;
    m_lineWidth = index;
    rebuild();
}

// Unlike the start angle and the radius, an empty text counts here and gives a span of 0. A text
// of "90" is stored as 1440.
void DonutDlg::on_radiusAngle_textChanged(const QString &text)
{
    if (!m_ready)
        return;
    m_spanAngle = intOf(text) * 16;
    rebuild();
}

// An empty text is ignored, so the last angle stays in use while the user clears the edit to type
// a new one.
void DonutDlg::on_radiusStarAngle_textChanged(const QString &text)
{
    if (!m_ready || text.isEmpty())
        return;
    m_startAngle = intOf(text) * 16;
    rebuild();
}

void DonutDlg::on_radiusEdit_textChanged(const QString &text)
{
    if (!m_ready || text.isEmpty())
        return;
    m_radius = intOf(text);
    // Goes through SetLineColor with the colour unchanged, which refreshes the button and redraws
    // the preview.
    SetLineColor(m_lineColor);
}

// Needs no m_ready test: clicked comes from the user and not from setChecked, so loading a chart
// cannot trigger it.
void DonutDlg::on_drawCirclecRadio_clicked(bool checked)
{
    if (checked)
        m_drawCircle = true;
    rebuild();
}

void DonutDlg::on_drawArcRadio_clicked(bool checked)
{
    if (checked)
        m_drawCircle = false;
    rebuild();
}

// The member has to be set before rebuild, which reads the colour from there.
void DonutDlg::SetLineColor(const QColor &colour)
{
    DialogKit::plainSwatch.show(LineColorBtn, colour);
    m_lineColor = colour;
    rebuild();
}

void DonutDlg::on_LineColorBtn_clicked()
{
    // The chooser starts from the colour in the button's palette, and SetLineColor runs only if a
    // colour was chosen.
    ChartPageParts::chooseColour(this, LineColorBtn->palette().color(QPalette::Window),
                                 [this](const QColor &c) { SetLineColor(c); });
}
