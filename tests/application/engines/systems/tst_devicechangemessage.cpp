/*
 * Feeds hand-built byte records to the broadcast parser and compares the resulting lists of
 * arrivals and removals, among them records that are cut short or of no interest. The comparison
 * of an earlier with a later look at ports and volumes is checked on its own with plain string
 * lists. The last case then runs the polling notifier on two local lists, which the test changes
 * between polls while the event loop turns.
 */
#include "DeviceChangeMessage.h"
#include "Vtl15CesPollingDeviceNotifier.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;
using N = Vtl15IesDeviceNotifier;

// Lets the list travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any namespace, hence the fully qualified type.
Q_DECLARE_METATYPE(QList<Vtl15::DeviceChange>)

namespace {

// Bytes 0 to 3 hold the record's size and bytes 4 to 7 its device type, both little-endian; the
// rest stays zero. The size must be at least 8 for both fields to fit.
QByteArray header(quint32 deviceType, int size)
{
    QByteArray bytes(size, '\0');
    qToLittleEndian<quint32>(quint32(size), bytes.data());
    qToLittleEndian<quint32>(deviceType, bytes.data() + 4);
    return bytes;
}

// The drive mask sits at offset 12, and bit n stands for the letter n places after A. 0x14 has
// bits 2 and 4 set, which gives C: and E:.
QByteArray volume(quint32 mask)
{
    QByteArray bytes = header(kVolumeDeviceType, 18);
    qToLittleEndian<quint32>(mask, bytes.data() + 12);
    return bytes;
}

// The name starts at offset 12 in UTF-16, two bytes to a unit. "COM5" makes 22 bytes: 12 before
// the name, 8 for it and 2 for the terminator, which the loop does not write because the buffer is
// already zero.
QByteArray port(const QString& name)
{
    QByteArray bytes = header(kPortDeviceType, 12 + 2 * (name.size() + 1));
    for (int i = 0; i < name.size(); ++i)
        qToLittleEndian<quint16>(name.at(i).unicode(), bytes.data() + 12 + 2 * i);
    return bytes;
}

} // namespace

// The device-change broadcasts read by a pure function, and the polling notifier of systems
// without them reporting what came and went.
class TstDeviceChangeMessage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VtlTest::prepareEnvironment(); }

    void parsesBroadcasts_data()
    {
        QTest::addColumn<quint32>("message");
        QTest::addColumn<quint32>("event");
        QTest::addColumn<QByteArray>("broadcast");
        QTest::addColumn<QList<DeviceChange>>("changes");
        QTest::newRow("volumes C: and E: arrive, C: first")
            << kDeviceChangeMessage << kDeviceArrivalEvent << volume(0x14)
            << QList<DeviceChange>{{N::Action_Arrival, N::Type_Volume, "C:"},
                                   {N::Action_Arrival, N::Type_Volume, "E:"}};
        QTest::newRow("drive Z: removed")
            << kDeviceChangeMessage << kDeviceRemoveCompleteEvent << volume(1u << 25)
            << QList<DeviceChange>{{N::Action_Removal, N::Type_Volume, "Z:"}};
        QTest::newRow("port removed")
            << kDeviceChangeMessage << kDeviceRemoveCompleteEvent << port("COM5")
            << QList<DeviceChange>{{N::Action_Removal, N::Type_Port, "COM5"}};
        // In this row and the next two the record itself could be read, so the empty list must
        // come from the event or the message number.
        QTest::newRow("query for removal")
            << kDeviceChangeMessage << quint32(0x8001) << port("COM5") << QList<DeviceChange>();
        QTest::newRow("configuration change")
            << kDeviceChangeMessage << quint32(0x0018) << volume(0x4) << QList<DeviceChange>();
        QTest::newRow("other message")
            << quint32(0x0010) << kDeviceArrivalEvent << volume(0x4) << QList<DeviceChange>();
        QTest::newRow("other device type") << kDeviceChangeMessage << kDeviceArrivalEvent
                                           << header(5, 32) << QList<DeviceChange>();
        // Cutting at 14 leaves two of the four mask bytes, and the set bit of 0x4 is in the first
        // of them. Reading what is left would report C:, so the length has to be checked first.
        // The size field still says 18.
        QTest::newRow("volume record cut short") << kDeviceChangeMessage << kDeviceArrivalEvent
                                                 << volume(0x4).left(14) << QList<DeviceChange>();
        QTest::newRow("header cut short") << kDeviceChangeMessage << kDeviceArrivalEvent
                                          << volume(0x4).left(8) << QList<DeviceChange>();
        // The full record has 24 bytes; the cut leaves 12 and three UTF-16 units. The name then
        // ends where the data ends, not where the size field says.
        QTest::newRow("port name without terminator")
            << kDeviceChangeMessage << kDeviceArrivalEvent << port("COM12").left(12 + 6)
            << QList<DeviceChange>{{N::Action_Arrival, N::Type_Port, "COM"}};
    }
    void parsesBroadcasts()
    {
        QFETCH(quint32, message);
        QFETCH(quint32, event);
        QFETCH(QByteArray, broadcast);
        QFETCH(QList<DeviceChange>, changes);
        QCOMPARE(parseDeviceChangeMessage(message, event, broadcast), changes);
    }

    // The arguments are the earlier and later ports, then the earlier and later volumes. Entries
    // in both looks are left out, and port changes come before volume changes.
    void diffsLooks()
    {
        const QList<DeviceChange> changes = deviceChanges(
            {"/dev/ttyACM0", "/dev/pts/7"}, {"/dev/ttyACM0"}, {"/"}, {"/", "/media/card"});
        QCOMPARE(changes,
                 (QList<DeviceChange>{{N::Action_Removal, N::Type_Port, "/dev/pts/7"},
                                      {N::Action_Arrival, N::Type_Volume, "/media/card"}}));
        QVERIFY(deviceChanges({"a"}, {"a"}, {"b"}, {"b"}).isEmpty());
    }

    // The switch to mass storage as the polling notifier sees it: the port goes, the card comes.
    void pollingReportsSwitch()
    {
        // The sources capture both lists by reference, so changing a list changes what the next
        // poll sees. They are declared before the notifier and so outlive it.
        QStringList ports{"/dev/pts/7"};
        QStringList volumes{"/"};
        Vtl15CesPollingDeviceNotifier notifier;
        notifier.setPortsSource([&ports] { return ports; });
        notifier.setVolumesSource([&volumes] { return volumes; });
        QSignalSpy spy(&notifier, &Vtl15IesDeviceNotifier::signalDeviceChanged);
        QVERIFY(notifier.enable());
        // Anything enable() has queued runs now, while the lists still hold their first values.
        QCoreApplication::processEvents();
        ports.clear();
        volumes << "/tmp/card";
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(spy.at(0).at(0).value<N::Action>(), N::Action_Removal);
        QCOMPARE(spy.at(0).at(1).value<N::Type>(), N::Type_Port);
        QCOMPARE(spy.at(1).at(2).toString(), QStringLiteral("/tmp/card"));
        QVERIFY(notifier.disable());
        QCoreApplication::processEvents();
        // If polling went on after disable(), the loss of "/" and "/tmp/card" would add two
        // removals and bring the count to 4.
        volumes.clear();
        // A check that nothing happens: a watch of several polls.
        QTest::qWait(3 * Vtl15CesPollingDeviceNotifier::kPollIntervalMs);
        QCOMPARE(spy.count(), 2);
    }
};

VTL_TEST_MAIN_CORE(TstDeviceChangeMessage)
#include "tst_devicechangemessage.moc"
