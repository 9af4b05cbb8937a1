#include "profilechart.h"

#include "reportfont.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorvel {

double ProfileChart::groundAt(double chainage) const
{
    const auto after = std::lower_bound(points.begin(), points.end(), chainage,
                                        [](const RouteHeads &p, double x) { return p.chainage < x; });
    if (after == points.begin())
        return points.constFirst().ground;
    if (after == points.end())
        return points.constLast().ground;
    const RouteHeads &q = *after, &p = *(after - 1);
    return p.ground + (q.ground - p.ground) * (chainage - p.chainage) / (q.chainage - p.chainage);
}

QList<ProfileMark> ProfileChart::marks() const
{
    QList<ProfileMark> marks;
    const auto add = [&](ProfileItem item, const QList<double> &at) {
        for (const double x : at)
            marks.append({item, x, groundAt(x)});
    };
    add(ProfileItem::AirValve, airValves);
    add(ProfileItem::Washout, washouts);
    add(ProfileItem::BreakPressureTank, breakPressureTanks);
    return marks;
}

ProfileChart profileChartOf(const RouteAnalysis &analysis, const RouteDuty &duty, const std::optional<PipeRating> &rating)
{
    ProfileChart chart;
    chart.points = analysis.points;
    chart.worked = true;
    chart.gravity = duty.gravity();
    if (rating)
        chart.ratingHead = ratingHead(rating->ratedPressure);
    chart.lowClearance = analysis.lowClearance;
    chart.airValves = analysis.highPoints;
    chart.washouts = analysis.lowPoints;
    chart.breakPressureTanks = analysis.breakPressureTanks;
    return chart;
}

ProfileChart profileChartOf(const SiteRoute &route)
{
    return profileChartOf(route.analysis, route.duty, route.rating);
}

ProfileChart groundProfileChart(const QList<RoutePoint> &points)
{
    ProfileChart chart;
    for (const RoutePoint &p : points)
        chart.points.append({p.chainage, p.elevation, p.elevation, p.elevation, std::nullopt});
    return chart;
}

namespace {

// Room below the lowest line and above the highest, as shares of their span.
constexpr double roomBelow = 0.05;
constexpr double roomAbove = 0.12;

struct Ranges {
    ChartFrame::Range chainage;
    ChartFrame::Range elevation;
    double lowestRating = std::numeric_limits<double>::infinity(); // the rating line's lowest point
};

Ranges rangesOf(const ProfileChart &chart)
{
    Ranges r;
    if (chart.points.isEmpty())
        return r;
    double low = std::numeric_limits<double>::infinity(), high = -low;
    for (const RouteHeads &p : chart.points) {
        low = std::min(low, p.ground);
        high = std::max(high, p.ground);
        if (chart.worked) {
            low = std::min(low, p.flowing);
            high = std::max({high, p.flowing, p.standing, p.shutOff.value_or(high)});
        }
        if (chart.worked && chart.ratingHead)
            r.lowestRating = std::min(r.lowestRating, p.ground + *chart.ratingHead);
    }
    const double span = high > low ? high - low : 1;
    // The rating line where it fits: up to its lowest point unless that would more
    // than double the height (the pipe is then far from its rating anywhere).
    if (r.lowestRating - high <= span)
        high = std::max(high, r.lowestRating);
    const double all = high > low ? high - low : 1;
    r.elevation = {low - roomBelow * all, high + roomAbove * all};
    r.chainage = {chart.points.constFirst().chainage, chart.points.constLast().chainage};
    return r;
}

QList<ProfileItem> legendItems(const ProfileChart &chart)
{
    QList<ProfileItem> items{ProfileItem::Ground};
    if (!chart.worked)
        return items;
    items << ProfileItem::GradeLine << ProfileItem::StaticLine;
    if (chart.hasShutOff())
        items << ProfileItem::ShutOffLine;
    if (chart.ratingHead)
        items << ProfileItem::RatingLine;
    if (!chart.lowClearance.isEmpty())
        items << ProfileItem::LowClearance;
    for (const auto &[item, at] : {std::pair{ProfileItem::AirValve, &chart.airValves},
                                   std::pair{ProfileItem::Washout, &chart.washouts},
                                   std::pair{ProfileItem::BreakPressureTank, &chart.breakPressureTanks}}) {
        if (!at->isEmpty())
            items << item;
    }
    return items;
}

} // namespace

