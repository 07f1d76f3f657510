#pragma once

#include "Vtl15CmgrCurveSetANSI.h"
#include "Vtl15CmgrCurveSetCBEMA.h"

#include <QtCore/QObject>

namespace Vtl15 {

// The voltage-tolerance curves of the analysis: the ANSI and the CBEMA curve set. A point
// selected in either set is reported once more by signalPointSelected of the limits, so a view
// listens to one object. GUI thread only.
class Vtl15CmgrCurveLimits final : public QObject
{
    Q_OBJECT

public:
    explicit Vtl15CmgrCurveLimits(QObject* parent = nullptr);
    ~Vtl15CmgrCurveLimits() override = default;

    // Copies the curves of both sets, not their selections.
    Vtl15CmgrCurveLimits& operator=(const Vtl15CmgrCurveLimits& other);

    const Vtl15CmgrCurveSetANSI& ansi() const { return m_ansi; }
    Vtl15CmgrCurveSetANSI& ansi() { return m_ansi; }
    const Vtl15CmgrCurveSetCBEMA& cbema() const { return m_cbema; }
    Vtl15CmgrCurveSetCBEMA& cbema() { return m_cbema; }
    // The CBEMA set for Vtl15ImgrCurve::CurveType_CBEMA, the ANSI set for any other value.
    const Vtl15ImgrCurveSet& curveSet(int curveType) const;
    Vtl15ImgrCurveSet& curveSet(int curveType);

signals:
    void signalPointSelected(Vtl15ImgrCurve* curve, int index);

private:
    Vtl15CmgrCurveSetANSI m_ansi;
    Vtl15CmgrCurveSetCBEMA m_cbema;
};

} // namespace Vtl15
