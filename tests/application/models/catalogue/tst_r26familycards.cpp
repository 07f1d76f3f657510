// ctest-links: vtl_simulator
// The card of every R26-family model through the program's own modules, on card folders the
// simulator writes: each store's one card link finds only its model's cards (found so far / paths
// before each path, 1.0 at the end), opens one with the PIN in its zero-padded form, refuses any
// other PIN, a second open and a descriptor whose path points at another card, and its card
// spooler works on the card it opened: its session reads the points' configuration files of that
// card, and a damaged one fails the read with nothing taken over; a point's used memory counts
// its recorded data only.
#include "FakeR26Documents.h"
#include "ModelModules.h"
#include "ReadSettingsTelegram.h"
#include "ScanRefusal.h"
#include "SimCard.h"
#include "SimR26Card.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CctR26Card.h"
#include "Vtl15CctR26TaskSpoolerCard.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmdR26Card.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15IcgCommunicator.h"
#include "Vtl15IcgMainModule.h"
#include "Vtl15IctStorage.h"
#include "Vtl15IctTaskSpooler.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

const QByteArray kKey = QByteArray::fromHex("8899aabbccddeeff0011223344556677");

struct CardRow
{
    const char* folder;
    const char* model;
    const char* serial;
    quint16 pin;
    bool r26Layout;
};

// In the order the scans meet them; the R26 validator takes serials "26…", the R26K "27…" and
// the R26Kx "28…"; the R35 card is no R26 card at all.
const CardRow kCards[] = {
    {"R35", "OQT-R35", "PA0123", 42, false},    {"R26-A", "OQT-R26", "260123", 42, true},
    {"R26K", "OQT-R26K", "270123", 42, true},   {"R26-B", "OQT-R26", "260124", 7, true},
    {"R26KX", "OQT-R26KX", "280123", 42, true},
};

} // namespace

