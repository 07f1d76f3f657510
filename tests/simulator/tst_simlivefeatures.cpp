// A simulator of its own codes its live answers as the analyzer it plays: the R57 line sends the
// reduced quadrant set from the firmware that introduced it and, as Linux meters, the extended
// harmonic set; the other models the full quadrants and the standard harmonics.
#include "R35LiveFeatures.h"
#include "SimLiveFeatures.h"

#include <QtTest/QtTest>

class TstSimLiveFeatures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        Vtl15::R35LiveFeatures::setReducedQuadrantSetProvider(nullptr);
        Vtl15::R35LiveFeatures::setExtendedHarmonicSetProvider(nullptr);
    }

    void answersOfThePlayedAnalyzer_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("reduced");
        QTest::addColumn<bool>("extended");
        QTest::newRow("R57 current") << QStringLiteral("OQT-R57") << QString() << true << true;
        QTest::newRow("HQZ-R57 current") << QStringLiteral("HQZ-R57") << QString() << true << true;
        QTest::newRow("R57 before the reduced set")
            << QStringLiteral("OQT-R57") << QStringLiteral("1.20") << false << true;
        QTest::newRow("R57 compared as numbers")
            << QStringLiteral("OQT-R57") << QStringLiteral("1.100") << true << true;
        QTest::newRow("R69P") << QStringLiteral("OQT-R69P") << QString() << false << false;
        QTest::newRow("R35") << QStringLiteral("OQT-R35") << QString() << false << false;
    }

    void answersOfThePlayedAnalyzer()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(bool, reduced);
        QFETCH(bool, extended);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.firmwareVersion = firmware;
        Vtl::installPlayedLiveFeatures(identity);
        QCOMPARE(Vtl::playsReducedQuadrantSet(identity), reduced);
        QCOMPARE(Vtl::playsExtendedHarmonicSet(identity), extended);
        QCOMPARE(Vtl15::R35LiveFeatures::reducedQuadrantSet(), reduced);
        QCOMPARE(Vtl15::R35LiveFeatures::extendedHarmonicSet(), extended);
    }
};

QTEST_GUILESS_MAIN(TstSimLiveFeatures)
#include "tst_simlivefeatures.moc"
