/*
 * Builds the radio descriptor by passing its texts to the base with the medium fixed to
 * Medium_Radio; it adds no fields.
 */
#include "Vtl15ImdSerialWireless.h"

namespace Vtl15 {

Vtl15ImdSerialWireless::Vtl15ImdSerialWireless(const QString& name, const QString& serial,
                                               const QString& board, const QString& firmware,
                                               const QString& module, const QString& path)
    : Vtl15Imd(name, serial, board, firmware, module, path, Medium_Radio)
{
}

} // namespace Vtl15
