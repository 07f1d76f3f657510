// The feature tables of every model, one query family per test: flags, firmware minima,
// lists and ranges, asked through the models' own classes.

#include "VtlTest.h"

#include "DvxR91AnalyzerFeatures.h"
#include "JmvR91AnalyzerFeatures.h"
#include "Vtl15CmgHQZR57AnalyzerFeatures.h"
#include "Vtl15CmgR18pAnalyzerFeatures.h"
#include "Vtl15CmgR26kxAnalyzerFeatures.h"
#include "Vtl15CmgR35bAnalyzerFeatures.h"
#include "Vtl15CmgR35mAnalyzerFeatures.h"
#include "Vtl15CmgR64AnalyzerFeatures.h"
#include "Vtl15CmgR69pAnalyzerFeatures.h"
#include "Vtl15CmgR82AnalyzerFeatures.h"

#include <cmath>
#include <memory>

using namespace Vtl15;

namespace {

using Features = Vtl15ImgAnalyzerFeatures;

// Every feature class by its table column name.
std::unique_ptr<Vtl15CmgAnalyzerFeatures> featuresOf(const QString& model)
{
    // Names are matched exactly, including case, so "R18p" finds a class and "R18P" does not. Each
    // call builds a new object that the caller owns, which keeps one query from affecting the
    // next.
    if (model == "R18")
        return std::make_unique<Vtl15CmgR18AnalyzerFeatures>();
    if (model == "R18p")
        return std::make_unique<Vtl15CmgR18pAnalyzerFeatures>();
    if (model == "R26")
        return std::make_unique<Vtl15CmgR26AnalyzerFeatures>();
    if (model == "R26kx")
        return std::make_unique<Vtl15CmgR26kxAnalyzerFeatures>();
    if (model == "R35")
        return std::make_unique<Vtl15CmgR35AnalyzerFeatures>();
    if (model == "R35b")
        return std::make_unique<Vtl15CmgR35bAnalyzerFeatures>();
    if (model == "R35m")
        return std::make_unique<Vtl15CmgR35mAnalyzerFeatures>();
    if (model == "R43")
        return std::make_unique<Vtl15CmgR43AnalyzerFeatures>();
    if (model == "R64")
        return std::make_unique<Vtl15CmgR64AnalyzerFeatures>();
    if (model == "R69")
        return std::make_unique<Vtl15CmgR69AnalyzerFeatures>();
    if (model == "R69p")
        return std::make_unique<Vtl15CmgR69pAnalyzerFeatures>();
    if (model == "R82")
        return std::make_unique<Vtl15CmgR82AnalyzerFeatures>();
    if (model == "R57")
        return std::make_unique<Vtl15CmgR57AnalyzerFeatures>();
    if (model == "HQZR57")
        return std::make_unique<Vtl15CmgHQZR57AnalyzerFeatures>();
    // The two R91 classes live in namespace Vtl, not Vtl15, yet are handed out through the same
    // base pointer as the others.
    if (model == "DvxR91")
        return std::make_unique<Vtl::DvxR91AnalyzerFeatures>();
    if (model == "JmvR91")
        return std::make_unique<Vtl::JmvR91AnalyzerFeatures>();
    // An unmatched name yields null, and the tests use the result without checking it. A name
    // added to a table or to kModelColumns therefore needs its branch here first.
    return nullptr;
}

// The feature classes in the column order of the full tables below.
const QStringList kModelColumns = {"R18",  "R18p",   "R26",    "R26kx", "R35",  "R35b",
                                   "R35m", "R43",    "R64",    "R69",   "R69p", "R82",
                                   "R57",  "HQZR57", "DvxR91", "JmvR91"};

} // namespace

// Pins the answers of the feature classes in two ways: short tables with named single cases, and
// full tables that ask one question of all the models in kModelColumns. Rows carry a model name
// that featuresOf() turns into an object, and the test compares that object's answer with the
// expected value. The full tables depend on column order, so kModelColumns and their rows have to
// change together. The last slots test ranges, sample periods and the firmware comparison that
// gives the minima their meaning.
class TstVtl15CmgAnalyzerFeatures : public QObject
{
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void firmware_data();
    void firmware();
    void allFlags_data();
    void allFlags();
    void allFirmware_data();
    void allFirmware();
    void lists_data();
    void lists();
    void measureCounts_data();
    void measureCounts();
    // This slot and samplePeriods() have no matching _data slot, so Qt Test runs each of them
    // once, and the first failed comparison ends that run.
    void ranges();
    void samplePeriods();
    void firmwareGate_data();
    void firmwareGate();
};

