#include "Vtl15CagSessionPointSchemas.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <memory>

namespace Vtl15 {

namespace {

// The user's records (kind 0) and, among separate records, the norm's (kind 1).
constexpr int kUserRecordKind = 0;
constexpr int kNormRecordKind = 1;

// The adapter the schema reads, made before the schema and destroyed after it.
template <typename Schema>
struct PointSchema
{
    PointSchema(const Vtl15CpsMeasurementPoint& point, int recordKind)
        : adapter(point)
        , schema(adapter, recordKind)
    {
    }
    Vtl15CestA1SchemaSettingsAdapter adapter;
    Schema schema;
};

template <typename Schema>
std::shared_ptr<const Vtl15ImimMeasurerSchema> pointSchema(const Vtl15CpsMeasurementPoint& point,
                                                           int recordKind)
{
    const auto owner = std::make_shared<const PointSchema<Schema>>(point, recordKind);
    return std::shared_ptr<const Vtl15ImimMeasurerSchema>(owner, &owner->schema);
}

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
    return pointSchema<Vtl15CmimR35Schema>(point, kUserRecordKind);
}

std::shared_ptr<const Vtl15ImimMeasurerSchema>
Vtl15CagSessionPointSchemas::separateSchema(const Vtl15CpsMeasurementPoint& point,
                                            bool normRecords) const
{
    return pointSchema<Vtl15CmimR35SchemaSeparate>(point,
                                                   normRecords ? kNormRecordKind : kUserRecordKind);
}

void Vtl15CagSessionPointSchemas::installForApplication()
{
    // Never destroyed: a session may estimate while the process ends.
    static Vtl15CagSessionPointSchemas* schemas = new Vtl15CagSessionPointSchemas();
    setInstalled(schemas);
}

} // namespace Vtl15
