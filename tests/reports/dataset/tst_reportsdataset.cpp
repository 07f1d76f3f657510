// The report data set: its default records, the norm kind its flags give, the phases of the
// recording's mains, and that replacing a record frees the one it replaces.

#include "VtlTest.h"

#include "NormData.h"
#include "ReportsData.h"
#include "ReportsDataAdditional.h"
#include "ReportsDataAsymmetry.h"
#include "ReportsDataChannelValues.h"
#include "ReportsDataControlSignalsAll.h"
#include "ReportsDataHarmonics.h"
#include "ReportsDataNorm.h"
#include "ReportsDataSet.h"
#include "ReportsMicroinstallationData.h"

#include <QtTest/QtTest>

#include <cmath>
#include <stdexcept>

using namespace Reports;

using Setter = void (ReportsDataSet::*)(bool);
// Registers the member-function pointer with Qt's meta-type system, so that a Setter or a list of
// them can be a test column and be read by QFETCH. The macro has to stand outside any namespace
// and ahead of the first use of the type as a column.
Q_DECLARE_METATYPE(Setter)

namespace {

// Matched in full by the tests of the report kind and the evaluation period, so a change to the
// warning's wording has to be made here too.
const char kUnrecognised[] = "Not recognised norm. returning default norm (en50160).";

// A Qt message handler is a plain function with no argument for user data, so it reaches its list
// through this static. The list lives as long as the program and keeps what earlier rows logged
// until someone clears it.
QStringList& warnings()
{
    static QStringList list;
    return list;
}

// Keeps warnings and drops every other message type while it is installed.
void collectWarning(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtWarningMsg)
        warnings() << message;
}

// Counts its own destruction, to show who frees a record.
class CountingHarmonics : public ReportsDataHarmonics
{
public:
    // The counter is held by reference and must outlive the record, which is why the test declares
    // it outside the block that holds the set.
    explicit CountingHarmonics(int& destroyed)
        : m_destroyed(destroyed)
    {
    }
    // The override shows that the base destructor is virtual, so deleting the record through a
    // pointer to ReportsDataHarmonics still reaches this count.
    ~CountingHarmonics() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

class CountingNorm : public ReportsDataNorm
{
public:
    CountingNorm(int& destroyed, const QString& fileName)
        : ReportsDataNorm(fileName, false)
        , m_destroyed(destroyed)
    {
    }
    ~CountingNorm() override { ++m_destroyed; }

private:
    int& m_destroyed;
};

} // namespace

// Each test builds fresh data sets, so no flag or record carries over from one test or row to the
// next. The tests reach the set through its setters and compare what it derives from them: the
// kind, the period, the phases and the ownership of its records.
class TstReportsDataSet : public QObject
{
    Q_OBJECT

private slots:
    void defaults();
    void reportKind_data();
    void reportKind();
    void evaluationPeriod_data();
    void evaluationPeriod();
    void phases_data();
    void phases();
    void invalidMains();
    void microinstallationPhases();
    void keyedTables();
    void replacingFreesTheOldRecord();
    void additionalIsSharedOnceSet();
};

