// Resources > Pipeline Profile… on the shipped database: a profile imported before or
// after a calculation shows its points, chart and findings, the route's checks join
// the design's in the summary, the list and the exports' switch as quorvel-design
// gives them, New clears the profile, and a file that cannot be read keeps the old one
// and says why.
#include "application.h"
#include "checkstable.h"
#include "gridwidget.h"
#include "mainwindow.h"
#include "pipelineprofilewindow.h"
#include "profilechartwidget.h"
#include "sheetlayout.h"
#include "support/children.h"
#include "support/copyfiles.h"
#include "support/fakeplatform.h"
#include "support/shippedapp.h"
#include "support/modal.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using namespace quorvel;

namespace {

const QStringList worked{"1000", "100", "150", "5000", "4", "25", "250"};
// The shipped catalog's pump that lifts the worked example's water, short of its head.
constexpr int electricPump = 8;

// A route with a high point at 300 m and a low point at 500 m, clear of the grade line.
const QByteArray hill = "Chainage,Elevation\r\n0,100\r\n300,140\r\n500,125\r\n1000,150\r\n";
// A hump the grade line passes under: the pipe runs under vacuum.
const QByteArray hump = "Chainage,Elevation\r\n0,100\r\n600,152\r\n1000,150\r\n";

void pickRow(QWidget *window, int row)
{
    auto *grid = &child<GridWidget>(*window, "grid");
    const QPoint at = grid->visualRect(grid->model()->index(row, 1)).center();
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
}

// What quorvel-design finds for the worked example along the profile.
struct CommandFindings {
    QStringList warnings;
    QStringList failures;
};

CommandFindings commandFindings(const QString &database, const QString &profile, const QStringList &inputs = worked)
{
    QProcess process;
    process.start(QStringLiteral(QUORVEL_DESIGN_TOOL),
                  {"--json", "--database", database, "--pump", QString::number(electricPump), "--tank", "5", "--site",
                   inputs.join(','), "--profile", profile});
    process.waitForFinished(60000);
    const QJsonObject site = QJsonDocument::fromJson(process.readAllStandardOutput()).array().at(0).toObject();
    CommandFindings found;
    for (const QJsonValue &w : site.value("warnings").toArray())
        found.warnings << w.toString();
    for (const QJsonValue &f : site.value("failures").toArray())
        found.failures << f.toString();
    return found;
}

// What the profile window showed.
struct Shown {
    QString file;
    QString status;
    int rows = 0;
    QStringList firstRow;
    std::optional<ProfileChart> chart;
    QStringList checks; // "name: outcome"
    bool checksVisible = false;
    bool iconsAgree = true; // an icon beside every outcome but "Not applicable"
};

} // namespace

class TestPipelineProfile : public QObject {
    Q_OBJECT

    ShippedApp shipped;

    MainWindow &window() { return shipped.window(); }
    QString summaryText()
    {
        QWidget &summary = child<QWidget>(window(), "checksSummary");
        return summary.isVisible() ? summary.toolTip() : QString();
    }

