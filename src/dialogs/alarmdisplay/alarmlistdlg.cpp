/*
 * Edits the alarm display (type 1) or the history alarm display (other types) by building a new
 * control on OK. The constructor clones the edited item, and loadFromItem() reads the positions of
 * its grid lines from their names before filling the pages. accept() saves the pages, then
 * buildControl() draws the table afresh, reusing those positions when the column and row counts
 * still match. The line names are therefore shared between building and loading, and must change
 * in both places. The dialog owns the item until takeResult() hands it over.
 */
#include "dialogs/alarmdisplay/alarmlistdlg.h"
#include "format/controlpara.h"
#include "ui_alarmlistdlg.h"

#include "controls/alarmdisplay/alarmitem.h"
#include "controls/controlparts.h"
#include "controls/hisalarm/hisalarmitem.h"
#include "core/globals.h"
#include "core/helprequest.h"
#include "core/vtldialogs.h"
#include "dialogs/alarmdisplay/qalarmcontrolgendlg.h"
#include "dialogs/pages/securitywidget.h"
#include "editor/itemdialogs.h"
#include "items/qitemgroup.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/vtlitemdata.h"

#include <QGraphicsScene>
#include <QPainterPath>

#include <algorithm>

namespace {

// The built table is this wide whatever the size of the edited one; only its proportions are
// carried over.
constexpr int kWidth = 480;
constexpr int kRowHeight = 25;

QLineItem *gridLine(const QPointF &from, const QPointF &to, const QString &name)
{
    QPainterPath path(from);
    path.lineTo(to);
    auto *line = new QLineItem(path, nullptr);
    line->setLineColor(QColor(192, 192, 192));
    line->setName(name);
    return line;
}

// The bare geometry in the part's own coordinates. A part that is neither a path nor a rectangle
// falls back to its bounding rectangle.
QRectF geometryOf(const QGraphicsItem *part)
{
    if (const auto *path = dynamic_cast<const QGraphicsPathItem *>(part))
        return path->path().boundingRect();
    if (const auto *rect = dynamic_cast<const QGraphicsRectItem *>(part))
        return rect->rect();
    return part->boundingRect();
}

} // namespace

AlarmListDlg::AlarmListDlg(QGraphicsItem *edited, int type, Project &project, QWidget *parent)
    : QDialog(parent), displayType(type), ui(new Ui::AlarmListDlg)
{
    ui->setupUi(this);
    if (displayType == 1)
        setWindowTitle(englishUi ? QStringLiteral("AlarmDisplay") : tr("报警显示器"));
    else
        setWindowTitle(englishUi ? QStringLiteral("History AlarmDisplay") : tr("历史报警显示器"));
    setFixedSize(size());

    previewScene = new QGraphicsScene(this);
    ui->View->setScene(previewScene);
    // A fixed picture stands in for the control: the item itself is not added to this scene, so
    // the dialog has to delete it. If the picture does not load, the preview stays empty.
    const QPixmap preview(QStringLiteral(":/standardtool/images/hisAlarm.png"));
    if (!preview.isNull())
        previewScene->addPixmap(preview.scaled(110, 110, Qt::IgnoreAspectRatio));

    // Work goes on with a clone, so cancelling leaves the edited control as it was.
    if (edited && edited->type() == QItemGroup::Type) {
        if (auto *group = dynamic_cast<QItemGroup *>(edited))
            item = group->Clone();
    }

    generalPage = new QAlarmControlGenDlg(project, this);
    generalPage->setClearHeadersShown(displayType != 1);
    securityPage = new SecurityWidget(project, this);
    securityPage->setTouchGroupsVisible(false);
    ui->tabWidget->addTab(generalPage, englishUi ? QStringLiteral("BasicSet") : tr("基本设置"));
    ui->tabWidget->addTab(securityPage, englishUi ? QStringLiteral("permissionSet") : tr("权限设置"));
    securityPage->setTouchEnabled(displayType != 1);
    loadFromItem();
}

AlarmListDlg::~AlarmListDlg()
{
    // Null once takeResult() has been called, and deleting null does nothing.
    delete item;
    delete ui;
}

