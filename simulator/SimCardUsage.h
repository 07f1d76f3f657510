#pragma once

#include <QtCore/QString>
#include <QtCore/QtGlobal>

namespace Vtl {

// The clusters the recordings of a measurement point (1-4) take on a card folder: every file in
// the day folders under its "POINTn" folder, each rounded up to whole clusters. 0 without a card folder, for a
// point without folder or a cluster size of 0.
quint32 usedPointClusters(const QString& cardFolder, int point, quint32 bytesPerCluster);

} // namespace Vtl
