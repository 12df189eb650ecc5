/*
 * Builds a table drawing from the settings on a page and shows it in a preview scene; the
 * previewed table is also the result of the dialog. Changes to counts, visibility, alpha and line
 * colour rebuild the whole table, while border, line type and back colour are set on the existing
 * one through m_pEditor. Both ways depend on the child names mRect, HLine1, VLine1 and so on. On
 * OK, Table calls savePage to put the attributes on the item, stamps its data and lets takeResult
 * move it out.
 */
#include "dialogs/shapes/tabledlg.h"

#include "controls/table/tableitem.h"
#include "core/colortext.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "dialogs/dialogkit.h"
#include "items/itempropertyeditor.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/vtlitemdata.h"
#include "ui_tabledlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QPainterPath>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include "format/itemkinds.h"

namespace {
// Side of the square preview table in scene units; rows and columns share it out.
constexpr double kSide = 160.0;

// Spreads stored positions over the preview's side, first to last.
void normalise(QList<double> &positions)
{
    // The list must not be empty. Positions 10, 30, 50 become 0, 80, 160. Running it again on the
    // result changes nothing, so each rebuild may call it.
    const double a = positions.first(), b = positions.last();
    // All positions coincide or the ends do: there is no span to divide by, and the list stays as
    // it is.
    if (b == a)
        return;
    for (double &v : positions)
        v = (v - a) * kSide / (b - a);
}
} // namespace

TableDlg::TableDlg(QWidget *parent) : QWidget(parent), ui(new Ui::TableDlg)
{
    ui->setupUi(this);
    m_pPreviewScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pPreviewScene);
}

TableDlg::~TableDlg()
{
    // The editor is a plain pointer with no parent given, so it is deleted by hand. The scene is a
    // child of the page and deletes the table if nobody took it.
    delete m_pEditor;
    delete ui;
}

// For a new table. Row and column counts and alpha are not set here, so they keep what the form
// gives them. It expects an empty scene, because rebuildPreview adds a table without removing an
// earlier one.
void TableDlg::initDefaults()
{
    m_bReady = false;
    DialogKit::shapeSwatch.show(ui->m_backcolorbtn, QColor(224, 224, 224));
    DialogKit::shapeSwatch.show(ui->m_bordercolorbtn, Qt::black);
    DialogKit::shapeSwatch.show(ui->m_linecolorbtn, Qt::black);
    ui->m_bordercheck->setChecked(true);
    ui->m_borderlable->setVisible(true);
    ui->m_bordercolorbtn->setVisible(true);
    ui->m_linetypecmb->setCurrentIndex(1);
    ui->m_hcheck->setChecked(true);
    ui->m_vcheck->setChecked(true);
    rebuildPreview();
    m_bReady = true;
}

// Reads the line positions and attributes of an existing table and builds a new preview from them;
// the item itself is not changed. Null, or an item of another type, gives the defaults.
void TableDlg::loadFromItem(QGraphicsItem *item)
{
    auto *table = dynamic_cast<QTableItem *>(item);
    if (!table) {
        initDefaults();
        return;
    }
    // Holds back the handlers, so setting the spin boxes one by one does not rebuild the table
    // from half of the values.
    m_bReady = false;
    const QRectF bounds = table->sceneBoundingRect();
    // Each list ends up as first edge, lines in order, last edge. A table with 3 columns gives
    // left, 2 lines and right, so 4 positions, which is the columns + 1 that rebuildPreview tests
    // for.
    m_vLinePos = {bounds.left()};
    m_hLinePos = {bounds.top()};
    for (QGraphicsItem *child : table->childItems()) {
        const QPointF corner = child->scenePos() + child->boundingRect().topLeft();
        const QString name = VtlItemData::name(child);
        if (name.contains(QLatin1String("VLine")))
            m_vLinePos << corner.x();
        if (name.contains(QLatin1String("HLine")))
            m_hLinePos << corner.y();
    }
    // Children need not come in order of position, while rebuildPreview takes the i-th entry for
    // line i.
    std::sort(m_vLinePos.begin(), m_vLinePos.end());
    std::sort(m_hLinePos.begin(), m_hLinePos.end());
    m_vLinePos << bounds.left() + bounds.width();
    m_hLinePos << bounds.top() + bounds.height();

    const TableAttributes &a = table->attributes();
    DialogKit::shapeSwatch.show(ui->m_backcolorbtn, a.backColor);
    DialogKit::shapeSwatch.show(ui->m_bordercolorbtn, a.borderColor);
    DialogKit::shapeSwatch.show(ui->m_linecolorbtn, a.lineColor);
    ui->m_bordercheck->setChecked(a.bBorder);
    ui->m_hnumberspin->setValue(a.nHCount);
    ui->m_Vnumberspin->setValue(a.nVCount);
    ui->m_hcheck->setChecked(a.bHLines);
    ui->m_vcheck->setChecked(a.bVLines);
    DialogKit::selectValue(ui->m_linetypecmb, a.nLineType);
    ui->m_TransparentspBox->setValue(a.nAlpha);
    rebuildPreview();
    // setChecked emits no clicked, so the handler is called directly to show or hide the border
    // controls. It runs after rebuildPreview because it also writes to the editor of the new
    // table.
    on_m_bordercheck_clicked();
    m_bReady = true;
}

