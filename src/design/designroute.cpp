#include "designroute.h"

#include "catalogcolumns.h"
#include "celltable.h"
#include "error.h"
#include "numbers.h"
#include "routechecks.h"

namespace quorvel {

std::optional<PipeRating> pipeRatingOf(const CellTable &pipes, qint32 pipeRow, const PipeRatings &ratings)
{
    const std::optional<Extended> nominal = finiteNumber(pipes.cell(PipeColumn::Nominal, pipeRow));
    if (!nominal)
        return std::nullopt;
    return ratings.find(pipes.cell(PipeColumn::Material, pipeRow), double(*nominal));
}

namespace {

// The pump's operating point on a pipeline as long as the route: the water runs along
// the route, so its grade line comes down to the tank's level at the route's end
// whatever the typed length (which the calculation and the reported operating point
// keep). None when the loss formula fails on the numbers or the pump lifts nothing.
std::optional<OperatingPoint> operatingPointAlong(const QList<RoutePoint> &points, const DesignRecord &design,
                                                  const PumpDuty &pump)
{
    if (points.size() < 2)
        return std::nullopt;
    try {
        const SystemCurve system(double(design.inputs.storageElevation) - double(design.inputs.sourceElevation),
                                 design.insideDiameter, points.last().chainage - points.first().chainage);
        const OperatingPoint point = operatingPoint(system, pump, design.inputs.dailyDemand());
        return point.flow > 0 ? std::optional(point) : std::nullopt;
    } catch (const Error &) {
        return std::nullopt;
    }
}

} // namespace

SiteRoute routeOfDesign(const RouteFile &file, const DesignRecord &design, bool gravity,
                        const std::optional<PumpDuty> &pumpDuty, const std::optional<OperatingPoint> &operatingPoint,
                        const std::optional<PipeRating> &rating, CheckTexts texts)
{
    SiteRoute route;
    route.points = file.points;
    route.notices = file.notices;
    RouteDuty &duty = route.duty;
    duty.sourceElevation = double(design.inputs.sourceElevation);
    duty.tankElevation = double(design.inputs.storageElevation);
    duty.insideDiameter = design.insideDiameter;
    duty.flow = design.designFlow;
    if (pumpDuty && operatingPoint && operatingPoint->flow > 0) {
        const OperatingPoint point = operatingPointAlong(route.points, design, *pumpDuty).value_or(*operatingPoint);
        duty.flow = point.flow;
        duty.pumpHead = point.head;
        duty.pump = pumpDuty;
    } else if (!gravity) {
        duty.pumpHead = design.pumpingHead;
    }
    route.rating = rating;
    route.analysis = analyseRoute(route.points, duty, rating);
    route.checks = routeInputChecks(route.points, design.inputs, texts) + routeChecks(route.analysis, duty, rating, texts);
    return route;
}

} // namespace quorvel
