/*
 * Holds the path rule and the defaults that the layouts share. The two path methods fetch names
 * from the virtual methods of the concrete layout and pass them to one helper, which chooses
 * between root and point file.
 */
#include "Vtl15ImgDirTreeLayout.h"

namespace Vtl15 {

namespace {

const QString& pathSeparator()
{
    static const QString kSeparator = QStringLiteral("/");
    return kSeparator;
}

QString rootOrPointFile(const QString& rootFile, const QString& pointFolder,
                        const QString& pointFile)
{
    // An empty point file name is the sign that the root file serves all points. Otherwise folder
    // "A" and file "B" give "A/B"; an empty folder leaves a leading "/".
    if (pointFile.isEmpty())
        return rootFile;
    return pointFolder + pathSeparator() + pointFile;
}

} // namespace

QString
Vtl15ImgDirTreeLayout::pointIdentityFilePath(const Vtl15CmgMeasurementPointNumber& point) const
{
    return rootOrPointFile(identityFileName(), pointFolder(point), pointIdentityFileName());
}

QString Vtl15ImgDirTreeLayout::pointLogFilePath(const Vtl15CmgMeasurementPointNumber& point) const
{
    return rootOrPointFile(logFileName(), pointFolder(point), pointLogFileName());
}

bool Vtl15ImgDirTreeLayout::hasNormConfigFile() const
{
    return true;
}

QStringList Vtl15ImgDirTreeLayout::pointFileNames(const Vtl15CmgMeasurementPointNumber&) const
{
    return {};
}

QStringList Vtl15ImgDirTreeLayout::pointFolderFileNames() const
{
    return {};
}

QString Vtl15ImgDirTreeLayout::recoveredFileSuffix()
{
    static const QString kSuffix = QStringLiteral(".recovered");
    return kSuffix;
}

QString Vtl15ImgDirTreeLayout::normConfigFileName()
{
    static const QString kName = QStringLiteral("NORM.CFG");
    return kName;
}

} // namespace Vtl15