// Builds a complete table from the widgets and makes it m_pTable. It does not clear the scene;
// clearAndRebuild does that for later changes.
void TableDlg::rebuildPreview()
{
    const QColor back = DialogKit::shapeSwatch.colour(ui->m_backcolorbtn);
    const QColor border = DialogKit::shapeSwatch.colour(ui->m_bordercolorbtn);
    const QColor line = DialogKit::shapeSwatch.colour(ui->m_linecolorbtn);
    const int rows = ui->m_hnumberspin->value();
    const int columns = ui->m_Vnumberspin->value();
    const bool frame = ui->m_bordercheck->isChecked();
    const bool hLines = ui->m_hcheck->isChecked();
    const bool vLines = ui->m_vcheck->isChecked();
    const int lineType = DialogKit::currentValue(ui->m_linetypecmb, 1);
    const int alpha = ui->m_TransparentspBox->value();

    auto *table = new QTableItem;
    // The test avoids dividing by a count of 0. With 4 rows the step is 40 and the lines lie at
    // 40, 80 and 120.
    const double rowStep = rows ? kSide / rows : 0, columnStep = columns ? kSide / columns : 0;

    auto *rect = new QRectItem(QRectF(0, 0, kSide, kSide), nullptr);
    rect->setBackColor(back);
    // The name is a key: the handlers address this rectangle as mRect.LineType, mRect.LineColor
    // and so on.
    rect->setName(QStringLiteral("mRect"));
    rect->setAlpha(alpha);
    table->addToGroup(rect);
    if (frame) {
        rect->setLineType(1);
        rect->setLineColor(border);
    } else {
        rect->setLineType(0);
    }

    // The lines of an edited table keep their proportions while both counts stay as loaded.
    const bool stored = m_vLinePos.size() == columns + 1 && m_hLinePos.size() == rows + 1;
    if (stored) {
        normalise(m_vLinePos);
        normalise(m_hLinePos);
    }
    auto yAt = [&](int i) { return stored ? m_hLinePos.at(i) : i * rowStep; };
    auto xAt = [&](int i) { return stored ? m_vLinePos.at(i) : i * columnStep; };
    if (hLines && rows > 1) {
        // Only the inner lines are drawn, one fewer than there are rows; the outer edges belong to
        // mRect.
        for (int i = 1; i < rows; ++i) {
            QPainterPath path(QPointF(0, yAt(i)));
            path.lineTo(kSide, yAt(i));
            auto *l = new QLineItem(path, nullptr);
            l->setLineColor(line);
            l->setLineType(lineType);
            // Numbered from 1 without gaps, as the line type handler counts through them.
            // loadFromItem also finds the lines by this name.
            l->setName(QStringLiteral("HLine%1").arg(i));
            table->addToGroup(l);
        }
    }
    if (vLines && columns > 1) {
        for (int i = 1; i < columns; ++i) {
            QPainterPath path(QPointF(xAt(i), 0));
            path.lineTo(xAt(i), kSide);
            auto *l = new QLineItem(path, nullptr);
            l->setLineColor(line);
            l->setLineType(lineType);
            l->setName(QStringLiteral("VLine%1").arg(i));
            table->addToGroup(l);
        }
    }
    m_pPreviewScene->addItem(table);
    table->setFlag(QGraphicsItem::ItemIsSelectable, false);
    table->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_pTable = table;
    // An editor belongs to one table, so it is replaced together with it.
    delete m_pEditor;
    m_pEditor = new ItemPropertyEditor(table);
}