void TstVtl15CmgAnalyzerFeatures::flags_data()
{
    QTest::addColumn<QString>("model");
    // The enum travels as an int and flags() casts it back. The type in QFETCH has to be the
    // column's type, because Qt Test aborts on a mismatch.
    QTest::addColumn<int>("feature");
    QTest::addColumn<bool>("expected");
    QTest::newRow("R26kx network address")
        << "R26kx" << int(Features::Feature_HasNetworkAddress) << true;
    QTest::newRow("R26kx RS-232") << "R26kx" << int(Features::Feature_HasRs232Port) << true;
    QTest::newRow("R26 RS-232") << "R26" << int(Features::Feature_HasRs232Port) << false;
    // Together with the next row this shows that a modem does not imply a network address: the
    // R18p has the first and not the second.
    QTest::newRow("R18p GSM but no address")
        << "R18p" << int(Features::Feature_HasGsmModem) << true;
    QTest::newRow("R18p address") << "R18p" << int(Features::Feature_HasNetworkAddress) << false;
    QTest::newRow("R18p simulator") << "R18p" << int(Features::Feature_IsSimulator) << true;
    // The R69p is the other simulator, so it differs from the R69 here and in the Wi-Fi row below,
    // where the R69 answers true in the full table.
    QTest::newRow("R69p physical") << "R69p" << int(Features::Feature_IsPhysicalAnalyzer) << false;
    QTest::newRow("R69p Wi-Fi") << "R69p" << int(Features::Feature_HasWiFiModule) << false;
    QTest::newRow("R64 Wi-Fi") << "R64" << int(Features::Feature_HasWiFiModule) << true;
    // The R35b departs from the R35 in this flag: the full table has 1 for the R35 and 0 for the
    // R35b.
    QTest::newRow("R35b N-PE") << "R35b" << int(Features::Feature_MeasuresNpeVoltage) << false;
    QTest::newRow("R57 access code") << "R57" << int(Features::Feature_UsesAccessCode) << false;
    QTest::newRow("JMV-R91 Linux meter") << "JmvR91" << int(Features::Feature_IsLinuxMeter) << true;
    // Paired with the R35 row below, since transient settings are what set these two models apart
    // among the flags.
    QTest::newRow("R43 transients") << "R43" << int(Features::Feature_HasTransientSettings) << true;
    QTest::newRow("R35 transients")
        << "R35" << int(Features::Feature_HasTransientSettings) << false;
    QTest::newRow("R57 additional averaging")
        << "R57" << int(Features::Feature_HasAdditionalAveraging) << false;
    QTest::newRow("R18 heater") << "R18" << int(Features::Feature_HasHeater) << true;
    QTest::newRow("R26 periodic waveforms")
        << "R26" << int(Features::Feature_LogsWaveformsAfterEachPeriod) << true;
}

void TstVtl15CmgAnalyzerFeatures::flags()
{
    QFETCH(QString, model);
    QFETCH(int, feature);
    QFETCH(bool, expected);
    const auto features = featuresOf(model);
    QCOMPARE(features->feature(Features::Feature(feature)), expected);
}

void TstVtl15CmgAnalyzerFeatures::firmware_data()
{
    QTest::addColumn<QString>("model");
    // Minima are compared as text, so the expected string must match to the character, including
    // any "FW" prefix and trailing zeros.
    QTest::addColumn<int>("firmware");
    QTest::addColumn<QString>("expected");
    QTest::newRow("R35 full support") << "R35" << int(Features::Firmware_FullSupport) << "1.30";
    QTest::newRow("R57 full support") << "R57" << int(Features::Firmware_FullSupport) << "1.20";
    QTest::newRow("DVX-R91 full support")
        << "DvxR91" << int(Features::Firmware_FullSupport) << "3.21";
    // "0.00" is the lowest minimum: any readable version reaches it, while an empty firmware
    // string does not, as the firmwareGate() rows show.
    QTest::newRow("R82 full support") << "R82" << int(Features::Firmware_FullSupport) << "0.00";
    // "9.99" works as a barrier: the R26 versions tried in firmwareGate() do not reach it, so the
    // feature stays off for them.
    QTest::newRow("R26 full support") << "R26" << int(Features::Firmware_FullSupport) << "9.99";
    // The R35m has its own low minimum here, while the R35b in the next row shares 1.01 with the
    // R35.
    QTest::newRow("R35m norm selection")
        << "R35m" << int(Features::Firmware_NormReportSelection) << "0.06";
    QTest::newRow("R35b norm selection")
        << "R35b" << int(Features::Firmware_NormReportSelection) << "1.01";
    // R26 versions carry the "FW" prefix, and this minimum carries it too. Other R26 minima, such
    // as the 9.99 above, are written without it.
    QTest::newRow("R26 live mode") << "R26" << int(Features::Firmware_LiveMode) << "FW1.18";
    // One step above the 1.26 of the R57, so the HQZ-R57 cannot simply take over the R57's answer
    // for this query.
    QTest::newRow("HQZ-R57 extended live")
        << "HQZR57" << int(Features::Firmware_ExtendedLiveParameters) << "1.27";
    // Here the JMV-R91 parts from the R57: it has no real threshold, while the R57 in the next row
    // needs 1.14.
    QTest::newRow("JMV-R91 fifty harmonics")
        << "JmvR91" << int(Features::Firmware_FiftyHarmonics) << "0.00";
    QTest::newRow("R57 fifty harmonics")
        << "R57" << int(Features::Firmware_FiftyHarmonics) << "1.14";
    QTest::newRow("R64 Wi-Fi access point")
        << "R64" << int(Features::Firmware_WiFiAccessPoint) << "1.30";
    QTest::newRow("R35 option B") << "R35" << int(Features::Firmware_NormOptionB) << "1.56";
}

