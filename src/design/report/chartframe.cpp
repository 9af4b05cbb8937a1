#include "chartframe.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace quorvel {

int ChartAxis::steps() const
{
    return int(std::lround((high - low) / step));
}

QList<double> ChartAxis::ticks() const
{
    QList<double> values;
    for (int i = 0; i <= steps(); ++i) {
        const double value = low + i * step;
        values.append(std::abs(value) < step * 1e-9 ? 0 : value); // no "-0.0"
    }
    return values;
}

QString ChartAxis::label(double value) const
{
    const int decimals = std::max(0, int(-std::floor(std::log10(step) + 1e-9)));
    return QString::number(value, 'f', decimals);
}

ChartAxis niceAxis(double low, double high, int maxSteps)
{
    if (!std::isfinite(low) || !std::isfinite(high))
        return {};
    if (!(high > low))
        high = low + 1;
    maxSteps = std::max(1, maxSteps);
    double magnitude = std::pow(10.0, std::floor(std::log10((high - low) / maxSteps)));
    for (;;) {
        for (const double mantissa : {1.0, 2.0, 5.0}) {
            const double step = mantissa * magnitude;
            const ChartAxis axis{std::floor(low / step + 1e-9) * step, std::ceil(high / step - 1e-9) * step, step};
            if (axis.steps() <= maxSteps)
                return axis;
        }
        magnitude *= 10;
    }
}

namespace {

constexpr int mostSteps = 10; // on either axis

// Spacing in lines of the labels' font, so a chart keeps its proportions on any device.
constexpr double tickLines = 0.4;
constexpr double yStepLines = 1.6; // the least room between two ticks of the vertical axis
constexpr double labelGapLines = 0.2;
constexpr double titleGapLines = 0.3;
constexpr double sampleLines = 2;
constexpr double entryGapLines = 1;

// The report's look: thin black rules, a pale grid.
const QColor gridColour(0xd8, 0xd8, 0xd8);
const QColor noteColour(0xb0, 0x00, 0x00);
constexpr double ruleWidthMm = 0.2;
constexpr double gridWidthMm = 0.1;

double widestLabel(const ChartAxis &axis, const QFontMetricsF &metrics)
{
    double widest = 0;
    for (const double value : axis.ticks())
        widest = std::max(widest, metrics.horizontalAdvance(axis.label(value)));
    return widest;
}

} // namespace

QList<LegendSlot> placeLegend(const QStringList &names, const QRectF &box, const QFontMetricsF &metrics,
                              Qt::LayoutDirection direction)
{
    const double line = metrics.height();
    QList<LegendSlot> places;
    QList<int> rowOf;
    QList<double> rowWidths{0};
    for (const QString &name : names) {
        const double textWidth = metrics.horizontalAdvance(name);
        const double width = (sampleLines + titleGapLines) * line + textWidth;
        double x = rowWidths.last() > 0 ? rowWidths.last() + entryGapLines * line : 0;
        if (x > 0 && x + width > box.width()) {
            rowWidths.append(0);
            x = 0;
        }
        places.append({QRectF(x, 0, sampleLines * line, line),
                      QRectF(x + (sampleLines + titleGapLines) * line, 0, textWidth, line)});
        rowWidths.last() = x + width;
        rowOf.append(int(rowWidths.size()) - 1);
    }
    for (int i = 0; i < places.size(); ++i) {
        const QPointF shift(box.left() + (box.width() - rowWidths[rowOf[i]]) / 2,
                            box.bottom() - (rowWidths.size() - rowOf[i]) * line);
        places[i].sample.translate(shift);
        places[i].text.translate(shift);
        if (direction == Qt::RightToLeft) {
            for (QRectF *r : {&places[i].sample, &places[i].text})
                r->moveLeft(box.left() + box.right() - r->right());
        }
    }
    return places;
}

ChartFrame::ChartFrame(const QRectF &box, double legendTop, Range x, Range y, const QFontMetricsF &metrics)
{
    const double line = metrics.height();
    line_ = line;
    tickLength_ = tickLines * line;
    xTitle_ = QRectF(box.left(), legendTop - titleGapLines * line - line, box.width(), line);
    const double top = box.top() + line / 2; // the top tick's label stands half above the plot
    const double bottom = std::max(top + 1, xTitle_.top() - line - labelGapLines * line - tickLength_);
    yAxis_ = niceAxis(y.low, y.high, std::min(mostSteps, int((bottom - top) / (yStepLines * line))));
    yTitle_ = QRectF(box.left(), top, line, bottom - top);
    const double left = yTitle_.right() + titleGapLines * line + widestLabel(yAxis_, metrics) + labelGapLines * line
                      + tickLength_;

    // The most steps whose labels stand side by side with a line's gap; the last
    // label centred on the plot's right edge.
    double right = box.right();
    for (int steps = mostSteps; steps >= 1; --steps) {
        xAxis_ = niceAxis(x.low, x.high, steps);
        const double widest = widestLabel(xAxis_, metrics);
        right = box.right() - widest / 2;
        if (xAxis_.steps() * (widest + line) <= right - left)
            break;
    }
    plot_ = QRectF(QPointF(left, top), QPointF(std::max(left + 1, right), bottom));
}

