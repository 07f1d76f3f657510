// The text of a long duration: years of 365 days and months of 30 days before the span text of
// the rest, and the cut above 100 years.

#include "LongDurationText.h"
#include "Vtl15CmtDateTimeSpan.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

// Seconds in a day. The 64-bit type carries over to the products below, which the quint64 column
// needs, as QTest checks the type of the data.
constexpr quint64 kDay = 86400;

// Expected texts take the rest from the span class itself, so these rows check the split into
// years and months, not the wording of the span.
QString span(quint64 seconds)
{
    return Vtl15CmtDateTimeSpan::fromSeconds(seconds).toString(
        Vtl15CmtDateTimeSpan::SpanFormat_Default);
}

} // namespace

class TestLongDurationText : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void TestLongDurationText::texts_data()
{
    QTest::addColumn<quint64>("seconds");
    QTest::addColumn<QString>("expected");
    QTest::newRow("under a month") << 10 * kDay << span(10 * kDay);
    QTest::newRow("a second short of a month") << 30 * kDay - 1 << span(30 * kDay - 1);
    QTest::newRow("a month exactly") << 30 * kDay << QStringLiteral("1M ") + span(0);
    // 364 days and 86399 seconds hold twelve months of 30 days; 4 days and 86399 seconds remain,
    // which is 5 days less a second. Hence 12M can appear without a year.
    QTest::newRow("a second short of a year")
        << 365 * kDay - 1 << QStringLiteral("12M ") + span(5 * kDay - 1);
    QTest::newRow("40 days") << 40 * kDay << QStringLiteral("1M ") + span(10 * kDay);
    QTest::newRow("a year, two months, an hour")
        << (365 + 60) * kDay + 3600 << QStringLiteral("1y 2M ") + span(3600);
    // A month count of zero is left out, while the span of a zero rest is still written.
    QTest::newRow("a year exactly") << 365 * kDay << QStringLiteral("1y ") + span(0);
    // 100 * 365 * 86400 = 3153600000 is still written out; one second more switches to the fixed
    // text.
    QTest::newRow("100 years exactly") << quint64(3153600000) << QStringLiteral("100y ") + span(0);
    QTest::newRow("above 100 years") << quint64(3153600001) << QStringLiteral("> 100 years");
    QTest::newRow("largest") << ~quint64(0) << QStringLiteral("> 100 years");
}

void TestLongDurationText::texts()
{
    QFETCH(quint64, seconds);
    QFETCH(QString, expected);
    QCOMPARE(longDurationText(seconds), expected);
}

VTL_TEST_MAIN_CORE(TestLongDurationText)
#include "tst_longdurationtext.moc"
