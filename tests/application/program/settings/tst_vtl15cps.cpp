/*
 * Checks the settings document as a tree of groups in which a change travels upwards: a section
 * signals, its measurement point clears both marks and signals, and the document signals last.
 * Tests either change a value through a setter or emit a section's signal directly, then compare
 * counts and order at the levels above. Others cover writes that stay silent, points that do not
 * exist, assignment between documents and waiting for the loaded flag across threads. A count of
 * exactly one matters as much as a signal arriving at all, because a second binding would show up
 * as two.
 */
#include "VtlTest.h"

#include "Vtl15Cps.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>
#include <QtCore/QThread>
#include <QtTest/QSignalSpy>

#include <atomic>

using namespace Vtl15;

namespace {

// Indexes are zero-based, so point(3) is the fourth measurement point.
Vtl15CmgMeasurementPointNumber point(int index)
{
    return Vtl15CmgMeasurementPointNumber(index);
}

// Records the emissions of a group's data signal under a name, in the order they happen.
template <typename Group, typename Signal>
void record(Group* group, Signal signal, QStringList* log, const QString& name)
{
    // The group is also the context object, so the connection ends with it. The log is captured by
    // pointer and must outlive the last emission, while the name is copied.
    QObject::connect(group, signal, group, [log, name]() { log->append(name); });
}

} // namespace

// The class has no data members, so test functions share no state and each can be run alone.
class TstVtl15Cps : public QObject
{
    Q_OBJECT

private slots:
    void newDocumentHasDefaults()
    {
        // The document is const, so this also requires const access to the sections.
        const Vtl15Cps document;
        for (int index = 0; index < Vtl15Cps::kPointCount; ++index) {
            QCOMPARE(document.memory().size(point(index)), 25.0);
            QCOMPARE(document.memory().usage(point(index)), 0.0);
            QCOMPARE(document.memory().usedSize(point(index)), qint64(0));
            QVERIFY(!document.measurementPoint(point(index)).localMark());
            QVERIFY(!document.measurementPoint(point(index)).remoteMark());
        }
        QCOMPARE(document.memory().diskSize(), qint64(1024));
        QCOMPARE(document.control().measurementPoint().index(), 0);
        QCOMPARE(document.control().action(), 1);
        QCOMPARE(int(document.gps().resynchronisationThreshold()), 0);
        QCOMPARE(document.gps().resynchronisationFactor(), 0.0);
        QCOMPARE(document.gps().resynchronisationThresholdRange(), DiscreteRange(0, 3600, 1));
        QCOMPARE(document.gps().resynchronisationFactorRange(), DiscreteRange(0, 100, 1));
        QVERIFY(document.time().security().securityCode2().isEmpty());
        // No clamp is reversed at first. Just these four wires have an orientation;
        // clampsOrientationBits covers the ones that are refused.
        for (Wire wire : {Wire_L1, Wire_L2, Wire_L3, Wire_N})
            QVERIFY(!document.clampsOrientation().isOpposite(wire));
        QVERIFY(document.time().security().securityCode1().isEmpty());
        QCOMPARE(document.currentMeasurementPointNumber().index(), 0);
        QVERIFY(!document.isLoaded());
        QVERIFY(!document.isBusy());
    }

