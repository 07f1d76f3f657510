#pragma once

namespace Vtl15 {

// Registers the pictures of the connection wizard (with the analyzer models of its list), the
// firmware upgrade pages, the calibration reminder and the dialogs' action buttons under
// ":/pixmaps/" (this static library does not do so by itself); safe to call more than once. GUI
// thread.
void registerDialogPictures();

} // namespace Vtl15
