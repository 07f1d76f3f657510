/*
 * Tests the data behind an import: record values, containers that are refreshed by a merge pass,
 * per-point memory figures and progress. A merge pass runs from beginMerge() through one merge()
 * per record to endMerge(), and the tests tell apart the progress signals it emits from
 * signalDataChanged. The root model owns one object of each kind and passes their changes on as
 * its own signal. Warnings and repeated values are checked as well, so that rejected or equal
 * input leaves the state and the signal counts alone.
 */
#include "Vtl15Cpi.h"
#include "Vtl15CpiRegistrationRecord.h"
#include "Vtl15CpiScreanRecord.h"
#include "Vtl15NumericUtilities.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

// Derives the fields from the index, so two calls with the same arguments give equal records.
// Index 3 gives the name RG3, a false standard flag because 3 is odd, and the size 4096 * 3 =
// 12288. An empty name selects the default one; a given name changes nothing else.
Vtl15CpiRegistrationRecord recording(quint32 index, const QString& name = QString())
{
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime::fromDate(2024, 1, 1),
                                      Vtl15CmtDateTime::fromDate(2024, 1, 2));
    return Vtl15CpiRegistrationRecord(index,
                                      name.isEmpty() ? QStringLiteral("RG%1").arg(index) : name,
                                      range, index % 2 == 0, 4096 * index);
}

// Reduces the container to its index numbers in stored order, so a merge result can be compared
// with a plain list. Differences in name, range or size do not show up here.
QList<quint32> numbers(const Vtl15CpiRegistrationsInfoContainer& container)
{
    QList<quint32> result;
    for (const Vtl15CpiRegistrationRecord& record : container.records())
        result << record.indexDir();
    return result;
}

} // namespace

// The import presentation model: records, their containers, memory and progress.
class TstVtl15Cpi : public QObject
{
    Q_OBJECT

private slots:
    void registrationRecordEqualityAndLog()
    {
        const Vtl15CpiRegistrationRecord empty;
        QCOMPARE(empty.indexDir(), 0u);
        QVERIFY(!empty.range().begin().isValid() && !empty.range().end().isValid());
        QVERIFY(!empty.isStandard());
        QCOMPARE(empty.size(), qint64(0));

        Vtl15CpiRegistrationRecord record = recording(7);
        QVERIFY(record == recording(7));
        record.setSize(1);
        QVERIFY(record != recording(7));
        // The record is rebuilt before the next edit so that each inequality comes from a single
        // field: first the size, then the standard flag.
        record = recording(7);
        record.setStandard(!record.isStandard());
        QVERIFY(record != recording(7));

        QString text;
        QDebug(&text) << recording(3, QStringLiteral("Point A"));
        QVERIFY(text.startsWith(QStringLiteral("[Vtl15::Vtl15CpiRegistrationRecord]")));
        // The values false and 12288 follow from index 3 in recording(). For name and range only
        // the label is checked, which leaves their formatting open.
        for (const char* label : {"\n\t IndexDir:3", "\n\t Name:", "\n\t Range:",
                                  "\n\t isStandard:false", "\n\t Size:12288"})
            QVERIFY2(text.contains(QLatin1String(label)), label);
    }

    void screenRecordPathAndEquality()
    {
        Vtl15CpiScreanRecord record(QStringLiteral("Voltage dip"), QStringLiteral("SCT00012"),
                                    5120);
        // The path is built from the second constructor argument, not from the title.
        QCOMPARE(record.pngPath(), QStringLiteral("/screen/SCT00012.PNG"));
        QVERIFY(!record.isSelected());
        Vtl15CpiScreanRecord copy(record);
        QVERIFY(copy == record);
        // Selection takes part in equality, so selecting a screen makes it differ from an
        // otherwise identical copy.
        copy.setSelected(true);
        QVERIFY(copy != record);
    }

    void mergePass_data()
    {
        QTest::addColumn<QList<quint32>>("before");
        QTest::addColumn<QList<quint32>>("merged");
        QTest::addColumn<QList<quint32>>("after");
        QTest::addColumn<bool>("structural");
        // The last column says whether the merge() calls themselves have to announce a progress
        // start. Matching records one by one needs none.
        QTest::newRow("same list") << QList<quint32>{1, 2, 3} << QList<quint32>{1, 2, 3}
                                   << QList<quint32>{1, 2, 3} << false;
        QTest::newRow("new in the middle")
            << QList<quint32>{1, 3} << QList<quint32>{1, 2, 3} << QList<quint32>{1, 2, 3} << true;
        // Merging 3 while 2 is next in the container reveals that 2 is stale, so the removal is
        // already noticed during the merge() calls.
        QTest::newRow("stale removed")
            << QList<quint32>{1, 2, 3} << QList<quint32>{1, 3} << QList<quint32>{1, 3} << true;
        // Records 3 and 4 are surplus only once no further merge() follows, so they can be dropped
        // no earlier than endMerge(), and the merge() calls report no start.
        QTest::newRow("tail cut") << QList<quint32>{1, 2, 3, 4} << QList<quint32>{1, 2}
                                  << QList<quint32>{1, 2} << false;
        QTest::newRow("from empty")
            << QList<quint32>{} << QList<quint32>{5, 6} << QList<quint32>{5, 6} << true;
    }

