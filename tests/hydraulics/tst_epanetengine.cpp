// The exported networks run in the EPANET engine itself (epanet-js, installed by
// scripts/setup-deps.sh): the engine solves them without warnings, its pump and pipe
// meet where Quorvel's curves do at the tank's starting level, its pipe loses what
// Quorvel's formula says at the engine's flow, and over the day the tank receives the
// day's demand, the float valve holding back a supply larger than the duty, or
// visibly less with an undersized pump. Along a route, the engine's pressures at the
// route's points are Quorvel's.
#include "catalogfiles.h"
#include "designcalculation.h"
#include "epanetexport.h"
#include "operatingpoint.h"
#include "rowlist.h"
#include "sitedesign.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointF>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace quorvel;

namespace {

const QString node = QStringLiteral(QUORVEL_NODE);
const QString epanetJs = QStringLiteral(QUORVEL_EPANET_JS_DIR);

// Pipes of the worked example; one pump sized for each site below; tanks of 10 m3.
void fillCatalogs(Catalogs &c)
{
    const QStringList pipes{"No,Description,Nominal,Schedule,Inside", "1,a,2,40,52.5", "2,b,3,40,77.9",
                            "3,c,4,40,102.3", "4,d,6,40,154.1"};
    const QStringList pumps{"No,Pump,Model,Flow (L/s),Head (m),Power (kW),Curve picture",
                            "1,Worked,W-10,10,62,9,", "2,Small,S-08,0.8,24,1,", "3,Large,L-16,16,55,15,",
                            "4,Long,H-13,1.3,70,3,", "5,Undersized,U-6,6,55,5,"};
    const QStringList tanks{"No,Tank type,Capacity (m3),Remark", "1,Onion,10,"};
    for (int i = 0; i < pipes.size(); ++i)
        rowList(c.pipes, i).setCommaText(pipes[i]);
    for (int i = 0; i < pumps.size(); ++i) {
        c.pumps.setStrictDelimiter(i, true);
        rowList(c.pumps, i).setCommaText(pumps[i]);
    }
    for (int i = 0; i < tanks.size(); ++i) {
        c.tanks.setStrictDelimiter(i, true);
        rowList(c.tanks, i).setCommaText(tanks[i]);
    }
    c.pipeCount = int(pipes.size()) - 1;
    c.tankCount = int(tanks.size()) - 1;
}

bool within(double value, double expected, double share)
{
    return std::abs(value - expected) <= share * std::abs(expected);
}

// Runs a network in the engine (further arguments: runepanet.mjs's options) and
// returns what it reports; empty with a test failure when it does not run.
QJsonObject runEngine(const QString &network, const QStringList &options = {})
{
    QProcess engine;
    engine.start(node, QStringList{QStringLiteral(QUORVEL_RUN_EPANET), epanetJs, network} + options);
    if (!engine.waitForFinished(120000)) {
        QTest::qFail("the engine did not finish", __FILE__, __LINE__);
        return {};
    }
    const QByteArray errors = engine.readAllStandardError();
    if (engine.exitCode() != 0) {
        QTest::qFail(errors.constData(), __FILE__, __LINE__);
        return {};
    }
    QJsonParseError parseError;
    const QJsonObject run = QJsonDocument::fromJson(engine.readAllStandardOutput(), &parseError).object();
    if (parseError.error != QJsonParseError::NoError)
        QTest::qFail("the engine's output is not JSON", __FILE__, __LINE__);
    return run;
}

QStringList warningsOf(const QJsonObject &run)
{
    QStringList warnings;
    for (const QJsonValue &w : run["warnings"].toArray())
        warnings << w.toString();
    return warnings;
}

// A route file of distance and elevation.
bool writeRoute(const QString &path, const QList<QPointF> &points)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray text = "Distance (m),Elevation (m)\n";
    for (const QPointF &p : points)
        text += QByteArray::number(p.x(), 'g', 12) + ',' + QByteArray::number(p.y(), 'g', 12) + '\n';
    return file.write(text) == text.size();
}

