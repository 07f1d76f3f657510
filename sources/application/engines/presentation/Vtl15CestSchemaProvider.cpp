#include "Vtl15CestSchemaProvider.h"

#include "A1SchemaChoice.h"

namespace Vtl15 {

namespace {

// Built before the provider that fills it (members are made in order).
std::unique_ptr<Vtl15CpsMeasurementPoint> newPoint()
{
    return std::make_unique<Vtl15CpsMeasurementPoint>();
}

} // namespace

Vtl15CestSchemaProvider::Vtl15CestSchemaProvider(const Vtl15IeaArchiver& archive, int kind)
    : m_point(newPoint())
    , m_provider(archive, *m_point)
    , m_settings(*m_point)
    , m_a1Schema(createA1Schema(m_settings, kind))
    , m_o1Schema(m_point->oscillogram(), m_point->general())
{
}

Vtl15CestSchemaProvider::~Vtl15CestSchemaProvider() = default;

} // namespace Vtl15
