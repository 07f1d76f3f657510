/*
 * Joins a local folder and an untrusted file name into one path, checking the name first and the
 * cleaned result second.
 */
#include "DestinationPath.h"

#include <QtCore/QDir>

namespace Vtl15 {

bool destinationPath(const QString& folder, const QString& name, QString* path)
{
    if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".")
        || name == QLatin1String(".."))
        return false;
    for (const QChar character : name) {
        if (character == QLatin1Char('/') || character == QLatin1Char('\\')
            || character == QLatin1Char(':') || character.category() == QChar::Other_Control)
            return false;
    }
    const QString root = QDir::cleanPath(QDir(folder).absolutePath());
    const QString candidate = QDir::cleanPath(root + QLatin1Char('/') + name);
    // The slash after root keeps "/data/shots2" from passing as inside "/data/shots"; root "/" is
    // exempt because the prefix would become "//", which no cleaned candidate starts with.
    if (!candidate.startsWith(root + QLatin1Char('/')) && root != QLatin1String("/"))
        return false;
    if (path)
        *path = candidate;
    return true;
}

} // namespace Vtl15