// Does nothing while the page is loading. Otherwise clear() deletes the old table, and m_pTable is
// reset so that it does not point to it.
void TableDlg::clearAndRebuild()
{
    if (!m_bReady)
        return;
    m_pPreviewScene->clear();
    m_pTable = nullptr;
    rebuildPreview();
}

// Puts the settings on the previewed table and returns false when there is none, for instance
// after takeResult.
bool TableDlg::savePage()
{
    if (!m_pTable)
        return false;
    TableAttributes a;
    a.nHCount = qint16(ui->m_hnumberspin->value());
    a.nVCount = qint16(ui->m_Vnumberspin->value());
    a.bBorder = ui->m_bordercheck->isChecked();
    a.bHLines = ui->m_hcheck->isChecked();
    a.bVLines = ui->m_vcheck->isChecked();
    a.backColor = DialogKit::shapeSwatch.colour(ui->m_backcolorbtn);
    a.borderColor = DialogKit::shapeSwatch.colour(ui->m_bordercolorbtn);
    a.lineColor = DialogKit::shapeSwatch.colour(ui->m_linecolorbtn);
    a.nLineType = qint16(DialogKit::currentValue(ui->m_linetypecmb, 1));
    a.nAlpha = qint16(ui->m_TransparentspBox->value());
    // The counts are always stored as not dynamic, with default addresses, whatever the loaded
    // table had.
    a.bHDynamic = false;
    a.hAddr = TableAttributes::defaultWordAddress();
    a.bVDynamic = false;
    a.vAddr = TableAttributes::defaultWordAddress();
    m_pTable->setAttributes(a);
    return true;
}

void TableDlg::on_m_hnumberspin_valueChanged(int) { clearAndRebuild(); }
void TableDlg::on_m_Vnumberspin_valueChanged(int) { clearAndRebuild(); }
void TableDlg::on_m_hcheck_clicked(bool) { clearAndRebuild(); }
void TableDlg::on_m_vcheck_clicked(bool) { clearAndRebuild(); }
void TableDlg::on_m_TransparentspBox_valueChanged(int) { clearAndRebuild(); }

void TableDlg::on_m_bordercheck_clicked()
{
    const bool on = ui->m_bordercheck->isChecked();
    ui->m_borderlable->setVisible(on);
    ui->m_bordercolorbtn->setVisible(on);
    if (!m_pEditor)
        return;
    // Changes the existing rectangle instead of rebuilding. The colour is sent along when the
    // border comes on, since a table built without a frame was given no border colour.
    if (on) {
        m_pEditor->setProperty(QStringLiteral("mRect.LineType"), 1);
        m_pEditor->setProperty(QStringLiteral("mRect.LineColor"),
                               ColorText::colorToString(DialogKit::shapeSwatch.colour(ui->m_bordercolorbtn)));
    } else {
        m_pEditor->setProperty(QStringLiteral("mRect.LineType"), 0);
    }
}

void TableDlg::on_m_linetypecmb_currentIndexChanged(int index)
{
    if (!m_bReady || !m_pEditor || index < 0)
        return;
    const int code = DialogKit::entryValue(ui->m_linetypecmb, index);
    for (int i = 1; i < ui->m_hnumberspin->value(); ++i)
        m_pEditor->setProperty(QStringLiteral("HLine%1.LineType").arg(i), code);
    for (int i = 1; i < ui->m_Vnumberspin->value(); ++i)
        m_pEditor->setProperty(QStringLiteral("VLine%1.LineType").arg(i), code);
}