// Where a junction of the network lies on the route: its point's index.
qsizetype routeIndex(const QString &junction)
{
    if (junction == QLatin1String(EpanetName::pumpOutlet))
        return 0;
    if (junction.startsWith(QLatin1String(EpanetName::routePoint)))
        return junction.mid(qsizetype(qstrlen(EpanetName::routePoint))).toLongLong() - 1;
    return -1;
}

// The engine's pressure at every junction of the route against the grade line less
// the ground; the differences beyond the tolerance listed, each with its junction.
QStringList pressureDisagreements(const QJsonObject &run, const RouteAnalysis &route, int &compared)
{
    constexpr double tolerance = 0.1; // m
    QStringList found;
    compared = 0;
    for (const QJsonValue &value : run["junctions"].toArray()) {
        const QJsonObject junction = value.toObject();
        const qsizetype i = routeIndex(junction["id"].toString());
        if (i < 0 || i >= route.points.size())
            continue; // not on the route: the caller counts those compared
        ++compared;
        const RouteHeads &h = route.points[i];
        const double expected = h.flowing - h.ground;
        const double pressure = junction["pressure"].toDouble();
        if (std::abs(pressure - expected) > tolerance || std::abs(junction["elevation"].toDouble() - h.ground) > 1e-6)
            found << QStringLiteral("%1 at %2 m: EPANET %3 m, Quorvel %4 m")
                         .arg(junction["id"].toString()).arg(h.chainage).arg(pressure).arg(expected);
    }
    return found;
}

} // namespace

class TestEpanetEngine : public QObject {
    Q_OBJECT

private slots:
    // No engine is a failure, never a skip.
    void initTestCase()
    {
        QVERIFY2(QFileInfo(node).isExecutable(), "Node.js (Debian's nodejs) is not installed: run scripts/setup-deps.sh --tests");
        QVERIFY2(QFileInfo::exists(epanetJs + "/node_modules/epanet-js/package.json"),
                 qPrintable(QStringLiteral("epanet-js is not installed in %1: run scripts/setup-deps.sh --tests, which "
                                           "installs it there with npm install --prefix")
                                .arg(epanetJs)));
    }

    void networkRunsAsDesigned_data()
    {
        QTest::addColumn<QStringList>("inputs"); // L, Zw, Zt, P, T, U, K
        QTest::addColumn<QString>("pump");       // empty: gravity
        QTest::addColumn<bool>("holds");         // the pump reaches the design flow
        QTest::newRow("worked example") << QStringList{"1000", "100", "150", "5000", "4", "25", "250"} << "W-10" << true;
        QTest::newRow("small") << QStringList{"500", "100", "120", "800", "6", "20", "200"} << "S-08" << true;
        QTest::newRow("large") << QStringList{"2000", "50", "90", "20000", "8", "20", "250"} << "L-16" << true;
        QTest::newRow("long pipeline") << QStringList{"5000", "10", "40", "2000", "10", "20", "250"} << "H-13" << true;
        QTest::newRow("pumping until midnight") << QStringList{"500", "100", "120", "800", "18", "20", "200"} << "S-08"
                                                << true;
        QTest::newRow("pumping past midnight") << QStringList{"500", "100", "120", "800", "20", "20", "200"} << "S-08"
                                               << true;
        QTest::newRow("gravity") << QStringList{"3000", "200", "150", "3000", "6", "20", "250"} << "" << true;
        QTest::newRow("gravity all day") << QStringList{"3000", "200", "150", "3000", "24", "20", "250"} << "" << true;
        QTest::newRow("undersized pump") << QStringList{"1000", "100", "150", "5000", "4", "25", "250"} << "U-6"
                                         << false;
    }

