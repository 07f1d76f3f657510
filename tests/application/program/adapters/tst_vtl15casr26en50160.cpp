/*
 * Checks the conversion of an analyzer's EN 50160 record into a norm. The record supplies time
 * intervals, tolerances, harmonic limits and event thresholds, and a built-in norm named by the
 * caller supplies the rest. One test passes the limits of a real norm through a record and
 * compares the two norms; another uses made-up values that reveal which field each one came from.
 * The last makes sure that a failed load of the built-in norm leaves the target as it was.
 */
#include "VtlTest.h"

#include "Norm.h"
#include "NormData.h"
#include "NormParameters.h"
#include "NormTracker.h"
#include "Vtl15CasR26En50160.h"
#include "Vtl15CmsR26En50160.h"

#include <QtCore/QRegularExpression>

using namespace Vtl15;

namespace {

const QString kDefaultNorm = QStringLiteral("en50160_lv_pl.xml");
constexpr int kHarmonicsTable = Norms::NormParameters::HarmonicsPartial;

// Gives a default Norm when the file cannot be loaded, without reporting the failure to the
// caller.
Norm builtIn(const QString& fileName)
{
    Norms::NormData data;
    if (NormTracker::loadBuiltInNorm(fileName, data) != Status_Ok)
        return Norm();
    return Norm(data);
}

// An analyzer record holding the limits of a built-in norm, as the analyzer would keep them.
Vtl15CmsR26En50160 recordOf(const Norm& norm)
{
    // Tolerances are stored under a key and a sign, where 0 is the upper limit and 1 the lower.
    // The casts are needed because the norm works in double and the record in float.
    const auto interval = [&](int key) { return float(norm.timeInterval().timeInterval(key)); };
    const auto plus = [&](int key) { return float(norm.tolerances().tolerance(key, 0)); };
    const auto minus = [&](int key) { return float(norm.tolerances().tolerance(key, 1)); };
    Vtl15CmsR26En50160 record;
    // The record's slots do not follow the norm's keys: slots 0, 1, 2 and 3 belong to keys 1, 0, 5
    // and 4. Slots 1 and 3 get no time, as the conversion tests look for none under keys 0 and 4.
    record.setTolerance(0, Vtl15CmsR26Tolerance(interval(1), plus(1), minus(1)));
    record.setTolerance(1, Vtl15CmsR26Tolerance(0.0f, plus(0), minus(0)));
    record.setTolerance(2, Vtl15CmsR26Tolerance(interval(5), plus(5), minus(5)));
    record.setTolerance(3, Vtl15CmsR26Tolerance(0.0f, plus(4), minus(4)));
    // Slots 4 to 7 belong to keys 7 to 10, hence the + 3; they have no lower limit.
    for (int index = 4; index < 8; ++index)
        record.setTolerance(index,
                            Vtl15CmsR26Tolerance(interval(index + 3), plus(index + 3), 0.0f));
    // Starts with order 2, so an order is found at index order - 2, and the list holds 49 values.
    QVector<float> limits;
    // The norm's table ends with order 25; the analyzer keeps orders up to 50.
    for (int order = 2; order <= 50; ++order)
        limits.append(order <= 25
                          ? float(norm.tolerances().harmonicTolerance(order, kHarmonicsTable))
                          : 0.0f);
    record.setHarmonicsLimits(limits);
    record.setHarmonicsTimeLimit(interval(12));
    record.setSupertensionTolerance(float(norm.events().threshold(0)));
    record.setFallTolerance(float(norm.events().threshold(1)));
    record.setPowerFailureTolerance(float(norm.events().threshold(2)));
    record.setLongShortPowerFailureThreshold(180);
    return record;
}

} // namespace

