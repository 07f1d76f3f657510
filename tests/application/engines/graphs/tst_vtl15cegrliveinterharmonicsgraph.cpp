/*
 * Tests the live interharmonics graph against a live model that is installed for the length of
 * each test; the graph finds it there without being handed it. The tests write values or user
 * settings into the model, pass a list of keys to setValueTypes and, where bars matter, call
 * updateData before reading the plot models. A key's position in that list is the index of its
 * waveform and its plot model. Names and colours are checked through static calls that need no
 * graph.
 */
#include "LiveGraphModel.h"
#include "Vtl15CegrLiveInterharmonicsGraph2d.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15Cpl.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <cmath>
#include <limits>

using namespace Vtl15;

namespace {

using Graph = Vtl15CegrLiveInterharmonicsGraph2d;

constexpr quint8 kVoltageL1 = 0;
constexpr quint8 kVoltageL3 = 2;
constexpr quint8 kCurrentL1 = 7;
constexpr qint32 kAverage = 130;
constexpr int kOrders = 51;

Vtl15CmgValueType valueType(quint8 measureType, quint8 channel, bool flagged = false)
{
    return Vtl15CmgValueType(measureType, channel, kAverage, -1, flagged);
}

Vtl15CmgValueTypeWithUnit key(quint8 measureType, quint8 channel)
{
    return Vtl15CmgValueTypeWithUnit(valueType(measureType, channel), undefinedAveraging, 0);
}

// Fills the list up to 51 values with 1.0, so a test names just the first orders and the bars
// after them have height 1.
QVector<float> orders(std::initializer_list<float> first)
{
    QVector<float> values(first);
    while (values.size() < kOrders)
        values.append(1.0f);
    return values;
}

int penWidth(bool)
{
    return 1;
}

} // namespace

class TestVtl15CegrLiveInterharmonicsGraph : public QObject
{
    Q_OBJECT

    Vtl15Cpl m_live;

private slots:
    // Runs before each test and each data row. m_live is shared by the whole class, so the L1
    // settings go back to their defaults here; otherwise infoChangesGoToUserSettings would leave
    // its magenta voltage colour behind. Measured values are not reset, so a test that reads bars
    // has to set its own first.
    void init()
    {
        m_live.interharmonics().setCurrentWire(Wire_L1);
        m_live.interharmonics().user(Wire_L1) = Vtl15CplInterharmonicsUser();
        LiveGraphModel::install(&m_live);
    }
    // Uninstalls the model, so that its pointer does not stay behind once m_live is gone.
    void cleanup() { LiveGraphModel::install(nullptr); }

    void namesAndColours_data()
    {
        QTest::addColumn<Vtl15CmgValueType>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        const Vtl15CplInterharmonicsUser defaults;
        QTest::newRow("U") << valueType(MTVoltageInterharmonics, kVoltageL1) << "U"
                           << defaults.color(0);
        // The flag leaves the voltage name alone but adds an asterisk to the current's in the next
        // row; it changes neither colour.
        QTest::newRow("U flagged")
            << valueType(MTVoltageInterharmonics, kVoltageL1, true) << "U" << defaults.color(0);
        QTest::newRow("I flagged")
            << valueType(MTCurrentInterharmonics, kCurrentL1, true) << "I*" << defaults.color(1);
        // A type that is not an interharmonic gives an empty name and an invalid colour, not a
        // default one.
        QTest::newRow("harmonics") << valueType(MTVoltageHarmonics, kVoltageL1) << "" << QColor();
    }
    void namesAndColours()
    {
        QFETCH(Vtl15CmgValueType, type);
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(Vtl15CegrLiveInterharmonicsGraph::waveformName(type), name);
        QCOMPARE(Vtl15CegrLiveInterharmonicsGraph::waveformColor(type), colour);
    }

