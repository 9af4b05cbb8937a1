#pragma once

// A paint device that records what a chart draws, in device coordinates, for the
// charts' tests.
#include <QColor>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QTransform>

namespace quorvel {

// What a painter drew, in device coordinates.
struct Drawing {
    struct Polyline {
        QPolygonF points;
        Qt::PenStyle style;
        QColor colour;
    };
    struct Fill {
        QRectF rect;
        QColor colour;
    };
    QList<Polyline> polylines;
    QList<QPointF> circles; // centres
    QList<QRectF> rects;
    QList<Fill> fills;      // rects filled with a brush and no pen
    QList<QRectF> shapes;   // lines, polygons and ellipses, as bounds
    QList<QRectF> texts;    // bounds of each run of text
    QStringList words;
};

class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(Drawing &drawing) : QPaintEngine(AllFeatures), drawing_(drawing) {}

    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    Type type() const override { return User; }
    void updateState(const QPaintEngineState &state) override
    {
        if (state.state() & DirtyPen)
            pen_ = state.pen();
        if (state.state() & DirtyBrush)
            brush_ = state.brush();
        if (state.state() & DirtyTransform)
            transform_ = state.transform();
    }
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}

    using QPaintEngine::drawEllipse;
    using QPaintEngine::drawLines;
    using QPaintEngine::drawPolygon;
    using QPaintEngine::drawRects;
    void drawEllipse(const QRectF &rect) override
    {
        drawing_.circles << transform_.mapRect(rect).center();
        drawing_.shapes << transform_.mapRect(rect);
    }
    void drawLines(const QLineF *lines, int count) override
    {
        for (int i = 0; i < count; ++i)
            drawing_.shapes << transform_.map(QPolygonF({lines[i].p1(), lines[i].p2()})).boundingRect();
    }
    void drawRects(const QRectF *rects, int count) override
    {
        for (int i = 0; i < count; ++i) {
            drawing_.rects << transform_.mapRect(rects[i]);
            if (pen_.style() == Qt::NoPen && brush_.style() != Qt::NoBrush)
                drawing_.fills << Drawing::Fill{transform_.mapRect(rects[i]), brush_.color()};
        }
    }
    void drawPath(const QPainterPath &path) override
    {
        for (const QPolygonF &polygon : path.toSubpathPolygons(transform_))
            drawing_.polylines << Drawing::Polyline{polygon, pen_.style(), pen_.color()};
    }
    void drawPolygon(const QPointF *points, int count, PolygonDrawMode mode) override
    {
        const QPolygonF polygon = transform_.map(QPolygonF(QList<QPointF>(points, points + count)));
        if (mode == PolylineMode)
            drawing_.polylines << Drawing::Polyline{polygon, pen_.style(), pen_.color()};
        else
            drawing_.shapes << polygon.boundingRect();
    }
    void drawTextItem(const QPointF &p, const QTextItem &item) override
    {
        const QRectF bounds(p.x(), p.y() - item.ascent(), item.width(), item.ascent() + item.descent());
        drawing_.texts << transform_.mapRect(bounds);
        drawing_.words << item.text();
    }

private:
    Drawing &drawing_;
    QPen pen_;
    QBrush brush_;
    QTransform transform_;
};

class RecordingDevice : public QPaintDevice {
public:
    RecordingDevice(QSize size, int dpi) : size_(size), dpi_(dpi), engine_(drawing) {}

    QPaintEngine *paintEngine() const override { return &engine_; }
    Drawing drawing;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return size_.width();
        case PdmHeight: return size_.height();
        case PdmWidthMM: return int(size_.width() * 25.4 / dpi_);
        case PdmHeightMM: return int(size_.height() * 25.4 / dpi_);
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return dpi_;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        default: return 1;
        }
    }

private:
    QSize size_;
    int dpi_;
    mutable RecordingEngine engine_;
};

} // namespace quorvel
