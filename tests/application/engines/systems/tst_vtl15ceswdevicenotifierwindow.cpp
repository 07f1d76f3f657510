// ctest-labels: gui
#include "DeviceNodes.h"
#include "Vtl15CesNotificationListener.h"
#include "Vtl15CeswDeviceNotifier.h"
#include "Vtl15CeswDeviceNotifierWindow.h"
#include "Vtl15IesDeviceNotifier.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

#include <atomic>

using namespace Vtl15;

namespace {

using Action = Vtl15IesDeviceNotifier::Action;
using Type = Vtl15IesDeviceNotifier::Type;

// A device root as the system lays it out: "dev" with its nodes and the mount table.
class FakeDeviceRoot
{
public:
    // The starting state holds nothing that a test has to subtract: neither node is a USB
    // converter, and of the two mounts only the one at / is storage. The nodes are ordinary files,
    // so the device layer has to recognize them by name.
    FakeDeviceRoot()
    {
        QDir(m_dir.path()).mkpath(QStringLiteral("dev"));
        QDir(m_dir.path()).mkpath(QStringLiteral("proc/self"));
        QDir(m_dir.path()).mkpath(QStringLiteral("media/ANALYZER"));
        addNode("null");
        addNode("ttyS0");
        writeMounts({"proc /proc proc rw 0 0", "/dev/sda1 / ext4 rw 0 0"});
    }

    QString path() const { return m_dir.path(); }
    QString node(const QString& name) const { return m_dir.path() + "/dev/" + name; }
    QString media() const { return m_dir.path() + "/media/ANALYZER"; }

    // Opening for writing creates the empty file. QVERIFY returns only from this helper, so after
    // a failure the calling test is marked as failed but runs on.
    void addNode(const QString& name)
    {
        QFile file(node(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    void removeNode(const QString& name) { QVERIFY(QFile::remove(node(name))); }
    // The whole table is replaced on each call, so a caller has to repeat the lines that are to
    // stay mounted. The text reaches the disk when the file object closes at the end.
    void writeMounts(const QStringList& lines)
    {
        QFile table(m_dir.path() + "/proc/self/mounts");
        QVERIFY(table.open(QIODevice::WriteOnly | QIODevice::Truncate));
        table.write((lines.join('\n') + '\n').toUtf8());
    }
    // Repeats the two starting lines, so that the card is the only difference the window can find.
    void mountMedia()
    {
        writeMounts({"proc /proc proc rw 0 0", "/dev/sda1 / ext4 rw 0 0",
                     "/dev/sdb1 " + media() + " vfat rw 0 0"});
    }

private:
    QTemporaryDir m_dir;
};

// Builds the argument list as QSignalSpy records it, in the order of the signal's parameters, so
// that one comparison covers action, type and name.
QVariantList change(Action action, Type type, const QString& name)
{
    return {QVariant::fromValue(action), QVariant::fromValue(type), name};
}

// Several polls of the window, to show that nothing came.
void waitSomePolls()
{
    // qWait keeps the event loop running, so the window goes on working meanwhile; a plain sleep
    // in this thread would stop it and prove nothing.
    QTest::qWait(3 * Vtl15CeswDeviceNotifierWindow::kPollIntervalMs);
}

} // namespace

// The hidden device-notifier window over the device layer of this platform (serial nodes and
// mount table below a root folder), and the notifiers that lend its reports.
class TstVtl15CeswDeviceNotifierWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // No registry ports or card folders of the machine take part.
        qputenv("VTL_VIRTUAL_PORTS", QByteArray("/nonexistent/vantrel-ports"));
        qunsetenv("VTL_CARD_ROOTS");
    }

