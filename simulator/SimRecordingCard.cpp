#include "SimRecordingCard.h"

#include "SimAesEncoder.h"
#include "SimAggregatePayload.h"
#include "SimCard.h"
#include "SimFiles.h"
#include "SimLinuxMeterCard.h"
#include "SimNormFile.h"
#include "SimR26Recording.h"
#include "SimSecondLayoutCard.h"

#include "Clamps.h"
#include "GroupSettings.h"
#include "InterharmonicsGroupSettings.h"
#include "MinMaxGroupSettings.h"
#include "ModelModules.h"
#include "NormParameters.h"
#include "NormTracker.h"
#include "ParameterFlags.h"
#include "PqcFrames.h"
#include "RecordingFolderModels.h"
#include "VoltageGroupSettings.h"
#include "Vtl15CcgMainModuleUtilities.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15ImgDirTreeLayout.h"
#include "Vtl15Mains.h"

#include <QtCore/QDateTime>
#include <QtCore/QDebug>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSaveFile>

#include <exception>
#include <vector>

namespace Vtl {

namespace {

constexpr qint64 kMsPerDay = 86400000;
constexpr qint64 kMsPerHour = 3600000;
constexpr qint64 kMsPerQuarterHour = 900000;
// The stored averaging code of blocks closed on the quarter hours.
constexpr quint8 kQuarterHourBlocks = 21;
// The stored averaging code of the 10-second blocks of the additional averaging.
constexpr quint8 kTenSecondBlocks = 27;
constexpr qint64 kMsPerTenSeconds = 10000;
// The recording a Linux-based meter's card holds.
constexpr int kMeterRecording = 1;

} // namespace

bool SimRecordingCard::write(const QString& folder, const SimR35Identity& identity,
                             const QByteArray& identityKey, const SimRecordingSignal& signal,
                             const QVector<SimRecordingWriter::Plan>& plans, quint32 seed)
{
    const bool generated = SimCard::generate(folder, identity, seed, {}, identityKey);
    return writeRecording(folder, signal, plans) && generated;
}

bool SimRecordingCard::writeRecording(const QString& folder, const SimRecordingSignal& signal,
                                      const QVector<SimRecordingWriter::Plan>& plans,
                                      const Vtl15::Vtl15ImgDirTreeLayout* layout)
{
    bool ok = true;
    const QString logName =
        layout ? layout->logFileName() : Vtl15::Vtl15CmgR35DirTreeLayout().logFileName();
    const QString logPath = QDir(folder).filePath(logName);
    if (!writeSimFile(logPath, SimRecordingWriter::log(plans)))
        ok = false;
    for (const SimRecordingWriter::Plan& plan : plans)
        ok = SimRecordingWriter::write(folder, signal, plan) && ok;
    return ok;
}

bool SimRecordingCard::isRecordedMains(int code)
{
    return (code >= Vtl15::Mains_SinglePhase && code <= Vtl15::Mains_Transducer2PT)
        || (code >= 14 && code <= 16);
}

bool SimRecordingCard::isMicroinstallationsNorm(const QString& normName)
{
    return Vtl15::NormTracker::builtInNorm(normName).availability().isAvailable(
        Norms::NormParameters::Microinstallations);
}

bool SimRecordingCard::isIeee519Norm(const QString& normName)
{
    return Vtl15::NormTracker::builtInNorm(normName).isIeee519();
}

bool SimRecordingCard::isNec22087Norm(const QString& normName)
{
    return Vtl15::NormTracker::builtInNorm(normName).isNec22087();
}

bool SimRecordingCard::writeDays(const QString& folder, const SimR35Identity& identity,
                                 const QByteArray& identityKey, const QDate& firstDay, int days,
                                 int mains, const QString& normName, bool framePoints,
                                 bool averageWaveforms, RecordedData data)
{
    Vtl15::installProgramModels(true);
    const SimRecordingSignal signal = standardSignal(firstDay, days);
    QVector<SimRecordingWriter::Plan> plans = standardPlans(firstDay, days);
    const bool standardOnly = data == RecordedData::StandardOnly;
    if (standardOnly
        && (SimAggregatePayload::isR26Family(identity.model)
            || Vtl15::hasRecordingFolders(identity.model))) {
        qWarning() << "no recording of the norm's record alone on a card of" << identity.model;
        return false;
    }
    if (SimAggregatePayload::isR26Family(identity.model))
        return SimR26Recording::writeDays(folder, identity.model, identity.firmware(), signal,
                                          plans);
    const QString norm = normName.isEmpty() ? SimNormFile::defaultNormName() : normName;
    const QByteArray normFile = SimNormFile::payload(norm);
    if (normFile.isEmpty() || !isRecordedMains(mains))
        return false;
    const bool microinstallations = isMicroinstallationsNorm(norm);
    // The point file as the model keeps it: the frame, or its second-layout image on the R43
    // line's cards (whose flags hold the EN 50160 mode but none of the newer norms' modes: such
    // a point records the user's aggregation only).
    const bool secondLayout =
        !framePoints && SimSecondLayoutCard::keepsSecondLayout(identity.model);
    const auto pointFile = [secondLayout](const QByteArray& frame) {
        return secondLayout ? SimSecondLayoutCard::fromFrameFile(frame) : frame;
    };
    QByteArray configuration =
        pointFile(recordingConfiguration(true, mains, microinstallations, isIeee519Norm(norm),
                                         isNec22087Norm(norm), averageWaveforms, !standardOnly));
    if (configuration.isEmpty())
        return false;
    // Named as the R35 family's download takes them.
    plans.first().partFiles = true;
    SimAggregatePayload::Record record =
        SimAggregatePayload::record(identity.model, identity.firmware(), configuration, norm);
    if (standardOnly && record.normColumns.isEmpty()) {
        qWarning() << "the point of" << identity.model << "keeps no norm record of" << norm;
        return false;
    }
    // The Linux-based meters' recordings are not norm-evaluated here: only the R35 family's
    // cards carry the norm's record.
    if (record.normColumns.isEmpty() || Vtl15::hasRecordingFolders(identity.model)) {
        // A model (or firmware) that keeps no norm record records the user's aggregation only.
        configuration =
            pointFile(recordingConfiguration(false, mains, false, false, false, averageWaveforms));
        record = SimAggregatePayload::record(identity.model, identity.firmware(), configuration);
    }
    if (record.columns.isEmpty() || configuration.isEmpty())
        return false;
    plans.first().averageOscillograms = averageWaveforms;
    plans.first().userRecord = !standardOnly;
    plans.first().pqaVersion = record.pqaVersion;
    plans.first().perPhaseVoltageEvents = record.perPhaseVoltageEvents;
    plans.first().pqaPayload = SimAggregatePayload::writer(record.columns);
    if (!record.normColumns.isEmpty()) {
        plans.first().normPqaPayload = SimAggregatePayload::writer(record.normColumns);
        // A load study's norm record holds 15-minute values: the analyzer closes its blocks on
        // the quarter hours.
        if (isNec22087Norm(norm)) {
            plans.first().normPqaAveragingCode = kQuarterHourBlocks;
            plans.first().normPqaPeriodMs = kMsPerQuarterHour;
        }
    }
    // A micro-installation norm's mode records its 10-second additional averaging too, in
    // blocks of its own code.
    if (!record.normColumns.isEmpty() && !record.additionalColumns.isEmpty()) {
        plans.first().additionalPqaPayload = SimAggregatePayload::writer(record.additionalColumns);
        plans.first().additionalPqaAveragingCode = kTenSecondBlocks;
        plans.first().additionalPqaPeriodMs = kMsPerTenSeconds;
    }
    plans.first().pqaCoefficient0 = SimAggregatePayload::kCoefficient0;
    plans.first().pqaCoefficient1 = SimAggregatePayload::kCoefficient1;
    if (!Vtl15::hasRecordingFolders(identity.model)) {
        // The names of the model's own layout (its log), the R35 layout's for a model the
        // program does not know.
        static const Vtl15::Vtl15CmgR35DirTreeLayout kR35Layout;
        const Vtl15::Vtl15ImgDirTreeLayout* programLayout = SimCard::programLayout(identity.model);
        const Vtl15::Vtl15ImgDirTreeLayout& layout = programLayout ? *programLayout : kR35Layout;
        const Vtl15::Vtl15CmgMeasurementPointNumber point = layout.measurementPoints().first();
        const QDir pointFolder(QDir(folder).filePath(layout.pointFolder(point)));
        bool configured =
            writeSimFile(pointFolder.filePath(layout.pointDataFileName(point)), configuration);
        // The norm the point is evaluated against, where the layout keeps it.
        if (layout.hasNormConfigFile())
            configured = writeSimFile(pointFolder.filePath(
                                          Vtl15::Vtl15ImgDirTreeLayout::normConfigFileName()),
                                      normFile)
                && configured;
        return writeRecording(folder, signal, plans, &layout) && configured;
    }

    const Vtl15::Vtl15ImgDirTreeLayout* layout =
        Vtl15::Vtl15CcgMainModuleUtilities::dirTreeSpecs(identity.model);
    if (!layout) {
        qWarning() << "no card layout of" << identity.model;
        return false;
    }
    const Vtl15::Vtl15CmgMeasurementPointNumber recording = Vtl15::recordingPoint(kMeterRecording);
    // The recordings lie below the layout's folder prefix ("REG/"), as the program lists them.
    const QString recordingFolder = layout->pointFolderPrefix() + layout->pointFolder(recording);
    const QDir root(QDir(folder).filePath(recordingFolder));
    plans.first().pointFolder = recordingFolder;
    bool ok = SimRecordingWriter::write(folder, signal, plans.first());
    ok = writeSimFile(root.filePath(layout->pointDataFileName(recording)), configuration) && ok;
    ok = writeSimFile(root.filePath(layout->pointLogFileName()), SimRecordingWriter::log(plans))
        && ok;
    const QByteArray coded =
        SimAesEncoder(identityKey).encrypt(SimLinuxMeterCard::identityBlock(identity));
    if (!identityKey.isEmpty()) {
        if (coded.isEmpty()) {
            qWarning("unable to code the identification file");
            return false;
        }
        ok = writeSimFile(root.filePath(layout->pointIdentityFileName()), coded) && ok;
    }
    // The recording's further files the layout names (its RGnnnnnn.QVR): the program downloads
    // them with the recording but reads nothing of them.
    for (const QString& name : layout->pointFileNames(recording)) {
        if (name != layout->pointIdentityFileName() && !root.exists(name))
            ok = writeSimFile(root.filePath(name), QByteArray()) && ok;
    }
    return ok;
}

QByteArray SimRecordingCard::recordingConfiguration(bool evaluatedAgainstNorm, int mains,
                                                    bool microinstallations, bool ieee519,
                                                    bool nec22087, bool averageWaveforms,
                                                    bool userQuantities)
{
    using namespace OqtCommunication;
    std::vector<std::uint8_t> frame;
    try {
        const auto data = createConfiguration(kInterpreterIndexV9);
        data->setPointNumber(1);
        // The signal is three-phase with a neutral: its phases are the channels configured.
        data->setMainsType(std::uint8_t(mains));
        // Clamps on the three phases (chosen by the analyzer): the currents and the powers and
        // energies they give are measured.
        data->setClampsI1(Vtl15::Clamps_Auto);
        data->setClampsI2(Vtl15::Clamps_Auto);
        data->setClampsI3(Vtl15::Clamps_Auto);
        // Evaluated against EN 50160 (the norm of the point's NORM.CFG): the analyzer then keeps
        // the norm's own record beside the user's, which the norm report is made from.
        // A micro-installation norm: its mode of the 10-second additional averaging. An IEEE 519
        // norm has a mode of its own, in which the analyzer keeps the norm's record together
        // with its 3-second stream. A load study has its mode too, in which the norm's record
        // is kept at 15 minutes.
        if (evaluatedAgainstNorm)
            data->setRegistrationStandardMode(microinstallations
                                                  ? RegistrationStandardMode::Microinstallations_10s
                                                  : ieee519  ? RegistrationStandardMode::IEEE_519
                                                  : nec22087 ? RegistrationStandardMode::NEC22087
                                                             : RegistrationStandardMode::EN50160);
        // A recording of the norm's record alone registers none of the user's values.
        auto recorded = [userQuantities](GroupSettings& group) {
            ParameterFlags flags = group.flags();
            flags.setRegisterAverage(userQuantities);
            flags.setRegisterMinimum(userQuantities);
            flags.setRegisterMaximum(userQuantities);
            group.setFlags(flags);
        };
        VoltageGroupSettings voltage = data->groupVoltage();
        recorded(voltage);
        // The card holds the dips, swells and interruptions with their oscillograms: an
        // analyzer records them only when its configuration registers the voltage events, and
        // the import keeps only the events the configuration names.
        ParameterFlags events = voltage.flags();
        events.setRegisterEvents(true);
        events.setLogEventWaveforms(true);
        // And, where asked, the waveforms at the end of every averaging interval.
        events.setLogAverageWaveforms(averageWaveforms);
        voltage.setFlags(events);
        data->setGroupVoltage(voltage);
        MinMaxGroupSettings frequency = data->groupFrequency();
        recorded(frequency);
        data->setGroupFrequency(frequency);
        // The active-energy counters, which the energy cost report prices: recorded as their
        // instantaneous values at each block's end.
        MinMaxGroupSettings energy = data->groupEnergyEp();
        ParameterFlags energyFlags = energy.flags();
        energyFlags.setRegisterInstantaneous(userQuantities);
        energy.setFlags(energyFlags);
        data->setGroupEnergyEp(energy);
        // The active and reactive powers of the phases and the total, as their averages: what a
        // micro-installation report tells the power classes of the periods by.
        auto averaged = [userQuantities](auto group) {
            ParameterFlags flags = group.flags();
            flags.setRegisterAverage(userQuantities);
            group.setFlags(flags);
            return group;
        };
        data->setGroupPowerP(averaged(data->groupPowerP()));
        data->setGroupPowerQ(averaged(data->groupPowerQ()));
        // The voltage and current interharmonics, as their averages: an analyzer whose model
        // measures them records every order of its range, a model without them keeps none.
        data->setGroupInterharmonicsVoltage(averaged(data->groupInterharmonicsVoltage()));
        data->setGroupInterharmonicsCurrent(averaged(data->groupInterharmonicsCurrent()));
        frame = writeConfiguration(*data, kInterpreterIndexV9);
    } catch (const std::exception& error) {
        qWarning() << "unable to build the recording configuration:" << error.what();
        return QByteArray();
    }
    const QByteArray bytes(reinterpret_cast<const char*>(frame.data()), int(frame.size()));
    // The program's reader checks a configuration file by the CRC in its last two bytes.
    return bytes + Vtl15::Vtl15CmgR35CrcCalculator().calculate(bytes);
}

SimRecordingSignal SimRecordingCard::standardSignal(const QDate& firstDay, int days)
{
    SimRecordingSignal signal;
    const qint64 start = QDateTime(firstDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    // The energy counters start with the recording.
    signal.setEnergyOriginMs(start);
    for (int day = 0; day < days; ++day) {
        const qint64 midnight = start + day * kMsPerDay;
        signal.addDisturbance(
            {SimDisturbance::Dip, 0, midnight + 2 * kMsPerHour + 250, 100, 115.0});
        signal.addDisturbance(
            {SimDisturbance::Swell, 1, midnight + 9 * kMsPerHour + 500, 60, 264.5});
        signal.addDisturbance(
            {SimDisturbance::Interruption, 2, midnight + 15 * kMsPerHour, 1000, 0.0});
    }
    return signal;
}

QVector<SimRecordingWriter::Plan> SimRecordingCard::standardPlans(const QDate& firstDay, int days)
{
    SimRecordingWriter::Plan plan;
    plan.point = 1;
    plan.beginMs = QDateTime(firstDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    plan.endMs = plan.beginMs + days * kMsPerDay;
    return {plan};
}

} // namespace Vtl
