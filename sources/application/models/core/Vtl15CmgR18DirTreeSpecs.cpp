#include "Vtl15CmgR18DirTreeSpecs.h"

namespace Vtl15 {

QString Vtl15CmgR18DirTreeSpecs::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR18.LOG");
    return kName;
}

const QList<Vtl15CmgMeasurementPointNumber>& Vtl15CmgR18DirTreeSpecs::measurementPoints() const
{
    static const QList<Vtl15CmgMeasurementPointNumber> kPoints = {
        Vtl15CmgMeasurementPointNumber(0)};
    return kPoints;
}

QString Vtl15CmgR18DirTreeSpecs::pointFolder(const Vtl15CmgMeasurementPointNumber& point) const
{
    return measurementPoints().contains(point) ? Vtl15CmgR35DirTreeSpecs::pointFolder(point)
                                               : QString();
}

QString
Vtl15CmgR18DirTreeSpecs::pointDataFileName(const Vtl15CmgMeasurementPointNumber& point) const
{
    return measurementPoints().contains(point) ? Vtl15CmgR35DirTreeSpecs::pointDataFileName(point)
                                               : QString();
}

} // namespace Vtl15
