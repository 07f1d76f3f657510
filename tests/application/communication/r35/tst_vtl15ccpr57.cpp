// ctest-labels: integration
// ctest-links: vtl_testr35module
// The firmware upload of the R57 line over its USB serial link: after the trigger the link is
// closed and the analyzer left alone for the silent steps; each later check reopens the model's
// port before the identity request. A stop request ends the wait before any check.
#include "FakeModule.h"
#include "R35TestPeer.h"
#include "UsbSerialIdentities.h"
#include "Vtl15CagModuleFactory.h"
#include "Vtl15CcpR57.h"
#include "Vtl15CctR57SerialUsb.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CmtR35ProtocolConsts.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <chrono>
#include <thread>

using namespace Vtl15;
using VtlTest::R35TestPeer;

namespace {

using Consts = Vtl15CmtR35ProtocolConsts;
const QString kModule = QStringLiteral("OQT-R57");

} // namespace

class TstVtl15CcpR57 : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        qputenv("VTL_VIRTUAL_PORTS", m_folder.filePath("registry").toUtf8());
        Vtl15CagModuleFactory::instance()->installModule(&m_module);
        QFile image(imagePath());
        QVERIFY(image.open(QIODevice::WriteOnly));
        image.write(QByteArray(100, 'f'));
    }

    void cleanupTestCase() { Vtl15CagModuleFactory::instance()->removeModule(&m_module); }

    void init()
    {
        m_peer = std::make_unique<R35TestPeer>();
        const UsbSerialIdentity* identity = usbSerialIdentity(QStringLiteral("R57"));
        QVERIFY(identity);
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(m_folder.filePath("registry"),
                                                          identity->vendorId, identity->productId,
                                                          m_peer->slavePath()));
        m_link = std::make_unique<Vtl15CctR57SerialUsb>(kModule);
        m_link->setAnswerTimeoutMs(20);
        QVERIFY(qobject_cast<Vtl15CcpR57*>(m_link->uploadHandler()));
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

    void checks_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("checks");
        QTest::newRow("back at the first check") << true << int(Status_Ok) << 1;
        QTest::newRow("never back") << false << int(Status_NotReady) << Vtl15CcpR57::kCheckStepsR57;
    }

    // The session is not ended after the trigger (the analyzer restarts); every check is an
    // identity request on the reopened port.
    void checks()
    {
        QFETCH(bool, comesBack);
        QFETCH(int, status);
        QFETCH(int, checks);
        R35TestPeer* peer = m_peer.get();
        m_peer->setHandler([peer, comesBack](const QByteArray& frame) {
            if (!comesBack && peer->firmwareUpdates() > 0
                && R35TestPeer::identifierOf(frame)
                    == int(Consts::TelegramIdentifier_Settings_AnalyzerInfo))
                return R35TestPeer::Reply();
            return peer->analyzerReply(frame);
        });
        if (status != Status_Ok)
            QTest::ignoreMessage(QtWarningMsg,
                                 "Unable to finish firmware update procedure. Status: "
                                 "\"Status_NotReady\"");
        QCOMPARE(int(upload().upload(m_analyzer, imagePath())), status);
        QCOMPARE(checksAfterTrigger(), checks);
        QCOMPARE(sentAfterTrigger(Consts::TelegramIdentifier_Settings_Logout), 0);
        QCOMPARE(m_peer->firmwareUpdates(), 1);
    }

    // A stop asked for during the silent steps ends the wait without any check.
    void terminatedWhileSilent()
    {
        upload().setWaitStepMs(5);
        std::thread stopper([this] {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            upload().terminate();
        });
        QTest::ignoreMessage(QtWarningMsg,
                             "Unable to finish firmware update procedure. Status: "
                             "\"Status_Terminated\"");
        const Status result = upload().upload(m_analyzer, imagePath());
        stopper.join();
        QCOMPARE(result, Status_Terminated);
        QCOMPARE(m_peer->firmwareUpdates(), 1);
        QCOMPARE(checksAfterTrigger(), 0);
    }

private:
    Vtl15CcpR57& upload() { return *static_cast<Vtl15CcpR57*>(m_link->uploadHandler()); }

    QString imagePath() const { return m_folder.filePath(QStringLiteral("image.pqf")); }

    int sentAfterTrigger(Consts::TelegramIdentifier identifier) const
    {
        int count = 0;
        bool triggered = false;
        for (const QByteArray& frame : m_peer->received()) {
            const int sent = R35TestPeer::identifierOf(frame);
            if (triggered && sent == int(identifier))
                ++count;
            triggered =
                triggered || sent == int(Consts::TelegramIdentifier_Settings_FirmwareUpdate);
        }
        return count;
    }

    int checksAfterTrigger() const
    {
        return sentAfterTrigger(Consts::TelegramIdentifier_Settings_AnalyzerInfo);
    }

    QTemporaryDir m_folder;
    VtlTest::FakeModule m_module{kModule, QStringLiteral("R35")};
    std::unique_ptr<R35TestPeer> m_peer;
    std::unique_ptr<Vtl15CctR57SerialUsb> m_link;
    Vtl15Imd m_analyzer;
};

VTL_TEST_MAIN_CORE(TstVtl15CcpR57)
#include "tst_vtl15ccpr57.moc"
