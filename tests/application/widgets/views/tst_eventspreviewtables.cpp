// ctest-labels: gui
// The value-type tables of the events preview: the channel codes, the dips, swells and
// interruptions with their per-phase and polyphase codes on every channel plus the one transient
// element of the "any channel" code, measure type 50 of any value on every channel, and the event
// kinds grouped over the phases.
#include "EventsPreviewTables.h"
#include "Vtl15VoltageEventCodes.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

QSet<Vtl15CmgValueMacroType> ofMeasure(const QSet<Vtl15CmgValueMacroType>& types, quint8 measure)
{
    QSet<Vtl15CmgValueMacroType> found;
    for (const Vtl15CmgValueMacroType& type : types) {
        if (type.measureType() == measure)
            found.insert(type);
    }
    return found;
}

} // namespace

class TstEventsPreviewTables : public QObject
{
    Q_OBJECT

private slots:
    void channelCodes()
    {
        QSet<quint8> expected;
        for (quint8 code = 0; code <= 14; ++code)
            expected.insert(code);
        QCOMPARE(eventChannelCodes(), expected);
    }

    void commonTypes_data()
    {
        QTest::addColumn<quint8>("measure");
        QTest::addColumn<quint8>("channel");
        QTest::addColumn<qint32>("value");
        QTest::addColumn<bool>("contained");
        QTest::newRow("dip on L1") << quint8(0) << quint8(1) << kEventKindDip << true;
        QTest::newRow("swell on channel 14") << quint8(0) << quint8(14) << kEventKindSwell << true;
        QTest::newRow("interruption on channel 0")
            << quint8(0) << quint8(0) << kEventKindInterruption << true;
        QTest::newRow("voltage statistic") << quint8(0) << quint8(1) << qint32(130) << false;
        QTest::newRow("voltage on channel 15") << quint8(0) << quint8(15) << kEventKindDip << false;
        // Transients compare by channel only: any value of the "any channel" code.
        QTest::newRow("transient of any channel") << quint8(35) << quint8(254) << qint32(2) << true;
        QTest::newRow("transient of any channel, value 4")
            << quint8(35) << quint8(254) << qint32(4) << true;
        QTest::newRow("transient on L1") << quint8(35) << quint8(1) << qint32(2) << false;
        QTest::newRow("measure 50") << quint8(50) << quint8(1) << qint32(1) << false;
    }

    void commonTypes()
    {
        QFETCH(quint8, measure);
        QFETCH(quint8, channel);
        QFETCH(qint32, value);
        QFETCH(bool, contained);
        QCOMPARE(eventCommonValueTypes().contains(Vtl15CmgValueMacroType(measure, channel, value)),
                 contained);
    }

    void commonTypesCarryTheDerivedCodes()
    {
        const QSet<Vtl15CmgValueMacroType>& common = eventCommonValueTypes();
        QCOMPARE(ofMeasure(common, 35).size(), 1);
        QCOMPARE(ofMeasure(common, 35).begin()->channel(), quint8(254));
        QCOMPARE(ofMeasure(common, 35).begin()->value(), qint32(2));
        QCOMPARE(ofMeasure(common, 0).size() + 1, common.size());
        for (qint32 kind : {kEventKindDip, kEventKindSwell, kEventKindInterruption}) {
            QVERIFY(!polyphaseCodesOfKind(kind).isEmpty());
            for (quint8 channel : eventChannelCodes()) {
                for (qint32 code :
                     perPhaseCodesOfChannel(kind, channel) + polyphaseCodesOfKind(kind))
                    QVERIFY2(common.contains(Vtl15CmgValueMacroType(0, channel, code)),
                             qPrintable(QStringLiteral("%1 %2").arg(channel).arg(code)));
            }
        }
    }

    void wireCodes()
    {
        // The event kinds grouped over the phases: dips, swells and interruptions.
        QCOMPARE(eventWireCodes(), (QSet<int>{1, 2, 3}));
    }

    void anyValueTypes()
    {
        const QSet<Vtl15CmgValueMacroType>& any = eventAnyValueTypes();
        QCOMPARE(any.size(), eventChannelCodes().size());
        for (quint8 channel : eventChannelCodes()) {
            for (qint32 value : {0, 1, 254})
                QVERIFY(any.contains(Vtl15CmgValueMacroType(50, channel, value)));
        }
        QVERIFY(!any.contains(Vtl15CmgValueMacroType(50, 15, 1)));
        QVERIFY(!any.contains(Vtl15CmgValueMacroType(0, 1, kEventKindDip)));
    }
};

VTL_TEST_MAIN(TstEventsPreviewTables)
#include "tst_eventspreviewtables.moc"
