/*
 * Runs the property dialog of the history table and turns its pages into a new control.
 * loadFromItem hands the opened item to the three pages and records where its grid lines stand. OK
 * first fills a trial item to check the table's size, then fills m_NewItem and lets
 * buildTablePicture draw its parts, reusing the recorded spacing if the numbers of rows and
 * columns still fit. The dialog owns m_NewItem until takeResult gives it away.
 */
#include "dialogs/historydata/qhistorydatashow.h"
#include "format/controlpara.h"

#include "controls/historydata/historydatashowattr.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/historydata/qhisrecorddisplaydatadlg.h"
#include "dialogs/historydata/qhisrecorddisplaygendlg.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainterPath>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>

namespace {

// Parts are not selectable by themselves, and the group becomes their parent and owner.
void addPartQhistorydatashow(QItemGroup *control, QGraphicsItem *part)
{
    part->setFlag(QGraphicsItem::ItemIsSelectable, false);
    control->addToGroup(part);
}

// With an empty name setName is not called. The grid lines do need their names, because
// loadFromItem recognises them by VLine and HLine.
QLineItem *lineQhistorydatashow(double x1, double y1, double x2, double y2, const QColor &colour, const QString &name)
{
    QPainterPath path;
    path.moveTo(x1, y1);
    path.lineTo(x2, y2);
    auto *l = new QLineItem(path, nullptr);
    l->setLineColor(colour);
    if (!name.isEmpty())
        l->setName(name);
    return l;
}

QSimpleTextItem *cell(const QRectF &rect, const QString &text, int pixels, const QString &family,
                      const QColor &colour, const QString &name)
{
    auto *t = new QSimpleTextItem(rect, text);
    // No dialog sets the data font size: a size of 0 keeps the text item's own.
    if (pixels > 0)
        t->setPixelSize(pixels);
    t->setFontFamily(family);
    t->setTextColor(colour);
    t->setFrameVisible(false);
    t->setName(name);
    return t;
}

} // namespace

QHistoryDataShow::QHistoryDataShow(QGraphicsItem *item, Project &p, QWidget *parent)
    : QDialog(parent), project(p), m_PreviewScene(new QGraphicsScene(this))
{
    auto *tabs = new QTabWidget(this);
    tabs->setObjectName(QStringLiteral("tabWidget"));
    m_GenPage = new QHisRecordDisplayGenDlg(project, this);
    m_DataPage = new QHisRecordDisplaydataDlg(project, this);
    m_SecurityPage = new SecurityWidget(project, this);
    tabs->addTab(m_GenPage, englishUi ? tr("General") : tr("一般"));
    tabs->addTab(m_DataPage, englishUi ? tr("Data") : tr("数据"));
    tabs->addTab(m_SecurityPage, englishUi ? tr("permissionSet") : tr("权限设置"));
    // A history data display is only shown or hidden: touch and unlock notice are off.
    m_SecurityPage->setTouchEnabled(false);
    setWindowTitle(englishUi ? tr("Historical Data Display") : tr("历史数据显示器"));

    auto *preview = new QGroupBox(englishUi ? tr("preview") : tr("预览"), this);
    preview->setObjectName(QStringLiteral("groupBox_preview"));
    auto *view = new QGraphicsView(m_PreviewScene, preview);
    view->setObjectName(QStringLiteral("graphicsView"));
    view->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    view->setFixedSize(130, 130);
    (new QVBoxLayout(preview))->addWidget(view);
    // The preview is a fixed image and does not follow the settings; if it cannot be loaded the
    // scene stays empty.
    QPixmap picture;
    if (picture.load(QStringLiteral(":/standardtool/images/standardtool/trend.png")))
        m_PreviewScene->addPixmap(picture.scaled(110, 110, Qt::IgnoreAspectRatio, Qt::FastTransformation));

    auto *accept = new QPushButton(tr("确定"), this);
    accept->setObjectName(QStringLiteral("accept"));
    accept->setDefault(true);
    auto *cancel = new QPushButton(tr("取消"), this);
    cancel->setObjectName(QStringLiteral("cancel"));
    auto *help = new QPushButton(tr("帮助"), this);
    help->setObjectName(QStringLiteral("help"));

    auto *side = new QVBoxLayout;
    side->addWidget(preview);
    side->addStretch(1);
    side->addWidget(accept);
    side->addWidget(cancel);
    side->addWidget(help);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(tabs, 1);
    layout->addLayout(side);
    // Connects the three buttons through their object names accept, cancel and help, which
    // therefore have to match the on_ slots.
    QMetaObject::connectSlotsByName(this);
    // Takes the larger value in each direction: a hint of 700 by 500 gives 720 by 500.
    setFixedSize(sizeHint().expandedTo(QSize(720, 445)));

    // Loading comes before the two connections, so a language chosen by one page while it loads is
    // not passed to the other; both take it from the item. Afterwards each language box follows
    // the other.
    loadFromItem(item);
    connect(m_GenPage, &QHisRecordDisplayGenDlg::sendCurLan, m_DataPage, &QHisRecordDisplaydataDlg::getCurLan);
    connect(m_DataPage, &QHisRecordDisplaydataDlg::sendCurLan, m_GenPage, &QHisRecordDisplayGenDlg::getCurLan);
}

