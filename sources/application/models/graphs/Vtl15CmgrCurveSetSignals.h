#pragma once

#include "Vtl15CmgrCurveSignals.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>

namespace Vtl15 {

// The signalling-voltage limit curve of a norm with the point the curve editor has selected in
// it, and the scales of its diagram (frequency logarithmic from 0.1 to 100, level linear from 0
// to 10). GUI thread only.
class Vtl15CmgrCurveSetSignals : public QObject
{
    Q_OBJECT

public:
    static constexpr double kDefaultLastYMin = 1.0;
    static constexpr double kDefaultLastYMax = 10.0;

    explicit Vtl15CmgrCurveSetSignals(QObject* parent);
    ~Vtl15CmgrCurveSetSignals() override = default;

    // Copies the curve; the selection and the QObject identity stay.
    Vtl15CmgrCurveSetSignals& operator=(const Vtl15CmgrCurveSetSignals& other);

    virtual const Vtl15CmgrCurveSignals& curve() const { return m_curve; }
    virtual Vtl15CmgrCurveSignals& curve() { return m_curve; }

    // The curve's point nearest to position: index receives it (-1 for a curve without points),
    // distance the Euclidean distance (left untouched without a point).
    void findNearestPoint(const QPointF& position, int* index, double* distance) const;
    bool isSelected(int index) const { return index == m_selectedIndex; }
    // Stores the index and emits signalPointSelected with the curve, also when already selected.
    void select(int index);
    int selectedIndex() const { return m_selectedIndex; }

    // Diagram position of a value: log10(10 * value) / 3, so 0.1 gives 0 and 100 gives 1; a
    // value of 0 or below has no position (minus infinity or NaN).
    static double toX(double value);
    static double fromX(double x);
    static double toY(double value);
    static double fromY(double y);
    static double horizontalScale();

signals:
    void signalPointSelected(Vtl15ImgrCurve* curve, int index);

private:
    Vtl15CmgrCurveSignals m_curve;
    int m_selectedIndex = -1;
};

} // namespace Vtl15
