// ctest-links: vtl_simulator
// Whole files as telegram lists, exchanged in containers with the simulator's analyzer and
// walked back: one list per file, or several lists as the link's packet limit allows.
#include "SimulatedR35Processor.h"
#include "Vtl15CefR35FileOperationsTransport.h"
#include "Vtl15CegMacAddressFormatter.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15CmtcR35CapabilitiesSerialWireless.h"
#include "Vtl15CmtcR35CapabilitiesTcpSocketBatch.h"
#include "Vtl15CtfR35Create.h"
#include "Vtl15CtfR35FileClose.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtfR35FileWrite.h"
#include "Vtl15CtfR35Remove.h"
#include "Vtl15CtoR35Transport.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// Three such blocks (12288 bytes) fit the container's 14994 bytes, a fourth (16384) does not; the
// splits expected below rest on this.
constexpr quint32 kBlock = 4096;

// Since 13 is odd, the bytes take all 256 values before they repeat, so data shifted by anything
// but a multiple of 256 no longer compares equal.
QByteArray pattern(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 13 + 5) & 0xFF);
    return bytes;
}

// Describes a file on the card without looking at it. The size given here decides how many reads
// are built and how many bytes the walk back expects, so it must be the file's real size for a
// read to succeed.
Vtl15CmgFileInfo fileOf(const QString& path, qint64 size)
{
    Vtl15CmgFileInfo file(Vtl15CmgFileInfo::Type_File);
    file.setPath(path);
    file.setSize(size);
    return file;
}

// A request as it goes to the analyzer: its kind and, for a block, the window its seek record
// carries.
QString requestText(const Vtl15ItgR35* telegram)
{
    // The telegram's kind is found by casts that yield null for another type. A null telegram
    // fails every cast as well and ends as "other", which none of the expected lists contains.
    if (const auto* write = dynamic_cast<const Vtl15CtfR35FileWrite*>(telegram))
        return QStringLiteral("write %1 %2")
            .arg(write->record().seekInfo().offset())
            .arg(write->record().seekInfo().size());
    if (const auto* read = dynamic_cast<const Vtl15CtfR35FileRead*>(telegram))
        return QStringLiteral("read %1 %2")
            .arg(read->record().seekInfo().offset())
            .arg(read->record().seekInfo().size());
    if (dynamic_cast<const Vtl15CtfR35Remove*>(telegram))
        return QStringLiteral("remove");
    if (dynamic_cast<const Vtl15CtfR35Create*>(telegram))
        return QStringLiteral("create");
    if (dynamic_cast<const Vtl15CtfR35FileClose*>(telegram))
        return QStringLiteral("close");
    return QStringLiteral("other");
}

// Keeps the order of the list, so comparing the texts also checks that the remove comes before the
// create, the writes follow by offset and the close is last.
QStringList requestTexts(const Vtl15CmoR35TelegramList& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << requestText(list.at(i));
    return texts;
}

// One inner list per packet, so the comparison also shows where a file was split.
QList<QStringList> requestTexts(const Vtl15CefR35FileOperationsTransport::Packets& packets)
{
    QList<QStringList> texts;
    for (const Vtl15CmoR35TelegramList& list : packets)
        texts << requestTexts(list);
    return texts;
}

// Plain numbers, so that a data row can carry the link as an int column.
enum Link {
    Link_Usb = 0,
    Link_Radio = 1,
    Link_Batch = 2
};

// The caller owns the result and must keep it while the packet methods use the raw pointer.
// Link_Usb has no case of its own: it and any unknown number get the USB capabilities.
std::unique_ptr<Vtl15ImtcCapabilities> capabilitiesOf(int link)
{
    switch (link) {
    case Link_Radio: return std::make_unique<Vtl15CmtcR35CapabilitiesSerialWireless>();
    case Link_Batch: return std::make_unique<Vtl15CmtcR35CapabilitiesTcpSocketBatch>();
    default: return std::make_unique<Vtl15CmtcR35CapabilitiesSerialUsb>();
    }
}

} // namespace

