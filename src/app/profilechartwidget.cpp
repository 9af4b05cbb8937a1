#include "profilechartwidget.h"

#include <QPainter>

namespace quorvel {

namespace {

constexpr int margin = 6; // px of white around the chart
// The report's Times reads smaller than the window's Tahoma at the same size.
constexpr double largerPoints = 1;

} // namespace

ProfileChartWidget::ProfileChartWidget(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setMinimumSize(320, 220);
    hide();
}

void ProfileChartWidget::setChart(const std::optional<ProfileChart> &chart)
{
    chart_ = chart;
    setVisible(chart_.has_value());
    update();
}

QSize ProfileChartWidget::sizeHint() const
{
    return {640, 360};
}

void ProfileChartWidget::paintEvent(QPaintEvent *)
{
    if (!chart_)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    drawProfileChart(painter, QRectF(rect().adjusted(margin, margin, -margin, -margin)), *chart_,
                     font().pointSizeF() + largerPoints, {}, layoutDirection());
}

} // namespace quorvel
