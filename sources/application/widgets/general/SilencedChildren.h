#pragma once

class QWidget;

namespace Vtl15 {

// Blocks the signals of every child of a widget whose destructor runs: a child that has the
// focus reports editingFinished while QWidget's destructor hides it, when the owner's slots can
// no longer run.
void silenceChildren(QWidget* widget);

} // namespace Vtl15
