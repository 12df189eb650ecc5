#pragma once
#include "format/controlpara.h"
#include <QColor>
#include <QVector>

#include "controls/compilebox.h"
#include "controls/controlpicturefactory.h"
#include "controls/qvisableitem.h"
#include "core/trendrecords.h"

struct CompileState;

// The history trend (kind 47): up to eight curves of the channels of the project's first
// data collection over a time axis. The curves name their channels; the compile looks the
// names up and records their positions.
class QHistrendAttr : public QVisableItem
{
public:
    explicit QHistrendAttr(QGraphicsItem *parent = nullptr);

    int kind() const override { return KIND_HISTORY_TREND; }
    QGraphicsItem *Clone() override;
    void compileItem(const ControlContext &project, int screenIndex, int *compileCounter, int controlIndex) override;
    // The 640-byte record against the channel names of the first data collection; adds the
    // curve entry to the compile's table while it has room. A curve whose channel is not in
    // the collection leaves an error in the compile's list, which stops the compile.
    QByteArray compileRecord(const ControlContext &project, int screenIndex, int controlIndex, const QStringList &channels, CompileState *state);
    // Curves the record and the pictures carry: those counted that the list holds, at most 8.
    int shownCurves() const;
    void save(QDataStream &stream) override;
    void load(QDataStream &stream) override;
    // 0 takes the sample curves and the time labels out; any other state draws new ones.
    void changeStatePicture(int show, int language) override;
    // The chart's box without the sample curves and the editor's time labels, which may
    // stick out of it: the same whether they are shown or not.
    QRectF compiledRect() const;
    QString typeName() const override;
    QVector<AddressRef> addressList() override;

    TrendGridLook gridLook() const;
    // The text of time label t of n over a span of seconds: offsets from 00:00 in the format
    // (0 "HH:MM", 1 "HH:MM:SS", else empty).
    static QString timeLabel(int t, int n, int spanSeconds, int format);

    QColor m_BackgroundColor = QColor(240, 240, 240);
    QColor m_BottomColor = QColor(192, 192, 192);
    QString m_CollectName;
    qint32 m_CurveNum = 1;
    qint32 m_CurntChanel = 1;
    QVector<HisTrendChannel> m_Channels;
    XYDisplay m_XYDisplay;

private:
    CompileBox m_compileBox;
};