void TstVtl15CmgAnalyzerFeatures::firmware()
{
    QFETCH(QString, model);
    QFETCH(int, firmware);
    QFETCH(QString, expected);
    QCOMPARE(featuresOf(model)->minimumFirmware(Features::Firmware(firmware)), expected);
}

// Every flag of every model as the feature table gives it, one row per query, the columns
// in the order R18, R18p, R26, R26kx, R35, R35b, R35m, R43, R64, R69, R69p, R82, R57, HQZ-R57,
// DVX-R91, JMV-R91.
void TstVtl15CmgAnalyzerFeatures::allFlags_data()
{
    QTest::addColumn<int>("feature");
    // Each string holds one character per model, 1 for true and 0 for false, at the model's index
    // in kModelColumns. In "0001111111010000" index 3 is the first 1, so the R26kx has a network
    // address and the R18, R18p and R26 do not. Index 10, the R69p, is 0 between the R69 and the
    // R82. A new model needs one more character in each row.
    QTest::addColumn<QString>("answers");
    // clang-format off
    QTest::newRow("hasNetworkAddress") << int(Features::Feature_HasNetworkAddress) << "0001111111010000";
    // The exact opposite of the isLinuxMeter row: the four models at the end use no access code.
    QTest::newRow("usesAccessCode") << int(Features::Feature_UsesAccessCode) << "1111111111110000";
    QTest::newRow("hasGsmModem") << int(Features::Feature_HasGsmModem) << "0100111111110000";
    // True for the R64, R69 and R82. The 0 between the last two is the R69p simulator, which has
    // no Wi-Fi module.
    QTest::newRow("hasWiFiModule") << int(Features::Feature_HasWiFiModule) << "0000000011010000";
    // The mirror image of the isSimulator row, with zeros at index 1 (R18p) and index 10 (R69p). A
    // model changed in one row has to change in the other to keep them consistent.
    QTest::newRow("isPhysicalAnalyzer") << int(Features::Feature_IsPhysicalAnalyzer) << "1011111111011111";
    // A single 1 at index 3: the R26kx has the port, while the plain R26 beside it does not.
    QTest::newRow("hasRs232Port") << int(Features::Feature_HasRs232Port) << "0001000000000000";
    QTest::newRow("hasAntiTheftMode") << int(Features::Feature_HasAntiTheftMode) << "0000111111111111";
    QTest::newRow("hasTimeZoneSetting") << int(Features::Feature_HasTimeZoneSetting) << "0000111111111111";
    QTest::newRow("hasGps") << int(Features::Feature_HasGps) << "0000111111110000";
    QTest::newRow("hasXr9Module") << int(Features::Feature_HasXr9Module) << "0011111100000000";
    QTest::newRow("hasSmsAlarm") << int(Features::Feature_HasSmsAlarm) << "0000111111111111";
    QTest::newRow("hasLanguageSetting") << int(Features::Feature_HasLanguageSetting) << "0000111111111111";
    QTest::newRow("hasHeater") << int(Features::Feature_HasHeater) << "1100111111111111";
    QTest::newRow("hasKeyboardLockCode") << int(Features::Feature_HasKeyboardLockCode) << "0011111111111111";
    QTest::newRow("measuresNpeVoltage") << int(Features::Feature_MeasuresNpeVoltage) << "0011101111111111";
    QTest::newRow("measuresNCurrent") << int(Features::Feature_MeasuresNCurrent) << "0000111111111111";
    // No model answers true, so this row guards against the flag being switched on by accident.
    QTest::newRow("nCurrentAlwaysCalculated") << int(Features::Feature_NCurrentAlwaysCalculated) << "0000000000000000";
    QTest::newRow("usesCurrentMeasureSet") << int(Features::Feature_UsesCurrentMeasureSet) << "0000111111111111";
    QTest::newRow("logsHalfPeriodRmsWithWaveforms") << int(Features::Feature_LogsHalfPeriodRmsWithWaveforms) << "0000111111111111";
    QTest::newRow("logsWaveformsAfterEachPeriod") << int(Features::Feature_LogsWaveformsAfterEachPeriod) << "0011111111111111";
    QTest::newRow("hasEventPeriodRanges") << int(Features::Feature_HasEventPeriodRanges) << "0000111111111111";
    QTest::newRow("hasUnlimitedHalfPeriodAveraging") << int(Features::Feature_HasUnlimitedHalfPeriodAveraging) << "0011111111111111";
    // The ones stand at index 7, 9, 10 and 11: R43, R69, R69p and R82. The R64 at index 8 lies
    // between them without transient settings.
    QTest::newRow("hasTransientSettings") << int(Features::Feature_HasTransientSettings) << "0000000101110000";
    QTest::newRow("hasControlSignals") << int(Features::Feature_HasControlSignals) << "0000111111111111";
    QTest::newRow("hasMinimumCurrentSetting") << int(Features::Feature_HasMinimumCurrentSetting) << "0000111111111111";
    QTest::newRow("isSimulator") << int(Features::Feature_IsSimulator) << "0100000000100000";
    // This flag is true for the R57 family as well, although its minimum in the
    // minFirmwareWaveShapePhaseJump row is 9.99. The flag and the firmware minimum have to be read
    // together.
    QTest::newRow("hasWaveShapeEvents") << int(Features::Feature_HasWaveShapeEvents) << "0000111111111111";
    QTest::newRow("hasPhaseJumpEvents") << int(Features::Feature_HasPhaseJumpEvents) << "0000111111111111";
    QTest::newRow("isLinuxMeter") << int(Features::Feature_IsLinuxMeter) << "0000000000001111";
    // Agrees with the firmware table: the eight models with a 1 are those whose
    // minFirmwareAdditionalAveraging is below 9.99.
    QTest::newRow("hasAdditionalAveraging") << int(Features::Feature_HasAdditionalAveraging) << "0000111111110000";
    // clang-format on
}

