#pragma once
#include <QVector>

#include "editor/vtldrawselecttool.h"
#include "editor/vtldrawtool.h"

// One object of each drawing tool and the tool in force. Every scene host keeps its own set, so
// two editors (two windows, two projects) each draw with their own tool; a scene reaches the set
// of its host.
class VtlDrawTools
{
public:
    VtlDrawTools();
    VtlDrawTools(const VtlDrawTools &) = delete;
    VtlDrawTools &operator=(const VtlDrawTools &) = delete;

    // The tool of a type; null for Placing, which is no tool of its own.
    VtlDrawTool *findTool(int type) const;
    VtlDrawSelectTool *select() { return &selectTool; }
    const QVector<VtlDrawTool *> &all() const { return list; }

    int currentType = VtlDrawTool::Select;
    // 1 while a polygon, polyline or curve takes clicks: no other tool or command starts.
    int multiPointActive = 0;

private:
    VtlDrawRectTool rectTool{*this};
    VtlDrawElipseTool elipseTool{*this};
    VtlDrawLineTool lineTool{*this};
    VtlDrawPolygonTool polygonTool{*this};
    VtlDrawSelectTool selectTool{*this};
    VtlDrawFoldLineTool foldLineTool{*this};
    VtlDrawFreeLineTool freeLineTool{*this};
    VtlDrawLineCircleTool lineCircleTool{*this};
    VtlDrawRoundedRectTool roundedRectTool{*this};
    VtlDrawArcTool arcTool{*this};
    // In the order the tools were made, as findTool searches them.
    QVector<VtlDrawTool *> list;
};