class TstVtl15CasR26En50160 : public QObject
{
    Q_OBJECT

private slots:
    // Every limit the analyzer keeps reaches its place in the norm; the rest comes from the
    // built-in norm the caller names.
    void readsRecordIntoNorm()
    {
        // A different norm from the fallback, so that limits taken from the record can be told
        // from those of the built-in norm.
        const Norm source = builtIn(QStringLiteral("en50160_lv_default.xml"));
        const Norm fallback = builtIn(kDefaultNorm);
        Vtl15CmsR26En50160 record = recordOf(source);
        QVector<float> limits = record.harmonicsLimits();
        // Index 23 is order 25, the last one the norm takes, and index 24 is order 26. A
        // conversion that is off by one would put 6.0 where 5.0 is expected.
        limits[23] = 5.0f;
        limits[24] = 6.0f;
        QVERIFY(record.setHarmonicsLimits(limits));

        Norm norm;
        // Both values differ from the ones expected after the read, so the later checks show that
        // the built-in norm replaced them.
        norm.setTanPhi(0.9);
        norm.setFifteenMinutesPowerRegistration(false);
        QCOMPARE(Vtl15CasR26En50160().read(norm, record, kDefaultNorm), Status_Ok);

        // Compared as float because the values passed through the record's float fields.
        for (int key : {1, 5, 7, 8, 9, 10, 12})
            QCOMPARE(float(norm.timeInterval().timeInterval(key)),
                     float(source.timeInterval().timeInterval(key)));
        for (int key : {0, 1, 4, 5, 7, 8, 9, 10})
            QCOMPARE(float(norm.tolerances().tolerance(key, 0)),
                     float(source.tolerances().tolerance(key, 0)));
        for (int key : {0, 1, 4, 5})
            QCOMPARE(float(norm.tolerances().tolerance(key, 1)),
                     float(source.tolerances().tolerance(key, 1)));
        for (int type : {0, 1, 2})
            QCOMPARE(float(norm.events().threshold(type)), float(source.events().threshold(type)));
        QCOMPARE(norm.events().interruptionThreshold(), 180.0);
        // Stops at 24, since order 25 was changed above and is checked on its own.
        for (int order = 2; order <= 24; ++order)
            QCOMPARE(float(norm.tolerances().harmonicTolerance(order, kHarmonicsTable)),
                     float(source.tolerances().harmonicTolerance(order, kHarmonicsTable)));
        QCOMPARE(norm.tolerances().harmonicTolerance(25, kHarmonicsTable), 5.0);
        // Makes sure the source did not already hold 5.0, in which case the check before it would
        // prove nothing.
        QVERIFY(norm.tolerances().harmonicTolerance(25, kHarmonicsTable)
                != source.tolerances().harmonicTolerance(25, kHarmonicsTable));

        QVERIFY(norm.fifteenMinutesPowerRegistration());
        QVERIFY(norm.fifteenMinutesTanPhiRegistration());
        QCOMPARE(norm.tanPhi(), 0.4);
        // Interval 13 and the control signal tolerances have no field filled in the record, so
        // they must equal those of the fallback.
        QCOMPARE(norm.timeInterval().timeInterval(13), fallback.timeInterval().timeInterval(13));
        for (int index = 0; index < 5; ++index)
            QCOMPARE(norm.tolerances().controlSignalTolerance(index),
                     fallback.tolerances().controlSignalTolerance(index));
    }

