#pragma once

#include "designroute.h"
#include "programdialog.h"
#include "routefile.h"

#include <QString>

#include <memory>
#include <optional>

class QLabel;
class QSplitter;
class QTableView;

namespace quorvel {

class ChecksTable;
class FileDialog;
class ProfileChartWidget;
class ProfilePointsModel;
struct Platform;

// A profile file as imported: where it was read and what it held.
struct ImportedProfile {
    QString path;
    RouteFile file;
};

// The pipeline's route as the engineer walked it: a button that imports a profile
// file (CSV or GPX), the table of its points with the grade line and pressure head
// at each, the profile chart, and the route's checks. The main window keeps the
// profile with its design and hands the window the route worked out for it; without
// a complete design the window shows the ground alone and says to calculate first.
// Made when first shown and kept.
class PipelineProfileWindow : public ProgramDialog {
    Q_OBJECT
public:
    PipelineProfileWindow(Platform &platform, const QString &initialDir, QWidget *parent = nullptr);
    ~PipelineProfileWindow() override;

    // What the window shows: the profile (none before an import and after New) and the
    // route along it for the design shown (none without a complete design).
    void setProfile(const std::optional<ImportedProfile> &profile, const std::optional<SiteRoute> &route);

signals:
    // A profile file read whole; a file that cannot be read raises its error instead
    // and the profile shown stays as it was.
    void profileImported(const quorvel::ImportedProfile &profile);

private:
    void importProfile();
    void showChecks(const std::optional<SiteRoute> &route);
    // The points' pane as wide as its columns, the chart taking the rest.
    void fitPoints();

    Platform &platform_;
    QString initialDir_;
    std::unique_ptr<FileDialog> dialog_;
    QLabel *fileLabel_;
    QLabel *statusLabel_;
    ProfilePointsModel *points_;
    QTableView *pointsView_;
    QSplitter *splitter_;
    ProfileChartWidget *chart_;
    QLabel *checksCaption_;
    ChecksTable *checks_;
    QLabel *findings_;
};

} // namespace quorvel
