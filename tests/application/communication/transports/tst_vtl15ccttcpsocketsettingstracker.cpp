/*
 * Checks the tracker of the TCP links in two halves: the wait and repeat tables, which go back to
 * their start values on restoreDefaults() or reload(), and the address list, filled by
 * addAddress() or from sockets.xml in a folder. Each test with a tracker builds its own, so a
 * change does not reach the next test. The file cases write the list first and construct the
 * tracker afterwards, because the entries are expected right after construction. The codec test
 * works without a tracker, on a plain QList handed over by pointer.
 */
#include "Vtl15CctTcpSocketSettingsTracker.h"
#include "Vtl15CsxmsSocketAddressList.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using Tracker = Vtl15CctTcpSocketSettingsTracker;

// The time-out and repeat tables of the TCP links: production values, keys outside the tables,
// and a test's change put back; the user's address list file and its codec.
class TstVtl15CctTcpSocketSettingsTracker : public QObject
{
    Q_OBJECT

    static bool writeList(const QString& path, const QByteArray& text)
    {
        QFile list(path);
        // A short write counts as a failure too, since the byte count is compared with the size of
        // the text. The file closes when list goes out of scope, so the text is complete before a
        // caller builds its tracker.
        return list.open(QIODevice::WriteOnly) && list.write(text) == text.size();
    }

