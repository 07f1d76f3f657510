#include "Vtl15CcfR35.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmtcR35CapabilitiesSerialUsb.h"
#include "Vtl15CmtcR35CapabilitiesSerialWireless.h"
#include "Vtl15CtfR35CurrentDirectoryList.h"
#include "Vtl15CtfR35CurrentDirectoryPrint.h"
#include "Vtl15CtfR35FileRead.h"
#include "Vtl15CtoR35Transport.h"
#include "Vtl15IetProgressNotifier.h"
#include "Vtl15IetR35Processor.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;

constexpr int kBlockBytes = 4096;

// The bytes of a file at an offset: the low byte of the position.
QByteArray fileBytes(qint64 offset, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((offset + i) & 0xFF);
    return bytes;
}

// An analyzer whose file has the given length: answers every file read of a container or alone,
// and the read of one block with an error code when asked; counts the telegrams sent.
class FileAnalyzer final : public Vtl15IetR35Processor
{
public:
    qint64 fileBytes = 0;
    qint64 failingOffset = -1;
    int sent = 0;

    Status process(Vtl15ItgR35* telegram) override
    {
        ++sent;
        if (auto* container = dynamic_cast<Vtl15CtoR35Transport*>(telegram)) {
            for (int i = 0; i < container->telegramList().count(); ++i)
                answer(static_cast<Vtl15CtfR35FileRead*>(container->telegramList().at(i)));
            return Status_Ok;
        }
        answer(static_cast<Vtl15CtfR35FileRead*>(telegram));
        return telegram->errorCode() == Consts::TelegramErrorCode_Ok ? Status_Ok
                                                                     : Status_OperationError;
    }

private:
    void answer(Vtl15CtfR35FileRead* read)
    {
        const qint64 offset = read->record().seekInfo().offset();
        if (offset == failingOffset) {
            read->setErrorCode(Consts::TelegramErrorCode_OperationError);
            return;
        }
        const int size =
            int(qBound<qint64>(0, fileBytes - offset, read->record().seekInfo().size()));
        read->record().setData(::fileBytes(offset, size));
    }
};

// An analyzer that prints a current path and lists the given entries ("name|extension|size").
class ListingAnalyzer final : public Vtl15IetR35Processor
{
public:
    QString path;
    QStringList entries;

    Status process(Vtl15ItgR35* telegram) override
    {
        if (auto* print = dynamic_cast<Vtl15CtfR35CurrentDirectoryPrint*>(telegram))
            print->record().setPath(path);
        if (auto* list = dynamic_cast<Vtl15CtfR35CurrentDirectoryList*>(telegram)) {
            for (const QString& entry : entries) {
                const QStringList fields = entry.split(QLatin1Char('|'));
                list->record().append(Vtl15CmsR26FileNameSizeDateTime(
                    Vtl15CmsR26FileName(fields.at(0), fields.at(1)),
                    Vtl15CmsR26FileSizeDateTime(fields.at(2).toUInt(), Vtl15CmsDateTime())));
            }
        }
        return Status_Ok;
    }
};

class CountingProgress final : public Vtl15IetProgressNotifier
{
public:
    quint64 total = 0;
    void incrementBy(quint64 steps) override { total += steps; }
};

} // namespace