void TstReportsDataSet::defaults()
{
    // The set is const, so everything checked below comes from the constructor and can be read
    // without changing the set.
    const ReportsDataSet set;
    QVERIFY(set.norm()->fileName().isEmpty());
    QVERIFY(!set.norm()->isModified());
    QVERIFY(set.user().title().isEmpty() && set.user().analyzerName().isEmpty()
            && set.user().firmwareVersion().isEmpty() && set.user().serialNumber().isEmpty());
    // Type 1 is single-phase, so a set whose mains type was never entered answers as a recording
    // with the one phase L1.
    QCOMPARE(set.generalInfo().mainsType(), static_cast<unsigned char>(1));
    // Every owned record is there from the start, and two records of one kind are separate.
    QVERIFY(set.frequency() && set.currentSamplesNec22087() && set.voltagePercentile());
    QVERIFY(set.voltage() && set.voltagePhaseToPhase()
            && set.voltage() != set.voltagePhaseToPhase());
    QVERIFY(set.plt() && set.pst() && set.pltSecondary() && set.pstSecondary());
    QVERIFY(set.plt() != set.pst() && set.plt() != set.pltSecondary());
    QVERIFY(set.unbalanceNegative() && set.unbalanceZero()
            && set.unbalanceNegative() != set.unbalanceZero());
    QVERIFY(set.measurementStatistics() && set.pairedValues() && set.powerFactor()
            && set.eventRanges() && set.harmonics() && set.currentHarmonicsTotal());
    // The records show in different ways that they are empty: NaN for numbers, false for
    // availability and empty tables for events.
    QVERIFY(std::isnan(set.channelValues()->value(7)));
    QVERIFY(!set.controlSignals()->available());
    QVERIFY(std::isnan(set.microinstallationData()->characteristicPercent(14, 0)));
    for (const auto& table : *set.voltageEventTables())
        QVERIFY(table.isEmpty());
    QVERIFY(!set.isGost() && !set.isIeee519() && !set.isGostFamily() && !set.hasEvents());
    QCOMPARE(set.harmonicsOrderCount(), 0);
    QVERIFY(set.quChartImage().isEmpty() && set.cosPhiChartImageSecond().isEmpty());
    QVERIFY(!set.ieee519RaisedThdLimits());
}

void TstReportsDataSet::reportKind_data()
{
    QTest::addColumn<QList<Setter>>("flags");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("warns");

    // Kind 10 is reached in two ways, and the warns column tells them apart: with no flag it is a
    // fallback and logs a warning, while the Ecuadorian flag selects it silently.
    QTest::newRow("none") << QList<Setter>() << 10 << true;
    QTest::newRow("Ecuadorian") << QList<Setter>{&ReportsDataSet::setEcuadorian} << 10 << false;
    // GOST is set last of four flags and still decides. On their own the others would give 12 for
    // IEEE 519, 9 for Moldovan GOST and 5 for the percentile norm.
    QTest::newRow("GOST wins over all")
        << QList<Setter>{&ReportsDataSet::setIeee519, &ReportsDataSet::setMoldovanGost,
                         &ReportsDataSet::setVoltagePercentileNorm, &ReportsDataSet::setGost}
        << 2 << false;
    QTest::newRow("Moldovan GOST") << QList<Setter>{&ReportsDataSet::setMoldovanGost} << 9 << false;
    QTest::newRow("percentile before extended harmonics")
        << QList<Setter>{&ReportsDataSet::setExtendedVoltageHarmonics,
                         &ReportsDataSet::setVoltagePercentileNorm}
        << 5 << false;
    QTest::newRow("extended harmonics")
        << QList<Setter>{&ReportsDataSet::setExtendedVoltageHarmonics} << 3 << false;
    // The thresholds flag only refines the extended harmonics, turning 3 into 4. Set alone it
    // selects no norm, as the row after the next one shows.
    QTest::newRow("extended harmonics with thresholds")
        << QList<Setter>{&ReportsDataSet::setExtendedVoltageHarmonics,
                         &ReportsDataSet::setExtendedVoltageHarmonicsThresholds}
        << 4 << false;
    QTest::newRow("thresholds alone select nothing")
        << QList<Setter>{&ReportsDataSet::setExtendedVoltageHarmonicsThresholds} << 10 << true;
    // Both flags select a kind of their own, 11 and 8, and the micro-installations come first.
    QTest::newRow("micro-installations")
        << QList<Setter>{&ReportsDataSet::setMicroinstallationsNorm, &ReportsDataSet::setNec22087}
        << 11 << false;
    QTest::newRow("frequency interval")
        << QList<Setter>{&ReportsDataSet::setFrequencyInterval} << 6 << false;
    // The odd harmonics flag turns the interval's kind 6 into 7.
    QTest::newRow("frequency interval with odd harmonics")
        << QList<Setter>{&ReportsDataSet::setFrequencyInterval,
                         &ReportsDataSet::setOddHarmonicsLimits}
        << 7 << false;
    // Kind 0 is a real answer, so a caller cannot use 0 to mean that no norm was found. With the
    // limits not specified it becomes 1.
    QTest::newRow("no sync") << QList<Setter>{&ReportsDataSet::setFrequencyNoSync} << 0 << false;
    QTest::newRow("no sync with limits not specified")
        << QList<Setter>{&ReportsDataSet::setFrequencyNoSync,
                         &ReportsDataSet::setLimitsNotSpecified}
        << 1 << false;
    QTest::newRow("NEC 220.87") << QList<Setter>{&ReportsDataSet::setNec22087} << 8 << false;
    QTest::newRow("IEEE 519") << QList<Setter>{&ReportsDataSet::setIeee519} << 12 << false;
}

