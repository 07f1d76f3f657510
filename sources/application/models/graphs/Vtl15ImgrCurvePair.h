#pragma once

#include "Vtl15ImgrCurveSet.h"

#include <QtCore/QObject>

namespace Vtl15 {

// Base of the curve sets holding an upper and a lower curve of one kind, split by default where
// the upper curve's band begins and the lower curve's ends. GUI thread only.
template <typename Curve>
class Vtl15ImgrCurvePair : public Vtl15ImgrCurveSet
{
public:
    ~Vtl15ImgrCurvePair() override = default;

    const Curve& upperCurve() const override { return m_upper; }
    Curve& upperCurve() override { return m_upper; }
    const Curve& lowerCurve() const override { return m_lower; }
    Curve& lowerCurve() override { return m_lower; }

protected:
    Vtl15ImgrCurvePair(double bandSplit, QObject* parent)
        : Vtl15ImgrCurveSet(parent)
    {
        m_upper.setLastYMin(bandSplit);
        m_lower.setLastYMax(bandSplit);
    }

    // Copies both curves; the selection and the QObject identity stay.
    void copyCurves(const Vtl15ImgrCurvePair& other)
    {
        m_upper = other.m_upper;
        m_lower = other.m_lower;
    }

private:
    Curve m_upper;
    Curve m_lower;
};

} // namespace Vtl15
