/*
 * Checks which display units are offered for a measure, how a stored value converts to and from
 * such a unit, and how the chosen unit is remembered. An option carries a name, a conversion kind
 * and a factor, which is either a power of ten or a reference value worked out from the general
 * section. The choice is kept as an index per slot, and several measures may map to one slot and
 * so share their unit. Option lists are asked for anew after a setting changes, because the
 * reference is taken at the time of the call.
 */
#include "FakeGeneralAnalyzer.h"
#include "Vtl15CpsEventUnitChoice.h"
#include "Vtl15CpsGeneral.h"
#include "VtlTest.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTranslator>
#include <QtTest/QSignalSpy>

#include <cmath>

using namespace Vtl15;

namespace {

// Answers the texts of one context of the catalogues with a marked copy.
class MarkingTranslator final : public QTranslator
{
public:
    // Keeps the pointer without copying the text, so the argument must outlive the translator. A
    // string literal does.
    explicit MarkingTranslator(const char* context)
        : m_context(context)
    {
    }
    // A null string tells Qt that this translator has no answer, and the lookup goes on to the
    // next translator and finally to the source text. Texts of the wanted context come back
    // marked, "V" as "<V>", which shows that the lookup used exactly that context.
    QString translate(const char* context, const char* sourceText, const char* = nullptr,
                      int = -1) const override
    {
        // Compares the characters, since equal context names may lie at different addresses.
        if (qstrcmp(context, m_context) != 0)
            return QString();
        return QStringLiteral("<%1>").arg(QString::fromUtf8(sourceText));
    }
    // installTranslator() returns false for a translator that reports itself empty, and this one
    // has loaded no catalogue.
    bool isEmpty() const override { return false; }

private:
    const char* m_context;
};

} // namespace

class TstVtl15CpsEventUnitChoice : public QObject
{
    Q_OBJECT

private slots:
    void conversions_data();
    void conversions();
    void options_data();
    void options();
    void optionNamesAreTranslated();
    void referencesFollowGeneral();
    void unitSlots_data();
    void unitSlots();
    void measureWithoutSlot();
    void setUnitIndexSignals();
};

// The kind selects the formula. Kind 0 divides by the factor: 2500 / 1000 = 2.5. Kind 1 treats the
// stored value as a deviation in percent from the reference: 230 * (1 - 10 / 100) = 207. Kind 2
// takes a plain percentage of it: 230 * 5 / 100 = 11.5. A NaN in the last column marks an option
// that cannot convert, because of an unknown kind or a zero or missing reference.
void TstVtl15CpsEventUnitChoice::conversions_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("stored");
    QTest::addColumn<double>("display");
    QTest::newRow("dip -10 % of 230 V") << 1 << 230.0 << -10.0 << 207.0;
    QTest::newRow("harmonic 5 % of 230 V") << 2 << 230.0 << 5.0 << 11.5;
    QTest::newRow("2500 W in kW") << 0 << 1000.0 << 2500.0 << 2.5;
    QTest::newRow("percent as is") << 0 << 1.0 << 5.0 << 5.0;
    QTest::newRow("frequency -1 % of 50 Hz") << 1 << 50.0 << -1.0 << 49.5;
    QTest::newRow("5e12 Wh in TWh") << 0 << 1.0e12 << 5.0e12 << 5.0;
    QTest::newRow("unknown kind") << 3 << 1.0 << 5.0 << std::nan("");
    QTest::newRow("negative kind") << -1 << 1.0 << 5.0 << std::nan("");
    QTest::newRow("zero reference") << 2 << 0.0 << 5.0 << std::nan("");
    QTest::newRow("missing reference") << 1 << std::nan("") << 5.0 << std::nan("");
}

void TstVtl15CpsEventUnitChoice::conversions()
{
    QFETCH(int, kind);
    QFETCH(double, factor);
    QFETCH(double, stored);
    QFETCH(double, display);
    const Vtl15CpsScaleOption option(QStringLiteral("u"), kind, factor);
    // NaN is unequal to itself, so these rows need a branch of their own.
    if (std::isnan(display)) {
        QVERIFY(std::isnan(option.toDisplay(stored)));
        QVERIFY(std::isnan(option.fromDisplay(display)));
        return;
    }
    QVERIFY(qFuzzyCompare(option.toDisplay(stored), display));
    // Converting back from 207 V goes through 207 / 230 - 1, which loses some digits.
    // qFuzzyCompare is relative, and adding 1000 to both sides turns it into a tolerance of about
    // 1e-9 for small values.
    QVERIFY(qFuzzyCompare(option.fromDisplay(display) + 1000.0, stored + 1000.0));
}

