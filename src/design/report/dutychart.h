#pragma once

#include "chartframe.h"
#include "designrecord.h"
#include "operatingpoint.h"

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace quorvel {

// What the duty chart draws and its legend names: the two curves and the three marks.
enum class ChartItem { Supply, Pipeline, RatedPoint, DesignDuty, OperatingPoint };

// A point the duty chart marks: flow in L/s, head in m as the chart's head axis reads.
struct ChartMark {
    ChartItem item;
    double flow = 0;
    double head = 0;
};

// What the duty chart of a design shows. With a pump: the pipeline's system curve
// against the pump's curve, the pump's rated point, the design duty and where the
// curves meet. By gravity the head axis reads friction loss: the pipeline's loss
// rising from 0 against the fall from source to tank, meeting at the gravity flow.
struct DutyChart {
    SystemCurve system;
    bool gravity = false;
    std::optional<PumpDuty> pump; // none by gravity, or without a rated flow and head
    double designFlow = 0;        // L/s
    double pumpingHead = 0;       // m; 0 or less by gravity
    std::optional<OperatingPoint> operatingPoint;

    // The pipeline's curve: the system head; by gravity the friction loss alone.
    double pipelineHead(double flow) const;
    // The curve that meets it: the pump's head; by gravity the fall, level. None
    // without a pump.
    bool hasSupply() const { return gravity || pump.has_value(); }
    double supplyHead(double flow) const;
    // The fall from source to tank by gravity, m.
    double fall() const { return -system.staticLift; }
    // A pump whose shut-off head is short of the lift: the curves never meet.
    bool cannotLift() const { return pump && operatingPoint && !(operatingPoint->flow > 0); }
    // The rated point (with a pump), the design duty, and the operating point or
    // gravity flow when there is a flow.
    QList<ChartMark> marks() const;
};

// The chart of a design as the checks saw it (the checks' gravity, rated duty and
// operating point); none when the pipeline's loss formula fails on its numbers.
std::optional<DutyChart> dutyChartOf(const DesignRecord &design, bool gravity, const std::optional<PumpDuty> &pump,
                                     const std::optional<OperatingPoint> &point);

// Where the chart's parts go in a box, in the box's device units: the plot area, the
// axes' ranges and ticks sized to the room the labels' font leaves, and the legend's
// entries in rows under the flow axis.
class DutyChartLayout {
public:
    // A legend entry: the curves', then the marks' shapes.
    struct LegendPlace {
        ChartItem item;
        QString name;
        QRectF sample; // where the line or the marker is drawn
        QRectF text;
    };

    // Right to left the legend is mirrored; the axes are not.
    DutyChartLayout(const DutyChart &chart, const QRectF &box, const QFontMetricsF &metrics,
                    Qt::LayoutDirection direction = Qt::LeftToRight);

    const QRectF &plot() const { return frame_.plot(); }
    const ChartAxis &flowAxis() const { return frame_.xAxis(); }
    const ChartAxis &headAxis() const { return frame_.yAxis(); }
    const QList<LegendPlace> &legend() const { return legend_; }
    double lineHeight() const { return frame_.lineHeight(); }
    double tickLength() const { return frame_.tickLength(); }
    // Where the flow axis title's line and the head axis title's (upright) line go.
    const QRectF &flowTitle() const { return frame_.xTitle(); }
    const QRectF &headTitle() const { return frame_.yTitle(); }
    const ChartFrame &frame() const { return frame_; }

    QPointF toDevice(double flow, double head) const { return frame_.toDevice(flow, head); }

    static QString itemName(ChartItem item, bool gravity);
    static QString flowTitleText();
    static QString headTitleText();

private:
    ChartFrame frame_;
    QList<LegendPlace> legend_;
};

// Draws the chart into the box with plain painter calls, in the painter's device
// units (a window, an image, a PDF page); text in the report's font at fontPoints,
// drawn by drawText when given.
void drawDutyChart(QPainter &painter, const QRectF &box, const DutyChart &chart, double fontPoints,
                   const ChartTextDrawer &drawText = {});

} // namespace quorvel
