#pragma once

namespace Vtl15 {

// Registers the style sheets built into the program (":/styles/desktop/..."): the application's
// sheet for each country and the folders of the per-class sheets the styler reads. Safe to call
// more than once.
void registerStyleResources();

} // namespace Vtl15
