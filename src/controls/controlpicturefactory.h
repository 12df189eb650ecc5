#pragma once
#include <QColor>
#include <QList>
#include <QString>
#include <QVector>

#include "core/trendrecords.h"

class QGraphicsItem;
class QGraphicsScene;
class QItemGroup;
class QRectF;
class QSimpleTextItem;

// What the chart builders read of a chart control. The chart controls fill it from their own
// members, so the picture is built the same way whichever control asks.
struct TrendGridLook
{
    enum Variant { Trend, XYTrend, DataGroup, HistoryTrend };
    struct Pen
    {
        QColor color;
        int lineType = 1;
    };

    Variant variant = Trend;
    QColor background = Qt::white;
    QColor frame = Qt::black;
    QColor plot = Qt::white;
    // End of the X scale: sample points (trend, data group), X maximum (X-Y trend); the
    // history trend takes its time span from the axes.
    double xEnd = 0;
    QVector<Pen> pens;
    XYDisplay axes;
};

// Builds the default pictures of controls as named plain shapes, so that dialogs and the
// controls find the parts again by name. It owns nothing it builds.
class ControlPictureFactory
{
public:
    ControlPictureFactory() = default;

    // A group of frame, back area and text, already in the scene when one is given; the group
    // itself can be neither selected nor moved.
    QItemGroup *createTextBoxGroup(QGraphicsScene *scene);
    // The same three parts without a group, bottom first; the caller owns them.
    QList<QGraphicsItem *> createTextBoxItems();
    QItemGroup *lastGroup() const { return mGroup; }

    // Adds the empty-chart picture (box, plot area, ticks, grid, labels, sample curves) to the
    // control. Meant for a control just built: parts it already has stay.
    void drawTrendGrid(QItemGroup *control, const TrendGridLook &look);

    // Seed of the random sample curves of every chart; 0 (the default) takes the clock. Tests
    // fix it to compare pictures.
    static void setSampleSeed(quint32 seed);
    static quint32 sampleSeed();
    // Redraws the sample pens of an X-Y trend or data group over its scene box: one random
    // fold line per channel across the plot, named "PenLine<i>".
    static void addSamplePens(QItemGroup *control, const QRectF &box, int majors,
                              const QVector<TrendChannel> &channels);

    static QSimpleTextItem *placeScaleText(QSimpleTextItem *item, int index, double anchorX,
                                           double anchorY, const QString &text, int pixelSize,
                                           const QColor &color, bool vertical);
    // kind 1, 2, 4 numeric labels; kind 3 history (mode 0 times of day, mode 1 numeric).
    static QString scaleText(double a, double b, int n, int digits, int mode, int index, int kind);

private:
    QItemGroup *mGroup = nullptr;
};
