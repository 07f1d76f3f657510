// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_simulator
// The R26 file operations against the simulated analyzer and its card on a pseudo-terminal: whole
// files put and got block by block, the current directory, windows the protocol cannot carry
// refused before anything is sent, and the choice of the radio write.

#include "R26TestLink.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CefR26FileOperations.h"
#include "Vtl15CmgVersion.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "VtlTest.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

// The simulated analyzer is set up with this PIN and the login sends it, so both sides have to use
// the same constant.
constexpr int kPin = 7;
// Window size handed to filePut and fileGet. The expected write counts and the refused window
// sizes below are worked out from it.
constexpr quint32 kBlockBytes = 4096;
const Vtl15CmsR26FileName kFile(QStringLiteral("TEST"), QStringLiteral("BIN"));

// The low byte of i * 7 repeats every 256 bytes, so i / 256 is added to make the pages differ:
// byte 0 is 0, byte 256 is 1 and byte 4096, the first of the second block, is 16. A block stored
// in the wrong place therefore shows up in a comparison.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 256) & 0xff);
    return bytes;
}

} // namespace

// One simulator, one link and one login serve all tests. Each test builds its own file operations
// object over that link, while the current directory, the stored file, the faults and the telegram
// counts outlive a test and are put back by init().
class TstVtl15CefR26FileOperations : public QObject
{
    Q_OBJECT

private slots:
    // The order matters: the simulator has to run before its endpoint can be opened, and the login
    // has to succeed before the tests send file operations over the link.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_folder.filePath(QStringLiteral("ports"));
        options.cardFolder = m_folder.filePath(QStringLiteral("card"));
        Vtl::SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R26");
        identity.serialNumber = QStringLiteral("260123");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        Vtl15CtcR26ConnectionBegin login;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        login.setPin(pin);
        QCOMPARE(m_link->process(&login), Status_Ok);
        // The host folder behind the simulated card. Tests look into it directly, so a stored file
        // can be checked without going through the protocol.
        m_card = options.cardFolder;
    }

    // The link is closed first because it is open on an endpoint that belongs to the simulator.
    void cleanupTestCase()
    {
        m_link.reset();
        m_simulator->stop();
    }

    // Qt Test runs this before every data row, so a row never sees the directory, file, faults or
    // counts left by the one before.
    void init()
    {
        m_simulator->faults()->clear();
        m_simulator->counter()->reset();
        Vtl15CefR26FileOperations files(m_link.get());
        QCOMPARE(files.currentDirectoryChange(0), Status_Ok);
        // The result is ignored on purpose: before the first put, and after tests that store
        // nothing, there is no file to remove.
        QFile::remove(QDir(m_card).filePath(QStringLiteral("POINT1/TEST.BIN")));
    }

    // A file of two whole blocks and a tail goes out as three writes and comes back the same.
    void putAndGet_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("writes");
        QTest::newRow("shorter than a block") << 100 << 1;
        // 2 * 4096 + 1808 = 10000 bytes, sent as windows of 4096, 4096 and 1808 bytes, hence three
        // writes.
        QTest::newRow("blocks and a tail") << int(2 * kBlockBytes + 1808) << 3;
    }

    // The stored file is compared on the host before it is read back. A round trip alone would
    // miss a put and a get that are wrong in the same way.
    void putAndGet()
    {
        QFETCH(int, size);
        QFETCH(int, writes);
        Vtl15CefR26FileOperations files(m_link.get());
        QCOMPARE(files.currentDirectoryChange(QStringLiteral("POINT1")), Status_Ok);
        QByteArray sent = pattern(size);
        // The buffer is passed unopened, as is the target below, so opening the device is left to
        // the file operation.
        QBuffer source(&sent);
        QCOMPARE(files.filePut(kFile, source, kBlockBytes), Status_Ok);
        QCOMPARE(count("FW"), writes);
        QFile stored(QDir(m_card).filePath(QStringLiteral("POINT1/TEST.BIN")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), sent);

        QByteArray received;
        QBuffer target(&received);
        QCOMPARE(files.fileGet(kFile, target, kBlockBytes), Status_Ok);
        QCOMPARE(received, sent);
    }

    // Starts from the root that init() selected. POINT2 lies directly below it, so identifier 1
    // has to lead back to "/".
    void currentDirectoryPrint()
    {
        Vtl15CefR26FileOperations files(m_link.get());
        QString path;
        QCOMPARE(files.currentDirectoryPrint(path), Status_Ok);
        QCOMPARE(path, QStringLiteral("/"));
        QCOMPARE(files.currentDirectoryChange(QStringLiteral("POINT2")), Status_Ok);
        QCOMPARE(files.currentDirectoryPrint(path), Status_Ok);
        QCOMPARE(path, QStringLiteral("/POINT2"));
        QCOMPARE(files.currentDirectoryChange(1), Status_Ok);
        QCOMPARE(files.currentDirectoryPrint(path), Status_Ok);
        QCOMPARE(path, QStringLiteral("/"));
    }

    // Begins in POINT3 so that the final "/" can only come from the change itself. The unknown
    // identifier 5 causes a warning, yet the call still reports Status_Ok.
    void unknownIdentifierGoesToTheRoot()
    {
        Vtl15CefR26FileOperations files(m_link.get());
        QCOMPARE(files.currentDirectoryChange(QStringLiteral("POINT3")), Status_Ok);
        QTest::ignoreMessage(QtWarningMsg, "identifier not supported: 5");
        QCOMPARE(files.currentDirectoryChange(5), Status_Ok);
        QString path;
        QCOMPARE(files.currentDirectoryPrint(path), Status_Ok);
        QCOMPARE(path, QStringLiteral("/"));
    }

    // A window the write record refuses would have gone out at offset 0 and overwritten the
    // file's start: it is refused and nothing is sent.
    void refusedWindowSendsNothing_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("recordRefuses");
        QTest::newRow("offset off the block grid") << qint64(6000) << qint64(16) << true;
        QTest::newRow("more than a block") << qint64(0) << qint64(kBlockBytes + 1) << true;
        // 2^32 is a multiple of 4096, so it lies on the block grid, but cut down to 32 bits it
        // would become 0, the start of the file. This row expects the refusal without the record's
        // warning.
        QTest::newRow("beyond 32 bits") << (qint64(1) << 32) << qint64(16) << false;
    }

    // A 64-byte file is stored first so that there is a start to overwrite. The counter is reset
    // after that put, so the expected count of 0 covers the refused chunk alone.
    void refusedWindowSendsNothing()
    {
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        QFETCH(bool, recordRefuses);
        Vtl15CefR26FileOperations files(m_link.get());
        QCOMPARE(files.currentDirectoryChange(QStringLiteral("POINT1")), Status_Ok);
        QByteArray original = pattern(64);
        QBuffer source(&original);
        QCOMPARE(files.filePut(kFile, source, kBlockBytes), Status_Ok);
        m_simulator->counter()->reset();

        // None of the 64 original bytes equals 'x' (120), since the pattern first reaches that
        // value at index 200. Even a single overwritten byte would be seen.
        const QByteArray data(int(size), 'x');
        // Announced only for the rows that produce it, because Qt Test fails a test whose expected
        // message never arrives.
        if (recordRefuses)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Given values not valid."));
        QCOMPARE(files.writeFileChunk(data, kFile, offset, size), Status_ArgumentInvalid);
        QCOMPARE(count("FW"), 0);
        QFile stored(QDir(m_card).filePath(QStringLiteral("POINT1/TEST.BIN")));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        QCOMPARE(stored.readAll(), original);
    }

    // The simulator is told to answer the "FD" command with a device-locked code. The caller has
    // to get Status_OperationError, and the one entry already in its list must be neither dropped
    // nor joined by others.
    void failedExchangeIsReturned()
    {
        Vtl15CefR26FileOperations files(m_link.get());
        QList<Vtl15CmsR26FileNameSizeDateTime> entries{Vtl15CmsR26FileNameSizeDateTime()};
        Vtl::SimFault fault;
        fault.kind = Vtl::SimFault::Kind_ErrorCode;
        fault.argument = Vtl15ItgR26::OperationStatus_DeviceLocked;
        fault.telegram = Vtl::SimFault::r26CommandNumber("FD");
        fault.remaining = 1;
        m_simulator->faults()->add(fault);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation status:"));
        QTest::ignoreMessage(QtWarningMsg,
                             "Unable to list directory content. Status: Status_OperationError");
        QCOMPARE(files.listDirectory(entries), Status_OperationError);
        QCOMPARE(entries.size(), 1);
    }

    // The radio write needs three things at once: the radio medium, a version that has been read,
    // and firmware from 1.14.0 on. 1.13.9 and 1.14.0 mark the border. In 1.2.0 the 2 counts as
    // less than 14, though text order would put it higher, and in 2.0.0 the major number outweighs
    // the smaller minor one.
    void radioWrite_data()
    {
        QTest::addColumn<int>("medium");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("radio");
        QTest::newRow("radio 1.13.9") << int(Vtl15Imd::Medium_Radio) << true << "1.13.9" << false;
        QTest::newRow("radio 1.14.0") << int(Vtl15Imd::Medium_Radio) << true << "1.14.0" << true;
        QTest::newRow("radio 1.2.0, not 1.20")
            << int(Vtl15Imd::Medium_Radio) << true << "1.2.0" << false;
        QTest::newRow("radio 2.0.0") << int(Vtl15Imd::Medium_Radio) << true << "2.0.0" << true;
        QTest::newRow("radio, unread") << int(Vtl15Imd::Medium_Radio) << false << "1.14.0" << false;
        QTest::newRow("usb 1.14.0") << int(Vtl15Imd::Medium_Usb) << true << "1.14.0" << false;
    }

    void radioWrite()
    {
        QFETCH(int, medium);
        QFETCH(bool, read);
        QFETCH(QString, firmware);
        QFETCH(bool, radio);
        QCOMPARE(Vtl15CefR26FileOperations::takesRadioWrite(Vtl15Imd::Medium(medium), read,
                                                            Vtl15CmgVersion::fromString(firmware)),
                 radio);
    }

private:
    // Telegrams seen since the last counter reset for one two-letter command code.
    int count(const char* code) const
    {
        return m_simulator->counter()->count(Vtl::SimFault::r26CommandNumber(code));
    }

    // Declared first and so destroyed last: the folder is removed only after the link and the
    // simulator using it are gone.
    QTemporaryDir m_folder;
    QString m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
};

VTL_TEST_MAIN_CORE(TstVtl15CefR26FileOperations)
#include "tst_vtl15cefr26fileoperations.moc"
