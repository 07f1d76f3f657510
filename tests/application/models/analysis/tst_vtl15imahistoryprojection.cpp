// What every history projection inherits: black lines, and a click on a line that changes
// nothing and asks the band for nothing, whatever the line and the range.

#include "Vtl15ImaHistoryProjection.h"

#include "VtlTest.h"

#include <QtTest/QSignalSpy>

#include <climits>

using namespace Vtl15;

namespace {

// Implements only what the interface leaves open.
class PlainProjection final : public Vtl15ImaHistoryProjection
{
public:
    QString lineSummary(uint) const override { return QString(); }
    QString lineName(uint) const override { return QString(); }
    QVector<Vtl15CmtDateTime> lineDots(const Vtl15CmtDateTimeRange&, uint, int, int) const override
    {
        return {};
    }
    uint lineCount() const override { return 1; }
};

} // namespace

class TestHistoryProjection : public QObject
{
    Q_OBJECT

private slots:
    void inheritedBehaviour_data();
    void inheritedBehaviour();
};

void TestHistoryProjection::inheritedBehaviour_data()
{
    QTest::addColumn<uint>("line");
    QTest::addColumn<Vtl15CmtDateTimeRange>("range");

    Vtl15CmtDateTime begin;
    begin.setDateTime(2026, 3, 2, 10, 0, 0);
    Vtl15CmtDateTime end;
    end.setDateTime(2026, 3, 2, 11, 0, 0);
    QTest::newRow("first line over an hour") << 0u << Vtl15CmtDateTimeRange(begin, end);
    QTest::newRow("line far past the count, empty range")
        << uint(UINT_MAX) << Vtl15CmtDateTimeRange();
}

void TestHistoryProjection::inheritedBehaviour()
{
    QFETCH(uint, line);
    QFETCH(Vtl15CmtDateTimeRange, range);

    PlainProjection projection;
    QCOMPARE(projection.lineColor(line), QColor(Qt::black));

    QSignalSpy changed(&projection, &Vtl15ImaHistoryProjection::signalChanged);
    QSignalSpy hint(&projection, &Vtl15ImaHistoryProjection::signaViewLinkHint);
    // Reached as the band reaches it: through the slot's signature text.
    QVERIFY(QMetaObject::invokeMethod(&projection, "slotSelect", Q_ARG(uint, line),
                                      Q_ARG(Vtl15CmtDateTimeRange, range)));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(hint.count(), 0);
    QCOMPARE(projection.lineColor(line), QColor(Qt::black));
}

QTEST_GUILESS_MAIN(TestHistoryProjection)
#include "tst_vtl15imahistoryprojection.moc"
