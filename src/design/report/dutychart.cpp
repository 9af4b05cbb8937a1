#include "dutychart.h"

#include "reportfont.h"
#include "wholeunits.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace quorvel {

double DutyChart::pipelineHead(double flow) const
{
    return gravity ? system.lossAt(flow) : system.headAt(flow);
}

double DutyChart::supplyHead(double flow) const
{
    return gravity ? fall() : pumpHead(*pump, flow);
}

QList<ChartMark> DutyChart::marks() const
{
    QList<ChartMark> marks;
    if (pump)
        marks.append({ChartItem::RatedPoint, pump->flow, pump->head});
    // By gravity the pumping head is the lift plus the loss: the loss is what is left.
    marks.append({ChartItem::DesignDuty, designFlow, gravity ? pumpingHead - system.staticLift : pumpingHead});
    if (operatingPoint && operatingPoint->flow > 0)
        marks.append({ChartItem::OperatingPoint, operatingPoint->flow, gravity ? fall() : operatingPoint->head});
    return marks;
}

std::optional<DutyChart> dutyChartOf(const DesignRecord &design, bool gravity, const std::optional<PumpDuty> &pump,
                                     const std::optional<OperatingPoint> &point)
{
    const std::optional<SystemCurve> system = designSystemCurve(design);
    if (!system)
        return std::nullopt;
    // A rated duty of no flow or no head draws no curve.
    const bool rated = !gravity && pump && pump->flow > 0 && pump->head > 0;
    DutyChart chart{*system, gravity, rated ? pump : std::nullopt, design.designFlow, design.pumpingHead, std::nullopt};
    // Without a curve to meet the pipeline's there is no point to mark.
    if (chart.hasSupply())
        chart.operatingPoint = point;
    return chart;
}

namespace {

// Room above the highest mark and right of the farthest, as shares of the ranges.
constexpr double headRoom = 0.15;
constexpr double flowRoom = 0.3;

// What the axes must hold: every mark, the shut-off head (or the fall), from no flow
// and from the lift when it lies below the source, with room above and to the right.
struct Ranges {
    double flowHigh = 0;
    double headLow = 0;
    double headHigh = 0;
};

Ranges rangesOf(const DutyChart &chart)
{
    Ranges r;
    r.headLow = chart.gravity ? 0 : std::min(0.0, chart.system.staticLift);
    r.headHigh = chart.hasSupply() ? chart.supplyHead(0) : r.headLow;
    for (const ChartMark &mark : chart.marks()) {
        r.flowHigh = std::max(r.flowHigh, mark.flow);
        r.headLow = std::min(r.headLow, mark.head);
        r.headHigh = std::max(r.headHigh, mark.head);
    }
    r.flowHigh = r.flowHigh > 0 ? r.flowHigh * (1 + flowRoom) : 1;
    r.headHigh += headRoom * (r.headHigh - r.headLow);
    return r;
}

} // namespace

DutyChartLayout::DutyChartLayout(const DutyChart &chart, const QRectF &box, const QFontMetricsF &metrics,
                                 Qt::LayoutDirection direction)
{
    QList<ChartItem> items;
    if (chart.hasSupply())
        items << ChartItem::Supply;
    items << ChartItem::Pipeline;
    for (const ChartMark &mark : chart.marks())
        items << mark.item;
    QStringList names;
    for (const ChartItem item : items)
        names << itemName(item, chart.gravity);
    const QList<LegendSlot> places = placeLegend(names, box, metrics, direction);
    for (qsizetype i = 0; i < places.size(); ++i)
        legend_.append({items[i], names[i], places[i].sample, places[i].text});

    const Ranges ranges = rangesOf(chart);
    const double legendTop = legend_.isEmpty() ? box.bottom() : legend_.constFirst().text.top();
    frame_ = ChartFrame(box, legendTop, {0, ranges.flowHigh}, {ranges.headLow, ranges.headHigh}, metrics);
}

QString DutyChartLayout::itemName(ChartItem item, bool gravity)
{
    switch (item) {
    case ChartItem::Supply:
        return gravity ? QCoreApplication::translate("quorvel::DutyChart", "Available fall")
                       : QCoreApplication::translate("quorvel::DutyChart", "Pump curve");
    case ChartItem::Pipeline:
        return gravity ? QCoreApplication::translate("quorvel::DutyChart", "Friction loss")
                       : QCoreApplication::translate("quorvel::DutyChart", "System curve");
    case ChartItem::RatedPoint: return QCoreApplication::translate("quorvel::DutyChart", "Rated point");
    case ChartItem::DesignDuty: return QCoreApplication::translate("quorvel::DutyChart", "Design duty");
    case ChartItem::OperatingPoint: break;
    }
    return gravity ? QCoreApplication::translate("quorvel::DutyChart", "Gravity flow")
                   : QCoreApplication::translate("quorvel::DutyChart", "Operating point");
}

QString DutyChartLayout::flowTitleText()
{
    return QCoreApplication::translate("quorvel::DutyChart", "Flow (L/s)");
}

QString DutyChartLayout::headTitleText()
{
    return QCoreApplication::translate("quorvel::DutyChart", "Head (m)");
}

