// The marked-events reader: the listed events of the requested measures that overlap a range, in
// the user's order (not in time order), touching ends included; nothing without markers; the
// visitor form that hands them over one by one until one is accepted.

#include "EventVisitor.h"
#include "Vtl15CestEventsMarkedReader.h"
#include "Vtl15CmstEventsMarkers.h"

#include "VtlTest.h"

using namespace Vtl15;

namespace {

constexpr quint64 kSecondNs = 1000ull * 1000 * 1000;
constexpr quint64 kBaseNs = 1704067200ull * kSecondNs;

Vtl15CmstSingleEvent marked(quint32 beginS, quint32 endS, quint8 type = 0, quint8 channel = 1)
{
    const Vtl15CmstEventId id(0, type, channel, 3, 0, 0, 1, beginS * 10000, endS * 10000, 1.0f,
                              2.0f);
    return Vtl15CmstSingleEvent(id, Vtl15CmtDateTime(kBaseNs), Vtl15CmtDateTime(kBaseNs));
}

Vtl15CmtDateTimeRange seconds(quint32 from, quint32 to)
{
    return Vtl15CmtDateTimeRange(Vtl15CmtDateTime(kBaseNs + from * kSecondNs),
                                 Vtl15CmtDateTime(kBaseNs + to * kSecondNs));
}

// Accepts the first event that ends after a second; flags: the events seen.
class EndAfterVisitor final : public EventVisitor
{
public:
    explicit EndAfterVisitor(quint32 second)
        : m_ticks(second * 10000)
    {
    }
    bool accept(const Vtl15CmstSingleEvent& event) override
    {
        ++m_seen;
        return event.eventId().endField() > m_ticks;
    }
    quint16 flags() const override { return m_seen; }

private:
    quint32 m_ticks = 0;
    quint16 m_seen = 0;
};

} // namespace

class TestEventsMarkedReader : public QObject
{
    Q_OBJECT

private slots:
    void overlappingInListOrder();
};

void TestEventsMarkedReader::overlappingInListOrder()
{
    auto markers = QSharedPointer<Vtl15CmstEventsMarkers>::create();
    markers->setEvents({marked(50, 60), marked(10, 20), marked(15, 16, 0, 2), marked(70, 80),
                        marked(30, 40, 5, 0)});
    Vtl15CestEventsMarkedReader reader(markers);
    const QSet<Vtl15CmgValueMacroType> dips{
        Vtl15CmgValueMacroType::fromValueType(marked(0, 0).eventId().valueType())};
    QCOMPARE(reader.overlapping(dips, seconds(20, 50)),
             (QVector<Vtl15CmstSingleEvent>{marked(50, 60), marked(10, 20)}));
    QVERIFY(reader.overlapping(dips, seconds(61, 69)).isEmpty());

    // The visitor sees the same events in the same order and ends the walk where it accepts.
    EndAfterVisitor firstAccepted(55);
    QCOMPARE(reader.visit(dips, seconds(20, 50), firstAccepted), quint16(1));
    EndAfterVisitor noneAccepted(100);
    QCOMPARE(reader.visit(dips, seconds(20, 50), noneAccepted), quint16(2));

    Vtl15CestEventsMarkedReader none{QSharedPointer<const Vtl15CmstEventsMarkers>()};
    QVERIFY(none.overlapping(dips, seconds(0, 100)).isEmpty());
}

VTL_TEST_MAIN_CORE(TestEventsMarkedReader)
#include "tst_vtl15cesteventsmarkedreader.moc"
