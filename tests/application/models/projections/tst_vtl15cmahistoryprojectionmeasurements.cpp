// ctest-links: vtl_engines_import
// The measurements history projection over an archive with an R35 recording's identity and
// settings and a day of rows written by the import's index writer: a family without switched-on
// measures gives no lines; the names of the measure types with both reactive-power methods and
// the naming option; the line keys of codes.

#include "ArchiveEntryNames.h"
#include "ModelModules.h"
#include "OqtMeterRecordingConfiguration.h"
#include "TestAesEncryptor.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CeimAggregateTimeWriter.h"
#include "Vtl15CmaHistoryProjectionMeasurements.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35GroupRVC.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15CssR35v6msMeasurementPoint_Entire.h"
#include "Vtl15ValueTexts.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <memory>

using namespace Vtl15;

namespace {

// Ten minutes as 600 seconds times 1,000,000,000. It is the length of a row and has to agree with
// the Averaging_10min under which initTestCase() writes the rows.
constexpr quint64 kTenMinutesNs = 600000000000ull;
constexpr quint64 kFirstBeginNs = 1704067200000000000ull; // 2024-01-01 00:00 UTC
constexpr quint64 kDayNs = 24 * 3600000000000ull;
// One day holds 24 times 6 ten-minute rows, 144 in all. The last one, index 143, begins at 23:50
// and ends exactly where kDay ends, so a change here or in kTenMinutesNs has to keep the product
// at one day.
constexpr int kRows = 144;

Vtl15CmtDateTime at(quint64 ns)
{
    return Vtl15CmtDateTime::fromNanoseconds(ns);
}

// Neighbouring rows meet without a gap: the end of row i is the begin of row i + 1. Index 1, for
// example, gives 00:10 to 00:20. The index must not be negative, because the cast to quint64 would
// wrap it to a huge number.
Vtl15CmtDateTimeRange row(int index)
{
    return Vtl15CmtDateTimeRange(at(kFirstBeginNs + quint64(index) * kTenMinutesNs),
                                 at(kFirstBeginNs + quint64(index + 1) * kTenMinutesNs));
}

// A single 16-byte key serves both sides: legacyIdentity() encrypts with it and initTestCase()
// installs it as the analyzer key. Keep one constant for both, or the identity would be written
// under a different key from the installed one.
const QByteArray kTestKey = QByteArray::fromHex("00112233445566778899aabbccddeeff");

// The identity record of the R35 format: model, firmware text and serial.
QByteArray legacyIdentity(const QByteArray& model, const QByteArray& firmware)
{
    // The 32 bytes are two whole AES blocks. Filling with NUL first leaves the gaps between the
    // fields at zero, such as byte 7 after the model and the bytes after a short firmware text.
    QByteArray record(32, '\0');
    // Padding and cutting to exactly 7 bytes keeps the replacement the same length as what it
    // replaces, so the later offsets do not move. "OQT-R35" fills bytes 0 to 6 with no padding.
    record.replace(0, 7, model.leftJustified(7, '\0', true));
    // The text may take at most the 9 bytes from 8 to 16; a longer one would have its tail
    // overwritten by the serial at byte 17. "1.45" takes bytes 8 to 11.
    record.replace(8, firmware.size(), firmware);
    record.replace(17, 6, QByteArray("AB1234"));
    return TestAes::Encryptor(kTestKey).encryptTransposed(record);
}

// The settings image of point 1: 230 V wye with N at 60 Hz, 10-minute averaging.
QByteArray settingsImage()
{
    OqtMeterRecordingConfiguration config;
    config.setNominalVoltage(230.0f);
    config.setNominalFrequency(Frequency_60Hz);
    config.setMainsType(Mains_WyeN);
    // The general averaging time is the period of the rows that initTestCase() writes. Voltage and
    // current have averaging times of their own, set separately below.
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_General, Averaging_10min);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Voltage, Averaging_200ms);
    config.setAveragingTime(OqtMeterRecordingConfiguration::ValueKind_Current, Averaging_200ms);
    // Interval n runs from January n to February n, so each of the four is different. Fixed dates
    // also keep the image the same in each run, as default intervals hold the time of their
    // construction. The cast below uses n directly as the enumerator's value.
    for (int n = 1; n <= 4; ++n) {
        Vtl15CmtDateTime start;
        start.setDateTime(2024, 1, n, 0, 0, 0);
        Vtl15CmtDateTime stop;
        stop.setDateTime(2024, 2, n, 0, 0, 0);
        config.setRegistrationInterval(static_cast<Vtl15CmgR35Consts::RegIntervalNumber>(n),
                                       Vtl15CmsTimeInterval(start, stop));
    }
    // The pointer leads into the groups held by config, so the two writes change config itself.
    // They have to come before setPointConfiguration(), or the point would be given the default
    // thresholds.
    auto* rvc = config.groups().groupAs<Vtl15CmsR35GroupRVC>(Vtl15CmsR35Consts::GroupId_37_RVC);
    rvc->setFirstValue(1.5f);
    rvc->setSecondValue(-2.25f);
    Vtl15CmsR35MeasurementPoint point;
    point.setPointNumber(Vtl15CmgMeasurementPointNumber(1));
    point.setPointConfiguration(config);
    QByteArray body;
    // QVERIFY cannot be used here, since it leaves the function with a plain return and this one
    // returns a value. A failure is passed on as an empty array, which initTestCase() checks for
    // before it adds the entry.
    if (Vtl15CssR35v6msMeasurementPoint_Entire(&point).serialize(body) != Status_Ok)
        return QByteArray();
    // The checksum is calculated over the serialized body alone and then placed behind it, so it
    // must be the last thing added to the image.
    return body + Vtl15CmgR35CrcCalculator().calculate(body);
}

