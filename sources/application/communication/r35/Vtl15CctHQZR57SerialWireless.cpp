/*
 * Adds no behaviour of its own: the constructor forwards to the radio link template, which is
 * given the HQZ-R57 spooler type.
 */
#include "Vtl15CctHQZR57SerialWireless.h"

namespace Vtl15 {

Vtl15CctHQZR57SerialWireless::Vtl15CctHQZR57SerialWireless(const QString& moduleName,
                                                           QObject* parent)
    : R35ModelSerialWireless(moduleName, parent)
{
}

Vtl15CctHQZR57SerialWireless::~Vtl15CctHQZR57SerialWireless() = default;

} // namespace Vtl15
