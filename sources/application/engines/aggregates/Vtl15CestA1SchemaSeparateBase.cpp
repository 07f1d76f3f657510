/*
 * Passes settings and kind on to the general schema and answers yes for code 254 before the
 * general schema is asked.
 */
#include "Vtl15CestA1SchemaSeparateBase.h"

namespace Vtl15 {

namespace {

constexpr quint8 kSecondStatusColumn = 254;

} // namespace

Vtl15CestA1SchemaSeparateBase::Vtl15CestA1SchemaSeparateBase(
    const Vtl15IestA1SchemaSettings& settings, int kind)
    : Vtl15CestA1Schema(settings, kind)
{
}

bool Vtl15CestA1SchemaSeparateBase::isAvailable(quint8 measureType) const
{
    return measureType == kSecondStatusColumn || Vtl15CestA1Schema::isAvailable(measureType);
}

} // namespace Vtl15
