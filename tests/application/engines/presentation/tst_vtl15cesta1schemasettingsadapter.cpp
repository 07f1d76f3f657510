// The settings of an archive's recording reach the aggregated layer (general, aggregation, event
// and point providers): an archive holding a coded
// OQT-R35 identity and its settings image is read through the installed model's settings
// adapter into a measurement point; the adapter over that point answers the schema's and the
// table reader's questions (frequency, current channels, averagings, thresholds), the schema
// provider builds a schema over it, and the table reader the analysis views ask for reads 24
// half-period rows per 200 ms record because the recording was made at 60 Hz. The current
// channels of every mains type as a table.

#include "AggregateTableReaders.h"
#include "ArchiveEntryNames.h"
#include "BirchKeys.h"
#include "CebBirchWriter.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "TestAesEncryptor.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CestA1SchemaSettingsAdapter.h"
#include "Vtl15CestAggregatePresentationProvider.h"
#include "Vtl15CestEventPresentationProvider.h"
#include "Vtl15CestGeneralPresentationProvider.h"
#include "Vtl15CestPointPresentationProvider.h"
#include "Vtl15CestSchemaProvider.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15ImgModuleDescription.h"

#include "VtlTest.h"

#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <algorithm>
#include <cstring>

using namespace Vtl15;

namespace {

const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");
constexpr quint64 kFirstTick = 1767225600ull * 10000;
constexpr qint32 kSetAll = 4;

// The identity record of the R35 format: model, firmware text and serial.
QByteArray legacyIdentity(const QByteArray& model, const QByteArray& firmware)
{
    QByteArray record(32, '\0');
    record.replace(0, 7, model.leftJustified(7, '\0', true));
    record.replace(8, firmware.size(), firmware);
    record.replace(17, 6, QByteArray("AB1234"));
    return TestAes::Encryptor(kTestKey).encryptTransposed(record);
}

// The settings image of point 1: 230 V wye with N at 60 Hz, 10-minute averaging.
// aggregated: the voltages' and currents' averages and maxima are registered; norm: recorded
// against EN 50160 besides (the norm's 10-minute rows and the fast stream of 200 ms rows).
QByteArray settingsImage(bool aggregated = false, bool norm = false)
{
    OqtMeterRecordingConfiguration config;
    if (norm)
        config.configurationFlags().setEn50160(RegistrationStandardMode::EN50160);
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_60Hz);
    config.setMainsType(Mains_WyeN);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_200ms);
    for (int n = 1; n <= 4; ++n) {
        Vtl15CmtDateTime start;
        start.setDateTime(2024, 1, n, 0, 0, 0);
        Vtl15CmtDateTime stop;
        stop.setDateTime(2024, 2, n, 0, 0, 0);
        config.setRegistrationInterval(static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
                                       Vtl15CmsTimeInterval(start, stop));
    }
    auto* rvc = config.groups().groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(-2.25f);
    for (const int id :
         {Vtl15CmsR35Consts::GroupId_0_Voltage, Vtl15CmsR35Consts::GroupId_1_Current}) {
        if (!aggregated)
            break;
        Vtl15CmsR35ParameterConfig& registered = config.groups().group(id)->parameterConfig();
        registered.setRegisterAverage(true);
        registered.setRegisterMaximum(true);
    }
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
    point.setPointConfiguration(config);
    QByteArray body;
    if (Vtl15CssR35v6msMeasurementPoint_Entire(&point).serialize(body) != Status_Ok)
        return QByteArray();
    return body + Vtl15CmgR35CrcCalculator().calculate(body);
}