    void mergePass()
    {
        QFETCH(QList<quint32>, before);
        QFETCH(QList<quint32>, merged);
        QFETCH(QList<quint32>, after);
        QFETCH(bool, structural);
        Vtl15CpiRegistrationsInfoContainer container;
        for (quint32 index : before)
            container.append(recording(index));
        // The spies come after the initial append() calls, whose signals would otherwise be
        // counted.
        QSignalSpy start(&container,
                         &Vtl15CpiRegistrationsInfoContainer::signalRegistrationsProgressStart);
        QSignalSpy stop(&container,
                        &Vtl15CpiRegistrationsInfoContainer::signalRegistrationsProgressStop);
        QSignalSpy changed(&container, &Vtl15Ipg::signalDataChanged);

        container.beginMerge();
        for (quint32 index : merged)
            container.merge(recording(index));
        // This is read before endMerge(), because the column describes only what the merge() calls
        // emit.
        QCOMPARE(start.count() > 0, structural);
        container.endMerge();
        QCOMPARE(numbers(container), after);
        // The stop signal comes once per pass even if no start was sent, so a receiver must cope
        // with a stop on its own. Added and removed records do not raise signalDataChanged here.
        QCOMPARE(stop.count(), 1);
        QCOMPARE(changed.count(), 0);
    }

    void mergeReplacesChangedRecord()
    {
        Vtl15CpiRegistrationsInfoContainer container;
        container.append(recording(1));
        container.append(recording(2));
        QSignalSpy start(&container,
                         &Vtl15CpiRegistrationsInfoContainer::signalRegistrationsProgressStart);
        QSignalSpy changed(&container, &Vtl15Ipg::signalDataChanged);
        container.beginMerge();
        container.merge(recording(1));
        // The index is already present but the name differs, so the record is replaced in its
        // place. That raises signalDataChanged once and no progress start, the reverse of adding a
        // record.
        container.merge(recording(2, QStringLiteral("renamed")));
        container.endMerge();
        QCOMPARE(changed.count(), 1);
        QCOMPARE(start.count(), 0);
        QCOMPARE(container.at(1).name(), QStringLiteral("renamed"));
        // A position past the end or below zero yields a default record, so callers get a value
        // instead of an error.
        QCOMPARE(container.at(5), Vtl15CpiRegistrationRecord());
        QCOMPARE(container.at(-1), Vtl15CpiRegistrationRecord());
    }

    void clearAndCollectScreens()
    {
        Vtl15CpiScreanInfoContainer screens;
        screens.append(Vtl15CpiScreanRecord(QStringLiteral("old"), QStringLiteral("SCT00001"), 10));
        QSignalSpy start(&screens, &Vtl15CpiScreanInfoContainer::signalScreansProgressStart);
        QSignalSpy stop(&screens, &Vtl15CpiScreanInfoContainer::signalScreansProgressStop);
        screens.slotClearScreans();
        QVERIFY(screens.isEmpty());
        QCOMPARE(start.count(), 1);
        screens.append(Vtl15CpiScreanRecord(QStringLiteral("a"), QStringLiteral("SCT00002"), 20));
        screens.append(Vtl15CpiScreanRecord(QStringLiteral("b"), QStringLiteral("SCT00003"), 30));
        // No beginMerge() came before these appends. The call still has to send the stop signal
        // and keep both records instead of cutting them as leftovers.
        screens.endMerge();
        QCOMPARE(stop.count(), 1);
        QCOMPARE(screens.count(), 2);

        // A copy keeps the records; a copied-into container stays silent.
        Vtl15CpiScreanInfoContainer copy(screens);
        QCOMPARE(copy.records(), screens.records());
        Vtl15CpiScreanInfoContainer target;
        QSignalSpy targetSpy(&target, &Vtl15Ipg::signalDataChanged);
        target = screens;
        QCOMPARE(target.count(), 2);
        QCOMPARE(targetSpy.count(), 0);
    }