void TstReportsDataSet::reportKind()
{
    QFETCH(QList<Setter>, flags);
    QFETCH(int, kind);
    QFETCH(bool, warns);

    ReportsDataSet set;
    for (const Setter setter : flags)
        (set.*setter)(true);
    // Cleared after the setters have run, so that the comparison sees just what reportKind() logs
    // and nothing left by an earlier row.
    warnings().clear();
    // Collecting the messages also proves that rows with warns false log no warning, which
    // QTest::ignoreMessage alone would not show.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarning);
    const int answered = set.reportKind();
    // The old handler goes back before the first QCOMPARE: a failing QCOMPARE returns at once and
    // would leave the collector installed for the tests that follow.
    qInstallMessageHandler(previous);
    QCOMPARE(answered, kind);
    QCOMPARE(warnings(), warns ? QStringList{kUnrecognised} : QStringList());
}

void TstReportsDataSet::evaluationPeriod_data()
{
    QTest::addColumn<Setter>("flag");
    QTest::addColumn<int>("seconds");
    // The periods are whole days of 86400 s: 2592000 is 30 days, 86400 is one day and 604800 is
    // seven.
    QTest::newRow("NEC 220.87") << Setter(&ReportsDataSet::setNec22087) << 2592000;
    QTest::newRow("Moldovan GOST") << Setter(&ReportsDataSet::setMoldovanGost) << 86400;
    QTest::newRow("GOST") << Setter(&ReportsDataSet::setGost) << 604800;
    // A null setter stands for a set without flags; the cast gives the row the column's type.
    QTest::newRow("fallback") << Setter(nullptr) << 604800;
}

void TstReportsDataSet::evaluationPeriod()
{
    QFETCH(Setter, flag);
    QFETCH(int, seconds);
    ReportsDataSet set;
    // Without a flag the set has to settle its norm first, so the fallback warning of reportKind()
    // is expected here as well.
    if (flag)
        (set.*flag)(true);
    else
        QTest::ignoreMessage(QtWarningMsg, kUnrecognised);
    QCOMPARE(set.evaluationPeriodSeconds(), seconds);
}

void TstReportsDataSet::phases_data()
{
    QTest::addColumn<int>("mains");
    QTest::addColumn<QList<int>>("phases");
    QTest::addColumn<QList<int>>("phaseToPhase");
    QTest::newRow("1 single") << 1 << QList<int>{1} << QList<int>();
    QTest::newRow("14 single") << 14 << QList<int>{1} << QList<int>();
    // The phase-to-phase list uses the same numbers as the phase list. Two phases form one pair,
    // three form three, and a single phase forms none, which gives the empty lists above.
    QTest::newRow("2 two-phase") << 2 << QList<int>{1, 2} << QList<int>{1};
    QTest::newRow("3 three-phase") << 3 << QList<int>{1, 2, 4} << QList<int>{1, 2, 4};
    QTest::newRow("12 three-phase") << 12 << QList<int>{1, 2, 4} << QList<int>{1, 2, 4};
    QTest::newRow("15 three-phase") << 15 << QList<int>{1, 2, 4} << QList<int>{1, 2, 4};
    QTest::newRow("16 three-phase") << 16 << QList<int>{1, 2, 4} << QList<int>{1, 2, 4};
}

