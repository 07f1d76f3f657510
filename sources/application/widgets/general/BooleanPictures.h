#pragma once

namespace Vtl15 {

// Registers the switches' state marks and the installation-state marks under
// ":/pixmaps/qssimages/boolean/" (this static library does not do so by itself); safe to call
// more than once. GUI thread.
void registerBooleanPictures();

} // namespace Vtl15
