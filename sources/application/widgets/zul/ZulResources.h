#pragma once

namespace Zul {

// Registers the component's pictures (its static library does not do so by itself); safe to
// call more than once.
void initResources();

} // namespace Zul
