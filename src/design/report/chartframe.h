#pragma once

#include <QFontMetricsF>
#include <QList>
#include <QPen>
#include <QRectF>
#include <QString>
#include <QStringList>

#include "wholeunits.h"

#include <functional>

class QPainter;

namespace quorvel {

// What the report's charts share: nice axes, the plot they frame with its titles, a
// legend in rows under it, and the frame drawn with plain painter calls.

// One axis: from low to high in steps of 1, 2 or 5 x 10^k, both ends on a step.
struct ChartAxis {
    double low = 0;
    double high = 1;
    double step = 1;

    int steps() const;
    QList<double> ticks() const;
    // A tick's value to the decimals its step needs.
    QString label(double value) const;
};

// The axis over low..high with the smallest nice step that needs no more than
// maxSteps steps.
ChartAxis niceAxis(double low, double high, int maxSteps);

// Draws one of the chart's upright texts into a box with QPainter::drawText's flags,
// in the painter's font and pen: a report draws them with its page's other texts.
using ChartTextDrawer = std::function<void(const QRectF &box, int flags, const QString &words)>;

// Where a legend entry goes: its sample (a line or a marker) and its name.
struct LegendSlot {
    QRectF sample;
    QRectF text;
};

// The entries flow into rows as wide as the box, each row centred, the last row on
// the box's bottom; right to left each row reads from the right, each sample right
// of its name.
QList<LegendSlot> placeLegend(const QStringList &names, const QRectF &box, const QFontMetricsF &metrics,
                              Qt::LayoutDirection direction);

// Where a chart's plot, axes and their titles go in a box above its legend (whose
// top is given), in the box's device units: the vertical axis's steps sized to the
// room, the plot's left to its widest label, the horizontal axis's steps to labels
// that stand side by side. The axes span the ranges given on nice steps.
class ChartFrame {
public:
    struct Range {
        double low = 0;
        double high = 1;
    };

    ChartFrame() = default;
    ChartFrame(const QRectF &box, double legendTop, Range x, Range y, const QFontMetricsF &metrics);

    const QRectF &plot() const { return plot_; }
    const ChartAxis &xAxis() const { return xAxis_; }
    const ChartAxis &yAxis() const { return yAxis_; }
    double lineHeight() const { return line_; }
    double tickLength() const { return tickLength_; }
    // Where the horizontal axis title's line and the vertical one's (upright) strip go.
    const QRectF &xTitle() const { return xTitle_; }
    const QRectF &yTitle() const { return yTitle_; }

    QPointF toDevice(double x, double y) const;

private:
    QRectF plot_;
    ChartAxis xAxis_;
    ChartAxis yAxis_;
    double line_ = 0;
    double tickLength_ = 0;
    QRectF xTitle_;
    QRectF yTitle_;
};

// Draws a chart's frame and texts on a painter in its device units: lengths in
// millimetres of the device, coordinates in whole units on print devices, texts
// through the chart's text drawer when it has one.
class ChartCanvas {
public:
    ChartCanvas(QPainter &painter, const ChartFrame &frame, const ChartTextDrawer &drawText);

    QPainter &painter() const { return painter_; }
    double mm(double millimetres) const { return millimetres * dotsPerMm_; }
    const WholeUnits &whole() const { return whole_; }
    QPointF at(double x, double y) const { return whole_(frame_.toDevice(x, y)); }
    // The thin black rule of frames and markers.
    QPen rule() const;

    void text(const QRectF &box, int flags, const QString &words) const;
    // The pale lines at every tick across the plot.
    void drawGrid() const;
    // The frame, the ticks outside it with their labels, and the axes' titles (the
    // vertical one reading upwards along the plot's left).
    void drawAxes(const QString &xTitle, const QString &yTitle) const;
    // A note wrapped across the top of the plot, on white so the grid does not cross it.
    void drawNote(const QString &note) const;
    // A legend entry's name beside its sample.
    void drawLegendName(const QRectF &box, const QString &name) const;

private:
    QPainter &painter_;
    const ChartFrame &frame_;
    const ChartTextDrawer &drawText_;
    const double dotsPerMm_;
    const WholeUnits whole_;
};

} // namespace quorvel
