// A simulator of its own codes its live answers as the analyzer it plays: the R57 line sends the
// reduced quadrant set from the firmware that introduced it, every other model the full one.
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
        QTest::newRow("R57 current") << "OQT-R57"
                                     << "" << true;
        QTest::newRow("HQZ-R57 current") << "HQZ-R57"
                                         << "" << true;
        QTest::newRow("R57 before the reduced set") << "OQT-R57"
                                                    << "1.20" << false;
        QTest::newRow("R57 compared as numbers") << "OQT-R57"
                                                 << "1.100" << true;
        QTest::newRow("R69P") << "OQT-R69P"
                              << "" << false;
        QTest::newRow("R35") << "OQT-R35"
                             << "" << false;
    }

    void answersOfThePlayedAnalyzer()
    {
        QFETCH(QString, model);
        QFETCH(QString, firmware);
        QFETCH(bool, reduced);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.firmwareVersion = firmware;
        QCOMPARE(Vtl::playsReducedQuadrantSet(identity), reduced);
        QVERIFY(!Vtl::playsExtendedHarmonicSet(identity));
        Vtl::installPlayedLiveFeatures(identity);
        QCOMPARE(Vtl15::R35LiveFeatures::reducedQuadrantSet(), reduced);
        QVERIFY(!Vtl15::R35LiveFeatures::extendedHarmonicSet());
    }
};

QTEST_GUILESS_MAIN(TstSimLiveFeatures)
#include "tst_simlivefeatures.moc"
