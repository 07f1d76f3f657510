/*
 * Supplies the default behaviour of the selection model; a subclass overrides hasRoundedButtons
 * for square buttons.
 */
#include "ZulImvValueType.h"

namespace Zul {

ZulImvValueType::ZulImvValueType(QObject* parent)
    : QObject(parent)
{
}

ZulImvValueType::~ZulImvValueType() = default;

bool ZulImvValueType::hasRoundedButtons() const
{
    return true;
}

} // namespace Zul