QByteArray le32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<quint32>(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

QByteArray le16(qint16 value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian<qint16>(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

// Records of the set of all columns stored at the averaging, ending at the keys, with their
// key-ordered index.
Status addRecords(Vtl15CeaArchiverTRVAR20& archive, Averaging storage, const QVector<quint64>& ends,
                  const QByteArray& data)
{
    Status status = archive.addEntryData(a1DataEntryName(kSetAll, storage), data, false);
    if (status != Status_Ok)
        return status;
    const QString name = a1EndIndexEntryName(kSetAll, storage);
    status =
        archive.addEntry(name, qint64(CebBirchWriter::entrySize(quint64(ends.size()), 1)), false);
    if (status != Status_Ok)
        return status;
    IedDataStoragePtr window;
    status = archive.entry(name, window);
    if (status != Status_Ok)
        return status;
    CebBirchWriter writer(window, 1, quint64(ends.size()));
    status = writer.begin();
    for (quint64 key : ends) {
        if (status == Status_Ok)
            status = writer.add(key);
    }
    return status == Status_Ok ? writer.end() : status;
}

QByteArray floatBytes(float value)
{
    quint32 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return le32(bits);
}

// 200 ms records (span, coefficient 1.0, 24 half-period values 0, 1, ... 23) ending at the keys.
Status addHalfPeriodRecords(Vtl15CeaArchiverTRVAR20& archive, const QVector<quint64>& ends)
{
    QByteArray data;
    for (int r = 0; r < ends.size(); ++r) {
        data += le32(2000) + floatBytes(1.0f);
        for (int i = 0; i < 24; ++i)
            data += le16(qint16(100 * r + i));
    }
    return addRecords(archive, Averaging_200ms, ends, data);
}

// An installed model that brings no settings adapter of its own.
class ModuleWithoutSettings final : public Vtl15IcgMainModule
{
public:
    static QString name() { return QStringLiteral("XYZ-R01"); }
    const Vtl15ImgModuleDescription* moduleDescription() const override { return &m_description; }

private:
    struct Description final : Vtl15ImgModuleDescription
    {
        QString moduleId() const override { return ModuleWithoutSettings::name(); }
        QString name() const override { return ModuleWithoutSettings::name(); }
        int analyzerType() const override { return 3; }
        const Vtl15ImgAnalyzerFeatures* analyzerSpecs() const override { return nullptr; }
        const Vtl15ImgDirTreeLayout* dirTreeSpecs() const override { return nullptr; }
    } m_description;
};

} // namespace

class TestA1SchemaSettingsAdapter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void currentChannelsOfMainsTypes_data();
    void currentChannelsOfMainsTypes();
    void recordingSettingsFromTheArchive();
    void decoratedChoiceOfStoredColumns();
    void archiveWithoutSettings();
    void modelNotInstalled();
    void modelWithoutSettingsAdapter();
    void pointAggregationIsTheAggregationProviders();

private:
    QTemporaryDir m_folder;
};

void TestA1SchemaSettingsAdapter::initTestCase()
{
    QVERIFY(installProgramModels(false));
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
}

void TestA1SchemaSettingsAdapter::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TestA1SchemaSettingsAdapter::currentChannelsOfMainsTypes_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<bool>("withN");
    QTest::addColumn<QVector<quint8>>("channels");
    QTest::newRow("none") << 0 << false << QVector<quint8>{};
    QTest::newRow("single phase") << 1 << false << QVector<quint8>{7};
    QTest::newRow("single phase with N") << 1 << true << QVector<quint8>{7, 10};
    QTest::newRow("split phase") << 2 << false << QVector<quint8>{7, 8};
    QTest::newRow("wye with N") << 3 << true << QVector<quint8>{7, 8, 9, 10};
    QTest::newRow("12") << 12 << false << QVector<quint8>{7, 8, 9};
    QTest::newRow("13") << 13 << false << QVector<quint8>{};
    QTest::newRow("14") << 14 << false << QVector<quint8>{7};
    QTest::newRow("15") << 15 << false << QVector<quint8>{7, 8, 9};
    QTest::newRow("16") << 16 << true << QVector<quint8>{10};
}

void TestA1SchemaSettingsAdapter::currentChannelsOfMainsTypes()
{
    QFETCH(int, mains);
    QFETCH(bool, withN);
    QFETCH(QVector<quint8>, channels);
    QCOMPARE(Vtl15CestA1SchemaSettingsAdapter::currentChannelsOf(quint8(mains), withN), channels);
}

