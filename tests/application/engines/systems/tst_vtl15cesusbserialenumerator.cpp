/*
 * Tests three parts around USB devices: a registry file that gives serial ports a USB identity,
 * folders that stand in for memory cards, and an external helper that suspends a storage device.
 * Each part takes its input from an environment variable, which a test sets to something inside
 * its own temporary folder before it calls the class. Those variables are process-wide state, so
 * cleanup removes them between tests. The helper tests start real processes through a shell
 * script, /bin/sh and /bin/sleep.
 */
#include "Vtl15CesDriveEnumerator.h"
#include "Vtl15CesUsbSerialEnumerator.h"
#include "Vtl15CesUsbStorageSuspender.h"
#include "VtlTest.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

// The system's warnings about standard folders while it lives.
class StandardPathWarnings
{
public:
    // Qt takes a plain function as message handler, with no object passed along, so the previous
    // handler and the count have to be static. Only one watcher may live at a time, because a
    // second would overwrite the handler to be restored.
    StandardPathWarnings() { s_previous = qInstallMessageHandler(&StandardPathWarnings::handle); }
    ~StandardPathWarnings() { qInstallMessageHandler(s_previous); }
    int count() const { return s_count; }

private:
    // A counted warning is swallowed here. Everything else goes on to the previous handler, so Qt
    // Test still sees the other messages.
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtWarningMsg && text.contains(QLatin1String("QStandardPaths")))
            ++s_count;
        else if (s_previous)
            s_previous(type, context, text);
    }
    static inline QtMessageHandler s_previous = nullptr;
    static inline int s_count = 0;
};

} // namespace

using Vtl15::Vtl15CesDriveEnumerator;
using Vtl15::Vtl15CesUsbSerialEnumerator;
using Vtl15::Vtl15CesUsbStorageSuspender;