    void pointChangeSignalsOncePerLevelInOrder()
    {
        Vtl15Cps document;
        Vtl15CpsMeasurementPoint& second = document.measurementPoint(point(1));
        // Both marks are set so that clearing them can be observed, and before any listener is
        // attached, because a mark setter emits signalDocumentChanged itself and would add to the
        // log.
        second.setLocalMark(true);
        second.setRemoteMark(true);
        // Listeners connected after the bindings run after them, so the log orders only the
        // emissions that nothing else listens to: the document's, then the point's own.
        QSignalSpy section(&second.general(), SIGNAL(signalDataChanged()));
        QSignalSpy pointData(&second, SIGNAL(signalDataChanged()));
        QStringList log;
        bool marksClearedFirst = false;
        QObject::connect(&document, &Vtl15Ipg::signalDataChanged, &document, [&]() {
            log.append("document");
            // Reads the marks at the moment the document signals. Checking them after the call
            // would not show whether a listener of the document could still see them set.
            marksClearedFirst = !second.localMark() && !second.remoteMark();
        });
        record(&second, &Vtl15CpsMeasurementPoint::signalDocumentChanged, &log, "point document");

        const quint8 averaging = second.general().averagingCode();
        // Picks a code that surely differs from the stored one: 2 becomes 3, anything else becomes
        // 2. With an equal code the setter would be silent and the test would prove nothing.
        second.general().setAveragingTime(quint8(averaging == 2 ? 3 : 2));
        QCOMPARE(section.count(), 1);
        QCOMPARE(pointData.count(), 1);
        QCOMPARE(log, QStringList({"document", "point document"}));
        QVERIFY(marksClearedFirst);
        QVERIFY(!second.localMark());
        QVERIFY(!second.remoteMark());

        log.clear();
        // Writing the stored code back must not signal at any level, so the log stays empty and
        // the section count stays at 1.
        second.general().setAveragingTime(second.general().averagingCode());
        QVERIFY(log.isEmpty());
        QCOMPARE(section.count(), 1);
    }

    // The numbers select the cases of the switch in the test below. A row without a matching case
    // would change nothing and fail on the count of 0.
    void everyBoundSectionReachesTheDocument_data()
    {
        QTest::addColumn<int>("section");
        QTest::newRow("time security") << 0;
        QTest::newRow("security bool") << 1;
        QTest::newRow("memory size") << 2;
        QTest::newRow("disk size") << 3;
        QTest::newRow("control action") << 4;
        QTest::newRow("control point") << 5;
        QTest::newRow("gps threshold") << 6;
        QTest::newRow("gps factor") << 7;
        QTest::newRow("clamps") << 8;
        QTest::newRow("point 4 additional") << 9;
        QTest::newRow("busy") << 10;
    }

    // Each case makes one change away from the default of a new document and expects exactly one
    // signal at the top, however deep the section lies.
    void everyBoundSectionReachesTheDocument()
    {
        QFETCH(int, section);
        Vtl15Cps document;
        // The SIGNAL form is resolved at run time: a misspelled name still compiles and leaves an
        // invalid spy that counts nothing.
        QSignalSpy spy(&document, SIGNAL(signalDataChanged()));
        switch (section) {
        case 0: document.time().security().setSecurityCode1("007"); break;
        // The flag is inverted instead of set to a fixed value, so the case is a real change
        // whatever the default is.
        case 1:
            document.time().security().keyboardLock().setValue(
                !document.time().security().keyboardLock().value());
            break;
        case 2: document.memory().setSize(point(3), 40.0); break;
        case 3: document.memory().setDiskSize(2048); break;
        case 4: document.control().setAction(3); break;
        case 5: document.control().setMeasurementPoint(point(2)); break;
        case 6: document.gps().setResynchronisationThreshold(60); break;
        case 7: document.gps().setResynchronisationFactor(0.5); break;
        case 8: document.clampsOrientation().setOpposite(Wire_N, true); break;
        case 9: document.measurementPoint(point(3)).additional().setPointName("Feeder"); break;
        case 10: document.setBusy(true); break;
        }
        QCOMPARE(spy.count(), 1);
    }

