#include "Vtl15CestSchemaProvider.h"

#include "SchemaSeparateFastStream.h"
#include "SchemaSeparateFastStreamAll.h"
#include "Vtl15CestA1Schema.h"
#include "Vtl15CestA1SchemaSeparateAll.h"
#include "Vtl15CestA1SchemaSeparateStandard.h"
#include "Vtl15CestA1SchemaSeparateUser.h"

namespace Vtl15 {

namespace {

// Built before the provider that fills it (members are made in order).
std::unique_ptr<Vtl15CpsMeasurementPoint> newPoint()
{
    return std::make_unique<Vtl15CpsMeasurementPoint>();
}

std::unique_ptr<Vtl15IestASchema> schemaFor(const Vtl15IestA1SchemaSettings& settings, int kind)
{
    // Archives of firmware the program does not support hold the user's averaging only.
    if (!settings.isFirmwareSupported())
        return std::make_unique<Vtl15CestA1Schema>(settings, kind);
    switch (kind) {
    case 0: return std::make_unique<Vtl15CestA1SchemaSeparateUser>(settings);
    case 1: return std::make_unique<Vtl15CestA1SchemaSeparateStandard>(settings);
    case 2: return std::make_unique<SchemaSeparateFastStream>(settings);
    case 3: return std::make_unique<SchemaSeparateFastStreamAll>(settings);
    case 4: return std::make_unique<Vtl15CestA1SchemaSeparateAll>(settings);
    default: return nullptr;
    }
}

} // namespace

Vtl15CestSchemaProvider::Vtl15CestSchemaProvider(const Vtl15IeaArchiver& archive, int kind)
    : m_point(newPoint())
    , m_provider(archive, *m_point)
    , m_settings(*m_point)
    , m_a1Schema(schemaFor(m_settings, kind))
    , m_o1Schema(m_point->oscillogram(), m_point->general())
{
}

Vtl15CestSchemaProvider::~Vtl15CestSchemaProvider() = default;

} // namespace Vtl15
