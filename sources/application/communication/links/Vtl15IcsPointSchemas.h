#pragma once

#include <memory>

namespace Vtl15 {

class Vtl15CpsMeasurementPoint;
class Vtl15ImimMeasurerSchema;

// What the sessions' memory estimate needs from the settings screens, which sit above the
// sessions: the measurement point of a settings document and the aggregate schema of a point.
// The program installs the settings presenter's form at start-up; tests give their own. Used on
// the thread that owns the settings documents.
class Vtl15IcsPointSchemas
{
public:
    virtual ~Vtl15IcsPointSchemas() = default;

    // The point of number pointNumber (1 to 4) of settings document documentIndex; null for a
    // number that names no point.
    virtual const Vtl15CpsMeasurementPoint* point(int documentIndex, int pointNumber) const = 0;
    // The R35 aggregate schema of the user's records over the point's settings. The schema reads
    // the point while it is used, so the point must outlive it.
    virtual std::shared_ptr<const Vtl15ImimMeasurerSchema>
    schema(const Vtl15CpsMeasurementPoint& point) const = 0;
    // The R35 aggregate schema of the records an analyzer stores apart (firmware with separate
    // records) over the point's settings: the user's records, or with normRecords the norm's.
    // The point must outlive it as well.
    virtual std::shared_ptr<const Vtl15ImimMeasurerSchema>
    separateSchema(const Vtl15CpsMeasurementPoint& point, bool normRecords) const = 0;

    // Null until one is installed; the caller keeps the installed object alive.
    static const Vtl15IcsPointSchemas* installed();
    static void setInstalled(const Vtl15IcsPointSchemas* schemas);
};

} // namespace Vtl15