ProfileChartLayout::ProfileChartLayout(const ProfileChart &chart, const QRectF &box, const QFontMetricsF &metrics,
                                       Qt::LayoutDirection direction)
{
    const Ranges ranges = rangesOf(chart);
    ratingShown_ = ranges.lowestRating < ranges.elevation.high;
    const QList<ProfileItem> items = legendItems(chart);
    QStringList names;
    for (const ProfileItem item : items) {
        names << (item == ProfileItem::RatingLine && !ratingShown_
                      ? QCoreApplication::translate("quorvel::ProfileChart", "Pipe rating (above the chart)")
                      : itemName(item, chart.gravity));
    }
    const QList<LegendSlot> places = placeLegend(names, box, metrics, direction);
    for (qsizetype i = 0; i < places.size(); ++i)
        legend_.append({items[i], names[i], places[i].sample, places[i].text});
    const double legendTop = legend_.isEmpty() ? box.bottom() : legend_.constFirst().text.top();
    frame_ = ChartFrame(box, legendTop, ranges.chainage, ranges.elevation, metrics);
}

QString ProfileChartLayout::itemName(ProfileItem item, bool gravity)
{
    switch (item) {
    case ProfileItem::Ground: return QCoreApplication::translate("quorvel::ProfileChart", "Ground");
    case ProfileItem::GradeLine:
        return gravity ? QCoreApplication::translate("quorvel::ProfileChart", "Grade line, flowing")
                       : QCoreApplication::translate("quorvel::ProfileChart", "Grade line, pumping");
    case ProfileItem::StaticLine:
        return gravity ? QCoreApplication::translate("quorvel::ProfileChart", "Static line")
                       : QCoreApplication::translate("quorvel::ProfileChart", "Static line, pump stopped");
    case ProfileItem::ShutOffLine: return QCoreApplication::translate("quorvel::ProfileChart", "Pump shut-off head");
    case ProfileItem::RatingLine: return QCoreApplication::translate("quorvel::ProfileChart", "Pipe rating");
    case ProfileItem::LowClearance:
        return QCoreApplication::translate("quorvel::ProfileChart", "Grade line under %1 m above the ground")
            .arg(RouteLimits::groundClearance);
    case ProfileItem::AirValve: return QCoreApplication::translate("quorvel::ProfileChart", "Air valve");
    case ProfileItem::Washout: return QCoreApplication::translate("quorvel::ProfileChart", "Washout");
    case ProfileItem::BreakPressureTank: break;
    }
    return QCoreApplication::translate("quorvel::ProfileChart", "Break-pressure tank");
}

QString ProfileChartLayout::chainageTitleText()
{
    return QCoreApplication::translate("quorvel::ProfileChart", "Chainage (m)");
}

QString ProfileChartLayout::elevationTitleText()
{
    return QCoreApplication::translate("quorvel::ProfileChart", "Elevation (m)");
}

namespace {

// The ground in earth brown and thickest; the heads in colours that stay apart in
// greys and by their dashes; the stretches too close to the ground on pale red.
const QColor groundColour(0x7a, 0x52, 0x30);
const QColor gradeColour(0x1a, 0x33, 0x8c);
const QColor staticColour(0x2e, 0x7d, 0x32);
const QColor shutOffColour(0x6a, 0x1b, 0x9a);
const QColor ratingColour(0xa0, 0x14, 0x14);
const QColor clearanceColour(0xf4, 0xc7, 0xc3);
const QColor tankColour(0x1a, 0x33, 0x8c);
constexpr double groundWidthMm = 0.4;
constexpr double lineWidthMm = 0.3;
constexpr double markerMm = 2.0;

class ProfileDrawer {
public:
    ProfileDrawer(QPainter &painter, const ProfileChart &chart, const ProfileChartLayout &layout,
                  const ChartTextDrawer &drawText)
        : painter_(painter), chart_(chart), layout_(layout), canvas_(painter, layout.frame(), drawText)
    {
    }

    void draw()
    {
        drawClearanceBands();
        canvas_.drawGrid();
        drawLines();
        canvas_.drawAxes(ProfileChartLayout::chainageTitleText(), ProfileChartLayout::elevationTitleText());
        for (const ProfileMark &mark : chart_.marks())
            drawMarker(mark.item, canvas_.at(mark.chainage, mark.elevation));
        drawLegend();
    }

private:
    double mm(double millimetres) const { return canvas_.mm(millimetres); }

    QPen linePen(ProfileItem item) const
    {
        const auto dashed = [this](const QColor &colour, const QList<qreal> &pattern) {
            QPen pen(colour, mm(lineWidthMm), Qt::CustomDashLine);
            pen.setDashPattern(pattern); // in pen widths
            return pen;
        };
        switch (item) {
        case ProfileItem::Ground: return QPen(groundColour, mm(groundWidthMm));
        case ProfileItem::StaticLine: return dashed(staticColour, {6, 3});
        case ProfileItem::ShutOffLine: return dashed(shutOffColour, {1.5, 2.5});
        case ProfileItem::RatingLine: return dashed(ratingColour, {8, 3, 1.5, 3});
        default: break;
        }
        return QPen(gradeColour, mm(lineWidthMm));
    }

