// ctest-links: vtl_simulator
// Whole files to and from the simulator's card through the R35 file operations, one telegram a
// step: chunking by block, the remove before a new upload, the size the analyzer lists, and
// termination between chunks.
#include "SimulatedR35Processor.h"
#include "Vtl15CefR35FileOperations.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "VtlTest.h"

#include <QtCore/QBuffer>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using Consts = Vtl15CmtR35ProtocolConsts;

namespace {

// The expected counts below follow from this size: kBlock * 5 / 2 is 10240 bytes, two blocks of
// 4096 and a tail of 2048.
constexpr quint32 kBlock = 4096;

// Since 7 is odd, the values run through all 256 bytes before they repeat: 3, 10, 17 and so on.
// Content shifted by anything but a multiple of 256 bytes therefore no longer compares equal.
QByteArray pattern(int size)
{
    // The loop sets each byte, so nothing uninitialized is left; size 0 gives an empty array and
    // no pass through the loop.
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 7 + 3) & 0xFF);
    return bytes;
}

// Requests of one kind that the simulator has counted so far. init() makes a new processor for
// each test and data row, so the count starts at zero there and covers every upload and download
// of the running test.
int sent(const SimulatedR35Processor& processor, Consts::TelegramIdentifier identifier)
{
    return processor.counter.count(int(identifier));
}

} // namespace

