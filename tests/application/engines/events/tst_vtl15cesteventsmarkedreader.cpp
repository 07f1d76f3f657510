// The marked-events reader: the listed events of the requested measures that overlap a range, in
// the user's order (not in time order), touching ends included; nothing without markers.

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

    Vtl15CestEventsMarkedReader none{QSharedPointer<const Vtl15CmstEventsMarkers>()};
    QVERIFY(none.overlapping(dips, seconds(0, 100)).isEmpty());
}

VTL_TEST_MAIN_CORE(TestEventsMarkedReader)
#include "tst_vtl15cesteventsmarkedreader.moc"
