// The code mappings of the events evaluation: phases of the channels (the bare L2 channel with
// the total), the kinds of the voltage-event sources, the polyphase sources, the installation
// channel and the sources that count as polyphase on a three-phase mains.

#include "EventSourceMapping.h"

#include "VtlTest.h"

#include <QtTest/QtTest>

#include <stdexcept>

using namespace Reports;

class TstEventSourceMapping : public QObject
{
    Q_OBJECT

private slots:
    void channels()
    {
        const QList<QPair<int, int>> rows = {{0, 0},  {4, 0},  {7, 0}, {11, 0}, {1, 1},
                                             {5, 1},  {12, 1}, {2, 2}, {6, 2},  {9, 2},
                                             {13, 2}, {8, 3},  {14, 3}};
        for (const auto& row : rows)
            QCOMPARE(channelToPhase(quint8(row.first)), row.second);
        for (int refused : {3, 10, 15}) {
            try {
                channelToPhase(quint8(refused));
                QFAIL("no exception");
            } catch (const std::runtime_error& error) {
                QCOMPARE(QString::fromLatin1(error.what()),
                         QStringLiteral("MeasureChannel not handled in "
                                        "ReportsAdapter::channelToPhase: %1")
                             .arg(refused));
            }
        }
    }

    void sources()
    {
        QCOMPARE(measureSourceToEventType(1), 1);
        QCOMPARE(measureSourceToEventType(2), 0);
        QCOMPARE(measureSourceToEventType(3), 4);
        QCOMPARE(measureSourceToEventType(202), 0);
        QCOMPARE(measureSourceToEventType(235), 4);
        QVERIFY_EXCEPTION_THROWN(measureSourceToEventType(4), std::runtime_error);
        QVERIFY(isPolyphaseSource(107));
        QVERIFY(isPolyphaseSource(233));
        QVERIFY(!isPolyphaseSource(41));
        QCOMPARE(voltageEventSources().size(), 27);
        QCOMPARE(voltageEventSources().at(8), 233);
        QCOMPARE(voltageEventSources().at(9), 2);
        // On a three-phase mains a per-phase dip counts as a polyphase one.
        QCOMPARE(mappedEventSource(41, 3), 105);
        QCOMPARE(mappedEventSource(139, 3), 171);
        // The second and third per-phase triples cross: 73 counts as 201, 137 as 169.
        QCOMPARE(mappedEventSource(73, 3), 201);
        QCOMPARE(mappedEventSource(75, 4), 203);
        QCOMPARE(mappedEventSource(137, 3), 169);
        QCOMPARE(mappedEventSource(73, 2), 73);
        QCOMPARE(mappedEventSource(41, 1), 41);
        QCOMPARE(mappedEventSource(1, 3), 1);
    }

    void installation()
    {
        QCOMPARE(installationChannel(1), quint8(7));
        QCOMPARE(installationChannel(14), quint8(7));
        QCOMPARE(installationChannel(2), quint8(14));
        QCOMPARE(installationChannel(16), quint8(14));
        QCOMPARE(installationChannel(13), quint8(255));
        QCOMPARE(installationChannel(0), quint8(255));
    }
};

VTL_TEST_MAIN_CORE(TstEventSourceMapping)
#include "tst_eventsourcemapping.moc"