// The card's name rules of the files handler: 8.3 names that never name another file by a cut,
// the order of a directory change, and how many blocks a container carries.
class TstVtl15CcfR35 : public QObject
{
    Q_OBJECT

private slots:
    void shortName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("file") << "/POINT1/DATA.PQR" << true << true << "DATA"
                              << "PQR";
        QTest::newRow("eight and three") << "ABCDEFGH.XYZ" << true << true << "ABCDEFGH"
                                         << "XYZ";
        QTest::newRow("no suffix") << "README" << true << true << "README"
                                   << "";
        QTest::newRow("directory") << "/POINT1" << false << true << "POINT1"
                                   << "DIR";
        QTest::newRow("name too long") << "ABCDEFGHI.PQR" << true << false << ""
                                       << "";
        // A four-letter suffix cut to three would name another file.
        QTest::newRow("suffix too long") << "DATA.PQRX" << true << false << ""
                                         << "";
        QTest::newRow("two dots") << "A.B.PQR" << true << false << ""
                                  << "";
        QTest::newRow("nothing before the dot") << ".PQR" << true << false << ""
                                                << "";
    }

    void shortName()
    {
        QFETCH(QString, path);
        QFETCH(bool, isFile);
        QFETCH(bool, fits);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        Vtl15CmsR26FileName record;
        QCOMPARE(Vtl15CcfR35::shortName(path, isFile, record), fits);
        if (fits) {
            QCOMPARE(record.name(), name);
            QCOMPARE(record.extension(), extension);
        }
    }

    void pathComponents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("components");
        QTest::newRow("root") << "/" << QStringList{"/"};
        QTest::newRow("absolute") << "/DATA/P1" << QStringList{"/", "DATA", "P1"};
        QTest::newRow("relative") << "P1/A" << QStringList{"P1", "A"};
        QTest::newRow("parent first") << "../X" << QStringList{"..", "X"};
        QTest::newRow("cleaned") << "/DATA/./P1/../P2/" << QStringList{"/", "DATA", "P2"};
        QTest::newRow("here") << "." << QStringList{};
    }

    void pathComponents()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, components);
        QCOMPARE(Vtl15CcfR35::pathComponents(path), components);
    }

    void blocksPerContainer_data()
    {
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("blocks");
        QTest::newRow("4096") << 4096 << 3;
        QTest::newRow("1024") << 1024 << 14;
        QTest::newRow("larger than a container") << 20000 << 1;
    }

    void blocksPerContainer()
    {
        QFETCH(int, blockSize);
        QFETCH(int, blocks);
        QCOMPARE(Vtl15CcfR35::blocksPerContainer(blockSize), blocks);
    }

    // "." and ".." are dropped, and the volume label only as the first entry of the list; the
    // paths are the current path and the name.
    void directoryList_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("entries");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("root") << "/" << QStringList{"OQT_R35||0", ".|DIR|0",    "..|DIR|0",
                                                    "DATA|DIR|0", "README||12", "26030201|PQA|4096",
                                                    "OQT_R35||0"}
                              << QStringList{"/DATA", "/README", "/26030201.PQA", "/OQT_R35"};
        QTest::newRow("a folder") << "/POINT1" << QStringList{".|DIR|0", "..|DIR|0", "X|PQA|7"}
                                  << QStringList{"/POINT1/X.PQA"};
        QTest::newRow("a label with bytes is a file")
            << "/" << QStringList{"OQT_R35||5"} << QStringList{"/OQT_R35"};
    }

    void directoryList()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, entries);
        QFETCH(QStringList, expected);
        ListingAnalyzer analyzer;
        analyzer.path = path;
        analyzer.entries = entries;
        Vtl15CcfR35 files(&analyzer);
        Vtl15CmotDirectoryList list;
        QCOMPARE(files.directoryList(list), Status_Ok);
        QStringList paths;
        for (const Vtl15CmgFileInfo& info : list.entries()) {
            paths << info.path();
            QCOMPARE(info.isDirectory(), info.path() == QLatin1String("/DATA"));
        }
        QCOMPARE(paths, expected);
    }

    // A read window starts at an offset of 31 bits: the last block that fits is read; one past
    // it, alone or as the second block of a read, refuses the read before anything is sent.
    void readOffsetFitsThirtyOneBits_data()
    {
        QTest::addColumn<qint64>("block");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("telegrams");
        QTest::newRow("last block that fits") << qint64(524287) << 1 << int(Status_Ok) << 1;
        QTest::newRow("one past") << qint64(524288) << 1 << int(Status_ArgumentInvalid) << 0;
        QTest::newRow("second block one past")
            << qint64(524287) << 2 << int(Status_ArgumentInvalid) << 0;
    }

    void readOffsetFitsThirtyOneBits()
    {
        QFETCH(qint64, block);
        QFETCH(int, blocks);
        QFETCH(int, status);
        QFETCH(int, telegrams);
        FileAnalyzer analyzer;
        analyzer.fileBytes = (block + blocks) * kBlockBytes;
        const Vtl15CmtcR35CapabilitiesSerialUsb usb;
        Vtl15CcfR35 files(&analyzer);
        files.setCapabilities(&usb);
        Vtl15CmotFileRead read(QStringLiteral("/POINT1/26030201.PQA"), block, blocks);
        QCOMPARE(statusToString(files.fileRead(read)), statusToString(Status(status)));
        QCOMPARE(analyzer.sent, telegrams);
    }

    // A read of several blocks goes out in containers of three (one block alone as a plain
    // telegram), and gives the file's bytes in order with progress for each of them; a block
    // answered with an error fails the read. Over radio, whose transfer blocks are of 1024 bytes,
    // files are read in blocks of 4096 as over USB: the block indexes the downloads count are of
    // that size on every link.
    void readGathersTheBlocksWithTheirProgress_data()
    {
        QTest::addColumn<bool>("radio");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<int>("blocks");
        QTest::addColumn<qint64>("fileBytes");
        QTest::addColumn<qint64>("failingOffset");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("telegrams");
        QTest::newRow("one block") << false << qint64(2) << 1 << qint64(10 * kBlockBytes)
                                   << qint64(-1) << int(Status_Ok) << 1;
        QTest::newRow("containers and a short last one")
            << false << qint64(0) << 7 << qint64(7 * kBlockBytes) << qint64(-1) << int(Status_Ok)
            << 3;
        QTest::newRow("file ends inside the read")
            << false << qint64(3) << 6 << qint64(8 * kBlockBytes + 100) << qint64(-1)
            << int(Status_Ok) << 2;
        QTest::newRow("a block answers an error")
            << false << qint64(0) << 6 << qint64(6 * kBlockBytes) << qint64(4 * kBlockBytes)
            << int(Status_OperationError) << 2;
        QTest::newRow("radio, one block") << true << qint64(2) << 1 << qint64(10 * kBlockBytes)
                                          << qint64(-1) << int(Status_Ok) << 1;
        QTest::newRow("radio, from a later block")
            << true << qint64(3) << 6 << qint64(8 * kBlockBytes + 100) << qint64(-1)
            << int(Status_Ok) << 2;
    }

    void readGathersTheBlocksWithTheirProgress()
    {
        QFETCH(bool, radio);
        QFETCH(qint64, offset);
        QFETCH(int, blocks);
        QFETCH(qint64, fileBytes);
        QFETCH(qint64, failingOffset);
        QFETCH(int, status);
        QFETCH(int, telegrams);
        FileAnalyzer analyzer;
        analyzer.fileBytes = fileBytes;
        analyzer.failingOffset = failingOffset;
        const Vtl15CmtcR35CapabilitiesSerialUsb usb;
        const Vtl15CmtcR35CapabilitiesSerialWireless wireless;
        Vtl15CcfR35 files(&analyzer);
        files.setCapabilities(radio ? static_cast<const Vtl15ImtcCapabilities*>(&wireless) : &usb);
        CountingProgress progress;
        Vtl15CmotFileRead read(QStringLiteral("/POINT1/26030201.PQA"), offset, blocks);
        read.setProgress(&progress);

        QCOMPARE(statusToString(files.fileRead(read)), statusToString(Status(status)));
        QCOMPARE(analyzer.sent, telegrams);
        if (status != Status_Ok)
            return;
        const qint64 start = offset * kBlockBytes;
        const int size = int(qMin<qint64>(qint64(blocks) * kBlockBytes, fileBytes - start));
        QCOMPARE(read.data(), ::fileBytes(start, size));
        QCOMPARE(progress.total, quint64(size));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CcfR35)
#include "tst_vtl15ccfr35.moc"
