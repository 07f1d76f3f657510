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
    const auto interval = [&](int key) { return float(norm.timeInterval().timeInterval(key)); };
    const auto plus = [&](int key) { return float(norm.tolerances().tolerance(key, 0)); };
    const auto minus = [&](int key) { return float(norm.tolerances().tolerance(key, 1)); };
    Vtl15CmsR26En50160 record;
    record.setTolerance(0, Vtl15CmsR26Tolerance(interval(1), plus(1), minus(1)));
    record.setTolerance(1, Vtl15CmsR26Tolerance(0.0f, plus(0), minus(0)));
    record.setTolerance(2, Vtl15CmsR26Tolerance(interval(5), plus(5), minus(5)));
    record.setTolerance(3, Vtl15CmsR26Tolerance(0.0f, plus(4), minus(4)));
    for (int index = 4; index < 8; ++index)
        record.setTolerance(index,
                            Vtl15CmsR26Tolerance(interval(index + 3), plus(index + 3), 0.0f));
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
        const Norm source = builtIn(QStringLiteral("en50160_lv_default.xml"));
        const Norm fallback = builtIn(kDefaultNorm);
        Vtl15CmsR26En50160 record = recordOf(source);
        QVector<float> limits = record.harmonicsLimits();
        limits[23] = 5.0f;
        limits[24] = 6.0f;
        QVERIFY(record.setHarmonicsLimits(limits));

        Norm norm;
        norm.setTanPhi(0.9);
        norm.setFifteenMinutesPowerRegistration(false);
        QCOMPARE(Vtl15CasR26En50160().read(norm, record, kDefaultNorm), Status_Ok);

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
        for (int order = 2; order <= 24; ++order)
            QCOMPARE(float(norm.tolerances().harmonicTolerance(order, kHarmonicsTable)),
                     float(source.tolerances().harmonicTolerance(order, kHarmonicsTable)));
        QCOMPARE(norm.tolerances().harmonicTolerance(25, kHarmonicsTable), 5.0);
        QVERIFY(norm.tolerances().harmonicTolerance(25, kHarmonicsTable)
                != source.tolerances().harmonicTolerance(25, kHarmonicsTable));

        QVERIFY(norm.fifteenMinutesPowerRegistration());
        QVERIFY(norm.fifteenMinutesTanPhiRegistration());
        QCOMPARE(norm.tanPhi(), 0.4);
        QCOMPARE(norm.timeInterval().timeInterval(13), fallback.timeInterval().timeInterval(13));
        for (int index = 0; index < 5; ++index)
            QCOMPARE(norm.tolerances().controlSignalTolerance(index),
                     fallback.tolerances().controlSignalTolerance(index));
    }

    // Without its built-in norm the conversion is refused as a whole.
    void missingBuiltInNormChangesNothing()
    {
        Norm norm;
        norm.setTanPhi(0.9);
        Vtl15CmsR26En50160 record = recordOf(builtIn(kDefaultNorm));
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
