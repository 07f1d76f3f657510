#include "Vtl15CagSessionPointSchemas.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <memory>

namespace Vtl15 {

namespace {

// The user's records (kind 0).
constexpr int kUserRecordKind = 0;

// The adapter the schema reads, made before the schema and destroyed after it.
struct PointSchema
{
    explicit PointSchema(const Vtl15CpsMeasurementPoint& point)
        : adapter(point)
        , schema(adapter, kUserRecordKind)
    {
    }
    Vtl15CestA1SchemaSettingsAdapter adapter;
    Vtl15CmimR35Schema schema;
};

} // namespace

Vtl15CagSessionPointSchemas::Vtl15CagSessionPointSchemas(Vtl15CagPresenterSettings* presenter)
    : m_presenter(presenter)
{
}

Vtl15CagSessionPointSchemas::~Vtl15CagSessionPointSchemas()
{
    if (installed() == this)
        setInstalled(nullptr);
}

Vtl15CagPresenterSettings* Vtl15CagSessionPointSchemas::presenter() const
{
    return m_presenter != nullptr ? m_presenter : Vtl15CagPresenterSettings::instance();
}

const Vtl15CpsMeasurementPoint* Vtl15CagSessionPointSchemas::point(int documentIndex,
                                                                   int pointNumber) const
{
    if (!Vtl15CmgMeasurementPointNumber::isValidNumber(pointNumber))
        return nullptr;
    return &presenter()
                ->settings(documentIndex)
                .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(pointNumber));
}

std::shared_ptr<const Vtl15ImimMeasurerSchema>
Vtl15CagSessionPointSchemas::schema(const Vtl15CpsMeasurementPoint& point) const
{
    const std::shared_ptr<const PointSchema> owner = std::make_shared<const PointSchema>(point);
    return std::shared_ptr<const Vtl15ImimMeasurerSchema>(owner, &owner->schema);
}

void Vtl15CagSessionPointSchemas::installForApplication()
{
    // Never destroyed: a session may estimate while the process ends.
    static Vtl15CagSessionPointSchemas* schemas = new Vtl15CagSessionPointSchemas();
    setInstalled(schemas);
}

} // namespace Vtl15
