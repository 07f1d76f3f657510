// ctest-labels: integration
// ctest-links: vtl_testr35module
#include "FakeModule.h"
#include "R35TestPeer.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcpR35.h"
#include "Vtl15CctR35SerialUsb.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using VtlTest::R35TestPeer;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;
const QString kModule = QStringLiteral("OQT-R35");
const QString kFirmwarePath = QStringLiteral("/FIRMWARE.PQF");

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
        m_peer = std::make_unique<R35TestPeer>();
        const UsbSerialIdentity* identity = usbSerialIdentity(QStringLiteral("R35"));
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(m_folder.filePath("registry"),
                                                          identity->vendorId, identity->productId,
                                                          m_peer->slavePath()));
        m_link = std::make_unique<Vtl15CctR35SerialUsb>(kModule);
        m_link->setAnswerTimeoutMs(20);
        upload().setWaitStepMs(0);
        const auto analyzers = m_link->analyzers();
        QCOMPARE(int(analyzers.size()), 1);
        m_analyzer = *analyzers.front();
        QCOMPARE(m_link->open(m_analyzer, QVariant(123)), Status_Ok);
    }

    void cleanup()
    {
        m_link.reset();
        Vtl15CesUsbSerialEnumerator::unregisterPort(m_folder.filePath("registry"),
                                                    m_peer->slavePath());
        m_peer.reset();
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
        m_peer->setFile(kFirmwarePath, QByteArray(20000, 'o'));
        const QByteArray image = imageOf(imageBytes);
        const QString path = write(image);
        QSignalSpy progress(&upload(), &Vtl15Icp::signalUploadProgress);

        QCOMPARE(upload().upload(m_analyzer, path), Status_Ok);
        QList<int> writtenOffsets;
        QList<int> writtenSizes;
        for (const auto& window : m_peer->writes()) {
            writtenOffsets << window.first;
            writtenSizes << window.second;
        }
        QCOMPARE(writtenOffsets, offsets);
        QCOMPARE(writtenSizes, sizes);
        QCOMPARE(m_peer->file(kFirmwarePath), image);
        QCOMPARE(m_peer->firmwareUpdates(), 1);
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
        const int before = m_peer->receivedCount();
        QCOMPARE(int(upload().upload(m_analyzer, path)), status);
        QCOMPARE(m_peer->receivedCount(), before);
    }

    void recordingAnalyzerRefused()
    {
        m_peer->setState(2);
        const int before = m_peer->receivedCount();
        QTest::ignoreMessage(QtWarningMsg, "Analyzer must be in 'STOPPED' state. State: 2");
        QCOMPARE(upload().upload(m_analyzer, write(imageOf(5000))), Status_NotReady);
        // The link check and the status request, nothing after them.
        const QList<QByteArray> frames = m_peer->received().mid(before);
        QCOMPARE(R35TestPeer::identifierOf(frames.constLast()),
                 int(Consts::TelegramIdentifier_Settings_AnalyzerStatus));
        QVERIFY(m_peer->writes().isEmpty());
    }

    // An analyzer that never comes back ends the wait after the counted checks; the link stays
    // open.
    void analyzerNeverBack()
    {
        R35TestPeer* peer = m_peer.get();
        m_peer->setHandler([peer](const QByteArray& frame) {
            if (peer->firmwareUpdates() > 0
                && R35TestPeer::identifierOf(frame)
                    == int(Consts::TelegramIdentifier_Settings_AnalyzerInfo))
                return R35TestPeer::Reply();
            return peer->analyzerReply(frame);
        });
        QCOMPARE(upload().upload(m_analyzer, write(imageOf(100))), Status_NotReady);
        int checks = 0;
        bool triggered = false;
        for (const QByteArray& frame : m_peer->received()) {
            const int identifier = R35TestPeer::identifierOf(frame);
            triggered =
                triggered || identifier == int(Consts::TelegramIdentifier_Settings_FirmwareUpdate);
            if (triggered && identifier == int(Consts::TelegramIdentifier_Settings_AnalyzerInfo))
                ++checks;
        }
        QCOMPARE(checks, Vtl15CcpR35::kCheckSteps);
        QVERIFY(m_link->current().isValid());
    }

private:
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
    std::unique_ptr<R35TestPeer> m_peer;
    std::unique_ptr<Vtl15CctR35SerialUsb> m_link;
    Vtl15Imd m_analyzer;
    int m_images = 0;
};

VTL_TEST_MAIN_CORE(TstVtl15CcpR35)
#include "tst_vtl15ccpr35.moc"
