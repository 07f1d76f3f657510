#include "VtlTest.h"

#include "FakeRecordingAnalyzer.h"
#include "Vtl15CpsChoice.h"
#include "Vtl15CpsGeneral.h"
#include "Vtl15CpsMenu.h"
#include "Vtl15CpsRange.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

// Choice lists, page menu and fixed ranges of a measurement point.
class TstVtl15CpsChoice : public QObject
{
    Q_OBJECT

private slots:
    void nominalVoltages_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<int>("frequency");
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<int>>("expected");
        const QList<int> ac{64, 110, 115, 120, 127, 133, 220, 230, 240, 254, 265, 277, 290, 346,
                            400, 462};
        QTest::newRow("type 9, 50 Hz") << 9 << 0 << 3 << (QList<int>{58} + ac + QList<int>{480});
        QTest::newRow("type 9, DC") << 9 << 2 << 12 << QList<int>{24, 48, 72, 120, 220};
        QTest::newRow("type 5, mains 5") << 5 << 0 << 5 << ac;
        QTest::newRow("type 5, mains 3") << 5 << 1 << 3 << (ac + QList<int>{480});
    }

    void nominalVoltages()
    {
        QFETCH(int, analyzerType);
        QFETCH(int, frequency);
        QFETCH(int, mains);
        QFETCH(QList<int>, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.type = analyzerType;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setNominalFrequency(quint8(frequency));
        general.setMainsType(quint8(mains));
        const Vtl15CpsChoice choice(&general);
        const QList<int> voltages = choice.nominalVoltages();
        QCOMPARE(voltages, expected);
        QCOMPARE(voltages.count(277), voltages.isEmpty() || frequency == 2 ? 0 : 1);
    }

    void nominalFrequencies_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<QList<quint8>>("expected");
        QTest::newRow("type 5") << 5 << QList<quint8>{0, 1};
        QTest::newRow("type 9") << 9 << QList<quint8>{0, 1, 2};
        QTest::newRow("type 16") << 16 << QList<quint8>{0, 1, 2};
    }

    void nominalFrequencies()
    {
        QFETCH(int, analyzerType);
        QFETCH(QList<quint8>, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.type = analyzerType;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        QCOMPARE(Vtl15CpsChoice(&general).nominalFrequencies(), expected);
    }

    void shortAveragingTimes_data()
    {
        QTest::addColumn<int>("averaging");
        QTest::addColumn<QList<quint8>>("expected");
        QTest::newRow("1 s") << 4 << QList<quint8>{1, 2, 3};
        QTest::newRow("half period") << 1 << QList<quint8>{1};
        QTest::newRow("5 s") << 6 << QList<quint8>{1, 2, 3, 4, 5};
        QTest::newRow("5 min") << 12 << QList<quint8>{1, 2, 3, 4, 5, 6};
    }

    void shortAveragingTimes()
    {
        QFETCH(int, averaging);
        QFETCH(QList<quint8>, expected);
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setAveragingTime(quint8(averaging));
        QCOMPARE(Vtl15CpsChoice(&general).shortAveragingTimes(), expected);
    }

    void clampsTypes_data()
    {
        QTest::addColumn<int>("mains");
        QTest::addColumn<QList<quint8>>("offered");
        QTest::addColumn<QList<quint8>>("expected");
        QTest::newRow("wye") << 3 << QList<quint8>{1, 2} << QList<quint8>{0, 1, 2};
        QTest::newRow("model offers none once") << 3 << QList<quint8>{0, 1} << QList<quint8>{0, 1};
        QTest::newRow("mains 6 needs clamps") << 6 << QList<quint8>{0, 1, 2}
                                              << QList<quint8>{1, 2};
    }

    void clampsTypes()
    {
        QFETCH(int, mains);
        QFETCH(QList<quint8>, offered);
        QFETCH(QList<quint8>, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.clamps = offered;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setMainsType(quint8(mains));
        QCOMPARE(int(general.mainsType()), mains);
        QCOMPARE(Vtl15CpsChoice(&general).clampsTypes(), expected);
    }

    void modelListsAndSilence()
    {
        FakeRecordingAnalyzer analyzer;
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        Vtl15CpsChoice choice(&general);
        QSignalSpy spy(&choice, &Vtl15Ipg::signalDataChanged);
        QCOMPARE(choice.mainsTypes(), QList<quint8>());
        choice.setRecordingCapabilities(&analyzer);
        QCOMPARE(choice.mainsTypes(), (QList<quint8>{1, 2, 3}));
        QCOMPARE(choice.averagingTimes(), (QList<quint8>{1, 3, 4, 12}));
        QCOMPARE(choice.additionalAveragingTimes(), (QList<quint8>{4, 5}));
        QCOMPARE(choice.startModes(), (QList<quint8>{1, 2, 3}));
        QVERIFY(choice.norms().isEmpty());
        QCOMPARE(spy.count(), 0);
    }

    void menuItems_data()
    {
        QTest::addColumn<bool>("en50160");
        QTest::addColumn<int>("averaging");
        QTest::addColumn<bool>("pagesPermitted");
        QTest::addColumn<QList<bool>>("expected");
        QTest::newRow("plain recording")
            << false << 12 << false << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("half period")
            << false << 1 << false << QList<bool>{true, true, true, false, false, false};
        QTest::newRow("norm, pages permitted")
            << true << 12 << true << QList<bool>{true, true, true, true, true, true};
        QTest::newRow("norm, pages not permitted")
            << true << 12 << false << QList<bool>{true, false, false, false, false, false};
    }

    void menuItems()
    {
        QFETCH(bool, en50160);
        QFETCH(int, averaging);
        QFETCH(bool, pagesPermitted);
        QFETCH(QList<bool>, expected);
        FakeRecordingAnalyzer analyzer;
        analyzer.pagesWithNorm = QVector<bool>(6, pagesPermitted).toList();
        Vtl15CpsGeneral general;
        general.setAnalyzer(&analyzer);
        general.setEn50160(en50160);
        general.setAveragingTime(quint8(averaging));
        Vtl15CpsMenu menu(&general);
        menu.setRecordingCapabilities(&analyzer);
        for (int item = 0; item < expected.size(); ++item)
            QCOMPARE(menu.isItemEnabled(item), expected.at(item));
    }

    void menuRejectsUnknownItem()
    {
        Vtl15CpsGeneral general;
        const Vtl15CpsMenu menu(&general);
        QTest::ignoreMessage(QtWarningMsg, "invalid item");
        QVERIFY(!menu.isItemEnabled(6));
        QTest::ignoreMessage(QtWarningMsg, "invalid item");
        QVERIFY(!menu.isItemEnabled(-1));
    }

    void ranges()
    {
        const Vtl15CpsRange range;
        QCOMPARE(range.hysteresisRange(), DiscreteRange(0, 10, 0.5));
        QCOMPARE(range.voltageTransducerPrimaryRange(), DiscreteRange(1, 1000000, 1));
        QCOMPARE(range.voltageTransducerSecondaryRange(), DiscreteRange(1, 1000000, 1));
        QCOMPARE(range.voltageTransducerRatioRange(), DiscreteRange(0.01, 1000000, 1));
        QCOMPARE(range.currentTransducerPrimaryRange(), DiscreteRange(1, 100000, 1));
        QCOMPARE(range.currentTransducerSecondaryRange(), DiscreteRange(1, 100000, 1));
        QCOMPARE(range.currentTransducerRatioRange(), DiscreteRange(0.01, 100000, 1));
        QCOMPARE(range.minimumCurrentRange(), DiscreteRange(0, 0.5, 0.01));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CpsChoice)
#include "tst_vtl15cpschoice.moc"
