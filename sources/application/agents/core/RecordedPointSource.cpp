#include "RecordedPointSource.h"

#include "Vtl15CeimR35ArchImportStrategy.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CpsMeasurementPoint.h"

namespace Vtl15 {

namespace {

// The point and the adapter over it live together as long as an import holds the settings.
struct RecordedPointHolder
{
    Vtl15CpsMeasurementPoint point;
    Vtl15CestA1SchemaSettingsAdapter adapter{point};
};

} // namespace

PqaRecordedPoint readRecordedPoint(const Vtl15IeaArchiver& archive)
{
    auto holder = std::make_shared<RecordedPointHolder>();
    const Vtl15CestPointPresentationProvider provider(archive, holder->point);
    PqaRecordedPoint recorded;
    if (!provider.isAdapted())
        return recorded;
    recorded.en50160 = holder->point.general().isEn50160();
    recorded.settings = std::shared_ptr<const Vtl15IestA1SchemaSettings>(holder, &holder->adapter);
    return recorded;
}

void installRecordedPointSource()
{
    Vtl15CeimR35ArchImportStrategy::setRecordedPointSource(readRecordedPoint);
}

} // namespace Vtl15
