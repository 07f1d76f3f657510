/*
 * Checks the display settings of the live views: their defaults, which setters emit
 * signalConfigChanged, and what an index or code out of range gives back. The setters take the new
 * value first and the index last. Spies are created after the defaults are read, and the expected
 * counts add up over a test, so a call inserted in between shifts the later ones. Refused calls
 * must warn with the exact text registered beforehand and must not signal.
 */
#include "Vtl15CplHarmonicsUser.h"
#include "Vtl15CplInterharmonicsUser.h"
#include "Vtl15CplMeasurementsUser.h"
#include "Vtl15CplPhasorUser.h"
#include "Vtl15CplTimePlotUser.h"
#include "Vtl15CplWaveformsUser.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

// harmonicsDefaults_data has a QColor column, and QTest columns take only types known to the
// meta-type system.
Q_DECLARE_METATYPE(QColor)

namespace {

// Default alpha of the harmonics and interharmonics colours, about 69 percent of 255. The curve
// colours are opaque instead.
constexpr int kAlpha = 176;

} // namespace

// The user display settings of the live views.
class TstVtl15CplUser : public QObject
{
    Q_OBJECT

private slots:
    void curveDefaults()
    {
        // Channels 0 to 3 are the voltage wires in blue shades and 4 to 7 the current wires in red
        // shades, the order that liveChannelIndex produces.
        const QList<QColor> expected = {
            QColor(0, 0, 255), QColor(127, 127, 255), QColor(0, 0, 127), QColor(0, 0, 63),
            QColor(255, 0, 0), QColor(255, 127, 127), QColor(127, 0, 0), QColor(63, 0, 0)};
        const Vtl15CplWaveformsUser waveforms;
        const Vtl15CplTimePlotUser timePlot;
        // Both classes are read through their common base, so the waveforms and the time plot must
        // share one set of defaults.
        for (const Vtl15CplCurvesUser* user : {static_cast<const Vtl15CplCurvesUser*>(&waveforms),
                                               static_cast<const Vtl15CplCurvesUser*>(&timePlot)}) {
            for (int channel = 0; channel < expected.size(); ++channel) {
                QCOMPARE(user->color(channel), expected.at(channel));
                QCOMPARE(user->color(channel).alpha(), 255);
            }
            // Visibility and scale are indexed by kind, 0 for voltage and 1 for current, while
            // colours are indexed by channel.
            QVERIFY(user->isVisible(0) && user->isVisible(1));
            QCOMPARE(user->scale(0), 1);
            QCOMPARE(user->scale(1), 1);
            QCOMPARE(user->background(), QColor(Qt::white));
            QCOMPARE(user->grid(), QColor(Qt::black));
        }
    }

