#pragma once

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "OqtMeterRecordingConfiguration.h"
#include "PQCFrameInterpreter.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CmstA1Files.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <cstring>

namespace VtlTest {

// A recording whose aggregate blocks hold known values in the R35 record columns of its point,
// and the check that the archive's table readers give them back. The point aggregates the
// average of P, the frequency and the voltage THD at 10 minutes; block b of a column holds
// 100 b + the quantity's measure type and channel, as float or 16-bit value. Header-only, for
// tests that link the simulator, the import and the aggregate readers.
class RecordedAggregates
{
public:
    // The columns the block header holds (the payload follows them).
    static constexpr int kLeadingColumns = 6;
    static constexpr int kBlocks = 12;
    static constexpr qint64 kBlockMs = 600000;

    // The point's recording configuration as the card keeps it: the frame and its CRC.
    static QByteArray configurationFile()
    {
        using namespace Vtl15;
        OqtMeterRecordingConfiguration config;
        config.setNominalVoltage(230.0f);
        config.setNominalFrequency(Frequency_50Hz);
        config.setMainsType(Mains_WyeN);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_10min);
        config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_10min);
        for (auto id :
             {Vtl15CmsR35Consts::GroupId_4_Frequency, Vtl15CmsR35Consts::GroupId_5_Power_P,
              Vtl15CmsR35Consts::GroupId_22_THD_Voltage}) {
            if (Vtl15CmsR35GroupBase* group = config.groups().group(id))
                group->parameterConfig().setRegisterAverage(true);
        }
        return frameOf(config);
    }

    // The frame of point 1 with the configuration and its CRC, as the card keeps it. An interval
    // whose boundaries are both off is written at one fixed moment: a fresh configuration's
    // intervals hold the moment it was built in, which would make the frame differ from one
    // second to the next.
    static QByteArray frameOf(const Vtl15::OqtMeterRecordingConfiguration& config)
    {
        using namespace Vtl15;
        Vtl15CmsR35MeasurementPoint point;
        point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
        point.setPointConfiguration(config);
        const Vtl15CmtDateTime moment = Vtl15CmtDateTime::fromDate(2000, 1, 1);
        for (auto number :
             {Vtl15CmgR35Consts::RegIntervalNumber_1, Vtl15CmgR35Consts::RegIntervalNumber_2,
              Vtl15CmgR35Consts::RegIntervalNumber_3, Vtl15CmgR35Consts::RegIntervalNumber_4}) {
            const Vtl15CmsTimeInterval interval = config.registrationInterval(number);
            if (!interval.startEnabled() && !interval.stopEnabled())
                point.pointConfiguration().setRegistrationInterval(
                    number, Vtl15CmsTimeInterval(moment, moment));
        }
        QByteArray frame;
        if (Vtl::PQCFrameInterpreter(&point).serialize(frame) != Status_Ok)
            return QByteArray();
        return frame + Vtl15CmgR35CrcCalculator().calculate(frame);
    }

    static int fieldBytes(quint8 dataType)
    {
        return dataType >= Vtl15::DataType_Invalid ? 0 : Vtl15::storedSizeOf(dataType);
    }

    static qint16 rawValue(const Vtl15::Vtl15SmstColumnDescription& column, int block)
    {
        return qint16(100 * block + 10 * int(column.valueType().measureType()) % 100
                      + int(column.valueType().channel()));
    }

    static double expectedValue(const Vtl15::Vtl15SmstColumnDescription& column, int block)
    {
        return rawValue(column, block) * Vtl15::scaleOf(column.dataType());
    }

    // The values of block after the leading columns of the source columns (the block header
    // holds those: six in the R35 records, five in the R18 one).
    static QByteArray payload(const QVector<Vtl15::Vtl15SmstColumnDescription>& columns, int block,
                              int leading = kLeadingColumns)
    {
        QByteArray bytes;
        for (int i = leading; i < columns.size(); ++i) {
            const Vtl15::Vtl15SmstColumnDescription& column = columns.at(i);
            QByteArray field(fieldBytes(column.dataType()), '\0');
            const qint16 raw = rawValue(column, block);
            if (field.size() == 4 && column.dataType() == Vtl15::DataType_Float32) {
                const float value = raw;
                std::memcpy(field.data(), &value, sizeof value);
            } else if (field.size() == 2) {
                qToLittleEndian(raw, reinterpret_cast<uchar*>(field.data()));
            }
            bytes += field;
        }
        return bytes;
    }

    // The value block of the source column of the stored column reads back as: its raw value at
    // the scale of the source's data type (the import may store another type, tan phi in
    // hundredths as a float).
    static double expectedValue(const Vtl15::Vtl15SmstColumnDescription& column, int block,
                                const QVector<Vtl15::Vtl15SmstColumnDescription>& sourceColumns)
    {
        for (const Vtl15::Vtl15SmstColumnDescription& source : sourceColumns) {
            if (source.valueType() == column.valueType())
                return rawValue(column, block) * Vtl15::scaleOf(source.dataType());
        }
        return expectedValue(column, block);
    }

    // Every stored quantity of the archive reads back, block by block, as payload wrote it, in
    // columns of more than one stored type. sourceColumns: the columns payload wrote, when the
    // stored types may differ from them. Fails the running test otherwise.
    static void verifyReadBack(Vtl15::Vtl15CeaArchiverTRVAR20& stored,
                               const QVector<Vtl15::Vtl15SmstColumnDescription>& sourceColumns = {})
    {
        using namespace Vtl15;
        QVERIFY(stored.entryNames().contains(a1PeriodsEntryName(0)));
        QVERIFY(!stored.entryNames().filter(QRegularExpression("^A1/b")).isEmpty());
        const Vtl15CestSchemaProvider provider(stored, 0);
        QVERIFY(provider.a1Schema());
        const Vtl15CmstA1Files files(provider.a1Schema()->columns());
        int checkedColumns = 0;
        QSet<int> dataTypes;
        for (const Vtl15CmstA1Files::FileColumn& file : files.files()) {
            const Vtl15SmstColumnDescription& column = file.column;
            const quint8 m = quint8(column.valueType().measureType());
            if (m >= 230 || fieldBytes(column.dataType()) == 0)
                continue;
            const Averaging averaging = Averaging(column.averaging());
            auto table = createTableReader(
                stored, Vtl15SmstAveragingChoice(averaging, false), files.files(),
                {Vtl15CmgValueTypeWithUnit(column.valueType(), averaging, 0)},
                Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0,
                1.0, 1.0, QSharedPointer<RamSortingCache>::create());
            QVERIFY2(table, qPrintable(QString::number(m)));
            QCOMPARE(table->rowCount(), kBlocks);
            for (int block = 0; block < kBlocks; block += kBlocks - 1) {
                QVERIFY(table->seekToIndex(block).isValid());
                QCOMPARE(float(table->value(0)),
                         float(expectedValue(column, block, sourceColumns)));
            }
            dataTypes.insert(column.dataType());
            ++checkedColumns;
        }
        QVERIFY(checkedColumns >= 3);
        QVERIFY2(dataTypes.size() >= 2, "columns of more than one stored type");
    }
};

} // namespace VtlTest
