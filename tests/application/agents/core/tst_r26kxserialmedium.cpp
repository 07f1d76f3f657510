// ctest-labels: integration
// ctest-links: vtl_simulator vtl_models_catalogue
// The R26Kx RS-232 link of the program's own store, with the serial medium the user configured
// in the media presenter reaching its scan through the start-up lookup, against the simulated
// analyzer on a pseudo-terminal (its line: 115200 baud, no parity, one stop bit, hardware flow):
// a medium switched off or without the analyzer's port is not scanned, and every combination of
// the configured line settings is asked "OU", also from a scan off the presenter's thread. The
// settings remembered for a port in the media settings are tried first; settings that worked are
// remembered there and stored in the program configuration file.
#include "ConnectionFilter.h"
#include "ModelModules.h"
#include "SerialMediumLookup.h"
#include "SerialMediumSource.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "UserFiles.h"
#include "UserFolders.h"
#include "Vtl15CagConfigurationTracker.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagPresenterMedia.h"
#include "Vtl15CctR26kxSerial.h"
#include "Vtl15CmdR26kxSerial.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>

#include <memory>

using namespace Vtl15;

namespace {

// Given both to the simulated analyzer and to the module lookup in rs232Link(), so the link under
// test and the analyzer it meets are of one model.
const QString kModule = QStringLiteral("OQT-R26Kx");
// Bounds the scan on the worker thread only; a scan on the test's own thread blocks until it
// returns.
constexpr int kScanTimeoutMs = 20000;

// The simulator counts telegrams by number, so the two-letter command names used in the checks are
// translated here first.
int code(const char* letters)
{
    return Vtl::SimFault::r26CommandNumber(QByteArray(letters));
}

// Yields an empty array when the file can't be opened, so a missing file and an empty one compare
// equal.
QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The scan's combinations: two baud rates by two parities, one stop bit, hardware flow; only
// 115200 baud without parity is the simulated analyzer's line.
void configureMedium(const QString& port, bool tryOthers)
{
    // This is the presenter's shared document, not a copy: what is set here stays for the rows and
    // tests that follow, so a test sets the values it depends on itself.
    Vtl15CpdSerial& serial = Vtl15CagPresenterMedia::instance()->media()->serial();
    serial.setActive(true);
    serial.setTryOthers(tryOthers);
    serial.setPorts({port});
    serial.setBaudRates({QSerialPort::Baud9600, QSerialPort::Baud115200});
    // With the baud rate varying fastest, the order is 9600/even, 115200/even, 9600/none,
    // 115200/none. The line that works comes fourth, so a scan with nothing remembered asks four
    // questions before it succeeds.
    serial.setParities({QSerialPort::EvenParity, QSerialPort::NoParity});
    serial.setStopBits({QSerialPort::OneStop});
    serial.setFlowControls({QSerialPort::HardwareControl});
}

} // namespace

