// ctest-labels: integration
// ctest-links: vtl_testr26link vtl_simulator
// The R26 file handler against the simulated analyzer and its card on a pseudo-terminal: one
// "FC" per path component, listings without dots and with full paths, reads of numbered blocks,
// removal, the card's shares and the log marks; names and offsets the protocol cannot carry are
// refused before anything is sent.

#include "FakeSettingsWithNorms.h"
#include "R26TestLink.h"
#include "SimFaults.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CcfR26Telegram.h"
#include "Vtl15CctR26ProtocolVariant.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15CmotDirectoryChange.h"
#include "Vtl15CmotDirectoryList.h"
#include "Vtl15CmotDiskFormat.h"
#include "Vtl15CmotDiskSize.h"
#include "Vtl15CmotFileRead.h"
#include "Vtl15CmotFileRemove.h"
#include "Vtl15CmotLogUpdate.h"
#include "Vtl15CmsR26FileName.h"
#include "Vtl15CtcR26ConnectionBegin.h"
#include "Vtl15CtcR26RegistrationControlSet.h"
#include "Vtl15CtcR26StateGet.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;

namespace {

constexpr int kPin = 7;
constexpr int kBlockBytes = 4096;
constexpr int kRecordingBytes = 2 * kBlockBytes + 1808;
const QString kRecording = QStringLiteral("POINT1/DATA.PQR");
const QString kMarker = QStringLiteral("POINT2/MARK.TXT");
constexpr int kTestPollIntervalMs = 20;

// The handler with the firmware version the test gives.
class FormattingFiles final : public Vtl15CcfR26Telegram
{
public:
    FormattingFiles(Vtl15IetR26Processor* processor, const Vtl15CmgVersion& firmware)
        : Vtl15CcfR26Telegram(processor, kBlockBytes, &m_layout)
        , m_firmware(firmware)
    {
        setFormatPollIntervalMs(kTestPollIntervalMs);
    }

protected:
    Status firmwareVersion(Vtl15CmgVersion& version) const override
    {
        version = m_firmware;
        return Status_Ok;
    }

private:
    static const Vtl15CmgR26DirTreeLayout m_layout;
    Vtl15CmgVersion m_firmware;
};

const Vtl15CmgR26DirTreeLayout FormattingFiles::m_layout;

} // namespace