void TestA1SchemaSettingsAdapter::recordingSettingsFromTheArchive()
{
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(m_folder.filePath("r35.trvar20"), 4), Status_Ok);
    const QByteArray image = settingsImage();
    QVERIFY(!image.isEmpty());
    QCOMPARE(archive.addEntryData(analyzerEntryName(), legacyIdentity("OQT-R35", "1.45"), false),
             Status_Ok);
    QCOMPARE(archive.addEntryData(configEntryName(), image, false), Status_Ok);
    const QVector<quint64> ends{kFirstTick + 2000, kFirstTick + 4000};
    QCOMPARE(addHalfPeriodRecords(archive, ends), Status_Ok);

    const Vtl15CestGeneralPresentationProvider general(archive);
    QCOMPARE(general.general().nominalFrequencyCode(), quint8(Frequency_60Hz));
    QVERIFY(general.general().analyzer());
    // The aggregation and event sections follow the general section read from the same image.
    const Vtl15CestAggregatePresentationProvider aggregate(archive, general.general());
    const Vtl15CestEventPresentationProvider event(archive, general.general());
    QCOMPARE(event.event().general(), &general.general());

    const Vtl15CestSchemaProvider provider(archive, 0);
    const Vtl15CestA1SchemaSettingsAdapter& settings = provider.settings();
    QCOMPARE(provider.general().mainsType(), quint8(Mains_WyeN));
    QCOMPARE(settings.nominalFrequencyCode(), quint8(Frequency_60Hz));
    QCOMPARE(settings.averagingTime(0), quint8(Averaging_10min));
    QCOMPARE(settings.currentChannels().mid(0, 3), (QVector<quint8>{7, 8, 9}));
    QCOMPARE(settings.minimumFirmware(Vtl15IestA1SchemaSettings::FirmwareFeature_Power),
             QStringLiteral("1.41"));
    QVERIFY(provider.a1Schema());
    QVERIFY(!provider.a1Schema()->columns().columns().isEmpty());

    // The table of the half-period values: 24 rows per record at 60 Hz.
    const Vtl15CmgValueType voltage(0, 0, 130);
    const Vtl15CestAggregateA1TableReaderFactory::ColumnList columns{
        {Vtl15SmstColumnDescription(Vtl15CmgValueType(230, 254, 254), Averaging_200ms, kSetAll,
                                    DataType_Int32_Span),
         Averaging_200ms},
        {Vtl15SmstColumnDescription(voltage, Averaging_200ms, kSetAll, DataType_Float32_Coef0),
         Averaging_200ms},
        {Vtl15SmstColumnDescription(voltage, Averaging_HalfPeriod, kSetAll,
                                    DataType_Int16xCoef0_Array24),
         Averaging_200ms}};
    auto table = createTableReader(
        archive, Vtl15SmstAveragingChoice(Averaging_HalfPeriod, false), columns,
        {Vtl15CmgValueTypeWithUnit(voltage, Averaging_HalfPeriod, 0)},
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0, 1.0,
        1.0, QSharedPointer<RamSortingCache>::create());
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 48);
    QCOMPARE(table->seekToIndex(23), Vtl15CmtDateTime(ends.first() * 100000));
    QCOMPARE(table->value(0), 23.0);
    QVERIFY(table->seekNext().isValid());
    QCOMPARE(table->value(0), 100.0);

    // Over the settings the schema provider of the point has read: the same 60-Hz rows.
    auto shared = createTableReader(
        archive, provider, Vtl15SmstAveragingChoice(Averaging_HalfPeriod, false), columns,
        {Vtl15CmgValueTypeWithUnit(voltage, Averaging_HalfPeriod, 0)},
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 1.0, 1.0,
        QSharedPointer<RamSortingCache>::create());
    QVERIFY(shared);
    QCOMPARE(shared->rowCount(), 48);
    QCOMPARE(shared->seekToIndex(23), Vtl15CmtDateTime(ends.first() * 100000));
    QCOMPARE(shared->value(0), 23.0);

    // A merged choice at the shortest stored averaging (the minimum-current rule asks it for the
    // currents at any averaging) has one stored row per row: the stored rows, not no table.
    auto merged = createTableReader(
        archive, provider, Vtl15SmstAveragingChoice(Averaging_HalfPeriod, true), columns,
        {Vtl15CmgValueTypeWithUnit(voltage, Averaging_HalfPeriod, 0)},
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 1.0, 1.0,
        QSharedPointer<RamSortingCache>::create());
    QVERIFY(merged);
    QCOMPARE(merged->rowCount(), 48);
    QCOMPARE(merged->seekToIndex(23), Vtl15CmtDateTime(ends.first() * 100000));
    QCOMPARE(merged->value(0), 23.0);
    auto mergedOwn = createTableReader(
        archive, Vtl15SmstAveragingChoice(Averaging_HalfPeriod, true), columns,
        {Vtl15CmgValueTypeWithUnit(voltage, Averaging_HalfPeriod, 0)},
        Vtl15CmtDateTimeRange(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum()), 0, 1.0,
        1.0, QSharedPointer<RamSortingCache>::create());
    QVERIFY(mergedOwn);
    QCOMPARE(mergedOwn->rowCount(), 48);

    // A longer merged averaging goes to the merged-period reader, which has no rows to merge in
    // an empty range and does not attach.
    QTest::ignoreMessage(QtWarningMsg, "Can't attach a table reader");
    QVERIFY(!createTableReader(archive, provider, Vtl15SmstAveragingChoice(Averaging_60min, true),
                               columns, {Vtl15CmgValueTypeWithUnit(voltage, Averaging_60min, 0)},
                               Vtl15CmtDateTimeRange(), 1.0, 1.0,
                               QSharedPointer<RamSortingCache>()));
}