class TstR26kxSerialMedium : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        const QString registry = m_folder.filePath(QStringLiteral("ports"));
        // Must name the same file as the simulator's registryFile below; this is how the program's
        // side learns of the pseudo-terminal.
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = registry;
        options.analyzerState = 1;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("280123");
        // Replaces the default list, so a scan can find one analyzer at most.
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        QVERIFY(installProgramModels(false));
        // Connects the scan to the media presenter. Without it the medium set up in the tests
        // would not reach the link; cleanupTestCase() takes the connection away again.
        installSerialMediumLookup();
        // The configuration file the remembered settings are stored in.
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->saveUserSettings(), Status_Ok);
    }

    // Qt Test calls this before each data row as well as each test. An entry remembered by one
    // successful scan would otherwise be tried first in the next row, giving one question where
    // four are expected.
    void init()
    {
        Vtl15CagPresenterMedia::instance()->media()->serialPort() = Vtl15CpdSerialPort();
    }

    void cleanupTestCase()
    {
        // The lookup and the port memory are set for the whole process, so both are reset before
        // the simulator goes. This also runs when initTestCase() failed, hence the null check on
        // the simulator.
        setSerialMediumSource(nullptr);
        setSerialPortMemory(SerialPortMemory());
        if (m_simulator)
            m_simulator->stop();
    }

    // The column "found" serves twice: it is the number of analyzers returned and also the number
    // of "OV" telegrams, while "portQuestions" counts the "OU" telegrams.
    void scanTakesTheConfiguredMedium_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<bool>("analyzerPort");
        QTest::addColumn<bool>("fromWorker");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("portQuestions");
        QTest::newRow("medium off") << false << true << false << 0 << 0;
        QTest::newRow("another port") << true << false << false << 0 << 0;
        // Two baud rates by two parities; only 115200 without parity is the analyzer's.
        QTest::newRow("analyzer's port") << true << true << false << 1 << 4;
        // Expects the same numbers as the row before it: the thread a scan runs on must not change
        // which combinations are tried.
        QTest::newRow("scan off the presenter's thread") << true << true << true << 1 << 4;
    }

    void scanTakesTheConfiguredMedium()
    {
        QFETCH(bool, active);
        QFETCH(bool, analyzerPort);
        QFETCH(bool, fromWorker);
        QFETCH(int, found);
        QFETCH(int, portQuestions);
        Vtl15CpdSerial& serial = Vtl15CagPresenterMedia::instance()->media()->serial();
        serial.setActive(active);
        serial.setPorts({analyzerPort ? m_simulator->endpoint()
                                      : m_folder.filePath(QStringLiteral("ttyNone"))});
        serial.setBaudRates({QSerialPort::Baud9600, QSerialPort::Baud115200});
        serial.setParities({QSerialPort::EvenParity, QSerialPort::NoParity});
        serial.setStopBits({QSerialPort::OneStop});
        serial.setFlowControls({QSerialPort::HardwareControl});

        Vtl15CctR26kxSerial* link = rs232Link();
        QVERIFY(link);
        // The simulator's counter runs on through all rows, so each row compares differences.
        // After a row with four questions the next one starts at 4 or more, not at 0.
        const int questionsBefore = m_simulator->counter()->count(code("OU"));
        const int identitiesBefore = m_simulator->counter()->count(code("OV"));
        std::vector<std::unique_ptr<Vtl15Imd>> analyzers;
        if (fromWorker) {
            // The lambda fills the local vector by reference, so the vector may be read only after
            // the thread has finished. The waiting macro keeps this thread's events running
            // meanwhile, which a plain QThread::wait() would not.
            std::unique_ptr<QThread> worker(
                QThread::create([link, &analyzers] { analyzers = link->analyzers(); }));
            worker->start();
            QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), kScanTimeoutMs);
        } else {
            analyzers = link->analyzers();
        }
        QCOMPARE(int(analyzers.size()), found);
        QCOMPARE(m_simulator->counter()->count(code("OU")) - questionsBefore, portQuestions);
        // "OV" goes out only on a line that answered "OU": four combinations with one match make
        // four "OU" and one "OV".
        QCOMPARE(m_simulator->counter()->count(code("OV")) - identitiesBefore, found);
        // The checks below take the first analyzer, and front() of an empty vector is undefined.
        if (found == 0)
            return;
        // The scan hands out base-class pointers; the line settings can be read only from the
        // serial type.
        const auto* analyzer = dynamic_cast<const Vtl15CmdR26kxSerial*>(analyzers.front().get());
        QVERIFY(analyzer);
        QCOMPARE(analyzer->serial(), QStringLiteral("280123"));
        QCOMPARE(analyzer->settings().baudRate(), QSerialPort::Baud115200);
        QCOMPARE(analyzer->settings().parity(), QSerialPort::NoParity);
        // No data bits are configured above; 8 is what the scan's combinations carry by
        // themselves.
        QCOMPARE(analyzer->settings().dataBits(), QSerialPort::Data8);
        QVERIFY(link->accepts(*analyzer));
    }

    // Remembered settings that still work find the analyzer with one question and count for the
    // port's whole share; failing ones give way to the others only with "try others" on; the
    // settings found are remembered and stored, those of an analyzer the user did not ask for
    // are not.
    void rememberedSettingsComeFirst_data()
    {
        // A baud rate of 0 means that nothing is remembered for the analyzer's port; the parity
        // column is then unused.
        QTest::addColumn<int>("rememberedBaud");
        QTest::addColumn<int>("rememberedParity");
        QTest::addColumn<bool>("tryOthers");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("found");
        QTest::addColumn<int>("portQuestions");
        QTest::addColumn<QList<float>>("progress");
        QTest::addColumn<bool>("stored");
        // Four combinations share the port's progress evenly, 1/4 each. The fractions are exact in
        // a float, so the lists can be compared for equality.
        const QList<float> combinations{0.25f, 0.5f, 0.75f, 1.0f};
        // One question is enough and the progress jumps straight to 1. Nothing is stored, because
        // the remembered entry is already the right one.
        QTest::newRow("remembered settings work")
            << int(QSerialPort::Baud115200) << int(QSerialPort::NoParity) << false << QString() << 1
            << 1 << QList<float>{1.0f} << false;
        QTest::newRow("remembered settings fail, others off")
            << int(QSerialPort::Baud9600) << int(QSerialPort::EvenParity) << false << QString() << 0
            << 1 << QList<float>{1.0f} << false;
        // Five questions are the remembered 9600/even first, then all four combinations, among
        // them 9600/even again. The failed first attempt reports no progress of its own, so there
        // are still four steps.
        QTest::newRow("remembered settings fail, others on")
            << int(QSerialPort::Baud9600) << int(QSerialPort::EvenParity) << true << QString() << 1
            << 5 << combinations << true;
        // "Try others" is off here too, yet all combinations are asked: the switch matters only
        // when the port has a remembered entry.
        QTest::newRow("nothing remembered")
            << 0 << 0 << false << QString() << 1 << 4 << combinations << true;
        // The analyzer answers on the fourth combination, but its serial number is not the one in
        // the filter. It is neither returned nor stored, and the last step to 1 is not reported.
        QTest::newRow("another analyzer asked for")
            << 0 << 0 << true << QStringLiteral("280999") << 0 << 4
            << QList<float>{0.25f, 0.5f, 0.75f} << false;
    }

    void rememberedSettingsComeFirst()
    {
        QFETCH(int, rememberedBaud);
        QFETCH(int, rememberedParity);
        QFETCH(bool, tryOthers);
        QFETCH(QString, filter);
        QFETCH(int, found);
        QFETCH(int, portQuestions);
        QFETCH(QList<float>, progress);
        QFETCH(bool, stored);
        const QString port = m_simulator->endpoint();
        configureMedium(port, tryOthers);
        Vtl15CpdSerialPort& remembered = Vtl15CagPresenterMedia::instance()->media()->serialPort();
        // An entry for a port that is not scanned, with values unlike the analyzer's line, shows
        // that storing one port's settings leaves the others alone.
        const Vtl15CpdSerialPortItem other(m_folder.filePath(QStringLiteral("ttyOther")),
                                           QSerialPort::Baud9600, QSerialPort::OddParity,
                                           QSerialPort::NoFlowControl, QSerialPort::TwoStop);
        remembered.add(other);
        if (rememberedBaud != 0)
            remembered.add(Vtl15CpdSerialPortItem(
                port, QSerialPort::BaudRate(rememberedBaud), QSerialPort::Parity(rememberedParity),
                QSerialPort::HardwareControl, QSerialPort::OneStop));
        const QList<Vtl15CpdSerialPortItem> before = remembered.items();
        const QString file = writableUserConfigurationFile(QStringLiteral("DefaultUser"));
        // Saving first puts the entries set up above into the file, so that a later difference can
        // only come from the scan.
        QCOMPARE(Vtl15CagConfigurationTracker::instance()->saveSerialPortSettings(), Status_Ok);
        const QByteArray fileBefore = contentOf(file);
        // The filter applies to the whole process. It is cleared right after the scan and before
        // the first comparison, since a failing QCOMPARE returns at once and would leave it set
        // for the next row.
        setScanConnectionFilter(filter);

        Vtl15CctR26kxSerial* link = rs232Link();
        QVERIFY(link);
        QList<float> reported;
        // Without a context object the lambda runs directly in the emitting thread, here this one,
        // so the list is complete when analyzers() returns. It refers to a local, and the link
        // outlives this function, so it must be disconnected.
        const QMetaObject::Connection spy =
            connect(link, &Vtl15Ict::signalScanningProgress,
                    [&reported](float value, Vtl15Ict*) { reported << value; });
        const int questionsBefore = m_simulator->counter()->count(code("OU"));
        const int identitiesBefore = m_simulator->counter()->count(code("OV"));
        const std::vector<std::unique_ptr<Vtl15Imd>> analyzers = link->analyzers();
        disconnect(spy);
        setScanConnectionFilter(QString());

        QCOMPARE(int(analyzers.size()), found);
        QCOMPARE(m_simulator->counter()->count(code("OU")) - questionsBefore, portQuestions);
        QCOMPARE(reported, progress);
        Vtl15CpdSerialPortItem kept;
        if (!stored) {
            QCOMPARE(remembered.items(), before);
            QCOMPARE(contentOf(file), fileBefore);
            return;
        }
        QCOMPARE(m_simulator->counter()->count(code("OV")) - identitiesBefore, found);
        // The analyzer's line replaced or joined the port's entry; the other port's stays.
        QCOMPARE(remembered.count(), 2);
        // The other port was added first and keeps index 0. With a failed remembered entry the
        // count was 2 and stays 2; with nothing remembered it grows from 1 to 2.
        QCOMPARE(remembered.item(0), other);
        QVERIFY(remembered.find(port, kept));
        QCOMPARE(kept,
                 Vtl15CpdSerialPortItem(port, QSerialPort::Baud115200, QSerialPort::NoParity,
                                        QSerialPort::HardwareControl, QSerialPort::OneStop));
        const QByteArray fileAfter = contentOf(file);
        QVERIFY(fileAfter != fileBefore);
        // Finding the port's name alone would prove little, as a remembered entry had already put
        // it into the file before the scan; the content must differ too.
        QVERIFY(fileAfter.contains(port.toUtf8()));
    }

    // Combinations nest stop bits, parity, flow control and baud rate, the baud rate fastest.
    void combinationsInScanOrder()
    {
        Vtl15CpdSerial serial;
        serial.setBaudRates({QSerialPort::Baud9600, QSerialPort::Baud115200});
        serial.setParities({QSerialPort::EvenParity, QSerialPort::NoParity});
        serial.setStopBits({QSerialPort::OneStop, QSerialPort::TwoStop});
        serial.setFlowControls({QSerialPort::NoFlowControl});
        const QList<Vtl15CmtsSettings> all = serialScanCombinations(serial);
        // Two stop bits by two parities by one flow control by two baud rates make 8. The index is
        // 4 times the stop-bit index plus 2 times the parity index plus the baud index.
        QCOMPARE(all.size(), 8);
        QCOMPARE(all.at(0).baudRate(), QSerialPort::Baud9600);
        QCOMPARE(all.at(1).baudRate(), QSerialPort::Baud115200);
        QCOMPARE(all.at(1).parity(), QSerialPort::EvenParity);
        QCOMPARE(all.at(2).parity(), QSerialPort::NoParity);
        QCOMPARE(all.at(3).stopBits(), QSerialPort::OneStop);
        QCOMPARE(all.at(4).stopBits(), QSerialPort::TwoStop);
        for (const Vtl15CmtsSettings& settings : all)
            QCOMPARE(settings.dataBits(), QSerialPort::Data8);
        // The combinations are a product of the lists, so one empty list leaves none at all.
        serial.setFlowControls({});
        QVERIFY(serialScanCombinations(serial).isEmpty());
    }

    // A scan may try the medium's ports and lists with 8 data bits; given more data-bit values
    // they vary slowest, and every combination carries the packet size and delay.
    void permissibleSettingsOfTheMedium()
    {
        Vtl15CpdSerial serial;
        serial.setPorts({QStringLiteral("ttyA"), QStringLiteral("ttyB")});
        serial.setBaudRates({QSerialPort::Baud9600, QSerialPort::Baud115200});
        serial.setParities({QSerialPort::EvenParity});
        serial.setStopBits({QSerialPort::OneStop});
        serial.setFlowControls({QSerialPort::NoFlowControl});
        Vtl15CmtsPermissibleSettings permissible = serialPermissibleSettings(serial);
        QCOMPARE(permissible.portNameList(), serial.ports());
        QCOMPARE(permissible.dataBitsList(), QList<QSerialPort::DataBits>{QSerialPort::Data8});
        QVERIFY(!permissible.isIncomplete());

        permissible.setDataBitsList({QSerialPort::Data7, QSerialPort::Data8});
        permissible.setPacketsize(64);
        const QList<Vtl15CmtsSettings> all = serialScanCombinations(permissible);
        // Two data-bit values by two baud rates make 4. The two ports are not multiplied in; the
        // port list is kept apart from the combinations.
        QCOMPARE(all.size(), 4);
        QCOMPARE(all.at(0).dataBits(), QSerialPort::Data7);
        QCOMPARE(all.at(1).baudRate(), QSerialPort::Baud115200);
        // The order is 7 bits/9600, 7/115200, 8/9600, 8/115200, so the data bits change at index
        // 2, where the baud rate starts over.
        QCOMPARE(all.at(2).dataBits(), QSerialPort::Data8);
        QCOMPARE(all.at(2).baudRate(), QSerialPort::Baud9600);
        for (const Vtl15CmtsSettings& settings : all)
            QCOMPARE(settings.packetSize(), 64);
    }

private:
    // Walks from the module through its communicator to the store's links and takes the first of
    // the RS-232 type. Gives null when a step is missing, so callers verify the result; the link
    // stays the store's.
    static Vtl15CctR26kxSerial* rs232Link()
    {
        Vtl15IcgMainModule* main = Vtl15CagModuleFactory::instance()->moduleByName(kModule);
        if (!main || !main->communicator() || !main->communicator()->storage())
            return nullptr;
        for (Vtl15Ict* link : main->communicator()->storage()->transfers()) {
            if (auto* serial = qobject_cast<Vtl15CctR26kxSerial*>(link))
                return serial;
        }
        return nullptr;
    }

    // A member, so it is constructed before initTestCase() saves the user settings for the first
    // time, and as the first member it is destroyed last.
    VtlTest::TemporaryUserFolders m_userFolders;
    QTemporaryDir m_folder;
    // Declared after the folder, so it is destroyed before the folder that holds its registry
    // file.
    std::unique_ptr<Vtl::SimThread> m_simulator;
};

VTL_TEST_MAIN_CORE(TstR26kxSerialMedium)
#include "tst_r26kxserialmedium.moc"
