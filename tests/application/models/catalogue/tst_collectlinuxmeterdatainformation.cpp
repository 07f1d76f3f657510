// The download controller of the Linux-based meters against a card kept in memory: the
// screenshot and recording lists read from "SCREENS/" and "REG/" one file-read block per read
// (on the radio larger than its transfer blocks), and the screenshot download into a local
// folder.
#include "CollectLinuxMeterDataInformation.h"
#include "ImportPresentationModel.h"
#include "LinuxMeterModelNames.h"
#include "ModelModules.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgFileInfo.h"
#include "Vtl15CmgTask.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15Cpi.h"
#include "Vtl15CpiRegistrationsInfoContainer.h"
#include "Vtl15CpiScreanInfoContainer.h"
#include "Vtl15ImtcCapabilities.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

constexpr int kBlock = 64;
// The radio's transfer blocks are a quarter of its file-read blocks.
constexpr int kRadioTransferBlock = kBlock / 4;

// A card of files by absolute path; folders are the paths' parents.
struct Card
{
    QMap<QString, QByteArray> files;
    QMap<QString, qint64> folderSizes;
    int reads = 0;

    QList<Vtl15CmgFileInfo> entries(const QString& folder) const
    {
        QMap<QString, Vtl15CmgFileInfo> found;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            if (!it.key().startsWith(folder))
                continue;
            const QString rest = it.key().mid(folder.size());
            const int slash = rest.indexOf(QLatin1Char('/'));
            const bool file = slash < 0;
            const QString name = file ? rest : rest.left(slash);
            Vtl15CmgFileInfo info(file ? Vtl15CmgFileInfo::Type_File
                                       : Vtl15CmgFileInfo::Type_Directory);
            info.setPath(folder + name);
            info.setSize(file ? it.value().size() : folderSizes.value(folder + name));
            found.insert(name, info);
        }
        // The card lists in reverse order; the controller sorts where it has to.
        QList<Vtl15CmgFileInfo> result = found.values();
        std::reverse(result.begin(), result.end());
        return result;
    }
};

QByteArray configuration(const QByteArray& name, quint8 standard)
{
    QByteArray bytes(Vtl::CollectLinuxMeterDataInformation::kConfigurationBytes, '\0');
    bytes.replace(2, name.size(), name);
    bytes[404] = char(standard);
    return bytes;
}

class Collector final : public Vtl::CollectLinuxMeterDataInformation
{
public:
    explicit Collector(Card* card)
        : CollectLinuxMeterDataInformation(modelNameDvxR91())
        , m_card(card)
        , m_unit(Vtl15Imd(QStringLiteral("DVX-R91"), QStringLiteral("RA0001"), QStringLiteral("a"),
                          QStringLiteral("1.0"), modelNameDvxR91(), QStringLiteral("/dev/x"),
                          Vtl15Imd::Medium_Usb),
                 QVariant())
    {
    }
    using CollectLinuxMeterDataInformation::collectFileList;
    using CollectLinuxMeterDataInformation::processScreenDownload;

    // The transfer block of the link; its file reads keep kBlock.
    void setTransferBlock(int bytes) { m_caps.transferBlock = bytes; }

