// The network file: the tank's shape and starting level, the pipeline along a route,
// and the names and safe writing of the exported networks. tests/hydraulics runs the
// networks in EPANET.
#include "epanetexport.h"
#include "epanetnetwork.h"
#include "error.h"

#include <QDir>
#include <QFileInfo>
#include <QPointF>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace quorvel;

namespace {

// The rows of one section of a network, without comments, each as its fields.
QList<QStringList> section(const QStringList &lines, const QString &name)
{
    QList<QStringList> rows;
    const qsizetype start = lines.indexOf(name);
    for (qsizetype i = start + 1; start >= 0 && i < lines.size() && !lines[i].startsWith(u'['); ++i) {
        const QString data = lines[i].section(u';', 0, 0).trimmed();
        if (!data.isEmpty())
            rows << data.split(u'\t');
    }
    return rows;
}

} // namespace

class TestEpanetNetwork : public QObject {
    Q_OBJECT

private slots:
    void tankHoldsTheStorage()
    {
        for (const double volume : {2.0, 130.0, 5000.0}) {
            const TankShape tank = tankShape(volume);
            QCOMPARE(tank.height, 2.0);
            QVERIFY(std::abs(std::numbers::pi / 4 * tank.diameter * tank.diameter * tank.height - volume) < 1e-9 * volume);
        }
    }

    // The tank starts at the level a day leaves it at, never empty nor above the level
    // where the float valve opens; storage or demand of nothing writes a number too.
    void startingLevel_data()
    {
        QTest::addColumn<double>("storage"); // m3
        QTest::addColumn<double>("demand");  // m3 a day
        QTest::addColumn<double>("hours");   // pumping, a day
        QTest::addColumn<QString>("level");  // m
        QTest::newRow("a day's storage") << 60.0 << 60.0 << 6.0 << "0.5";
        QTest::newRow("too small for the night") << 10.0 << 14.0 << 4.0 << "0.01";
        QTest::newRow("pumping all day") << 60.0 << 60.0 << 24.0 << "1.98";
        QTest::newRow("more hours than a day") << 60.0 << 60.0 << 30.0 << "1.98";
        QTest::newRow("no storage") << 0.0 << 60.0 << 6.0 << "0.01";
        QTest::newRow("nothing at all") << 0.0 << 0.0 << 0.0 << "0.01";
    }
    void startingLevel()
    {
        NetworkDesign design;
        QFETCH(double, storage);
        QFETCH(double, demand);
        QFETCH(double, hours);
        design.actualStorage = storage;
        design.dailyDemand = demand;
        design.pumpingHours = hours;
        const QStringList lines = epanetNetwork(design);
        const auto tank = std::find_if(lines.begin(), lines.end(), [](const QString &l) { return l.startsWith("StorageTank\t"); });
        QVERIFY(tank != lines.end());
        QTEST(tank->split(u'\t').value(2), "level");
    }

