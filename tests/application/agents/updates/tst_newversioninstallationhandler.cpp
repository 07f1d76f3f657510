// ctest-links: vtl_testhttp
#include "NewVersionInstallationHandler.h"
#include "SingleFileDownloader.h"
#include "TestHttpServer.h"
#include "UserFolders.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

namespace {
// How long a refused installer is watched for a start; a started one leaves its marker sooner.
constexpr int kNotStartedWatchMs = 200;
} // namespace

// A downloaded installer (a shell script of the loopback server that leaves a marker file) is
// stored and started detached only when its digest matches.
class TstNewVersionInstallationHandler : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_server.start());
        QDir().mkpath(m_folders.path() + "/tmp");
        qputenv("TMPDIR", QFile::encodeName(m_folders.path() + "/tmp"));
        m_marker = m_folders.path() + "/started";
        qputenv("VTL_TEST_MARKER", QFile::encodeName(m_marker));
        m_server.setFile("Vantrel 4.8.0.sh", m_script);
    }

    void init()
    {
        QFile::remove(m_marker);
        QFile::remove(Vtl::NewVersionInstallationHandler::installerPath(url()));
    }

    void install_data()
    {
        QTest::addColumn<QByteArray>("md5");
        QTest::addColumn<bool>("started");
        QTest::newRow("matching digest") << Updates::SingleFileDownloader::md5Hex(m_script) << true;
        QTest::newRow("other digest") << Updates::SingleFileDownloader::md5Hex("other") << false;
        QTest::newRow("no digest") << QByteArray() << false;
    }

    void install()
    {
        QFETCH(QByteArray, md5);
        QFETCH(bool, started);
        if (!started) {
            QTest::ignoreMessage(QtWarningMsg,
                                 md5.isEmpty()
                                     ? "New version installer has no digest to check it against"
                                     : "Downloaded installer does not match its digest");
        }
        Vtl::NewVersionInstallationHandler handler(nullptr);
        QCOMPARE(handler.install(url(), md5), started);
        const QString path = Vtl::NewVersionInstallationHandler::installerPath(url());
        QCOMPARE(QFileInfo::exists(path), started);
        if (started) {
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_marker), VtlTest::kWaitTimeoutMs);
            QVERIFY(QFileInfo(path).permissions().testFlag(QFileDevice::ExeOwner));
            QVERIFY(!QFileInfo(path).permissions().testFlag(QFileDevice::ExeOther));
        } else {
            // A check that nothing happens: there is no event to await, so a short watch.
            QTest::qWait(kNotStartedWatchMs);
            QVERIFY(!QFileInfo::exists(m_marker));
        }
    }

    // An old file of that name is replaced from the start.
    void replacesOldFile()
    {
        const QString path = Vtl::NewVersionInstallationHandler::installerPath(url());
        QFile old(path);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(10000, '#'));
        old.close();
        Vtl::NewVersionInstallationHandler handler(nullptr);
        QVERIFY(handler.install(url(), Updates::SingleFileDownloader::md5Hex(m_script)));
        QCOMPARE(QFileInfo(path).size(), qint64(m_script.size()));
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_marker), VtlTest::kWaitTimeoutMs);
    }

    void unreachableServer()
    {
        Vtl::NewVersionInstallationHandler handler(nullptr);
        QVERIFY(!handler.install(QUrl(m_server.rootUrl().toString() + "missing.sh"), "00"));
    }

private:
    QUrl url() const { return QUrl(m_server.rootUrl().toString() + "Vantrel%204.8.0.sh"); }

    VtlTest::TemporaryUserFolders m_folders;
    VtlTest::TestHttpServer m_server;
    QString m_marker;
    const QByteArray m_script = "#!/bin/sh\necho started > \"$VTL_TEST_MARKER\"\n";
};

VTL_TEST_MAIN(TstNewVersionInstallationHandler)
#include "tst_newversioninstallationhandler.moc"
