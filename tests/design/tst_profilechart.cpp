// The pipeline's profile chart, drawn on a device that records what is painted: the
// ground and the grade line run through the points where the layout maps them, the
// marks sit on the ground at their chainages, the stretches too close to the ground
// are banded, the rating line is drawn where it fits, and nothing leaves the box; a
// long GPS track draws as one polyline a line.
#include "profilechart.h"
#include "recordingdevice.h"
#include "reportfont.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace quorvel;

namespace {

QList<RoutePoint> routeOf(const QPolygonF &points)
{
    QList<RoutePoint> route;
    for (const QPointF &p : points)
        route.append({p.x(), p.y()});
    return route;
}

// The polyline through these device points, each within a device unit.
bool drawnThrough(const Drawing &drawing, const QList<QPointF> &expected)
{
    for (const Drawing::Polyline &line : drawing.polylines) {
        if (line.points.size() != expected.size())
            continue;
        bool all = true;
        for (qsizetype i = 0; all && i < expected.size(); ++i)
            all = QLineF(line.points[i], expected[i]).length() < 1;
        if (all)
            return true;
    }
    return false;
}

bool within(const QRectF &box, const QRectF &r, double slack)
{
    const QRectF room = box.adjusted(-slack, -slack, slack, slack);
    return room.contains(r.topLeft()) && room.contains(r.bottomRight());
}

} // namespace

