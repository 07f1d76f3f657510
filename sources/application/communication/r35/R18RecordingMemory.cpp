#include "R18RecordingMemory.h"

#include "RecordingMemory.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15IcsPointSchemas.h"
#include "Vtl15ImimMeasurerSchema.h"

#include <memory>

namespace Vtl15 {

double estimateR18RecordingMemory(int documentIndex, int pointNumber)
{
    const Vtl15IcsPointSchemas* schemas = Vtl15IcsPointSchemas::installed();
    if (schemas == nullptr)
        return 0.0;
    const Vtl15CpsMeasurementPoint* point = schemas->point(documentIndex, pointNumber);
    if (point == nullptr)
        return 0.0;
    const std::shared_ptr<const Vtl15ImimMeasurerSchema> schema =
        schemas->schema(*point, Vtl15IcsPointSchemas::Schema_R35SeparateUser);
    if (!schema)
        return 0.0;
    return estimateRecordingMemory(
        *schema, waveformRecordSizeOf(point->general().nominalFrequencyCode()), *point);
}

} // namespace Vtl15
