// The averaging period texts and durations: every code of the table, the long half-period form,
// and the codes without a text or a duration, which warn.

#include "VtlTest.h"

#include "AveragingFormater.h"

#include <QtTest/QtTest>

using namespace Reports;

// Checks how averaging codes turn into display texts and time spans, using table-driven Qt slots.
// Each slot ending in _data fills a table, and the slot of the same name then runs once per row,
// so column names and types must match the fetches. Codes with no text or no span are expected to
// log a warning and answer an empty result. The expected warning is registered before the call
// that raises it.
class TestAveragingFormater : public QObject
{
    Q_OBJECT

private slots:
    void text_data()
    {
        // Without a bound catalogue gettext answers the msgids themselves.
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("half period") << 1 << QStringLiteral("Half-period");
        QTest::newRow("period") << 2 << QStringLiteral("Period");
        QTest::newRow("200 ms") << 3 << QStringLiteral("200 short_milishort_seconds");
        QTest::newRow("1 s") << 4 << QStringLiteral("1 short_seconds");
        QTest::newRow("30 s") << 9 << QStringLiteral("30 short_seconds");
        QTest::newRow("1 min") << 10 << QStringLiteral("1 long_minutes");
        QTest::newRow("60 min") << 16 << QStringLiteral("60 long_minutes");
        QTest::newRow("2 h") << 17 << QStringLiteral("2 short_hours");
        QTest::newRow("PQA 10 min") << 18 << QStringLiteral("PQA10min");
        QTest::newRow("all samples") << 20 << QStringLiteral("AAll");
        QTest::newRow("PQA 15 min") << 21 << QStringLiteral("PQA15min");
    }

    void text()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(AveragingFormater::toText(quint8(code)), text);
        // An explicit true must answer the same text as the omitted argument in every row, which
        // pins the default to the short form.
        QCOMPARE(AveragingFormater::toText(quint8(code), true), text);
    }

    void halfPeriodLongForm()
    {
        // False asks for the long form. Code 1 then gains its 60 second limit in brackets, while
        // code 2 keeps the text it has in the short form.
        QCOMPARE(AveragingFormater::toText(1, false),
                 QStringLiteral("Half-period (short_maximum 60 short_seconds)"));
        QCOMPARE(AveragingFormater::toText(2, false), QStringLiteral("Period"));
    }

    void codesWithoutTextWarn_data()
    {
        QTest::addColumn<int>("code");
        // The rows sit around the codes that have a text: 0 lies below the first, 19 is the gap
        // between 18 and 20, 22 follows the last, and 255 is the largest quint8.
        QTest::newRow("0") << 0;
        QTest::newRow("19") << 19;
        QTest::newRow("22") << 22;
        QTest::newRow("255") << 255;
    }

    void codesWithoutTextWarn()
    {
        QFETCH(int, code);
        // The message has to be announced before the call. QtTest fails the row if a warning with
        // exactly this text never arrives, so the wording and the code in it are both checked.
        QTest::ignoreMessage(
            QtWarningMsg, qPrintable(QStringLiteral("value not handled in switch %1").arg(code)));
        QVERIFY(AveragingFormater::toText(quint8(code)).isEmpty());
    }

    void span_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<qint64>("milliseconds");
        // The cast gives the cell the exact type of its column; QtTest rejects a plain int in a
        // qint64 column.
        QTest::newRow("200 ms") << 3 << qint64(200);
        QTest::newRow("1 s") << 4 << qint64(1000);
        QTest::newRow("30 s") << 9 << qint64(30000);
        QTest::newRow("10 min") << 13 << qint64(600000);
        QTest::newRow("2 h") << 17 << qint64(7200000);
    }

    void span()
    {
        QFETCH(int, code);
        QFETCH(qint64, milliseconds);
        QCOMPARE(AveragingFormater::toSpan(quint8(code)),
                 Vtl15::Vtl15CmtDateTimeSpan::fromMilliseconds(quint64(milliseconds)));
    }

    void codesWithoutSpanWarn_data()
    {
        QTest::addColumn<int>("code");
        QTest::newRow("half period") << 1;
        QTest::newRow("period") << 2;
        // Codes 18, 20 and 21 have a text but no span, even though two of the texts name a number
        // of minutes. Code 19 has neither.
        QTest::newRow("PQA 10 min") << 18;
        QTest::newRow("19") << 19;
        QTest::newRow("all samples") << 20;
        QTest::newRow("PQA 15 min") << 21;
    }

    void codesWithoutSpanWarn()
    {
        QFETCH(int, code);
        QTest::ignoreMessage(QtWarningMsg,
                             qPrintable(QStringLiteral("Unhandled value %1").arg(code)));
        // A code without a duration answers a default-constructed span, and its warning is worded
        // differently from the one of toText.
        QCOMPARE(AveragingFormater::toSpan(quint8(code)), Vtl15::Vtl15CmtDateTimeSpan());
    }
};

VTL_TEST_MAIN_CORE(TestAveragingFormater)
#include "tst_averagingformater.moc"
