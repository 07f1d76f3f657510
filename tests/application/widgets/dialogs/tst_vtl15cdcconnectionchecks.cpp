// What the connection wizard's checks answer of the analyzer present, one row per model, firmware
// or board at the edge of its model's minimum: the program's models installed, the present unit
// set in the transfer units as a connection leaves it.
#include "VtlTest.h"

#include "ModelModules.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CdcConnection.h"
#include "Vtl15CmgAnalyzerUnit.h"

#include <limits>

using namespace Vtl15;

namespace {

// The values name the predicate a row asks, so one table and one test function can cover all of
// them. A new value needs its own case in ask().
enum Check {
    Check_FirmwareUpToDate,
    Check_PresentAnalyzerSupported,
    Check_ExtendedNorm,
    Check_ExtendedAggregation,
    Check_ClampsFirmware,
    Check_ClampsHardware,
    Check_TransientThreshold,
    Check_Timeplot,
    Check_AveragingEvents,
    Check_Ieee519,
    Check_SettingsRevision,
};

// The arguments of the checks that take some; unused by the others.
struct Arguments
{
    // The clamps checks read it as the clamps type and the averaging check as the averaging type.
    // Zero is the table's default for rows whose check takes no code.
    quint8 code = 0;
    double thresholdV = 0.0;
    bool firstEvent = false;
    bool secondEvent = false;
};

// Turns a table value into the call it stands for. The present unit is not passed: the predicates
// are static and find it in the transfer units, so it has to be set before this runs.
bool ask(Check check, const Arguments& a)
{
    switch (check) {
    case Check_FirmwareUpToDate: return Vtl15CdcConnection::isFirmwareUpToDate();
    case Check_PresentAnalyzerSupported: return Vtl15CdcConnection::isPresentAnalyzerSupported();
    case Check_ExtendedNorm: return Vtl15CdcConnection::isExtendedNormSupported();
    case Check_ExtendedAggregation: return Vtl15CdcConnection::isExtendedAggregationSupported();
    case Check_ClampsFirmware: return Vtl15CdcConnection::isClampsTypeSupportedByFirmware(a.code);
    case Check_ClampsHardware: return Vtl15CdcConnection::isClampsTypeSupportedByHardware(a.code);
    case Check_TransientThreshold:
        return Vtl15CdcConnection::isTransientThresholdSupported(a.thresholdV);
    case Check_Timeplot: return Vtl15CdcConnection::isTimeplotSupported();
    case Check_AveragingEvents:
        return Vtl15CdcConnection::isAveragingEventsSupported(a.code, a.firstEvent, a.secondEvent);
    case Check_Ieee519: return Vtl15CdcConnection::isIeee519Supported();
    case Check_SettingsRevision: return Vtl15CdcConnection::isSettingsRevisionSupported();
    }
    // Reached when no case matched. A value added to the enum without a case would end here, and
    // its rows that expect false would pass without asking anything.
    return false;
}

// A serial number of the model's own series: the settings revision asks the model that accepts
// it.
QString serialOf(const QString& module)
{
    if (module == QLatin1String("OQT-R57"))
        return QStringLiteral("QA0123");
    if (module == QLatin1String("OQT-R82"))
        return QStringLiteral("XA0123");
    if (module == QLatin1String("OQT-R18"))
        return QStringLiteral("RA0123");
    // All other modules of the table end here, from OQT-R35 to the uninstalled OQT-X00. A revision
    // row for a model with another series needs a branch above.
    return QStringLiteral("PA0123");
}

} // namespace

// Needed for addColumn<Check>() and QFETCH, which carry the value in Qt's type system. The macro
// has to stand at global scope, after the unnamed namespace is closed.
Q_DECLARE_METATYPE(Check)