    // What a completed file read hands back in place of its own operation.
    enum class ReadAnswer {
        Own,
        OtherType,
        None
    };
    void setReadAnswer(ReadAnswer answer) { m_readAnswer = answer; }

protected:
    Status runTask(Vtl15CmgTask& task) override
    {
        Vtl15Imo* operation = task.operation();
        if (auto* change = dynamic_cast<Vtl15CmotDirectoryChange*>(operation)) {
            const QString step = change->path();
            m_current = step == QLatin1String("/") ? step : m_current + step + QLatin1Char('/');
        } else if (auto* list = dynamic_cast<Vtl15CmotDirectoryList*>(operation)) {
            list->setEntries(m_card->entries(m_current));
        } else if (auto* read = dynamic_cast<Vtl15CmotFileRead*>(operation)) {
            const QString path = m_current + read->path();
            if (!m_card->files.contains(path))
                return Status_NotFound;
            ++m_card->reads;
            // The link reads in its file-read blocks.
            read->setData(
                m_card->files.value(path).mid(int(read->offset()) * kBlock, read->size() * kBlock));
            if (m_readAnswer == ReadAnswer::OtherType)
                task.setOperation(Vtl15CmotDirectoryList());
            else if (m_readAnswer == ReadAnswer::None)
                task = Vtl15CmgTask();
        } else {
            return Status_NotSupported;
        }
        return Status_Ok;
    }
    Vtl15CmgAnalyzerUnit presentUnit() const override { return m_unit; }
    const Vtl15ImtcCapabilities* capabilities(const Vtl15Imd&) const override { return &m_caps; }

private:
    struct Caps final : Vtl15ImtcCapabilities
    {
        bool allowsOnlineWork() const override { return true; }
        int liveWaveformPeriods() const override { return 1; }
        Wires liveWires(LiveModeVariant) const override { return Wires(); }
        int accessCodeLength() const override { return 4; }
        int blockSize() const override { return transferBlock; }
        int fileBlockSize() const override { return kBlock; }
        bool showsEstablishmentProgress() const override { return false; }
        bool supportsFirmwareUpgrade() const override { return false; }
        Vtl15Imd::Medium medium() const override { return Vtl15Imd::Medium_Usb; }
        int transferBlock = kBlock;
    };
    Card* m_card;
    Vtl15CmgAnalyzerUnit m_unit;
    Caps m_caps;
    QString m_current = QStringLiteral("/");
    ReadAnswer m_readAnswer = ReadAnswer::Own;
};

} // namespace