    // Bars of both series from their own wire's values, as magnitudes; an unknown series is
    // still a waveform, without values.
    void updateData()
    {
        Vtl15CplInterharmonicsData& l3 = m_live.interharmonics().data(Wire_L3);
        l3.setVoltageValues(orders({-4.0f, 2.0f}));
        m_live.interharmonics().data(Wire_L1).setCurrentValues(orders({0.5f, -0.25f}));
        Graph graph(penWidth);
        // The visibility of an unknown series is read at index 0.
        QTest::ignoreMessage(QtWarningMsg, "invalid value type 15");
        // Index 0 is the voltage of L3, index 1 the current of L1. With two wires, a graph that
        // read the current wire (L1) for both series would fail.
        graph.setValueTypes({key(MTVoltageInterharmonics, kVoltageL3),
                             key(MTCurrentInterharmonics, kCurrentL1),
                             key(MTVoltageHarmonics, kVoltageL1)});
        QCOMPARE(graph.waveformCount(), 3u);
        graph.updateData();
        const auto& voltage = graph.plotModels().at(0)->bars();
        const auto& current = graph.plotModels().at(1)->bars();
        QCOMPARE(voltage.size(), kOrders);
        QCOMPARE(voltage.at(0).upper.y, 4.0);
        QCOMPARE(voltage.at(1).upper.y, 2.0);
        QCOMPARE(current.at(1).upper.y, 0.25);
        QCOMPARE(current.at(1).lower.y, 0.0);
        QVERIFY(graph.plotModels().at(2)->bars().isEmpty());
        QCOMPARE(graph.waveform(2)->draw(), graph.barDraw());
    }

    // Unlike the powers of the harmonics, a lone missing first value is not drawn as 0.
    void loneMissingFirstValueStaysMissing()
    {
        // Just the first value is NaN, the rest are 1.0, so the second bar shows that the gap
        // stays in its own place.
        m_live.interharmonics().data(Wire_L1).setVoltageValues(
            orders({std::numeric_limits<float>::quiet_NaN()}));
        Graph graph(penWidth);
        graph.setValueTypes({key(MTVoltageInterharmonics, kVoltageL1)});
        graph.updateData();
        const auto& voltage = graph.plotModels().at(0)->bars();
        QCOMPARE(voltage.size(), kOrders);
        QVERIFY(std::isnan(voltage.at(0).lower.y)); // a missing bar, not a bar of 0
        QCOMPARE(voltage.at(1).upper.y, 1.0);
    }

    // Visibility is the shown wire's; changes go back there, the colour without a signal of
    // its own, and the graph announces nothing.
    void infoChangesGoToUserSettings()
    {
        Vtl15CplInterharmonicsUser& user = m_live.interharmonics().user(Wire_L1);
        // Set before the graph exists: setValueTypes has to take over the stored visibility, here
        // a shown voltage and a hidden current.
        user.setVisible(false, Vtl15CplInterharmonicsUser::Index_Current);
        Graph graph(penWidth);
        graph.setValueTypes(
            {key(MTVoltageInterharmonics, kVoltageL1), key(MTCurrentInterharmonics, kCurrentL1)});
        QVERIFY(graph.waveform(0)->waveformInfo()->isVisible());
        QVERIFY(!graph.waveform(1)->waveformInfo()->isVisible());

        // Created after the setup, so the count starts at 0 and leaves out the setVisible call
        // above.
        QSignalSpy config(&user, &Vtl15CplInterharmonicsUser::signalConfigChanged);
        QSignalSpy infoChanged(&graph, &Vtl15CegrGraph::signalWaveformInfoChanged);
        graph.waveform(0)->waveformInfo()->setColor(QColor(Qt::magenta));
        QCOMPARE(user.color(Vtl15CplInterharmonicsUser::Index_Voltage), QColor(Qt::magenta));
        QCOMPARE(config.count(), 0);
        graph.waveform(1)->waveformInfo()->setVisible(true);
        QVERIFY(user.isVisible(Vtl15CplInterharmonicsUser::Index_Current));
        QCOMPARE(config.count(), 1);
        QCOMPARE(infoChanged.count(), 0);
    }

    void renames()
    {
        Graph graph(penWidth);
        graph.setValueTypes({key(MTCurrentInterharmonics, kCurrentL1)});
        // A name set by hand does not last: updateWaveformNames derives it again from the value
        // type, and the unflagged current gives "I" without an asterisk.
        graph.waveform(0)->waveformInfo()->setName(QStringLiteral("old"));
        graph.updateWaveformNames();
        QCOMPARE(graph.waveform(0)->waveformInfo()->name(), QString("I"));
    }
};

VTL_TEST_MAIN(TestVtl15CegrLiveInterharmonicsGraph)
#include "tst_vtl15cegrliveinterharmonicsgraph.moc"
