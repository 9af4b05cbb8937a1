#pragma once

#include "profilechart.h"

#include <QWidget>

#include <optional>

namespace quorvel {

// The pipeline's profile chart on white, drawn afresh at every size as the report
// draws it, its legend in the window's reading direction; hidden while there is no
// profile.
class ProfileChartWidget : public QWidget {
    Q_OBJECT
public:
    explicit ProfileChartWidget(QWidget *parent = nullptr);

    void setChart(const std::optional<ProfileChart> &chart);
    const std::optional<ProfileChart> &chart() const { return chart_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<ProfileChart> chart_;
};

} // namespace quorvel