    // The channel is kind * 4 plus the position of the wire: I L2 gives 1 * 4 + 1 = 5 and I N
    // gives 4 + 3 = 7. PE with kind 0 falls back to channel 0, and an unknown kind gives 999,
    // which lies outside the eight colour channels.
    void curveChannelIndex_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("wire");
        QTest::addColumn<int>("channel");
        QTest::newRow("U L1") << 0 << int(Wire_L1) << 0;
        QTest::newRow("U N") << 0 << int(Wire_N) << 3;
        QTest::newRow("I L2") << 1 << int(Wire_L2) << 5;
        QTest::newRow("I N") << 1 << int(Wire_N) << 7;
        QTest::newRow("PE") << 0 << int(Wire_PE) << 0;
        QTest::newRow("kind 2") << 2 << int(Wire_L1) << 999;
    }

    void curveChannelIndex()
    {
        QFETCH(int, kind);
        QFETCH(int, wire);
        QFETCH(int, channel);
        QCOMPARE(liveChannelIndex(kind, Wire(wire)), channel);
    }

    void curveSettersSignalChangesAndRefuseBadIndexes()
    {
        Vtl15CplTimePlotUser user;
        QSignalSpy spy(&user, &Vtl15Ipg::signalConfigChanged);
        // Of these six calls the repeated colour is silent, so five signals remain. The scale
        // starts at 1, which makes writing 0 a change.
        user.setColor(QColor(1, 2, 3), 7);
        user.setColor(QColor(1, 2, 3), 7);
        user.setVisible(false, 1);
        user.setScale(0, 0);
        user.setBackground(QColor(Qt::gray));
        user.setGrid(QColor(Qt::gray));
        QCOMPARE(spy.count(), 5);

        QTest::ignoreMessage(QtWarningMsg, "colorIndex 8 out of index");
        user.setColor(QColor(Qt::red), 8);
        // The getter warns like the setter and returns an invalid QColor; visibility out of range
        // reads as false. Neither bad setter call signals, so the count is still 5.
        QTest::ignoreMessage(QtWarningMsg, "colorIndex 8 out of index");
        QVERIFY(!user.color(8).isValid());
        QTest::ignoreMessage(QtWarningMsg, "eIndex 2 out of index");
        user.setVisible(true, 2);
        QTest::ignoreMessage(QtWarningMsg, "eIndex -1 out of index");
        QVERIFY(!user.isVisible(-1));
        QCOMPARE(spy.count(), 5);

        Vtl15CplTimePlotUser copy;
        QSignalSpy copySpy(&copy, &Vtl15Ipg::signalConfigChanged);
        // The spy is already attached here, so a count of 0 shows that assignment copies the
        // values without reporting a change.
        copy = user;
        QCOMPARE(copy.color(7), QColor(1, 2, 3));
        QVERIFY(!copy.isVisible(1));
        QCOMPARE(copySpy.count(), 0);
    }

    void measurementsDefaults()
    {
        const Vtl15CplMeasurementsUser user;
        const QList<bool> visible = {true, true, true, false, true, false, false};
        const QList<QColor> colors = {QColor(0, 0, 255),   QColor(255, 0, 0),   QColor(255, 255, 0),
                                      QColor(255, 0, 255), QColor(127, 0, 255), QColor(0, 255, 0),
                                      QColor(0, 255, 255)};
        QCOMPARE(Vtl15CplMeasurementsUser::allIndexes.size(), 7);
        for (int i = 0; i < 7; ++i) {
            // Each entry equals its own position, so an entry of allIndexes can be used directly
            // as the index of visibility and colour.
            QCOMPARE(int(Vtl15CplMeasurementsUser::allIndexes.at(i)), i);
            QCOMPARE(user.isVisible(i), visible.at(i));
            QCOMPARE(user.color(i), colors.at(i));
        }
        // Seven groups exist, so 7 is the first index refused, and it yields an invalid colour.
        QTest::ignoreMessage(QtWarningMsg, "eIndex 7 out of index");
        QVERIFY(!user.color(7).isValid());
    }

    // Measure type and channel are both 255 in these keys, so the group index, carried in the
    // harmonic order, is what tells them apart.
    void measurementGroupKeysAreDistinct()
    {
        QSet<quint32> hashes;
        for (int i = 0; i < 7; ++i) {
            const Vtl15CmgValueTypeWithUnit key = measurementGroupValueType(i);
            QCOMPARE(quint8(key.valueType().measureType()), quint8(255));
            QCOMPARE(quint8(key.valueType().channel()), quint8(255));
            QCOMPARE(key.valueType().harmonicOrder(), qint8(i));
            QCOMPARE(key.averaging(), undefinedAveraging);
            // Equality alone would allow two keys to share a hash. The set has to end up with 7
            // entries, so no two hashes may collide.
            hashes.insert(key.hash());
            QVERIFY(key == measurementGroupValueType(i));
            // For the last group this builds a key for index 7, past the end; it too must differ
            // from its neighbour.
            QVERIFY(key != measurementGroupValueType(i + 1));
        }
        QCOMPARE(hashes.size(), 7);
    }

    void phasorRules()
    {
        Vtl15CplPhasorUser user;
        QCOMPARE(user.color(0), QColor(0, 0, 255));
        QCOMPARE(user.color(3), QColor(0, 255, 0));
        QCOMPARE(user.color(4), QColor(Qt::white));
        // The background has no storage of its own to the outside: it is colour 4, so setting that
        // colour also changes it.
        QCOMPARE(user.background(), user.color(4));
        QCOMPARE(user.angle(), 0u);
        QSignalSpy spy(&user, &Vtl15Ipg::signalConfigChanged);

        // The angle phasors need voltage and current.
        QVERIFY(user.isVisible(2));
        // Visibility of index 2 follows from the other two. Hiding the current hides it and
        // showing the current brings it back, without a signal for index 2 itself, so two calls
        // give two signals.
        user.setVisible(false, 1);
        QVERIFY(!user.isVisible(2));
        user.setVisible(true, 1);
        QVERIFY(user.isVisible(2));
        QCOMPARE(spy.count(), 2);

        // The angle is limited to 359 and not wrapped round, so 400 does not become 40. Writing
        // 359 afterwards is no change, and the count stays at 3.
        user.setAngle(400);
        QCOMPARE(user.angle(), 359u);
        user.setAngle(359);
        QCOMPARE(spy.count(), 3);
        user.setColor(QColor(Qt::gray), 4);
        QCOMPARE(user.background(), QColor(Qt::gray));
        QTest::ignoreMessage(QtWarningMsg, "colorIndex 5 out of index");
        user.setColor(QColor(Qt::red), 5);
        QCOMPARE(spy.count(), 4);
    }

    // Voltage and current map to the measure types 0 and 1. The angle and the type entry have no
    // measure type of their own and use 255.
    void phasorValueTypes_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("measureType");
        QTest::newRow("voltage") << 0 << 0;
        QTest::newRow("current") << 1 << 1;
        QTest::newRow("angle") << 2 << 255;
        QTest::newRow("type") << 3 << 255;
    }

    void phasorValueTypes()
    {
        QFETCH(int, index);
        QFETCH(int, measureType);
        const Vtl15CmgValueTypeWithUnit key = Vtl15CplPhasorUser::valueType(index);
        QCOMPARE(int(key.valueType().measureType()), measureType);
        QCOMPARE(int(key.valueType().channel()), 255);
        QCOMPARE(key.valueType().value(), Vtl15CmgValueType::kValueNone);
        // The index is stored as harmonic order, which keeps entries 2 and 3 distinct although
        // both have measure type 255.
        QCOMPARE(int(key.valueType().harmonicOrder()), index);
    }

    // Settings are looked up by measure type code, not by position, and the codes are neither
    // contiguous nor in order. The last two entries are the ones hidden by default.
    void harmonicsDefaults_data()
    {
        QTest::addColumn<int>("measureType");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QColor>("color");
        QTest::newRow("15 U") << 15 << true << QColor(0, 0, 255, kAlpha);
        QTest::newRow("16 I") << 16 << true << QColor(255, 0, 0, kAlpha);
        QTest::newRow("9 cos") << 9 << true << QColor(255, 255, 0, kAlpha);
        QTest::newRow("17 phi") << 17 << true << QColor(160, 0, 208, kAlpha);
        QTest::newRow("24 K") << 24 << true << QColor(0, 255, 0, kAlpha);
        QTest::newRow("18 P") << 18 << true << QColor(255, 0, 255, kAlpha);
        QTest::newRow("19 Q") << 19 << true << QColor(0, 255, 255, kAlpha);
        QTest::newRow("224 phi U") << 224 << false << QColor(255, 201, 14, kAlpha);
        QTest::newRow("225 phi I") << 225 << false << QColor(181, 230, 29, kAlpha);
    }

    void harmonicsDefaults()
    {
        QFETCH(int, measureType);
        QFETCH(bool, visible);
        QFETCH(QColor, color);
        const Vtl15CplHarmonicsUser user;
        QCOMPARE(user.isWireVisible(measureType), visible);
        QCOMPARE(user.wireColor(measureType), color);
        // By default the wire colour and the measure colour of a code are the same.
        QCOMPARE(user.measureColor(measureType), color);
    }

    void harmonicsSettersAndUnknownCodes()
    {
        Vtl15CplHarmonicsUser user;
        QVERIFY(!user.activity());
        QCOMPARE(user.unit(), int(Vtl15CplHarmonicsUser::Unit_Native));
        QCOMPARE(user.background(), QColor(Qt::white));
        QSignalSpy spy(&user, &Vtl15Ipg::signalConfigChanged);

        // Colour and visibility signal once each, as their repetitions change nothing. The seven
        // setters after them each move a value off its default, which gives 9.
        user.setWireColor(QColor(Qt::black), 18);
        user.setWireColor(QColor(Qt::black), 18);
        user.setWireVisible(true, 225);
        user.setWireVisible(true, 225);
        user.setActivity(true);
        user.setTableMode(1);
        user.setChartMode(1);
        user.setUnit(1);
        user.setMode3d(true);
        user.setFreeView(true);
        user.setScale(1, 8);
        QCOMPARE(spy.count(), 9);
        // Background and grid signal on every call.
        user.setBackground(user.background());
        user.setGrid(user.grid());
        QCOMPARE(spy.count(), 11);

        // The setter refuses the unknown code. The getter also warns but still returns a usable
        // colour, that of code 15.
        QTest::ignoreMessage(QtWarningMsg, "invalid measure type 30");
        user.setWireColor(QColor(Qt::red), 30);
        QTest::ignoreMessage(QtWarningMsg, "invalid measure type 30");
        QCOMPARE(user.wireColor(30), user.wireColor(15));
        // Scale indexes run from 0 to 8: 8 was accepted above and 9 is refused.
        QTest::ignoreMessage(QtWarningMsg, "eIndex 9 out of index");
        user.setScale(1, 9);
        QCOMPARE(spy.count(), 11);

        QCOMPARE(Vtl15CplHarmonicsUser::unitNames().value(Vtl15CplHarmonicsUser::Unit_Percentage),
                 QStringLiteral("Percentage"));
        // 75 is the value of QFont::Bold on the weight scale from 0 to 99.
        QCOMPARE(Vtl15CplHarmonicsUser::headerFont().weight(), 75);
    }

    void interharmonics()
    {
        Vtl15CplInterharmonicsUser user;
        QCOMPARE(user.color(0), QColor(0, 0, 255, kAlpha));
        QCOMPARE(user.color(1), QColor(255, 0, 0, kAlpha));
        QVERIFY(user.isVisible(0) && user.isVisible(1));
        QCOMPARE(user.grid(), QColor(Qt::black));
        QSignalSpy spy(&user, &Vtl15Ipg::signalConfigChanged);
        // The TID mode and the TID reference are one setting under two names. Setting the
        // reference to 1 afterwards is therefore silent, and the second signal comes from
        // setVisible.
        user.setTidMode(1);
        QCOMPARE(user.tidReference(), 1);
        user.setTidReference(1);
        user.setVisible(false, 0);
        QCOMPARE(spy.count(), 2);

        QCOMPARE(Vtl15CplInterharmonicsUser::valueTypeIndex(29), 0);
        QCOMPARE(Vtl15CplInterharmonicsUser::valueTypeIndex(30), 1);
        // An unknown code warns and falls back to index 0, so the result alone does not tell it
        // from code 29.
        QTest::ignoreMessage(QtWarningMsg, "invalid value type 15");
        QCOMPARE(Vtl15CplInterharmonicsUser::valueTypeIndex(15), 0);
    }
};

VTL_TEST_MAIN(TstVtl15CplUser)
#include "tst_vtl15cpluser.moc"
