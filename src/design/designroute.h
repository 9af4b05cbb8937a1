#pragma once

#include "designchecks.h"
#include "designrecord.h"
#include "operatingpoint.h"
#include "piperatings.h"
#include "routefile.h"
#include "routeprofile.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace quorvel {

class CellTable;

// A design's route as its profile file gives it, worked out for the design: the
// points, the heads and findings along them, the chosen pipe's rating (none when the
// ratings do not name it), the route's checks (against the inputs, then its own) and
// what the reader noticed.
struct SiteRoute {
    QList<RoutePoint> points;
    RouteDuty duty;
    RouteAnalysis analysis;
    std::optional<PipeRating> rating;
    QList<DesignCheck> checks;
    QStringList notices;

    // A pump trips on this route and the pipe's wave speed is known.
    bool surgeApplies() const { return !duty.gravity() && rating.has_value(); }
};

// The rating of the pipe catalog's row by its Material and Nominal cells; none when
// the ratings do not name it or the size is not a number.
std::optional<PipeRating> pipeRatingOf(const CellTable &pipes, qint32 pipeRow, const PipeRatings &ratings);

// The route of a complete design along its profile. The water runs at the chosen
// pump's operating point on a pipeline of the route's length (the given operating
// point, on the typed length, says whether it has one); with a pump that has no rated
// duty, at the design flow and the pumping head; by gravity at the design flow. The
// checks carry the texts asked for.
SiteRoute routeOfDesign(const RouteFile &file, const DesignRecord &design, bool gravity,
                        const std::optional<PumpDuty> &pumpDuty, const std::optional<OperatingPoint> &operatingPoint,
                        const std::optional<PipeRating> &rating, CheckTexts texts = CheckTexts::All);

} // namespace quorvel