    void mountTable_data()
    {
        QTest::addColumn<QByteArray>("table");
        QTest::addColumn<QStringList>("mounts");
        // Only lines whose device starts with /dev/ count, so sysfs and tmpfs drop out and the
        // order of the table is kept.
        QTest::newRow("storage only") << QByteArray("sysfs /sys sysfs rw 0 0\n"
                                                    "/dev/sda1 / ext4 rw 0 0\n"
                                                    "tmpfs /run tmpfs rw 0 0\n"
                                                    "/dev/sdb1 /media/u/CARD vfat rw 0 0\n")
                                      << QStringList{"/", "/media/u/CARD"};
        // The mount table writes a blank as a backslash and the octal number 040, which is 32, the
        // code of the blank. The doubled backslash is only C++ spelling.
        QTest::newRow("escaped blank") << QByteArray("/dev/sdc1 /media/u/MY\\040CARD vfat rw 0 0")
                                       << QStringList{"/media/u/MY CARD"};
        // 9 is not an octal digit, so the backslash and what follows stay as they are.
        QTest::newRow("backslash kept when not an escape")
            << QByteArray("/dev/sdc1 /media/a\\9b vfat rw 0 0") << QStringList{"/media/a\\9b"};
        // Only two digits follow the backslash before the data ends, so this is no escape, and the
        // reader must not look past the end for a third.
        QTest::newRow("escape at the end")
            << QByteArray("/dev/sdc1 /media/a\\04") << QStringList{"/media/a\\04"};
        // Two devices share one mount point; the list is one of folders, so /mnt appears once.
        QTest::newRow("twice mounted once")
            << QByteArray("/dev/sdb1 /mnt x 0 0\n/dev/sdb2 /mnt y") << QStringList{"/mnt"};
        QTest::newRow("line without mount point")
            << QByteArray("/dev/sdb1\n\n  \n") << QStringList();
        // Here /dev/x is the mount point and devfs the device, so a test for dev without the
        // slashes would wrongly accept the line.
        QTest::newRow("device name only as prefix")
            << QByteArray("devfs /dev/x devfs rw 0 0") << QStringList();
    }
    void mountTable()
    {
        QFETCH(QByteArray, table);
        QFETCH(QStringList, mounts);
        QCOMPARE(parseMountTable(table), mounts);
    }

    void serialNodesAreTheUsbConverters()
    {
        FakeDeviceRoot root;
        root.addNode("ttyUSB1");
        root.addNode("ttyACM0");
        root.addNode("ttyUSB0");
        root.addNode("tty");
        // The nodes were made in another order, so the result has to be sorted by name. The plain
        // tty and the ttyS0 of the starting state are left out.
        QCOMPARE(serialDeviceNodes(root.path()),
                 (QStringList{root.node("ttyACM0"), root.node("ttyUSB0"), root.node("ttyUSB1")}));
        // The mount point comes back as the table has it, without the fake root in front, while
        // the nodes above carry the full path.
        QCOMPARE(storageMounts(root.path()), QStringList{"/"});
        // A root without these folders gives empty lists, not an error.
        QVERIFY(serialDeviceNodes(root.path() + "/nothing").isEmpty());
        QVERIFY(storageMounts(root.path() + "/nothing").isEmpty());
    }

    void deviceRootFromTheEnvironment()
    {
        qunsetenv(kDeviceRootVariable);
        QCOMPARE(deviceRootFolder(), QString("/"));
        FakeDeviceRoot root;
        // The added slash must be gone from the result, otherwise paths built from the root would
        // hold two in a row.
        qputenv(kDeviceRootVariable, (root.path() + "/").toUtf8());
        QCOMPARE(deviceRootFolder(), root.path());
        QWidget mainWindow;
        // The variable has to be set before this point, as the window is expected to have its root
        // from it without a call to setDeviceRoot.
        Vtl15CeswDeviceNotifierWindow window(&mainWindow);
        QCOMPARE(window.deviceRoot(), root.path());
        qunsetenv(kDeviceRootVariable);
    }

