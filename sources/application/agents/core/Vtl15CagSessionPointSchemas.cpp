/*
 * Finds measurement points in the presenter's settings and builds a new schema object over a point
 * at each request. A caller takes a point from point() and passes it to schema(), which wraps it
 * in an adapter and picks the schema class and record kind from the requested form. Nothing is
 * cached here: the object itself holds only the presenter pointer. The constructor does not
 * install the object; installForApplication does that, and the destructor undoes it.
 */
#include "Vtl15CagSessionPointSchemas.h"

#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmimR26Schema.h"
#include "Vtl15CmimR35Schema.h"
#include "Vtl15CmimR35SchemaSeparate.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"

#include <memory>

namespace Vtl15 {

namespace {

// The user's records (kind 0) and the norm records (kind 1) of the separate-record schema.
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
    // Members are initialised in declaration order whatever the initialiser list says, so adapter
    // must stay above schema, or the schema would be given an adapter that is not yet constructed.
    Vtl15CestA1SchemaSettingsAdapter adapter;
    Schema schema;
};

template <typename Schema>
std::shared_ptr<const Vtl15ImimMeasurerSchema> makeSchema(const Vtl15CpsMeasurementPoint& point,
                                                          int recordKind)
{
    const auto owner = std::make_shared<const PointSchema<Schema>>(point, recordKind);
    // The aliasing constructor makes the result point at the schema while it shares ownership of
    // the whole pair, so the adapter lives until the last copy of the returned pointer is gone.
    return std::shared_ptr<const Vtl15ImimMeasurerSchema>(owner, &owner->schema);
}

} // namespace

Vtl15CagSessionPointSchemas::Vtl15CagSessionPointSchemas(Vtl15CagPresenterSettings* presenter)
    : m_presenter(presenter)
{
}

Vtl15CagSessionPointSchemas::~Vtl15CagSessionPointSchemas()
{
    // Only the installed object clears the slot, so destroying another instance leaves the
    // application's one in place.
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
    // The caller gets the address of the settings' own object, without ownership, so the pointer
    // is good only while that object exists.
    return &presenter()
                ->settings(documentIndex)
                .measurementPoint(Vtl15CmgMeasurementPointNumber::fromNumber(pointNumber));
}

std::shared_ptr<const Vtl15ImimMeasurerSchema>
Vtl15CagSessionPointSchemas::schema(const Vtl15CpsMeasurementPoint& point, Schema form) const
{
    switch (form) {
    case Schema_R35: return makeSchema<Vtl15CmimR35Schema>(point, kUserRecordKind);
    case Schema_R35SeparateUser:
        return makeSchema<Vtl15CmimR35SchemaSeparate>(point, kUserRecordKind);
    case Schema_R35SeparateNorm:
        return makeSchema<Vtl15CmimR35SchemaSeparate>(point, kNormRecordKind);
    case Schema_R26: return makeSchema<Vtl15CmimR26Schema>(point, kUserRecordKind);
    }
    // The switch has no default, so a compiler that checks enum switches can report a form added
    // without a case; a value that matches no case gives null.
    return nullptr;
}

void Vtl15CagSessionPointSchemas::installForApplication()
{
    // Never destroyed: a session may estimate while the process ends.
    static Vtl15CagSessionPointSchemas* schemas = new Vtl15CagSessionPointSchemas();
    setInstalled(schemas);
}

} // namespace Vtl15
