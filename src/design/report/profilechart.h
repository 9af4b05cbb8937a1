#pragma once

#include "chartframe.h"
#include "designroute.h"
#include "routeprofile.h"

#include <QFontMetricsF>
#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace quorvel {

// What the profile chart draws and its legend names: its lines, the stretches too
// close to the ground, and the marks at chainages.
enum class ProfileItem {
    Ground,
    GradeLine,   // while the water runs (pumping, or by gravity)
    StaticLine,  // the water standing
    ShutOffLine, // the pump against a closed line
    RatingLine,  // the ground plus the pipe's rated head: the highest grade it may hold
    LowClearance,
    AirValve,
    Washout,
    BreakPressureTank,
};

// A mark on the ground at a chainage, m.
struct ProfileMark {
    ProfileItem item;
    double chainage = 0;
    double elevation = 0; // the ground's there
};

// What the profile chart of a route shows: the ground along the chainage and, once the
// route is worked out for a design, the grade line while the water runs, the static
// line, the pump's shut-off line, the pipe's rating line, the stretches where the grade
// line runs too close to the ground, and the air valves, washouts and break-pressure
// tanks where they go.
struct ProfileChart {
    QList<RouteHeads> points; // rising chainages, at least two
    bool worked = false;      // the heads are known; else only the ground is drawn
    bool gravity = false;
    std::optional<double> ratingHead; // the pipe's rated pressure, m of water; none without a rating
    QList<RouteStretch> lowClearance;
    QList<double> airValves;          // chainages
    QList<double> washouts;
    QList<double> breakPressureTanks;

    bool hasShutOff() const { return worked && !points.isEmpty() && points.constFirst().shutOff.has_value(); }
    // The ground's elevation at a chainage, straight between the points.
    double groundAt(double chainage) const;
    // The air valves, then the washouts, then the break-pressure tanks.
    QList<ProfileMark> marks() const;
};

// The chart of a route worked out for a design.
ProfileChart profileChartOf(const SiteRoute &route);
ProfileChart profileChartOf(const RouteAnalysis &analysis, const RouteDuty &duty, const std::optional<PipeRating> &rating);
// The ground of a route alone, before any design.
ProfileChart groundProfileChart(const QList<RoutePoint> &points);

// Where the chart's parts go in a box, in the box's device units: the plot, the
// chainage and elevation axes sized to the room the labels' font leaves, and the
// legend's entries in rows under the chainage axis. The elevation axis holds the
// ground and every head line; the rating line is drawn where it fits, the axis
// reaching up to its lowest point when that lies no more than the lines' own span
// above them.
class ProfileChartLayout {
public:
    // A legend entry: the lines', the stretches', then the marks'.
    struct LegendPlace {
        ProfileItem item;
        QString name;
        QRectF sample; // where the line, the band or the marker is drawn
        QRectF text;
    };

    // Right to left the legend is mirrored; the axes are not (the chainage rises to
    // the right in every language).
    ProfileChartLayout(const ProfileChart &chart, const QRectF &box, const QFontMetricsF &metrics,
                       Qt::LayoutDirection direction = Qt::LeftToRight);

    const QRectF &plot() const { return frame_.plot(); }
    const ChartAxis &chainageAxis() const { return frame_.xAxis(); }
    const ChartAxis &elevationAxis() const { return frame_.yAxis(); }
    const QList<LegendPlace> &legend() const { return legend_; }
    const ChartFrame &frame() const { return frame_; }
    // Some of the rating line lies inside the plot.
    bool ratingShown() const { return ratingShown_; }

    QPointF toDevice(double chainage, double elevation) const { return frame_.toDevice(chainage, elevation); }

    static QString itemName(ProfileItem item, bool gravity);
    static QString chainageTitleText();
    static QString elevationTitleText();

private:
    ChartFrame frame_;
    QList<LegendPlace> legend_;
    bool ratingShown_ = false;
};

// Draws the chart into the box with plain painter calls, in the painter's device
// units (a window, an image, a PDF page); text in the report's font at fontPoints,
// drawn by drawText when given; the legend read in the direction given. Each line
// is one polyline however many points the route has, and no point has a text.
void drawProfileChart(QPainter &painter, const QRectF &box, const ProfileChart &chart, double fontPoints,
                      const ChartTextDrawer &drawText = {}, Qt::LayoutDirection direction = Qt::LeftToRight);

} // namespace quorvel
