#pragma once
#include "format/controlpara.h"
#include <QColor>

#include "controls/qvisableitem.h"
#include "core/plcaddress.h"

// The settings of a table as its dialog's page fills them.
struct TableAttributes
{
    qint16 nHCount = 0;         // rows: nHCount - 1 horizontal lines
    qint16 nVCount = 0;         // columns: nVCount - 1 vertical lines
    bool bBorder = false;
    bool bHLines = false;
    bool bVLines = false;
    QColor backColor;           // invalid until the dialog or the stream gives one
    QColor borderColor;
    QColor lineColor;
    qint16 nLineType = 0;       // line type code of the inner lines
    qint16 nAlpha = 0;          // alpha of the fill
    bool bHDynamic = false;     // row count from a word (stored, not drawn)
    PlcAddress hAddr = defaultWordAddress();
    bool bVDynamic = false;
    PlcAddress vAddr = defaultWordAddress();

    static PlcAddress defaultWordAddress()
    {
        PlcAddress a;
        a.sShowAddr = QStringLiteral("LW0");
        a.sRegName = QStringLiteral("LW");
        return a;
    }
};

// The table (kind 36): a framed rectangle "mRect" cut by the lines "HLine<n>" and "VLine<n>"
// that its dialog drew. The panel gets it as part of the screen picture: it has no record.
class QTableItem : public QVisableItem
{
public:
    explicit QTableItem(QGraphicsItem *parent = nullptr);

    void setAttributes(const TableAttributes &attributes) { m_attr = attributes; }
    const TableAttributes &attributes() const { return m_attr; }

    int kind() const override { return KIND_TABLE; }
    // Null for a table without parts.
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &, int, int *, int) override {}
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    QString typeName() const override;

private:
    TableAttributes m_attr;
};