// Deletes a result nobody has taken. After takeResult the pointer is null and the delete does
// nothing.
QHistoryDataShow::~QHistoryDataShow() { delete m_NewItem; }

QHistoryDataShowAttr *QHistoryDataShow::takeResult()
{
    QHistoryDataShowAttr *item = m_NewItem;
    m_NewItem = nullptr;
    return item;
}

// An item of another kind, or none, gives a null control: no edges are recorded, and the new table
// gets even spacing.
void QHistoryDataShow::loadFromItem(QGraphicsItem *item)
{
    auto *control = dynamic_cast<QHistoryDataShowAttr *>(item);
    if (control) {
        const QRectF box = control->sceneBoundingRect();
        for (QGraphicsItem *child : control->childItems()) {
            const QString name = VtlItemData::name(child);
            if (name.contains(QLatin1String("VLine")))
                m_ColumnEdges << child->scenePos().x() + child->boundingRect().left();
            else if (name.contains(QLatin1String("HLine")))
                m_RowEdges << child->scenePos().y() + child->boundingRect().top();
        }
        // The left and top sides join before the sort, the right and bottom ones after it, so the
        // lists run from side to side. A box at x 100 and 480 wide with lines at 260 and 420 gives
        // 100, 260, 420, 580, the edges of three columns.
        m_ColumnEdges << box.x();
        m_RowEdges << box.y();
        std::sort(m_ColumnEdges.begin(), m_ColumnEdges.end());
        std::sort(m_RowEdges.begin(), m_RowEdges.end());
        m_ColumnEdges << box.x() + box.width();
        m_RowEdges << box.y() + box.height();
    }
    // The general page goes first because it may reset the item's m_CurLan, which the data page
    // then reads.
    m_GenPage->loadFromItem(control);
    m_DataPage->loadFromItem(control);
    m_SecurityPage->loadFromItem(control);
}

void QHistoryDataShow::on_accept_clicked()
{
    // If the permissions page does not accept its input, the dialog stays open and nothing is
    // built.
    if (!m_SecurityPage->savePage())
        return;
    // Count the columns the pages describe before anything is built: a table needs one column
    // and one data row, and no more columns than the record has boundaries for.
    auto probe = std::make_unique<QHistoryDataShowAttr>();
    m_GenPage->saveToItem(probe.get());
    m_DataPage->saveToItem(probe.get());
    const int columns = int(probe->headers(probe->m_CurLan).size());
    QString refusal;
    if (columns == 0)
        refusal = englishUi ? tr("Show the time, the date or at least one channel")
                            : tr("请至少显示时间、日期或一个通道");
    else if (columns > kMaxColumns)
        refusal = englishUi ? tr("At most %1 columns can be shown").arg(kMaxColumns)
                            : tr("最多只能显示%1列").arg(kMaxColumns);
    else if (probe->m_RowCount < 1)
        refusal = englishUi ? tr("The table needs at least one row") : tr("行数至少为1");
    // A refusal leaves the dialog open with the user's entries; the trial item goes away by
    // itself, and m_NewItem has not been touched.
    if (!refusal.isEmpty()) {
        VtlDialogs::ask(this, QMessageBox::Warning, QString(), refusal, QMessageBox::Ok);
        return;
    }
    delete m_NewItem;
    m_NewItem = new QHistoryDataShowAttr;
    // The item has to carry all its settings before buildTablePicture runs, since that reads the
    // colours, fonts, row count and headers from it.
    m_NewItem->setSecurityInfo(m_SecurityPage->securityInfo());
    m_GenPage->saveToItem(m_NewItem);
    m_DataPage->saveToItem(m_NewItem);
    buildTablePicture();
    QDialog::accept();
}

void QHistoryDataShow::on_cancel_clicked() { reject(); }

void QHistoryDataShow::on_help_clicked() { HelpRequest::show(parentWidget(), 32); }

