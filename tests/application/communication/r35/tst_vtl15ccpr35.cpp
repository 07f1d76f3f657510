// ctest-labels: integration
// ctest-links: vtl_testr35module vtl_simulator
#include "FakeModule.h"
#include "SimR35Analyzer.h"
#include "SimTelegramCounter.h"
#include "SimThread.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcpR35.h"
#include "Vtl15CctR35SerialUsb.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "Vtl15CtfR35FileWrite.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <memory>

using namespace Vtl15;
using Vtl::SimR35Analyzer;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;
const QString kModule = QStringLiteral("OQT-R35");
const QString kFirmwarePath = QStringLiteral("/FIRMWARE.PQF");
constexpr quint16 kPin = 123;
// Longer than the whole wait for the analyzer's return.
constexpr int kNeverBackMs = 60000;
constexpr int kAnsweredTimeoutMs = 1000;
constexpr int kSilentTimeoutMs = 20;

} // namespace

// The firmware upload over the USB serial link: the image checked before anything is sent, the
// blocks and the last chunk, the size check, the trigger, the wait for the analyzer and the close.
class TstVtl15CcpR35 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("VTL_VIRTUAL_PORTS", m_folder.filePath("registry").toUtf8());
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
    }

    void cleanupTestCase() { Vtl15CagModuleFactory::instance()->removeModule(&m_module); }

    void init()
    {
        m_card = std::make_unique<QTemporaryDir>();
        QVERIFY(m_card->isValid());
        Vtl::SimOptions options;
        options.transport = Vtl::SimOptions::Transport_Pty;
        options.registryFile = m_folder.filePath("registry");
        Vtl::SimR35Identity identity;
        identity.serialNumber = QStringLiteral("R35001");
        identity.firmwareVersion = QStringLiteral("1.30");
        identity.hardwareVersion = QStringLiteral("B");
        identity.pin = kPin;
        options.analyzers = {identity};
        // The analyzer is back at once after an update unless a test keeps it away.
        options.firmwareQuietMs = 0;
        m_simulator = std::make_unique<Vtl::SimThread>(options);
        QVERIFY(m_simulator->start());
        simulated()->setCardFolder(m_card->path());
        m_link = std::make_unique<Vtl15CctR35SerialUsb>(kModule);
        // The simulator answers every telegram of these cases: the wait only bounds a lost one,
        // and a loaded machine may take its time.
        m_link->setAnswerTimeoutMs(kAnsweredTimeoutMs);
        upload().setWaitStepMs(0);
        const auto analyzers = m_link->analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        m_analyzer = *analyzers.front();
        QCOMPARE(m_link->open(m_analyzer, QVariant(kPin)), Status_Ok);
    }

    void cleanup()
    {
        m_link.reset();
        m_simulator.reset();
        m_card.reset();
    }

    void chunks_data()
    {
        QTest::addColumn<int>("imageBytes");
        QTest::addColumn<QList<int>>("offsets");
        QTest::addColumn<QList<int>>("sizes");
        QTest::newRow("two blocks and a rest")
            << 10000 << QList<int>{0, 4096, 8192} << QList<int>{4096, 4096, 1808};
        QTest::newRow("less than a block") << 1000 << QList<int>{0} << QList<int>{1000};
        QTest::newRow("whole blocks only") << 8192 << QList<int>{0, 4096} << QList<int>{4096, 4096};
    }

    // An old image on the card is replaced; the blocks go out in order, the analyzer restarts
    // and the link is closed.
    void chunks()
    {
        QFETCH(int, imageBytes);
        QFETCH(QList<int>, offsets);
        QFETCH(QList<int>, sizes);
        setFile(kFirmwarePath, QByteArray(20000, 'o'));
        const QByteArray image = imageOf(imageBytes);
        const QString path = write(image);
        QSignalSpy progress(&upload(), &Vtl15Icp::signalUploadProgress);

        QCOMPARE(upload().upload(m_analyzer, path), Status_Ok);
        QList<int> writtenOffsets;
        QList<int> writtenSizes;
        for (const auto& window : writes()) {
            writtenOffsets << window.first;
            writtenSizes << window.second;
        }
        QCOMPARE(writtenOffsets, offsets);
        QCOMPARE(writtenSizes, sizes);
        QCOMPARE(file(kFirmwarePath), image);
        QCOMPARE(firmwareUpdates(), 1);
        QVERIFY(!m_link->current().isValid());
        QCOMPARE(progress.first().at(0).toFloat(), 0.0f);
        QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
    }

    // Nothing reaches the analyzer for an image that cannot be firmware.
    void badImageNotSent_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<int>("status");
        QTest::newRow("empty file") << true << int(Status_SizeInvalid);
        QTest::newRow("missing file") << false << int(Status_OpenError);
    }

    void badImageNotSent()
    {
        QFETCH(bool, exists);
        QFETCH(int, status);
        const QString path = exists ? write(QByteArray()) : m_folder.filePath("missing.pqf");
        const int before = receivedCount();
        QCOMPARE(int(upload().upload(m_analyzer, path)), status);
        QCOMPARE(receivedCount(), before);
    }

    void recordingAnalyzerRefused()
    {
        simulated()->setAnalyzerState(2);
        const int before = receivedCount();
        QTest::ignoreMessage(QtWarningMsg, "Analyzer must be in 'STOPPED' state. State: 2");
        QCOMPARE(upload().upload(m_analyzer, write(imageOf(5000))), Status_NotReady);
        // The link check and the status request, nothing after them.
        const QList<QByteArray> frames = received().mid(before);
        QCOMPARE(SimR35Analyzer::identifierOf(frames.constLast()),
                 int(Consts::TelegramIdentifier_Settings_AnalyzerStatus));
        QVERIFY(writes().isEmpty());
    }

    // An analyzer that never comes back ends the wait after the counted checks; the link stays
    // open.
    void analyzerNeverBack()
    {
        simulated()->setFirmwareQuietMs(kNeverBackMs);
        // Every check after the update waits its whole time for an answer that never comes.
        m_link->setAnswerTimeoutMs(kSilentTimeoutMs);
        QCOMPARE(upload().upload(m_analyzer, write(imageOf(100))), Status_NotReady);
        int checks = 0;
        bool triggered = false;
        for (const QByteArray& frame : received()) {
            const int identifier = SimR35Analyzer::identifierOf(frame);
            triggered =
                triggered || identifier == int(Consts::TelegramIdentifier_Settings_FirmwareUpdate);
            if (triggered && identifier == int(Consts::TelegramIdentifier_Settings_AnalyzerInfo))
                ++checks;
        }
        QCOMPARE(checks, Vtl15CcpR35::kCheckSteps);
        QVERIFY(m_link->current().isValid());
    }

    // A termination during the quiet wait after the update ends the upload there: the analyzer
    // is never asked whether it is back, and the link stays open.
    void terminatedDuringTheQuietWait()
    {
        simulated()->setFirmwareQuietMs(kNeverBackMs);
        // The wait's first step beyond the written file (half of the whole upload) asks for the
        // end, as a user's cancel would arrive from the screen.
        const QMetaObject::Connection cancel =
            connect(&upload(), &Vtl15Icp::signalUploadProgress, this, [this](float progress) {
                if (progress > 0.5f && progress < 1.0f)
                    upload().terminate();
            });
        const Status status = upload().upload(m_analyzer, write(imageOf(100)));
        disconnect(cancel);
        QCOMPARE(int(status), int(Status_Terminated));
        bool triggered = false;
        int checks = 0;
        for (const QByteArray& frame : received()) {
            const int identifier = SimR35Analyzer::identifierOf(frame);
            triggered =
                triggered || identifier == int(Consts::TelegramIdentifier_Settings_FirmwareUpdate);
            if (triggered && identifier == int(Consts::TelegramIdentifier_Settings_AnalyzerInfo))
                ++checks;
        }
        QVERIFY(triggered);
        QCOMPARE(checks, 0);
        QVERIFY(m_link->current().isValid());
    }

