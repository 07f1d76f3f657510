// ctest-links: vtl_testfakes
#include "FakeOperation.h"
#include "RecordingMemory.h"
#include "Vtl15Ics.h"
#include "VtlTest.h"

using namespace Vtl15;
using VtlTest::FakeOperation;

namespace {

// A session that names the operation each kind reached.
class NamingSession final : public Vtl15Ics
{
    Q_OBJECT

public:
    NamingSession()
        : Vtl15Ics(QStringLiteral("OQT-R35"))
    {
    }
    QString reached;
    void loadDefaultSettings() override { }

// Defines an override that records its own name and succeeds. The name is made from the macro
// argument, so the recorded text cannot differ from the method that ran. The order of the uses
// below is not that of the kind numbers: analyzerControl comes seventh but has number 19.
#define VTL_SESSION_OPERATION(name)                                                                \
    Status name(Vtl15Imo&) override                                                                \
    {                                                                                              \
        reached = QStringLiteral(#name);                                                           \
        return Status_Ok;                                                                          \
    }
    VTL_SESSION_OPERATION(settingsRead)
    VTL_SESSION_OPERATION(settingsReadRemote)
    VTL_SESSION_OPERATION(settingsWrite)
    VTL_SESSION_OPERATION(settingsWriteSelected)
    VTL_SESSION_OPERATION(dateTimeGet)
    VTL_SESSION_OPERATION(dateTimeSet)
    VTL_SESSION_OPERATION(analyzerControl)
    VTL_SESSION_OPERATION(clampsOrientationGet)
    VTL_SESSION_OPERATION(clampsOrientationSet)
    VTL_SESSION_OPERATION(analyzerCodeWrite)
    VTL_SESSION_OPERATION(keyboardCodeWrite)
    VTL_SESSION_OPERATION(analyzerSettingsRead)
    VTL_SESSION_OPERATION(analyzerSettingsWrite)
    VTL_SESSION_OPERATION(automaticAccessoriesGet)
#undef VTL_SESSION_OPERATION
};

} // namespace

class TstVtl15Ics : public QObject
{
    Q_OBJECT

private slots:
    void eachKindReachesItsOperation_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("operation");
        // The rows include both ends of the session's range, 11 and 24. The numbers are written
        // out so that renumbering the enumeration would fail here.
        QTest::newRow("11") << 11 << QStringLiteral("settingsRead");
        QTest::newRow("14") << 14 << QStringLiteral("settingsWriteSelected");
        QTest::newRow("17") << 17 << QStringLiteral("analyzerSettingsRead");
        QTest::newRow("19") << 19 << QStringLiteral("analyzerControl");
        QTest::newRow("23") << 23 << QStringLiteral("keyboardCodeWrite");
        QTest::newRow("24") << 24 << QStringLiteral("automaticAccessoriesGet");
    }
    void eachKindReachesItsOperation()
    {
        QFETCH(int, kind);
        QFETCH(QString, operation);
        NamingSession session;
        // The braces matter: with parentheses this line would declare a function that takes a
        // parameter named kind, not an object.
        FakeOperation request{Vtl15Imo::Operation(kind)};
        QCOMPARE(int(session.process(request)), int(Status_Ok));
        QCOMPARE(session.reached, operation);
        // Fourteen kinds match the fourteen overrides made by the macro above, and the numbers 11
        // to 24.
        QCOMPARE(session.supportedOperations().size(), 14);
        QCOMPARE(session.moduleName(), QStringLiteral("OQT-R35"));
    }

    // FileRead is number 25, directly after the last kind a session handles. It must be refused
    // with a warning before any of the session's methods is reached.
    void anotherKindIsAnInvalidArgument()
    {
        NamingSession session;
        FakeOperation read(Vtl15Imo::Operation_FileRead);
        QTest::ignoreMessage(QtWarningMsg, "Invalid operation 25");
        QCOMPARE(int(session.process(read)), int(Status_ArgumentInvalid));
        QVERIFY(session.reached.isEmpty());
    }