    // Two kinds of silence are mixed here: writes that repeat the stored value, and setters that
    // store a new value without reporting it.
    void unchangedAndUnsignalledWritersStaySilent()
    {
        Vtl15Cps document;
        QSignalSpy spy(&document, SIGNAL(signalDataChanged()));
        document.memory().setSize(point(0), 25.0);
        // Usage and used size really change here, from 0 to 50.0 and 12, and are read back below,
        // but these setters do not signal.
        document.memory().setUsage(point(0), 50.0);
        document.memory().setUsedSize(point(0), 12);
        document.control().setAction(1);
        // Points are compared by index. This one has index 0 like the stored point, so it counts
        // as unchanged, and its new name is not taken over.
        Vtl15CmgMeasurementPointNumber renamed(0);
        renamed.setName("Other name");
        document.control().setMeasurementPoint(renamed);
        document.setBusy(false);
        // Also a real change, from 0 to 2, that is stored without a signal.
        document.setCurrentMeasurementPointNumber(point(2));
        document.clampsOrientation().setOpposite(Wire_L1, false);
        GsmStatus gsm;
        gsm.setState(1);
        gsm.setNetworkOperator("Operator");
        // The GSM status is replaced silently too; reading the operator back shows that it was
        // stored.
        document.setGsmStatus(gsm);
        QCOMPARE(spy.count(), 0);
        QCOMPARE(document.gsmStatus().networkOperator(), std::string("Operator"));
        QCOMPARE(document.memory().usage(point(0)), 50.0);
        QCOMPARE(document.memory().usedSize(point(0)), qint64(12));
        QVERIFY(document.control().measurementPoint().name().isEmpty());
        QCOMPARE(document.currentMeasurementPointNumber().index(), 2);
    }

    // The record is handed back unchanged both times and still signals twice, so this setter does
    // not compare. A listener that writes the record back from its handler would start a loop.
    void replacingAccessoriesAlwaysSignals()
    {
        Vtl15Cps document;
        QSignalSpy spy(&document, SIGNAL(signalDataChanged()));
        document.setAutomaticAccessories(document.automaticAccessories());
        document.setAutomaticAccessories(document.automaticAccessories());
        QCOMPARE(spy.count(), 2);
    }

