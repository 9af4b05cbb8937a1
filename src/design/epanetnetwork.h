#pragma once

#include "operatingpoint.h"
#include "routeprofile.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// One designed site as an EPANET network.
struct NetworkDesign {
    QString siteName;
    double sourceElevation = 0;  // m
    double storageElevation = 0; // m
    double pipelineLength = 0;   // m
    double insideDiameter = 0;   // mm, of the chosen pipe
    double nominalDiameter = 0;  // inches, for the title
    double dailyDemand = 0;      // m^3, population times daily usage
    double pumpingHours = 0;     // h/day
    double actualStorage = 0;    // m^3
    std::optional<PumpDuty> pump; // none: gravity
    QString pumpDescription;
    // L/s the pipeline carries (the operating point's flow): EPANET's roughness is the
    // one whose loss is the calculation's at it; none (0): C = 140 as it is.
    double flow = 0;
    // The pipeline's route from the source (its first point) to the tank (its last),
    // chainages rising; empty: the pipeline is one pipe of the typed length.
    QList<RoutePoint> route;
};

// The storage as one cylinder: a fixed height, the diameter that holds the volume.
struct TankShape {
    double diameter = 0; // m
    double height = 0;   // m
};
TankShape tankShape(double volume);

// The network's node and link names, for whoever reads the results back.
namespace EpanetName {
inline constexpr char source[] = "Source";
inline constexpr char pumpOutlet[] = "PumpOutlet";
inline constexpr char tank[] = "StorageTank";
inline constexpr char tapstands[] = "Tapstands";
inline constexpr char pump[] = "Pump";
inline constexpr char pipeline[] = "Pipeline"; // along a route its first pipe, then "Pipeline2"...
inline constexpr char routePoint[] = "RoutePoint"; // + the number of the route's point, from 2
inline constexpr char tankToTapstands[] = "TankToTapstands";
inline constexpr char pumpCurve[] = "PumpCurve";
inline constexpr char dayPattern[] = "DayPattern";
} // namespace EpanetName

// The lines of the .inp file (SI units, flow in L/s, Hazen-Williams head loss, the
// roughness EPANET's formula needs to lose what the calculation's does at the flow).
// Along a route every inner point is a junction at its ground, without demand, and the
// pipeline a pipe between each two points, as long as their chainages lie apart.
QStringList epanetNetwork(const NetworkDesign &design);

// Writes the .inp file through a temporary file that replaces the old one only when
// complete; raises "Cannot create file ..." or "Stream write error".
void writeEpanetNetwork(const NetworkDesign &design, const QString &path);

} // namespace quorvel
