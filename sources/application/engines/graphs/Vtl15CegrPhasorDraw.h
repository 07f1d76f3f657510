#pragma once

#include "PhasorLabelReceiver.h"
#include "Vtl15IegrDraw.h"

#include <QtCore/QString>
#include <QtCore/QVector>

namespace Vtl15 {

// The drawer of a phasor diagram: a polar grid of spokes and circles with a rotation arrow, a
// "0" at the reference direction, and one labelled arrow per phasor (a dot: x the angle in
// sixteenths of a degree, y the magnitude, full scale the height of the matrix's value range).
// The whole diagram turns in steps of 90 degrees. The phasor graph paints grid and mark through
// the drawer of its first waveform; the phasor waveforms hand over their labels before drawing.
// The painter state is saved and restored around every paint. GUI thread.
class Vtl15CegrPhasorDraw : public Vtl15IegrDraw, public PhasorLabelReceiver
{
public:
    static constexpr int kDefaultCircleCount = 3;
    static constexpr int kDefaultSpokeCount = 12;
    static constexpr int kDefaultMargin = 40;

    using Vtl15IegrDraw::draw;

    // Rotation 0 where the default locale's country is the United States, 270 elsewhere.
    Vtl15CegrPhasorDraw();
    ~Vtl15CegrPhasorDraw() override;

    int circleCount() const { return m_circleCount; }
    void setCircleCount(int count) { m_circleCount = count; }
    int spokeCount() const { return m_spokeCount; }
    void setSpokeCount(int count) { m_spokeCount = count; }
    int margin() const { return m_margin; }
    void setMargin(int margin) { m_margin = margin; }
    unsigned rotation() const { return m_rotation; }
    // By 90 degrees clockwise (right) or counter-clockwise (left).
    void rotateRight();
    void rotateLeft();
    const QVector<QString>& labels() const { return m_labels; }
    // Replaces the names only when they differ.
    void setLabels(const QVector<QString>& labels) override;

    // The phasors with a finite magnitude, each by its index among all dots, clipped to the
    // outer circle; their labels stand upright beyond the arrow tip, unclipped. Nothing when the
    // value range has no positive height.
    void draw(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix,
              const Dots& data) override;
    virtual void drawGrid(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix);
    virtual void drawZeroMark(QPainter* painter, const Vtl15CegrCoordinateMatrix& matrix);

    // The radius of the outer circle: (the smaller side of the device rectangle - margin) / 2.
    double radius(const Vtl15CegrCoordinateMatrix& matrix) const;

private:
    void drawPhasor(QPainter* painter, double angle, double length, double radius, int index) const;

    int m_circleCount = kDefaultCircleCount;
    int m_spokeCount = kDefaultSpokeCount;
    unsigned m_rotation = 0;
    int m_margin = kDefaultMargin;
    QVector<QString> m_labels;
};

} // namespace Vtl15
