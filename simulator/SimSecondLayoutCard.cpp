#include "SimSecondLayoutCard.h"

#include "OqtMeterRecordingConfiguration.h"
#include "PQCFrameInterpreter.h"
#include "Vtl15Averaging.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmsR35GroupBase.h"
#include "Vtl15CmsR35Groups.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35v2msMeasurementPoint_Entire.h"
#include "Vtl15Frequency.h"
#include "Vtl15Mains.h"

#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QSaveFile>

#include <exception>

namespace Vtl {

using namespace Vtl15;

namespace {

constexpr int kCrcBytes = 2;
// The last codes of the layout's general and of its voltage and current averaging times.
constexpr int kLastGeneralAveraging = 17;
constexpr int kLastVoltageCurrentAveraging = 6;
// The inverters' mains systems, which the layout has no code for: single-phase, three-phase
// without and with the neutral.
constexpr int kInverterSinglePhase = 14;
constexpr int kInverterWye = 15;
constexpr int kInverterWyeN = 16;

// The layout's nearest mains system to an inverter's (the same phases and neutral); any other
// system as it is.
Mains codedMains(Mains mains)
{
    switch (int(mains)) {
    case kInverterSinglePhase: return Mains_SinglePhase;
    case kInverterWye: return Mains_Wye;
    case kInverterWyeN: return Mains_WyeN;
    default: return mains;
    }
}

// The image of the record in the second layout, then its CRC; empty when it cannot be built.
QByteArray secondLayoutFile(Vtl15CmsR35MeasurementPoint& record)
{
    QByteArray image;
    if (Vtl15CssR35v2msMeasurementPoint_Entire(&record).serialize(image) != Status_Ok)
        return QByteArray();
    return image + Vtl15CmgR35CrcCalculator().calculate(image);
}

// Every registration interval of the configuration switched off at one fixed moment: a fresh
// configuration's intervals hold the moment it was built in, which would make the point file
// differ from one second to the next.
void switchOffIntervals(OqtMeterRecordingConfiguration& config)
{
    const Vtl15CmtDateTime moment = Vtl15CmtDateTime::fromDate(2000, 1, 1);
    for (const auto number :
         {Vtl15CmgR35Consts::RegIntervalNumber_1, Vtl15CmgR35Consts::RegIntervalNumber_2,
          Vtl15CmgR35Consts::RegIntervalNumber_3, Vtl15CmgR35Consts::RegIntervalNumber_4})
        config.setRegistrationInterval(number, Vtl15CmsTimeInterval(moment, moment));
}

} // namespace

bool SimSecondLayoutCard::keepsSecondLayout(const QString& model)
{
    return model == QLatin1String("OQT-R43") || model == QLatin1String("OQT-R69")
        || model == QLatin1String("OQT-R69P") || model == QLatin1String("OQT-R82");
}

QByteArray SimSecondLayoutCard::fromFrameFile(const QByteArray& frameFile)
{
    using Config = OqtMeterRecordingConfiguration;
    Vtl15CmsR35MeasurementPoint record;
    Status read = Status_SizeInvalid;
    try {
        if (frameFile.size() > kCrcBytes)
            read = Vtl::PQCFrameInterpreter(&record).deserialize(
                frameFile.left(frameFile.size() - kCrcBytes));
    } catch (const std::exception& error) {
        qWarning() << "unable to read the recording configuration:" << error.what();
        return QByteArray();
    }
    if (read != Status_Ok) {
        qWarning() << "unable to read the recording configuration:" << statusToString(read);
        return QByteArray();
    }
    Config& config = record.pointConfiguration();
    const auto coded = [](Averaging averaging, int last) {
        return int(averaging) >= 1 && int(averaging) <= last;
    };
    if (!coded(config.averagingTime(Config::ValueKind_General), kLastGeneralAveraging))
        config.setAveragingTime(Config::ValueKind_General, Averaging_10min);
    for (const Config::ValueKind kind : {Config::ValueKind_Voltage, Config::ValueKind_Current}) {
        if (!coded(config.averagingTime(kind), kLastVoltageCurrentAveraging))
            config.setAveragingTime(kind, Averaging_200ms);
    }
    config.setMainsType(codedMains(config.mainsType()));
    // The layout keeps what each group records, not the frame's longer threshold tables (more
    // harmonic orders), nor its schedule: a fresh configuration's groups take the frame's
    // choices, and the intervals are switched off.
    const Config fresh;
    Vtl15CmsR35Groups groups = fresh.groups();
    for (const int id : groups.groupIds()) {
        const Vtl15CmsR35GroupBase* recorded = config.groups().group(id);
        if (recorded)
            groups.group(id)->setParameterConfig(recorded->parameterConfig());
    }
    config.setGroups(groups);
    switchOffIntervals(config);
    QByteArray file = secondLayoutFile(record);
    if (file.isEmpty()) {
        // The layout's flags code the EN 50160 modes only, not those of the newer norms: the
        // point then registers without a norm.
        config.configurationFlags().setEn50160(RegistrationStandardMode::Disabled);
        file = secondLayoutFile(record);
    }
    if (file.isEmpty())
        qWarning("unable to build the second-layout point of the recording configuration");
    return file;
}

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
    switchOffIntervals(config);
    const QByteArray file = secondLayoutFile(record);
    if (file.isEmpty())
        qWarning() << "unable to build the second-layout point" << point;
    return file;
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
