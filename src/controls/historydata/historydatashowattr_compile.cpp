// The history data display's compiled record: the common header over the table and its
// border, then the table geometry, the shown columns and their boundaries
// (format/historydatapara.h).
#include "controls/historydata/historydatashowattr.h"
#include "core/controlcontext.h"

#include <algorithm>

#include "core/lebuffer.h"
#include "format/historydatapara.h"
#include "items/vtlitemdata.h"
#include "core/colortext.h"

QByteArray QHistoryDataShowAttr::compileRecord(const ControlContext &project, int controlIndex)
{
    const QRectF box = sceneBoundingRect();
    // Widens a rectangle by the border on all sides, but only when both x and y leave room for it;
    // otherwise it stays as it is, so the corner cannot become negative through the border.
    const auto grown = [](QRectF r) {
        if (r.x() >= CTL_HISDATA_BORDER && r.y() >= CTL_HISDATA_BORDER)
            r.adjust(-CTL_HISDATA_BORDER, -CTL_HISDATA_BORDER, CTL_HISDATA_BORDER, CTL_HISDATA_BORDER);
        return r;
    };
    QRectF headerBox = box;
    // The header gets a box at least 1 wide and 1 high, while the table geometry below uses the
    // real size.
    headerBox.setWidth(qMax(1.0, box.width()));
    headerBox.setHeight(qMax(1.0, box.height()));
    QByteArray record = compileHeader(project, controlIndex, false, QString(), grown(headerBox));
    const LeBuffer r(record);

    const QRectF table = grown(box);
    const quint32 x = quint16(int(table.x() + 0.5));
    const quint32 w = quint16(int(table.width() + 0.5));
    const quint32 h = quint16(int(table.height() + 0.5));
    // The height is shared by the title row and m_RowCount data rows, and the divisor is kept at 1
    // or more. The record describes the data area alone: with height 220, y 30 and 10 rows a row
    // is 20 high, so the area starts at 50 and is 200 high.
    const quint32 rowHeight = h / quint32(qMax(1, m_RowCount + 1));
    const quint32 top = quint16(int(table.y() + 0.5)) + rowHeight;
    r.putI32(CTL_HISDATA_X, qint32(x));
    r.putI32(CTL_HISDATA_Y, qint32(quint16(top)));
    r.putI32(CTL_HISDATA_WIDTH, qint32(w));
    r.putI32(CTL_HISDATA_HEIGHT, qint32(quint16(h - rowHeight)));

    // Column boundaries come from the children with VLine in their name. They are stored as
    // fractions of the table width: a line at 150 in a table starting at 100 and 200 wide gives
    // 0.25.
    QVector<double> bounds;
    for (QGraphicsItem *child : childItems()) {
        if (VtlItemData::name(child).contains(QLatin1String("VLine")))
            bounds << child->scenePos().x() + child->boundingRect().left();
    }
    // Children need not stand from left to right, while the boundaries are written in rising
    // order.
    std::sort(bounds.begin(), bounds.end());
    // Counts the shown columns only, whereas the channel flags below are written for hidden
    // channels too and keep their positions.
    int columns = (m_ShowTime ? 1 : 0) + (m_ShowDate ? 1 : 0);
    for (bool shown : m_ShowChannel)
        columns += shown ? 1 : 0;

    r.putU8(CTL_HISDATA_SHOW_TIME, m_ShowTime);
    r.putU8(CTL_HISDATA_SHOW_DATE, m_ShowDate);
    r.putI16(CTL_HISDATA_ROWS, m_RowCount);
    r.putI16(CTL_HISDATA_COLUMNS, columns);
    r.putI32(CTL_HISDATA_TEXT_COLOR,
             qint32(ColorText::panelColor(m_TextColor)));
    for (int i = 0; i < m_ShowChannel.size() && i < CTL_HISDATA_MAX_CHANNELS; ++i)
        r.putU8(CTL_HISDATA_CHANNELS + i, m_ShowChannel.at(i) ? 1 : 0);
    // A table of time, date and 32 channels has 33 boundaries; the record holds 32.
    for (int i = 0; i < bounds.size() && i < CTL_HISDATA_MAX_CHANNELS; ++i)
        r.putF64(CTL_HISDATA_BOUNDS + 8 * i, w > 0 ? (bounds.at(i) - x) / double(w) : 0.0);
    return record;
}

void QHistoryDataShowAttr::compileItem(const ControlContext &project, int, int *compileCounter, int controlIndex)
{
    // The record is appended whether or not a counter is given; the counter grows only when the
    // append is refused.
    if (!appendRecord(compileRecord(project, controlIndex)) && compileCounter)
        ++*compileCounter;
}