QGraphicsItem *AlarmListDlg::takeResult()
{
    // Clearing the member keeps the destructor from deleting what the caller now owns.
    QGraphicsItem *result = item;
    item = nullptr;
    return result;
}

void AlarmListDlg::loadFromItem()
{
    // A new control has no edges to read; the empty lists make buildControl() space the table
    // evenly.
    if (!item) {
        generalPage->loadFromItem(nullptr);
        securityPage->loadFromItem(nullptr);
        return;
    }
    // Edges from the parts' geometry: bounding rectangles hold half the pen, which would make
    // the proportions creep a little at every edit.
    QRectF bounds = item->sceneBoundingRect();
    if (QGraphicsItem *frame = ControlParts::childNamed(item, QStringLiteral("mFramRect")))
        bounds = frame->mapRectToScene(geometryOf(frame));
    // Each list runs from the outer edge through the inner lines to the opposite outer edge. Three
    // columns have two VLine parts and so four edges; five rows have five HLine parts, the first
    // under the title, and so seven edges.
    columnEdges = {bounds.left()};
    rowEdges = {bounds.top()};
    for (QGraphicsItem *child : item->childItems()) {
        const QString name = VtlItemData::name(child);
        const QPointF corner = child->mapToScene(geometryOf(child).topLeft());
        if (name.contains(QLatin1String("VLine")))
            columnEdges.append(corner.x());
        if (name.contains(QLatin1String("HLine")))
            rowEdges.append(corner.y());
    }
    // Children need not come in order of position, while neighbouring entries must bound one
    // column or row. The far edge is added after sorting, so it stays the last entry, which
    // buildControl() takes as the full extent.
    std::sort(columnEdges.begin(), columnEdges.end());
    std::sort(rowEdges.begin(), rowEdges.end());
    columnEdges.append(bounds.left() + bounds.width());
    rowEdges.append(bounds.top() + bounds.height());

    generalPage->loadFromItem(item);
    securityPage->loadFromItem(item);
}

// The order matters. The security page may refuse, so it goes first, before anything is changed.
// The general page then fills the info that buildControl() reads, and the info and security
// settings are written last because buildControl() replaces the item.
void AlarmListDlg::accept()
{
    if (!securityPage->savePage())
        return;
    generalPage->savePage();
    buildControl();
    if (auto *table = dynamic_cast<AlarmTableItem *>(item)) {
        table->info = generalPage->info;
        table->setSecurityInfo(securityPage->securityInfo());
    }
    QDialog::accept();
}