    // Along a route the pipeline runs through a junction at every inner point, at its
    // ground and without demand, in pipes as long as the points lie apart; the pump's
    // outlet is at the route's first point. A pipe never has no length, and without a
    // route the pipeline is one pipe of the typed length.
    void pipelineAlongTheRoute_data()
    {
        QTest::addColumn<QList<QPointF>>("route"); // chainage, ground
        QTest::addColumn<bool>("pumped");
        QTest::addColumn<QStringList>("junctions"); // name elevation, the tapstands left out
        QTest::addColumn<QStringList>("pipes");     // name from to length, the tapstands' left out
        QTest::newRow("pumped over a high point")
            << QList<QPointF>{{0, 102}, {250, 120}, {500, 146}, {1000, 149}} << true
            << QStringList{"PumpOutlet 102", "RoutePoint2 120", "RoutePoint3 146"}
            << QStringList{"Pipeline PumpOutlet RoutePoint2 250", "Pipeline2 RoutePoint2 RoutePoint3 250",
                           "Pipeline3 RoutePoint3 StorageTank 500"};
        QTest::newRow("gravity, from chainage 20.5")
            << QList<QPointF>{{20.5, 199}, {1020.5, 170.25}, {3020.5, 150}} << false << QStringList{"RoutePoint2 170.25"}
            << QStringList{"Pipeline Source RoutePoint2 1000", "Pipeline2 RoutePoint2 StorageTank 2000"};
        QTest::newRow("two points, longer than typed") << QList<QPointF>{{0, 100}, {1030, 151}} << true
                                                       << QStringList{"PumpOutlet 100"}
                                                       << QStringList{"Pipeline PumpOutlet StorageTank 1030"};
        QTest::newRow("points at the ends' chainages")
            << QList<QPointF>{{0, 100}, {0, 101}, {1000, 150}, {1000, 150}} << true
            << QStringList{"PumpOutlet 100", "RoutePoint2 101", "RoutePoint3 150"}
            << QStringList{"Pipeline PumpOutlet RoutePoint2 0.001", "Pipeline2 RoutePoint2 RoutePoint3 1000",
                           "Pipeline3 RoutePoint3 StorageTank 0.001"};
        QTest::newRow("no route") << QList<QPointF>{} << true << QStringList{"PumpOutlet 100"}
                                  << QStringList{"Pipeline PumpOutlet StorageTank 1000"};
    }
    void pipelineAlongTheRoute()
    {
        QFETCH(QList<QPointF>, route);
        QFETCH(bool, pumped);
        SiteResult site;
        site.design.inputs = {1000, pumped ? 100.0L : 200.0L, 150, 500, 4, 20, 250};
        site.design.insideDiameter = 77.9;
        site.design.results.actualStorage = 10;
        site.gravity = !pumped;
        if (pumped)
            site.pumpDuty = PumpDuty{10, 62};
        if (!route.isEmpty()) {
            site.route.emplace();
            for (const QPointF &p : route)
                site.route->points.append({p.x(), p.y()});
        }
        const QStringList lines = epanetNetwork(networkOf(site));
        QStringList junctions, pipes;
        for (const QStringList &j : section(lines, "[JUNCTIONS]")) {
            if (j[0] != EpanetName::tapstands) {
                junctions << j[0] + u' ' + j[1];
                QCOMPARE(j.value(2), QString("0"));
            }
        }
        for (const QStringList &p : section(lines, "[PIPES]")) {
            if (p[0] != EpanetName::tankToTapstands)
                pipes << QStringList{p[0], p[1], p[2], p[3]}.join(u' ');
        }
        QTEST(junctions, "junctions");
        QTEST(pipes, "pipes");
        // On the map, the route's points in order from the start to the tank.
        QStringList placed;
        for (const QStringList &c : section(lines, "[COORDINATES]")) {
            if (c[0] == EpanetName::pumpOutlet || c[0].startsWith(EpanetName::routePoint))
                placed << c[0] + u' ' + c[1];
        }
        QCOMPARE(placed.size(), junctions.size());
        QVERIFY(std::is_sorted(placed.begin(), placed.end(), [](const QString &a, const QString &b) {
            return a.section(u' ', 1).toDouble() < b.section(u' ', 1).toDouble();
        }));
    }

    void safeFileNames_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("file");
        QTest::newRow("plain") << "Camp" << "Camp";
        QTest::newRow("blanks and a slash") << "Camp / North 2" << "Camp_North_2";
        QTest::newRow("accents kept as base letters") << "Salé" << "Sale";
        QTest::newRow("hidden, option-like, parent") << "../-x" << "x";
        QTest::newRow("nothing usable") << "???" << "site";
        QTest::newRow("empty") << "" << "site";
    }
    void safeFileNames()
    {
        QFETCH(QString, site);
        QTEST(safeFileName(site), "file");
    }

    // Names unique without regard to case, never a protected file; a failed site and
    // a site without a pump write nothing.
    void exportNamesAndSkips()
    {
        QTemporaryDir dir;
        EpanetExport networks(dir.filePath("out/nets"), {dir.filePath("out/nets/CAMP-3.inp")});
        SiteResult designed;
        designed.gravity = true;
        designed.design.inputs = {1000, 150, 100, 500, 4, 20, 250};
        designed.design.nominalDiameter = 2;
        designed.design.results.actualStorage = 10;
        designed.design.insideDiameter = 52.5;
        QStringList written;
        for (const char *name : {"Camp", "camp", "CAMP", "Camp"}) {
            designed.site.name = QString::fromLatin1(name);
            written << QFileInfo(networks.write(designed)).fileName();
        }
        // Where the file system ignores case (Windows), "Camp-3" is the protected file.
        QFile probe(dir.filePath("probe"));
        QVERIFY(probe.open(QIODevice::WriteOnly));
        const QString last = QFileInfo::exists(dir.filePath("PROBE")) ? "Camp-5.inp" : "Camp-3.inp";
        QCOMPARE(written, (QStringList{"Camp.inp", "camp-2.inp", "CAMP-4.inp", last}));
        SiteResult noPump = designed;
        noPump.gravity = false;
        QCOMPARE(networks.write(noPump), QString());
        SiteResult failed = designed;
        failed.error = TranslatableText::plain("missing");
        QCOMPARE(networks.write(failed), QString());
        QCOMPARE(QDir(dir.filePath("out/nets")).entryList(QDir::Files).size(), 4);
    }

    // A network that cannot be written names its file; the old file stays whole.
    void unwritableNetworkNamesItsFile()
    {
        QTemporaryDir dir;
        NetworkDesign design;
        const QString missing = dir.filePath("no/such/folder/x.inp");
        try {
            writeEpanetNetwork(design, missing);
            QFAIL("no error");
        } catch (const Error &e) {
            QVERIFY2(e.message().startsWith(QStringLiteral("Cannot create file \"%1\"").arg(QDir::toNativeSeparators(missing))),
                     qPrintable(e.message()));
        }
    }
};

QTEST_GUILESS_MAIN(TestEpanetNetwork)
#include "tst_epanetnetwork.moc"