    // Where the grade line runs too close to the ground: bands across the plot's height.
    void drawClearanceBands()
    {
        const ChartAxis &z = layout_.elevationAxis();
        for (const RouteStretch &s : chart_.lowClearance) {
            const QRectF band(canvas_.at(s.from, z.high), canvas_.at(s.to, z.low));
            painter_.fillRect(band.intersected(canvas_.whole()(layout_.plot())), clearanceColour);
        }
    }

    // One polyline a line along all the points, cut at the plot.
    void drawLine(ProfileItem item, double (*elevation)(const RouteHeads &, const ProfileChart &))
    {
        QPolygonF line;
        line.reserve(chart_.points.size());
        for (const RouteHeads &p : chart_.points)
            line.append(canvas_.at(p.chainage, elevation(p, chart_)));
        painter_.setPen(linePen(item));
        painter_.drawPolyline(line);
    }

    void drawLines()
    {
        painter_.save();
        painter_.setClipRect(canvas_.whole()(layout_.plot()));
        painter_.setBrush(Qt::NoBrush);
        if (chart_.worked) {
            if (chart_.ratingHead && layout_.ratingShown())
                drawLine(ProfileItem::RatingLine, [](const RouteHeads &p, const ProfileChart &c) { return p.ground + *c.ratingHead; });
            if (chart_.hasShutOff())
                drawLine(ProfileItem::ShutOffLine, [](const RouteHeads &p, const ProfileChart &) { return *p.shutOff; });
            drawLine(ProfileItem::StaticLine, [](const RouteHeads &p, const ProfileChart &) { return p.standing; });
            drawLine(ProfileItem::GradeLine, [](const RouteHeads &p, const ProfileChart &) { return p.flowing; });
        }
        drawLine(ProfileItem::Ground, [](const RouteHeads &p, const ProfileChart &) { return p.ground; });
        painter_.restore();
    }

    // An air valve a white triangle pointing up, a washout a black one pointing down,
    // a break-pressure tank a square: apart in shape and in grey.
    void drawMarker(ProfileItem item, const QPointF &centre)
    {
        const double r = canvas_.whole()(mm(markerMm) / 2);
        painter_.setPen(canvas_.rule());
        switch (item) {
        case ProfileItem::AirValve:
            painter_.setBrush(Qt::white);
            painter_.drawPolygon(QPolygonF({centre + QPointF(0, -r * 1.2), centre + QPointF(r, r * 0.8),
                                            centre + QPointF(-r, r * 0.8)}));
            break;
        case ProfileItem::Washout:
            painter_.setBrush(Qt::black);
            painter_.drawPolygon(QPolygonF({centre + QPointF(0, r * 1.2), centre + QPointF(r, -r * 0.8),
                                            centre + QPointF(-r, -r * 0.8)}));
            break;
        case ProfileItem::BreakPressureTank:
            painter_.setBrush(tankColour);
            painter_.drawRect(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r));
            break;
        default: break;
        }
        painter_.setBrush(Qt::NoBrush);
    }

    void drawLegend()
    {
        for (const ProfileChartLayout::LegendPlace &place : layout_.legend()) {
            const QRectF sample = canvas_.whole()(place.sample);
            const QPointF centre = canvas_.whole()(sample.center());
            switch (place.item) {
            case ProfileItem::AirValve:
            case ProfileItem::Washout:
            case ProfileItem::BreakPressureTank: drawMarker(place.item, centre); break;
            case ProfileItem::LowClearance:
                painter_.fillRect(sample.adjusted(0, sample.height() / 6, 0, -sample.height() / 6), clearanceColour);
                break;
            default:
                painter_.setPen(linePen(place.item));
                painter_.drawLine(QPointF(sample.left(), centre.y()), QPointF(sample.right(), centre.y()));
                break;
            }
            canvas_.drawLegendName(place.text, place.name);
        }
    }

    QPainter &painter_;
    const ProfileChart &chart_;
    const ProfileChartLayout &layout_;
    const ChartCanvas canvas_;
};

} // namespace

void drawProfileChart(QPainter &painter, const QRectF &box, const ProfileChart &chart, double fontPoints,
                      const ChartTextDrawer &drawText, Qt::LayoutDirection direction)
{
    if (chart.points.size() < 2)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFont font = reportFont(fontPoints);
    painter.setFont(font);
    const ProfileChartLayout layout(chart, box, QFontMetricsF(font, painter.device()), direction);
    ProfileDrawer(painter, chart, layout, drawText).draw();
    painter.restore();
}

} // namespace quorvel