    // Id 0 has the name "?", which differs from the text for an id not in the list. The rows 5, 31
    // and 255 test a gap between known ids, the first id past the last one and the top of the
    // quint8 range.
    void accessoryNames_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("none") << 0 << "?";
        QTest::newRow("first") << 4 << "K-12A";
        QTest::newRow("6") << 6 << "K-23A";
        QTest::newRow("10") << 10 << "K-34A";
        QTest::newRow("14") << 14 << "K-45A";
        QTest::newRow("18") << 18 << "V-xA";
        QTest::newRow("20") << 20 << "V-xA1";
        QTest::newRow("22") << 22 << "WQ-2A";
        QTest::newRow("26") << 26 << "WQX-3A";
        QTest::newRow("last") << 30 << "V-xA6";
        QTest::newRow("after the last") << 31 << "Unknown accessory";
        QTest::newRow("between") << 5 << "Unknown accessory";
        QTest::newRow("highest") << 255 << "Unknown accessory";
    }

    void accessoryNames()
    {
        QFETCH(int, id);
        QFETCH(QString, name);
        Vtl::AutomaticAccessoriesInfoDataContainer accessories;
        accessories.setAccessoryId(3, quint8(id));
        QCOMPARE(accessories.accessoryName(3), name);
        // Positions outside the eight are neither stored nor read.
        accessories.setAccessoryId(8, 4);
        // The write to position 8 was dropped, and reading there gives 0, the same as an id of
        // none.
        QCOMPARE(int(accessories.accessoryId(8)), 0);
        QCOMPARE(accessories.accessoryCount(), 8);
        // Records differing in one ADC value only are not equal.
        Vtl::AutomaticAccessoriesInfoDataContainer other = accessories;
        // The copy has to be equal first; otherwise the inequality below could have another cause
        // than the ADC value.
        QVERIFY(other == accessories);
        other.setAdcValue(7, 1);
        QVERIFY(!(other == accessories));
    }

    // NaN compares unequal to itself, so a second NaN counts as a change again. The live data
    // records treat repeated NaN as unchanged, so the two behave differently.
    void nanSizeAlwaysSignals()
    {
        Vtl15CpsMemory memory;
        QSignalSpy spy(&memory, SIGNAL(signalDataChanged()));
        memory.setSize(point(0), qQNaN());
        memory.setSize(point(0), qQNaN());
        QCOMPARE(spy.count(), 2);
    }

    // Each of the seven bound sections is reported once by the point, data before document, and
    // clears both marks (the choice lists are not bound: see below).
    void everyBoundSectionIsReportedByThePoint_data()
    {
        QTest::addColumn<int>("section");
        QTest::newRow("general") << 0;
        QTest::newRow("aggregate") << 1;
        QTest::newRow("event") << 2;
        QTest::newRow("additional") << 3;
        QTest::newRow("oscillogram") << 4;
        QTest::newRow("periods") << 5;
        QTest::newRow("event period") << 6;
    }

    // Tests the bindings alone: nothing is changed, the section's signal is emitted directly. The
    // point stands by itself here, without a document.
    void everyBoundSectionIsReportedByThePoint()
    {
        QFETCH(int, section);
        Vtl15CpsMeasurementPoint measurementPoint;
        measurementPoint.setLocalMark(true);
        measurementPoint.setRemoteMark(true);
        QSignalSpy data(&measurementPoint, SIGNAL(signalDataChanged()));
        QSignalSpy document(&measurementPoint, SIGNAL(signalDocumentChanged()));
        // A spy is a list of recorded emissions. If it is still empty when the data signal
        // arrives, signalDocumentChanged has not been emitted yet.
        bool dataBeforeDocument = false;
        QObject::connect(&measurementPoint, &Vtl15Ipg::signalDataChanged, &measurementPoint,
                         [&]() { dataBeforeDocument = document.isEmpty(); });
        // The order must match the section numbers in the _data table, because the row number is
        // the array index.
        Vtl15Ipg* const sections[] = {
            &measurementPoint.general(),     &measurementPoint.aggregate(),
            &measurementPoint.event(),       &measurementPoint.additional(),
            &measurementPoint.oscillogram(), &measurementPoint.periods(),
            &measurementPoint.eventPeriod()};
        emit sections[section]->signalDataChanged();
        QCOMPARE(data.count(), 1);
        QCOMPARE(document.count(), 1);
        QVERIFY(dataBeforeDocument);
        QVERIFY(!measurementPoint.localMark());
        QVERIFY(!measurementPoint.remoteMark());
    }

    // The choice lists have a signal of their own, but the point does not listen to it, so neither
    // of its signals may follow.
    void unboundSectionsAreNotReportedByThePoint()
    {
        Vtl15CpsMeasurementPoint measurementPoint;
        QSignalSpy data(&measurementPoint, SIGNAL(signalDataChanged()));
        QSignalSpy document(&measurementPoint, SIGNAL(signalDocumentChanged()));
        emit measurementPoint.choice().signalDataChanged();
        QCOMPARE(data.count(), 0);
        QCOMPARE(document.count(), 0);
    }

    // Goes through a real setter, unlike the direct emission above: the section signals once, and
    // the point adds one of each of its signals and drops the local mark.
    void eventChangeIsReportedByThePoint()
    {
        Vtl15CpsMeasurementPoint measurementPoint;
        measurementPoint.setLocalMark(true);
        QSignalSpy section(&measurementPoint.event(), SIGNAL(signalDataChanged()));
        QSignalSpy data(&measurementPoint, SIGNAL(signalDataChanged()));
        QSignalSpy document(&measurementPoint, SIGNAL(signalDocumentChanged()));
        measurementPoint.event().setEventCheckedStored(0, true);
        QCOMPARE(section.count(), 1);
        QCOMPARE(data.count(), 1);
        QCOMPARE(document.count(), 1);
        QVERIFY(!measurementPoint.localMark());
    }

    // Mark setters do not compare. The second true and the false written over a false both signal,
    // so three calls give three signals.
    void marksAlwaysSignal()
    {
        Vtl15CpsMeasurementPoint measurementPoint;
        QSignalSpy spy(&measurementPoint, SIGNAL(signalDocumentChanged()));
        measurementPoint.setLocalMark(true);
        measurementPoint.setLocalMark(true);
        measurementPoint.setRemoteMark(false);
        QCOMPARE(spy.count(), 3);
        QVERIFY(measurementPoint.localMark());
    }

    void invalidPointReachesNoneOfTheFour()
    {
        Vtl15Cps document;
        QSignalSpy spy(&document, SIGNAL(signalDataChanged()));
        // Built directly with index 7, which no measurement point has, to get a number that is not
        // valid.
        Vtl15CmgMeasurementPointNumber none(7);
        QVERIFY(!none.isValid());
        Vtl15CpsMeasurementPoint& spare = document.measurementPoint(none);
        // Compared by address: the reference for an invalid number must not be one of the
        // document's own points, or a stray write would change real settings.
        for (int index = 0; index < Vtl15Cps::kPointCount; ++index)
            QVERIFY(&spare != &document.measurementPoint(point(index)));
        // The spare point accepts the write but is not bound to the document, so nothing is
        // reported.
        spare.additional().setPointName("Nowhere");
        QCOMPARE(spy.count(), 0);
        // For an invalid point the memory section reads NaN, and a write emits no signal.
        QVERIFY(qIsNaN(document.memory().size(none)));
        document.memory().setSize(none, 10.0);
        QCOMPARE(spy.count(), 0);
    }

    // Five groups have no meta-object of their own and report the base's class name.
    void classNames()
    {
        const Vtl15Cps document;
        const Vtl15CpsMeasurementPoint& second = document.measurementPoint(point(1));
        // metaObject() is virtual, so a group without Q_OBJECT answers with the meta-object of its
        // nearest base that has one. Such groups cannot be told apart by class name at run time.
        // The name includes the namespace.
        const auto name = [](const QObject& group) {
            return QByteArray(group.metaObject()->className());
        };
        QCOMPARE(name(document), QByteArray("Vtl15::Vtl15Cps"));
        QCOMPARE(name(document.time()), QByteArray("Vtl15::Vtl15CpsTime"));
        QCOMPARE(name(document.time().security()), QByteArray("Vtl15::Vtl15CpsTimeSecurity"));
        QCOMPARE(name(document.memory()), QByteArray("Vtl15::Vtl15CpsMemory"));
        QCOMPARE(name(document.control()), QByteArray("Vtl15::Vtl15CpsControl"));
        QCOMPARE(name(second), QByteArray("Vtl15::Vtl15CpsMeasurementPoint"));
        QCOMPARE(name(second.general()), QByteArray("Vtl15::Vtl15CpsGeneral"));
        QCOMPARE(name(document.gps()), QByteArray("Vtl15::Vtl15Ipg"));
        QCOMPARE(name(document.clampsOrientation()), QByteArray("Vtl15::Vtl15Ipg"));
        QCOMPARE(name(second.additional()), QByteArray("Vtl15::Vtl15Ipg"));
        QCOMPARE(name(second.eventPeriod()), QByteArray("Vtl15::Vtl15Ipg"));
    }

    // An orientation belongs to exactly one of L1, L2, L3 or N. PE, no wire and a combination of
    // two flags are refused.
    void clampsOrientationBits_data()
    {
        QTest::addColumn<int>("wire");
        QTest::addColumn<bool>("valid");
        QTest::newRow("L1") << int(Wire_L1) << true;
        QTest::newRow("L2") << int(Wire_L2) << true;
        QTest::newRow("L3") << int(Wire_L3) << true;
        QTest::newRow("N") << int(Wire_N) << true;
        QTest::newRow("PE") << int(Wire_PE) << false;
        QTest::newRow("no wire") << int(Wire_None) << false;
        QTest::newRow("L1 and L2 together") << int(Wire_L1 | Wire_L2) << false;
    }

    void clampsOrientationBits()
    {
        QFETCH(int, wire);
        QFETCH(bool, valid);
        Vtl15CpsClampsOrientation clamps;
        QSignalSpy spy(&clamps, SIGNAL(signalDataChanged()));
        // Anchored at both ends, so the wire number has to match as a whole and 1 does not also
        // accept 16.
        const QRegularExpression warning(QStringLiteral("^Invalid wire identifier: %1$").arg(wire));
        // The setter and the getter each warn once for a bad wire, so the message is registered
        // again before the read.
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg, warning);
        clamps.setOpposite(Wire(wire), true);
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg, warning);
        // For a valid wire this reads the value just set; for a refused one it is false.
        QCOMPARE(clamps.isOpposite(Wire(wire)), valid);
        QCOMPARE(spy.count(), valid ? 1 : 0);
        // The other wires must be untouched. For a refused value such as L1|L2 the comparison
        // excludes none, so all four are checked and neither part of the combination may be set.
        for (Wire other : {Wire_L1, Wire_L2, Wire_L3, Wire_N}) {
            if (int(other) != wire)
                QVERIFY(!clamps.isOpposite(other));
        }
        // Writes back what is stored, true in the L2 row and false in the others, so the signal
        // count must not move.
        clamps.setOpposite(Wire_L2, clamps.isOpposite(Wire_L2));
        QCOMPARE(spy.count(), valid ? 1 : 0);
    }

    // Nearly everything set on the source differs from a new document, so a field left out of the
    // assignment shows up as a default in the target.
    void assignmentCopiesEverythingSilently()
    {
        Vtl15Cps source;
        source.time().security().setSecurityCode2("123");
        source.time().security().antiTheft().setValue(true);
        source.memory().setSize(point(1), 60.0);
        source.memory().setUsage(point(2), 12.5);
        source.memory().setUsedSize(point(3), 77);
        // Used memory can be set in whole units of 2^20 bytes or in bytes. Point 3 is given in
        // units and point 1 in bytes, so both directions of the conversion are checked below.
        source.memory().setUsedBytes(point(1), 1536000);
        source.memory().setDiskSize(4096);
        source.control().setMeasurementPoint(point(3));
        source.control().setAction(3);
        source.gps().setResynchronisationThreshold(120);
        source.gps().setResynchronisationFactor(5.0);
        source.clampsOrientation().setOpposite(Wire_L3, true);
        Vtl15CpsMeasurementPoint& sourcePoint = source.measurementPoint(point(2));
        const quint8 averaging = quint8(sourcePoint.general().averagingCode() == 2 ? 3 : 2);
        sourcePoint.general().setAveragingTime(averaging);
        sourcePoint.additional().setPointName("Transformer");
        sourcePoint.event().setEventCheckedStored(1, true);
        sourcePoint.setRemoteMark(true);
        source.setCurrentMeasurementPointNumber(point(2));
        GsmStatus gsm;
        gsm.setLevel(4);
        // Has the highest and the lowest bit of 32 set, so a narrower type on the way would lose
        // one of them.
        gsm.setFlags(0x80000001u);
        source.setGsmStatus(gsm);
        Vtl::AutomaticAccessoriesInfoDataContainer accessories;
        accessories.setAccessoryId(7, 22);
        // Needs 16 bits, so an ADC value kept in 8 bits would not compare equal afterwards.
        accessories.setAdcValue(7, 0xBEEF);
        source.setAutomaticAccessories(accessories);
        source.setBusy(true);
        source.setLoaded(true);

        QObject parent;
        Vtl15Cps target(&parent);
        // Attached before the assignment, which therefore has to be silent, and left in place for
        // the binding check at the end.
        QSignalSpy spy(&target, SIGNAL(signalDataChanged()));
        target = source;
        QCOMPARE(spy.count(), 0);
        // A QObject parent belongs to the object and not to its settings, so the target must keep
        // the parent it was created with.
        QCOMPARE(target.parent(), &parent);
        QCOMPARE(target.time().security().securityCode2(), QString("123"));
        QVERIFY(target.time().security().antiTheft().value());
        QCOMPARE(target.memory().size(point(1)), 60.0);
        QCOMPARE(target.memory().usage(point(2)), 12.5);
        QCOMPARE(target.memory().usedSize(point(3)), qint64(77));
        // 77 units are 77 * 1048576 = 80740352 bytes.
        QCOMPARE(target.memory().usedBytes(point(3)), qint64(77) << 20);
        QCOMPARE(target.memory().usedBytes(point(1)), qint64(1536000));
        // 1536000 bytes are about 1.46 units, and the result is rounded down to 1, while usedBytes
        // above still gives the exact figure.
        QCOMPARE(target.memory().usedSize(point(1)), qint64(1));
        QCOMPARE(target.memory().diskSize(), qint64(4096));
        QCOMPARE(target.control().measurementPoint().index(), 3);
        QCOMPARE(target.control().action(), 3);
        QCOMPARE(int(target.gps().resynchronisationThreshold()), 120);
        QCOMPARE(target.gps().resynchronisationFactor(), 5.0);
        QVERIFY(target.clampsOrientation().isOpposite(Wire_L3));
        const Vtl15CpsMeasurementPoint& targetPoint = target.measurementPoint(point(2));
        QCOMPARE(targetPoint.general().averagingCode(), averaging);
        QCOMPARE(targetPoint.additional().pointName(), QString("Transformer"));
        QVERIFY(targetPoint.event().isEventCheckedStored(1));
        QVERIFY(targetPoint.remoteMark());
        QCOMPARE(target.currentMeasurementPointNumber().index(), 2);
        QCOMPARE(target.gsmStatus().level(), 4);
        QCOMPARE(target.gsmStatus().flags(), 0x80000001u);
        QVERIFY(target.automaticAccessories() == accessories);
        QCOMPARE(target.automaticAccessories().accessoryName(7), QString("WQ-2A"));
        // The object's own state is not part of the hand-over.
        QVERIFY(!target.isBusy());
        // The source was busy and loaded when it was assigned. Copying the loaded flag would make
        // waitForLoaded on the target return before its own data is there.
        QVERIFY(!target.isLoaded());

        // The target's bindings survive the assignment.
        target.measurementPoint(point(0)).additional().setPointName("After");
        // One signal for one change: the bindings were neither lost nor doubled by the assignment.
        QCOMPARE(spy.count(), 1);
    }

    void waitForLoadedAnswersAtOnceWhenSet()
    {
        Vtl15Cps document;
        document.setLoaded(true);
        QElapsedTimer timer;
        timer.start();
        // The timeout is far above the limit checked next, so a call that waits although the flag
        // is set cannot pass.
        QVERIFY(document.waitForLoaded(30000));
        QVERIFY(timer.elapsed() < 1000);
    }

    void waitForLoadedTimesOut()
    {
        Vtl15Cps document;
        QElapsedTimer timer;
        timer.start();
        QVERIFY(!document.waitForLoaded(100));
        // The limit is 90 and not 100 ms, which leaves room for a wait that ends slightly early
        // because of timer resolution.
        QVERIFY(timer.elapsed() >= 90);
    }

    // The setter sleeps 50 ms so that the test thread is normally waiting by then. If it is not,
    // waitForLoaded finds the flag set and returns true, so the result does not depend on which
    // thread is first.
    void loadedFromAnotherThreadWakesTheWaiter()
    {
        Vtl15Cps document;
        // Written in the setter thread and read in the test thread, hence atomic.
        std::atomic<bool> started{false};
        QThread* setter = QThread::create([&document, &started]() {
            started = true;
            QThread::msleep(50);
            document.setLoaded(true);
        });
        setter->start();
        QElapsedTimer timer;
        timer.start();
        // The result is kept and checked after the thread has ended. A failing QVERIFY returns at
        // once, which would destroy the document while the thread still holds a reference to it.
        const bool loaded = document.waitForLoaded(10000);
        // QThread must not be deleted while it runs, so the join comes before the delete.
        QVERIFY(setter->wait(10000));
        delete setter;
        QVERIFY(started);
        QVERIFY(loaded);
        // Well below the 10000 ms timeout, so the wait must have been ended by setLoaded and not
        // by running out.
        QVERIFY(timer.elapsed() < 5000);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Cps)
#include "tst_vtl15cps.moc"
