#pragma once

class QTreeView;
class QTreeWidget;

namespace Vtl15 {

// How far the widest shown entry of the tree reaches from its viewport's left edge: its
// indentation, check box, icon and text as the tree's delegate draws them. Entries under a
// closed one are not counted. GUI thread.
int widestShownEntry(const QTreeView& tree);

// Every entry of a menu tree beside a page gives its whole text as its tooltip: the menu keeps
// its form's width, and an entry longer than that in the language shown is elided. Called again
// after a language change. GUI thread.
void tipEveryEntry(QTreeWidget* tree);

} // namespace Vtl15
