// ctest-labels: integration
// ctest-links: vtl_testfakes vtl_simulator
#include "FakeCapabilities.h"
#include "FakeModule.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcpR26.h"
#include "Vtl15CctR26SerialUsb.h"
#include "Vtl15CmdR26SerialUsb.h"
#include "Vtl15CtcR26StateGet.h"
#include "Vtl15CttR26DirectoryList.h"
#include "Vtl15ItgR26.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

#include <memory>

using namespace Vtl15;

namespace {

const QString kModule = QStringLiteral("OQT-R26");
constexpr quint16 kPin = 42;
constexpr int kBlockBytes = 4096;

int code(const char* letters)
{
    return Vtl::SimFault::r26CommandNumber(QByteArray(letters));
}

QByteArray image(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + i / 251) & 0xFF);
    return bytes;
}

// An analyzer on a link that answers every telegram at once: the state "stopped", Ok to every
// command with a status answer, a listing that shows the firmware file with the bytes its writes
// carried (or with listedSize, when set), and every request kept as sent.
class ScriptedAnalyzer final : public Vtl15Ict
{
public:
    ScriptedAnalyzer()
        : Vtl15Ict(kModule)
    {
    }
    const Vtl15ImtcCapabilities* capabilities() const override { return &m_capabilities; }
    bool closeIfLost() override { return true; }
    bool accepts(const Vtl15Imd&) const override { return true; }
    Vtl15IctTaskSpooler* taskSpooler() const override { return nullptr; }

    Status processTelegram(Vtl15Itg* telegram, bool) override
    {
        auto* r26 = dynamic_cast<Vtl15ItgR26*>(telegram);
        if (!r26)
            return Status_ArgumentInvalid;
        const QByteArray request = r26->request();
        requests << request;
        const QByteArray code = r26->commandCode();
        if (code == "OS")
            return r26->setAnswer(Vtl15CtcR26StateGet().answer());
        if (code == "OV")
            return Status_Ok;
        if (code == "FD") {
            Vtl15CmaR26DirectoryList list;
            if (created) {
                const quint32 size = listedSize >= 0 ? quint32(listedSize) : quint32(written);
                list.append(Vtl15CmsR26FileNameSizeDateTime(
                    Vtl15CcpR26::firmwareFileName(),
                    Vtl15CmsR26FileSizeDateTime(size, Vtl15CmsDateTime(2024, 3, 1, 12, 0, 0))));
            }
            Vtl15CttR26DirectoryList answer;
            answer.setDirectoryList(list);
            return r26->setAnswer(answer.answer());
        }
        if (code == "FA")
            created = true;
        // The removal value 0; the CRC of two zero bytes is 0.
        if (code == "FE")
            return r26->setAnswer(QByteArray(4, '\0'));
        if (code == "FW")
            written += qFromLittleEndian<quint32>(request.constData() + 17);
        // The status answer Ok: 06 and its CRC.
        return r26->setAnswer(QByteArray::fromHex("06c660"));
    }

    int count(const char* letters) const
    {
        int n = 0;
        for (const QByteArray& request : requests)
            n += request.startsWith(letters) ? 1 : 0;
        return n;
    }
    QList<QByteArray> sent(const char* letters) const
    {
        QList<QByteArray> found;
        for (const QByteArray& request : requests) {
            if (request.startsWith(letters))
                found << request;
        }
        return found;
    }

    QList<QByteArray> requests;
    qint64 listedSize = -1;

protected:
    std::vector<std::unique_ptr<Vtl15Imd>> deviceList() override { return {}; }
    Status openDevice(Vtl15Imd&, const QVariant&) override { return Status_Ok; }
    Status closeDevice(bool) override { return Status_Ok; }

private:
    VtlTest::FakeCapabilities m_capabilities{Vtl15Imd::Medium_Usb};
    bool created = false;
    qint64 written = 0;
};

// The 4119-byte write request of one chunk: "FW", the 8.3 name "FIRMWARE" "PQF", the offset and
// the size (32 bits each, low byte first), the chunk, '0' characters up to 4096 data bytes, and
// two CRC bytes.
QByteArray writeRequestHead(quint32 offset, quint32 size)
{
    QByteArray head("FWFIRMWAREPQF");
    for (quint32 value : {offset, size}) {
        for (int shift = 0; shift < 32; shift += 8)
            head.append(char((value >> shift) & 0xFF));
    }
    return head;
}

} // namespace