// The USB identity stand-in of serial ports, the drive list with folders acting as cards, and the
// suspend helper's argument and exit code.
class TstVtl15CesUsbSerialEnumerator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this after each test and each data row, even a failed one, so a check that
    // leaves a slot early does not pass its settings on to the next.
    void cleanup()
    {
        qunsetenv("VTL_VIRTUAL_PORTS");
        qunsetenv("VTL_CARD_ROOTS");
        qunsetenv("VTL_USB_STORAGE_SUSPENDER");
    }

    void registryLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("port");
        QTest::newRow("match") << "0403:a135=/dev/pts/4"
                               << "/dev/pts/4";
        // The digits are compared without regard to case: A135 matches the 0xa135 asked for, and
        // the port name is returned as written, with no folder put before it.
        QTest::newRow("upper-case digits") << "0403:A135=ttyUSB0"
                                           << "ttyUSB0";
        QTest::newRow("other product") << "0403:a136=/dev/pts/4"
                                       << "";
        QTest::newRow("other vendor") << "0404:a135=/dev/pts/4"
                                      << "";
        // Read as a number, 403 equals 0x0403 and would match, so this row shows that an
        // identifier needs its four digits.
        QTest::newRow("short identifier") << "403:a135=/dev/pts/4"
                                          << "";
        QTest::newRow("not hexadecimal") << "04g3:a135=/dev/pts/4"
                                         << "";
        QTest::newRow("no port") << "0403:a135="
                                 << "";
        QTest::newRow("no separator") << "0403a135/dev/pts/4"
                                      << "";
    }

    void registryLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, port);
        // An empty result stands for both a malformed line and a line of another device; the
        // caller cannot tell them apart.
        QCOMPARE(Vtl15CesUsbSerialEnumerator::parseRegistryLine(line, 0x0403, 0xa135), port);
    }

    // A registered port is listed under its identity only, once, and only while its device
    // exists; unregistering takes it out.
    void registeredPortsListedByIdentity()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString registry = folder.filePath("ports");
        qputenv("VTL_VIRTUAL_PORTS", registry.toUtf8());
        QCOMPARE(Vtl15CesUsbSerialEnumerator::registryFile(), registry);

        const QString device = folder.filePath("tty-sim");
        QFile deviceFile(device);
        QVERIFY(deviceFile.open(QIODevice::WriteOnly));
        deviceFile.close();

        // The same entry is registered twice. Both calls report success, and the port must still
        // be listed once further down.
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(registry, 0x0403, 0xa135, device));
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(registry, 0x0403, 0xa135, device));
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(registry, 0x0403, 0xa136,
                                                          folder.filePath("other")));
        // This entry has the identity that is asked for, but no such file exists, so only the
        // check for the device keeps it out of the list.
        QVERIFY(Vtl15CesUsbSerialEnumerator::registerPort(registry, 0x0403, 0xa135,
                                                          folder.filePath("gone")));

        QCOMPARE(Vtl15CesUsbSerialEnumerator::ports(0x0403, 0xa135), QStringList{device});
        QVERIFY(Vtl15CesUsbSerialEnumerator::ports(0x0403, 0xa137).isEmpty());
        // A line written by another party in the same format counts as well.
        QFile file(registry);
        QVERIFY(file.open(QIODevice::Append | QIODevice::Text));
        file.write(QStringLiteral("0403:a137=%1\n").arg(device).toUtf8());
        file.close();
        QCOMPARE(Vtl15CesUsbSerialEnumerator::ports(0x0403, 0xa137), QStringList{device});

        // Unregistering goes by the device alone, without an identity. The entry for the missing
        // device has the same identity and must not show up now either.
        QVERIFY(Vtl15CesUsbSerialEnumerator::unregisterPort(registry, device));
        QVERIFY(Vtl15CesUsbSerialEnumerator::ports(0x0403, 0xa135).isEmpty());
        // The registry holds one port per line, so a name with a line break would spill into a
        // second entry; it is refused.
        QVERIFY(!Vtl15CesUsbSerialEnumerator::registerPort(registry, 1, 2, "a\nb"));
    }

    // Without VTL_VIRTUAL_PORTS the registry lies in the runtime folder, which follows
    // XDG_RUNTIME_DIR; the port scans that the device notifier repeats every few seconds warn
    // about a missing XDG_RUNTIME_DIR at most once.
    void registryInRuntimeFolder()
    {
        const QByteArray saved = qgetenv("XDG_RUNTIME_DIR");
        // qgetenv gives an empty value both for an unset and for an empty variable, so this flag
        // decides at the end whether to set or to unset it.
        const bool wasSet = qEnvironmentVariableIsSet("XDG_RUNTIME_DIR");
        QTemporaryDir first;
        QTemporaryDir second;
        QVERIFY(first.isValid() && second.isValid());
        qunsetenv("VTL_VIRTUAL_PORTS");

        qputenv("XDG_RUNTIME_DIR", first.path().toUtf8());
        QCOMPARE(Vtl15CesUsbSerialEnumerator::registryFile(), first.filePath("vantrel-ports"));

        // Without it Qt makes its fallback runtime folder in the temporary folder: a scratch one
        // of this test, removed with it.
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QByteArray savedTemp = qgetenv("TMPDIR");
        const bool tempWasSet = qEnvironmentVariableIsSet("TMPDIR");
        qputenv("TMPDIR", scratch.path().toUtf8());
        qunsetenv("XDG_RUNTIME_DIR");
        QStringList files;
        int warnings = 0;
        {
            // The inner block ends the watch before the checks, so the previous handler is back in
            // place when they report.
            StandardPathWarnings watch;
            for (int scan = 0; scan < 5; ++scan) {
                Vtl15CesUsbSerialEnumerator::ports(0x0403, 0xa135);
                files << Vtl15CesUsbSerialEnumerator::registryFile();
            }
            warnings = watch.count();
        }
        // TMPDIR is put back before the checks: a failing check returns at once and would leave it
        // naming the scratch folder, which is deleted with the slot.
        if (tempWasSet)
            qputenv("TMPDIR", savedTemp);
        else
            qunsetenv("TMPDIR");
        QVERIFY2(warnings <= 1, qPrintable(QString::number(warnings)));
        // removeDuplicates returns how many entries it took out. Five scans that all name the same
        // file leave one, so 4 are removed; a path that changed between scans would give less.
        QCOMPARE(files.removeDuplicates(), 4);
        QVERIFY(files.first().endsWith(QLatin1String("/vantrel-ports")));
        // The variable was unset after the first folder had been used, so a remembered path would
        // show here. Setting it to the second folder below checks the way back from the fallback.
        QVERIFY(files.first() != first.filePath("vantrel-ports"));

        qputenv("XDG_RUNTIME_DIR", second.path().toUtf8());
        QCOMPARE(Vtl15CesUsbSerialEnumerator::registryFile(), second.filePath("vantrel-ports"));
        if (wasSet)
            qputenv("XDG_RUNTIME_DIR", saved);
        else
            qunsetenv("XDG_RUNTIME_DIR");
    }

    void foldersActAsCards()
    {
        QTemporaryDir card;
        QVERIFY(card.isValid());
        const QString missing = card.filePath("missing");
        // The list holds an existing folder, a missing one and, through the separator at the end,
        // an empty entry.
        qputenv("VTL_CARD_ROOTS",
                (card.path() + QDir::listSeparator() + missing + QDir::listSeparator()).toUtf8());
        const QStringList drives = Vtl15CesDriveEnumerator::drives();
        // Only membership is checked, since the machine may have drives of its own in the list.
        QVERIFY(drives.contains(card.path()));
        QVERIFY(!drives.contains(missing));
    }

    void helperArgument_data()
    {
        QTest::addColumn<QString>("mountPath");
        QTest::addColumn<QString>("argument");
        QTest::newRow("trailing separator cut") << "/media/card/"
                                                << "/media/card";
        QTest::newRow("no trailing separator") << "/media/card"
                                               << "/media/card";
        // Cutting the separator here would leave an empty path, so the root is the one path that
        // keeps it.
        QTest::newRow("root kept") << "/"
                                   << "/";
        QTest::newRow("empty") << ""
                               << "";
    }

    void helperArgument()
    {
        QFETCH(QString, mountPath);
        QFETCH(QString, argument);
        QCOMPARE(Vtl15CesUsbStorageSuspender::helperArgument(mountPath), argument);
    }

    // The helper gets the cut path as its only argument; its exit code decides; a missing or
    // non-executable helper is a failure without a start.
    void suspendRunsTheHelper()
    {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString helper = folder.filePath("disable");
        const QString record = folder.filePath("arguments");
        QFile script(helper);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // The script writes the argument count and the first argument to the record file. Its last
        // command sets the exit code: 0 for /media/ok, 1 for any other path.
        script.write(QStringLiteral("#!/bin/sh\necho \"$#:$1\" > '%1'\n[ \"$1\" = /media/ok ]\n")
                         .arg(record)
                         .toUtf8());
        // Closing writes the text out and must come before the start, because Linux does not
        // execute a file that is still open for writing.
        script.close();

        qputenv("VTL_USB_STORAGE_SUSPENDER", helper.toUtf8());
        // The script exists but has no execute permission yet, which counts as not found.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("suspend helper not found"));
        QVERIFY(!Vtl15CesUsbStorageSuspender::suspend("/media/ok/"));

        QVERIFY(script.setPermissions(script.permissions() | QFileDevice::ExeOwner));
        QVERIFY(Vtl15CesUsbStorageSuspender::suspend("/media/ok/"));
        QFile arguments(record);
        QVERIFY(arguments.open(QIODevice::ReadOnly));
        // The path was passed with a separator at its end and arrives without it; the 1 shows that
        // nothing else was passed.
        QCOMPARE(arguments.readAll(), QByteArray("1:/media/ok\n"));

        QVERIFY(!Vtl15CesUsbStorageSuspender::suspend("/media/other"));
    }

    void runAndWaitBounded()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("did not finish in time"));
        // The sleep of 5 seconds outlasts the limit of 100 ms, which gives -2. A failed start
        // gives -1, and otherwise the program's own exit code comes back.
        QCOMPARE(Vtl15CesUsbStorageSuspender::runAndWait("/bin/sleep", {"5"}, 100), -2);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("unable to start program"));
        QCOMPARE(Vtl15CesUsbStorageSuspender::runAndWait("/nonexistent/helper", {}, 1000), -1);
        QCOMPARE(Vtl15CesUsbStorageSuspender::runAndWait("/bin/sh", {"-c", "exit 3"}), 3);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CesUsbSerialEnumerator)
#include "tst_vtl15cesusbserialenumerator.moc"