// For voltage and frequency the first option needs a reference (kind 1) and the percent option
// shows the stored value as it is (kind 0). Harmonics use kind 2 instead, being a share of the
// reference and not a deviation from it. Power and energy units are plain scales of kind 0.
void TstVtl15CpsEventUnitChoice::options_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("kinds");
    QTest::newRow("voltage") << 0 << QStringList{"V", "% Un"} << QList<int>{1, 0};
    QTest::newRow("frequency") << 4 << QStringList{"Hz", "% fn"} << QList<int>{1, 0};
    QTest::newRow("active power") << 5 << QStringList{"W", "kW", "MW"} << QList<int>{0, 0, 0};
    QTest::newRow("budeanu reactive")
        << 6 << QStringList{"var", "kvar", "Mvar"} << QList<int>{0, 0, 0};
    QTest::newRow("ieee reactive")
        << 128 << QStringList{"var", "kvar", "Mvar"} << QList<int>{0, 0, 0};
    QTest::newRow("apparent") << 129 << QStringList{"VA", "kVA", "MVA"} << QList<int>{0, 0, 0};
    QTest::newRow("energy") << 240 << QStringList{"Wh", "kWh", "MWh", "GWh", "TWh"}
                            << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("reactive energy")
        << 207 << QStringList{"varh", "kvarh", "Mvarh", "Gvarh", "Tvarh"}
        << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("apparent energy")
        << 14 << QStringList{"VAh", "kVAh", "MVAh", "GVAh", "TVAh"} << QList<int>{0, 0, 0, 0, 0};
    QTest::newRow("voltage harmonics") << 15 << QStringList{"V", "%"} << QList<int>{2, 0};
    QTest::newRow("current harmonics") << 30 << QStringList{"A", "%"} << QList<int>{2, 0};
    QTest::newRow("measure 33") << 33 << QStringList{"V", "% Un"} << QList<int>{2, 0};
    QTest::newRow("current has none") << 1 << QStringList{} << QList<int>{};
    // The other members of each row of the table.
    const QStringList reactive{"var", "kvar", "Mvar"};
    const QStringList reactiveEnergy{"varh", "kvarh", "Mvarh", "Gvarh", "Tvarh"};
    const QList<int> three{0, 0, 0};
    const QList<int> five{0, 0, 0, 0, 0};
    QTest::newRow("8") << 8 << reactive << three;
    QTest::newRow("7") << 7 << QStringList{"VA", "kVA", "MVA"} << three;
    QTest::newRow("12") << 12 << QStringList{"Wh", "kWh", "MWh", "GWh", "TWh"} << five;
    // These measures share the reactive energy units although they map to different slots, so
    // their chosen units stay independent.
    for (const int measure : {13, 46, 206, 208, 241})
        QTest::newRow(qPrintable(QString::number(measure))) << measure << reactiveEnergy << five;
    QTest::newRow("29") << 29 << QStringList{"V", "%"} << QList<int>{2, 0};
    QTest::newRow("16") << 16 << QStringList{"A", "%"} << QList<int>{2, 0};
    QTest::newRow("34") << 34 << QStringList{"V", "% Un"} << QList<int>{2, 0};
    QTest::newRow("9 has none") << 9 << QStringList{} << QList<int>{};
}

void TstVtl15CpsEventUnitChoice::options()
{
    QFETCH(int, measure);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, kinds);
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    const Vtl15CpsEventUnitChoice choice(&general);
    const QList<Vtl15CpsScaleOption> options = choice.unitOptions(quint8(measure));
    QStringList actualNames;
    QList<int> actualKinds;
    for (const Vtl15CpsScaleOption& option : options) {
        actualNames << option.name();
        actualKinds << option.kind();
    }
    QCOMPARE(actualNames, names);
    QCOMPARE(actualKinds, kinds);
    // QCOMPARE leaves the function on a mismatch, so the list is known to be as long as names here
    // and at(2) is in range. The steps are thousands: the third unit is 1e6 and the fifth 1e12.
    if (names.size() >= 3)
        QCOMPARE(options.at(2).factor(), 1.0e6);
    if (names.size() == 5)
        QCOMPARE(options.at(4).factor(), 1.0e12);
}

void TstVtl15CpsEventUnitChoice::optionNamesAreTranslated()
{
    // The catalogues hold the unit texts under the context the table names them in.
    MarkingTranslator translator("Vtl15CpsEventUnitChoice");
    QVERIFY(QCoreApplication::installTranslator(&translator));
    const Vtl15CpsEventUnitChoice choice;
    QStringList names;
    // The names have to be read while the translator is installed; they are compared after it is
    // removed, because a failing QCOMPARE would return before the removal.
    for (const Vtl15CpsScaleOption& option : choice.unitOptions(0))
        names << option.name();
    QCoreApplication::removeTranslator(&translator);
    // The extra parentheses keep the comma in the braces from splitting the macro's arguments.
    QCOMPARE(names, (QStringList{"<V>", "<% Un>"}));
}