class TstVtl15CdcConnectionChecks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { installProgramModels(true); }
    // Runs after each row. The present unit lives in a singleton, so an empty unit is put back
    // lest one row's analyzer remain for the next test.
    void cleanup() { Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit()); }

    void checksOfThePresentAnalyzer_data()
    {
        // The columns are filled by position: their order and types must match what the row helper
        // streams below, or Qt Test stops at the first mismatch.
        QTest::addColumn<Check>("check");
        QTest::addColumn<QString>("module");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<QString>("board");
        // Tells whether the unit itself carries an access code. It has nothing to do with the next
        // column, which is the numeric argument of a check.
        QTest::addColumn<bool>("withCode");
        // Held as int but narrowed to quint8 before the call, so a row's value has to stay within
        // 0 to 255.
        QTest::addColumn<int>("code");
        QTest::addColumn<double>("thresholdV");
        QTest::addColumn<bool>("firstEvent");
        QTest::addColumn<bool>("secondEvent");
        QTest::addColumn<bool>("expected");
        // The expected answer comes before the defaulted parameters here, though its column is the
        // last, so that simple rows can end with it. Reaching a later parameter means spelling out
        // those before it: "HWg", true, 16 gives board, access code present and clamps type 16.
        const auto row = [](const char* name, Check check, const char* module, const char* firmware,
                            bool expected, const char* board = "HWg", bool withCode = true,
                            int code = 0, double thresholdV = 0.0, bool first = false,
                            bool second = false) {
            QTest::newRow(name) << check << QString::fromLatin1(module)
                                << QString::fromLatin1(firmware) << QString::fromLatin1(board)
                                << withCode << code << thresholdV << first << second << expected;
        };
        const double nan = std::numeric_limits<double>::quiet_NaN();

        // The usual pattern of the table: one row just below the minimum and one exactly on it.
        // Here 1.16 fails and 1.17 passes, so the minimum itself counts as enough.
        row("up to date: R35 1.16 below 1.17", Check_FirmwareUpToDate, "OQT-R35", "1.16", false);
        row("up to date: R35 1.17", Check_FirmwareUpToDate, "OQT-R35", "1.17", true);
        // Two digits before the point are read as a version above 1.17 here, whereas the settings
        // revision further down refuses 10.50 as holding no version.
        row("up to date: R35 10.00", Check_FirmwareUpToDate, "OQT-R35", "10.00", true);
        row("up to date: R57 any firmware", Check_FirmwareUpToDate, "OQT-R57", "0.01", true);
        row("up to date: JMV-R91 any firmware", Check_FirmwareUpToDate, "JMV-R91", "0.01", true);
        row("up to date: R82 0.00", Check_FirmwareUpToDate, "OQT-R82", "0.00", true);
        // Every model of the R57 generation keeps its own firmware line, not only the first two.
        row("up to date: DVX-R91 any firmware", Check_FirmwareUpToDate, "DVX-R91", "0.01", true);
        row("up to date: DVX-R91-PS any firmware", Check_FirmwareUpToDate, "DVX-R91-PS", "0.01",
            true);
        row("up to date: HQZ-R57 any firmware", Check_FirmwareUpToDate, "HQZ-R57", "0.01", true);
        row("up to date: R64 0.01 is not exempt", Check_FirmwareUpToDate, "OQT-R64", "0.01", false);
        // A model that is not installed counts as up to date, yet the same name is refused by the
        // supported, extended norm and clamps hardware rows. The default answer therefore differs
        // from check to check.
        row("up to date: no installed model", Check_FirmwareUpToDate, "OQT-X00", "0.01", true);

        row("supported: R35 with code", Check_PresentAnalyzerSupported, "OQT-R35", "1.56", true);
        // Same model and firmware as the row above. The missing access code alone turns the answer
        // to false.
        row("supported: R35 without code", Check_PresentAnalyzerSupported, "OQT-R35", "1.56", false,
            "HWg", false);
        // The R57 is up to date at any firmware, as shown above, but being supported still has a
        // minimum for it: 1.13 fails and 1.14 passes.
        row("supported: R57 1.13 below 1.14", Check_PresentAnalyzerSupported, "OQT-R57", "1.13",
            false);
        row("supported: R57 1.14", Check_PresentAnalyzerSupported, "OQT-R57", "1.14", true);
        row("supported: R35 unreadable firmware", Check_PresentAnalyzerSupported, "OQT-R35", "",
            false);
        row("supported: no installed model", Check_PresentAnalyzerSupported, "OQT-X00", "1.56",
            false);

        row("extended norm: R35 1.33", Check_ExtendedNorm, "OQT-R35", "1.33", false);
        row("extended norm: R35 1.34", Check_ExtendedNorm, "OQT-R35", "1.34", true);
        row("extended norm: R57 never (9.99)", Check_ExtendedNorm, "OQT-R57", "9.99", false);
        // As a number 10.00 exceeds 9.99, and it is refused all the same. The R57's refusal must
        // therefore not be written as a very high minimum that a later version could pass.
        row("extended norm: R57 10.00 never reaches 9.99", Check_ExtendedNorm, "OQT-R57", "10.00",
            false);
        row("extended norm: R82 0.00", Check_ExtendedNorm, "OQT-R82", "0.00", true);

        row("extended aggregation: R35 1.33", Check_ExtendedAggregation, "OQT-R35", "1.33", false);
        row("extended aggregation: R35 1.34", Check_ExtendedAggregation, "OQT-R35", "1.34", true);
        // The R57 takes the extended aggregation at 1.16 although it is refused the extended norm,
        // so the two checks cannot share one answer even though the R35 gains both at 1.34.
        row("extended aggregation: R57 1.16", Check_ExtendedAggregation, "OQT-R57", "1.16", true);

        // Clamps type 16 needs 1.40 on the R35, while type 1 passes even at 0.01: the minimum
        // belongs to the clamps type and not to the model as a whole.
        row("clamps firmware: R35 16 at 1.39", Check_ClampsFirmware, "OQT-R35", "1.39", false,
            "HWg", true, 16);
        row("clamps firmware: R35 16 at 1.40", Check_ClampsFirmware, "OQT-R35", "1.40", true, "HWg",
            true, 16);
        row("clamps firmware: R35 1 asks nothing", Check_ClampsFirmware, "OQT-R35", "0.01", true,
            "HWg", true, 1);
        row("clamps firmware: R57 8 never", Check_ClampsFirmware, "OQT-R57", "9.99", false, "HWg",
            true, 8);

        // Model and firmware stay fixed, so the board alone decides. These six refuse clamps type
        // 16 and a threshold of 100 V, but accept 150 V, which makes that limit inclusive.
        for (const char* board : {"HWa", "HWb", "HWc", "HWd", "HWe", "HWf"}) {
            // The board is part of the name so that a failing row tells which board it was. The
            // named array keeps the characters alive for the pointer passed to the helper.
            const QByteArray clamps = QByteArray("clamps hardware: R35 16 on ") + board;
            row(clamps.constData(), Check_ClampsHardware, "OQT-R35", "1.56", false, board, true,
                16);
            const QByteArray low = QByteArray("threshold: R35 100 V on ") + board;
            row(low.constData(), Check_TransientThreshold, "OQT-R35", "1.56", false, board, true, 0,
                100.0);
            const QByteArray at = QByteArray("threshold: R35 150 V on ") + board;
            row(at.constData(), Check_TransientThreshold, "OQT-R35", "1.56", true, board, true, 0,
                150.0);
        }
        // The same two questions as above with the opposite answers: on these boards neither the
        // clamps type nor the 150 V limit applies.
        for (const char* board : {"HWg", "HWh"}) {
            const QByteArray clamps = QByteArray("clamps hardware: R35 16 on ") + board;
            row(clamps.constData(), Check_ClampsHardware, "OQT-R35", "1.56", true, board, true, 16);
            const QByteArray low = QByteArray("threshold: R35 100 V on ") + board;
            row(low.constData(), Check_TransientThreshold, "OQT-R35", "1.56", true, board, true, 0,
                100.0);
        }
        // The text is compared with its case: "hwg" is not taken for HWg, which would have
        // accepted type 16.
        row("clamps hardware: board texts are exact", Check_ClampsHardware, "OQT-R35", "1.56",
            false, "hwg", true, 16);
        row("clamps hardware: other clamps on HWb", Check_ClampsHardware, "OQT-R35", "1.56", true,
            "HWb", true, 1);
        // Just under the limit. Rounding to whole volts would make it 150 and wrongly accept it.
        row("threshold: 149.9 V on HWc", Check_TransientThreshold, "OQT-R35", "1.56", false, "HWc",
            true, 0, 149.9);
        // Every ordered comparison with NaN is false. A check that refuses when the value is below
        // 150 would let it through; one that accepts when it is at least 150 refuses it, as
        // expected here.
        row("threshold: NaN on HWc", Check_TransientThreshold, "OQT-R35", "1.56", false, "HWc",
            true, 0, nan);
        // The board limit is the R35's: the R57 takes 100 V on HWa, where the R35 was refused.
        row("threshold: R57 takes 100 V on HWa", Check_TransientThreshold, "OQT-R57", "1.33", true,
            "HWa", true, 0, 100.0);

        row("time plot: R26 FW1.17", Check_Timeplot, "OQT-R26", "FW1.17", false);
        row("time plot: R26 FW1.18", Check_Timeplot, "OQT-R26", "FW1.18", true);
        // The prefix is optional in the R26's firmware text: 1.18 counts the same as FW1.18.
        row("time plot: R26 without its prefix", Check_Timeplot, "OQT-R26", "1.18", true);
        row("time plot: R35 0.00", Check_Timeplot, "OQT-R35", "0.00", true);
        // The R35 passes even at 0.00, but an empty text is still refused: having no real minimum
        // does not remove the need for a readable version.
        row("time plot: unreadable firmware", Check_Timeplot, "OQT-R35", "", false);

        // Three things must meet for a refusal on the R35: firmware below 1.55, averaging type 1
        // and at least one of the two events. The rows change one of them at a time, so 1.54 with
        // type 2 and both events passes, as does 1.55 with type 1 and both.
        row("events: R35 1.54, half period, no event", Check_AveragingEvents, "OQT-R35", "1.54",
            true, "HWg", true, 1);
        row("events: R35 1.54, half period, first", Check_AveragingEvents, "OQT-R35", "1.54", false,
            "HWg", true, 1, 0.0, true, false);
        row("events: R35 1.54, half period, second", Check_AveragingEvents, "OQT-R35", "1.54",
            false, "HWg", true, 1, 0.0, false, true);
        row("events: R35 1.54, other averaging", Check_AveragingEvents, "OQT-R35", "1.54", true,
            "HWg", true, 2, 0.0, true, true);
        row("events: R35 1.55, half period, both", Check_AveragingEvents, "OQT-R35", "1.55", true,
            "HWg", true, 1, 0.0, true, true);
        row("events: R18 never, half period, first", Check_AveragingEvents, "OQT-R18", "1.19",
            false, "HWg", true, 1, 0.0, true, false);

        row("IEEE 519: R35 1.55", Check_Ieee519, "OQT-R35", "1.55", false);
        row("IEEE 519: R35 1.56", Check_Ieee519, "OQT-R35", "1.56", true);
        // Contrast with the R57's extended norm: here 1.56 is a true minimum, so 9.99 and 10.00
        // both pass.
        row("IEEE 519: R35 9.99", Check_Ieee519, "OQT-R35", "9.99", true);
        row("IEEE 519: R35 10.00", Check_Ieee519, "OQT-R35", "10.00", true);
        row("IEEE 519: R57 1.56", Check_Ieee519, "OQT-R57", "1.56", true);
        row("IEEE 519: R18 never", Check_Ieee519, "OQT-R18", "1.19", false);

        row("revision: R35 1.49", Check_SettingsRevision, "OQT-R35", "1.49", false);
        row("revision: R35 1.50", Check_SettingsRevision, "OQT-R35", "1.50", true);
        row("revision: R35 FW1.50", Check_SettingsRevision, "OQT-R35", "FW1.50", true);
        // Only the analyzers' layout (one digit, a point, two digits) gives a version here.
        row("revision: R35 1.5 holds no version", Check_SettingsRevision, "OQT-R35", "1.5", false);
        row("revision: R35 1.500 holds no version", Check_SettingsRevision, "OQT-R35", "1.500",
            false);
        row("revision: R35 FW 1.50 holds no version", Check_SettingsRevision, "OQT-R35", "FW 1.50",
            false);
        row("revision: R35 10.50 holds no version", Check_SettingsRevision, "OQT-R35", "10.50",
            false);
        row("revision: R82 0.00", Check_SettingsRevision, "OQT-R82", "0.00", true);
        // The R82 has no lower bound, as 0.00 passes, but a text without a version is refused. The
        // R57 below accepts even "x", because no revision is asked of it.
        row("revision: R82 without a version", Check_SettingsRevision, "OQT-R82", "new", false);
        row("revision: R18 has none", Check_SettingsRevision, "OQT-R18", "0.01", true);
        row("revision: R57 has none", Check_SettingsRevision, "OQT-R57", "x", true);

        row("no installed model: extended norm", Check_ExtendedNorm, "OQT-X00", "1.56", false);
        row("no installed model: clamps hardware", Check_ClampsHardware, "OQT-X00", "1.56", false,
            "HWg", true, 1);
    }

    void checksOfThePresentAnalyzer()
    {
        QFETCH(Check, check);
        QFETCH(QString, module);
        QFETCH(QString, firmware);
        QFETCH(QString, board);
        QFETCH(bool, withCode);
        QFETCH(int, code);
        QFETCH(double, thresholdV);
        QFETCH(bool, firstEvent);
        QFETCH(bool, secondEvent);
        QFETCH(bool, expected);
        // Has to precede ask(), which reads the unit from the singleton. A null QVariant is how a
        // unit without an access code is expressed.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(Vtl15Imd(module, serialOf(module), board, firmware, module,
                                          QStringLiteral("/dev/null"), Vtl15Imd::Medium_Usb),
                                 withCode ? QVariant(QStringLiteral("123")) : QVariant()));
        // The explicit quint8 is required, because brace initialisation does not allow narrowing
        // an int variable.
        QCOMPARE(ask(check, {quint8(code), thresholdV, firstEvent, secondEvent}), expected);
    }

    // Every call reads the present unit anew: a later connection answers for itself.
    void readsThePresentUnitOnEveryCall()
    {
        // Serial number, board and access code are the same in both calls, so a changed answer can
        // come from the firmware alone. The name hides QObject::connect within this function.
        const auto connect = [](const QString& firmware) {
            Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit(
                Vtl15Imd(QStringLiteral("OQT-R35"), QStringLiteral("PA0123"), QStringLiteral("HWg"),
                         firmware, QStringLiteral("OQT-R35"), QStringLiteral("/dev/null"),
                         Vtl15Imd::Medium_Usb),
                QVariant(QStringLiteral("123"))));
        };
        // The refusal comes first on purpose: an answer cached at 1.55 would still be false after
        // the second connection, and the last check would fail.
        connect(QStringLiteral("1.55"));
        QVERIFY(!Vtl15CdcConnection::isIeee519Supported());
        connect(QStringLiteral("1.56"));
        QVERIFY(Vtl15CdcConnection::isIeee519Supported());
    }
};

QTEST_MAIN(TstVtl15CdcConnectionChecks)
#include "tst_vtl15cdcconnectionchecks.moc"