QPointF ChartFrame::toDevice(double x, double y) const
{
    return {plot_.left() + (x - xAxis_.low) / (xAxis_.high - xAxis_.low) * plot_.width(),
            plot_.bottom() - (y - yAxis_.low) / (yAxis_.high - yAxis_.low) * plot_.height()};
}

ChartCanvas::ChartCanvas(QPainter &painter, const ChartFrame &frame, const ChartTextDrawer &drawText)
    : painter_(painter), frame_(frame), drawText_(drawText), dotsPerMm_(painter.device()->logicalDpiX() / 25.4),
      whole_(*painter.device())
{
}

QPen ChartCanvas::rule() const
{
    return QPen(Qt::black, mm(ruleWidthMm));
}

void ChartCanvas::text(const QRectF &box, int flags, const QString &words) const
{
    if (drawText_)
        drawText_(box, flags, words);
    else
        painter_.drawText(box, flags, words);
}

void ChartCanvas::drawGrid() const
{
    const QRectF plot = whole_(frame_.plot());
    painter_.setPen(QPen(gridColour, mm(gridWidthMm)));
    for (const double x : frame_.xAxis().ticks()) {
        const double at = this->at(x, 0).x();
        painter_.drawLine(QPointF(at, plot.top()), QPointF(at, plot.bottom()));
    }
    for (const double y : frame_.yAxis().ticks()) {
        const double at = this->at(0, y).y();
        painter_.drawLine(QPointF(plot.left(), at), QPointF(plot.right(), at));
    }
}

void ChartCanvas::drawAxes(const QString &xTitle, const QString &yTitle) const
{
    const QRectF plot = whole_(frame_.plot());
    const double line = frame_.lineHeight();
    const double tick = frame_.tickLength();
    painter_.setPen(rule());
    painter_.setBrush(Qt::NoBrush);
    painter_.drawRect(plot);
    for (const double x : frame_.xAxis().ticks()) {
        const double at = this->at(x, 0).x();
        painter_.drawLine(QPointF(at, plot.bottom()), QPointF(at, plot.bottom() + tick));
        text(QRectF(at - line * 3, plot.bottom() + tick + line * labelGapLines / 2, line * 6, line),
             Qt::AlignHCenter | Qt::AlignTop | Qt::TextDontClip, frame_.xAxis().label(x));
    }
    for (const double y : frame_.yAxis().ticks()) {
        const double at = this->at(0, y).y();
        const double labelRight = plot.left() - tick - line * labelGapLines;
        painter_.drawLine(QPointF(plot.left() - tick, at), QPointF(plot.left(), at));
        text(QRectF(frame_.yTitle().right(), at - line / 2, labelRight - frame_.yTitle().right(), line),
             Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, frame_.yAxis().label(y));
    }
    text(QRectF(plot.left(), frame_.xTitle().top(), plot.width(), line), Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip,
         xTitle);

    const QRectF &strip = frame_.yTitle();
    painter_.save();
    painter_.translate(strip.center());
    painter_.rotate(-90);
    painter_.drawText(QRectF(-strip.height() / 2, -strip.width() / 2, strip.height(), strip.width()),
                      Qt::AlignCenter | Qt::TextDontClip, yTitle);
    painter_.restore();
}

void ChartCanvas::drawNote(const QString &note) const
{
    const double line = frame_.lineHeight();
    const QRectF room = frame_.plot().adjusted(line / 2, line / 2, -line / 2, -line / 2);
    const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    const QRectF used = painter_.boundingRect(room, flags, note).intersected(room);
    painter_.fillRect(used.adjusted(-line / 4, 0, line / 4, 0), Qt::white);
    painter_.setPen(noteColour);
    painter_.drawText(room, flags, note);
}

void ChartCanvas::drawLegendName(const QRectF &box, const QString &name) const
{
    painter_.setPen(Qt::black);
    text(whole_(box), Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, name);
}

} // namespace quorvel