class TestProfileChart : public QObject {
    Q_OBJECT

private slots:
    void drawsTheProfile_data()
    {
        QTest::addColumn<QPolygonF>("route"); // chainage, ground elevation
        QTest::addColumn<double>("source");   // water levels, m
        QTest::addColumn<double>("tank");
        QTest::addColumn<double>("pumpHead"); // at the flow; 0 by gravity
        QTest::addColumn<double>("ratedHead"); // the pump's rated head, 0: none (no shut-off line)
        QTest::addColumn<double>("ratedBar");  // the pipe's rating, 0: none
        QTest::addColumn<bool>("worked");      // false: the ground alone
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("airValves");
        QTest::addColumn<int>("washouts");
        QTest::addColumn<int>("tanks");
        QTest::addColumn<int>("bands");
        QTest::addColumn<bool>("ratingShown");

        const QRectF window(10, 10, 880, 400);
        const QRectF page(1700, 4000, 8500, 4700); // 180 x 100 mm at 1200 dpi
        const QPolygonF hill({{0, 100}, {300, 140}, {500, 125}, {700, 135}, {1000, 150}});
        QTest::newRow("pumped over a hill, window")
            << hill << 100.0 << 150.0 << 52.0 << 55.0 << 10.0 << true << window << 96 << 1 << 1 << 0 << 0 << true;
        QTest::newRow("pumped over a hill, PDF page")
            << hill << 100.0 << 150.0 << 52.0 << 55.0 << 10.0 << true << page << 1200 << 1 << 1 << 0 << 0 << true;
        QTest::newRow("a hump under the grade line")
            << QPolygonF({{0, 100}, {500, 140}, {650, 152.5}, {800, 145}, {1000, 150}}) << 100.0 << 150.0 << 52.0
            << 55.0 << 10.0 << true << window << 96 << 1 << 1 << 0 << 1 << true;
        QTest::newRow("gravity needing break-pressure tanks")
            << QPolygonF({{0, 200}, {1000, 120}, {2000, 50}}) << 200.0 << 50.0 << 0.0 << 0.0 << 6.0 << true << window
            << 96 << 0 << 0 << 2 << 0 << true;
        QTest::newRow("a rating far above the lines")
            << QPolygonF({{0, 100}, {400, 101}, {1000, 102}}) << 100.0 << 102.0 << 8.0 << 9.0 << 16.0 << true << window
            << 96 << 0 << 0 << 0 << 0 << false;
        QTest::newRow("no rating, no rated duty")
            << hill << 100.0 << 150.0 << 52.0 << 0.0 << 0.0 << true << window << 96 << 1 << 1 << 0 << 0 << false;
        QTest::newRow("the ground alone")
            << hill << 100.0 << 150.0 << 0.0 << 0.0 << 0.0 << false << QRectF(0, 0, 300, 200) << 96 << 0 << 0 << 0 << 0
            << false;
    }
    void drawsTheProfile()
    {
        QFETCH(QPolygonF, route);
        QFETCH(double, pumpHead);
        QFETCH(double, ratedHead);
        QFETCH(double, ratedBar);
        QFETCH(bool, worked);
        QFETCH(QRectF, box);
        QFETCH(int, dpi);
        RouteDuty duty;
        QFETCH(double, source);
        QFETCH(double, tank);
        duty.sourceElevation = source;
        duty.tankElevation = tank;
        duty.insideDiameter = 150;
        duty.flow = 8.68;
        duty.pumpHead = pumpHead;
        if (ratedHead > 0)
            duty.pump = PumpDuty{10, ratedHead};
        const std::optional<PipeRating> rating = ratedBar > 0 ? std::optional(PipeRating{ratedBar, 300}) : std::nullopt;
        const ProfileChart chart = worked ? profileChartOf(analyseRoute(routeOf(route), duty, rating), duty, rating)
                                          : groundProfileChart(routeOf(route));

        RecordingDevice device(QSize(int(box.right()) + 1, int(box.bottom()) + 1), dpi);
        constexpr double points = 8;
        {
            QPainter painter(&device);
            drawProfileChart(painter, box, chart, points);
        }
        const ProfileChartLayout layout(chart, box, QFontMetricsF(reportFont(points), &device));
        const Drawing &drawing = device.drawing;
        const QRectF &plot = layout.plot();

        // The axes hold the route and every line, their ends on the plot's corners.
        const ChartAxis &x = layout.chainageAxis(), &z = layout.elevationAxis();
        QCOMPARE(layout.toDevice(x.low, z.low), plot.bottomLeft());
        QCOMPARE(layout.toDevice(x.high, z.high), plot.topRight());
        QVERIFY(x.low <= route.first().x() && route.last().x() <= x.high);
        QVERIFY(x.steps() >= 2 && z.steps() >= 2);

        // The ground, and the grade line once worked, through their points.
        QList<QPointF> ground, grade;
        for (const RouteHeads &p : chart.points) {
            ground << layout.toDevice(p.chainage, p.ground);
            grade << layout.toDevice(p.chainage, p.flowing);
            QVERIFY(z.low <= p.ground && p.ground <= z.high);
            if (worked)
                QVERIFY(z.low <= std::min(p.flowing, p.standing) && std::max(p.flowing, p.standing) <= z.high);
        }
        QVERIFY(drawnThrough(drawing, ground));
        if (worked)
            QVERIFY(drawnThrough(drawing, grade));
        QCOMPARE(drawing.polylines.size(), !worked ? 1 : 2 + (ratedHead > 0) + layout.ratingShown() + 1);
        QTEST(layout.ratingShown(), "ratingShown");

        // Each mark drawn once on the ground at its chainage, and as many as expected.
        QList<ProfileMark> marks = chart.marks();
        const auto count = [&](ProfileItem item) {
            return int(std::count_if(marks.begin(), marks.end(), [item](const ProfileMark &m) { return m.item == item; }));
        };
        QTEST(count(ProfileItem::AirValve), "airValves");
        QTEST(count(ProfileItem::Washout), "washouts");
        QTEST(count(ProfileItem::BreakPressureTank), "tanks");
        const double marker = dpi / 25.4 * 3;
        for (const ProfileMark &mark : marks) {
            const QPointF at = layout.toDevice(mark.chainage, mark.elevation);
            QVERIFY(plot.contains(at));
            QList<QRectF> found;
            for (const QList<QRectF> *parts : {&drawing.shapes, &drawing.rects}) {
                for (const QRectF &r : *parts) {
                    if (r.contains(at) && r.width() < marker && r.height() < marker)
                        found << r;
                }
            }
            QVERIFY2(found.size() == 1, qPrintable(QStringLiteral("%1 marks at %2 m").arg(found.size()).arg(mark.chainage)));
        }

        // A band over each stretch too close to the ground, from its start to its end.
        QList<Drawing::Fill> bands;
        for (const Drawing::Fill &fill : drawing.fills) {
            if (plot.contains(fill.rect.center()) && std::abs(fill.rect.height() - plot.height()) < 1)
                bands << fill;
        }
        QTEST(int(bands.size()), "bands");
        QCOMPARE(bands.size(), chart.lowClearance.size());
        for (qsizetype i = 0; i < bands.size(); ++i) {
            QVERIFY(std::abs(bands[i].rect.left() - layout.toDevice(chart.lowClearance[i].from, 0).x()) < 1);
            QVERIFY(std::abs(bands[i].rect.right() - layout.toDevice(chart.lowClearance[i].to, 0).x()) < 1);
        }

        // The legend names what is drawn; the axes' titles; nothing outside the box.
        QStringList names;
        for (const ProfileChartLayout::LegendPlace &place : layout.legend())
            names << place.name;
        QCOMPARE(names.contains("Pipe rating (above the chart)"), ratedBar > 0 && !layout.ratingShown());
        QCOMPARE(names.contains("Air valve"), count(ProfileItem::AirValve) > 0);
        const QString words = drawing.words.join(u' ');
        for (const QString &name : names + QStringList{"Chainage (m)", "Elevation (m)"})
            QVERIFY2(words.contains(name), qPrintable(name));
        const double pen = dpi / 25.4 * 0.4;
        for (const QList<QRectF> *parts : {&drawing.rects, &drawing.shapes, &drawing.texts}) {
            for (const QRectF &r : *parts)
                QVERIFY2(within(box, r, pen), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())));
        }
    }

    // Right to left the legend reads from the right; the plot stays where it is.
    void legendReadsRightToLeft()
    {
        RouteDuty duty{100, 150, 150, 8.68, 52, PumpDuty{10, 55}};
        const QList<RoutePoint> route{{0, 100}, {300, 140}, {500, 125}, {1000, 150}};
        const ProfileChart chart = profileChartOf(analyseRoute(route, duty, PipeRating{10, 300}), duty, PipeRating{10, 300});
        const QRectF box(0, 0, 880, 400);
        const QFontMetricsF metrics(reportFont(8));
        const ProfileChartLayout ltr(chart, box, metrics), rtl(chart, box, metrics, Qt::RightToLeft);
        QCOMPARE(rtl.plot(), ltr.plot());
        const auto &legend = rtl.legend();
        QVERIFY(legend.size() >= 2 && legend[0].text.top() == legend[1].text.top());
        QVERIFY(legend[0].sample.left() >= legend[0].text.right());
        QVERIFY(legend[1].sample.right() < legend[0].text.left());
    }

    // A 5 000-point GPS track: one polyline a line with every point, a handful of texts.
    void drawsALongTrack()
    {
        QList<RoutePoint> route;
        for (int i = 0; i < 5000; ++i)
            route.append({i * 2.0, 100 + 20 * std::sin(i / 300.0) + 0.3 * std::sin(i * 1.7)});
        RouteDuty duty{100, route.last().elevation, 150, 10, 60, PumpDuty{12, 65}};
        const ProfileChart chart = profileChartOf(analyseRoute(route, duty, PipeRating{10, 300}), duty, PipeRating{10, 300});
        RecordingDevice device(QSize(4000, 3000), 600);
        QElapsedTimer timer;
        timer.start();
        {
            QPainter painter(&device);
            drawProfileChart(painter, QRectF(0, 0, 4000, 3000), chart, 8);
        }
        QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
        const Drawing &drawing = device.drawing;
        QCOMPARE(drawing.polylines.size(), 5); // ground, grade, static, shut-off, rating
        for (const Drawing::Polyline &line : drawing.polylines)
            QCOMPARE(line.points.size(), 5000);
        QVERIFY2(drawing.words.size() < 60, qPrintable(QString::number(drawing.words.size())));
    }
};

QTEST_MAIN(TestProfileChart)
#include "tst_profilechart.moc"