void TstVtl15CmgAnalyzerFeatures::allFlags()
{
    QFETCH(int, feature);
    QFETCH(QString, answers);
    QString actual;
    // Collecting all the answers into one string before comparing makes a failure show the whole
    // row, and the position of the differing character names the model. Comparing inside the loop
    // would stop at the first wrong model.
    for (const QString& model : kModelColumns)
        actual += featuresOf(model)->feature(Features::Feature(feature)) ? '1' : '0';
    QCOMPARE(actual, answers);
}

// Every firmware minimum of every model, the columns as above.
void TstVtl15CmgAnalyzerFeatures::allFirmware_data()
{
    QTest::addColumn<int>("firmware");
    // Each list needs sixteen entries, one per name in kModelColumns. A missing entry shifts the
    // later ones to the wrong model and makes the comparison fail on length.
    QTest::addColumn<QStringList>("answers");
    // clang-format off
    QTest::newRow("minFirmwareNormReportSelection") << int(Features::Firmware_NormReportSelection)
        << QStringList{"1.07", "1.07", "9.99", "9.99", "1.01", "1.01", "0.06", "1.01", "1.01", "1.01", "1.01", "0.00", "0.00", "0.00", "0.00", "0.00"};
    QTest::newRow("minFirmwareNormReportData") << int(Features::Firmware_NormReportData)
        << QStringList{"1.10", "1.10", "9.99", "9.99", "1.12", "1.12", "1.12", "1.12", "1.12", "1.12", "1.12", "0.00", "9.99", "9.99", "9.99", "9.99"};
    QTest::newRow("minFirmwareRecordingFormat") << int(Features::Firmware_RecordingFormat)
        << QStringList{"1.10", "1.10", "9.99", "9.99", "1.17", "1.17", "1.17", "1.17", "1.17", "1.17", "1.17", "0.00", "1.16", "1.16", "1.16", "1.16"};
    // The R57 family splits here: 1.20 for the R57 and HQZ-R57, 3.21 for the two R91 models. In
    // most other rows the four agree.
    QTest::newRow("minFirmwareFullSupport") << int(Features::Firmware_FullSupport)
        << QStringList{"1.10", "1.10", "9.99", "9.99", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "0.00", "1.20", "1.20", "3.21", "3.21"};
    // The 1.27 at index 13 is the HQZ-R57, between neighbours at 1.26.
    QTest::newRow("minFirmwareExtendedLiveParameters") << int(Features::Firmware_ExtendedLiveParameters)
        << QStringList{"1.10", "1.10", "9.99", "9.99", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "0.00", "1.26", "1.27", "1.26", "1.26"};
    // The R18 pair needs 1.19, the threshold at which a recording's order range grows from 40 to
    // 50. In the R57 family the R57 and HQZ-R57 need 1.14, while the R91 models have 0.00.
    QTest::newRow("minFirmwareFiftyHarmonics") << int(Features::Firmware_FiftyHarmonics)
        << QStringList{"1.19", "1.19", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1.14", "1.14", "0.00", "0.00"};
    // The R69p has the same 1.30 as the R64 and R69 although its Wi-Fi flag is false, so this
    // minimum alone does not show that a module is present.
    QTest::newRow("minFirmwareWiFiAccessPoint") << int(Features::Firmware_WiFiAccessPoint)
        << QStringList{"9.99", "9.99", "9.99", "9.99", "9.99", "9.99", "9.99", "9.99", "1.30", "1.30", "1.30", "0.00", "9.99", "9.99", "9.99", "9.99"};
    QTest::newRow("minFirmwareNormOptionA") << int(Features::Firmware_NormOptionA)
        << QStringList{"1.11", "1.11", "9.99", "9.99", "1.34", "1.34", "1.34", "1.34", "1.34", "1.34", "1.34", "0.00", "9.99", "9.99", "9.99", "9.99"};
    QTest::newRow("minFirmwareTdd") << int(Features::Firmware_Tdd)
        << QStringList{"1.10", "1.10", "9.99", "9.99", "1.34", "1.34", "1.34", "1.34", "1.34", "1.34", "1.34", "0.00", "1.16", "1.16", "1.16", "1.16"};
    QTest::newRow("minFirmware15MinPower") << int(Features::Firmware_15MinPower)
        << QStringList{"1.19", "1.19", "9.99", "9.99", "1.41", "1.41", "1.41", "1.41", "1.41", "1.41", "1.41", "0.00", "1.20", "1.20", "1.20", "1.20"};
    QTest::newRow("minFirmwareSignedActivePower") << int(Features::Firmware_SignedActivePower)
        << QStringList{"1.19", "1.19", "9.99", "9.99", "1.43", "1.43", "1.43", "1.43", "1.43", "1.43", "1.43", "0.00", "1.20", "1.20", "1.20", "1.20"};
    QTest::newRow("minFirmware15MinActivePower") << int(Features::Firmware_15MinActivePower)
        << QStringList{"1.19", "1.19", "9.99", "9.99", "1.43", "1.43", "1.43", "1.43", "1.43", "1.43", "1.43", "0.00", "1.20", "1.20", "1.20", "1.20"};
    // A plain "1.18" for the R26 pair would fail, because this table compares text and does not
    // weigh versions.
    QTest::newRow("minFirmwareLiveMode") << int(Features::Firmware_LiveMode)
        << QStringList{"0.00", "0.00", "FW1.18", "FW1.18", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00"};
    QTest::newRow("minFirmwareAggregateOption") << int(Features::Firmware_AggregateOption)
        << QStringList{"1.14", "1.14", "9.99", "9.99", "1.42", "1.42", "1.42", "1.42", "1.42", "1.42", "1.42", "0.00", "9.99", "9.99", "9.99", "9.99"};
    // The R26 pair answers "FW0.00" where others answer "0.00". Both are the lowest version, but
    // the prefix is part of the expected text.
    QTest::newRow("minFirmwareHarmonicsPower") << int(Features::Firmware_HarmonicsPower)
        << QStringList{"9.99", "9.99", "FW0.00", "FW0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "0.00", "1.17", "1.17", "1.17", "1.17"};
    // From here the R26 pair has "FW9.99" in some rows and "9.99" in others. Both block its tested
    // firmware, but they are not interchangeable in this comparison.
    QTest::newRow("minFirmwareMeasureSet") << int(Features::Firmware_MeasureSet)
        << QStringList{"1.10", "1.10", "FW9.99", "FW9.99", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "0.00", "1.16", "1.16", "1.16", "1.16"};
    QTest::newRow("minFirmwareInstallationCheck") << int(Features::Firmware_InstallationCheck)
        << QStringList{"0.00", "0.00", "FW9.99", "FW9.99", "1.20", "1.20", "1.20", "1.20", "1.20", "1.20", "1.20", "0.00", "1.01", "1.01", "1.01", "1.01"};
    QTest::newRow("minFirmwareExtendedLiveHarmonics") << int(Features::Firmware_ExtendedLiveHarmonics)
        << QStringList{"9.99", "9.99", "FW9.99", "FW9.99", "1.31", "1.31", "1.31", "1.31", "1.31", "1.31", "1.31", "0.00", "9.99", "9.99", "9.99", "9.99"};
    QTest::newRow("minFirmwareRvcEvents") << int(Features::Firmware_RvcEvents)
        << QStringList{"9.99", "9.99", "FW9.99", "FW9.99", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "1.30", "0.00", "1.30", "1.30", "1.30", "1.30"};
    QTest::newRow("minFirmwareCurrentOption") << int(Features::Firmware_CurrentOption)
        << QStringList{"1.13", "1.13", "9.99", "9.99", "1.42", "1.42", "1.42", "1.42", "1.42", "1.42", "1.42", "0.00", "1.20", "1.20", "1.20", "1.20"};
    // The R57 family has 1.42 here although its GSM flag is false, while the R18p has the modem
    // flag and 9.99. The minimum does not follow the flag.
    QTest::newRow("minFirmwareGsmStatus") << int(Features::Firmware_GsmStatus)
        << QStringList{"9.99", "9.99", "9.99", "9.99", "1.42", "1.42", "1.42", "1.42", "1.42", "1.42", "1.42", "0.00", "1.42", "1.42", "1.42", "1.42"};
    QTest::newRow("minFirmwarePhasorView") << int(Features::Firmware_PhasorView)
        << QStringList{"1.19", "1.19", "9.99", "9.99", "1.50", "1.50", "1.50", "1.50", "1.50", "1.50", "1.50", "0.00", "9.99", "9.99", "9.99", "9.99"};
    QTest::newRow("minFirmwareAdditionalAveraging") << int(Features::Firmware_AdditionalAveraging)
        << QStringList{"9.99", "9.99", "9.99", "9.99", "1.50", "1.50", "1.50", "1.50", "1.50", "1.50", "1.50", "0.00", "9.99", "9.99", "9.99", "9.99"};
    QTest::newRow("minFirmwareNormReportTables") << int(Features::Firmware_NormReportTables)
        << QStringList{"1.18", "1.18", "9.99", "9.99", "1.54", "1.54", "1.54", "1.54", "1.54", "1.54", "1.54", "0.00", "9.99", "9.99", "9.99", "9.99"};
    QTest::newRow("minFirmwareWaveShapePhaseJump") << int(Features::Firmware_WaveShapePhaseJump)
        << QStringList{"9.99", "9.99", "9.99", "9.99", "1.55", "1.55", "1.55", "1.55", "1.55", "1.55", "1.55", "0.00", "9.99", "9.99", "9.99", "9.99"};
    // Unlike option A, which has 9.99 for the R57 family, option B is within reach of these four
    // models at 1.56.
    QTest::newRow("minFirmwareNormOptionB") << int(Features::Firmware_NormOptionB)
        << QStringList{"9.99", "9.99", "9.99", "9.99", "1.56", "1.56", "1.56", "1.56", "1.56", "1.56", "1.56", "0.00", "1.56", "1.56", "1.56", "1.56"};
    // clang-format on
}

void TstVtl15CmgAnalyzerFeatures::allFirmware()
{
    QFETCH(int, firmware);
    QFETCH(QStringList, answers);
    QStringList actual;
    // The answers are gathered in column order, so the index of the first difference that QCOMPARE
    // reports is the index of the model in kModelColumns.
    for (const QString& model : kModelColumns)
        actual << featuresOf(model)->minimumFirmware(Features::Firmware(firmware));
    QCOMPARE(actual, answers);
}

void TstVtl15CmgAnalyzerFeatures::lists_data()
{
    using Codes = QList<quint8>;
    QTest::addColumn<QString>("model");
    QTest::addColumn<QString>("query");
    // Codes is a local alias for QList<quint8>, so lists() may fetch the column under the full
    // type name. The lists are compared in order, not as sets.
    QTest::addColumn<Codes>("expected");
    QTest::newRow("R57 DC with current") << "R57"
                                         << "mains dc current" << Codes{1, 2};
    // The order is part of the answer: 4 and 6 come after 7, so a sorted list would fail.
    QTest::newRow("R35 DC with current") << "R35"
                                         << "mains dc current" << Codes{1, 2, 3, 5, 7, 4, 6};
    // With both arguments false, 7 and 6 drop out of the R35's list and the rest keep their order.
    // The two rows change both arguments at once, so they do not tell which one removes which
    // code.
    QTest::newRow("R35 without current") << "R35"
                                         << "mains ac" << Codes{1, 2, 3, 5, 4};
    // The list has 22 entries but 15 different codes: 17, 25, 24, 18, 19, 20 and 21 come back at
    // the end in another order than before. Removing the repeats changes the length and the
    // positions, and this row would fail.
    QTest::newRow("R57 60 Hz clamps keep duplicates")
        << "R57"
        << "clamps 60"
        << Codes{16, 1, 8, 9, 17, 24, 25, 2, 3, 4, 5, 18, 19, 20, 21, 17, 25, 24, 18, 19, 20, 21};
    // Code 16 followed by the same seven codes that close the R57's list, here without repeats.
    QTest::newRow("R82 clamps") << "R82"
                                << "clamps 60" << Codes{16, 17, 25, 24, 18, 19, 20, 21};
    QTest::newRow("R26 clamps") << "R26"
                                << "clamps 60" << Codes{1, 2, 3, 4, 5};
    // The codes have gaps, with 2, 3, 6, 8 and 11 missing, so a position in the list cannot stand
    // in for the code.
    QTest::newRow("R18 averaging") << "R18"
                                   << "averaging" << Codes{1, 4, 5, 7, 9, 10, 12, 13, 14, 15};
    QTest::newRow("R57 start modes") << "R57"
                                     << "start modes" << Codes{1, 2, 3, 4};
    // Mode 4, which the R57 offers in the row above, is missing here.
    QTest::newRow("DVX-R91 start modes") << "DvxR91"
                                         << "start modes" << Codes{1, 2, 3};
}

void TstVtl15CmgAnalyzerFeatures::lists()
{
    QFETCH(QString, model);
    QFETCH(QString, query);
    QFETCH(QList<quint8>, expected);
    const auto features = featuresOf(model);
    // Stays empty when no branch knows the query text. Since the rows above all expect at least
    // one code, a misspelt query fails instead of passing unnoticed.
    QList<quint8> answer;
    if (query == "mains dc current")
        answer = features->mainsSystems(true, true);
    else if (query == "mains ac")
        answer = features->mainsSystems(false, false);
    else if (query == "clamps 60")
        answer = features->clampTypes(1);
    else if (query == "averaging")
        answer = features->averagingPeriods();
    else if (query == "start modes")
        answer = features->startModes();
    QCOMPARE(answer, expected);
}

void TstVtl15CmgAnalyzerFeatures::measureCounts_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("present");
    // The present and absent codes complement the count: a set that lost one measure and gained
    // another would keep its size but could fail on these.
    QTest::addColumn<int>("absent");
    QTest::newRow("R35") << "R35" << 92 << 197 << 35;
    // Code 35 is absent from the R35 and present here, and the count rises by exactly one, from 92
    // to 93.
    QTest::newRow("R43 adds transients") << "R43" << 93 << 35 << 36;
    // Four measures fewer than the R35. Code 36, which the R43 lacks, is in this set.
    QTest::newRow("R35m") << "R35m" << 88 << 36 << 112;
    QTest::newRow("R18") << "R18" << 75 << 197 << 18;
    QTest::newRow("R26") << "R26" << 47 << 252 << 29;
    // Code 197, present in the R35 and R18 rows, is the absent one here.
    QTest::newRow("R57") << "R57" << 77 << 202 << 197;
}

void TstVtl15CmgAnalyzerFeatures::measureCounts()
{
    QFETCH(QString, model);
    QFETCH(int, count);
    QFETCH(int, present);
    QFETCH(int, absent);
    const QSet<quint8> measures = featuresOf(model)->measureTypes();
    QCOMPARE(measures.size(), count);
    // The table holds ints, while the set holds quint8. Codes above 255 would wrap in the cast and
    // test a different measure.
    QVERIFY(measures.contains(quint8(present)));
    QVERIFY(!measures.contains(quint8(absent)));
}

void TstVtl15CmgAnalyzerFeatures::ranges()
{
    const Vtl15CmgR35AnalyzerFeatures r35;
    const Vtl15CmgR18AnalyzerFeatures r18;
    const Vtl15CmgR57AnalyzerFeatures r57;
    const Vtl15CmgR26AnalyzerFeatures r26;
    // The upper end is one below the argument until a limit applies: 20 gives 19 in the next line,
    // but 60 gives 49 and not 59.
    QCOMPARE(r35.eventPeriodCountRange(60), qMakePair(1, 49));
    QCOMPARE(r35.eventPeriodCountRange(20), qMakePair(1, 19));
    // The R57 reaches up to 600, twice the R35's 300, from the same lower end of 10.
    QCOMPARE(r57.eventPeriodRange(), qMakePair(10, 600));
    QCOMPARE(r35.eventPeriodRange(), qMakePair(10, 300));
    // The model itself accepts 65 as the last order, while the recording test expects 40 for the
    // same stored value. The two answers come from different calls and must not be swapped.
    QCOMPARE(r18.harmonicsOrderRange(65), qMakePair(1, 65));
    // A stored 30 is answered with 40, so the argument is not simply used as the upper end.
    QCOMPARE(r18.harmonicsOrderRange(30), qMakePair(1, 40));
    // The last order lies below the first, so the range is empty and a loop from first to last
    // would not run at all.
    QCOMPARE(r57.harmonicsOrderRange(30), qMakePair(1, 0));
    // The display range starts at 2, not at 1, and ends at 50 although 40 was passed in.
    QCOMPARE(r35.harmonicsDisplayRange(40), qMakePair(2, 50));
    // The value -1, -1 marks a missing range, unlike the valid range from 0 to 40 that the R57
    // gives in the next line.
    QCOMPARE(r26.interharmonicsOrderRange(), qMakePair(-1, -1));
    QCOMPARE(r57.interharmonicsDisplayRange(), qMakePair(0, 40));
    QCOMPARE(r35.minFirmwareForClamps(16), QStringLiteral("1.40"));
    // No minimum is given as an empty string, which isFirmwareReached() counts as reached, so such
    // a clamp is not held back by the firmware.
    QCOMPARE(r35.minFirmwareForClamps(3), QString());
    QCOMPARE(r35.autoProbeHardwareVersions(), (QStringList{"HWg", "HWh"}));
    QCOMPARE(r18.recordingPeriodNumbers(), QList<int>{1});
    QCOMPARE(r26.fixedEventPeriodValue0(), 6);
    QCOMPARE(r26.fixedEventPeriodValue1(), 2);
}

void TstVtl15CmgAnalyzerFeatures::samplePeriods()
{
    const Vtl15CmgR43AnalyzerFeatures r43;
    QCOMPARE(r43.samplePeriodMs(0), 1.0);
    QCOMPARE(r43.samplePeriodMs(5), 0.01);
    // The expected warning has to be announced before the call that emits it, and the text must
    // match. Qt Test also fails the test if the message never comes, so this line checks the
    // warning itself.
    QTest::ignoreMessage(QtWarningMsg, "invalid data type");
    // NaN compares unequal to everything, itself included, so it is tested with std::isnan.
    QVERIFY(std::isnan(r43.samplePeriodMs(6)));
    // The same argument that the R43 refuses gives 1.0 on the R35, so the valid arguments depend
    // on the model.
    QCOMPARE(Vtl15CmgR35AnalyzerFeatures().samplePeriodMs(6), 1.0);
}

void TstVtl15CmgAnalyzerFeatures::firmwareGate_data()
{
    QTest::addColumn<QString>("firmware");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<bool>("reached");
    // With "FW" on both sides, the numbers decide: 1.20 is above 1.18.
    QTest::newRow("R26 1.20 passes FW1.18") << "FW1.20"
                                            << "FW1.18" << true;
    QTest::newRow("R26 1.10 fails FW1.18") << "FW1.10"
                                           << "FW1.18" << false;
    // The prefix stands on one side only, and the versions must still compare by number, because
    // R26 minima come in both spellings.
    QTest::newRow("R26 firmware never reaches 9.99") << "FW1.20"
                                                     << "9.99" << false;
    QTest::newRow("R26 firmware never reaches FW9.99") << "FW5.00"
                                                       << "FW9.99" << false;
    QTest::newRow("R26 firmware reaches 0.00") << "FW0.50"
                                               << "0.00" << true;
    // Compared as text, "10.00" would sort before "9.50" because 1 comes before 9. The row
    // requires the major part to be compared as a number.
    QTest::newRow("two-digit major is above") << "10.00"
                                              << "9.50" << true;
    // The minimum is inclusive: a firmware equal to it has the feature.
    QTest::newRow("equal") << "1.30"
                           << "1.30" << true;
    QTest::newRow("below") << "1.29"
                           << "1.30" << false;
    // An unknown firmware does not reach even the lowest minimum, so "0.00" still asks for a
    // readable version.
    QTest::newRow("empty firmware") << ""
                                    << "0.00" << false;
    // Both strings are empty and the answer is true, so an empty minimum has to win over the rule
    // for empty firmware in the row above.
    QTest::newRow("empty minimum never blocks") << ""
                                                << "" << true;
    // Text that cannot be read as a version counts as not reached.
    QTest::newRow("not a version") << "abc"
                                   << "1.00" << false;
}

void TstVtl15CmgAnalyzerFeatures::firmwareGate()
{
    QFETCH(QString, firmware);
    QFETCH(QString, minimum);
    QFETCH(bool, reached);
    // The comparison is a static function, so it needs no model and depends on the two strings
    // alone.
    QCOMPARE(Vtl15ImgAnalyzerFeatures::isFirmwareReached(firmware, minimum), reached);
}

QTEST_GUILESS_MAIN(TstVtl15CmgAnalyzerFeatures)
#include "tst_vtl15cmganalyzerfeatures.moc"