void TstReportsDataSet::phases()
{
    QFETCH(int, mains);
    QFETCH(QList<int>, phases);
    QFETCH(QList<int>, phaseToPhase);
    ReportsDataSet set;
    set.generalInfo().setMainsType(static_cast<unsigned char>(mains));
    QCOMPARE(set.phases(false), phases);
    QCOMPARE(set.phases(true), phaseToPhase);
    // Ties the two methods together: a phase is in the mains exactly when phases(false) lists it.
    // 8 and 0 are in none of the rows, so they must be refused for every mains type here.
    for (const int phase : {1, 2, 4, 8, 0})
        QCOMPARE(set.isPhaseInMains(phase), phases.contains(phase));
}

void TstReportsDataSet::invalidMains()
{
    ReportsDataSet set;
    // 0 and 17 lie just outside the range 1 to 16, and 13 is a gap inside it.
    for (const int mains : {0, 13, 17}) {
        set.generalInfo().setMainsType(static_cast<unsigned char>(mains));
        // Each call words its refusal differently, down to the capital letter, and the match is
        // exact, so each one needs its own expected message.
        QTest::ignoreMessage(QtWarningMsg, "Invalid mains");
        QVERIFY(set.phases(true).isEmpty());
        QTest::ignoreMessage(QtWarningMsg, "invalid mains");
        QVERIFY(!set.isPhaseInMains(1));
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("invalid mains type %1").arg(mains)));
        QVERIFY(!mainsTypeHasNeutral(mains));
    }
    // Together the two lists hold each type from 1 to 16 except 13, and these answers come without
    // an expected warning.
    for (const int mains : {1, 2, 3, 8, 10, 14, 16})
        QVERIFY(mainsTypeHasNeutral(mains));
    for (const int mains : {4, 5, 6, 7, 9, 11, 12, 15})
        QVERIFY(!mainsTypeHasNeutral(mains));
}

void TstReportsDataSet::microinstallationPhases()
{
    ReportsDataSet set;
    // Type 3 has the phases 1, 2 and 4, so the flags for L2 and L3 have phases to act on; a new
    // set starts with type 1.
    set.generalInfo().setMainsType(3);
    // Only L1 in P > 0; L2, L3 and the total in P < 0.
    QList<bool> channels{true,  false, false, false, false, false,
                         false, false, false, true,  true,  true};
    ReportsMicroinstallationSettings settings;
    settings.set(false, 0, 3000.0, 50.0, 100.0, channels);
    set.setMicroinstallationData(std::make_unique<ReportsMicroinstallationData>(settings));

    QCOMPARE(set.microinstallationPhases(powerOverZero, true), QList<int>{1});
    QCOMPARE(set.microinstallationPhases(powerEqualsZero, true), QList<int>());
    // With true as the second argument the row's total flag adds 8 and 0 after the phases; with
    // false the same row gives 2 and 4. The outer parentheses keep the commas in the braces from
    // splitting the macro's arguments.
    QCOMPARE(set.microinstallationPhases(powerUnderZero, true), (QList<int>{2, 4, 8, 0}));
    QCOMPARE(set.microinstallationPhases(powerUnderZero, false), (QList<int>{2, 4}));
    // The excluded state takes every phase any state enables.
    QCOMPARE(set.microinstallationPhases(excluded, true), (QList<int>{1, 2, 4, 8, 0}));
}

