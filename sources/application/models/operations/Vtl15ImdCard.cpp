/*
 * Builds the memory-card descriptor by passing its texts to the base with the medium fixed to
 * Medium_SDCard.
 */
#include "Vtl15ImdCard.h"

namespace Vtl15 {

Vtl15ImdCard::Vtl15ImdCard(const QString& name, const QString& serial, const QString& board,
                           const QString& firmware, const QString& module, const QString& path)
    : Vtl15Imd(name, serial, board, firmware, module, path, Medium_SDCard)
{
}

} // namespace Vtl15
