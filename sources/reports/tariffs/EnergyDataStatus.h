#pragma once

#include "ReportsEnergyCostThread.h"
#include "Vtl15Status.h"

#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15IeaArchiver;

// Whether the archive's energy data at the point allow a cost report: Status_Ok exactly when the
// point's schema has active-energy columns; Status_Analysis_NoDatabaseAttached without an
// archive, Status_NotFound when the archive has no schema for the point, Status_NoMatch when the
// schema holds no active energy. On the caller's thread.
Status energyDataStatus(const QSharedPointer<Vtl15IeaArchiver>& archive, int pointIndex,
                        const ReportsEnergyCostThread::UnitFunction& unit);

} // namespace Vtl15
