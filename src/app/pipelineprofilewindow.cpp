#include "pipelineprofilewindow.h"

#include "checkstable.h"
#include "filedialog.h"
#include "platform.h"
#include "profilechartwidget.h"
#include "windowparts.h"

#include <QAbstractTableModel>
#include <QBoxLayout>
#include <QBrush>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>

#include <algorithm>
#include <cmath>

namespace quorvel {

// The route's points as the table shows them: chainage and ground, and once the route
// is worked out the grade line and the pressure head, those too close to the ground
// in red. Read only; a view over the points, cheap for a long GPS track.
class ProfilePointsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setPoints(const QList<RoutePoint> &ground, const QList<RouteHeads> &heads)
    {
        beginResetModel();
        ground_ = ground;
        heads_ = heads;
        endResetModel();
    }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(ground_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : 4; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const int row = index.row();
        const bool worked = row < heads_.size();
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        if (role == Qt::ForegroundRole && worked && pressure(row) < RouteLimits::groundClearance)
            return QBrush(Qt::red);
        if (role != Qt::DisplayRole)
            return {};
        switch (index.column()) {
        case 0: return QString::number(ground_[row].chainage, 'f', 1);
        case 1: return QString::number(ground_[row].elevation, 'f', 2);
        case 2: return worked ? QString::number(heads_[row].flowing, 'f', 2) : QString();
        default: return worked ? QString::number(pressure(row), 'f', 2) : QString();
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return QAbstractTableModel::headerData(section, orientation, role);
        switch (section) {
        case 0: return PipelineProfileWindow::tr("Chainage (m)");
        case 1: return PipelineProfileWindow::tr("Ground (m)");
        case 2: return PipelineProfileWindow::tr("Grade line (m)");
        default: return PipelineProfileWindow::tr("Pressure head (m)");
        }
    }

private:
    double pressure(int row) const { return heads_[row].flowing - heads_[row].ground; }

    QList<RoutePoint> ground_;
    QList<RouteHeads> heads_;
};

namespace {

// Heads and lengths to the tenth of a metre, flows to the hundredth of a litre.
QString metres(double value)
{
    return QString::number(std::round(value * 10) / 10, 'g', 15);
}

QString litres(double value)
{
    return QString::number(std::round(value * 100) / 100, 'g', 15);
}

} // namespace

PipelineProfileWindow::PipelineProfileWindow(Platform &platform, const QString &initialDir, QWidget *parent)
    : ProgramDialog(*platform.messages, parent), platform_(platform), initialDir_(initialDir)
{
    setObjectName(QStringLiteral("pipelineProfileWindow"));
    setWindowTitle(tr("Pipeline Profile"));
    resize(1040, 760);

    QPushButton *importButton = makeButton(this, QStringLiteral("importProfileButton"), tr("Import\u2026"));
    importButton->setToolTip(tr("Import a profile file: CSV of chainage and ground elevation, or a GPX track"));
    onClick(importButton, [this] { importProfile(); });
    fileLabel_ = new QLabel(this);
    fileLabel_->setObjectName(QStringLiteral("profileFileLabel"));
    fileLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLabel_ = new QLabel(this);
    statusLabel_->setObjectName(QStringLiteral("profileStatus"));
    statusLabel_->setWordWrap(true);

    points_ = new ProfilePointsModel(this);
    pointsView_ = new QTableView(this);
    pointsView_->setObjectName(QStringLiteral("profilePoints"));
    pointsView_->setModel(points_);
    pointsView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pointsView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    pointsView_->verticalHeader()->hide();
    pointsView_->verticalHeader()->setDefaultSectionSize(pointsView_->fontMetrics().height() + 6);
    chart_ = new ProfileChartWidget(this);
    chart_->setObjectName(QStringLiteral("profileChart"));
    splitter_ = new QSplitter(Qt::Horizontal, this);
    splitter_->setObjectName(QStringLiteral("profileSplitter"));
    splitter_->setChildrenCollapsible(false);
    splitter_->addWidget(pointsView_);
    splitter_->addWidget(chart_);
    splitter_->setStretchFactor(1, 1);

    checksCaption_ = new QLabel(tr("Checks along the route:"), this);
    checksCaption_->setObjectName(QStringLiteral("routeChecksCaption"));
    checks_ = new ChecksTable(this);
    checks_->setObjectName(QStringLiteral("routeChecksTable"));
    findings_ = new QLabel(this);
    findings_->setObjectName(QStringLiteral("routeFindings"));
    findings_->setWordWrap(true);
    findings_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *kept = new QLabel(tr("The profile stays with the design in the main window until New or another import. "
                               "It is not saved in the project files and not kept when Quorvel closes."),
                            this);
    kept->setObjectName(QStringLiteral("profileKeptNote"));
    kept->setWordWrap(true);
    QPushButton *closeButton = makeButton(this, QStringLiteral("closeButton"), tr("Close"));
    onClick(closeButton, [this] { hide(); });

    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(importButton);
    top->addWidget(fileLabel_, 1);
    layout->addLayout(top);
    layout->addWidget(statusLabel_);
    layout->addWidget(splitter_, 1);
    layout->addWidget(checksCaption_);
    layout->addWidget(checks_);
    layout->addWidget(findings_);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(kept, 1);
    bottom->addWidget(closeButton, 0, Qt::AlignBottom);
    layout->addLayout(bottom);

    setProfile(std::nullopt, std::nullopt);
}

PipelineProfileWindow::~PipelineProfileWindow() = default;

void PipelineProfileWindow::setProfile(const std::optional<ImportedProfile> &profile, const std::optional<SiteRoute> &route)
{
    if (!profile) {
        fileLabel_->setText(tr("No profile imported"));
        statusLabel_->setText(tr("Import the pipeline's route as walked: a CSV file of chainage and ground elevation "
                                 "(m), or a GPX track recorded with a GPS."));
        points_->setPoints({}, {});
        fitPoints();
        chart_->setChart(std::nullopt);
        showChecks(std::nullopt);
        return;
    }
    const QList<RoutePoint> &ground = profile->file.points;
    const double length = ground.constLast().chainage - ground.constFirst().chainage;
    // The path reads left to right in any language, isolated from the words around it;
    // the line as a whole in the window's direction, whatever its first letter.
    const QString path = QStringLiteral("\u2068%1\u2069").arg(QDir::toNativeSeparators(profile->path));
    const QChar direction = layoutDirection() == Qt::RightToLeft ? QChar(0x200F) : QChar(0x200E);
    fileLabel_->setText(direction + tr("%1: %2 points, %3 m").arg(path).arg(ground.size()).arg(metres(length)));
    QStringList status;
    if (route) {
        const RouteDuty &duty = route->duty;
        status << (duty.gravity() ? tr("By gravity at %1 L/s.").arg(litres(duty.flow))
                                  : tr("Pumped at %1 L/s, %2 m of head at the source.").arg(litres(duty.flow), metres(duty.pumpHead)));
        status << (route->rating ? tr("The pipe is rated for %1 bar (%2 m), its wave speed %3 m/s.")
                                       .arg(QString::number(route->rating->ratedPressure, 'g', 15),
                                            metres(ratingHead(route->rating->ratedPressure)),
                                            QString::number(route->rating->waveSpeed, 'g', 15))
                                 : tr("The chosen pipe has no rating in the pipe ratings: the checks that need one do not apply."));
    } else {
        status << tr("No complete design: calculate first to work out the pressures along the route.");
    }
    status << (route ? route->notices : profile->file.notices);
    statusLabel_->setText(status.join(u' '));

    points_->setPoints(ground, route ? route->analysis.points : QList<RouteHeads>{});
    fitPoints();
    chart_->setChart(route ? profileChartOf(*route) : groundProfileChart(ground));
    showChecks(route);
}

void PipelineProfileWindow::showChecks(const std::optional<SiteRoute> &route)
{
    checksCaption_->setVisible(route.has_value());
    checks_->setVisible(route.has_value());
    checks_->setChecks(route ? route->checks : QList<DesignCheck>{});
    checks_->setFixedHeight(checks_->fullHeight());
    // What the warnings and failures say (where along the route), in full under the list.
    QStringList findings;
    for (const DesignCheck &check : route ? route->checks : QList<DesignCheck>{}) {
        if (check.outcome == CheckOutcome::Warning || check.outcome == CheckOutcome::Fail)
            findings << tr("%1: %2").arg(ChecksTable::outcomeText(check.outcome), check.message.shown);
    }
    findings_->setText(findings.join(u'\n'));
    findings_->setVisible(!findings.isEmpty());
}

void PipelineProfileWindow::fitPoints()
{
    pointsView_->resizeColumnsToContents();
    const int width = pointsView_->horizontalHeader()->length() + pointsView_->verticalScrollBar()->sizeHint().width()
                    + 2 * pointsView_->frameWidth();
    pointsView_->setMinimumWidth(width);
    splitter_->setSizes({width, std::max(0, splitter_->width() - width)});
}

void PipelineProfileWindow::importProfile()
{
    if (!dialog_) {
        dialog_.reset(platform_.fileDialogs->create(FileDialogs::Kind::Open, this));
        dialog_->setFilter(tr("Profile files (*.csv;*.gpx)") + QStringLiteral("|*.csv;*.gpx|") + tr("CSV files (*.csv)")
                           + QStringLiteral("|*.csv|") + tr("GPX tracks (*.gpx)") + QStringLiteral("|*.gpx|")
                           + tr("All files (*.*)") + QStringLiteral("|*.*"));
        dialog_->setInitialDir(initialDir_);
    }
    if (!dialog_->execute())
        return;
    const QString path = dialog_->fileName();
    emit profileImported({path, readRouteFile(path)});
}

} // namespace quorvel
