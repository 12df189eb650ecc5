#include "compiler/compileorder.h"

#include "compiler/sceneaccess.h"
#include "controls/histrend/histrendattr.h"
#include "items/qitemgroup.h"
#include "items/separatecontrol.h"

#include <QGraphicsScene>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// An item's scene rectangle as QRectF::intersects reads it: its edges in order, and whether
// it is null (such a rectangle meets nothing).
struct Edges
{
    qreal left, right, top, bottom;
    bool null;
    explicit Edges(const QRectF &r)
    {
        left = right = r.x();
        (r.width() < 0 ? left : right) += r.width();
        top = bottom = r.y();
        (r.height() < 0 ? top : bottom) += r.height();
        null = left == right || top == bottom;
    }
    bool meets(const Edges &o) const
    {
        return !null && !o.null && !(left >= o.right || o.left >= right) && !(top >= o.bottom || o.top >= bottom);
    }
};

// Which items meet a given one, without comparing every pair: the items' bounds cut into a
// grid of cells, each cell listing the items that reach into it. Two rectangles that meet
// share a point, so they share the cell of that point. Bounds that are not finite fall back
// to comparing every pair. The cells' lists lie end to end in one array, and each item's
// span of cells is worked out once: a compile asks this of every item of every screen.
class Overlaps
{
public:
    explicit Overlaps(const std::vector<Edges> &rects) : rects(rects), stamps(rects.size(), 0)
    {
        const int count = int(rects.size());
        if (count < kFewest)
            return;
        qreal x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool any = false;
        for (const Edges &r : rects) {
            if (r.null)
                continue;
            if (!std::isfinite(r.left) || !std::isfinite(r.right) || !std::isfinite(r.top) || !std::isfinite(r.bottom))
                return;
            x0 = any ? qMin(x0, r.left) : r.left;
            x1 = any ? qMax(x1, r.right) : r.right;
            y0 = any ? qMin(y0, r.top) : r.top;
            y1 = any ? qMax(y1, r.bottom) : r.bottom;
            any = true;
        }
        side = qBound(1, int(std::sqrt(double(count))), kMostSide);
        left = x0;
        top = y0;
        width = (x1 - x0) / side;
        height = (y1 - y0) / side;
        if (!any || !(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
            return;
        spans.resize(std::size_t(count));
        starts.assign(std::size_t(side) * std::size_t(side) + 1, 0);
        for (int i = 0; i < count; ++i) {
            const Edges &r = rects[std::size_t(i)];
            if (r.null)
                continue;
            Span &s = spans[std::size_t(i)];
            s = {cell(r.top, top, height), cell(r.bottom, top, height), cell(r.left, left, width),
                 cell(r.right, left, width)};
            for (int row = s.row0; row <= s.row1; ++row) {
                for (int col = s.col0; col <= s.col1; ++col)
                    ++starts[std::size_t(row) * std::size_t(side) + std::size_t(col) + 1];
            }
        }
        for (std::size_t c = 1; c < starts.size(); ++c)
            starts[c] += starts[c - 1];
        members.resize(std::size_t(starts.back()));
        std::vector<int> filled(starts.begin(), starts.end() - 1);
        for (int i = 0; i < count; ++i) {
            if (rects[std::size_t(i)].null)
                continue;
            const Span &s = spans[std::size_t(i)];
            for (int row = s.row0; row <= s.row1; ++row) {
                for (int col = s.col0; col <= s.col1; ++col)
                    members[std::size_t(filled[std::size_t(row) * std::size_t(side) + std::size_t(col)]++)] = i;
            }
        }
        gridded = true;
    }

    // The items that meet item, in their order.
    void meeting(int item, std::vector<int> &out)
    {
        out.clear();
        const Edges &r = rects[std::size_t(item)];
        if (r.null)
            return;
        const int count = int(rects.size());
        const Span s = gridded ? spans[std::size_t(item)] : Span{};
        // An item over more cells than there are items (a screen's background) is compared
        // with every item: fewer looks, and found in order.
        if (!gridded || (s.row1 - s.row0 + 1) * (s.col1 - s.col0 + 1) > count) {
            for (int other = 0; other < count; ++other) {
                if (rects[std::size_t(other)].meets(r))
                    out.push_back(other);
            }
            return;
        }
        ++query;
        for (int row = s.row0; row <= s.row1; ++row) {
            for (int col = s.col0; col <= s.col1; ++col) {
                const std::size_t c = std::size_t(row) * std::size_t(side) + std::size_t(col);
                for (int m = starts[c]; m < starts[c + 1]; ++m) {
                    const int other = members[std::size_t(m)];
                    if (stamps[std::size_t(other)] != query) {
                        stamps[std::size_t(other)] = query;
                        if (rects[std::size_t(other)].meets(r))
                            out.push_back(other);
                    }
                }
            }
        }
        std::sort(out.begin(), out.end());
    }

private:
    // Below this many items every pair is compared; a grid has at most this many cells a side.
    static constexpr int kFewest = 16;
    static constexpr int kMostSide = 64;

    struct Span
    {
        int row0, row1, col0, col1;
    };

    int cell(qreal at, qreal from, qreal size) const
    {
        const qreal c = std::floor((at - from) / size);
        return c <= 0 ? 0 : c >= side - 1 ? side - 1 : int(c);
    }

    const std::vector<Edges> &rects;
    std::vector<Span> spans;
    std::vector<int> starts;  // cell c's items are members[starts[c]] up to members[starts[c + 1]]
    std::vector<int> members;
    std::vector<quint32> stamps;
    quint32 query = 0;
    bool gridded = false;
    int side = 1;
    qreal left = 0, top = 0, width = 0, height = 0;
};

// The items of group (indices into tops) that meet item, transitively, in the order found:
// breadth first, each item's unseen neighbours in their order. Iterative, so a scene of many
// mutually overlapping items cannot exhaust the stack.
void collectCompileorder(Overlaps &overlaps, int item, QVector<int> &out, std::vector<bool> &seen,
                         std::vector<int> &meeting)
{
    const int start = int(out.size());
    out.append(item);
    seen[std::size_t(item)] = true;
    for (int next = start; next < out.size(); ++next) {
        overlaps.meeting(out.at(next), meeting);
        for (const int other : meeting) {
            if (!seen[std::size_t(other)]) {
                seen[std::size_t(other)] = true;
                out.append(other);
            }
        }
    }
}

} // namespace

QRectF CompileOrder::compiledRect(const QGraphicsItem *item)
{
    // The kind first: a cast that fails walks the whole class tree of the control, twice for
    // every control a compile.
    const auto *group = qgraphicsitem_cast<const QItemGroup *>(item);
    if (group && group->kind() == KIND_HISTORY_TREND) {
        if (const auto *histrend = dynamic_cast<const QHistrendAttr *>(group)) {
            const QRectF box = histrend->compiledRect();
            if (!box.isNull())
                return box;
        }
    }
    return item->sceneBoundingRect();
}

bool CompileOrder::isCountedKind(int kind) { return SeparateControl::isAlwaysSeparateKind(kind); }

bool CompileOrder::isSeparateControl(const QGraphicsItem *item, int languageCount)
{
    return SeparateControl::isSeparate(item, languageCount);
}

QList<QGraphicsItem *> CompileOrder::build(const QGraphicsScene *scene)
{
    const QList<QGraphicsItem *> tops = SceneAccess::topLevelItems(scene);
    std::vector<Edges> rects;
    rects.reserve(std::size_t(tops.size()));
    for (const QGraphicsItem *item : tops)
        rects.emplace_back(compiledRect(item));
    QList<QGraphicsItem *> overlap;
    QList<QGraphicsItem *> alone;
    std::vector<bool> done(std::size_t(tops.size()), false);
    Overlaps overlaps(rects);
    QVector<int> group;
    std::vector<int> meeting;
    for (int i = 0; i < tops.size(); ++i) {
        if (done[std::size_t(i)])
            continue;
        group.clear();
        // Overlap groups are closed, so an item of an earlier group never meets this one.
        collectCompileorder(overlaps, i, group, done, meeting);
        if (group.size() < 2) {
            alone.append(tops.at(i));
        } else {
            for (const int member : std::as_const(group))
                overlap.append(tops.at(member));
        }
    }
    // A bubble sort that swaps only on a strictly smaller z: a stable sort by z, each z read once.
    QList<std::pair<qreal, QGraphicsItem *>> byZ;
    byZ.reserve(overlap.size());
    for (QGraphicsItem *item : std::as_const(overlap))
        byZ.append({item->zValue(), item});
    std::stable_sort(byZ.begin(), byZ.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QGraphicsItem *> out;
    out.reserve(byZ.size() + alone.size());
    for (const auto &entry : std::as_const(byZ))
        out.append(entry.second);
    out.append(alone);
    return out;
}

QList<QItemGroup *> CompileOrder::separateControls(const QGraphicsScene *scene, int languageCount)
{
    QList<QItemGroup *> out;
    const QList<QGraphicsItem *> order = build(scene);
    for (QGraphicsItem *item : order) {
        if (isSeparateControl(item, languageCount))
            out.append(static_cast<QItemGroup *>(item));
    }
    return out;
}