class TstCollectLinuxMeterDataInformation : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(installProgramModels(false)); }

    // Images and captions pair by name; a caption without an image and an image without a
    // caption give nothing; a caption longer than a block is read in several blocks, counted in
    // file-read blocks also where the link's transfer blocks are smaller (the radio).
    void screenshotList_data()
    {
        QTest::addColumn<int>("transferBlock");
        QTest::newRow("cable") << kBlock;
        QTest::newRow("radio") << kRadioTransferBlock;
    }
    void screenshotList()
    {
        QFETCH(int, transferBlock);
        Card card;
        card.files.insert(QStringLiteral("/SCREENS/SCT00002.PNG"), QByteArray(300, 'p'));
        card.files.insert(QStringLiteral("/SCREENS/SCT00002.TXT"),
                          QByteArray(70, 'c') + QByteArray("\0tail", 5));
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.PNG"), QByteArray(10, 'p'));
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.TXT"), QByteArray("First"));
        card.files.insert(QStringLiteral("/SCREENS/SCT00003.PNG"), QByteArray(5, 'p'));
        card.files.insert(QStringLiteral("/SCREENS/SCT00004.TXT"), QByteArray("Orphan"));
        Collector collector(&card);
        collector.setTransferBlock(transferBlock);
        Vtl15CpiScreanInfoContainer list;
        QSignalSpy stopped(&list, &Vtl15CpiScreanInfoContainer::signalScreansProgressStop);
        collector.setImportLists(nullptr, &list);
        QCOMPARE(collector.collectScreens(), Status_Ok);
        QCOMPARE(list.count(), 2);
        QCOMPARE(list.at(0).name(), QStringLiteral("First"));
        QCOMPARE(list.at(0).fileName(), QStringLiteral("SCT00001"));
        QCOMPARE(list.at(0).size(), qint64(10));
        QCOMPARE(list.at(1).name(), QString(70, QLatin1Char('c')));
        QCOMPARE(list.at(1).size(), qint64(300));
        QCOMPARE(card.reads, 1 + 2);
        QCOMPARE(stopped.count(), 1);
    }

    // Folders in ascending name order with their numbers, the name and standard flag from the
    // configuration file, the range from the log; a start without a stop gives the empty range.
    // A folder listed with a size keeps it; a folder listed without one (as a card's directory
    // entry lists it) is as large as its files, those of its day folders among them.
    void recordingList()
    {
        Card card;
        card.files.insert(QStringLiteral("/REG/RG000010/RG000010.PQC"),
                          configuration("Tenth", 0x0A));
        card.files.insert(QStringLiteral("/REG/RG000010/LOGFILER.LOG"),
                          "M001 2026-03-01 10:00:00.250\nM101 2026-03-01 11:30:00.000\n");
        card.files.insert(QStringLiteral("/REG/RG000002/RG000002.PQC"),
                          configuration("Second", 0x01));
        card.files.insert(QStringLiteral("/REG/RG000002/LOGFILER.LOG"),
                          "M001 2026-02-01 08:00:00.000\n");
        card.files.insert(QStringLiteral("/REG/NOTE.TXT"), "x");
        card.folderSizes.insert(QStringLiteral("/REG/RG000002"), 2000);
        // The tenth recording's folder is listed with size 0: its configuration (1522 bytes),
        // its log (58 bytes) and the files of its two day folders (12,000,000 + 400 and 20)
        // make 12,002,000 bytes; the day folders' own listed sizes count for nothing.
        card.files.insert(QStringLiteral("/REG/RG000010/20260301/26030100.PQA"),
                          QByteArray(12000000, 'a'));
        card.files.insert(QStringLiteral("/REG/RG000010/20260301/26030100.VOV"),
                          QByteArray(400, 'v'));
        card.files.insert(QStringLiteral("/REG/RG000010/20260302/26030200.VOV"),
                          QByteArray(20, 'v'));
        card.folderSizes.insert(QStringLiteral("/REG/RG000010/20260301"), 4096);
        card.folderSizes.insert(QStringLiteral("/REG/RG000010/20260302"), 4096);
        card.folderSizes.insert(QStringLiteral("/REG/RG000010"), 0);
        Collector collector(&card);
        QCOMPARE(collector.collectRecordings(), Status_Ok);
        const QList<Vtl15CpiRegistrationRecord> records = collector.recordings();
        QCOMPARE(records.size(), 2);
        QCOMPARE(records.at(0).indexDir(), 2u);
        QCOMPARE(records.at(0).name(), QStringLiteral("Second"));
        QVERIFY(records.at(0).isStandard());
        QCOMPARE(records.at(0).size(), qint64(2000));
        QVERIFY(records.at(0).range().begin() == Vtl15CmtDateTime());
        QVERIFY(records.at(0).range().end() == Vtl15CmtDateTime());
        QCOMPARE(records.at(1).indexDir(), 10u);
        QCOMPARE(records.at(1).name(), QStringLiteral("Tenth"));
        QCOMPARE(records.at(1).size(), qint64(12002000));
        QVERIFY(!records.at(1).isStandard());
        QCOMPARE(records.at(1).range().begin().toQDateTime(),
                 QDateTime(QDate(2026, 3, 1), QTime(10, 0, 0, 250), Qt::UTC));
        QCOMPARE(records.at(1).range().end().toQDateTime(),
                 QDateTime(QDate(2026, 3, 1), QTime(11, 30), Qt::UTC));
    }

    // Without lists of its own the collector brings both lists into the installed import model
    // by one merge pass each: what the card holds replaces what an earlier analyzer left, and
    // each pass ends with one stop signal.
    void listsReachTheImportModel()
    {
        Card card;
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.PNG"), QByteArray(10, 'p'));
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.TXT"), QByteArray("First"));
        card.files.insert(QStringLiteral("/REG/RG000002/RG000002.PQC"),
                          configuration("Second", 0x01));
        card.files.insert(QStringLiteral("/REG/RG000002/LOGFILER.LOG"),
                          "M001 2026-02-01 08:00:00.000\n");
        card.files.insert(QStringLiteral("/REG/RG000010/RG000010.PQC"),
                          configuration("Tenth", 0x0A));
        card.files.insert(QStringLiteral("/REG/RG000010/LOGFILER.LOG"),
                          "M001 2026-03-01 10:00:00.250\nM101 2026-03-01 11:30:00.000\n");
        Vtl15Cpi model;
        model.registrations().append(Vtl15CpiRegistrationRecord(7, QStringLiteral("Stale"),
                                                                Vtl15CmtDateTimeRange(), false, 1));
        model.registrations().append(Vtl15CpiRegistrationRecord(12, QStringLiteral("Stale too"),
                                                                Vtl15CmtDateTimeRange(), false, 1));
        model.screens().append(
            Vtl15CpiScreanRecord(QStringLiteral("Old"), QStringLiteral("SCT00009"), 3));
        model.screens().append(
            Vtl15CpiScreanRecord(QStringLiteral("Older"), QStringLiteral("SCT00010"), 3));
        QSignalSpy recordingsStopped(
            &model.registrations(),
            &Vtl15CpiRegistrationsInfoContainer::signalRegistrationsProgressStop);
        QSignalSpy screensStopped(&model.screens(),
                                  &Vtl15CpiScreanInfoContainer::signalScreansProgressStop);
        setImportPresentationModel(&model);
        Collector collector(&card);
        const Status status = collector.collectFileList();
        setImportPresentationModel(nullptr);
        QCOMPARE(status, Status_Ok);
        QCOMPARE(model.registrations().count(), 2);
        QCOMPARE(model.registrations().at(0).name(), QStringLiteral("Second"));
        QCOMPARE(model.registrations().at(1).name(), QStringLiteral("Tenth"));
        QCOMPARE(model.screens().count(), 1);
        QCOMPARE(model.screens().at(0).name(), QStringLiteral("First"));
        QCOMPARE(recordingsStopped.count(), 1);
        QCOMPARE(screensStopped.count(), 1);
    }

    // A card without the folders gives empty lists and Status_Ok.
    void emptyCard()
    {
        Card card;
        card.files.insert(QStringLiteral("/OTHER/A.TXT"), "a");
        Collector collector(&card);
        QCOMPARE(collector.collectFileList(), Status_Ok);
        QVERIFY(collector.screens().isEmpty());
        QVERIFY(collector.recordings().isEmpty());
    }

    // A read whose completed task carries no file read (another operation, or none) is refused
    // with one warning, and the collection ends there.
    void readAnsweredWithoutAFileRead_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("another operation") << int(Collector::ReadAnswer::OtherType);
        QTest::newRow("no operation") << int(Collector::ReadAnswer::None);
    }

    void readAnsweredWithoutAFileRead()
    {
        QFETCH(int, answer);
        Card card;
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.PNG"), "png");
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.TXT"), "caption");
        Collector collector(&card);
        collector.setReadAnswer(Collector::ReadAnswer(answer));
        QTest::ignoreMessage(QtWarningMsg, "invalid operation model type");
        QCOMPARE(collector.collectFileList(), Status_ArgumentInvalid);
        QCOMPARE(card.reads, 1);
        QVERIFY(collector.screens().isEmpty());
    }

    void screenDownload_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("written");
        QTest::newRow("plain caption")
            << QStringLiteral("Phase A") << QStringLiteral("Phase A.PNG");
        QTest::newRow("caption with a path")
            << QStringLiteral("../../outside") << QStringLiteral("outside.PNG");
        QTest::newRow("caption of dots") << QStringLiteral("..") << QStringLiteral("SCT00001.PNG");
    }
    // The image is written under its caption, which cannot lead out of the destination folder.
    void screenDownload()
    {
        QFETCH(QString, caption);
        QFETCH(QString, written);
        Card card;
        const QByteArray image(150, 'i');
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.PNG"), image);
        Collector collector(&card);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Vtl15CmdDownloadScreenConfig config;
        config.appendScreens({Vtl15CpiScreanRecord(caption, QStringLiteral("SCT00001"), 150)});
        config.setDestinationPath(folder.filePath(QStringLiteral("shots")));
        QCOMPARE(collector.processScreenDownload(Vtl15CmoiScreenDownload(config)), Status_Ok);
        QFile file(folder.filePath(QStringLiteral("shots/") + written));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QCOMPARE(file.readAll(), image);
        QCOMPARE(QDir(folder.filePath(QStringLiteral("shots"))).entryList(QDir::Files).size(), 1);
    }

    // A screenshot that cannot be written into the folder fails the download there, and the
    // screenshots after it are not fetched.
    void screenDownloadReportsAWriteFailure()
    {
        Card card;
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.PNG"), QByteArray(10, 'a'));
        card.files.insert(QStringLiteral("/SCREENS/SCT00002.PNG"), QByteArray(10, 'b'));
        Collector collector(&card);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("shots/A.PNG")));
        Vtl15CmdDownloadScreenConfig config;
        config.appendScreens(
            {Vtl15CpiScreanRecord(QStringLiteral("A"), QStringLiteral("SCT00001"), 10),
             Vtl15CpiScreanRecord(QStringLiteral("B"), QStringLiteral("SCT00002"), 10)});
        config.setDestinationPath(folder.filePath(QStringLiteral("shots")));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Unable to write screenshot:")));
        QCOMPARE(collector.processScreenDownload(Vtl15CmoiScreenDownload(config)),
                 Status_WriteError);
        QCOMPARE(card.reads, 1);
        QVERIFY(!QFileInfo::exists(folder.filePath(QStringLiteral("shots/B.PNG"))));
    }

    // The download's progress runs over the screenshots' sizes: two of 100 bytes are half done
    // after the first and done after the second.
    void screenDownloadProgress()
    {
        Card card;
        card.files.insert(QStringLiteral("/SCREENS/SCT00001.PNG"), QByteArray(100, 'a'));
        card.files.insert(QStringLiteral("/SCREENS/SCT00002.PNG"), QByteArray(100, 'b'));
        Collector collector(&card);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        Vtl15CmdDownloadScreenConfig config;
        config.appendScreens(
            {Vtl15CpiScreanRecord(QStringLiteral("A"), QStringLiteral("SCT00001"), 100),
             Vtl15CpiScreanRecord(QStringLiteral("B"), QStringLiteral("SCT00002"), 100)});
        config.setDestinationPath(folder.filePath(QStringLiteral("shots")));
        QSignalSpy progress(&collector, &Vtl15Icd::signalOperationProgress);
        QCOMPARE(collector.processScreenDownload(Vtl15CmoiScreenDownload(config)), Status_Ok);
        QCOMPARE(progress.count(), 2);
        for (int i = 0; i < progress.count(); ++i)
            QCOMPARE(progress.at(i).at(0).value<Vtl15Imo::Operation>(),
                     Vtl15Imo::Operation_ScreenDownload);
        QCOMPARE(progress.at(0).at(1).toFloat(), 50.0f);
        QCOMPARE(progress.at(1).at(1).toFloat(), 100.0f);
    }

    // Without a destination nothing is read from the card.
    void screenDownloadNeedsADestination()
    {
        Card card;
        Collector collector(&card);
        Vtl15CmdDownloadScreenConfig config;
        config.appendScreens(
            {Vtl15CpiScreanRecord(QStringLiteral("A"), QStringLiteral("SCT00001"), 1)});
        QCOMPARE(collector.processScreenDownload(Vtl15CmoiScreenDownload(config)),
                 Status_ArgumentInvalid);
        QCOMPARE(card.reads, 0);
    }
};

VTL_TEST_MAIN_CORE(TstCollectLinuxMeterDataInformation)
#include "tst_collectlinuxmeterdatainformation.moc"
