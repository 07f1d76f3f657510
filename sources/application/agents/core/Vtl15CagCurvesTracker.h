#pragma once

#include "Vtl15CmgrCurveLimits.h"
#include "Vtl15IagSingleton.h"
#include "Vtl15Status.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Vtl15 {

// Holds the built-in default voltage-tolerance curves (the ANSI and the CBEMA set), read once
// from the program's resources; factory settings and the curve editors take their defaults from
// it. Created on first use; the curves never change afterwards. GUI thread.
class Vtl15CagCurvesTracker : public QObject, public Vtl15IagSingleton<Vtl15CagCurvesTracker>
{
    Q_OBJECT

public:
    Vtl15CagCurvesTracker();
    ~Vtl15CagCurvesTracker() override = default;

    // ":/settings/curves.xml".
    static QString resourcePath();

    // The CBEMA set for kind 1, the ANSI set for 0 and any other kind.
    const Vtl15ImgrCurveSet& curveSet(int kind) const;
    const Vtl15CmgrCurveSetANSI& ansiCurves() const { return m_curveLimits.ansi(); }
    const Vtl15CmgrCurveSetCBEMA& cbemaCurves() const { return m_curveLimits.cbema(); }
    const Vtl15CmgrCurveLimits& curveLimits() const { return m_curveLimits; }
    // Status_Ok when the resource was decoded; otherwise both sets stayed empty and a warning
    // was written.
    Status loadStatus() const { return m_loadStatus; }

    // Decodes a "CurveLimits" document into limits (unchanged unless Status_Ok); text that cannot
    // be read gives Status_ReadError and the warning "default curves could not be read".
    static Status readCurves(const QByteArray& text, Vtl15CmgrCurveLimits* limits);

private:
    Vtl15CmgrCurveLimits m_curveLimits;
    Status m_loadStatus = Status_NotSet;
};

} // namespace Vtl15