    void memoryPerPoint()
    {
        Vtl15CpiMemory memory;
        QSignalSpy spy(&memory, &Vtl15Ipg::signalDataChanged);
        const Vtl15CmgMeasurementPointNumber second = Vtl15CmgMeasurementPointNumber::fromNumber(2);
        memory.setTotalSize(1u << 30);
        memory.setQuota(second, 25.0f);
        memory.setSpaceUtilization(second, 12.5);
        memory.setDataSize(second, 4096);
        memory.setPointPresent(second, true);
        memory.setPointSelected(second, true);
        // Six setters each store a first new value, which makes six signals.
        QCOMPARE(spy.count(), 6);
        // The same values again: silent, NaN included once stored.
        memory.setSpaceUtilization(second, 12.5);
        memory.setPointSelected(second, true);
        memory.setQuota(second, invalidFloat());
        // NaN is unequal to itself, so a plain != would signal on every repeat. Only the step from
        // 25 to NaN counts, taking the total from 6 to 7.
        memory.setQuota(second, invalidFloat());
        QCOMPARE(spy.count(), 7);

        QCOMPARE(memory.spaceUtilization(second), 12.5);
        QCOMPARE(memory.dataSize(second), quint64(4096));
        QVERIFY(memory.isPointPresent(second));
        QVERIFY(!memory.isPointPresent(Vtl15CmgMeasurementPointNumber::fromNumber(1)));
        QCOMPARE(memory.dataSize(Vtl15CmgMeasurementPointNumber::fromNumber(4)), quint64(0));
    }

    void memoryIgnoresPointsThatAddressNone()
    {
        Vtl15CpiMemory memory;
        // fromNumber() warns about 9 itself, and the number it returns then makes each access warn
        // about point -1. Every warning is registered just before its call.
        QTest::ignoreMessage(QtWarningMsg, "invalid point number");
        const Vtl15CmgMeasurementPointNumber none = Vtl15CmgMeasurementPointNumber::fromNumber(9);
        QSignalSpy spy(&memory, &Vtl15Ipg::signalDataChanged);
        QTest::ignoreMessage(QtWarningMsg, "invalid point -1");
        memory.setPointSelected(none, true);
        QTest::ignoreMessage(QtWarningMsg, "invalid point -1");
        QVERIFY(!memory.isPointSelected(none));
        QCOMPARE(spy.count(), 0);
        // Walking over all valid points shows that the rejected write was not diverted to one of
        // them.
        for (const Vtl15CmgMeasurementPointNumber& point : Vtl15CmgMeasurementPointNumber::all())
            QVERIFY(!memory.isPointSelected(point));
    }

    void progressAndMassStorage()
    {
        Vtl15CpiProgressData progress;
        QSignalSpy spy(&progress, &Vtl15Ipg::signalDataChanged);
        progress.setPercent(50.0f);
        progress.setPercent(50.0f);
        progress.setReceivedBytes(1000);
        progress.setReceivedBytes(1000);
        const QDateTime start(QDate(2024, 5, 5), QTime(8, 0), Qt::UTC);
        progress.setStartTime(start);
        progress.setStartTime(start);
        QCOMPARE(spy.count(), 3);

        Vtl15CpiMassStorage massStorage;
        QSignalSpy massSpy(&massStorage, &Vtl15Ipg::signalDataChanged);
        // Mass storage starts inactive, so only the second call is a change.
        massStorage.setActive(false);
        massStorage.setActive(true);
        QCOMPARE(massSpy.count(), 1);
    }

    void modelRelaysEveryMember()
    {
        Vtl15Cpi model;
        QSignalSpy spy(&model, &Vtl15Ipg::signalDataChanged);
        // One edit in each of the five members has to reach the model as exactly one signal, which
        // gives five.
        model.memory().setTotalSize(10);
        model.progressData().setReceivedBytes(5);
        model.registrations().append(recording(1));
        model.screens().append(Vtl15CpiScreanRecord());
        model.massStorage().setActive(true);
        QCOMPARE(spy.count(), 5);

        // Qt connections are not copied with an object, so the copy has to connect its own
        // members. Setting active to false signals only because true was copied over; on a default
        // member it would be no change.
        Vtl15Cpi copy(model);
        QSignalSpy copySpy(&copy, &Vtl15Ipg::signalDataChanged);
        QCOMPARE(copy.memory().totalSize(), quint64(10));
        QCOMPARE(copy.registrations().count(), 1);
        copy.massStorage().setActive(false);
        QCOMPARE(copySpy.count(), 1);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15Cpi)
#include "tst_vtl15cpi.moc"
