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
    // The aggregate schemas an estimate is taken over: the R35 family's single record, its
    // separate records (the user's aggregation, or the norm record) and the R26 family's record.
    enum Schema {
        Schema_R35 = 0,
        Schema_R35SeparateUser = 1,
        Schema_R35SeparateNorm = 2,
        Schema_R26 = 3,
    };

    virtual ~Vtl15IcsPointSchemas() = default;

    // The point of number pointNumber (1 to 4) of settings document documentIndex; null for a
    // number that names no point.
    virtual const Vtl15CpsMeasurementPoint* point(int documentIndex, int pointNumber) const = 0;
    // The aggregate schema of that form over the point's settings (the user's records, or the
    // norm records for Schema_R35SeparateNorm). The schema reads the point while it is used, so
    // the point must outlive it. Null for a form the program does not know.
    virtual std::shared_ptr<const Vtl15ImimMeasurerSchema>
    schema(const Vtl15CpsMeasurementPoint& point, Schema form) const = 0;

    // Null until one is installed; the caller keeps the installed object alive.
    static const Vtl15IcsPointSchemas* installed();
    static void setInstalled(const Vtl15IcsPointSchemas* schemas);
};

} // namespace Vtl15