void AlarmListDlg::buildControl()
{
    AlarmTableItem *control = displayType == 1 ? static_cast<AlarmTableItem *>(new AlarmItem)
                                               : static_cast<AlarmTableItem *>(new HisAlarmItem);
    const AlarmDisplayInfo &info = generalPage->info;
    const int lan = generalPage->currentLanguage();
    AlarmTextInfo texts;
    // A language without an entry leaves the texts at their defaults instead of reading outside
    // the list.
    if (lan >= 0 && lan < info.texts.size())
        texts = info.texts.at(lan);
    // At least one row, since rowYs.at(2) is read below and exists only from one row on. The title
    // adds a row to the height: five rows give 6 * 25 = 150.
    const int rows = qMax(1, info.rowCount);
    const int height = (rows + 1) * kRowHeight;

    QStringList titles;
    if (info.showTime)
        titles << texts.timeText;
    if (info.showDate)
        titles << texts.dateText;
    // The message column is unconditional, so n is 1 to 3 and the division below never meets zero.
    titles << texts.messageText;
    const int n = titles.size();
    const int w = kWidth / n;

    // The edited control's proportions survive when its columns and rows still match.
    QVector<double> cols;
    QVector<double> rowYs;
    // The counts must fit the new layout, and the extents must be positive because they are
    // divisors below.
    if (columnEdges.size() == n + 1 && rowEdges.size() == rows + 2
        && columnEdges.last() > columnEdges.first() && rowEdges.last() > rowEdges.first()) {
        // Shifts the edges to start at 0 and scales them to kWidth: 100, 200, 400, 500 become 0,
        // 120, 360, 480.
        for (double x : columnEdges)
            cols.append((x - columnEdges.first()) * kWidth / (columnEdges.last() - columnEdges.first()));
        for (double y : rowEdges)
            rowYs.append((y - rowEdges.first()) * height / (rowEdges.last() - rowEdges.first()));
    } else {
        // Even spacing; the last edge is set to kWidth itself, so rounding in w cannot leave a gap
        // at the right.
        for (int i = 0; i <= n; ++i)
            cols.append(i == n ? kWidth : i * w);
        for (int r = 0; r <= rows + 1; ++r)
            rowYs.append(r * kRowHeight);
    }

    QList<QGraphicsItem *> parts;
    // The frame and title come first in the list and are added first, so the texts and lines added
    // later are drawn over them.
    auto *frame = new QRectItem(QRectF(0, 0, kWidth, height), nullptr);
    frame->setBackColor(info.frameBackColor);
    frame->setLineColor(info.frameColor);
    frame->setName(QStringLiteral("mFramRect"));
    parts << frame;
    auto *title = new QRectItem(QRectF(0, 0, kWidth, rowYs.at(1)), nullptr);
    title->setBackColor(info.titleBackColor);
    title->setLineColor(info.frameColor);
    title->setLineType(1);
    title->setName(QStringLiteral("mTitleRect"));
    parts << title;
    for (int i = 0; i < n; ++i) {
        auto *text = new QSimpleTextItem(
            QRectF(cols.at(i), 0, int(cols.at(i + 1) - cols.at(i)), int(rowYs.at(1))), titles.at(i));
        text->setPixelSize(texts.fontSize);
        text->setFontFamily(texts.fontFamily);
        text->setTextColor(info.titleTextColor);
        text->setName(QStringLiteral("Text%1").arg(i));
        parts << text;
    }
    // Line r is the top edge of data row r, so HLine0 runs directly under the title. The bottom
    // edge needs no line, as the frame draws it.
    for (int r = 0; r < rows; ++r) {
        const double y = rowYs.at(r + 1);
        parts << gridLine(QPointF(0, y), QPointF(kWidth, y), QStringLiteral("HLine%1").arg(r));
    }
    // Empty texts for the first data row only, one to a column, placed between the title's lower
    // edge and the next row edge.
    for (int i = 0; i < n; ++i) {
        auto *text = new QSimpleTextItem(QRectF(cols.at(i), rowYs.at(1), int(cols.at(i + 1) - cols.at(i)),
                                                int(rowYs.at(2) - rowYs.at(1))),
                                         QString());
        text->setPixelSize(texts.fontSize);
        text->setFontFamily(tr("宋体"));
        text->setName(QStringLiteral("DateText%1").arg(i));
        parts << text;
    }
    // Only the inner edges get a line; the outer two, 0 and n, belong to the frame. loadFromItem()
    // counts on this when it adds the outer edges itself.
    for (int c = 1; c < n; ++c)
        parts << gridLine(QPointF(cols.at(c), 0), QPointF(cols.at(c), height), QStringLiteral("VLine%1").arg(c));

    for (QGraphicsItem *part : parts) {
        // The parts cannot be selected one by one, only the control as a whole.
        part->setFlag(QGraphicsItem::ItemIsSelectable, false);
        control->addToGroup(part);
    }
    // Nothing built above points into the old item, so it can go now; its edges were copied as
    // numbers when it was loaded.
    delete item;
    item = control;
}

void AlarmListDlg::on_buttonBox_helpRequested() { HelpRequest::show(this, displayType == 1 ? KIND_ALARM : KIND_ALARM_HISTORY); }

void AlarmListDlg::registerDialogs()
{
    for (int kind : {KIND_ALARM, KIND_ALARM_HISTORY}) {
        const int type = kind == KIND_ALARM ? 1 : 2;
        // The type is captured by value because the handler runs long after this loop has ended.
        ItemDialogs::setControlDialog(kind, [type](QGraphicsItem *edited, Project &project, QWidget *parent) -> QGraphicsItem * {
            AlarmListDlg dialog(edited, type, project, parent);
            if (VtlDialogs::execDialog(dialog) != QDialog::Accepted)
                return nullptr;
            return dialog.takeResult();
        });
    }
}
