#include "Vtl15CesSerialEnumerator.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtSerialPort/QSerialPortInfo>

using Vtl15::Vtl15CesSerialEnumerator;

class TstVtl15CesSerialEnumerator : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;

    // The names of the folder's devices as absolute paths; other names are kept.
    QStringList inFolder(const QStringList& names) const
    {
        QStringList paths;
        for (const QString& name : names)
            paths << (name.isEmpty() ? name : m_folder.filePath(name));
        return paths;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        // Stand-ins of device files: a listed port, two pseudo-terminals and a link to the port.
        for (const char* name : {"ttyS4", "pts7", "pts9"}) {
            QFile device(m_folder.filePath(QLatin1String(name)));
            QVERIFY(device.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(m_folder.filePath(QStringLiteral("ttyS4")),
                            m_folder.filePath(QStringLiteral("by-id"))));
    }

    void cleanup()
    {
        Vtl15CesSerialEnumerator::setPortLister({});
        qunsetenv("VTL_SERIAL_PORTS");
    }

    void systemListInItsOrder()
    {
        QStringList expected;
        for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
            expected << info.portName();
        QCOMPARE(Vtl15CesSerialEnumerator::ports(), expected);

        // The configured devices follow the system's ports.
        qputenv("VTL_SERIAL_PORTS", m_folder.filePath(QStringLiteral("pts7")).toUtf8());
        expected << m_folder.filePath(QStringLiteral("pts7"));
        QCOMPARE(Vtl15CesSerialEnumerator::ports(), expected);
    }

    void installedListerReplacesTheSystemList()
    {
        Vtl15CesSerialEnumerator::setPortLister([] { return QStringList{"pts/3", "pts/1"}; });
        QCOMPARE(Vtl15CesSerialEnumerator::ports(), (QStringList{"pts/3", "pts/1"}));

        Vtl15CesSerialEnumerator::setPortLister([] { return QStringList(); });
        QVERIFY(Vtl15CesSerialEnumerator::ports().isEmpty());
    }

    // The devices the environment names come after the listed ports, in their order, while they
    // exist, and each device once: a second name of a port (a link to it) is not a second port.
    void configuredDevicesFollowTheListedPorts_data()
    {
        QTest::addColumn<QStringList>("configured");
        QTest::addColumn<QStringList>("offered");
        QTest::newRow("nothing configured") << QStringList() << QStringList();
        QTest::newRow("two pseudo-terminals")
            << QStringList{"pts9", "pts7"} << QStringList{"pts9", "pts7"};
        QTest::newRow("a device that is gone")
            << QStringList{"pts0", "pts7"} << QStringList{"pts7"};
        QTest::newRow("named twice")
            << QStringList{"pts7", "pts9", "pts7"} << QStringList{"pts7", "pts9"};
        QTest::newRow("the listed port again")
            << QStringList{"ttyS4", "pts7"} << QStringList{"pts7"};
        QTest::newRow("a link to the listed port")
            << QStringList{"by-id", "pts9"} << QStringList{"pts9"};
        QTest::newRow("empty entries") << QStringList{"", "pts9", ""} << QStringList{"pts9"};
    }
    void configuredDevicesFollowTheListedPorts()
    {
        QFETCH(QStringList, configured);
        QFETCH(QStringList, offered);
        const QString listed = m_folder.filePath(QStringLiteral("ttyS4"));
        Vtl15CesSerialEnumerator::setPortLister([listed] { return QStringList{"COM1", listed}; });
        qputenv("VTL_SERIAL_PORTS", inFolder(configured).join(QDir::listSeparator()).toUtf8());
        QCOMPARE(Vtl15CesSerialEnumerator::ports(),
                 QStringList({"COM1", listed}) + inFolder(offered));
    }

    // The value is read on every call: a simulated analyzer's line named after the program
    // started is found, and one that is gone is no longer offered.
    void configuredDevicesAreReadAnew()
    {
        const QString device = m_folder.filePath(QStringLiteral("pts-late"));
        qputenv("VTL_SERIAL_PORTS", device.toUtf8());
        QVERIFY(Vtl15CesSerialEnumerator::configuredDevices().isEmpty());
        QFile file(device);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(Vtl15CesSerialEnumerator::configuredDevices(), QStringList{device});
        QVERIFY(file.remove());
        QVERIFY(Vtl15CesSerialEnumerator::configuredDevices().isEmpty());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CesSerialEnumerator)
#include "tst_vtl15cesserialenumerator.moc"