// One choice object is used throughout while the general section changes under it, which shows
// that factors are not cached.
void TstVtl15CpsEventUnitChoice::referencesFollowGeneral()
{
    FakeGeneralAnalyzer analyzer;
    Vtl15CpsGeneral general;
    general.setAnalyzer(&analyzer);
    general.setNominalVoltage(230);
    general.setClampsType(5);
    const Vtl15CpsEventUnitChoice choice(&general);

    QCOMPARE(choice.unitOptions(0).at(0).factor(), 230.0);
    QCOMPARE(choice.unitOptions(0).at(0).toDisplay(-10), 207.0);
    general.setNominalVoltage(120);
    QCOMPARE(choice.unitOptions(0).at(0).factor(), 120.0);
    // Without a neutral the analyzer records phase-to-phase voltages.
    general.setMainsType(4);
    // Code 120 on mains without a neutral means 208 V between phases.
    QCOMPARE(choice.unitOptions(15).at(0).factor(), 208.0);

    QCOMPARE(choice.unitOptions(4).at(0).factor(), 50.0);
    QCOMPARE(choice.unitOptions(16).at(0).factor(), 100.0);
    general.currentTransducer().setChecked(true);
    general.currentTransducer().setPrimary(1000);
    general.currentTransducer().setSecondary(5);
    // The 100 A of clamps 5 are scaled by the transducer ratio 1000 / 5 = 200, giving 20000 A on
    // the primary side.
    QCOMPARE(choice.unitOptions(16).at(0).factor(), 20000.0);

    // At DC there is no nominal frequency: the option converts nothing.
    general.setNominalFrequency(2);
    QVERIFY(std::isnan(choice.unitOptions(4).at(0).toDisplay(1.0)));
}

// Slots run from 0 to 18. The pairs 6 and 128, 8 and 129, 12 and 240, and 13 and 241 share one
// slot each. -1 means that the measure has no unit to choose; 205, 209, 239 and 242 probe the
// edges of the ranges 206 to 208 and 240 to 241.
void TstVtl15CpsEventUnitChoice::unitSlots_data()
{
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("slot");
    const int rows[][2] = {{0, 0},    {4, 1},    {5, 2},   {6, 3},    {128, 3}, {7, 4},   {8, 5},
                           {129, 5},  {12, 6},   {240, 6}, {13, 7},   {241, 7}, {14, 8},  {15, 9},
                           {16, 10},  {29, 11},  {30, 12}, {33, 13},  {34, 14}, {46, 15}, {206, 16},
                           {207, 17}, {208, 18}, {1, -1},  {255, -1}, {3, -1},  {9, -1},  {205, -1},
                           {209, -1}, {239, -1}, {242, -1}};
    for (const auto& row : rows)
        QTest::newRow(qPrintable(QString::number(row[0]))) << row[0] << row[1];
}

void TstVtl15CpsEventUnitChoice::unitSlots()
{
    QFETCH(int, measure);
    QFETCH(int, slot);
    QCOMPARE(Vtl15CpsEventUnitChoice::unitSlot(quint8(measure)), slot);
}

// Reading and writing the index of such a measure each warn once, so the message is announced
// twice. The write is dropped without a signal.
void TstVtl15CpsEventUnitChoice::measureWithoutSlot()
{
    Vtl15CpsEventUnitChoice choice;
    QSignalSpy spy(&choice, SIGNAL(signalDataChanged()));
    QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 1");
    QCOMPARE(choice.unitIndex(1), -1);
    QTest::ignoreMessage(QtWarningMsg, "Invalid measure type 1");
    choice.setUnitIndex(1, 2);
    QCOMPARE(spy.count(), 0);
    QVERIFY(choice.unitOptions(1).isEmpty());
    // Without a general section the reference options carry no factor.
    QVERIFY(std::isnan(choice.unitOptions(0).at(0).factor()));
}

// Writing the same index twice signals once. Indexes are kept by slot, so 2 written for measure 6
// is read for 128.
void TstVtl15CpsEventUnitChoice::setUnitIndexSignals()
{
    Vtl15CpsEventUnitChoice choice;
    QSignalSpy spy(&choice, SIGNAL(signalDataChanged()));
    QCOMPARE(choice.unitIndex(6), 0);
    choice.setUnitIndex(6, 2);
    choice.setUnitIndex(6, 2);
    QCOMPARE(spy.count(), 1);
    // Budeanu and IEEE 1459 reactive power share one slot.
    QCOMPARE(choice.unitIndex(128), 2);
    // Not checked against the option list.
    choice.setUnitIndex(0, 7);
    // Measure 0 offers two units, yet 7 is stored and returned. Whoever uses the index must check
    // it against the list first.
    QCOMPARE(choice.unitIndex(0), 7);
    QCOMPARE(spy.count(), 2);

    Vtl15CpsEventUnitChoice copy;
    QSignalSpy copySpy(&copy, SIGNAL(signalDataChanged()));
    copy = choice;
    QCOMPARE(copySpy.count(), 0);
    QCOMPARE(copy.unitIndex(128), 2);
    QCOMPARE(copy.unitIndex(0), 7);
    // Measure 5 has a slot of its own that was not written, so it still holds the default 0.
    QCOMPARE(copy.unitIndex(5), 0);
}

VTL_TEST_MAIN_CORE(TstVtl15CpsEventUnitChoice)
#include "tst_vtl15cpseventunitchoice.moc"