// The range that the tests pass to lineDots(). It spans all the written rows, so an empty answer
// cannot come from asking about a time without rows.
const Vtl15CmtDateTimeRange kDay(at(kFirstBeginNs), at(kFirstBeginNs + kDayNs));

} // namespace

// The archive is built once and shared, but only familyWithoutMeasures() reads it. The other tests
// work on a projection that was never updated, or on a static function, and so do not depend on
// what the archive holds.
class TstVtl15CmaHistoryProjectionMeasurements : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void emptyBeforeUpdate();
    void familyWithoutMeasures();
    // Qt Test pairs the slots by name: it calls the one ending in _data first and then runs the
    // other once for each row of its table. Renaming one of a pair means renaming both.
    void lineKeyOfCode_data();
    void lineKeyOfCode();
    void codeName_data();
    void codeName();

private:
    // The order of these two members matters. Members are destroyed in reverse, so the archive
    // goes first and its file is no longer in use when the temporary directory is removed.
    QTemporaryDir m_dir;
    std::unique_ptr<Vtl15CeaArchiverTRVAR20> m_archive;
};

// Prepares the shared archive in a fixed order: the key, the new file, the identity and settings
// entries, then the rows. Each step is checked, and a failure here makes Qt Test skip the test
// functions instead of running them on a half-built archive.
void TstVtl15CmaHistoryProjectionMeasurements::initTestCase()
{
    QVERIFY(installProgramModels(false));
    QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kTestKey));
    m_archive = std::make_unique<Vtl15CeaArchiverTRVAR20>();
    QCOMPARE(m_archive->create(m_dir.filePath("measurements.trvar20"), 1), Status_Ok);
    const QByteArray image = settingsImage();
    QVERIFY(!image.isEmpty());
    QCOMPARE(m_archive->addEntryData(analyzerEntryName(), legacyIdentity("OQT-R35", "1.45"), false),
             Status_Ok);
    QCOMPARE(m_archive->addEntryData(configEntryName(), image, false), Status_Ok);
    // A day of 10-minute rows of the user family.
    Vtl15CeimAggregateTimeWriter rows(*m_archive, 0, false, Averaging_10min,
                                      [](Vtl15CmtDateTime) { return false; });
    // The writer takes the rows in two passes: all are counted first, and only after finishCount()
    // are they appended. Both loops use the same row(i) calls in the same order, so what was
    // announced and what is written agree.
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.count(Averaging_10min, row(i)), Status_Ok);
    QCOMPARE(rows.finishCount(Averaging_10min), Status_Ok);
    for (int i = 0; i < kRows; ++i)
        QCOMPARE(rows.append(Averaging_10min, row(i)), Status_Ok);
    QCOMPARE(rows.finishAppend(Averaging_10min), Status_Ok);
}

// The key was set through a static function, so it would outlive m_archive and this object if it
// were not cleared here.
void TstVtl15CmaHistoryProjectionMeasurements::cleanupTestCase()
{
    Vtl15CecCryptoController::clearAnalyzerKeyOverride();
}

void TstVtl15CmaHistoryProjectionMeasurements::emptyBeforeUpdate()
{
    const Vtl15CmaHistoryProjectionMeasurements projection;
    QCOMPARE(projection.lineCount(), 0u);
    QVERIFY(projection.lineDots(kDay, 0, 0, -1).isEmpty());
    QCOMPARE(projection.lineColor(0), QColor(Qt::black));
    QVERIFY(projection.lineCodes(0).isEmpty());
    QVERIFY(projection.allCodes().isEmpty());
    QCOMPARE(projection.reactivePowerMethod(), 1);
    QVERIFY(!projection.isExtendedNaming());
}