    static QStringList addressTexts(const Tracker& tracker)
    {
        QStringList texts;
        // Walks by index, so the texts come in list order and a comparison also catches a changed
        // order.
        for (int i = 0; i < tracker.addressCount(); ++i)
            texts.append(tracker.address(i).toString());
        return texts;
    }

private slots:
    void timeoutsStartWithProductionValues_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<uint>("milliseconds");
        QTest::newRow("connect") << int(Tracker::Timeout_Connect) << 5000u;
        QTest::newRow("disconnect") << int(Tracker::Timeout_Disconnect) << 5000u;
        QTest::newRow("after disconnect") << int(Tracker::Timeout_AfterDisconnect) << 2000u;
        QTest::newRow("answer") << int(Tracker::Timeout_Answer) << 10000u;
        QTest::newRow("reconnect window") << int(Tracker::Timeout_ReconnectWindow) << 120000u;
        QTest::newRow("reconnect attempt") << int(Tracker::Timeout_ReconnectAttempt) << 5000u;
        QTest::newRow("reconnect step") << int(Tracker::Timeout_ReconnectStep) << 500u;
        // 99 matches no row; the cast in the test passes it on unchecked, and the tracker must
        // answer 0.
        QTest::newRow("outside the table") << 99 << 0u;
    }

    void timeoutsStartWithProductionValues()
    {
        QFETCH(int, key);
        QFETCH(uint, milliseconds);
        Tracker tracker;
        QCOMPARE(tracker.timeout(Tracker::Timeout(key)), milliseconds);
    }

    void retriesStartWithProductionValues()
    {
        Tracker tracker;
        QCOMPARE(tracker.retries(Tracker::Retry_InvalidCrc), 2u);
        QCOMPARE(tracker.retries(Tracker::Retry_TimedOut), 2u);
        // Outside the repeat table the answer is 1, not the 0 of the time-outs.
        QCOMPARE(tracker.retries(Tracker::Retry(99)), 1u);
    }

    void changesArePutBack()
    {
        Tracker tracker;
        tracker.setTimeout(Tracker::Timeout_Answer, 20);
        tracker.setRetries(Tracker::Retry_TimedOut, 5);
        QCOMPARE(tracker.timeout(Tracker::Timeout_Answer), 20u);
        QCOMPARE(tracker.retries(Tracker::Retry_TimedOut), 5u);
        tracker.restoreDefaults();
        QCOMPARE(tracker.timeout(Tracker::Timeout_Answer), 10000u);
        QCOMPARE(tracker.retries(Tracker::Retry_TimedOut), 2u);
    }

    // A reload (the list read again) starts the links over from the production tables.
    void reloadPutsTheTablesBack()
    {
        Tracker tracker;
        // One entry of each table is changed, so the reload has to put back both.
        tracker.setTimeout(Tracker::Timeout_ReconnectWindow, 20);
        tracker.setRetries(Tracker::Retry_InvalidCrc, 7);
        tracker.reload();
        QCOMPARE(tracker.timeout(Tracker::Timeout_ReconnectWindow), 120000u);
        QCOMPARE(tracker.retries(Tracker::Retry_InvalidCrc), 2u);
    }

    // An address enters the list once, and only when it is valid; a refusal says why.
    void addressesEnterByTheRule()
    {
        Tracker tracker;
        // A tracker without a folder argument reads the list of the settings folder, which may
        // hold entries already. The count is therefore compared with this value and not with 0.
        const int before = tracker.addressCount();
        const Vtl15CmsSocketAddress address(QHostAddress(QStringLiteral("192.0.2.5")), 4002);
        QVERIFY(!tracker.containsAddress(address));
        QVERIFY(tracker.addAddress(address));
        QVERIFY(tracker.containsAddress(address));
        // ignoreMessage() has to come before the call: it announces the warning, and the test
        // fails if that warning is not printed.
        QTest::ignoreMessage(QtWarningMsg, "Socket address 192.0.2.5:4002 already added...");
        QVERIFY(!tracker.addAddress(address));
        QTest::ignoreMessage(QtWarningMsg, "Socket address 192.0.2.5:0 is not valid...");
        QVERIFY(!tracker.addAddress(
            Vtl15CmsSocketAddress(QHostAddress(QStringLiteral("192.0.2.5")), 0)));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Socket address .* is not valid"));
        QVERIFY(!tracker.addAddress(Vtl15CmsSocketAddress(QHostAddress(), 4002)));
        // One of the four calls was accepted, so the list grew by one and the new address sits at
        // the old end.
        QCOMPARE(tracker.addressCount(), before + 1);
        QCOMPARE(tracker.address(before), address);
    }

    void addressListFile_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("addresses");
        // A default QByteArray is null, and the test writes no file for it; an empty text that is
        // not null would create an empty file.
        QTest::newRow("no file") << QByteArray() << QStringList();
        // Of the five pieces one survives: the empty one, the repeat, the one without a port and
        // the one with port 0 are dropped without spoiling the rest.
        QTest::newRow("empty, repeated, malformed and port 0")
            << QByteArray("<SocketAddressList "
                          "addressList=\"10.0.71.1:4002,,10.0.71.1:4002,bad,1.2.3.4:0\"/>")
            << QStringList{QStringLiteral("10.0.71.1:4002")};
        // 65536 is one more than 16 bits hold and must be refused, not cut to 0. The good entry
        // behind the two refused ones still enters the list.
        QTest::newRow("port over 16 bits and IPv6")
            << QByteArray("<SocketAddressList addressList=\"1.2.3.4:65536,::1:4002,"
                          "192.168.1.20:4002\"/>")
            << QStringList{QStringLiteral("192.168.1.20:4002")};
        QTest::newRow("largest port, negative port, three pieces")
            << QByteArray("<SocketAddressList addressList=\"1.2.3.4:65535,1.2.3.5:-1,"
                          "1.2.3.6:4002:1\"/>")
            << QStringList{QStringLiteral("1.2.3.4:65535")};
        QTest::newRow("no list element")
            << QByteArray("<Other addressList=\"1.2.3.4:1\"/>") << QStringList();
        QTest::newRow("not XML") << QByteArray("1.2.3.4:1") << QStringList();
    }
    // "sockets.xml" of the list folder fills the list; without it (or without a usable entry)
    // the list is empty and the first address is the invalid default.
    void addressListFile()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, addresses);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (!file.isNull())
            QVERIFY(writeList(folder.filePath(QStringLiteral("sockets.xml")), file));
        Tracker tracker(folder.path());

        QCOMPARE(addressTexts(tracker), addresses);
        // The size is one past the last index: with one address index 1 is asked, with none index
        // 0, and both must give an invalid address.
        QVERIFY(!tracker.address(addresses.size()).isValid());
        QCOMPARE(tracker.address(-1).port(), quint16(0));
    }

    // The user's list is a settings file: the program's tracker reads the one in its settings
    // folder, and a list left in the folder the program was started from sends no link anywhere.
    void addressListIsReadFromTheSettingsFolder()
    {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
        // Has to be set before settingsFolder() is asked. The startsWith() check then confirms
        // that the folder lies under the temporary one before anything is written, so the user's
        // own list stays untouched.
        qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toUtf8());
        const QString settings = Tracker::settingsFolder();
        QVERIFY(settings.startsWith(home.path()));
        QVERIFY(QDir().mkpath(settings));
        QVERIFY(writeList(QDir(settings).filePath(QStringLiteral("sockets.xml")),
                          "<SocketAddressList addressList=\"192.0.2.7:4002\"/>"));
        const QString started = home.filePath(QStringLiteral("started"));
        QVERIFY(QDir().mkpath(started));
        // This second list carries another address, so the final comparison tells which of the two
        // files was read.
        QVERIFY(writeList(QDir(started).filePath(QStringLiteral("sockets.xml")),
                          "<SocketAddressList addressList=\"198.51.100.9:4002\"/>"));
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(started));
        // The variable and the working folder must both be in place at construction. They are put
        // back right after it, before the comparison can end the test.
        const Tracker tracker;
        QDir::setCurrent(previous);
        qputenv("XDG_CONFIG_HOME", previousHome);

        QCOMPARE(addressTexts(tracker), QStringList{QStringLiteral("192.0.2.7:4002")});
    }

    // Written as one line without declaration; read back in order, replacing the list.
    void addressListCodec()
    {
        QList<Vtl15CmsSocketAddress> list{
            Vtl15CmsSocketAddress(QHostAddress(QStringLiteral("192.168.1.20")), 4002),
            Vtl15CmsSocketAddress(QHostAddress(QStringLiteral("10.0.71.1")), 4002)};
        const QByteArray text = Vtl15CsxmsSocketAddressList(&list).serialize();
        QCOMPARE(
            text,
            QByteArray("<SocketAddressList addressList=\"192.168.1.20:4002,10.0.71.1:4002\"/>\n"));
        // Starts with an entry that is not in the text, so equality with list also shows that the
        // old content was replaced and not appended to.
        QList<Vtl15CmsSocketAddress> read{
            Vtl15CmsSocketAddress(QHostAddress(QStringLiteral("1.1.1.1")), 1)};
        QCOMPARE(Vtl15CsxmsSocketAddressList(&read).deserialize(text), Status_Ok);
        QCOMPARE(read, list);
    }
};

QTEST_GUILESS_MAIN(TstVtl15CctTcpSocketSettingsTracker)
#include "tst_vtl15ccttcpsocketsettingstracker.moc"
