#pragma once

namespace Vtl15 {

// Registers the background pictures of the pages and report windows
// (":/pixmaps/backgrounds/..."), which this static library holds; a style sheet that names one
// finds it only once this ran. Safe to call more than once.
void registerBackgroundPictures();

} // namespace Vtl15