    void networkRunsAsDesigned()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, pump);
        QFETCH(bool, holds);
        Catalogs catalogs;
        fillCatalogs(catalogs);
        DesignOptions options;
        options.pump = pump;
        const SiteResult r = SiteDesigner(catalogs, options).design(Site{2, "Test site", InputTexts::fromTexts(inputs), {}});
        QCOMPARE(r.error.english, QString());
        QCOMPARE(r.gravity, pump.isEmpty());
        QVERIFY(r.operatingPoint);
        QCOMPARE(r.operatingPoint->flow >= r.design.designFlow, holds);

        QTemporaryDir dir;
        const QString network = EpanetExport(dir.path(), {}).write(r);
        QVERIFY(!network.isEmpty());
        const QJsonObject run = runEngine(network);
        if (QTest::currentTestFailed())
            return;
        if (holds)
            QCOMPARE(warningsOf(run), QStringList());

        // At the start the lift is Quorvel's plus the tank's level.
        const double dailyDemand = inputs[3].toDouble() * inputs[5].toDouble() / 1000;
        const SystemCurve system{inputs[2].toDouble() - inputs[1].toDouble() + run["tankLevel"].toDouble(),
                                 r.design.insideDiameter, inputs[0].toDouble()};
        const OperatingPoint start = operatingPoint(system, r.pumpDuty, dailyDemand);
        const double flow = run["pipelineFlow"].toDouble();
        QVERIFY2(within(flow, start.flow, 0.01), qPrintable(QStringLiteral("EPANET %1 L/s, Quorvel %2 L/s").arg(flow).arg(start.flow)));
        if (!pump.isEmpty()) {
            QCOMPARE(run["pumpFlow"].toDouble(), flow);
            const double head = std::abs(run["pumpHead"].toDouble());
            QVERIFY2(within(head, start.head, 0.01), qPrintable(QStringLiteral("EPANET %1 m, Quorvel %2 m").arg(head).arg(start.head)));
        }
        // The roughness written makes EPANET's Hazen-Williams (SI: 10.667, exponents
        // 1.852 and 4.871) lose what the calculation's (1743.811 in inches, 1.85 and
        // 4.87) does at the operating flow, so at the engine's flow near it too.
        const double length = inputs[0].toDouble();
        const double loss = double(hazenWilliamsLoss(flow, r.design.insideDiameter, length));
        QVERIFY2(within(run["pipelineHeadloss"].toDouble(), loss, 0.001),
                 qPrintable(QStringLiteral("EPANET %1 m, Quorvel %2 m").arg(run["pipelineHeadloss"].toDouble()).arg(loss)));

        // The day ends at the level it started at: the tank receives what is drawn.
        const double inflow = run["inflow"].toDouble();
        if (holds)
            QVERIFY2(within(inflow, dailyDemand, 0.02), qPrintable(QStringLiteral("%1 of %2 m3").arg(inflow).arg(dailyDemand)));
        else
            QVERIFY2(inflow < 0.9 * dailyDemand, qPrintable(QStringLiteral("%1 of %2 m3").arg(inflow).arg(dailyDemand)));
    }

    // Along a route every point is a junction at its ground, and the engine's pressures
    // there while the water runs agree with Quorvel's within 0.1 m. Which state is
    // compared: EPANET's run starts at 06:00 with the tank at its morning level and the
    // pump running (by gravity the pipeline open), so its flow and heads are those of a
    // lift to the tank's water level, not to its floor as the reported operating point.
    // So at that first step Quorvel's own functions work out the same state (the
    // operating point on the route's length with the lift to the engine's tank level,
    // the grade line along the route with the tank raised by that level), and every
    // junction's pressure must agree. Pumped, the engine runs again with the tank at
    // its floor, the design's own state, and its pressures must agree with the route
    // the designer reported. By gravity the reported grade line is the design flow's
    // (a valve at the tank holding the rest of the fall) while the open pipeline
    // carries more: only the first comparison applies. The engine is EPANET 2.2.
    void routePressuresAgree_data()
    {
        QTest::addColumn<QStringList>("inputs"); // L, Zw, Zt, P, T, U, K
        QTest::addColumn<QString>("pump");       // empty: gravity
        QTest::addColumn<QList<QPointF>>("route");
        const QStringList worked{"1000", "100", "150", "5000", "4", "25", "250"};
        // The pump stands 2 m above the source's water; the tank 1 m above the route's end.
        QTest::newRow("a high point") << worked << "W-10"
                                      << QList<QPointF>{{0, 102}, {250, 120}, {500, 146}, {750, 138}, {1000, 149}};
        QTest::newRow("a low point, clear of vacuum") << QStringList{"2000", "50", "90", "20000", "8", "20", "250"} << "L-16"
            << QList<QPointF>{{0, 50}, {500, 30}, {900, 18}, {1400, 40}, {2000, 90}};
        // The grade line dips below the hump's top: negative pressures, as Quorvel says.
        QTest::newRow("a hump under vacuum") << worked << "W-10"
                                             << QList<QPointF>{{0, 100}, {600, 140}, {700, 158}, {800, 140}, {1000, 150}};
        // The water runs along the route, whatever the typed length; over 5 km the
        // two Hazen-Williams formulas' constants would part by more than 0.1 m.
        QTest::newRow("a long pipeline, its route 5 % longer than typed")
            << QStringList{"5000", "10", "40", "2000", "10", "20", "250"} << "H-13"
            << QList<QPointF>{{0, 10}, {1500, 25}, {3000, 15}, {4200, 35}, {5250, 40}};
        QList<QPointF> track; // a walked track: a point every 5 m over a wavy rise, from chainage 20
        for (int i = 0; i <= 200; ++i)
            track << QPointF(20 + 5 * i, 100 + 0.05 * i * 5 + 3 * std::sin(i / 10.0));
        QTest::newRow("a track of 201 points") << worked << "W-10" << track;
        QTest::newRow("gravity") << QStringList{"3000", "200", "150", "3000", "6", "20", "250"} << ""
            << QList<QPointF>{{0, 199}, {1000, 170}, {1800, 120}, {2400, 150}, {3000, 150}};
    }

    void routePressuresAgree()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QString, pump);
        QFETCH(QList<QPointF>, route);
        QTemporaryDir dir;
        const QString profile = dir.filePath("route.csv");
        QVERIFY(writeRoute(profile, route));
        Catalogs catalogs;
        fillCatalogs(catalogs);
        DesignOptions options;
        options.pump = pump;
        const SiteResult r =
            SiteDesigner(catalogs, options).design(Site{2, "Test site", InputTexts::fromTexts(inputs), {}, 0, {}, profile});
        QCOMPARE(r.error.english, QString());
        QVERIFY(r.route);
        // Written as the window writes it, a failed check or not.
        const QString network = dir.filePath("route.inp");
        writeEpanetNetwork(networkOf(r), network);
        const QStringList engine22{"--engine", "2.2"};

        const QJsonObject morning = runEngine(network, engine22);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(morning["engine"].toInt(), 20200);
        QCOMPARE(warningsOf(morning), QStringList());
        const double level = morning["tankLevel"].toDouble();
        QVERIFY(level > 0);
        const double dailyDemand = inputs[3].toDouble() * inputs[5].toDouble() / 1000;
        const double length = route.last().x() - route.first().x();
        const SystemCurve system{inputs[2].toDouble() + level - inputs[1].toDouble(), r.design.insideDiameter, length};
        const OperatingPoint point = operatingPoint(system, r.pumpDuty, dailyDemand);
        RouteDuty duty = r.route->duty;
        duty.tankElevation += level;
        duty.flow = point.flow;
        duty.pumpHead = point.head;
        const RouteAnalysis atMorning = analyseRoute(r.route->points, duty, std::nullopt);
        QVERIFY2(within(morning["pipelineFlow"].toDouble(), point.flow, 0.01),
                 qPrintable(QStringLiteral("EPANET %1 L/s, Quorvel %2 L/s").arg(morning["pipelineFlow"].toDouble()).arg(point.flow)));
        int compared = 0;
        QStringList disagreements = pressureDisagreements(morning, atMorning, compared);
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(u'\n')));
        // Every point but the tank's is a junction; by gravity the first is the source.
        QCOMPARE(compared, route.size() - (pump.isEmpty() ? 2 : 1));

        if (pump.isEmpty())
            return;
        const QJsonObject floor = runEngine(network, engine22 + QStringList{"--tank-level", "0"});
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(floor["tankLevel"].toDouble(), 0.0);
        // EPANET shuts an empty tank's outlet: the tapstands, drawing, lose their pressure.
        for (const QString &warning : warningsOf(floor))
            QVERIFY2(warning.contains("negative pressures"), qPrintable(warning));
        disagreements = pressureDisagreements(floor, r.route->analysis, compared);
        QVERIFY2(disagreements.isEmpty(), qPrintable(disagreements.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestEpanetEngine)
#include "tst_epanetengine.moc"