void TstReportsDataSet::keyedTables()
{
    ReportsDataSet set;
    // The keys 0 to 5 each have a record from the start. The keys next to them, 6 and -1, throw
    // instead of returning null.
    for (const int key : {0, 1, 2, 3, 4, 5}) {
        QVERIFY(set.voltageHarmonics(key));
        QVERIFY(set.currentHarmonics(key));
    }
    QVERIFY(set.voltageHarmonics(0) != set.voltageHarmonics(1));
    QVERIFY_EXCEPTION_THROWN(set.voltageHarmonics(6), std::out_of_range);
    QVERIFY_EXCEPTION_THROWN(set.currentHarmonics(-1), std::out_of_range);
}

void TstReportsDataSet::replacingFreesTheOldRecord()
{
    int destroyed = 0;
    {
        ReportsDataSet set;
        set.setVoltageHarmonics(std::make_unique<CountingHarmonics>(destroyed), 3);
        // The raw pointer is kept just to compare identities. The next line gives the record to
        // the set, so it must not be deleted here.
        auto* second = new CountingHarmonics(destroyed);
        set.setVoltageHarmonics(std::unique_ptr<ReportsDataHarmonics>(second), 3);
        // Only the first record is gone: the second call on key 3 replaced it, and the second
        // record is now held by the set.
        QCOMPARE(destroyed, 1);
        QCOMPARE(set.voltageHarmonics(3), second);

        set.setNorm(std::make_unique<CountingNorm>(destroyed, QStringLiteral("EN50160_LV.xml")));
        // The replacement is a plain norm that does not count, so the total rises to 2 through the
        // CountingNorm alone.
        set.setNorm(std::make_unique<ReportsDataNorm>(QStringLiteral("GOST.xml"), true));
        QCOMPARE(destroyed, 2);
        QCOMPARE(set.norm()->fileName(), QStringLiteral("GOST.xml"));
        QVERIFY(set.norm()->isModified());

        // A null record is refused and the current one stays.
        QTest::ignoreMessage(QtWarningMsg, "null report record refused: voltageHarmonics");
        set.setVoltageHarmonics(nullptr, 3);
        QCOMPARE(set.voltageHarmonics(3), second);
        QTest::ignoreMessage(QtWarningMsg, "null report record refused: norm");
        set.setNorm(nullptr);
        QCOMPARE(set.norm()->fileName(), QStringLiteral("GOST.xml"));
    }
    // The set frees the record it holds when it goes.
    QCOMPARE(destroyed, 3);
}

void TstReportsDataSet::additionalIsSharedOnceSet()
{
    ReportsDataSet set;
    // This record has no default, unlike the others, so it must be set before it is read.
    QVERIFY_EXCEPTION_THROWN(set.additional(), std::runtime_error);
    // The macro above checks just the exception's type, so the call is repeated to compare its
    // text. Should nothing be thrown, the macro has already failed the test.
    try {
        set.additional();
    } catch (const std::runtime_error& error) {
        QCOMPARE(QString::fromLatin1(error.what()),
                 QStringLiteral("ReportsDataAdditional not initialized."));
    }
    auto* record = new ReportsDataAdditional(Norms::NormData::empty());
    set.setAdditional(std::unique_ptr<ReportsDataAdditional>(record));
    QCOMPARE(set.additional(), record);
    // This makes a second owner beside the set, so replacing the record drops only the set's
    // share.
    const std::shared_ptr<ReportsDataAdditional> held = set.sharedAdditional();
    set.setAdditional(std::make_unique<ReportsDataAdditional>(Norms::NormData::empty()));
    // A block that still holds the previous record keeps it alive.
    QCOMPARE(held.get(), record);
    // The comparison is sound because held keeps the old record alive; had it been freed, the new
    // one could have been given the same address.
    QVERIFY(set.additional() != record);
}

VTL_TEST_MAIN_CORE(TstReportsDataSet)
#include "tst_reportsdataset.moc"
