#include "Vtl15CmgR35DirTreeLayout.h"

#include "Vtl15CmgMap.h"

namespace Vtl15 {

namespace {

using PointTexts = Vtl15CmgMap<Vtl15CmgMeasurementPointNumber, QString>;

// Point folders by point index.
const PointTexts& pointFolders()
{
    static const PointTexts kFolders = PointTexts()
        << qMakePair(Vtl15CmgMeasurementPointNumber(0), QStringLiteral("POINT1"))
        << qMakePair(Vtl15CmgMeasurementPointNumber(1), QStringLiteral("POINT2"))
        << qMakePair(Vtl15CmgMeasurementPointNumber(2), QStringLiteral("POINT3"))
        << qMakePair(Vtl15CmgMeasurementPointNumber(3), QStringLiteral("POINT4"));
    return kFolders;
}

// Data files of the point folders by point index.
const PointTexts& pointDataFiles()
{
    static const PointTexts kFiles = PointTexts()
        << qMakePair(Vtl15CmgMeasurementPointNumber(0), QStringLiteral("POINT1.PQC"))
        << qMakePair(Vtl15CmgMeasurementPointNumber(1), QStringLiteral("POINT2.PQC"))
        << qMakePair(Vtl15CmgMeasurementPointNumber(2), QStringLiteral("POINT3.PQC"))
        << qMakePair(Vtl15CmgMeasurementPointNumber(3), QStringLiteral("POINT4.PQC"));
    return kFiles;
}

} // namespace

QString Vtl15CmgR35DirTreeLayout::identityFileName() const
{
    static const QString kName = QStringLiteral("ID.OQT");
    return kName;
}

QString Vtl15CmgR35DirTreeLayout::pointIdentityFileName() const
{
    return QString();
}

QString Vtl15CmgR35DirTreeLayout::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR35.LOG");
    return kName;
}

QString Vtl15CmgR35DirTreeLayout::pointLogFileName() const
{
    return QString();
}

const QList<Vtl15CmgMeasurementPointNumber>& Vtl15CmgR35DirTreeLayout::measurementPoints() const
{
    static const QList<Vtl15CmgMeasurementPointNumber> kPoints = pointFolders().keys();
    return kPoints;
}

QString Vtl15CmgR35DirTreeLayout::pointFolder(const Vtl15CmgMeasurementPointNumber& point) const
{
    return pointFolders().value(point);
}

QString
Vtl15CmgR35DirTreeLayout::pointDataFileName(const Vtl15CmgMeasurementPointNumber& point) const
{
    return pointDataFiles().value(point);
}

QString Vtl15CmgR35DirTreeLayout::pointFolderPrefix() const
{
    return QString();
}

} // namespace Vtl15
