// ctest-links: vtl_simulator
// A folder used as the card of an OQT-R35, through the program's own module: found by its
// identification file coded with the configured key, opened with its PIN, never looked at when
// the user excluded it; the card files handler measures the points with the download controller
// choosing what counts. A settings read over the card link takes the points' configurations, the
// card's geometry and the norm files from the card.
#include "CardDrivePaths.h"
#include "ConnectionFilter.h"
#include "FakeSessionDocuments.h"
#include "ModelModules.h"
#include "PQCFrameInterpreter.h"
#include "ReadRemoteSettingsTelegram.h"
#include "ReadSettingsTelegram.h"
#include "ScanRefusal.h"
#include "SimCard.h"
#include "SimNormFile.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CcfR35Card.h"
#include "Vtl15CcsR35Card.h"
#include "Vtl15CctR35Card.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CefR35IdentificationFile.h"
#include "Vtl15CmdR35Card.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmgR35ModuleId.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmsR35IdentificationFile.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "Vtl15Frequency.h"
#include "Vtl15IasSettingsDocuments.h"
#include "Vtl15IcdRnx.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IctTaskSpooler.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

#include <algorithm>

using namespace Vtl15;

namespace {

// One key for both sides: initTestCase installs it as the analyzer key override, and makeCard
// hands the same bytes to the simulator that writes the cards. An identification file written with
// another key is one the scan must pass over.
QByteArray testKey()
{
    return QByteArray::fromHex("0f1e2d3c4b5a69788796a5b4c3d2e1f0");
}

// The card of the tests, whatever unit is present.
class FolderCard final : public Vtl15IefCardUnit
{
public:
    explicit FolderCard(const QString& root)
        : m_root(root)
    {
    }
    QString cardRootPath() const override { return m_root; }
    // Makes a new layout object per call; the shared pointer given back is what keeps it alive, as
    // the card itself holds none.
    std::shared_ptr<const Vtl15ImgDirTreeLayout> dirTreeSpecs() const override
    {
        return std::make_shared<Vtl15CmgR35DirTreeLayout>();
    }

private:
    QString m_root;
};

// An identification file with a chosen geometry and share for point 1 (none for the others).
class GeometryFile final : public Vtl15CefR35IdentificationFile
{
public:
    // The share is given in percent, as the identification record holds it, while the disk usage
    // reports it as a fraction: 70.0f here comes back as a quota of 0.7. Points 2 to 4 are set to
    // zero explicitly, so the allocated size of any of them must be zero whatever point 1 gets.
    GeometryFile(quint32 bytesPerCluster, quint32 clusterCount, float percent)
    {
        Vtl15CmsR35DiskQuota quota;
        quota.setQuota(Vtl15CmgMeasurementPointNumber::fromNumber(1), percent);
        for (int number = 2; number <= 4; ++number)
            quota.setQuota(Vtl15CmgMeasurementPointNumber::fromNumber(number), 0.0f);
        m_geometry.setBytesPerCluster(bytesPerCluster);
        m_geometry.setClusterCount(clusterCount);
        m_geometry.setDiskQuota(quota);
    }
    // Ignores the path and the layout, so the identification file on the card plays no part. Just
    // the geometry and quota are set in the record; its other fields stay as the caller passed
    // them.
    Status read(Vtl15CmsR35IdentificationFile& record, const QString&,
                const Vtl15ImgDirTreeLayout&) const override
    {
        record.setDiskQuotaSpecs(m_geometry);
        return Status_Ok;
    }

private:
    Vtl15CmsR35DiskQuotaGeometry m_geometry;
};

// Swaps the identification file the handler reads while leaving the rest of the handler as the
// program has it. The size calculation under test therefore runs on a geometry of choice, such as
// 32 GB, without a card of that size.
class GeometryCardFiles final : public Vtl15CcfR35Card
{
public:
    GeometryCardFiles(const QString& root, const GeometryFile* file)
        : Vtl15CcfR35Card(std::make_shared<FolderCard>(root))
        , m_file(file)
    {
    }
    const Vtl15CefR35IdentificationFile& identificationFile() const override { return *m_file; }

private:
    // Not owned: the file must outlive this handler. The test declares the file first, so it is
    // destroyed last.
    const GeometryFile* m_file;
};

} // namespace

