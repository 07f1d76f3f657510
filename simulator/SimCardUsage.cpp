#include "SimCardUsage.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFileInfo>

namespace Vtl {

quint32 usedPointClusters(const QString& cardFolder, int point, quint32 bytesPerCluster)
{
    if (cardFolder.isEmpty() || bytesPerCluster == 0)
        return 0;
    const QString folder = QDir(cardFolder).filePath(QStringLiteral("POINT%1").arg(point));
    quint64 clusters = 0;
    const QString top = QDir(folder).absolutePath();
    QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        files.next();
        // The point's own configuration and norm files are no recorded data.
        if (files.fileInfo().absolutePath() == top)
            continue;
        const quint64 size = quint64(files.fileInfo().size());
        clusters += (size + bytesPerCluster - 1) / bytesPerCluster;
    }
    return quint32(qMin<quint64>(clusters, 0xffffffffu));
}

} // namespace Vtl
