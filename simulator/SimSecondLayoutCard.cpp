#include "SimSecondLayoutCard.h"

#include "OqtMeterRecordingConfiguration.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15Frequency.h"
#include "Vtl15Mains.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>

namespace Vtl {

using namespace Vtl15;

QByteArray SimSecondLayoutCard::configurationBytes(int point, quint8 nominalFrequency)
{
    using Config = OqtMeterRecordingConfiguration;
    Vtl15CmsR35MeasurementPoint record;
    record.setPointNumber(Vtl15CmgMeasurementPointNumber::fromNumber(point));
    // The layout has no code for the unset averaging times of a fresh configuration.
    Config& config = record.pointConfiguration();
    config.setNominalVoltage(230.0f);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    config.setAveragingTime(Config::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(Config::ValueKind_Current, Averaging_200ms);
    config.setNominalFrequency(Frequency(nominalFrequency));
    QByteArray image;
    if (Vtl15CssR35v2msMeasurementPoint_Entire(&record).serialize(image) != Status_Ok) {
        qWarning() << "unable to build the second-layout point" << point;
        return QByteArray();
    }
    return image + Vtl15CmgR35CrcCalculator().calculate(image);
}

bool SimSecondLayoutCard::generate(const QString& folder, const SimR35Identity& identity,
                                   quint32 seed, const QList<SimCard::File>& recordings,
                                   const QByteArray& identityKey)
{
    if (!SimCard::generate(folder, identity, seed, recordings, identityKey))
        return false;
    const QDir root(folder);
    const Vtl15CmgR35DirTreeLayout layout;
    for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
        const QByteArray bytes = configurationBytes(point.number());
        QSaveFile file(QDir(root.filePath(layout.pointFolder(point)))
                           .filePath(layout.pointDataFileName(point)));
        if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()
            || !file.commit()) {
            qWarning() << "unable to write the point file" << file.fileName();
            return false;
        }
    }
    return true;
}

} // namespace Vtl