class TstR35CardMedium : public QObject
{
    Q_OBJECT

private slots:
    // Builds one good card and three folders that must not be listed, each differing in one
    // respect: the model, the key, or having no identification file at all. The module has to be
    // installed first, because transport() finds the card link through it.
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(installProgramModels(false));
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
        m_card = makeCard(QStringLiteral("card"), QStringLiteral("OQT-R35"), 7, testKey());
        m_otherModel = makeCard(QStringLiteral("r43"), QStringLiteral("OQT-R43"), 7, testKey());
        m_otherKey = makeCard(QStringLiteral("otherkey"), QStringLiteral("OQT-R35"), 7,
                              QByteArray(16, '\x5a'));
        m_plain = m_folder.filePath(QStringLiteral("stick"));
        QVERIFY(QDir().mkpath(m_plain));
        // Later scans read this variable each time they run, so a test can extend it and put it
        // back. The good card comes first and the list has four entries; the progress fractions
        // expected further down, 0 and then 0.25, depend on both facts.
        qputenv("VTL_CARD_ROOTS",
                QStringList{m_card, m_otherModel, m_otherKey, m_plain}
                    .join(QDir::listSeparator())
                    .toUtf8());
    }

    // The override is static state, not a member of the test, so it has to be cleared by hand.
    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    // Only the folder with this model's file, decodable with the key, is an analyzer.
    void listsOnlyItsOwnCards()
    {
        Vtl15CctR35Card* card = transport();
        QVERIFY(card);
        // An empty volumes source keeps the drives of the machine out of the scan, leaving the
        // four folders of the environment variable. The source stays on the link after the test,
        // which is why each test sets its own before scanning.
        card->setVolumesSource([] { return QStringList(); });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->medium(), Vtl15Imd::Medium_SDCard);
        QCOMPARE(found.front()->serial(), QStringLiteral("PA0123"));
        QCOMPARE(found.front()->module(), Vtl15CmgR35ModuleId::name());
        QCOMPARE(found.front()->path(), m_card);
    }

    // The card names its analyzer's board as the links to it do: "HW" and the hardware version
    // its identification file holds (the connection summary and the status line show it).
    void boardIsTheAnalyzersHardware()
    {
        Vtl::SimR35Identity identity;
        identity.hardwareVersion = QStringLiteral("g");
        identity.pin = 7;
        const QString folder = m_folder.filePath(QStringLiteral("hardware"));
        QVERIFY(Vtl::SimCard::generate(folder, identity, 1, {}, testKey()));
        Vtl15CctR35Card* card = transport();
        QVERIFY(card);
        // The folder is captured by value because the link keeps the function beyond this
        // statement. The path is cleaned in the same way as in the comparison below, since paths
        // are matched as plain text.
        card->setVolumesSource([folder] { return QStringList{QDir::cleanPath(folder)}; });
        const auto found = card->analyzers();
        // Reset right after the scan and before the checks, because a failing check returns at
        // once and would leave this folder in the scans of later tests.
        card->setVolumesSource([] { return QStringList(); });
        // The good card of the environment variable is listed as well, so the entry is picked by
        // its path and not by its position.
        const auto chosen = std::find_if(found.begin(), found.end(), [folder](const auto& entry) {
            return entry->path() == QDir::cleanPath(folder);
        });
        QVERIFY(chosen != found.end());
        QCOMPARE((*chosen)->board(), QStringLiteral("HWg"));
    }

    // Checks two independent sources of exclusion, the link's own and the program-wide one. Each
    // is cleared before the next check so that a result can come from one source alone.
    void excludedPathsAreNeverProbed()
    {
        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([] { return QStringList(); });
        const QString card2 = m_card;
        card->setExcludedPathsSource([card2] { return QStringList{card2}; });
        // The path is dropped from the list of drives itself, before any file is read; the other
        // three folders hold no acceptable card, so the scan then finds nothing.
        QVERIFY(!card->drivePaths().contains(m_card));
        QVERIFY(card->analyzers().empty());
        // Exact comparison: another letter case does not exclude.
        card->setExcludedPathsSource([card2] { return QStringList{card2.toUpper()}; });
        QVERIFY(card->drivePaths().contains(m_card));
        // A null source means no exclusion from the link, so the empty result below can come from
        // the program's list alone.
        card->setExcludedPathsSource(nullptr);
        // The program's list, as the configuration gives it at start-up.
        setProgramExcludedCardPathsSource([card2] { return QStringList{card2}; });
        QVERIFY(card->analyzers().empty());
        setProgramExcludedCardPathsSource(nullptr);
        // With both sources cleared the card is back at the next scan: an exclusion is asked for
        // anew and not remembered.
        QCOMPARE(int(card->analyzers().size()), 1);
    }

    // A folder that looks like a card of the model but is not offered says why, once per scan
    // and naming the folder; the good card beside it is still listed, and folders that are
    // plainly no card of the model (no file, another model's, another key) say nothing.
    void refusedFolderSaysWhy_data()
    {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("reason");
        QTest::addColumn<QString>("serial");
        // Compared as the beginning of the reported detail, not as a pattern: the row for the
        // serial number expects the text of the model's rule itself, brackets included. The rows
        // for the file length expect the number of bytes the test left in the file. The serial
        // column is empty where the identification could not be read.
        QTest::addColumn<QString>("detail");
        QTest::newRow("identification file cut short")
            << "short" << int(ScanRefusal::Reason_IdentificationUnreadable) << QString() << "47";
        QTest::newRow("identification file of another layout")
            << "long" << int(ScanRefusal::Reason_IdentificationUnreadable) << QString() << "64";
        QTest::newRow("serial number outside the model's rule")
            << "serial" << int(ScanRefusal::Reason_SerialRefused) << "WA0001"
            << "PA[0-9][0-9]";
        QTest::newRow("configuration file of a point missing")
            << "point" << int(ScanRefusal::Reason_CardFileMissing) << "PA0123"
            << "POINT2/";
    }
    void refusedFolderSaysWhy()
    {
        QFETCH(QString, fault);
        QFETCH(int, reason);
        QFETCH(QString, serial);
        QFETCH(QString, detail);
        Vtl::SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R35");
        if (fault == QLatin1String("serial"))
            identity.serialNumber = QStringLiteral("WA0001");
        // The folder carries the name of the case, so each row damages a card of its own and the
        // rows do not affect one another.
        const QString bad = QDir::cleanPath(m_folder.filePath(QStringLiteral("bad-") + fault));
        QVERIFY(Vtl::SimCard::generate(bad, identity, 1, {}, testKey()));
        const Vtl15CmgR35DirTreeLayout layout;
        QFile identification(bad + QLatin1Char('/') + layout.identityFileName());
        if (fault == QLatin1String("short") || fault == QLatin1String("long")) {
            // Opened for reading and writing because write-only would empty the file first. resize
            // keeps the leading bytes, so the length is what sets this file apart from a good one.
            QVERIFY(identification.open(QIODevice::ReadWrite));
            QVERIFY(identification.resize(fault == QLatin1String("short") ? 47 : 64));
            identification.close();
        }
        if (fault == QLatin1String("point")) {
            // The constructor takes an index from zero, fromNumber a number from one: index 1 is
            // point 2, as the expected detail POINT2/ confirms.
            const Vtl15CmgMeasurementPointNumber point2 = Vtl15CmgMeasurementPointNumber(1);
            QVERIFY(QFile::remove(bad + QLatin1Char('/') + layout.pointFolderPrefix()
                                  + layout.pointFolder(point2) + QLatin1Char('/')
                                  + layout.pointDataFileName(point2)));
        }
        // The damaged folder is added after the existing ones for a single scan. The saved value
        // is put back straight after it, before a failing check can leave the function, otherwise
        // the later rows would report this folder too and count two refusals.
        const QByteArray roots = qgetenv("VTL_CARD_ROOTS");
        qputenv("VTL_CARD_ROOTS", roots + QDir::listSeparator().toLatin1() + bad.toUtf8());

        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([] { return QStringList(); });
        // The spy has to exist before the scan, since it records just the signals sent while it is
        // connected.
        QSignalSpy refused(card, &Vtl15Ict::signalRefused);
        const auto found = card->analyzers();
        qputenv("VTL_CARD_ROOTS", roots);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->path(), m_card);
        // Five folders are scanned and one signal is expected: the good card is listed, and the
        // three folders that are no card of this model stay silent.
        QCOMPARE(refused.count(), 1);
        const auto refusal = refused.at(0).at(0).value<ScanRefusal>();
        QCOMPARE(int(refusal.reason), reason);
        QCOMPARE(refusal.location, bad);
        QCOMPARE(refusal.serial, serial);
        QCOMPARE(refusal.module, Vtl15CmgR35ModuleId::name());
        QVERIFY2(refusal.detail.startsWith(detail), qPrintable(refusal.detail));
        QVERIFY2(refusal.englishText().contains(bad), qPrintable(refusal.englishText()));
    }

    void opensWithItsPin_data()
    {
        // The cards are made with PIN 7. As text it has to be the three-digit form 007, while a
        // number has no zeros to lose and is accepted as 7. The column is a QVariant so that both
        // types pass through the same call.
        QTest::addColumn<QVariant>("pin");
        QTest::addColumn<int>("status");
        QTest::newRow("zero-padded text") << QVariant(QStringLiteral("007")) << 0;
        QTest::newRow("number") << QVariant(7) << 0;
        QTest::newRow("text without its zeros")
            << QVariant(QStringLiteral("7")) << int(Status_AccessDenied);
        QTest::newRow("another PIN") << QVariant(QStringLiteral("123")) << int(Status_AccessDenied);
    }
    void opensWithItsPin()
    {
        QFETCH(QVariant, pin);
        QFETCH(int, status);
        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([] { return QStringList(); });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(int(card->open(*found.front(), pin)), status);
        // A refused open must leave no current analyzer: its serial is empty exactly when the
        // status is not zero. The close that follows has to succeed in both cases, also with
        // nothing open.
        QCOMPARE(card->current()->serial().isEmpty(), status != 0);
        QCOMPARE(card->close(false), Status_Ok);
    }

    // Before each path the cards found so far over the number of paths, 1 at the end; the
    // connection filter lets only its serial number through.
    void scanProgressFollowsTheFoundCards_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<int>("count");
        QTest::addColumn<QList<float>>("progress");
        // Four folders with the good card first: 0/4 before it, then 1/4 before each of the other
        // three, which add nothing, then 1. With the filter on another serial the card is not
        // counted, so the fraction stays 0 until the end. The values are exact in binary, so no
        // tolerance is needed.
        QTest::newRow("no filter")
            << QString() << 1 << QList<float>{0.0f, 0.25f, 0.25f, 0.25f, 1.0f};
        QTest::newRow("its serial")
            << QStringLiteral("PA0123") << 1 << QList<float>{0.0f, 0.25f, 0.25f, 0.25f, 1.0f};
        QTest::newRow("another serial")
            << QStringLiteral("PA0999") << 0 << QList<float>{0.0f, 0.0f, 0.0f, 0.0f, 1.0f};
    }
    void scanProgressFollowsTheFoundCards()
    {
        QFETCH(QString, filter);
        QFETCH(int, count);
        QFETCH(QList<float>, progress);
        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([] { return QStringList(); });
        // The filter is set for the whole program, so it is cleared right after the scan and
        // before the first check that could return early.
        setScanConnectionFilter(filter);
        QSignalSpy steps(card, &Vtl15Ict::signalScanningProgress);
        const auto found = card->analyzers();
        setScanConnectionFilter(QString());
        QCOMPARE(int(found.size()), count);
        QList<float> fractions;
        for (const QList<QVariant>& step : qAsConst(steps))
            fractions << step.at(0).toFloat();
        QCOMPARE(fractions, progress);
    }

    // An open card refuses a second open until closed; a card the scan did not find is refused.
    void opensOnlyFoundCardsOnce()
    {
        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([] { return QStringList(); });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(card->open(*found.front(), QVariant(7)), Status_Ok);
        // Has to be announced before the call that logs it. It also acts as a check: the test
        // fails if the warning never comes.
        QTest::ignoreMessage(QtWarningMsg, "Connection already established");
        QCOMPARE(card->open(*found.front(), QVariant(7)), Status_Busy);
        QCOMPARE(card->close(false), Status_Ok);
        // Equal to the found card in model, board, firmware, module and path, and different in its
        // serial alone. A valid path is thus not enough for open; the descriptor must match one
        // from the scan.
        Vtl15CmdR35Card unknown(QStringLiteral("OQT-R35"), QStringLiteral("PA0999"),
                                found.front()->board(), found.front()->firmware(),
                                found.front()->module(), m_card);
        QTest::ignoreMessage(QtWarningMsg, "Invalid argument");
        QCOMPARE(card->open(unknown, QVariant(7)), Status_ArgumentInvalid);
        QVERIFY(!card->current()->isValid());
    }

    // A copy of the card on another drive is the same analyzer; the one chosen is opened, and its
    // own PIN is the one checked.
    void opensTheChosenCopyOfTheSameCard()
    {
        // Same serial as the good card, because makeCard leaves the serial at its default, but PIN
        // 8 in place of 7. The PIN therefore tells which of the two was really opened.
        const QString copy =
            makeCard(QStringLiteral("copy"), QStringLiteral("OQT-R35"), 8, testKey());
        Vtl15CctR35Card* card = transport();
        card->setVolumesSource([copy] { return QStringList{copy}; });
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 2);
        // Drives of the volumes source come before the folders of the environment variable, hence
        // the copy first.
        QCOMPARE(found.at(0)->path(), copy);
        QCOMPARE(found.at(1)->path(), m_card);
        QCOMPARE(found.at(1)->serial(), found.at(0)->serial());
        QVERIFY(card->accepts(*found.at(1)));

        // 8 is the PIN of the copy. Were the card looked up by serial alone, the first match would
        // be the copy and this open would succeed.
        QCOMPARE(card->open(*found.at(1), QVariant(8)), Status_AccessDenied);
        QCOMPARE(card->open(*found.at(1), QVariant(7)), Status_Ok);
        QCOMPARE(card->current()->path(), m_card);
        QCOMPARE(card->close(false), Status_Ok);
        QCOMPARE(card->open(*found.at(0), QVariant(8)), Status_Ok);
        QCOMPARE(card->current()->path(), copy);
        QCOMPARE(card->close(false), Status_Ok);
        QVERIFY(QDir(copy).removeRecursively());
    }

    // Used memory counts the day folders of a point only; geometry and quota come from the file.
    // A log update writes the erase line of each point the operation names, in point order, and of
    // no other: a reader of the log drops the recordings of every point it finds erased.
    void logUpdateWritesTheErasedPoints_data()
    {
        // Indices count from zero and the digits in the log from one: indices 3 and 0 are points 4
        // and 1, written as 1 and then 4.
        QTest::addColumn<QList<int>>("indices");
        QTest::addColumn<QByteArrayList>("digits");
        QTest::newRow("point 3 alone") << QList<int>{2} << QByteArrayList{"3"};
        QTest::newRow("named out of order") << QList<int>{3, 0} << QByteArrayList{"1", "4"};
        QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << QByteArrayList{"1", "2", "3", "4"};
        QTest::newRow("none") << QList<int>() << QByteArrayList();
    }

    void logUpdateWritesTheErasedPoints()
    {
        QFETCH(QList<int>, indices);
        QFETCH(QByteArrayList, digits);
        const QString logPath = QDir(m_card).filePath(Vtl15CmgR35DirTreeLayout().logFileName());
        // A log left from before would add its own lines to the count below.
        QFile::remove(logPath);
        QList<Vtl15CmgMeasurementPointNumber> points;
        for (int index : indices)
            points << Vtl15CmgMeasurementPointNumber(index);
        Vtl15CcfR35Card files(std::make_shared<FolderCard>(m_card));
        Vtl15CmotLogUpdate update(points);
        QCOMPARE(files.execute(update), Status_Ok);
        QFile log(logPath);
        // Stays empty when there is no log to open, so the row without points passes whether or
        // not the update creates the file.
        QByteArray text;
        if (log.open(QIODevice::ReadOnly))
            text = log.readAll();
        // Each line ends in a carriage return and a newline. Splitting at the newline leaves an
        // empty last piece, which is taken off here, and the carriage return at the end of each
        // line, which is checked below. An empty text gives one empty piece and so no lines.
        QByteArrayList lines = text.split('\n');
        QCOMPARE(lines.takeLast(), QByteArray());
        QCOMPARE(lines.size(), digits.size());
        for (int i = 0; i < lines.size(); ++i) {
            QVERIFY2(lines.at(i).startsWith("I15" + digits.at(i) + ' '), lines.at(i).constData());
            QVERIFY(lines.at(i).endsWith(" Info: Measurement data erased, POINT " + digits.at(i)
                                         + '\r'));
        }
        QFile::remove(logPath);
    }

    void diskSizeFromCardAndFile()
    {
        const QString day = QDir(m_card).filePath(QStringLiteral("POINT2/20260302"));
        QVERIFY(QDir().mkpath(day));
        QFile recording(QDir(day).filePath(QStringLiteral("26030201.PQA")));
        QVERIFY(recording.open(QIODevice::WriteOnly));
        recording.write(QByteArray(7000, 'x'));
        // Closing flushes the buffered bytes, so the file has its full size before the handler
        // adds up the folder.
        recording.close();

        Vtl15CcfR35Card files(std::make_shared<FolderCard>(m_card));
        Vtl15Icd* controller = Vtl15CagModuleFactory::instance()
                                   ->moduleByName(Vtl15CmgR35ModuleId::name())
                                   ->communicator()
                                   ->documentController();
        // The document controller of the module also decides which folders count as recorded data;
        // the cast goes from one interface to the other and gives null if the controller does not
        // implement the second. It has to be set before execute, which does the counting.
        files.setFolderSizeFilter(dynamic_cast<const Vtl15IefFolderSizeFilter*>(controller));
        Vtl15CmotDiskSize disk(false);
        QCOMPARE(files.execute(disk), Status_Ok);
        QVERIFY(disk.diskSize() > 0);
        const Vtl15CmgPointUsage& point2 =
            disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(2));
        // The used memory is the plain file size, 7000 bytes, not rounded up to whole clusters.
        QCOMPARE(point2.used(), qint64(7000));
        QCOMPARE(disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(1)).used(), qint64(0));
        QVERIFY(qAbs(point2.quota() - 0.25f) < 1e-6f);
        // The share is taken of the whole card in bytes and the fraction of a byte is cut off.
        QCOMPARE(point2.size(), qint64(0.25 * double(disk.diskSize())));
    }

    // A point's allocated memory is its share of the whole card, to the byte: the share of a
    // whole percent is never a cluster short, and a card beyond 4 GiB keeps its size.
    void allocatedSizeIsTheShareOfTheCard_data()
    {
        QTest::addColumn<quint32>("bytesPerCluster");
        QTest::addColumn<quint32>("clusterCount");
        QTest::addColumn<float>("percent");
        QTest::addColumn<qint64>("allocated");
        // 70 % of 1000 clusters of 4 KiB: 700 clusters, 2 867 200 bytes.
        QTest::newRow("70 % of 4 MB") << 4096u << 1000u << 70.0f << qint64(2867200);
        // 1 % of 4 096 000 bytes is 40 960, exactly ten clusters; a percentage rounded down on the
        // way would show here as nine.
        QTest::newRow("1 % of 4 MB") << 4096u << 1000u << 1.0f << qint64(40960);
        // 32768 x 243200 = 7 969 177 600 bytes, more than 32 bits can hold; a quarter of it is 1
        // 992 294 400.
        QTest::newRow("25 % of 8 GB") << 32768u << 243200u << 25.0f << qint64(1992294400);
        // 512 x 62 521 344 = 32 010 928 128 bytes; 9 % of it is 2 880 983 531.52.
        QTest::newRow("9 % of 32 GB") << 512u << 62521344u << 9.0f << qint64(2880983531);
        QTest::newRow("whole 32 GB") << 512u << 62521344u << 100.0f << qint64(32010928128);
        QTest::newRow("none") << 4096u << 1000u << 0.0f << qint64(0);
    }

    void allocatedSizeIsTheShareOfTheCard()
    {
        QFETCH(quint32, bytesPerCluster);
        QFETCH(quint32, clusterCount);
        QFETCH(float, percent);
        QFETCH(qint64, allocated);
        const GeometryFile file(bytesPerCluster, clusterCount, percent);
        GeometryCardFiles files(m_card, &file);
        Vtl15CmotDiskSize disk(false);
        QCOMPARE(files.execute(disk), Status_Ok);
        // One factor is widened before multiplying, as the product of two 32-bit values would
        // wrap: 512 x 62521344 is already above 32 billion.
        QCOMPARE(disk.diskSize(), quint64(bytesPerCluster) * clusterCount);
        const Vtl15CmgPointUsage& point1 =
            disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(1));
        QCOMPARE(point1.size(), allocated);
        // A share such as 0.09 has no exact float form, so the quota is compared with a tolerance
        // while the byte sizes must match exactly.
        QVERIFY(qAbs(point1.quota() - percent / 100.0f) < 1e-6f);
        QCOMPARE(disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(2)).size(), qint64(0));
    }

    // Through the R35 store's card link, as the program measures a card: the model's download
    // controller chooses what counts, so a file beside the day folders of a point is not its
    // recorded data.
    void diskSizeThroughTheCardLinkCountsRecordedData()
    {
        // A card of its own, because the good card may already hold a recording under POINT2 from
        // the test before.
        const QString folder =
            makeCard(QStringLiteral("used"), QStringLiteral("OQT-R35"), 7, testKey());
        const QString day = QDir(folder).filePath(QStringLiteral("POINT2/20260302"));
        QVERIFY(QDir().mkpath(day));
        // A failing check in here leaves the lambda, not the test; the failure is still recorded.
        const auto write = [](const QString& path, int size) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QCOMPARE(file.write(QByteArray(size, 'x')), qint64(size));
        };
        write(QDir(day).filePath(QStringLiteral("26030201.PQA")), 7000);
        // Sits in the folder of the point but in no day folder. If it were counted, the used
        // memory would be 7500 and not 7000.
        write(QDir(folder).filePath(QStringLiteral("POINT2/NOTES.TXT")), 500);

        Vtl15CctR35Card* card = transport();
        QVERIFY(card);
        card->setVolumesSource([folder] { return QStringList{folder}; });
        const Vtl15Imd* mine = nullptr;
        const auto found = card->analyzers();
        // The good card is in the list too, with the same serial, so the path decides. The pointer
        // refers into the list and is valid while that list lives.
        for (const auto& descriptor : found) {
            if (descriptor->path() == folder)
                mine = descriptor.get();
        }
        QVERIFY(mine);
        Vtl15Imd opened = *mine;
        QCOMPARE(int(card->open(opened, QStringLiteral("007"))), 0);
        // The present unit belongs to a singleton, so it is set for this one operation and reset
        // before the results are checked. For the same reason the status is kept in a variable and
        // compared after the card is closed.
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(*card->current(), QStringLiteral("007")));
        Vtl15CmotDiskSize disk(false);
        const Status result = card->taskSpooler()->process(disk);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        QCOMPARE(card->close(false), Status_Ok);
        QCOMPARE(int(result), 0);
        QCOMPARE(disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(2)).used(),
                 qint64(7000));
    }

    void settingsReadFromTheCard_data()
    {
        QTest::addColumn<bool>("remote");
        // Path, relative to the card, of the file to damage after the card is written; empty
        // leaves the card whole.
        QTest::addColumn<QString>("damaged");
        QTest::addColumn<int>("status");
        QTest::newRow("read") << false << QString() << 0;
        QTest::newRow("remote read") << true << QString() << 0;
        // The read stops at the failing point and takes nothing over.
        QTest::newRow("point 3 configuration broken")
            << false << QStringLiteral("POINT3/POINT3.PQC") << int(Status_CrcInvalid);
        // The settings still arrive; the status tells of the norm.
        QTest::newRow("norm of point 2 unreadable")
            << false << QStringLiteral("POINT2/NORM.CFG") << int(Status_Analyzer_NormFileError);
    }
    // Through the R35 store's card link, opened with its PIN, on a card the simulator wrote.
    void settingsReadFromTheCard()
    {
        QFETCH(bool, remote);
        QFETCH(QString, damaged);
        QFETCH(int, status);
        // The row's name is part of the folder, so a file damaged for one row cannot reach the
        // next.
        const QString folder = makeCard(QStringLiteral("settings%1").arg(QTest::currentDataTag()),
                                        QStringLiteral("OQT-R35"), 7, testKey());
        // Point 2 holds a configuration of its own: 60 Hz.
        const auto point2 = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        {
            // The configuration is serialized to a frame and its checksum appended, replacing the
            // file the simulator wrote. The block ends the life of the QFile, which closes it,
            // before the same card is damaged or read.
            Vtl15CmsR35MeasurementPoint own;
            own.setPointNumber(point2);
            own.pointConfiguration().setNominalFrequency(Frequency_60Hz);
            QByteArray frame;
            QCOMPARE(Vtl::PQCFrameInterpreter(&own).serialize(frame), Status_Ok);
            QFile file(QDir(folder).filePath(QStringLiteral("POINT2/POINT2.PQC")));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(frame + Vtl15CmgR35CrcCalculator().calculate(frame));
        }
        if (!damaged.isEmpty()) {
            QFile file(QDir(folder).filePath(damaged));
            QVERIFY(file.exists());
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Overwrites three bytes in the middle and keeps the length, so the read has to notice
            // the content and not the size.
            QVERIFY(file.seek(file.size() / 2));
            QVERIFY(file.write("\xa5\x5a\xa5") == 3);
            file.close();
        }
        FakeSessionDocuments documents;
        // The installed documents are a local object, so the pointer is taken back before the
        // function ends.
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        for (Vtl15Cps& document : documents.documents)
            document.measurementPoint(point2).general().setNormName(QStringLiteral("before"));

        Vtl15CctR35Card* card = transport();
        QVERIFY(card);
        card->setVolumesSource([folder] { return QStringList{folder}; });
        const auto found = card->analyzers();
        const Vtl15Imd* mine = nullptr;
        for (const auto& descriptor : found) {
            if (descriptor->path() == folder)
                mine = descriptor.get();
        }
        QVERIFY(mine);
        Vtl15Imd opened = *mine;
        QCOMPARE(int(card->open(opened, QStringLiteral("007"))), 0);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(*card->current(), QStringLiteral("007")));

        ReadSettingsTelegram read;
        ReadRemoteSettingsTelegram readRemote;
        // Both kinds of read run through the same call. The cast gives the two branches a common
        // type; without it the conditional would have two unrelated classes to choose from.
        Vtl15Imo& operation = remote ? static_cast<Vtl15Imo&>(readRemote) : read;
        // The pattern matches a warning of any text. It is announced for the failing rows alone,
        // since an announced message that never comes fails the test.
        if (status != 0)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(".")));
        const Status result = card->taskSpooler()->process(operation);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QCOMPARE(card->close(false), Status_Ok);
        QCOMPARE(int(result), status);
        QCOMPARE(int(operation.status()), status);

        // A broken configuration is the one case that fills nothing; an unreadable norm file still
        // counts as filled, although its status is not zero.
        const bool filled = status != int(Status_CrcInvalid);
        QCOMPARE(documents.documents[1].isLoaded(), filled);
        QVERIFY(!documents.documents[2].isLoaded());
        // The norm names come from the card's NORM.CFG; the edited document only on a plain read.
        const auto point1 = Vtl15CmgMeasurementPointNumber::fromNumber(1);
        const QString norm1 = Vtl::SimNormFile::defaultNormName();
        // Compares two truth values, so the row with the broken configuration also demands that
        // the name is not the card's norm.
        QCOMPARE(documents.documents[1].measurementPoint(point1).general().normName() == norm1,
                 filled);
        // A remote read must leave this document without the card's norm, even though the read
        // itself succeeded.
        QCOMPARE(documents.documents[0].measurementPoint(point1).general().normName() == norm1,
                 filled && !remote);
        // Every point's configuration and the card's geometry in the image of the read.
        auto* session = dynamic_cast<Vtl15CcsR35Card*>(card->taskSpooler()->settingsController());
        QVERIFY(session);
        if (status != int(Status_CrcInvalid)) {
            // Measures the same folder a second time through the files handler. The image of the
            // read has to agree with it in cluster count, cluster size and the share of point 2.
            Vtl15CmotDiskSize disk(false);
            Vtl15CcfR35Card files(std::make_shared<FolderCard>(folder));
            QCOMPARE(files.execute(disk), Status_Ok);
            const Vtl15CmsR35Analyzer& image = session->analyzerState();
            QCOMPARE(image.pointConfigurations().size(), 4);
            QCOMPARE(image.diskInfo().clusterCount(), disk.blockCount());
            QCOMPARE(image.diskInfo().bytesPerCluster(), disk.blockSize());
            // The handler gives bytes and the image whole clusters; the integer division drops a
            // started cluster, as the image is expected to do.
            QCOMPARE(quint64(image.diskInfo().allocatedClusters(point2)),
                     quint64(disk.pointUsage(point2).size()) / disk.blockSize());
            // Percent here, 25.0, where the disk usage of the same card gives the fraction 0.25.
            QCOMPARE(image.diskQuota().quota(point2), 25.0f);
            QCOMPARE(int(image.pointConfiguration(point2).nominalFrequency()), int(Frequency_60Hz));
            QCOMPARE(int(documents.documents[1]
                             .measurementPoint(point2)
                             .general()
                             .nominalFrequencyCode()),
                     int(Frequency_60Hz));
            // Point 1 kept the simulator's 50 Hz while point 2 was given 60 Hz, so a read that
            // mixed up the points or used one configuration for all of them would show here or
            // just above.
            QCOMPARE(int(documents.documents[1]
                             .measurementPoint(point1)
                             .general()
                             .nominalFrequencyCode()),
                     int(Frequency_50Hz));
        }
    }

