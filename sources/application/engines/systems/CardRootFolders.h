#pragma once

#include <QtCore/QStringList>

namespace Vtl15 {

// The environment variable that names extra folders to treat as analyzers' memory cards, one
// list separated by the platform's path-list separator (":" here). A folder named there is
// offered like a mounted drive, so a card copied to disk or a simulator's card can be read.
constexpr char kCardRootsVariable[] = "VTL_CARD_ROOTS";

// The folders of kCardRootsVariable that exist, cleaned, in their order, without repeats.
QStringList cardRootFolders();

} // namespace Vtl15
