#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl15 {

// The directory-size rule of the memory-card listings, shared by the file-information record and
// the card folder controller.
//
// The sum in bytes of the sizes of every file below the directory at path, recursively, hidden
// entries included. The cluster size does not round anything, but 0 is refused: the result is then
// 0 with the warning "cluster size must not be 0". Symbolically linked folders are not entered, so
// a link cycle cannot recurse without end and nothing outside the tree is counted; a folder that
// cannot be read counts 0.
qint64 directorySize(const QString& path, qint64 clusterSize);

} // namespace Vtl15