    void placesEachRecordValue_data()
    {
        QTest::addColumn<QString>("part");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("sign");
        QTest::addColumn<double>("expected");
        // T1 to T8 of the record hold Time 10 i + 1, Positive i + 0.2 and Negative -(i + 0.3)
        // for i = 1 to 8, so that every value names the field it came from (and lies within
        // what the norm takes).
        const QList<QPair<int, double>> intervals{{1, 11.0}, {5, 31.0},  {7, 51.0}, {8, 61.0},
                                                  {9, 71.0}, {10, 81.0}, {12, 7.5}};
        // The number tells the origin: key 5 expects 31.0 = 10 * 3 + 1, so it comes from T3. Key
        // 12 is the exception, with 7.5 from the harmonics time limit.
        for (const auto& row : intervals)
            QTest::addRow("interval %d", row.first)
                << QStringLiteral("interval") << row.first << 0 << row.second;
        // The digit before the point names the source, so 2.2 under key 0 comes from T2 and 1.2
        // under key 1 from T1.
        const QList<QPair<int, double>> plus{{0, 2.2}, {1, 1.2}, {4, 4.2}, {5, 3.2},
                                             {7, 5.2}, {8, 6.2}, {9, 7.2}, {10, 8.2}};
        for (const auto& row : plus)
            QTest::addRow("tolerance %d plus", row.first)
                << QStringLiteral("tolerance") << row.first << 0 << row.second;
        const QList<QPair<int, double>> minus{{0, -2.3}, {1, -1.3}, {4, -4.3}, {5, -3.3}};
        for (const auto& row : minus)
            QTest::addRow("tolerance %d minus", row.first)
                << QStringLiteral("tolerance") << row.first << 1 << row.second;
        // T5 to T8 give no Negative, and orders above 25 are not taken: a new norm's values stay.
        const Norm fresh;
        for (int key : {7, 8, 9, 10})
            QTest::addRow("tolerance %d minus kept", key)
                << QStringLiteral("tolerance") << key << 1 << fresh.tolerances().tolerance(key, 1);
        QTest::newRow("order 26 kept") << QStringLiteral("harmonic") << 26 << 0
                                       << fresh.tolerances().harmonicTolerance(26, kHarmonicsTable);
        QTest::newRow("swell") << QStringLiteral("event") << 0 << 0 << 12.0;
        QTest::newRow("dip") << QStringLiteral("event") << 1 << 0 << -10.0;
        QTest::newRow("interruption") << QStringLiteral("event") << 2 << 0 << -99.0;
        // The limit of an order is order / 10 + 0.1, so order 2 gives 0.3 and order 25 gives 2.6.
        QTest::newRow("order 2") << QStringLiteral("harmonic") << 2 << 0 << 0.3;
        QTest::newRow("order 25") << QStringLiteral("harmonic") << 25 << 0 << 2.6;
    }

    // Each value of the record at the key and sign the conversion gives it, worked by hand.
    void placesEachRecordValue()
    {
        QFETCH(QString, part);
        QFETCH(int, key);
        QFETCH(int, sign);
        QFETCH(double, expected);
        Vtl15CmsR26En50160 record;
        // T numbers count from 1 and slots from 0: T3 goes to slot 2 with 31, 3.2 and -3.3.
        for (int i = 1; i <= 8; ++i)
            record.setTolerance(
                i - 1, Vtl15CmsR26Tolerance(float(10 * i + 1), float(i + 0.2), float(-(i + 0.3))));
        record.setHarmonicsTimeLimit(7.5f);
        record.setSupertensionTolerance(12.0f);
        record.setFallTolerance(-10.0f);
        record.setPowerFailureTolerance(-99.0f);
        QVector<float> limits;
        for (int order = 2; order <= 50; ++order)
            limits.append(float(order / 10.0 + 0.1));
        QVERIFY(record.setHarmonicsLimits(limits));

        Norm norm;
        QCOMPARE(Vtl15CasR26En50160().read(norm, record, kDefaultNorm), Status_Ok);
        // The sign is used by the tolerance rows alone; a part that matches none of the names is
        // taken as a harmonic order.
        double actual = 0.0;
        if (part == QStringLiteral("interval"))
            actual = norm.timeInterval().timeInterval(key);
        else if (part == QStringLiteral("tolerance"))
            actual = norm.tolerances().tolerance(key, sign);
        else if (part == QStringLiteral("event"))
            actual = norm.events().threshold(key);
        else
            actual = norm.tolerances().harmonicTolerance(key, kHarmonicsTable);
        // Values such as 2.2 have no exact binary form and were rounded to float in the record, so
        // both sides are brought to float before comparing.
        QCOMPARE(float(actual), float(expected));
    }

    // Without its built-in norm the conversion is refused as a whole.
    void missingBuiltInNormChangesNothing()
    {
        Norm norm;
        norm.setTanPhi(0.9);
        Vtl15CmsR26En50160 record = recordOf(builtIn(kDefaultNorm));
        // The final checks watch one value that the built-in norm would supply, tan phi, and one
        // that the record would supply, this threshold, so a conversion that stopped halfway would
        // show on either side.
        record.setLongShortPowerFailureThreshold(120);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't open norm file:"));
        QVERIFY(Vtl15CasR26En50160().read(norm, record, QStringLiteral("missing.xml"))
                != Status_Ok);
        QCOMPARE(norm.tanPhi(), 0.9);
        QCOMPARE(norm.events().interruptionThreshold(), Norm().events().interruptionThreshold());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CasR26En50160)
#include "tst_vtl15casr26en50160.moc"