// The norm recording stores rows of 10 seconds and of 10 minutes. A choice that asks for the decorating
// reader (the minimum-current rule asks it for the currents) at 10 minutes, for a column stored at
// 10 minutes, has nothing to merge: it reads the stored rows, where the merged-period reader over
// the 10-second rows would not attach and the column would be lost.
void TestA1SchemaSettingsAdapter::decoratedChoiceOfStoredColumns()
{
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(m_folder.filePath("decorated.trvar20"), 4), Status_Ok);
    QCOMPARE(archive.addEntryData(analyzerEntryName(), legacyIdentity("OQT-R35", "1.45"), false),
             Status_Ok);
    QCOMPARE(archive.addEntryData(configEntryName(), settingsImage(true, true), false), Status_Ok);
    const Vtl15CestSchemaProvider provider(archive, 3);
    QVERIFY(provider.a1Schema());
    const Vtl15IestASchema::ValueTypes available = provider.a1Schema()->valueTypes();
    const auto stored = std::find_if(available.cbegin(), available.cend(), [](const auto& entry) {
        return entry.second == quint8(Averaging_10min) && entry.first.measureType() < 230;
    });
    QVERIFY(stored != available.cend());
    // Shorter stored rows: the 10-second frequency.
    QVERIFY(std::any_of(available.cbegin(), available.cend(),
                        [](const auto& entry) { return entry.second < quint8(Averaging_10min); }));
    const Vtl15CmgValueType type = stored->first;
    const Vtl15CestAggregateA1TableReaderFactory::ColumnList columns{
        {Vtl15SmstColumnDescription(Vtl15CmgValueType(230, 254, 254), Averaging_10min, kSetAll,
                                    DataType_Int32_Span),
         Averaging_10min},
        {Vtl15SmstColumnDescription(type, Averaging_10min, kSetAll, DataType_Float32),
         Averaging_10min}};
    constexpr quint64 kTenMinutes = 6000000;
    const QVector<quint64> ends{kFirstTick + kTenMinutes, kFirstTick + 2 * kTenMinutes,
                                kFirstTick + 3 * kTenMinutes};
    QByteArray data;
    for (int r = 0; r < ends.size(); ++r)
        data += le32(quint32(kTenMinutes)) + floatBytes(float(10 + r));
    QCOMPARE(addRecords(archive, Averaging_10min, ends, data), Status_Ok);

    const Vtl15CmtDateTimeRange all(Vtl15CmtDateTime::minimum(), Vtl15CmtDateTime::maximum());
    auto table = createTableReader(archive, provider, ColumnAveraging(Averaging_10min, true),
                                   columns, {Vtl15CmgValueTypeWithUnit(type, Averaging_10min, 0)},
                                   all, 1.0, 1.0, QSharedPointer<RamSortingCache>::create());
    QVERIFY(table);
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->seekToIndex(2), Vtl15CmtDateTime(ends.last() * 100000));
    QCOMPARE(table->value(0), 12.0);
    auto own = createTableReader(archive, ColumnAveraging(Averaging_10min, true), columns,
                                 {Vtl15CmgValueTypeWithUnit(type, Averaging_10min, 0)}, all, 0, 1.0,
                                 1.0, QSharedPointer<RamSortingCache>::create());
    QVERIFY(own);
    QCOMPARE(own->rowCount(), 3);
}

void TestA1SchemaSettingsAdapter::archiveWithoutSettings()
{
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(m_folder.filePath("empty.trvar20"), 4), Status_Ok);
    QCOMPARE(archive.addEntryData(analyzerEntryName(), legacyIdentity("OQT-R35", "1.45"), false),
             Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, "cant acquire config file");
    const Vtl15CestSchemaProvider provider(archive, 0);
    // The default point: 50 Hz, and a schema of the defaults.
    QCOMPARE(provider.settings().nominalFrequencyCode(), quint8(Frequency_50Hz));
    QVERIFY(provider.a1Schema());
}

