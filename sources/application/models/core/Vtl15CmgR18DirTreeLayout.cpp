#include "Vtl15CmgR18DirTreeLayout.h"

namespace Vtl15 {

QString Vtl15CmgR18DirTreeLayout::logFileName() const
{
    static const QString kName = QStringLiteral("OQTR18.LOG");
    return kName;
}

const QList<Vtl15CmgMeasurementPointNumber>& Vtl15CmgR18DirTreeLayout::measurementPoints() const
{
    static const QList<Vtl15CmgMeasurementPointNumber> kPoints = {
        Vtl15CmgMeasurementPointNumber(0)};
    return kPoints;
}

QString Vtl15CmgR18DirTreeLayout::pointFolder(const Vtl15CmgMeasurementPointNumber& point) const
{
    return measurementPoints().contains(point) ? Vtl15CmgR35DirTreeLayout::pointFolder(point)
                                               : QString();
}

QString
Vtl15CmgR18DirTreeLayout::pointDataFileName(const Vtl15CmgMeasurementPointNumber& point) const
{
    return measurementPoints().contains(point) ? Vtl15CmgR35DirTreeLayout::pointDataFileName(point)
                                               : QString();
}

} // namespace Vtl15