private:
    SimR35Analyzer* simulated() const { return m_simulator->analyzer(); }
    QList<QByteArray> received() const { return simulated()->received(); }
    int receivedCount() const { return received().size(); }
    int firmwareUpdates() const
    {
        return m_simulator->counter()->count(Consts::TelegramIdentifier_Settings_FirmwareUpdate);
    }

    // The windows (offset, bytes) of every file write the analyzer received, in order.
    QList<QPair<int, int>> writes() const
    {
        QList<QPair<int, int>> windows;
        for (const QByteArray& frame : received()) {
            Vtl15CtfR35FileWrite write;
            if (SimR35Analyzer::identifierOf(frame) == write.identifier()
                && write.setRequest(frame) == Status_Ok)
                windows << qMakePair(int(write.record().seekInfo().offset()),
                                     write.record().data().size());
        }
        return windows;
    }

    // A file of the analyzer's card by its absolute path on the card ("/FIRMWARE.PQF").
    QByteArray file(const QString& path) const
    {
        QFile card(m_card->path() + path);
        return card.open(QIODevice::ReadOnly) ? card.readAll() : QByteArray();
    }

    void setFile(const QString& path, const QByteArray& bytes)
    {
        QFile card(m_card->path() + path);
        if (!card.open(QIODevice::WriteOnly) || card.write(bytes) != bytes.size())
            qWarning() << "unable to write" << card.fileName();
    }

    Vtl15CcpR35& upload() { return *static_cast<Vtl15CcpR35*>(m_link->uploadHandler()); }

    static QByteArray imageOf(int bytes)
    {
        QByteArray image(bytes, Qt::Uninitialized);
        for (int i = 0; i < bytes; ++i)
            image[i] = char((i * 31) ^ (i >> 8));
        return image;
    }

    QString write(const QByteArray& image)
    {
        const QString path = m_folder.filePath(QStringLiteral("image%1.pqf").arg(++m_images));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(image);
        return path;
    }

    QTemporaryDir m_folder;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("R35")};
    std::unique_ptr<QTemporaryDir> m_card;
    std::unique_ptr<Vtl::SimThread> m_simulator;
    std::unique_ptr<Vtl15CctR35SerialUsb> m_link;
    Vtl15Imd m_analyzer;
    int m_images = 0;
};

VTL_TEST_MAIN_CORE(TstVtl15CcpR35)
#include "tst_vtl15ccpr35.moc"
