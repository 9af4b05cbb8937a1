#include "designcheckswindow.h"

#include "checkstable.h"
#include "dutychartwidget.h"
#include "windowparts.h"

#include <QBoxLayout>
#include <QPushButton>

namespace quorvel {

DesignChecksWindow::DesignChecksWindow(MessageBoxes &boxes, QWidget *parent) : ProgramDialog(boxes, parent)
{
    setObjectName(QStringLiteral("designChecksWindow"));
    setWindowTitle(tr("Design checks"));
    resize(1000, 680); // every check and its outcome in view, the chart under them

    table_ = new ChecksTable(this);
    table_->setObjectName(QStringLiteral("checksTable"));

    chart_ = new DutyChartWidget(this);
    chart_->setObjectName(QStringLiteral("dutyChart"));

    QPushButton *closeButton = makeButton(this, QStringLiteral("closeButton"), tr("Close"));
    onClick(closeButton, [this] { hide(); });

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(chart_, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(closeButton);
    layout->addLayout(buttons);
}

void DesignChecksWindow::setChecks(const QList<DesignCheck> &checks, const std::optional<DutyChart> &chart)
{
    chart_->setChart(chart);
    table_->setChecks(checks);
    // Every row in view above the chart; the chart takes the rest.
    table_->setMinimumHeight(chart ? table_->fullHeight() : 0);
}

} // namespace quorvel
