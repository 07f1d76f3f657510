#pragma once

class QHeaderView;

namespace Vtl15 {

// The width a column of a horizontal header takes: its own width where that holds its title
// (every line of it, in the header's or the title's font, with the style's margins), else what
// the title needs, so that a translated title is never cut by a width chosen for English.
int headerTitleWidth(const QHeaderView* header, int column, int ownWidth);

// Gives the column that width (headerTitleWidth of its present width) and returns it.
int fitColumnToTitle(QHeaderView* header, int column);

} // namespace Vtl15
