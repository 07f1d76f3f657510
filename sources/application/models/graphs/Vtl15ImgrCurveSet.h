#pragma once

#include "Vtl15ImgrCurve.h"

#include <QtCore/QObject>
#include <QtCore/QPointF>

namespace Vtl15 {

// Base of the two-curve sets of a voltage-tolerance diagram (an upper and a lower curve) and of
// the point the curve editor has selected in them. The selection is a plain pointer and index
// into the set's own curves; removing a point does not clear it. GUI thread only.
class Vtl15ImgrCurveSet : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15ImgrCurveSet(QObject* parent = nullptr);
    ~Vtl15ImgrCurveSet() override = default;

    virtual const Vtl15ImgrCurve& upperCurve() const = 0;
    virtual Vtl15ImgrCurve& upperCurve() = 0;
    virtual const Vtl15ImgrCurve& lowerCurve() const = 0;
    virtual Vtl15ImgrCurve& lowerCurve() = 0;

    // The point of either curve nearest to position. curve and index receive the curve and the
    // point's index (null and -1 when neither curve has a point); distance receives the
    // Euclidean distance and is left untouched when no point was found. On equal distances the
    // upper curve wins.
    void findNearestPoint(const QPointF& position, Vtl15ImgrCurve** curve, int* index,
                          double* distance);
    bool isSelected(const Vtl15ImgrCurve* curve, int index) const;
    // Stores the selection and emits signalPointSelected, also when it was selected already.
    void select(Vtl15ImgrCurve* curve, int index);
    Vtl15ImgrCurve* selectedCurve() const { return m_selectedCurve; }
    int selectedIndex() const { return m_selectedIndex; }

signals:
    void signalPointSelected(Vtl15ImgrCurve* curve, int index);

private:
    Vtl15ImgrCurve* m_selectedCurve = nullptr;
    int m_selectedIndex = -1;
};

} // namespace Vtl15
