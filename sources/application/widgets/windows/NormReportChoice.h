#pragma once

#include "Norm.h"
#include "ReportsMicroinstallationSettings.h"
#include "Vtl15CmtDateTimeRange.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QtNumeric>

namespace Vtl15 {

class Vtl15IeaArchiver;

// What the choice of a norm report gives its evaluation: the analysis selection's period and
// time shift over the opened recording, the chosen norm and every option of the choice. The
// header the user types only goes into the report's text and is no part of it.
struct NormReportChoice
{
    Vtl15CmtDateTimeRange timeRange;
    qint64 timeShift = 0;
    QSharedPointer<Vtl15IeaArchiver> archive;
    QString normFileName;
    Norm norm;
    int excludeData = 0;
    int harmonicsCount = 0;
    bool lineVoltages = false;
    bool rapidVoltageChanges = false;
    bool tangentPhi = false;
    double shortCircuitCurrent = 0.0;
    // The load currents IL of the TDD settings, basic and additional; NaN for automatic.
    double loadCurrentBasic = qQNaN();
    double loadCurrentAdditional = qQNaN();
    bool synchronousConnection = false;
    bool onlyPercentile95 = false;
    bool minMax = false;
    bool events = false;
    double circuitBreakerRating = 0.0;
    double deviceNominalCurrent = 0.0;
    Reports::ReportsMicroinstallationSettings microinstallation;
    bool hvdc = false;

    // Every member the same (numbers without a value count as the same), the archive the same
    // object.
    bool operator==(const NormReportChoice& other) const;
    bool operator!=(const NormReportChoice& other) const { return !(*this == other); }
};

} // namespace Vtl15