private:
    // Writes a card below the temporary folder and returns its cleaned path, the form in which the
    // scan reports it. Model, PIN and key vary; the other identity fields keep their defaults, so
    // all these cards share one serial. A failed write just logs a warning, because the QtTest
    // check macros cannot return from a function with a result; it then shows in the checks of the
    // caller.
    QString makeCard(const QString& name, const QString& model, quint16 pin, const QByteArray& key)
    {
        const QString folder = m_folder.filePath(name);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.pin = pin;
        if (!Vtl::SimCard::generate(folder, identity, 1, {}, key))
            qWarning() << "card not written" << folder;
        return QDir::cleanPath(folder);
    }

    // Goes from the module to its communicator, its store and the links of that store, and returns
    // the first that is an R35 card link. Null when the module, the store or such a link is not
    // there. The tests use the program's own link and never delete it, so sources set on it
    // outlast the test that set them.
    static Vtl15CctR35Card* transport()
    {
        Vtl15IcgMainModule* module =
            Vtl15CagModuleFactory::instance()->moduleByName(Vtl15CmgR35ModuleId::name());
        Vtl15IctStorage* store = module ? module->communicator()->storage() : nullptr;
        if (store == nullptr)
            return nullptr;
        for (Vtl15Ict* link : store->transfers()) {
            if (auto* card = qobject_cast<Vtl15CctR35Card*>(link))
                return card;
        }
        return nullptr;
    }

    // Removes itself with the cards in it when the test object is destroyed.
    QTemporaryDir m_folder;
    QString m_card;
    QString m_otherModel;
    QString m_otherKey;
    QString m_plain;
};

VTL_TEST_MAIN_CORE(TstR35CardMedium)
#include "tst_r35cardmedium.moc"