namespace {

// The two curves in colours that stay apart in greys, one solid and one dashed.
const QColor supplyColour(0x1a, 0x33, 0x8c);
const QColor pipelineColour(0xa0, 0x14, 0x14);
constexpr double curveWidthMm = 0.3;
constexpr double markerMm = 1.8;
constexpr int curveSegments = 8;

class ChartDrawer {
public:
    ChartDrawer(QPainter &painter, const DutyChart &chart, const DutyChartLayout &layout, const ChartTextDrawer &drawText)
        : painter_(painter), chart_(chart), layout_(layout), canvas_(painter, layout.frame(), drawText)
    {
    }

    void draw()
    {
        canvas_.drawGrid();
        drawCurves();
        canvas_.drawAxes(DutyChartLayout::flowTitleText(), DutyChartLayout::headTitleText());
        for (const ChartMark &mark : chart_.marks())
            drawMarker(mark.item, canvas_.at(mark.flow, mark.head));
        if (chart_.cannotLift())
            canvas_.drawNote(QCoreApplication::translate("quorvel::DutyChart", "No operating point: the pump cannot lift the water"));
        drawLegend();
    }

private:
    double mm(double millimetres) const { return canvas_.mm(millimetres); }
    QPointF at(double flow, double head) const { return canvas_.at(flow, head); }

    QPen curvePen(ChartItem curve) const
    {
        if (curve == ChartItem::Supply)
            return QPen(supplyColour, mm(curveWidthMm));
        QPen pen(pipelineColour, mm(curveWidthMm), Qt::CustomDashLine);
        pen.setDashPattern({6, 3}); // in pen widths
        return pen;
    }

    // Each curve as cubic segments that follow its slope at their ends (exact for the
    // pump's parabola): smooth at any size with few points, cut at the plot.
    void drawCurves()
    {
        const ChartAxis &flows = layout_.flowAxis();
        const double step = (flows.high - flows.low) / curveSegments;
        const auto curve = [&](const auto &head) {
            const auto slope = [&](double flow) {
                const double d = step * 1e-3;
                const double below = std::max(flows.low, flow - d);
                return (head(flow + d) - head(below)) / (flow + d - below);
            };
            QPainterPath path(at(flows.low, head(flows.low)));
            for (int i = 0; i < curveSegments; ++i) {
                const double from = flows.low + step * i;
                const double to = from + step;
                path.cubicTo(at(from + step / 3, head(from) + step / 3 * slope(from)),
                             at(to - step / 3, head(to) - step / 3 * slope(to)), at(to, head(to)));
            }
            return path;
        };
        painter_.save();
        painter_.setClipRect(canvas_.whole()(layout_.plot()));
        painter_.setBrush(Qt::NoBrush);
        painter_.setPen(curvePen(ChartItem::Pipeline));
        painter_.drawPath(curve([&](double q) { return chart_.pipelineHead(q); }));
        if (chart_.hasSupply()) {
            painter_.setPen(curvePen(ChartItem::Supply));
            painter_.drawPath(curve([&](double q) { return chart_.supplyHead(q); }));
        }
        painter_.restore();
    }

    // A white square for the rated point, a grey diamond for the design duty, a black
    // circle for where the curves meet: apart in shape and in grey.
    void drawMarker(ChartItem item, const QPointF &centre)
    {
        const double r = canvas_.whole()(mm(markerMm) / 2);
        painter_.setPen(canvas_.rule());
        switch (item) {
        case ChartItem::RatedPoint:
            painter_.setBrush(Qt::white);
            painter_.drawRect(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
            break;
        case ChartItem::DesignDuty: {
            const double d = r * 1.3; // as large to the eye as the square
            painter_.setBrush(Qt::gray);
            painter_.drawPolygon(QPolygonF({centre + QPointF(0, -d), centre + QPointF(d, 0), centre + QPointF(0, d),
                                            centre + QPointF(-d, 0)}));
            break;
        }
        case ChartItem::OperatingPoint:
            painter_.setBrush(Qt::black);
            painter_.drawEllipse(centre, r, r);
            break;
        case ChartItem::Supply:
        case ChartItem::Pipeline: break;
        }
        painter_.setBrush(Qt::NoBrush);
    }

    void drawLegend()
    {
        for (const DutyChartLayout::LegendPlace &place : layout_.legend()) {
            const QRectF sample = canvas_.whole()(place.sample);
            const QPointF centre = canvas_.whole()(sample.center());
            if (place.item == ChartItem::Supply || place.item == ChartItem::Pipeline) {
                painter_.setPen(curvePen(place.item));
                painter_.drawLine(QPointF(sample.left(), centre.y()), QPointF(sample.right(), centre.y()));
            } else {
                drawMarker(place.item, centre);
            }
            canvas_.drawLegendName(place.text, place.name);
        }
    }

    QPainter &painter_;
    const DutyChart &chart_;
    const DutyChartLayout &layout_;
    const ChartCanvas canvas_;
};

} // namespace

// Texts follow the painter's direction (Arabic right to left); the chart's geometry
// does not, as flow rises to the right in every language.
void drawDutyChart(QPainter &painter, const QRectF &box, const DutyChart &chart, double fontPoints,
                   const ChartTextDrawer &drawText)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = reportFont(fontPoints);
    painter.setFont(font);
    const DutyChartLayout layout(chart, box, QFontMetricsF(font, painter.device()), painter.layoutDirection());
    ChartDrawer(painter, chart, layout, drawText).draw();
    painter.restore();
}

} // namespace quorvel