// QTest::addColumn() and QFETCH need the nested list as a metatype. The macro has to stand at
// global scope, outside the unnamed namespace above.
Q_DECLARE_METATYPE(QList<QStringList>)

class TstVtl15CefR35FileOperationsTransport : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row, so every row starts with an empty card and without
    // a spoil hook left by the one before.
    void init()
    {
        m_card = std::make_unique<QTemporaryDir>();
        QVERIFY(m_card->isValid());
        m_processor = std::make_unique<SimulatedR35Processor>();
        m_processor->analyzer.setCardFolder(m_card->path());
    }

    // The expected count is the smaller of the link's limit and the whole blocks that fit 14994
    // bytes. 14994 / 4096 gives 3 and 14994 / 1024 gives 14, so the batch limit of 128 is not
    // reached, while the radio limit of 1 decides its row.
    void telegramsPerPacket_data()
    {
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("telegrams");
        QTest::newRow("4096, USB") << 4096 << 3 << 3;
        QTest::newRow("4096, batch") << 4096 << 128 << 3;
        QTest::newRow("1024, batch") << 1024 << 128 << 14;
        QTest::newRow("1024, radio") << 1024 << 1 << 1;
    }

    void telegramsPerPacket()
    {
        QFETCH(int, blockSize);
        QFETCH(int, limit);
        QFETCH(int, telegrams);
        QCOMPARE(Vtl15CefR35FileOperationsTransport::telegramsPerPacket(blockSize, limit),
                 telegrams);
    }

    // A file that does not exist yet is written (its removal refused, tolerated) and read back.
    void writeAndReadInOneList()
    {
        const Vtl15CefR35FileOperationsTransport files;
        const QByteArray content = pattern(10000);
        Vtl15CtoR35Transport write;
        QCOMPARE(files.appendFileWrite(write.telegramList(), QStringLiteral("DATA.BIN"), content,
                                       kBlock),
                 Status_Ok);
        // Remove and create, three writes (4096 + 4096 + 1808 = 10000) and the close.
        QCOMPARE(write.telegramList().count(), 2 + 3 + 1);
        // The container's status is Status_Ok although the remove inside it is refused; the single
        // answers are judged only by the walk that follows.
        QCOMPARE(exchange(write), Status_Ok);
        // The index goes in as the position of the file's first telegram and comes out just past
        // its last, which here is the end of the list.
        int index = 0;
        QCOMPARE(files.takeFileWrite(write.telegramList(), index, content.size()), Status_Ok);
        QCOMPARE(index, write.telegramList().count());
        QCOMPARE(cardFile(QStringLiteral("DATA.BIN")), content);

        Vtl15CtoR35Transport read;
        // The leading slash makes no difference here: the read finds the file that was written
        // without one.
        const Vtl15CmgFileInfo file = fileOf(QStringLiteral("/DATA.BIN"), content.size());
        QCOMPARE(files.appendFileRead(read.telegramList(), file, kBlock), Status_Ok);
        QCOMPARE(exchange(read), Status_Ok);
        index = 0;
        QByteArray data;
        QCOMPARE(files.takeFileRead(read.telegramList(), index, file, data), Status_Ok);
        QCOMPARE(data, content);
    }

    // Ten blocks over USB go as 3, 3, 3 and 1 reads; 20000 bytes as 3 and 2 writes.
    void packetsFollowTheLink()
    {
        const Vtl15CefR35FileOperationsTransport files;
        const Vtl15CmtcR35CapabilitiesSerialUsb usb;
        // 40960 bytes, ten full blocks without a tail.
        const QByteArray big = pattern(int(kBlock) * 10);
        Vtl15CefR35FileOperationsTransport::Packets writes;
        QCOMPARE(files.appendFileWritePackets(writes, QStringLiteral("BIG.DAT"), big, &usb),
                 Status_Ok);
        QList<int> sizes;
        for (const Vtl15CmoR35TelegramList& list : writes)
            sizes << list.count();
        // Only the blocks count towards the three per list: remove and create ride along with the
        // first three writes, and the close joins the one write left over.
        QCOMPARE(sizes, (QList<int>{2 + 3, 3, 3, 1 + 1}));
        QCOMPARE(exchangeAll(writes), Status_Ok);
        // The walk needs the answered lists, which exchangeAll() has put in place of the requests.
        QCOMPARE(files.takeFileWritePackets(writes, big.size(), &usb), Status_Ok);
        QCOMPARE(cardFile(QStringLiteral("BIG.DAT")), big);

        Vtl15CefR35FileOperationsTransport::Packets reads;
        const Vtl15CmgFileInfo file = fileOf(QStringLiteral("/BIG.DAT"), big.size());
        QCOMPARE(files.appendFileReadPackets(reads, file, &usb), Status_Ok);
        sizes.clear();
        for (const Vtl15CmoR35TelegramList& list : reads)
            sizes << list.count();
        QCOMPARE(sizes, (QList<int>{3, 3, 3, 1}));
        QCOMPARE(exchangeAll(reads), Status_Ok);
        QByteArray data;
        QCOMPARE(files.takeFileReadPackets(reads, file, &usb, data), Status_Ok);
        QCOMPARE(data, big);
    }

    // What one list carries for a whole file: a block per 4096 bytes at offsets 0, 4096, 8192 and
    // a shorter last one, each write with the bytes of its window, under the file's 8.3 name.
    void wholeFileRequests_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<QStringList>("reads");
        // 10000 = 2 * 4096 + 1808, so the third window starts at 8192 and holds the remaining 1808
        // bytes.
        QTest::newRow("10000 bytes")
            << 10000 << QStringList{"remove",          "create",          "write 0 4096",
                                    "write 4096 4096", "write 8192 1808", "close"}
            << QStringList{"read 0 4096", "read 4096 4096", "read 8192 1808"};
        // A size that is a whole number of blocks must not bring a further window of size 0.
        QTest::newRow("one block exactly")
            << 4096 << QStringList{"remove", "create", "write 0 4096", "close"}
            << QStringList{"read 0 4096"};
        QTest::newRow("one byte over a block")
            << 4097 << QStringList{"remove", "create", "write 0 4096", "write 4096 1", "close"}
            << QStringList{"read 0 4096", "read 4096 1"};
        // An empty file is still removed, created and closed, so it comes to exist on the card;
        // reading it takes no telegram at all.
        QTest::newRow("empty file")
            << 0 << QStringList{"remove", "create", "close"} << QStringList{};
    }

    void wholeFileRequests()
    {
        QFETCH(int, size);
        QFETCH(QStringList, writes);
        QFETCH(QStringList, reads);
        const Vtl15CefR35FileOperationsTransport files;
        const QByteArray content = pattern(size);
        // Nothing is exchanged in this test; the lists are looked at as they were built.
        Vtl15CmoR35TelegramList write;
        QCOMPARE(files.appendFileWrite(write, QStringLiteral("/POINT1/DATA.BIN"), content, kBlock),
                 Status_Ok);
        QCOMPARE(requestTexts(write), writes);
        // The telegrams carry the name alone: the folder POINT1 of the path given above does not
        // appear in it.
        const Vtl15CmsR26FileName name(QStringLiteral("DATA"), QStringLiteral("BIN"));
        // The casts here and below are used without a null check. That holds because the
        // comparison of the request texts above has already settled the kind at each position, and
        // QCOMPARE leaves the test when it fails.
        QCOMPARE(dynamic_cast<const Vtl15CtfR35Remove*>(write.at(0))->record(), name);
        QCOMPARE(dynamic_cast<const Vtl15CtfR35Create*>(write.at(1))->record(), name);
        QCOMPARE(dynamic_cast<const Vtl15CtfR35FileClose*>(write.at(write.count() - 1))->record(),
                 name);
        // Skips the remove and create in front and the close at the end. For the empty file the
        // list has three telegrams, so the loop does not run.
        for (int i = 2; i < write.count() - 1; ++i) {
            const Vtl15CmfR35FileWrite& block =
                dynamic_cast<const Vtl15CtfR35FileWrite*>(write.at(i))->record();
            QCOMPARE(block.fileName(), name);
            // Ties the data to the window: the block at offset 8192 must hold bytes 8192 to 9999
            // of the 10000, not merely the right number of bytes.
            QCOMPARE(block.data(),
                     content.mid(int(block.seekInfo().offset()), int(block.seekInfo().size())));
        }

        Vtl15CmoR35TelegramList read;
        QCOMPARE(
            files.appendFileRead(read, fileOf(QStringLiteral("/POINT1/DATA.BIN"), size), kBlock),
            Status_Ok);
        QCOMPARE(requestTexts(read), reads);
        for (int i = 0; i < read.count(); ++i)
            QCOMPARE(dynamic_cast<const Vtl15CtfR35FileRead*>(read.at(i))->record().fileName(),
                     name);
    }

    // The reads of one file over several exchanges: as many 4096-byte reads in a list as the
    // link's packet limit and the container's 14994 bytes allow (three on USB and on the batch
    // link, one on the radio link); the writes likewise, the first list also carrying the remove
    // and the create, the last the close. Every list fits one container, and the analyzer gets
    // the file back as it was.
    void packetsOnTheWire_data()
    {
        QTest::addColumn<int>("link");
        QTest::addColumn<int>("size");
        QTest::addColumn<QList<QStringList>>("reads");
        QTest::addColumn<QList<QStringList>>("writes");
        QTest::newRow("USB, 10000 bytes")
            << int(Link_Usb) << 10000
            << QList<QStringList>{{"read 0 4096", "read 4096 4096", "read 8192 1808"}}
            << QList<QStringList>{{"remove", "create", "write 0 4096", "write 4096 4096",
                                   "write 8192 1808", "close"}};
        // 20000 = 4 * 4096 + 3616, five blocks in all: three in the first list and two in the
        // second, whose offsets go on from 12288.
        QTest::newRow("USB, 20000 bytes")
            << int(Link_Usb) << 20000
            << QList<QStringList>{{"read 0 4096", "read 4096 4096", "read 8192 4096"},
                                  {"read 12288 4096", "read 16384 3616"}}
            << QList<QStringList>{
                   {"remove", "create", "write 0 4096", "write 4096 4096", "write 8192 4096"},
                   {"write 12288 4096", "write 16384 3616", "close"}};
        // One block per list does not mean one telegram per list: the write lists hold 3, 1 and 2
        // telegrams, since remove, create and close add to the blocks.
        QTest::newRow("radio, 10000 bytes")
            << int(Link_Radio) << 10000
            << QList<QStringList>{{"read 0 4096"}, {"read 4096 4096"}, {"read 8192 1808"}}
            << QList<QStringList>{{"remove", "create", "write 0 4096"},
                                  {"write 4096 4096"},
                                  {"write 8192 1808", "close"}};
        // The link would allow more telegrams, but the container's size stops at three blocks, so
        // the split is the same as over USB.
        QTest::newRow("batch, 20000 bytes")
            << int(Link_Batch) << 20000
            << QList<QStringList>{{"read 0 4096", "read 4096 4096", "read 8192 4096"},
                                  {"read 12288 4096", "read 16384 3616"}}
            << QList<QStringList>{
                   {"remove", "create", "write 0 4096", "write 4096 4096", "write 8192 4096"},
                   {"write 12288 4096", "write 16384 3616", "close"}};
    }

    void packetsOnTheWire()
    {
        QFETCH(int, link);
        QFETCH(int, size);
        QFETCH(QList<QStringList>, reads);
        QFETCH(QList<QStringList>, writes);
        // Held to the end of the test, because the packet methods below are given only the raw
        // pointer.
        const std::unique_ptr<Vtl15ImtcCapabilities> capabilities = capabilitiesOf(link);
        const Vtl15CefR35FileOperationsTransport files;
        const QByteArray content = pattern(size);
        Vtl15CefR35FileOperationsTransport::Packets writePackets;
        QCOMPARE(files.appendFileWritePackets(writePackets, QStringLiteral("FILE.DAT"), content,
                                              capabilities.get()),
                 Status_Ok);
        // Compared before the exchange, since exchangeAll() overwrites the lists with the answers.
        QCOMPARE(requestTexts(writePackets), writes);
        QCOMPARE(exchangeAll(writePackets), Status_Ok);
        // The packets are walked with the same capabilities they were split with.
        QCOMPARE(files.takeFileWritePackets(writePackets, size, capabilities.get()), Status_Ok);
        QCOMPARE(cardFile(QStringLiteral("FILE.DAT")), content);

        const Vtl15CmgFileInfo file = fileOf(QStringLiteral("/FILE.DAT"), size);
        Vtl15CefR35FileOperationsTransport::Packets readPackets;
        QCOMPARE(files.appendFileReadPackets(readPackets, file, capabilities.get()), Status_Ok);
        QCOMPARE(requestTexts(readPackets), reads);
        QCOMPARE(exchangeAll(readPackets), Status_Ok);
        QByteArray data;
        QCOMPARE(files.takeFileReadPackets(readPackets, file, capabilities.get(), data), Status_Ok);
        QCOMPARE(data, content);
    }

    // Only the remove of a write may be refused (the file need not exist yet); a refused create
    // or close ends the walk at its answer with Status_OperationError.
    void refusedAnswersOfAWrite_data()
    {
        // The 100 bytes make a list of four telegrams: remove at 0, create at 1, one write at 2
        // and close at 3. The last column is where the walk stands afterwards: at 4, past the end,
        // when all is accepted, or on the refused answer itself.
        QTest::addColumn<int>("refused");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("index");
        QTest::newRow("remove") << 0 << int(Status_Ok) << 4;
        QTest::newRow("create") << 1 << int(Status_OperationError) << 1;
        QTest::newRow("close") << 3 << int(Status_OperationError) << 3;
    }

    void refusedAnswersOfAWrite()
    {
        QFETCH(int, refused);
        QFETCH(int, status);
        QFETCH(int, index);
        // Marks one answer inside the container as refused after the analyzer has carried it out.
        // The bound check keeps at() within the list.
        m_processor->spoil = [refused](Vtl15ItgR35& telegram) {
            auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram);
            if (container && refused < container->telegramList().count())
                container->telegramList().at(refused)->setErrorCode(
                    Vtl15CmtR35ProtocolConsts::TelegramErrorCode_OperationError);
        };
        const Vtl15CefR35FileOperationsTransport files;
        const QByteArray content = pattern(100);
        Vtl15CtoR35Transport write;
        QCOMPARE(files.appendFileWrite(write.telegramList(), QStringLiteral("DATA.BIN"), content,
                                       kBlock),
                 Status_Ok);
        // The exchange still succeeds: an error code on an inner telegram does not show in the
        // container's status.
        QCOMPARE(exchange(write), Status_Ok);
        int at = 0;
        if (status != Status_Ok) {
            // A refused create or close logs two warnings, and they must be announced before the
            // walk that causes them. The row with the refused remove expects none.
            QTest::ignoreMessage(
                QtWarningMsg, QRegularExpression(QStringLiteral("^invalid telegram error code:")));
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^unable to get telegram\\.")));
        }
        QCOMPARE(int(files.takeFileWrite(write.telegramList(), at, content.size())), status);
        QCOMPARE(at, index);
    }

    // Blocks that do not add up to the file are no file.
    void shortReadRefused()
    {
        QFile card(m_card->filePath(QStringLiteral("DATA.BIN")));
        QVERIFY(card.open(QIODevice::WriteOnly));
        card.write(pattern(6000));
        // Closing flushes the bytes to disk before the analyzer reads the file.
        card.close();
        // The analyzer's last block comes back 100 bytes short.
        m_processor->spoil = [](Vtl15ItgR35& telegram) {
            auto* container = dynamic_cast<Vtl15CtoR35Transport*>(&telegram);
            // Is -1 both for a telegram that is no container and for an empty list, so the check
            // below keeps at() from being called with a negative index.
            const int last = container ? container->telegramList().count() - 1 : -1;
            auto* read = last >= 0
                ? dynamic_cast<Vtl15CtfR35FileRead*>(container->telegramList().at(last))
                : nullptr;
            // Null unless the last answer is a file read, so other telegrams stay as they are. Of
            // the 6000 bytes the last block holds 1904; cut to 1804, the blocks add up to 5900.
            if (read)
                read->record().setData(read->record().data().chopped(100));
        };
        const Vtl15CefR35FileOperationsTransport files;
        Vtl15CtoR35Transport read;
        const Vtl15CmgFileInfo file = fileOf(QStringLiteral("/DATA.BIN"), 6000);
        QCOMPARE(files.appendFileRead(read.telegramList(), file, kBlock), Status_Ok);
        QCOMPARE(exchange(read), Status_Ok);
        int index = 0;
        QByteArray data;
        QTest::ignoreMessage(QtWarningMsg, "invalid file data size");
        QCOMPARE(files.takeFileRead(read.telegramList(), index, file, data), Status_ReadError);
    }

    // Failures found before any answer is looked at: no packets, and no capabilities. Nothing is
    // exchanged here.
    void packetWalkFailures()
    {
        const Vtl15CefR35FileOperationsTransport files;
        const Vtl15CmtcR35CapabilitiesSerialUsb usb;
        QByteArray data;
        // A text given as a plain string must match the logged message letter for letter.
        QTest::ignoreMessage(QtWarningMsg, "model list is emtpy");
        QCOMPARE(files.takeFileReadPackets({}, fileOf(QStringLiteral("/A.B"), 1), &usb, data),
                 Status_ArgumentInvalid);
        // One empty list is enough to get past the check for no packets, so the missing
        // capabilities are what the call reports.
        Vtl15CefR35FileOperationsTransport::Packets packets(1);
        QTest::ignoreMessage(QtWarningMsg, "unable to obtain device capabilities");
        QCOMPARE(
            files.takeFileReadPackets(packets, fileOf(QStringLiteral("/A.B"), 1), nullptr, data),
            Status_NotFound);
        QTest::ignoreMessage(QtWarningMsg, "unable to obtain device capabilities");
        QCOMPARE(files.appendFileReadPackets(packets, fileOf(QStringLiteral("/A.B"), 1), nullptr),
                 Status_NotFound);
        // The failed build has also emptied the caller's packets, which held one list before the
        // call.
        QVERIFY(packets.empty());
    }

    // The packet forms without capabilities ask for the present unit's: they split and walk as
    // with the link's capabilities given, and without any they fail before building anything.
    void packetsTakeThePresentUnitsCapabilities()
    {
        const Vtl15CefR35FileOperationsTransport files;
        const Vtl15CmtcR35CapabilitiesSerialUsb usb;
        // The source below captures this pointer by reference, so setting it to null later changes
        // what the packet methods are given without installing a new source.
        const Vtl15ImtcCapabilities* present = &usb;
        Vtl15CegMacAddressFormatter::setTransferCapabilitiesSource([&present] { return present; });
        // 16385 bytes are four blocks and one byte, so five telegrams with data: three in the
        // first packet and two in the second, for the writes and the reads alike.
        const QByteArray content = pattern(int(kBlock) * 4 + 1);
        const Vtl15CmgFileInfo file = fileOf(QStringLiteral("/PART.DAT"), content.size());
        Vtl15CefR35FileOperationsTransport::Packets writes;
        QCOMPARE(files.appendFileWritePackets(writes, QStringLiteral("PART.DAT"), content),
                 Status_Ok);
        QCOMPARE(writes.size(), std::size_t(2));
        QCOMPARE(exchangeAll(writes), Status_Ok);
        QCOMPARE(files.takeFileWritePackets(writes, content.size()), Status_Ok);
        Vtl15CefR35FileOperationsTransport::Packets reads;
        QCOMPARE(files.appendFileReadPackets(reads, file), Status_Ok);
        QCOMPARE(reads.size(), std::size_t(2));
        QCOMPARE(exchangeAll(reads), Status_Ok);
        QByteArray data;
        QCOMPARE(files.takeFileReadPackets(reads, file, data), Status_Ok);
        QCOMPARE(data, content);

        present = nullptr;
        // Each of the four calls below logs the warning once.
        for (int i = 0; i < 4; ++i)
            QTest::ignoreMessage(QtWarningMsg, "unable to obtain device capabilities");
        // The two walks come before the two builds, because a failed build empties the packets.
        // With empty packets a walk would end in Status_ArgumentInvalid, as packetWalkFailures()
        // shows, and not in the Status_NotFound expected here.
        QCOMPARE(files.takeFileWritePackets(writes, content.size()), Status_NotFound);
        QCOMPARE(files.takeFileReadPackets(reads, file, data), Status_NotFound);
        QCOMPARE(files.appendFileWritePackets(writes, QStringLiteral("PART.DAT"), content),
                 Status_NotFound);
        QCOMPARE(files.appendFileReadPackets(reads, file), Status_NotFound);
        QVERIFY(writes.empty());
        QVERIFY(reads.empty());
        // The source is set through a static call and outlasts this test, while its lambda refers
        // to a local pointer, so it has to be taken out before the test returns.
        Vtl15CegMacAddressFormatter::setTransferCapabilitiesSource({});
    }

