#pragma once

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QRect>
#include <QtCore/QStringList>
#include <QtCore/QVector>
#include <QtGui/QBrush>
#include <QtGui/QColor>
#include <QtWidgets/QWidget>

#include <array>
#include <memory>

class QContextMenuEvent;
class QKeyEvent;
class QMouseEvent;
class QWheelEvent;

namespace Vtl15 {

class Vtl15CwhScale;

// The data and event interface of a chart painted on a viewport widget: seven scale records,
// the grid, the margins of the plot area, thirty value series and two colours. The event
// handlers do nothing unless a chart overrides them. Indexes of scales (0 ... 6) and series
// (0 ... 29) outside their range are ignored. GUI thread.
class Vtl15IwhPure
{
public:
    static constexpr int kScaleCount = 7;
    static constexpr int kSeriesCount = 30;

    struct Scale
    {
        QString title;
        QStringList labels;
        // The series whose brush colour the title and labels take.
        int colorSeries = 0;
        // Non-zero: title and labels in black.
        int titleBlack = 0;
    };

    struct Series
    {
        float maximum = 0.0F;
        float minimum = 0.0F;
        int value = 0;
        QBrush brush{Qt::SolidPattern};
        QVector<float> values;
        QVector<qint64> secondValues;
        std::array<int, 4> geometry{};
        quint8 visible = 0;
    };

    Vtl15IwhPure();
    virtual ~Vtl15IwhPure();
    Vtl15IwhPure(const Vtl15IwhPure&) = delete;
    Vtl15IwhPure& operator=(const Vtl15IwhPure&) = delete;

    virtual void paint() { }
    virtual void contextMenu(QContextMenuEvent*) { }
    virtual void wheel(QWheelEvent*) { }
    virtual void mouseMove(QMouseEvent*) { }
    virtual void mousePress(QMouseEvent*) { }
    virtual void mouseRelease(QMouseEvent*) { }
    virtual void mouseDoubleClick(QMouseEvent*) { }
    virtual void keyPress(QKeyEvent*) { }
    virtual void keyRelease(QKeyEvent*) { }
    virtual void setSeriesColor(const QColor& color, int series);
    // 0 outside the series' second vector.
    virtual qint64 secondValue(int series, int index) const;

    void setScaleTitle(const QString& title, int scale);
    void setScaleLabels(const QStringList& labels, int scale);
    void setScaleColorSeries(int series, int scale);
    void setScaleTitleBlack(int black, int scale);
    // A copy of the record; an empty one outside 0 ... 6.
    Scale scaleRecord(int scale) const;
    void setGrid(int columns, int rows);
    int gridColumns() const { return m_gridColumns; }
    int gridRows() const { return m_gridRows; }
    void setMargins(int left, int right, int top, int bottom);
    int leftMargin() const { return m_left; }
    int rightMargin() const { return m_right; }
    int topMargin() const { return m_top; }
    int bottomMargin() const { return m_bottom; }
    void setBackgroundColor(const QColor& color) { m_backgroundColor = color; }
    QColor backgroundColor() const { return m_backgroundColor; }
    void setGridColor(const QColor& color) { m_gridColor = color; }
    QColor gridColor() const { return m_gridColor; }
    // Not owned.
    void setViewport(QWidget* viewport) { m_viewport = viewport; }
    QWidget* viewport() const { return m_viewport.data(); }
    void updateViewport();
    // (left, top) to (width - 1 - right, height - 1 - bottom); (0, 0, -1, -1) without viewport.
    QRect plotRect() const;

    void setSeriesRange(float minimum, float maximum, int series);
    void setSeriesValues(const QVector<float>& values, int series);
    void setSeriesValues(const QVector<double>& values, int series);
    void setSeriesBrush(const QBrush& brush, int series);
    // Then refresh().
    void setSeriesVisible(bool visible, int series);
    void setSeriesInt(int value, int series);
    void setSeriesGeometry(int a, int b, int c, int d, int series);
    // The number of leading series that have values.
    int seriesCount() const;
    int valueCount(int series) const;
    // 0 outside the series' values.
    float value(int series, int index) const;
    // A copy of the record; an empty one outside 0 ... 29.
    Series seriesRecord(int series) const;
    // The brush colour of a series; black outside 0 ... 29.
    QColor seriesColor(int series) const;

    // Owned from now on; replaces and deletes an earlier one.
    void setScale(Vtl15CwhScale* scale);
    // Null, with the warning "scale doesn't exist", without one.
    Vtl15CwhScale* scale() const;
    void addScaleChoice(const QString& text, int id);
    void checkScaleChoice(int state, int id);
    void clearScaleChoices();

protected:
    // Called when a series' visibility changes; nothing by default.
    virtual void refresh() { }
    Series* series(int index);
    const Series* series(int index) const;
    Scale* scaleAt(int index);
    const Scale* scaleAt(int index) const;

private:
    std::array<Scale, kScaleCount> m_scales;
    int m_gridColumns = 0;
    int m_gridRows = 0;
    int m_bottom = 0;
    int m_left = 0;
    int m_right = 0;
    int m_top = 0;
    std::unique_ptr<Vtl15CwhScale> m_scale;
    QPointer<QWidget> m_viewport;
    std::array<Series, kSeriesCount> m_series;
    QColor m_backgroundColor;
    QColor m_gridColor;
};

} // namespace Vtl15