    QString writeProfile(const QString &name, const QByteArray &content)
    {
        const QString path = shipped.root.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    void calculate(const QStringList &inputs = worked)
    {
        QAbstractItemModel *model = child<GridWidget>(window(), "inputGrid").model();
        for (int row = 1; row <= inputs.size(); ++row)
            QVERIFY(model->setData(model->index(row, valueColumn), inputs[row - 1]));
        whenModal([](QWidget *pumps) {
            whenModal([](QWidget *tanks) { pickRow(tanks, 5); });
            pickRow(pumps, electricPump);
        });
        QTest::mouseClick(&child<QPushButton>(window(), "calculateButton"), Qt::LeftButton);
        QVERIFY(child<QWidget>(window(), "checksSummary").isVisible());
    }

    // Opens the profile window, imports the files in turn (each answered in the open
    // dialog), and reads what it shows.
    Shown showProfile(const QStringList &imports = {})
    {
        Shown shown;
        whenModal([&](QWidget *w) {
            for (const QString &path : imports) {
                shipped.fake->dialogs.confirm(FakeFileDialogs::Kind::Open, path);
                QTest::mouseClick(&child<QPushButton>(*w, "importProfileButton"), Qt::LeftButton);
            }
            shown.file = child<QLabel>(*w, "profileFileLabel").text();
            shown.status = child<QLabel>(*w, "profileStatus").text();
            const QAbstractItemModel *points = child<QTableView>(*w, "profilePoints").model();
            shown.rows = points->rowCount();
            for (int col = 0; col < points->columnCount() && shown.rows > 0; ++col)
                shown.firstRow << points->index(0, col).data().toString();
            shown.chart = child<ProfileChartWidget>(*w, "profileChart").chart();
            auto &checks = child<ChecksTable>(*w, "routeChecksTable");
            shown.checksVisible = checks.isVisible();
            for (int row = 0; row < checks.rowCount(); ++row) {
                const QString outcome = checks.item(row, 3)->text().section(':', 0, 0);
                shown.checks << checks.item(row, 0)->text() + ": " + outcome;
                shown.iconsAgree &= checks.item(row, 3)->icon().isNull() == (outcome == "Not applicable");
            }
            w->close();
        });
        child<QAction>(window(), "pipelineProfileAction").trigger();
        if (!shown.iconsAgree)
            qWarning("an outcome without its icon");
        return shown;
    }

private slots:
    void init() { QVERIFY(shipped.start()); }
    void cleanup() { shipped.stop(); }

    // Before a calculation the ground alone; after it the heads, the chart's marks and
    // the findings, in the window and among the design's checks as the command has them.
    void importShowsThePointsAndFindings()
    {
        const QString path = writeProfile("hill.csv", hill);
        const Shown before = showProfile({path});
        QCOMPARE(shipped.fake->boxes.shown(), QStringList());
        QCOMPARE(shipped.fake->dialogs.showings(FakeFileDialogs::Kind::Open).constFirst().initialDir, shipped.app->folders().projectsDir);
        QVERIFY(before.file.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(before.rows, 4);
        QCOMPARE(before.firstRow, QStringList({"0.0", "100.00", "", ""}));
        QVERIFY(before.status.contains("calculate first"));
        QVERIFY(before.chart && !before.chart->worked);
        QVERIFY(!before.checksVisible);

        calculate();
        const Shown after = showProfile();
        QCOMPARE(after.rows, 4);
        const SiteRoute &route = *window().shownDesign().route;
        QCOMPARE(after.firstRow.at(2), QString::number(route.analysis.points[0].flowing, 'f', 2));
        QCOMPARE(after.firstRow.at(3), QString::number(route.analysis.points[0].flowing - 100, 'f', 2));
        QVERIFY(after.chart && after.chart->worked);
        QCOMPARE(after.chart->airValves, QList<double>({300}));
        QCOMPARE(after.chart->washouts, QList<double>({500}));
        QVERIFY(after.chart->ratingHead.has_value()); // the shipped ratings name the 5" steel pipe
        QVERIFY(after.checksVisible);
        QVERIFY(after.iconsAgree);
        QCOMPARE(after.checks.size(), route.checks.size());
        QVERIFY(after.checks.contains("air valves: Pass"));
        QVERIFY(after.checks.contains("grade line above the ground: Pass"));

        // The design's checks, then the route's; the summary says what the command says.
        const QList<DesignCheck> &checks = window().shownDesign().assessment.checks;
        QCOMPARE(checks.mid(checks.size() - route.checks.size()).constFirst().name, route.checks.constFirst().name);
        const CommandFindings command = commandFindings(shipped.database, path);
        QVERIFY(command.failures.isEmpty());
        QVERIFY(summaryText().endsWith(QStringLiteral("%1 warnings: %2").arg(command.warnings.size()).arg(command.warnings.join("; "))));
        QVERIFY(child<QAction>(window(), "exportReportAction").isEnabled());
    }

    // A route that fails fails the design as the command fails it: the summary says
    // so and the exports stay off.
    void routeFailuresReachTheSummary_data()
    {
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("failing");
        QTest::newRow("pumped, a stretch under vacuum") << worked << hump << "grade line above the ground";
        // 300 m of fall on a pipe rated for 200 m.
        QTest::newRow("by gravity, break-pressure tanks")
            << QStringList{"3000", "400", "100", "5000", "4", "25", "250"}
            << QByteArray("Chainage,Elevation\r\n0,400\r\n1500,250\r\n3000,100\r\n") << "pressure rating";
    }
    void routeFailuresReachTheSummary()
    {
        QFETCH(QStringList, inputs);
        QFETCH(QByteArray, profile);
        QFETCH(QString, failing);
        calculate(inputs);
        const QString path = writeProfile("route.csv", profile);
        const Shown shown = showProfile({path});
        QVERIFY2(shown.checks.contains(failing + ": Fail"), qPrintable(shown.checks.join('\n')));
        const CommandFindings command = commandFindings(shipped.database, path, inputs);
        QCOMPARE(command.failures.size(), 1);
        QVERIFY2(summaryText().startsWith("Not designed: 1 failure: " + command.failures.constFirst()), qPrintable(summaryText()));
        QVERIFY(!window().shownDesign().exportable());
        for (const char *name : {"exportReportAction", "exportEpanetAction"}) {
            QAction &action = child<QAction>(window(), name);
            QVERIFY(!action.isEnabled());
            QVERIFY(action.toolTip().contains(command.failures.constFirst()));
        }
    }

    // New forgets the profile with the design; a calculation after it has no route.
    void newClearsTheProfile()
    {
        calculate();
        showProfile({writeProfile("hill.csv", hill)});
        QVERIFY(window().shownDesign().route);
        child<QAction>(window(), "newAction").trigger();
        const Shown shown = showProfile();
        QCOMPARE(shown.rows, 0);
        QVERIFY(!shown.chart);
        QCOMPARE(shown.file, QStringLiteral("No profile imported"));
        calculate();
        QVERIFY(!window().shownDesign().route);
        QCOMPARE(window().shownDesign().assessment.checks.size(), 12);
    }

    // Open keeps the profile (it goes with the window, not the project's files) and
    // works the route out again for the design opened.
    void openKeepsTheProfile()
    {
        calculate();
        showProfile({writeProfile("hill.csv", hill)});
        const QString shown = summaryText();
        const QString base = shipped.root.filePath("documents/camp");
        shipped.fake->dialogs.confirm(FakeFileDialogs::Kind::Save, base + ".qvl");
        QTest::keyClicks(&child<QLineEdit>(window(), "projectNameEdit"), "Camp");
        child<QAction>(window(), "saveAsAction").trigger();
        shipped.fake->dialogs.confirm(FakeFileDialogs::Kind::Open, base + ".qvl", 1);
        child<QAction>(window(), "openAction").trigger();
        QCOMPARE(shipped.fake->boxes.errors(), QStringList());
        QVERIFY(window().shownDesign().route);
        QCOMPARE(summaryText(), shown);
    }

    // A file that cannot be read is said with its file, line and field; the profile
    // and the route shown stay as they were.
    void badFileKeepsTheProfile_data()
    {
        QTest::addColumn<QByteArray>("content"); // empty: no such file
        QTest::addColumn<QString>("said");
        QTest::newRow("not a number") << QByteArray("Chainage,Elevation\r\n0,100\r\n300,high\r\n") << "line 3";
        QTest::newRow("falling chainage") << QByteArray("Chainage,Elevation\r\n0,100\r\n300,120\r\n200,130\r\n")
                                          << "line 4";
        QTest::newRow("one point") << QByteArray("Chainage,Elevation\r\n0,100\r\n") << "";
        QTest::newRow("no such file") << QByteArray() << "";
    }
    void badFileKeepsTheProfile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        calculate();
        const QString good = writeProfile("hill.csv", hill);
        const QString bad = content.isEmpty() ? shipped.root.filePath("missing.csv") : writeProfile("bad.csv", content);
        const Shown shown = showProfile({good, bad});
        QCOMPARE(shipped.fake->boxes.errors().size(), 1);
        const QString message = shipped.fake->boxes.errors().constFirst();
        QVERIFY2(message.contains(QDir::toNativeSeparators(bad)) || message.contains(bad), qPrintable(message));
        QVERIFY2(message.contains(said), qPrintable(message));
        QCOMPARE(shown.rows, 4);
        QVERIFY(shown.file.contains(QDir::toNativeSeparators(good)));
        QCOMPARE(window().shownDesign().route->points.size(), 4);
    }

    // A ratings file that cannot be read is said once; the routes go without ratings.
    void unreadableRatingsAreSaidOnce()
    {
        QFile ratings(shipped.database + "ratings.csv");
        QVERIFY(ratings.open(QIODevice::WriteOnly));
        ratings.write("No,Material,Nominal (in),Rated pressure (bar),Wave speed (m/s),Source\r\n1,Steel,5,lots,1300,x\r\n");
        ratings.close();
        calculate();
        const Shown shown = showProfile({writeProfile("hill.csv", hill)});
        calculate();
        QCOMPARE(shipped.fake->boxes.warnings().size(), 1);
        QVERIFY(shipped.fake->boxes.warnings().constFirst().contains("ratings.csv line 2"));
        QVERIFY(shown.checks.contains("pressure rating: Not applicable"));
        QVERIFY(shown.iconsAgree);
        QVERIFY(!window().shownDesign().route->rating);
    }
};

QTEST_MAIN(TestPipelineProfile)
#include "tst_pipelineprofile.moc"