class TstR26FamilyCards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(installProgramModels(true));
        QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(kKey));
        QStringList roots;
        for (const CardRow& row : kCards) {
            Vtl::SimR35Identity identity;
            identity.model = QLatin1String(row.model);
            identity.serialNumber = QLatin1String(row.serial);
            identity.pin = row.pin;
            const QString folder = path(row.folder);
            QVERIFY(row.r26Layout ? Vtl::SimR26Card::generate(folder, identity, 1, {}, kKey)
                                  : Vtl::SimCard::generate(folder, identity, 1, {}, kKey));
            roots << folder;
        }
        qputenv("VTL_CARD_ROOTS", roots.join(QDir::listSeparator()).toUtf8());
    }

    void cleanupTestCase() { Vtl15CecCryptoController::clearAnalyzerKeyOverride(); }

    void scanFindsItsOwnCards_data()
    {
        QTest::addColumn<QString>("module");
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QList<float>>("progress");
        // The family's cards whose serial number this model's validator refuses, each named
        // with its folder; the R35 card is another model's and passed over without a word.
        QTest::addColumn<QStringList>("refused");
        // Five paths: the fraction before each is the cards found so far over five.
        QTest::newRow("R26") << "OQT-R26" << QStringList{"R26-A", "R26-B"}
                             << QList<float>{0.0f, 0.0f, 0.2f, 0.2f, 0.4f, 1.0f}
                             << QStringList{"R26K", "R26KX"};
        QTest::newRow("R26K") << "OQT-R26K" << QStringList{"R26K"}
                              << QList<float>{0.0f, 0.0f, 0.0f, 0.2f, 0.2f, 1.0f}
                              << QStringList{"R26-A", "R26-B", "R26KX"};
        QTest::newRow("R26Kx") << "OQT-R26Kx" << QStringList{"R26KX"}
                               << QList<float>{0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 1.0f}
                               << QStringList{"R26-A", "R26K", "R26-B"};
    }

    void scanFindsItsOwnCards()
    {
        QFETCH(QString, module);
        QFETCH(QStringList, folders);
        QFETCH(QList<float>, progress);
        QFETCH(QStringList, refused);
        Vtl15CctR26Card* card = cardLink(module);
        QVERIFY(card);
        QCOMPARE(card->capabilities()->medium(), Vtl15Imd::Medium_SDCard);

        QSignalSpy steps(card, &Vtl15Ict::signalScanningProgress);
        QSignalSpy refusals(card, &Vtl15Ict::signalRefused);
        const auto found = card->analyzers();
        QStringList paths;
        for (const auto& descriptor : found) {
            QVERIFY(dynamic_cast<const Vtl15CmdR26Card*>(descriptor.get()));
            QCOMPARE(descriptor->module(), module);
            // The card's "OQT-R26" named by the model's validator: "OQT-R26K", "OQT-R26Kx".
            QCOMPARE(descriptor->name(), module);
            QCOMPARE(descriptor->medium(), Vtl15Imd::Medium_SDCard);
            QVERIFY(card->accepts(*descriptor));
            paths << descriptor->path();
        }
        QStringList expected;
        for (const QString& folder : qAsConst(folders))
            expected << path(folder.toLatin1().constData());
        QCOMPARE(paths, expected);
        QList<float> fractions;
        for (const QList<QVariant>& step : qAsConst(steps))
            fractions << step.at(0).toFloat();
        QCOMPARE(fractions, progress);
        QStringList refusedPaths;
        for (const QList<QVariant>& signal : qAsConst(refusals)) {
            const auto refusal = signal.at(0).value<ScanRefusal>();
            QCOMPARE(int(refusal.reason), int(ScanRefusal::Reason_SerialRefused));
            QVERIFY2(!refusal.serial.isEmpty() && refusal.detail.contains(QStringLiteral("[0-9]")),
                     qPrintable(refusal.englishText()));
            refusedPaths << refusal.location;
        }
        expected.clear();
        for (const QString& folder : qAsConst(refused))
            expected << path(folder.toLatin1().constData());
        QCOMPARE(refusedPaths, expected);
    }

    // A file that does not decode to the family's 48 bytes makes the folder no card: said once
    // per scan with the folder and the file's size, by every model of the family alike.
    void unreadableIdentificationIsNamed()
    {
        Vtl::SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R26");
        identity.serialNumber = QStringLiteral("260999");
        const QString folder = path("R26-cut");
        QVERIFY(Vtl::SimR26Card::generate(folder, identity, 1, {}, kKey));
        QFile identification(folder + QStringLiteral("/ID.OQT"));
        QVERIFY(identification.resize(47));
        const QByteArray roots = qgetenv("VTL_CARD_ROOTS");
        qputenv("VTL_CARD_ROOTS", roots + QDir::listSeparator().toLatin1() + folder.toUtf8());
        QStringList keys;
        for (const QString& module : {QStringLiteral("OQT-R26"), QStringLiteral("OQT-R26K")}) {
            Vtl15CctR26Card* card = cardLink(module);
            QVERIFY(card);
            QSignalSpy refusals(card, &Vtl15Ict::signalRefused);
            (void)card->analyzers();
            QStringList cut;
            for (const QList<QVariant>& signal : qAsConst(refusals)) {
                const auto refusal = signal.at(0).value<ScanRefusal>();
                if (refusal.location != folder)
                    continue;
                QCOMPARE(int(refusal.reason), int(ScanRefusal::Reason_IdentificationUnreadable));
                QCOMPARE(refusal.detail, QStringLiteral("47"));
                cut << refusal.key();
            }
            QCOMPARE(cut.size(), 1);
            keys << cut;
        }
        qputenv("VTL_CARD_ROOTS", roots);
        QCOMPARE(keys.at(0), keys.at(1));
    }

    // The card's PIN is 42; the validator's form of it is "042".
    void openChecksThePin_data()
    {
        QTest::addColumn<QVariant>("pin");
        QTest::addColumn<Status>("status");
        QTest::newRow("number") << QVariant(42) << Status_Ok;
        QTest::newRow("padded text") << QVariant(QStringLiteral("042")) << Status_Ok;
        QTest::newRow("text without zeros")
            << QVariant(QStringLiteral("42")) << Status_AccessDenied;
        QTest::newRow("another number") << QVariant(43) << Status_AccessDenied;
        QTest::newRow("no PIN") << QVariant() << Status_AccessDenied;
    }

    void openChecksThePin()
    {
        QFETCH(QVariant, pin);
        QFETCH(Status, status);
        Vtl15CctR26Card* card = cardLink(QStringLiteral("OQT-R26"));
        QVERIFY(card);
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 2);
        if (status != Status_Ok)
            QTest::ignoreMessage(
                QtWarningMsg,
                "Operation 'openPrivatePost' failed. Status: \"Status_AccessDenied\"");
        QCOMPARE(card->open(*found.front(), pin), status);
        QCOMPARE(card->closeIfLost(), status == Status_Ok);
        QCOMPARE(card->currentPath(), status == Status_Ok ? path("R26-A") : QString());
        if (status == Status_Ok) {
            QCOMPARE(card->current()->serial(), QStringLiteral("260123"));
            QCOMPARE(card->current()->name(), QStringLiteral("OQT-R26"));
            QTest::ignoreMessage(QtWarningMsg, "Connection already established");
            QCOMPARE(card->open(*found.front(), pin), Status_Busy);
        }
        QCOMPARE(card->close(false), Status_Ok);
        QVERIFY(!card->closeIfLost());
    }

    // A descriptor with card A's serial number and card B's path, with B's PIN: the PIN is
    // checked on the card the scan found for that serial number (A), so nothing opens.
    void openChecksThePinOnTheFoundCard()
    {
        Vtl15CctR26Card* card = cardLink(QStringLiteral("OQT-R26"));
        QVERIFY(card);
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 2);
        Vtl15CmdR26Card forged(found.front()->name(), found.front()->serial(),
                               found.front()->board(), found.front()->firmware(),
                               found.front()->module(), path("R26-B"));
        QTest::ignoreMessage(QtWarningMsg,
                             "Operation 'openPrivatePost' failed. Status: \"Status_AccessDenied\"");
        QCOMPARE(card->open(forged, QVariant(7)), Status_AccessDenied);
        QVERIFY(!card->closeIfLost());
        // Card B itself opens with its own PIN.
        QCOMPARE(card->open(*found.back(), QVariant(7)), Status_Ok);
        QCOMPARE(card->current()->serial(), QStringLiteral("260124"));
        QCOMPARE(card->close(false), Status_Ok);
    }

    void excludedCardsAreNotExamined()
    {
        Vtl15CctR26Card* card = cardLink(QStringLiteral("OQT-R26"));
        QVERIFY(card);
        const QString excluded = path("R26-A");
        card->setExcludedPathsSource([excluded] { return QStringList{excluded}; });
        const auto found = card->analyzers();
        card->setExcludedPathsSource(nullptr);
        QCOMPARE(int(found.size()), 1);
        QCOMPARE(found.front()->path(), path("R26-B"));
    }

    // The store's card spooler answers the disk size of the card the link opened: 25 % of
    // 262144 blocks of 4096 bytes per point.
    void spoolerWorksOnTheOpenedCard()
    {
        Vtl15CctR26Card* card = cardLink(QStringLiteral("OQT-R26"));
        QVERIFY(card);
        auto* spooler = qobject_cast<Vtl15CctR26TaskSpoolerCard*>(card->taskSpooler());
        QVERIFY(spooler);
        QVERIFY(!spooler->liveController());
        QVERIFY(spooler->settingsController());
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 2);

        QCOMPARE(card->open(*found.front(), QVariant(42)), Status_Ok);
        Vtl15CmotDiskSize size(false);
        QCOMPARE(spooler->process(size), Status_Ok);
        QCOMPARE(size.blockSize(), Vtl::SimR26Card::kBlockBytes);
        QCOMPARE(size.blockCount(), Vtl::SimR26Card::kBlockCount);
        QCOMPARE(size.pointUsage(Vtl15CmgMeasurementPointNumber(0)).size(), qint64(268435456));
        QCOMPARE(card->close(false), Status_Ok);
    }

    // A point's used memory counts its recorded data only: the model's download controller,
    // reached through the card link, leaves out the point's configuration and norm files and a
    // file beside its day folders. Point 2 holds 7000 + 300 bytes of 2 March 2026, point 1 none.
    void diskSizeThroughTheCardLinkCountsRecordedData()
    {
        const QString folder = path("R26-USED");
        Vtl::SimR35Identity identity;
        identity.model = QStringLiteral("OQT-R26");
        identity.serialNumber = QStringLiteral("260125");
        identity.pin = 42;
        QVERIFY(Vtl::SimR26Card::generate(folder, identity, 1, {}, kKey));
        const auto write = [&folder](const char* name, int size) {
            const QString file = QDir(folder).filePath(QLatin1String(name));
            QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
            QFile out(file);
            QVERIFY(out.open(QIODevice::WriteOnly));
            QCOMPARE(out.write(QByteArray(size, 'x')), qint64(size));
        };
        write("POINT2/20260302/20260302.PQA", 7000);
        write("POINT2/20260302/20260302.VOV", 300);
        write("POINT2/NOTES.TXT", 500);
        QVERIFY(QFile::exists(QDir(folder).filePath(QStringLiteral("POINT2/NORM.CFG"))));

        Vtl15CctR26Card* card = cardLink(QStringLiteral("OQT-R26"));
        QVERIFY(card);
        card->setVolumesSource([folder] { return QStringList{folder}; });
        const auto found = card->analyzers();
        card->setVolumesSource([] { return QStringList(); });
        Vtl15Imd* mine = nullptr;
        for (const auto& descriptor : found) {
            if (descriptor->path() == folder)
                mine = descriptor.get();
        }
        QVERIFY(mine);
        QCOMPARE(card->open(*mine, QVariant(42)), Status_Ok);
        Vtl15CmotDiskSize disk(false);
        const Status result = card->taskSpooler()->process(disk);
        QCOMPARE(card->close(false), Status_Ok);
        QVERIFY(QDir(folder).removeRecursively());
        QCOMPARE(result, Status_Ok);
        QCOMPARE(disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(2)).used(),
                 qint64(7300));
        QCOMPARE(disk.pointUsage(Vtl15CmgMeasurementPointNumber::fromNumber(1)).used(), qint64(0));
    }

    // The session of the card spooler reads each point's "POINTn.PQC" of the card the link
    // opened (card A, point 3 renamed there) and fills both documents; a file whose CRC is wrong
    // fails the read and leaves the documents as they were.
    void sessionReadsThePointFiles_data()
    {
        QTest::addColumn<bool>("damaged");
        QTest::newRow("point files") << false;
        QTest::newRow("damaged point file") << true;
    }

    void sessionReadsThePointFiles()
    {
        QFETCH(bool, damaged);
        const Vtl15CmgMeasurementPointNumber third(2);
        Vtl15CmsR26MeasurementPoint renamed;
        renamed.setDefaults(third);
        renamed.setName(QStringLiteral("Card A"));
        QByteArray file = Vtl::SimR26Card::configurationBytes(third.index(), renamed);
        if (damaged)
            file[file.size() - 1] = char(file.at(file.size() - 1) ^ 0x01);
        QFile pqc(path("R26-A") + QStringLiteral("/POINT3/POINT3.PQC"));
        QVERIFY(pqc.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(pqc.write(file), qint64(file.size()));
        pqc.close();

        Vtl15CctR26Card* card = cardLink(QStringLiteral("OQT-R26"));
        QVERIFY(card);
        auto* spooler = qobject_cast<Vtl15CctR26TaskSpoolerCard*>(card->taskSpooler());
        QVERIFY(spooler);
        VtlTest::FakeR26Documents documents;
        spooler->session().setDocuments(&documents);
        const auto found = card->analyzers();
        QCOMPARE(int(found.size()), 2);
        QCOMPARE(card->open(*found.front(), QVariant(42)), Status_Ok);
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(
            Vtl15CmgAnalyzerUnit(*found.front(), QVariant(42)));

        if (damaged) {
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid file crc:"));
            QTest::ignoreMessage(
                QtWarningMsg,
                "unable to deserialize point configuration file. status: Status_CrcInvalid");
        }
        ReadSettingsTelegram read;
        QCOMPARE(statusToString(spooler->process(read)),
                 statusToString(damaged ? Status_CrcInvalid : Status_Ok));
        Vtl15CagUnitsTransfer::instance()->setPresentUnit(Vtl15CmgAnalyzerUnit());
        spooler->session().setDocuments(nullptr);
        QCOMPARE(card->close(false), Status_Ok);

        if (damaged) {
            QVERIFY(documents.analyzers.empty());
            return;
        }
        QCOMPARE(int(documents.analyzers.size()), 2);
        QVERIFY(documents.loaded[1]);
        const Vtl15CmsR26Analyzer& analyzer = documents.analyzers[1];
        QCOMPARE(analyzer.point(third).name().trimmed(), QStringLiteral("Card A"));
        QCOMPARE(analyzer.diskGeometry().blockSize(), Vtl::SimR26Card::kBlockBytes);
        QCOMPARE(analyzer.memoryAllocation().shares().value(0), 25.0f);
    }

private:
    QString path(const char* folder) const
    {
        return QDir::cleanPath(m_folder.filePath(QLatin1String(folder)));
    }

    // The store's one card link, with the mounted volumes left out.
    static Vtl15CctR26Card* cardLink(const QString& module)
    {
        Vtl15IcgMainModule* main = Vtl15CagModuleFactory::instance()->moduleByName(module);
        if (!main || !main->communicator() || !main->communicator()->storage())
            return nullptr;
        Vtl15CctR26Card* card = nullptr;
        for (Vtl15Ict* link : main->communicator()->storage()->transfers()) {
            if (auto* found = qobject_cast<Vtl15CctR26Card*>(link)) {
                if (card)
                    return nullptr;
                card = found;
            }
        }
        if (card)
            card->setVolumesSource([] { return QStringList(); });
        return card;
    }

    QTemporaryDir m_folder;
};

VTL_TEST_MAIN_CORE(TstR26FamilyCards)
#include "tst_r26familycards.moc"
