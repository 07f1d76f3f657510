/*
 * Passes null for the transport and processor, which the base ignores.
 */
#include "Vtl15CcoR18Card.h"

namespace Vtl15 {

Vtl15CcoR18Card::Vtl15CcoR18Card(QObject* parent)
    : Vtl15CcoR18(nullptr, nullptr, parent)
{
}

Vtl15CcoR18Card::~Vtl15CcoR18Card() = default;

} // namespace Vtl15
