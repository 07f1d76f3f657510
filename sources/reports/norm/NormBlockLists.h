#pragma once

#include "HtmlReportBlockCatalogue.h"

#include <QtCore/QList>
#include <QtCore/QPair>
#include <QtCore/QVector>

namespace Reports {

// One entry of a block list: the block type (a BlockType) and the options its control record
// carries.
using BlockListEntry = QPair<int, QList<quint8>>;
using BlockList = QVector<BlockListEntry>;

// A copy of the block list of an ordinary norm kind (a NormReportKind but
// NormKind_Microinstallations, which has one list per power class); an empty list for another.
BlockList normBlockList(int kind);
// A copy of the micro-installation list of power class 0, 1 or 2; empty for another class.
BlockList microinstallationBlockList(int powerClass);

// Index of the first entry of the type, -1 when none.
int indexOfBlock(const BlockList& list, int blockType);
// Removes the first entry of the type; false when there is none.
bool removeBlock(BlockList& list, int blockType);

} // namespace Reports