// Draws in the item's own units, 480 wide and 25 high per row including the title row, so 5 data
// rows give a height of 150. Parts added later lie above earlier ones: the frame's fill comes
// first and the border lines last.
void QHistoryDataShow::buildTablePicture()
{
    QHistoryDataShowAttr *c = m_NewItem;
    const int R = c->m_RowCount;
    const double W = 480;
    const double H = 25.0 * (R + 1);
    auto *frame = new QRectItem(QRectF(0, 0, W, H), nullptr);
    frame->setBackColor(c->m_FgColor);
    frame->setLineColor(c->m_FrameColor);
    frame->setName(QStringLiteral("mFramRect"));
    addPartQhistorydatashow(c, frame);

    const QStringList list = c->headers(m_GenPage->currentLanguage());
    const int n = int(list.size());
    // Protects the division below; on_accept_clicked has already refused a table without columns.
    if (n == 0)
        return;
    // Whole units only: 7 columns are 68 wide each and end at 476, leaving 4 units of the frame at
    // the right.
    const int colW = int(W) / n;
    // The old spacing is kept only if both counts match: 3 columns and 5 data rows need 4 column
    // edges and 7 row edges, the title row included. An item drawn without horizontal lines has
    // just 2 row edges, so it is spaced evenly.
    const bool keep = m_ColumnEdges.size() == n + 1 && m_RowEdges.size() == R + 2;
    QVector<double> cols = m_ColumnEdges, rows = m_RowEdges;
    if (keep) {
        // Moves the edges to start at 0 and stretches them to span: 100, 220, 340 over 480 become
        // 0, 240, 480. The ends are copied before the loop overwrites them, and a zero extent
        // gives zeros instead of a division by zero. Only the local lists change, not the recorded
        // edges.
        const auto rescale = [](QVector<double> &edges, double span) {
            const double first = edges.first(), last = edges.last();
            const double d = last - first;
            for (double &e : edges)
                e = d > 0 ? (e - first) * span / d : 0;
        };
        rescale(cols, W);
        rescale(rows, H);
    }
    // Row 0 is the title and row 1 the first data row. Kept widths and heights are cut to whole
    // units, while the positions stay exact.
    const auto colRect = [&](int k, int row) {
        if (keep)
            return QRectF(cols.at(k), rows.at(row), int(cols.at(k + 1) - cols.at(k)), int(rows.at(row + 1) - rows.at(row)));
        return QRectF(k * colW, 25.0 * row, colW, 25);
    };

    auto *title = new QRectItem(QRectF(0, 0, W, keep ? rows.at(1) : 25), nullptr);
    title->setBackColor(c->m_TitleBgColor);
    title->setLineType(0);
    title->setName(QStringLiteral("mTitleRect"));
    addPartQhistorydatashow(c, title);
    qDebug() << " drawtable  nValue" << n;

    for (int k = 0; k < n; ++k)
        addPartQhistorydatashow(c, cell(colRect(k, 0), list.at(k), c->m_TitleFontSize, c->m_TitleFontName, c->m_TitleTextColor,
                        QStringLiteral("Text%1").arg(k)));
    // R lines, the first one under the title: with 5 rows they lie at 25 to 125, and the border
    // closes the table at 150. Together with the two sides of the box they make the R + 2 row
    // edges a later load expects.
    if (c->m_HorizontalGrid) {
        for (int i = 0; i < R; ++i) {
            const double y = keep ? rows.at(i + 1) : (i + 1) * 25.0;
            addPartQhistorydatashow(c, lineQhistorydatashow(0, y, W, y, c->m_GridColor, QStringLiteral("HLine%1").arg(i)));
        }
    }
    // Only the n - 1 inner boundaries are drawn; with the left and right sides they make the n + 1
    // column edges that allow the spacing to be kept.
    if (c->m_VerticalGrid) {
        for (int i = 1; i < n; ++i) {
            const double x = keep ? cols.at(i) : double(i * colW);
            addPartQhistorydatashow(c, lineQhistorydatashow(x, 0, x, H, c->m_GridColor, QStringLiteral("VLine%1").arg(i)));
        }
        const int dated = (c->m_ShowTime ? 1 : 0) + (c->m_ShowDate ? 1 : 0);
        for (int k = 0; k < n; ++k) {
            const QString name = k < dated ? QStringLiteral("DateText%1").arg(k + 1) : QStringLiteral("DateText%1").arg(k);
            addPartQhistorydatashow(c, cell(colRect(k, 1), QString(), c->m_DataFontSize / 2, QStringLiteral("宋体"), c->m_TextColor, name));
        }
    }
    // The border lines are passed no name, as loadFromItem takes the outer edges from the bounding
    // box instead of from lines.
    addPartQhistorydatashow(c, lineQhistorydatashow(0, 0, W, 0, c->m_FrameColor, QString()));
    addPartQhistorydatashow(c, lineQhistorydatashow(0, H, W, H, c->m_FrameColor, QString()));
    addPartQhistorydatashow(c, lineQhistorydatashow(0, 0, 0, H, c->m_FrameColor, QString()));
    addPartQhistorydatashow(c, lineQhistorydatashow(W, 0, W, H, c->m_FrameColor, QString()));
}

// The dialog lives on the stack, so the result has to be taken before the function returns, or the
// destructor would delete it. A null return means that the dialog was not accepted.
void QHistoryDataShow::registerDialogs()
{
    ItemDialogs::setControlDialog(KIND_HISTORY_DATA, [](QGraphicsItem *item, Project &project, QWidget *parent) -> QGraphicsItem * {
        QHistoryDataShow dialog(item, project, parent);
        if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
            return nullptr;
        return dialog.takeResult();
    });
}