// The firmware upload of the R26 family through the USB link to the simulated analyzer: the image
// cut into blocks, checked before anything is sent, the state check, the written size, the
// trigger and the wait for the analyzer's return.
class TstVtl15CcpR26 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("VTL_VIRTUAL_PORTS", m_folder.filePath(QStringLiteral("ports")).toUtf8());
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
    }

    void cleanupTestCase() { Vtl15CagModuleFactory::instance()->removeModule(&m_module); }

    void cleanup()
    {
        m_transport.reset();
        if (m_simulator)
            m_simulator->stop();
        m_simulator.reset();
    }

    void chunking_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("writes");
        QTest::newRow("empty") << 0 << 1;
        QTest::newRow("one byte short of a block") << kBlockBytes - 1 << 1;
        QTest::newRow("one block") << kBlockBytes << 1;
        QTest::newRow("one byte over") << kBlockBytes + 1 << 2;
        QTest::newRow("two blocks and a tail") << 10000 << 3;
    }

    // Whole blocks and a shorter tail, one write for a file below a block; the analyzer's file
    // holds the same bytes and its listed size is checked.
    void chunking()
    {
        QFETCH(int, size);
        QFETCH(int, writes);
        QVERIFY(connectAnalyzer());
        const QString path = writeImage(size);
        m_simulator->counter()->reset();
        QCOMPARE(upload().filePut(Vtl15CcpR26::firmwareFileName(), path, kBlockBytes), Status_Ok);
        QCOMPARE(count("FW"), writes);
        QCOMPARE(count("FA"), 1);
        QCOMPARE(count("FQ"), 1);
        QCOMPARE(count("FD"), 2);
        QCOMPARE(count("FE"), 0);
        QCOMPARE(cardFile(), image(size));

        // A firmware file already there is removed first.
        m_simulator->counter()->reset();
        QCOMPARE(upload().filePut(Vtl15CcpR26::firmwareFileName(), path, kBlockBytes), Status_Ok);
        QCOMPARE(count("FE"), 1);
        QCOMPARE(cardFile(), image(size));
    }

    // The whole upload: state, file, trigger, the wait that ends at the first check the analyzer
    // answers, and the link closed without a session end.
    void uploadInstallsTheImage()
    {
        QVERIFY(connectAnalyzer());
        const QString path = writeImage(10000);
        upload().setWaitStepMs(1);
        QSignalSpy progress(&upload(), &Vtl15Icp::signalUploadProgress);
        m_simulator->counter()->reset();
        QCOMPARE(upload().upload(m_transport->current(), path), Status_Ok);
        QCOMPARE(count("OS"), 1);
        QCOMPARE(count("FW"), 3);
        QCOMPARE(count("ZF"), 1);
        // The link check before the upload and the first completion check.
        QCOMPARE(count("OV"), 2);
        QCOMPARE(count("ZL"), 0);
        QVERIFY(!m_transport->current().isValid());
        QCOMPARE(cardFile(), image(10000));
        QVERIFY(!progress.isEmpty());
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
    }

    void refusedImage_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        QTest::newRow("empty") << 0 << int(Status_SizeInvalid) << "^invalid firmware image size:";
        QTest::newRow("missing") << -1 << int(Status_OpenError) << "^firmware image not readable:";
        QTest::newRow("too large") << int(Vtl15CcpR26::kMaximumImageBytes + 1)
                                   << int(Status_SizeInvalid) << "^invalid firmware image size:";
    }

    // Nothing reaches the analyzer for an image that cannot be firmware.
    void refusedImage()
    {
        QFETCH(int, size);
        QFETCH(int, status);
        QFETCH(QString, warning);
        QVERIFY(connectAnalyzer());
        const QString path =
            size < 0 ? m_folder.filePath(QStringLiteral("absent.pqf")) : writeImage(size);
        m_simulator->counter()->reset();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        QCOMPARE(int(upload().upload(m_transport->current(), path)), status);
        QCOMPARE(m_simulator->counter()->total(), 0);
        QVERIFY(m_transport->current().isValid());
    }

    // A recording analyzer is refused after the state request, before any file telegram.
    void recordingAnalyzerIsRefused()
    {
        QVERIFY(connectAnalyzer(2));
        const QString path = writeImage(100);
        m_simulator->counter()->reset();
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression("^Analyzer must be in 'STOPPED' state. State: 2"));
        QCOMPARE(upload().upload(m_transport->current(), path), Status_NotReady);
        // The link check and the state request only.
        QCOMPARE(m_simulator->counter()->total(), 2);
        QCOMPARE(count("OS"), 1);
        QCOMPARE(count("OV"), 1);
    }

    // The bytes of the write requests for an image of one block and one byte: the whole block at
    // offset 0, then the last byte at offset 4096 padded with '0' characters.
    void writeRequestsCarryOffsetSizeAndPadding()
    {
        ScriptedAnalyzer analyzer;
        Vtl15CcpR26 handler(&analyzer);
        const QString path = writeImage(kBlockBytes + 1);
        QCOMPARE(handler.filePut(Vtl15CcpR26::firmwareFileName(), path, kBlockBytes), Status_Ok);
        const QList<QByteArray> writes = analyzer.sent("FW");
        QCOMPARE(writes.size(), 2);
        const QByteArray bytes = image(kBlockBytes + 1);
        for (const QByteArray& write : writes)
            QCOMPARE(write.size(), 4119);
        QCOMPARE(writes.at(0).left(21), writeRequestHead(0, 4096));
        QCOMPARE(writes.at(0).mid(21, 4096), bytes.left(4096));
        QCOMPARE(writes.at(1).left(21), writeRequestHead(4096, 1));
        QCOMPARE(writes.at(1).mid(21, 1), bytes.right(1));
        QCOMPARE(writes.at(1).mid(22, 4095), QByteArray(4095, '0'));
        // Create before the writes, close after them.
        QCOMPARE(analyzer.requests.first().left(2), QByteArray("FD"));
        QCOMPARE(analyzer.sent("FA").value(0).left(13), QByteArray("FAFIRMWAREPQF"));
        QCOMPARE(analyzer.sent("FQ").value(0).left(13), QByteArray("FQFIRMWAREPQF"));
    }

    void writtenFileIsCheckedBeforeTheUpdate_data()
    {
        QTest::addColumn<qint64>("listedSize");
        QTest::addColumn<int>("status");
        QTest::newRow("listed as written") << qint64(-1) << int(Status_Ok);
        QTest::newRow("listed one byte short") << qint64(99) << int(Status_SizeInvalid);
        QTest::newRow("listed empty") << qint64(0) << int(Status_SizeInvalid);
    }

    // The update starts only when the analyzer lists the firmware file with the image's size.
    void writtenFileIsCheckedBeforeTheUpdate()
    {
        QFETCH(qint64, listedSize);
        QFETCH(int, status);
        ScriptedAnalyzer analyzer;
        analyzer.listedSize = listedSize;
        Vtl15CcpR26 handler(&analyzer);
        handler.setWaitStepMs(1);
        const QString path = writeImage(100);
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Invalid remote file size."));
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression("^Unable to put file on remote device."));
        QCOMPARE(int(handler.upload(Vtl15CmdR26SerialUsb(), path)), status);
        QCOMPARE(analyzer.count("FW"), 1);
        QCOMPARE(analyzer.count("ZF"), status == Status_Ok ? 1 : 0);
        QCOMPARE(analyzer.count("OV"), status == Status_Ok ? 1 : 0);
    }