class TstVtl15CefR35FileOperations : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and each data row. A fresh card folder and
    // processor keep files, telegram counts and the spoil hook of one row out of the next.
    void init()
    {
        m_card = std::make_unique<QTemporaryDir>();
        QVERIFY(m_card->isValid());
        m_processor = std::make_unique<SimulatedR35Processor>();
        m_processor->analyzer.setCardFolder(m_card->path());
    }

    void putAndGet_data()
    {
        // The expected writes are the size divided by the block size, rounded up: 0 gives 0, 100
        // and 4096 give 1, and 10240 gives 3. The exact block guards against an extra empty write
        // at the end.
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("writes");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("short of a block") << 100 << 1;
        QTest::newRow("one block") << int(kBlock) << 1;
        QTest::newRow("two and a half blocks") << int(kBlock * 5 / 2) << 3;
    }

    // The file arrives whole, in as many writes as blocks (and a tail), and comes back equal.
    void putAndGet()
    {
        QFETCH(int, size);
        QFETCH(int, writes);
        Vtl15CefR35FileOperations files(m_processor.get());
        const QByteArray content = pattern(size);
        // The buffer is handed over unopened; filePut() and fileGet() open the local device
        // themselves.
        QBuffer local;
        local.setData(content);
        const Vtl15CmsR26FileName name(QStringLiteral("DATA"), QStringLiteral("BIN"));
        QCOMPARE(files.filePut(name, local, kBlock), Status_Ok);
        QCOMPARE(sent(*m_processor, Consts::TelegramIdentifier_FileSystem_FileWrite), writes);
        // The fresh card holds no DATA.BIN, so a first upload must not ask for a removal.
        QCOMPARE(sent(*m_processor, Consts::TelegramIdentifier_FileSystem_Remove), 0);
        // The file is read from the folder on disk, not through fileGet(), so an error made alike
        // in upload and download cannot hide here.
        QFile card(m_card->filePath(QStringLiteral("DATA.BIN")));
        QVERIFY(card.open(QIODevice::ReadOnly));
        QCOMPARE(card.readAll(), content);

        QBuffer back;
        QCOMPARE(files.fileGet(name, back, kBlock), Status_Ok);
        QCOMPARE(back.data(), content);
    }

    // A download shows its receive rate after each block, counted from its first.
    void downloadShowsItsReceiveRate()
    {
        Vtl15CefR35FileOperations files(m_processor.get());
        QBuffer local;
        local.setData(pattern(int(kBlock * 5 / 2)));
        const Vtl15CmsR26FileName name(QStringLiteral("RATE"), QStringLiteral("BIN"));
        QCOMPARE(files.filePut(name, local, kBlock), Status_Ok);

        // Set up after the upload, so that the lines awaited below come from the download.
        const VtlTest::DebugOutputOn debug("vtl.communication.r35");
        const QRegularExpression rate(QStringLiteral("^\t  \\|  Rx: \\d+\\.\\d[KMG]?B/s$"));
        // One ignoreMessage() call takes one message, and a call left without its message fails
        // the test. The 10240 bytes arrive in three blocks, hence three calls. The rate itself
        // depends on the machine, so only its form is matched.
        for (int block = 0; block < 3; ++block)
            QTest::ignoreMessage(QtDebugMsg, rate);
        QBuffer back;
        QCOMPARE(files.fileGet(name, back, kBlock), Status_Ok);
        QCOMPARE(back.data(), local.data());
    }

    // A second upload removes the first file and leaves only the new bytes.
    void secondPutReplaces()
    {
        Vtl15CefR35FileOperations files(m_processor.get());
        const Vtl15CmsR26FileName name(QStringLiteral("NORM"), QStringLiteral("CFG"));
        QBuffer first;
        // The first file has 8192 bytes and the second 5, so any rest of the first would show up
        // in the card's file below.
        first.setData(pattern(int(kBlock) * 2));
        QCOMPARE(files.filePut(name, first, kBlock), Status_Ok);
        QBuffer second;
        second.setData(QByteArrayLiteral("short"));
        QCOMPARE(files.filePut(name, second, kBlock), Status_Ok);
        // One removal over both uploads: the first upload finds nothing to remove, the second
        // finds the first one's file.
        QCOMPARE(sent(*m_processor, Consts::TelegramIdentifier_FileSystem_Remove), 1);
        QFile card(m_card->filePath(QStringLiteral("NORM.CFG")));
        QVERIFY(card.open(QIODevice::ReadOnly));
        QCOMPARE(card.readAll(), QByteArrayLiteral("short"));
    }

    // The size the analyzer lists after the upload must be the local size.
    void listedSizeChecked()
    {
        Vtl15CefR35FileOperations files(m_processor.get());
        // The hook sees each telegram once the analyzer has answered it. It passes over everything
        // but the directory list, whose entries it rebuilds with sizes one byte too large, so 300
        // is listed as 301.
        m_processor->spoil = [](Vtl15ItgR35& telegram) {
            auto* list = dynamic_cast<Vtl15CtfR35CurrentDirectoryList*>(&telegram);
            if (!list)
                return;
            Vtl15CmfR35CurrentDirectoryList spoilt;
            // The entry is a copy, so changing it leaves the record alone; the changed copies are
            // gathered in a new list, which then replaces the record.
            for (Vtl15CmsR26FileNameSizeDateTime entry : list->record().entries()) {
                Vtl15CmsR26FileSizeDateTime size = entry.sizeDateTime();
                size.setSize(size.size() + 1);
                entry.setSizeDateTime(size);
                spoilt.append(entry);
            }
            list->record() = spoilt;
        };
        QBuffer local;
        local.setData(pattern(300));
        QTest::ignoreMessage(QtWarningMsg,
                             "Invalid remote file size. Expected: 300 Actual: 301 "
                             "Status: Status_SizeInvalid");
        QCOMPARE(files.filePut(Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")), local,
                               kBlock),
                 Status_SizeInvalid);
    }

    // An owner that gives up after the first chunk ends the upload with both files closed.
    void terminatedBetweenChunks()
    {
        // Shared by reference between the owner's stop question and the spoil hook: the hook sets
        // it on the first write, and the upload finds it set before its second chunk. It is
        // declared first because both lambdas refer to it.
        bool stop = false;
        Vtl15CefR35FileOperations files(m_processor.get(), [&stop] { return stop; });
        m_processor->spoil = [&stop](Vtl15ItgR35& telegram) {
            if (telegram.identifier() == Consts::TelegramIdentifier_FileSystem_FileWrite)
                stop = true;
        };
        QBuffer local;
        local.setData(pattern(int(kBlock) * 3));
        QCOMPARE(files.filePut(Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")), local,
                               kBlock),
                 Status_Terminated);
        QCOMPARE(sent(*m_processor, Consts::TelegramIdentifier_FileSystem_FileWrite), 1);
        // The close goes out although two of the three blocks were not sent, so the analyzer is
        // not left with an open file.
        QCOMPARE(sent(*m_processor, Consts::TelegramIdentifier_FileSystem_FileClose), 1);
        QVERIFY(!local.isOpen());
    }

    void blockSizeZero()
    {
        Vtl15CefR35FileOperations files(m_processor.get());
        QBuffer local;
        // An unchanged exchange count shows that the refusal came before any telegram, and the
        // closed buffer that it came before the local file was opened.
        const int before = m_processor->exchanges;
        QTest::ignoreMessage(QtWarningMsg, "invalid block size: 0");
        QCOMPARE(
            files.filePut(Vtl15CmsR26FileName(QStringLiteral("A"), QStringLiteral("B")), local, 0),
            Status_ArgumentInvalid);
        QCOMPARE(m_processor->exchanges, before);
        QVERIFY(!local.isOpen());
    }

    void windowsTheAnalyzerCannotTake_data()
    {
        // Windows are judged by 4096-byte blocks. A write must start on a block, as 8192 = 2 *
        // 4096 does and 100 does not, and hold at most one block. A read may start inside a block
        // but not cross its end: 512 + 3584 = 4096 just fits, while 511 + 3586 = 4097 is one byte
        // too far.
        QTest::addColumn<bool>("write");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("sent");
        QTest::newRow("write at a block start") << true << qint64(8192) << qint64(1) << true;
        QTest::newRow("write off a block start") << true << qint64(100) << qint64(10) << false;
        QTest::newRow("write of more than a block") << true << qint64(0) << qint64(4097) << false;
        QTest::newRow("read to a block end") << false << qint64(512) << qint64(3584) << true;
        QTest::newRow("read past a block end") << false << qint64(511) << qint64(3586) << false;
    }

    // A window the analyzer's seek record cannot hold is refused before anything is sent: a
    // write sent with an empty window would land at the start of the file.
    void windowsTheAnalyzerCannotTake()
    {
        QFETCH(bool, write);
        QFETCH(qint64, offset);
        QFETCH(qint64, size);
        // Within this test the name hides the helper sent(); requests are counted through the
        // processor's exchanges instead.
        QFETCH(bool, sent);
        Vtl15CefR35FileOperations files(m_processor.get());
        const Vtl15CmsR26FileName name(QStringLiteral("DATA"), QStringLiteral("BIN"));
        const int before = m_processor->exchanges;
        if (!sent)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Given values not valid"));
        // Unlike the whole-file calls, the chunk calls get a device that is already open.
        QBuffer local;
        QVERIFY(local.open(QIODevice::ReadWrite));
        const Status status = write ? files.writeFileChunk(pattern(int(size)), name, offset, size)
                                    : files.readFileChunk(local, name, offset, size);
        // The status is compared for refused windows only. The fresh card has no DATA.BIN, so for
        // a window that is sent, the exchange count is what the row checks.
        if (!sent)
            QCOMPARE(int(status), int(Status_ArgumentInvalid));
        QCOMPARE(m_processor->exchanges - before, sent ? 1 : 0);
    }

    // Identifier 2 is none of the two: the change goes to the root, with a warning.
    void changeDirectoryToUnknownGoesToRoot()
    {
        QVERIFY(QDir(m_card->path()).mkdir(QStringLiteral("POINT1")));
        Vtl15CefR35FileOperations files(m_processor.get());
        QCOMPARE(files.currentDirectoryChange(QStringLiteral("POINT1")), Status_Ok);
        QString path;
        QCOMPARE(files.currentDirectoryPrint(path), Status_Ok);
        QCOMPARE(path, QStringLiteral("/POINT1"));
        QTest::ignoreMessage(QtWarningMsg, "identifier not supported: 2");
        QCOMPARE(files.currentDirectoryChange(2), Status_Ok);
        QCOMPARE(files.currentDirectoryPrint(path), Status_Ok);
        // Both an empty path and a single slash are accepted as the root.
        QVERIFY2(path.isEmpty() || path == QLatin1String("/"), qPrintable(path));
        // Only from the root is POINT1 a subfolder again.
        QCOMPARE(files.currentDirectoryChange(QStringLiteral("POINT1")), Status_Ok);
    }

    // A failed listing keeps the caller's list.
    void failedListKeepsEntries()
    {
        // This takes away the folder set in init(), so the simulated analyzer fails the listing.
        m_processor->analyzer.setCardFolder(QString());
        Vtl15CefR35FileOperations files(m_processor.get());
        // The list starts with one entry, so that a kept list (size 1) can be told from one
        // cleared by the failure (size 0).
        QList<Vtl15CmsR26FileNameSizeDateTime> entries{Vtl15CmsR26FileNameSizeDateTime()};
        QTest::ignoreMessage(QtWarningMsg,
                             "Unable to list directory content. Status: Status_OperationError");
        QCOMPARE(files.listDirectory(entries), Status_OperationError);
        QCOMPARE(entries.size(), 1);
    }

private:
    // Members are destroyed in reverse order, so the processor goes before the temporary folder it
    // works on is deleted.
    std::unique_ptr<QTemporaryDir> m_card;
    std::unique_ptr<SimulatedR35Processor> m_processor;
};

VTL_TEST_MAIN_CORE(TstVtl15CefR35FileOperations)
#include "tst_vtl15cefr35fileoperations.moc"