void TestA1SchemaSettingsAdapter::modelNotInstalled()
{
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(m_folder.filePath("unknown.trvar20"), 4), Status_Ok);
    QCOMPARE(archive.addEntryData(analyzerEntryName(), legacyIdentity("XYZ-R00", "1.00"), false),
             Status_Ok);
    QCOMPARE(archive.addEntryData(configEntryName(), settingsImage(), false), Status_Ok);
    QTest::ignoreMessage(QtWarningMsg, "Cant find analyzer mainModule \"XYZ-R00\"");
    const Vtl15CestGeneralPresentationProvider general(archive);
    QCOMPARE(general.general().nominalFrequencyCode(), quint8(Frequency_50Hz));
    QVERIFY(!general.general().analyzer());
    QTest::ignoreMessage(QtWarningMsg, "Cant find analyzer mainModule \"XYZ-R00\"");
    const Vtl15CestAggregatePresentationProvider aggregate(archive, general.general());
    QCOMPARE(aggregate.aggregate().general(), &general.general());
    QTest::ignoreMessage(QtWarningMsg, "Cant find analyzer mainModule \"XYZ-R00\"");
    const Vtl15CestEventPresentationProvider event(archive, general.general());
    QCOMPARE(event.event().general(), &general.general());
    QTest::ignoreMessage(QtWarningMsg, "no main module \"XYZ-R00\"");
    QTest::ignoreMessage(QtWarningMsg, "adapt point failed");
    const Vtl15CestSchemaProvider provider(archive, 0);
    QCOMPARE(provider.settings().nominalFrequencyCode(), quint8(Frequency_50Hz));
}

// A model installed without a settings adapter: every provider warns and keeps its defaults
// instead of calling the missing adapter.
void TestA1SchemaSettingsAdapter::modelWithoutSettingsAdapter()
{
    ModuleWithoutSettings module;
    Vtl15CagModuleFactory::instance()->installModule(&module);
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(m_folder.filePath("nosettings.trvar20"), 4), Status_Ok);
    QCOMPARE(archive.addEntryData(analyzerEntryName(),
                                  legacyIdentity(ModuleWithoutSettings::name().toLatin1(), "1.00"),
                                  false),
             Status_Ok);
    QCOMPARE(archive.addEntryData(configEntryName(), settingsImage(true), false), Status_Ok);

    const Vtl15CestGeneralPresentationProvider general(archive);
    QCOMPARE(general.general().nominalFrequencyCode(), quint8(Frequency_50Hz));
    QTest::ignoreMessage(QtWarningMsg, "no settings adapter \"XYZ-R01\"");
    const Vtl15CestAggregatePresentationProvider aggregate(archive, general.general());
    QCOMPARE(aggregate.aggregate().general(), &general.general());
    const Vtl15CpsAggregate defaults(&general.general());
    for (int measure = 0; measure < 256; ++measure) {
        for (const int kind : {128, 129, 130, 131})
            QCOMPARE(aggregate.aggregate().isCheckedForSource(MeasureType(measure), kind),
                     defaults.isCheckedForSource(MeasureType(measure), kind));
    }
    QTest::ignoreMessage(QtWarningMsg, "no settings adapter \"XYZ-R01\"");
    const Vtl15CestEventPresentationProvider event(archive, general.general());
    QCOMPARE(event.event().general(), &general.general());
    QTest::ignoreMessage(QtWarningMsg, "no settings adapter \"XYZ-R01\"");
    QTest::ignoreMessage(QtWarningMsg, "adapt point failed");
    Vtl15CpsMeasurementPoint point;
    const Vtl15CestPointPresentationProvider provider(archive, point);
    QVERIFY(!provider.isAdapted());
    Vtl15CagModuleFactory::instance()->removeModule(&module);
}

// The import and the readers take the aggregation from the point the archive's settings decode
// to; the aggregation provider, over the same recorded general section, reads the same choices.
void TestA1SchemaSettingsAdapter::pointAggregationIsTheAggregationProviders()
{
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(m_folder.filePath("aggregation.trvar20"), 4), Status_Ok);
    QCOMPARE(archive.addEntryData(analyzerEntryName(), legacyIdentity("OQT-R35", "1.45"), false),
             Status_Ok);
    QCOMPARE(archive.addEntryData(configEntryName(), settingsImage(true), false), Status_Ok);
    Vtl15CpsMeasurementPoint point;
    const Vtl15CestPointPresentationProvider provider(archive, point);
    QVERIFY(provider.isAdapted());
    QVERIFY(!point.general().isEn50160());
    const Vtl15CestAggregatePresentationProvider aggregate(archive, point.general());
    int checked = 0;
    for (int measure = 0; measure < 256; ++measure) {
        for (const int kind : {128, 129, 130, 131}) {
            const bool fromPoint = point.aggregate().isCheckedForSource(MeasureType(measure), kind);
            QCOMPARE(aggregate.aggregate().isCheckedForSource(MeasureType(measure), kind),
                     fromPoint);
            checked += fromPoint ? 1 : 0;
        }
    }
    QVERIFY(checked > 0);
}

VTL_TEST_MAIN_CORE(TestA1SchemaSettingsAdapter)
#include "tst_vtl15cesta1schemasettingsadapter.moc"
