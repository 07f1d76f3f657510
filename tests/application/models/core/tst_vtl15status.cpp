/*
 * Pins down the numbers and names of the Status values and the way a status appears in a debug
 * line. The name tables list each named value together with the unnamed numbers beside the blocks,
 * and a separate sweep counts the names, so a value added without a row here is noticed. A number
 * without a name is still printable: statusToString gives question marks with the number in
 * brackets. The debug form reuses that text and appends the number once more.
 */
#include "Vtl15Status.h"
#include "Vtl15StatusDebug.h"
#include "VtlTest.h"

#include <climits>
#include <type_traits>

using namespace Vtl15;

class TstVtl15Status : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        // Values are stored as plain numbers instead of enumerators, so renumbering a status
        // breaks its row. That matters wherever the number, not the name, is exchanged or kept.
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        // The named values form blocks, and the first rows mark their edges: 0 to -26 general, -40
        // to -57 analyzer, -60 to -68 analysis.
        QTest::newRow("ok") << 0 << "Status_Ok";
        QTest::newRow("first general") << -1 << "Status_NotSet";
        QTest::newRow("crc") << -3 << "Status_CrcInvalid";
        QTest::newRow("end of file") << -25 << "Status_EndOfFile";
        QTest::newRow("last general") << -26 << "Status_PartiallyRead";
        QTest::newRow("first analyzer") << -40 << "Status_Analyzer_InvalidCrc_Request";
        QTest::newRow("card") << -47 << "Status_Analyzer_Card_NotPresent";
        QTest::newRow("last analyzer") << -57 << "Status_Analyzer_AutoProbesDetectionError";
        QTest::newRow("first analysis") << -60 << "Status_Analysis_DetachFailed";
        QTest::newRow("last analysis") << -68 << "Status_Analysis_DataGPSTimeSkip";
        // This one stands alone, far below the blocks; the numbers on both sides of it have no
        // name, as the rows for -254 and -256 show.
        QTest::newRow("undefined") << -255 << "Status_Undefined";
        // The rest of the named values, each spelled as its enumerator.
        QTest::newRow("Status_NotFound") << -2 << "Status_NotFound";
        QTest::newRow("Status_SizeInvalid") << -4 << "Status_SizeInvalid";
        QTest::newRow("Status_ArgumentInvalid") << -5 << "Status_ArgumentInvalid";
        QTest::newRow("Status_OperationInvalid") << -6 << "Status_OperationInvalid";
        QTest::newRow("Status_OperationError") << -7 << "Status_OperationError";
        QTest::newRow("Status_Busy") << -8 << "Status_Busy";
        QTest::newRow("Status_NotReady") << -9 << "Status_NotReady";
        QTest::newRow("Status_IOError") << -10 << "Status_IOError";
        QTest::newRow("Status_AccessDenied") << -11 << "Status_AccessDenied";
        QTest::newRow("Status_NoResources") << -12 << "Status_NoResources";
        QTest::newRow("Status_AlreadyExists") << -13 << "Status_AlreadyExists";
        QTest::newRow("Status_TimedOut") << -14 << "Status_TimedOut";
        QTest::newRow("Status_NotConnected") << -15 << "Status_NotConnected";
        QTest::newRow("Status_ReadError") << -16 << "Status_ReadError";
        QTest::newRow("Status_OpenError") << -17 << "Status_OpenError";
        QTest::newRow("Status_WriteError") << -18 << "Status_WriteError";
        QTest::newRow("Status_RemoveError") << -19 << "Status_RemoveError";
        QTest::newRow("Status_NoMatch") << -20 << "Status_NoMatch";
        QTest::newRow("Status_TemporaryUnavailable") << -21 << "Status_TemporaryUnavailable";
        QTest::newRow("Status_Terminated") << -22 << "Status_Terminated";
        QTest::newRow("Status_Dequeued") << -23 << "Status_Dequeued";
        QTest::newRow("Status_NotSupported") << -24 << "Status_NotSupported";
        // With this and the rows after it the analyzer block has no hole from -40 to -57.
        QTest::newRow("Status_Analyzer_InvalidCrc_Fake")
            << -41 << "Status_Analyzer_InvalidCrc_Fake";
        QTest::newRow("Status_Analyzer_ResourceFull") << -42 << "Status_Analyzer_ResourceFull";
        QTest::newRow("Status_Analyzer_AccessDenied") << -43 << "Status_Analyzer_AccessDenied";
        QTest::newRow("Status_Analyzer_Locked") << -44 << "Status_Analyzer_Locked";
        QTest::newRow("Status_Analyzer_Card_Failure") << -45 << "Status_Analyzer_Card_Failure";
        QTest::newRow("Status_Analyzer_Card_Format") << -46 << "Status_Analyzer_Card_Format";
        QTest::newRow("Status_Analyzer_Card_Mismatch") << -48 << "Status_Analyzer_Card_Mismatch";
        QTest::newRow("Status_Analyzer_Update") << -49 << "Status_Analyzer_Update";
        QTest::newRow("Status_Analyzer_DeviceBusy_Medium")
            << -50 << "Status_Analyzer_DeviceBusy_Medium";
        QTest::newRow("Status_Analyzer_SchedulerTimePassed")
            << -51 << "Status_Analyzer_SchedulerTimePassed";
        QTest::newRow("Status_Analyzer_TimeChangeForbidden")
            << -52 << "Status_Analyzer_TimeChangeForbidden";
        QTest::newRow("Status_Analyzer_Unknown") << -53 << "Status_Analyzer_Unknown";
        QTest::newRow("Status_Analyzer_RestoreFromMSFailed")
            << -54 << "Status_Analyzer_RestoreFromMSFailed";
        QTest::newRow("Status_Analyzer_NormFileError") << -55 << "Status_Analyzer_NormFileError";
        QTest::newRow("Status_Analyzer_FileMissing") << -56 << "Status_Analyzer_FileMissing";
        // The analysis block continues here from -61, after its first value -60.
        QTest::newRow("Status_Analysis_DataError") << -61 << "Status_Analysis_DataError";
        QTest::newRow("Status_Analysis_Database_OpenError")
            << -62 << "Status_Analysis_Database_OpenError";
        QTest::newRow("Status_Analysis_DataRemoveFailed")
            << -63 << "Status_Analysis_DataRemoveFailed";
        QTest::newRow("Status_Analysis_DataOperationFailed")
            << -64 << "Status_Analysis_DataOperationFailed";
        QTest::newRow("Status_Analysis_FirmwareVerNotSupported")
            << -65 << "Status_Analysis_FirmwareVerNotSupported";
        QTest::newRow("Status_Analysis_NoDatabaseAttached")
            << -66 << "Status_Analysis_NoDatabaseAttached";
        QTest::newRow("Status_Analysis_CriticalError") << -67 << "Status_Analysis_CriticalError";
        // The gap between the analyzer and analysis blocks is only two numbers wide, -58 and -59,
        // and both are listed.
        QTest::newRow("second gap end") << -59 << "??? [-59]";
        QTest::newRow("above undefined") << -254 << "??? [-254]";
        QTest::newRow("below undefined") << -256 << "??? [-256]";
        // -27 and -39 are the outermost numbers of the gap after the general block, with -30 as a
        // sample from the middle.
        QTest::newRow("gap start") << -27 << "??? [-27]";
        QTest::newRow("gap") << -30 << "??? [-30]";
        QTest::newRow("gap end") << -39 << "??? [-39]";
        QTest::newRow("second gap") << -58 << "??? [-58]";
        QTest::newRow("below analysis") << -69 << "??? [-69]";
        // Named values are zero or negative, so the first positive number already falls back to
        // the question marks.
        QTest::newRow("positive") << 1 << "??? [1]";
        // The extremes show that the number is printed as signed and in full width; read as
        // unsigned, the minimum would lose its minus sign.
        QTest::newRow("max") << INT_MAX << "??? [2147483647]";
        QTest::newRow("min") << INT_MIN << "??? [-2147483648]";
    }

    void names()
    {
        // Checked at compile time. The casts from int below rely on it: any int, down to INT_MIN,
        // then fits the enumeration's underlying type and keeps its value.
        static_assert(std::is_signed<std::underlying_type_t<Status>>::value && sizeof(Status) == 4,
                      "a status is a signed 32-bit number");
        QFETCH(int, value);
        QFETCH(QString, name);
        QCOMPARE(statusToString(static_cast<Status>(value)), name);
    }

    void everyNamedValueHasItsOwnName()
    {
        // The sweep runs from -300 to 10, which takes in the lowest named value, -255, and leaves
        // a margin on both sides. A name added outside this range would not be counted.
        int named = 0;
        QSet<QString> seen;
        for (int v = -300; v <= 10; ++v) {
            const QString text = statusToString(static_cast<Status>(v));
            // The prefix tells a real name from the fallback text, which starts with question
            // marks.
            if (text.startsWith(QLatin1String("Status_"))) {
                ++named;
                // Two numbers sharing one name would make a log ambiguous. The text is passed
                // along so that a failure shows which name came twice.
                QVERIFY2(!seen.contains(text), qPrintable(text));
                seen.insert(text);
            }
        }
        // 27 general values (0 to -26), 18 analyzer values (-40 to -57), 9 analysis values (-60 to
        // -68) and -255 make 55. Adding or removing a status means changing this number along with
        // the rows above.
        QCOMPARE(named, 55);
    }

    // The debug form: the name directly followed by the value, in a line of spaced parts.
    void debugForm_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("line");
        // The two spaces after the colon are intended: one ends the literal, the other is the
        // separator that QDebug inserts. There is none between the name and the bracket.
        QTest::newRow("argument invalid") << -5 << "import done:  Status_ArgumentInvalid(-5) ok";
        QTest::newRow("ok") << 0 << "import done:  Status_Ok(0) ok";
        // The number appears twice, once inside the fallback name and once as the value that is
        // appended to each status.
        QTest::newRow("no name") << -30 << "import done:  ??? [-30](-30) ok";
    }

    void debugForm()
    {
        QFETCH(int, value);
        QFETCH(QString, line);
        QString text;
        // The QDebug object is a temporary that writes into the string and is destroyed at the end
        // of this statement, so the text is complete before it is trimmed. The part after the
        // status shows that normal spacing resumes behind it.
        QDebug(&text) << "import done: " << static_cast<Status>(value) << "ok";
        // The stream's own separator after the last part is not the status's.
        text.chop(1);
        QCOMPARE(text, line);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Status)
#include "tst_vtl15status.moc"