    void hiddenToolWindowOfItsParent()
    {
        QWidget mainWindow;
        Vtl15CeswDeviceNotifierWindow window(&mainWindow);
        QCOMPARE(window.parentWidget(), &mainWindow);
        QVERIFY(window.windowFlags().testFlag(Qt::Tool));
        QVERIFY(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QVERIFY(window.testAttribute(Qt::WA_DontShowOnScreen));
        QVERIFY(!window.isVisible());
        // Creating the window starts nothing; it shows itself and reports only once a notifier is
        // enabled on it.
        QVERIFY(!window.isReporting());
    }

    // A switch to mass-storage mode as the download controllers see it: the port goes, the drive
    // comes; then the way back.
    void reportsWhatCameAndWent()
    {
        FakeDeviceRoot root;
        root.addNode("ttyUSB0");
        QWidget mainWindow;
        Vtl15CeswDeviceNotifierWindow window(&mainWindow);
        // The root is set before enable, because the devices found at that moment are what later
        // looks are compared with.
        window.setDeviceRoot(root.path());
        Vtl15CeswDeviceNotifier notifier;
        QVERIFY(notifier.setWindow(&window));
        QSignalSpy spy(&notifier, &Vtl15IesDeviceNotifier::signalDeviceChanged);
        QVERIFY(notifier.enable());
        QTRY_VERIFY(window.isVisible());

        // No event loop runs between these two edits, so the window cannot look in between and
        // finds both changes together. The checks below then fix the order: the removal comes
        // before the arrival.
        root.removeNode("ttyUSB0");
        root.mountMedia();
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 2, VtlTest::kWaitTimeoutMs);
        QCOMPARE(spy.at(0),
                 change(Vtl15IesDeviceNotifier::Action_Removal, Vtl15IesDeviceNotifier::Type_Port,
                        root.node("ttyUSB0")));
        QCOMPARE(spy.at(1),
                 change(Vtl15IesDeviceNotifier::Action_Arrival, Vtl15IesDeviceNotifier::Type_Volume,
                        root.media()));

        // The way back again has the removal first, although now the volume goes and the port
        // comes.
        root.writeMounts({"/dev/sda1 / ext4 rw 0 0"});
        root.addNode("ttyUSB0");
        root.addNode("ttyS1"); // not a USB converter
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 4, VtlTest::kWaitTimeoutMs);
        // The fourth report may be followed by a wrong fifth one for ttyS1, so a few more polls
        // pass before the count is checked again.
        waitSomePolls();
        QCOMPARE(spy.count(), 4);
        QCOMPARE(spy.at(2),
                 change(Vtl15IesDeviceNotifier::Action_Removal, Vtl15IesDeviceNotifier::Type_Volume,
                        root.media()));
        QCOMPARE(spy.at(3),
                 change(Vtl15IesDeviceNotifier::Action_Arrival, Vtl15IesDeviceNotifier::Type_Port,
                        root.node("ttyUSB0")));

        // After disable nothing more arrives, and the window is hidden again.
        QVERIFY(notifier.disable());
        QTRY_VERIFY(!window.isVisible());
        root.removeNode("ttyUSB0");
        waitSomePolls();
        QCOMPARE(spy.count(), 4);
    }