void TableDlg::on_m_linecolorbtn_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->m_linecolorbtn, &c))
        OnSetLineColor(c);
}

void TableDlg::on_m_bordercolorbtn_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->m_bordercolorbtn, &c))
        OnSetBorderColor(c);
}

void TableDlg::on_m_backcolorbtn_clicked()
{
    QColor c;
    if (DialogKit::shapeSwatch.choose(ui->m_backcolorbtn, &c))
        OnSetBackColor(c);
}

// The colour applies to all inner lines, so the table is rebuilt with the colour read from the
// button.
void TableDlg::OnSetLineColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->m_linecolorbtn, colour);
    clearAndRebuild();
}

void TableDlg::OnSetBorderColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->m_bordercolorbtn, colour);
    if (m_pEditor)
        m_pEditor->setProperty(QStringLiteral("mRect.LineColor"), ColorText::colorToString(colour));
}

void TableDlg::OnSetBackColor(const QColor &colour)
{
    DialogKit::shapeSwatch.show(ui->m_backcolorbtn, colour);
    if (!m_pEditor)
        return;
    m_pEditor->setProperty(QStringLiteral("mRect.BackColor"), ColorText::colorToString(colour));
    // Written again after the colour, so the rectangle ends up with the alpha of the spin box,
    // which is kept apart from the colour.
    m_pEditor->setProperty(QStringLiteral("mRect.Alpha"), ui->m_TransparentspBox->value());
}

Table::Table(QGraphicsItem *item, QWidget *parent) : QDialog(parent)
{
    m_pTabWidget = new QTabWidget(this);
    setFixedSize(600, 500);
    m_pPage = new TableDlg;
    m_pTabWidget->addTab(m_pPage, englishUi ? tr("AppearanceSet") : tr("外观设置"));
    for (int i = 0; i < 51; ++i)
        m_pAddrList << QString();
    // Exactly one of the two loaders runs, once per page, which suits their need for an empty
    // scene.
    if (item)
        m_pPage->loadFromItem(item);
    else
        m_pPage->initDefaults();

    m_pButtonBox = DialogKit::makeButtonBox(this, "Table");
    // OK goes to Table::accept, which has to finish the item before the dialog closes.
    connect(m_pButtonBox, &QDialogButtonBox::accepted, this, &Table::accept);
    connect(m_pButtonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_pButtonBox, &QDialogButtonBox::helpRequested, this, &Table::loadHelp);

    m_pLayout = new QVBoxLayout(this);
    m_pLayout->addWidget(m_pTabWidget);
    m_pLayout->addWidget(m_pButtonBox);
    setWindowTitle(englishUi ? tr("Table") : tr("表格"));
    DialogKit::setDialogFrame(this);
    setFixedSize(600, 500);
}

Table::~Table() = default;

void Table::accept()
{
    // With nothing to save the dialog stays open and m_bAccepted stays false, so takeResult
    // returns null.
    if (!m_pPage->savePage())
        return;
    // The item is stamped with KIND_TABLE_DRAWING, a different constant from the KIND_TABLE under
    // which the dialog is registered.
    m_pPage->m_pTable->setData(VtlItemData::Kind, KIND_TABLE_DRAWING);
    m_pPage->m_pTable->setData(VtlItemData::Addresses, m_pAddrList);
    m_bAccepted = true;
    QDialog::accept();
}

void Table::loadHelp() { HelpRequest::show(this, 36); }

// Returns the table only after OK. Taking it out of the scene gives it to the caller, and clearing
// the page's pointer makes a second call return null.
QGraphicsItem *Table::takeResult()
{
    QGraphicsItem *result = m_bAccepted ? m_pPage->m_pTable : nullptr;
    if (result && result->scene())
        result->scene()->removeItem(result);
    if (result)
        m_pPage->m_pTable = nullptr;
    return result;
}
