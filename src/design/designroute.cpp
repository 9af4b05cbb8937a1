#include "designroute.h"

#include "catalogcolumns.h"
#include "celltable.h"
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
        duty.flow = operatingPoint->flow;
        duty.pumpHead = operatingPoint->head;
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
