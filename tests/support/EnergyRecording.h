#pragma once

#include "A1TestArchive.h"
#include "ArchiveEntryNames.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "RecordedAggregates.h"
#include "TestAesEncryptor.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmstA1Files.h"
#include "Vtl15MeasureType.h"
#include "Vtl15SmstDataType.h"

#include <QtCore/QSharedPointer>

#include <algorithm>

namespace VtlTest {

// An OQT-R35 recording of 10-minute rows whose only quantity of interest is the active energy:
// the point records the counters EP+ of L1, L2, L3 and the total, and each row holds the total
// counter given and a third of it per phase (so that a reader summing phases and total would
// count twice). Rows are given by their end time; a missing row leaves a gap. Header-only.
class EnergyRecording
{
public:
    static constexpr quint64 kPeriodNs = 600ull * 1000000000ull;
    static constexpr quint32 kPeriodKeys = 6000000;

    static QByteArray testKey() { return QByteArray::fromHex("00112233445566778899aabbccddeeff"); }

    // Models installed and the analyzer key set, once per test program.
    static bool prepare()
    {
        return Vtl15::installProgramModels(false)
            && Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey());
    }

    // withEnergy false: the point records no energy at all.
    explicit EnergyRecording(bool withEnergy = true)
    {
        using namespace Vtl15;
        Vtl15CeaArchiverTRVAR20& archive = m_archive.archive();
        OqtMeterRecordingConfiguration config;
        config.setNominalVoltage(230.0f);
        config.setNominalFrequency(Frequency_50Hz);
        config.setMainsType(Mains_WyeN);
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            config.setClamps(wire, Clamps_K12);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10min);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_10min);
        for (int id = 0; id <= Vtl15CmsR35Consts::GroupId_52_Phasor; ++id) {
            if (Vtl15CmsR35GroupBase* group =
                    config.groups().group(Vtl15CmsR35Consts::GroupId(id))) {
                const bool on = withEnergy && id == Vtl15CmsR35Consts::GroupId_12_Energy_Ep;
                group->parameterConfig().setRegisterAverage(on);
                group->parameterConfig().setRegisterInstantaneous(on);
            }
        }
        archive.addEntryData(analyzerEntryName(), identity(), false);
        archive.addEntryData(configEntryName(), RecordedAggregates::frameOf(config), false);
    }

    QSharedPointer<Vtl15::Vtl15IeaArchiver> archive()
    {
        // Borrowed: the fixture owns the archive.
        return QSharedPointer<Vtl15::Vtl15IeaArchiver>(&m_archive.archive(),
                                                       [](Vtl15::Vtl15IeaArchiver*) {});
    }

    // Writes the rows: end times in nanoseconds and the total counter (Wh) of each.
    bool writeRows(const QVector<quint64>& endsNs, const QVector<double>& totals)
    {
        using namespace Vtl15;
        const Vtl15CestSchemaProvider provider(m_archive.archive(), 0);
        if (!provider.a1Schema() || endsNs.isEmpty() || endsNs.size() != totals.size())
            return false;
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        for (const QString& name : files.subFileNames()) {
            const QVector<Vtl15SmstColumnDescription> columns =
                files.subFileColumns(name).columns();
            if (std::none_of(columns.cbegin(), columns.cend(), isEnergy))
                continue;
            QVector<quint64> keys;
            QVector<QByteArray> records;
            for (int row = 0; row < endsNs.size(); ++row) {
                keys.append(endsNs.at(row) / 100000);
                records.append(record(columns, totals.at(row)));
            }
            const int setCode = columns.first().a1Kind();
            Averaging storage = Averaging_Undefined;
            for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
                if (isEnergy(file.column))
                    storage = file.rowAveraging;
            }
            return m_archive.add(setCode, storage, keys, records) == Status_Ok
                && m_archive.addPeriods(setCode, {endsNs.first() - kPeriodNs, endsNs.last()})
                == Status_Ok;
        }
        return false;
    }

private:
    static bool isEnergy(const Vtl15::Vtl15SmstColumnDescription& column)
    {
        return quint8(column.valueType().measureType()) == Vtl15::MTEnergyPPositive;
    }

    static QByteArray record(const QVector<Vtl15::Vtl15SmstColumnDescription>& columns,
                             double total)
    {
        using namespace Vtl15;
        QByteArray bytes;
        for (const Vtl15SmstColumnDescription& column : columns) {
            const quint8 type = column.dataType();
            if (type == DataType_Int32_Span) {
                bytes += A1TestArchive::le32(kPeriodKeys);
            } else if (isEnergy(column)) {
                const bool isTotal = quint8(column.valueType().channel()) == MeasureChannel_Total;
                bytes += A1TestArchive::float32(float(isTotal ? total : total / 3.0));
            } else if (type == DataType_Float32_Coef0 || type == DataType_Float32_Coef1) {
                bytes += A1TestArchive::float32(1.0f);
            } else {
                bytes += QByteArray(storedSizeOf(type), '\0');
            }
        }
        return bytes;
    }

    static QByteArray identity()
    {
        QByteArray record(32, '\0');
        record.replace(0, 7, QByteArray("OQT-R35"));
        record.replace(8, 4, QByteArray("1.45"));
        record.replace(17, 6, QByteArray("AB1234"));
        return TestAes::Encryptor(testKey()).encryptTransposed(record);
    }

    A1TestArchive m_archive;
};

} // namespace VtlTest