    void clockGuard_data()
    {
        QTest::addColumn<QByteArray>("log");
        QTest::addColumn<QString>("newTime");
        QTest::addColumn<int>("status");
        // Point 3 ends last; point 1's later start does not count, only ends do.
        const QByteArray log("M011 2026-03-01 08:00:00.000 a\nM111 2026-03-01 09:00:00.000 b\n"
                             "M013 2026-02-01 08:00:00.000 a\nM113 2026-03-02 10:00:00.000 b\n");
        // The comparison includes the end itself: a new time equal to the last end, 10:00:00 on 2
        // March, is accepted, and one second less is forbidden.
        QTest::newRow("at the last end") << log << "2026-03-02T10:00:00.000Z" << int(Status_Ok);
        QTest::newRow("one second earlier")
            << log << "2026-03-02T09:59:59.000Z" << int(Status_Analyzer_TimeChangeForbidden);
        // 08:30 on 1 March lies after both starts but before both ends, so a guard that looked at
        // starts alone would wrongly let it pass.
        QTest::newRow("earlier than another point's end")
            << log << "2026-03-01T08:30:00.000Z" << int(Status_Analyzer_TimeChangeForbidden);
        QTest::newRow("later") << log << "2026-04-01T00:00:00.000Z" << int(Status_Ok);
        // A log that has entries but no recording sets no limit, so even a time years before its
        // entry is accepted. An empty log is different and gives Status_NotFound.
        QTest::newRow("no recording yet") << QByteArray("I150 2026-03-01 08:00:00.000 erased\n")
                                          << "2020-01-01T00:00:00.000Z" << int(Status_Ok);
        QTest::newRow("empty log")
            << QByteArray() << "2026-04-01T00:00:00.000Z" << int(Status_NotFound);
        // M011 opens a recording that no M111 line closes. Its end is unknown, so the result is a
        // data error even though the new time is later than the start.
        QTest::newRow("recording still open")
            << QByteArray("M011 2026-03-01 08:00:00.000 a\n") << "2026-04-01T00:00:00.000Z"
            << int(Status_Analysis_DataError);
    }

    // The clock is never set back before the end of the analyzer's last recording.
    void clockGuard()
    {
        QFETCH(QByteArray, log);
        QFETCH(QString, newTime);
        QFETCH(int, status);
        // The time is parsed with its Z suffix and kept in UTC. The log times carry no zone, and
        // the row "at the last end" holds only if they are read as UTC as well.
        const Vtl15CmtDateTime time = Vtl15CmtDateTime::fromQDateTime(
            QDateTime::fromString(newTime, Qt::ISODateWithMs).toUTC());
        QCOMPARE(int(Vtl15Ics::checkDateTimeChange(time, log)), status);
    }

    void waveformBytes_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("family");
        QTest::addColumn<int>("r57");
        QTest::newRow("50 Hz") << 0 << 614 << 614;
        QTest::newRow("60 Hz") << 1 << 512 << 512;
        // Code 2 is where the two functions part: 0 from the general one, 614 for R57. They cannot
        // replace each other.
        QTest::newRow("code 2") << 2 << 0 << 614;
        QTest::newRow("other") << 3 << 0 << 0;
        // The general function takes an unsigned byte, so -1 reaches it as 255, while the R57
        // function gets the negative number itself. Both must answer 0.
        QTest::newRow("negative") << -1 << 0 << 0;
    }

    void waveformBytes()
    {
        QFETCH(int, code);
        QFETCH(int, family);
        QFETCH(int, r57);
        // Both functions are asked with the same code, so a row shows directly where they agree.
        QCOMPARE(waveformRecordSizeOf(quint8(code)), family);
        QCOMPARE(Vtl15Ics::waveformBytesPerChannelR57(code), r57);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Ics)
#include "tst_vtl15ics.moc"