private:
    Vtl15CcpR26& upload() { return *static_cast<Vtl15CcpR26*>(m_transport->uploadHandler()); }

    int count(const char* letters) const { return m_simulator->counter()->count(code(letters)); }

    QString writeImage(int size)
    {
        const QString path = m_folder.filePath(QStringLiteral("image.pqf"));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QString();
        file.write(image(size));
        return path;
    }

    QByteArray cardFile() const
    {
        QFile file(QDir(m_card).filePath(QStringLiteral("FIRMWARE.PQF")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("missing");
    }

    bool connectAnalyzer(int state = 1)
    {
        m_card = m_folder.filePath(QStringLiteral("card%1").arg(++m_runs));
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_folder.filePath(QStringLiteral("ports"));
        options.cardFolder = m_card;
        options.analyzerState = state;
        Vtl::SimR35Identity identity;
        identity.model = kModule;
        identity.serialNumber = QStringLiteral("260123");
        identity.pin = kPin;
        options.analyzers = {identity};
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        if (!m_simulator->start())
            return false;
        m_transport = std::make_unique<Vtl15CctR26SerialUsb>(kModule);
        const auto analyzers = m_transport->analyzers();
        if (analyzers.size() != 1)
            return false;
        return m_transport->open(*analyzers.front(), QVariant(int(kPin))) == Status_Ok;
    }

    QTemporaryDir m_folder;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("26")};
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<Vtl15CctR26SerialUsb> m_transport;
    QString m_card;
    int m_runs = 0;
};

VTL_TEST_MAIN_CORE(TstVtl15CcpR26)
#include "tst_vtl15ccpr26.moc"