class TstVtl15CcfR26Telegram : public QObject
{
    Q_OBJECT

private slots:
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
        Vtl::SimCard::File recording;
        QVERIFY(Vtl::SimCard::parseFile(
            QStringLiteral("%1:%2").arg(kRecording).arg(kRecordingBytes), &recording));
        options.recordings << recording;
        // Point 2 records 5000 bytes below its folder: two blocks of the card.
        QVERIFY(Vtl::SimCard::parseFile(QStringLiteral("POINT2/D0001/DATA.PQR:5000"), &recording));
        options.recordings << recording;
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        m_link = std::make_unique<VtlTest::R26TestLink>(m_simulator->endpoint());
        QVERIFY(m_link->isOpen());
        Vtl15CtcR26ConnectionBegin login;
        Vtl15CmsR26Pin pin;
        pin.setCode(kPin);
        login.setPin(pin);
        QCOMPARE(m_link->process(&login), Status_Ok);
        m_card = options.cardFolder;
    }

    void cleanupTestCase()
    {
        m_link.reset();
        m_simulator->stop();
    }

    void init()
    {
        m_simulator->faults()->clear();
        m_simulator->counter()->reset();
    }

    void pathComponents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("components");
        QTest::newRow("absolute") << "/A/B" << QStringList{"/", "A", "B"};
        QTest::newRow("parent first") << "../X" << QStringList{"..", "X"};
        QTest::newRow("relative") << "X" << QStringList{"X"};
        QTest::newRow("root") << "/" << QStringList{"/"};
        QTest::newRow("cleaned") << "/A//B/./" << QStringList{"/", "A", "B"};
    }

    void pathComponents()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, components);
        QCOMPARE(Vtl15CcfR26Telegram::pathComponents(path), components);
    }

    void fileNames_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<QString>("fullName");
        QTest::newRow("file") << "/POINT1/DATA.PQR" << true << "DATA.PQR";
        QTest::newRow("directory") << "/POINT1" << false << "POINT1.DIR";
        QTest::newRow("base of 9") << "ABCDEFGHI.TXT" << true << QString();
        QTest::newRow("extension of 4") << "A.TEXT" << true << QString();
        QTest::newRow("two dots") << "A.B.C" << true << QString();
    }

    void fileNames()
    {
        QFETCH(QString, path);
        QFETCH(bool, isFile);
        QFETCH(QString, fullName);
        Vtl15CmsR26FileName name;
        if (fullName.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^length of "));
        QCOMPARE(Vtl15CcfR26Telegram::makeFileName(path, isFile, name),
                 fullName.isEmpty() ? Status_ArgumentInvalid : Status_Ok);
        if (!fullName.isEmpty())
            QCOMPARE(name.name().trimmed() + QLatin1Char('.') + name.extension().trimmed(),
                     fullName);
    }

    // "/POINT1" is two "FC" (root, then the folder); the listing's paths are below it.
    void changeAndList()
    {
        Vtl15CcfR26Telegram files(m_link.get(), kBlockBytes);
        Vtl15CmotDirectoryChange change(QStringLiteral("/POINT1"));
        QCOMPARE(files.process(change), Status_Ok);
        QCOMPARE(count("FC"), 2);

        Vtl15CmotDirectoryList list;
        QCOMPARE(files.process(list), Status_Ok);
        QStringList paths;
        for (const Vtl15CmgFileInfo& info : list.entries())
            paths << info.path();
        QVERIFY2(paths.contains(QStringLiteral("/POINT1/DATA.PQR")), qPrintable(paths.join(',')));
        for (const Vtl15CmgFileInfo& info : list.entries()) {
            QVERIFY(!info.path().endsWith(QLatin1String("/.")));
            if (info.path().endsWith(QLatin1String("DATA.PQR")))
                QCOMPARE(info.size(), qint64(kRecordingBytes));
        }
    }

    // A folder the card does not have: the root stays the current directory.
    void changeToMissingFolderStopsThere()
    {
        Vtl15CcfR26Telegram files(m_link.get(), kBlockBytes);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation status:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^unable to change dir"));
        Vtl15CmotDirectoryChange change(QStringLiteral("/NOPE/POINT1"));
        QCOMPARE(files.process(change), Status_OperationError);
        QCOMPARE(count("FC"), 2);
        Vtl15CmotDirectoryList list;
        QCOMPARE(files.process(list), Status_Ok);
        for (const Vtl15CmgFileInfo& info : list.entries())
            QCOMPARE(info.path().count(QLatin1Char('/')), 1);
    }

    // The operation names a block of the link's size, whatever count it asks for, as the
    // downloads and the card handler count them.
    void blockReads_data()
    {
        QTest::addColumn<qint64>("block");
        QTest::addColumn<qint32>("count");
        QTest::addColumn<int>("bytes");
        QTest::newRow("first block") << qint64(0) << qint32(1) << kBlockBytes;
        QTest::newRow("second block, several asked") << qint64(1) << qint32(3) << kBlockBytes;
        QTest::newRow("last block") << qint64(2) << qint32(1) << 1808;
    }

    void blockReads()
    {
        QFETCH(qint64, block);
        QFETCH(qint32, count);
        QFETCH(int, bytes);
        Vtl15CcfR26Telegram files(m_link.get(), kBlockBytes);
        Vtl15CmotDirectoryChange change(QStringLiteral("/POINT1"));
        QCOMPARE(files.process(change), Status_Ok);
        QFile stored(QDir(m_card).filePath(kRecording));
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray content = stored.readAll();
        Vtl15CmotFileRead read(QStringLiteral("DATA.PQR"), block, count);
        QCOMPARE(files.process(read), Status_Ok);
        QCOMPARE(read.data().size(), bytes);
        QCOMPARE(read.data(), content.mid(int(block) * kBlockBytes, bytes));
    }

    void readsThatCannotBeSent_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("block");
        QTest::addColumn<int>("blockBytes");
        QTest::addColumn<QString>("warning");
        QTest::newRow("offset past 2^31 - 1") << "DATA.PQR" << qint64(2147483648LL / kBlockBytes)
                                              << kBlockBytes << "^block index exceeds file size";
        QTest::newRow("block index that overflows")
            << "DATA.PQR" << (qint64(1) << 62) << kBlockBytes << "^block index exceeds file size";
        QTest::newRow("long name") << "RECORDING1.PQR" << qint64(0) << kBlockBytes
                                   << "^unable to create filename model for path:";
        // A window across the sector limit is refused by the read record; it is not sent as a
        // read at offset 0.
        QTest::newRow("window past the sector limit")
            << "DATA.PQR" << qint64(1) << 4000 << "^Given values not valid.";
    }

    void readsThatCannotBeSent()
    {
        QFETCH(QString, path);
        QFETCH(qint64, block);
        QFETCH(int, blockBytes);
        QFETCH(QString, warning);
        Vtl15CcfR26Telegram files(m_link.get(), blockBytes);
        if (warning.contains(QLatin1String("filename")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^length of basename:"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(warning));
        Vtl15CmotFileRead read(path, block, 1);
        QCOMPARE(files.process(read), Status_ArgumentInvalid);
        QCOMPARE(m_simulator->counter()->total(), 0);
    }

    void diskSizeAndLogMarks()
    {
        const Vtl15CmgR26DirTreeLayout layout;
        Vtl15CcfR26Telegram files(m_link.get(), kBlockBytes, &layout);
        Vtl15CmotDiskSize size(false);
        QCOMPARE(files.process(size), Status_Ok);
        QCOMPARE(size.blockSize(), quint32(4096));
        QCOMPARE(size.blockCount(), quint32(262144));
        // Each point holds 65536 of the 262144 blocks; only point 2 uses any (two blocks).
        for (const Vtl15CmgMeasurementPointNumber& point : layout.measurementPoints()) {
            QCOMPARE(size.pointUsage(point).quota(), 0.25f);
            QCOMPARE(size.pointUsage(point).size(), qint64(268435456));
            QCOMPARE(size.pointUsage(point).used(), point.index() == 1 ? qint64(8192) : qint64(0));
        }

        Vtl15CmotLogUpdate update({Vtl15CmgMeasurementPointNumber(0)});
        QCOMPARE(files.process(update), Status_Ok);
        QCOMPARE(count("FP"), 1);
    }

    // Runs last: the recording goes.
    void zRemove()
    {
        Vtl15CcfR26Telegram files(m_link.get(), kBlockBytes);
        Vtl15CmotDirectoryChange change(QStringLiteral("/POINT1"));
        QCOMPARE(files.process(change), Status_Ok);
        Vtl15CmotFileRemove remove(QStringLiteral("/POINT1/DATA.PQR"), true);
        QCOMPARE(files.process(remove), Status_Ok);
        QVERIFY(!QFile::exists(QDir(m_card).filePath(kRecording)));
    }

    void protocolVariant_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<int>("variant");
        QTest::newRow("1.2.0") << "1.2.0" << int(Vtl15CctR26ProtocolVariant::Variant_A);
        QTest::newRow("1.3.0") << "1.3.0" << int(Vtl15CctR26ProtocolVariant::Variant_B);
        QTest::newRow("1.18.0") << "1.18.0" << int(Vtl15CctR26ProtocolVariant::Variant_B);
        QTest::newRow("2.0.0") << "2.0.0" << int(Vtl15CctR26ProtocolVariant::Variant_B);
        QTest::newRow("1.2.5") << "1.2.5" << int(Vtl15CctR26ProtocolVariant::Variant_None);
        QTest::newRow("1.1.9") << "1.1.9" << int(Vtl15CctR26ProtocolVariant::Variant_None);
    }

    void protocolVariant()
    {
        QFETCH(QString, firmware);
        QFETCH(int, variant);
        QCOMPARE(int(Vtl15CctR26ProtocolVariant::variant(Vtl15CmgVersion::fromString(firmware))),
                 variant);
    }

    void format_data()
    {
        QTest::addColumn<QString>("firmware");
        QTest::addColumn<bool>("recording");
        QTest::addColumn<bool>("keepNorms");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("sentCode");
        QTest::newRow("variant A") << "1.2.0" << false << false << int(Status_Ok) << "FF";
        QTest::newRow("variant B") << "1.3.0" << false << false << int(Status_Ok) << "Ff";
        QTest::newRow("variant B while recording")
            << "1.3.0" << true << false << int(Status_OperationError) << QString();
        QTest::newRow("no variant")
            << "1.2.5" << false << false << int(Status_ArgumentInvalid) << QString();
    }

    // A format empties the point folders; a refused one sends no format command and keeps them.
    void format()
    {
        QFETCH(QString, firmware);
        QFETCH(bool, recording);
        QFETCH(bool, keepNorms);
        QFETCH(int, status);
        QFETCH(QString, sentCode);
        const QString marker = QDir(m_card).filePath(kMarker);
        QFile file(marker);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("mark");
        file.close();
        if (recording)
            QCOMPARE(control(Action_Start), Status_Ok);
        m_simulator->counter()->reset();

        FormattingFiles files(m_link.get(), Vtl15CmgVersion::fromString(firmware));
        if (status == Status_OperationError)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^invalid analyzer state:"));
        if (status == Status_ArgumentInvalid)
            QTest::ignoreMessage(QtWarningMsg, "invalid protocol variant");
        Vtl15CmotDiskFormat operation(keepNorms);
        QCOMPARE(int(files.process(operation)), status);
        QCOMPARE(count("FF"), sentCode == QLatin1String("FF") ? 1 : 0);
        QCOMPARE(count("Ff"), sentCode == QLatin1String("Ff") ? 1 : 0);
        if (sentCode == QLatin1String("Ff"))
            QCOMPARE(count("OR"), 100 / 25);
        QCOMPARE(QFile::exists(marker), status != Status_Ok);
        if (recording)
            QCOMPARE(control(Action_Stop), Status_Ok);
        Vtl15CtcR26StateGet state;
        QCOMPARE(m_link->process(&state), Status_Ok);
        QCOMPARE(int(state.analyzerState().state()),
                 int(Vtl15CmsR26AnalyzerState::AnalyzerState_Stopped));
    }

    void formatKeepsTheNormFiles_data()
    {
        QTest::addColumn<bool>("everyPoint");
        QTest::newRow("every point has its norm") << true;
        QTest::newRow("a point lacks its norm") << false;
    }

    // A format that keeps the norms reads every point's norm file first and writes them back
    // after the format, unless a point had none: then the card keeps no norm file at all.
    void formatKeepsTheNormFiles()
    {
        QFETCH(bool, everyPoint);
        const QDir card(m_card);
        auto normPath = [&card](int number) {
            return card.filePath(QStringLiteral("POINT%1/").arg(number)
                                 + Vtl15ImgDirTreeLayout::normConfigFileName());
        };
        for (int number = 1; number <= 4; ++number) {
            QFile::remove(normPath(number));
            if (!everyPoint && number == 3)
                continue;
            QFile norm(normPath(number));
            QVERIFY(norm.open(QIODevice::WriteOnly));
            norm.write(Vtl15CenNormStreamer::encodePayload(
                QStringLiteral("EN 50160 #%1").arg(number),
                QByteArray("definition of point ") + QByteArray::number(number)));
        }
        FakeSettingsWithNorms documents;
        for (int number = 1; number <= 4; ++number)
            documents.at(Vtl15CenNormStreamer::kSourceAnalyzer, number).en50160 = true;
        Vtl15IasSettingsDocuments::setInstalled(&documents);
        FormattingFiles files(m_link.get(), Vtl15CmgVersion::fromString(QStringLiteral("1.3.0")));
        Vtl15CmotDiskFormat operation(true);
        const Status formatted = files.process(operation);
        Vtl15IasSettingsDocuments::setInstalled(nullptr);
        QCOMPARE(int(formatted), int(Status_Ok));
        QVERIFY(!Vtl15CenNormStreamer::isBackupActive());
        for (int number = 1; number <= 4; ++number) {
            QFile written(normPath(number));
            QCOMPARE(written.exists(), everyPoint);
            if (!everyPoint)
                continue;
            QVERIFY(written.open(QIODevice::ReadOnly));
            QString name;
            QByteArray definition;
            QVERIFY(Vtl15CenNormStreamer::decodePayload(written.readAll(), name, definition));
            QCOMPARE(name, QStringLiteral("EN 50160 #%1").arg(number));
            QCOMPARE(definition, QByteArray("definition of point ") + QByteArray::number(number));
        }
    }

private:
    Status control(Action action)
    {
        Vtl15CmsR26RegistrationEnable enable;
        enable.setPointNumber(Vtl15CmgMeasurementPointNumber(0));
        enable.setAction(action);
        Vtl15CtcR26RegistrationControlSet telegram;
        telegram.setRegistrationEnable(enable);
        return m_link->process(&telegram);
    }

    int count(const char* code) const
    {
        return m_simulator->counter()->count(Vtl::SimFault::r26CommandNumber(code));
    }

    QTemporaryDir m_folder;
    QString m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<VtlTest::R26TestLink> m_link;
};

VTL_TEST_MAIN_CORE(TstVtl15CcfR26Telegram)
#include "tst_vtl15ccfr26telegram.moc"