    // A change between enable and the window's next look is still reported: the window compares
    // with what was there before the notifier was enabled.
    void changeRightAfterEnableIsReported()
    {
        FakeDeviceRoot root;
        root.addNode("ttyUSB3");
        QWidget mainWindow;
        Vtl15CeswDeviceNotifierWindow window(&mainWindow);
        window.setDeviceRoot(root.path());
        Vtl15CeswDeviceNotifier notifier;
        notifier.setWindow(&window);
        QSignalSpy spy(&notifier, &Vtl15IesDeviceNotifier::signalDeviceChanged);
        QVERIFY(notifier.enable());
        // The node goes before the event loop has run since enable. A window that took its first
        // inventory at its next poll would never have known ttyUSB3 and would report nothing.
        root.removeNode("ttyUSB3");
        QTRY_COMPARE_WITH_TIMEOUT(spy.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(spy.at(0),
                 change(Vtl15IesDeviceNotifier::Action_Removal, Vtl15IesDeviceNotifier::Type_Port,
                        root.node("ttyUSB3")));
    }

    void eachNotifierStopsOnlyItself()
    {
        FakeDeviceRoot root;
        QWidget mainWindow;
        Vtl15CeswDeviceNotifierWindow window(&mainWindow);
        window.setDeviceRoot(root.path());
        Vtl15CeswDeviceNotifier first;
        Vtl15CeswDeviceNotifier second;
        first.setWindow(&window);
        second.setWindow(&window);
        QSignalSpy firstSpy(&first, &Vtl15IesDeviceNotifier::signalDeviceChanged);
        QSignalSpy secondSpy(&second, &Vtl15IesDeviceNotifier::signalDeviceChanged);
        QVERIFY(first.enable());
        // Enabling twice must not connect twice: firstSpy would then count two reports for the one
        // removal further down.
        QVERIFY(first.enable()); // still one report per change
        QVERIFY(second.enable());
        QVERIFY(first.disable());
        // The window is shared, so it has to go on reporting while at least one notifier is still
        // enabled.
        QVERIFY(window.isReporting());
        root.addNode("ttyACM0");
        QTRY_COMPARE_WITH_TIMEOUT(secondSpy.count(), 1, VtlTest::kWaitTimeoutMs);
        QCOMPARE(firstSpy.count(), 0);
        // The second notifier is already enabled here, while the first starts again. The second
        // ends with 2 reports, arrival and removal, and the first with 1, the removal alone.
        QVERIFY(second.enable());
        QVERIFY(first.enable());
        root.removeNode("ttyACM0");
        QTRY_COMPARE_WITH_TIMEOUT(firstSpy.count(), 1, VtlTest::kWaitTimeoutMs);
        waitSomePolls();
        QCOMPARE(secondSpy.count(), 2);
        QCOMPARE(firstSpy.count(), 1);
    }

    void windowRules()
    {
        QWidget mainWindow;
        // Made on the heap so that it can be deleted in mid-test. Until then the parent owns it,
        // and deleting it takes it off the parent's list of children.
        auto* window = new Vtl15CeswDeviceNotifierWindow(&mainWindow);
        Vtl15CeswDeviceNotifierWindow other(&mainWindow);
        Vtl15CeswDeviceNotifier notifier;
        QTest::ignoreMessage(QtWarningMsg, "NotifierWindow not set");
        QVERIFY(!notifier.enable());
        QVERIFY(notifier.setWindow(window));
        QTest::ignoreMessage(QtWarningMsg, "NotifierWindow already set");
        // A refused second window must leave the first one in place, which the two isReporting
        // checks below confirm.
        QVERIFY(!notifier.setWindow(&other));
        QVERIFY(notifier.enable());
        QVERIFY(window->isReporting());
        QVERIFY(!other.isReporting());
        // A notifier that outlives its window refuses to start again.
        delete window;
        // Stopping still succeeds when the window is gone, so a notifier can be shut down in
        // either order. The failed enable after it shows that no dangling pointer was kept.
        QVERIFY(notifier.disable());
        QTest::ignoreMessage(QtWarningMsg, "NotifierWindow not set");
        QVERIFY(!notifier.enable());
    }

    void programWindowGoesWithIt()
    {
        QWidget mainWindow;
        auto* window = new Vtl15CeswDeviceNotifierWindow(&mainWindow);
        // Relies on no earlier slot having left a program window behind.
        QVERIFY(Vtl15CeswDeviceNotifier::programWindow() == nullptr);
        Vtl15CeswDeviceNotifier::setProgramWindow(window);
        QCOMPARE(Vtl15CeswDeviceNotifier::programWindow(), window);
        // Nobody resets the program window by hand; deleting it must clear the shared pointer, or
        // later users would reach a destroyed object.
        delete window;
        QVERIFY(Vtl15CeswDeviceNotifier::programWindow() == nullptr);
    }

    // The download controllers wait on their own thread: the notifier and the listener live
    // there, the window in the GUI thread.
    void workerWaitsForThePortToGo()
    {
        FakeDeviceRoot root;
        root.addNode("ttyUSB0");
        QWidget mainWindow;
        Vtl15CeswDeviceNotifierWindow window(&mainWindow);
        window.setDeviceRoot(root.path());
        // Both threads use this flag while they run, so it is atomic. The two results below are
        // plain variables, because this thread reads them only after the worker has ended.
        std::atomic<bool> armed{false};
        bool matched = false;
        QString name;
        QThread* worker = QThread::create([&] {
            // Notifier and listener are created inside the worker's function, which makes them
            // belong to that thread; the window stays with the GUI thread.
            Vtl15CeswDeviceNotifier notifier;
            Vtl15CesNotificationListener listener;
            listener.attach(&notifier);
            notifier.setWindow(&window);
            // On this way out the flag stays false, so the wait for it below runs out and the test
            // fails there.
            if (!notifier.enable())
                return;
            // The expectation is set before the flag, because the main thread removes the node as
            // soon as it sees the flag, and the report may come before wait is entered.
            listener.expect(Vtl15IesDeviceNotifier::Action_Removal,
                            Vtl15IesDeviceNotifier::Type_Port);
            armed = true;
            matched = listener.wait(VtlTest::kWaitTimeoutMs, &name);
        });
        worker->start();
        QTRY_VERIFY_WITH_TIMEOUT(armed.load(), VtlTest::kWaitTimeoutMs);
        root.removeNode("ttyUSB0");
        // This macro runs the event loop while it waits, which the window needs in order to notice
        // the removal. Calling the thread's own wait first would block the GUI thread. The doubled
        // time leaves the listener room to use up its full limit.
        QTRY_VERIFY_WITH_TIMEOUT(worker->isFinished(), 2 * VtlTest::kWaitTimeoutMs);
        QVERIFY(worker->wait(VtlTest::kWaitTimeoutMs));
        delete worker;
        QVERIFY(matched);
        QCOMPARE(name, root.node("ttyUSB0"));
        // The worker never called disable; the notifier was simply destroyed at the end of its
        // function, and that alone must let the window hide.
        QTRY_VERIFY(!window.isVisible());
    }
};

VTL_TEST_MAIN(TstVtl15CeswDeviceNotifierWindow)
#include "tst_vtl15ceswdevicenotifierwindow.moc"