private:
    // Sends the whole container as one telegram; its answers replace the requests in the
    // container's own list.
    Status exchange(Vtl15CtoR35Transport& container) { return m_processor->process(&container); }

    // Exchanges the packets in order, a container each, and puts the answered list in place of the
    // request list, so that the caller can walk the same packets afterwards. It stops at the first
    // failure, which leaves the failed list and those after it as requests.
    Status exchangeAll(Vtl15CefR35FileOperationsTransport::Packets& packets)
    {
        for (Vtl15CmoR35TelegramList& list : packets) {
            Vtl15CtoR35Transport container;
            // A new container per list, so no telegram of one packet is carried into the next.
            container.setTelegramList(list);
            const Status sent = exchange(container);
            if (sent != Status_Ok)
                return sent;
            list = container.telegramList();
        }
        return Status_Ok;
    }

    // Reads straight from the folder on disk. A file that cannot be opened gives an empty array,
    // just as an empty file does, so it proves something only when compared with content that is
    // not empty.
    QByteArray cardFile(const QString& name) const
    {
        QFile file(m_card->filePath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Declared before the processor, so it is destroyed after it, and the folder outlives the
    // analyzer that works on it.
    std::unique_ptr<QTemporaryDir> m_card;
    std::unique_ptr<SimulatedR35Processor> m_processor;
};

VTL_TEST_MAIN_CORE(TstVtl15CefR35FileOperationsTransport)
#include "tst_vtl15cefr35fileoperationstransport.moc"