void TstVtl15CmaHistoryProjectionMeasurements::familyWithoutMeasures()
{
    // The recording's user family holds only the record and status columns (no measure is
    // switched on) and no oscillograms: the schema offers no line code, so there are no lines,
    // whatever rows the family's index holds.
    Vtl15CmaHistoryProjectionMeasurements projection;
    // The line key goes into the red channel, so a line with key 18 would be drawn in (18, 0, 0).
    projection.setColorSource([](int key) { return QColor::fromRgb(key, 0, 0); });
    // The spy records only what is emitted after it is connected, so it has to be made before the
    // first update().
    QSignalSpy changed(&projection, &Vtl15ImaHistoryProjection::signalChanged);
    projection.update(*m_archive, 0);
    // One update gives exactly one signal, even though the projection was empty before and stays
    // empty. The signal therefore does not depend on the lines having changed.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(projection.lineCount(), 0u);
    QVERIFY(projection.allCodes().isEmpty());
    QVERIFY(projection.codeNames().isEmpty());
    QVERIFY(projection.lineDots(kDay, 0, 0, -1).isEmpty());
    QCOMPARE(projection.lineColor(0), QColor(Qt::black));
    // Variant 2 (fast stream) always names reactive power by the first method.
    projection.setReactivePowerMethod(0);
    // Method 0 was set just above, and update() itself replaces it with 1 for this variant. The
    // count moving from 1 to 2 shows that the setter and this update together signal once.
    projection.update(*m_archive, 2);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(projection.reactivePowerMethod(), 1);
    QVERIFY(!projection.isExtendedNaming());
}

// Several codes can share one line key, as 4 and 235 do with key 0, and the order of the keys does
// not follow that of the codes. A changed key makes its row fail under the row's name.
void TstVtl15CmaHistoryProjectionMeasurements::lineKeyOfCode_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("key");
    QTest::newRow("frequency") << 4 << 0;
    QTest::newRow("frequency 10 s") << 235 << 0;
    QTest::newRow("voltage") << 0 << 1;
    QTest::newRow("current") << 1 << 3;
    QTest::newRow("power P+ of the active group") << 236 << 18;
    QTest::newRow("oscillograms") << 253 << 38;
    QTest::newRow("TDD") << 51 << 47;
    QTest::newRow("flicker Pst before Plt, keys the other way") << 27 << 10;
    QTest::newRow("flicker Plt") << 28 << 9;
    QTest::newRow("PF") << 10 << 16;
    QTest::newRow("cos phi") << 9 << 17;
    QTest::newRow("tan phi 10 s in the tan group") << 239 << 15;
    QTest::newRow("THD I second code") << 197 << 12;
    QTest::newRow("unbalance component, last of its group") << 247 << 7;
    QTest::newRow("current component, last of its group") << 251 << 8;
    QTest::newRow("control signal UR2 second code") << 229 << 36;
    QTest::newRow("power P- of the second active group") << 243 << 48;
    QTest::newRow("energy Q-") << 241 << 25;
    QTest::newRow("energy QC+ second code") << 220 << 46;
    QTest::newRow("energy S second code") << 195 << 26;
    QTest::newRow("temperature") << 36 << 37;
    // Key 49 is the answer for codes that belong to no group. It is checked inside the code range
    // and at 255, the largest value a quint8 can hold.
    QTest::newRow("no group") << 35 << 49;
    QTest::newRow("no group, largest code") << 255 << 49;
}

void TstVtl15CmaHistoryProjectionMeasurements::lineKeyOfCode()
{
    QFETCH(int, code);
    QFETCH(int, key);
    // The column is int while the function takes quint8. Codes in the table must stay within 0 to
    // 255; 256 would wrap to 0 and silently test the voltage code.
    QCOMPARE(Vtl15CmaHistoryProjectionMeasurements::lineKeyOfCode(quint8(code)), key);
}

