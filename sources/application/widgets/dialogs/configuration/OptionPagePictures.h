#pragma once

namespace Vtl15 {

// Registers the option pages' pictures (resources/pixmaps/optionpages.qrc), which live in this
// static library; once per run, before the first page loads one. GUI thread.
void registerOptionPagePictures();

} // namespace Vtl15