// The method picks the subscript of reactive power, B for 0 and 1 for 1, and extended naming adds
// the direction. For code 237 with method 0 the plain name is "Power Q<sub>B</sub>", while the
// extended one is "Power QL+", without the subscript.
void TstVtl15CmaHistoryProjectionMeasurements::codeName_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("method");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("name");
    QTest::newRow("voltage") << 0 << 1 << false << "Voltage U";
    QTest::newRow("line-to-line voltage") << 234 << 1 << false << "Voltage U<sub>L-L</sub>";
    QTest::newRow("DC voltage between lines") << 202 << 1 << false << "Voltage DC LPlusToLMinus";
    QTest::newRow("reactive power, method 0") << 6 << 0 << false << "Power Q<sub>B</sub>";
    QTest::newRow("reactive power, method 1") << 6 << 1 << false << "Power Q<sub>1</sub>";
    // This code keeps the subscript 1 even with method 0, unlike code 6 in the rows above.
    QTest::newRow("fundamental reactive power") << 128 << 0 << false << "Power Q<sub>1</sub>";
    QTest::newRow("active power, plain") << 236 << 1 << false << "Power P";
    QTest::newRow("active power, extended") << 236 << 1 << true << "Power P+";
    QTest::newRow("reactive power, plain") << 237 << 0 << false << "Power Q<sub>B</sub>";
    QTest::newRow("reactive power, extended") << 237 << 0 << true << "Power QL+";
    QTest::newRow("energy QL+, method 0") << 46 << 0 << false << "Energy Q<sub>B</sub>L+";
    QTest::newRow("energy QC+, method 1") << 220 << 1 << false << "Energy Q<sub>1</sub>C+";
    // Qt Test turns the literal into a QString as UTF-8, so the file has to stay saved in that
    // encoding for the φ to match.
    QTest::newRow("tan phi L+") << 239 << 1 << false << "tan(φ)L+";
    QTest::newRow("unbalance U0") << 25 << 1 << false << "Unbalance U<sub>0</sub>/U<sub>1</sub>";
    QTest::newRow("unbalance I2") << 252 << 1 << false << "Unbalance I<sub>2</sub>/I<sub>1</sub>";
    QTest::newRow("symmetrical U1") << 246 << 1 << false << "Symmetrical component U<sub>1</sub>";
    QTest::newRow("apparent N") << 196 << 1 << false << "Power S<sub>N</sub>";
    QTest::newRow("flicker") << 28 << 1 << false << "Flicker Plt";
    QTest::newRow("oscillograms") << 253 << 1 << false << "Oscillograms";
    QTest::newRow("DC voltage") << 20 << 1 << false << "Voltage U<sub>DC</sub>";
    QTest::newRow("DC current") << 21 << 1 << false << "Current I<sub>DC</sub>";
    QTest::newRow("power P-") << 113 << 1 << false << "Power P-";
    QTest::newRow("energy Q-") << 241 << 1 << false << "Energy Q-";
    QTest::newRow("tan phi C-") << 203 << 1 << false << "tan(φ)C-";
    QTest::newRow("tan phi C+ last code") << 216 << 1 << false << "tan(φ)C+";
    QTest::newRow("unbalance U2") << 248 << 1 << false << "Unbalance U<sub>2</sub>/U<sub>1</sub>";
    QTest::newRow("symmetrical U0") << 245 << 1 << false << "Symmetrical component U<sub>0</sub>";
    QTest::newRow("symmetrical I2") << 251 << 1 << false << "Symmetrical component I<sub>2</sub>";
    QTest::newRow("THD I second code") << 197 << 1 << false << "THD I";
    QTest::newRow("control signals UR2") << 229 << 1 << false << "Control signals UR2";
    QTest::newRow("phase angles") << 17 << 1 << false << "Harmonics phase angles";
    QTest::newRow("temperature") << 36 << 1 << false << "Temperature T";
    QTest::newRow("TDD") << 51 << 1 << false << "TDD";
    // A code without a line name falls back to the general text of the measure type. The expected
    // value is taken from that function, so the row follows any change of the text.
    QTest::newRow("not a line code") << 35 << 1 << false << measureTypeToText(35);
}

// Each row uses a new projection without an archive, so the name depends only on the code and the
// two settings. update() is left out on purpose, as it can replace the chosen method.
void TstVtl15CmaHistoryProjectionMeasurements::codeName()
{
    QFETCH(int, code);
    QFETCH(int, method);
    QFETCH(bool, extended);
    QFETCH(QString, name);
    Vtl15CmaHistoryProjectionMeasurements projection;
    projection.setReactivePowerMethod(method);
    projection.setExtendedNaming(extended);
    QCOMPARE(projection.codeName(quint8(code)), name);
}

// A class with Q_OBJECT that is defined in a .cpp file needs its moc output included in the same
// file, after the class. Without the include below, its meta-object would be undefined when
// linking.
VTL_TEST_MAIN_CORE(TstVtl15CmaHistoryProjectionMeasurements)
#include "tst_vtl15cmahistoryprojectionmeasurements.moc"
