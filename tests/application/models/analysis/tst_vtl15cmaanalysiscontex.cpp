// The shared state of an opened analysis: a default context, the selection built from the
// archive's recorded range with the recording's time offset and the time-zone setting (and the
// invalid range of an archive without one), the copy of the recording periods, the modified flag,
// and the rebinding of an archive, also of the same one.

#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmstEventsMarkers.h"
#include "Vtl15CpaSelection.h"

#include "FakeArchive.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>
#include <QtTest/QSignalSpy>

using namespace Vtl15;

namespace {

constexpr quint64 kBeginUs = 1767225600ull * 1000 * 1000; // 2026-01-01 00:00 UTC
// The recorded range is one hour long, counted in microseconds like its begin.
constexpr quint64 kEndUs = kBeginUs + 3600ull * 1000 * 1000;

// Builds one entry in the layout the tests rely on: the version in bytes 0 to 3, the begin in 4 to
// 11 and the end in 12 to 19, each little-endian. qToLittleEndian takes the width from the
// argument's type, so widening version to 64 bits would write over the begin.
QByteArray metaConfig(qint32 version, quint64 beginUs, quint64 endUs)
{
    // Bytes that are not written below stay zero; the entry must hold at least 20 bytes for the
    // three writes to fit.
    QByteArray bytes(Vtl15CestMetaConfigReader::kEntrySizeBytes, '\0');
    qToLittleEndian(version, bytes.data());
    qToLittleEndian(beginUs, bytes.data() + 4);
    qToLittleEndian(endUs, bytes.data() + 12);
    return bytes;
}

// Returns a shared pointer to the concrete fake, so that a test can also look at the fake's own
// counters after handing it to a context.
QSharedPointer<FakeArchive> archiveWithRange()
{
    auto archive = QSharedPointer<FakeArchive>::create();
    archive->entries.insert(QStringLiteral("metaConfig"), metaConfig(6, kBeginUs, kEndUs));
    return archive;
}

} // namespace

class TestAnalysisContex : public QObject
{
    Q_OBJECT

private slots:
    void defaultContext();
    void selectionOverTheRecordedRange();
    void archiveWithoutRange();
    void periodsAreCopied();
    void rebindingAnArchive();
};

void TestAnalysisContex::defaultContext()
{
    Vtl15CmaAnalysisContex context;
    QVERIFY(context.archiver().isNull());
    QVERIFY(!context.selection().isNull());
    QVERIFY(!context.eventsMarkers().isNull());
    // An untouched range has default-constructed times at both ends; archiveWithoutRange expects
    // the same two values when reading fails.
    QCOMPARE(context.selection()->availableRange().begin(), Vtl15CmtDateTime());
    QCOMPARE(context.selection()->availableRange().end(), Vtl15CmtDateTime());
    QCOMPARE(context.selection()->timeShift(), qint64(0));
    QCOMPARE(context.selection()->timeShiftMode(), 0);
    QVERIFY(context.recordingPeriods().isEmpty());
    QVERIFY(!context.isModified());
    context.setModified(true);
    QVERIFY(context.isModified());
}

void TestAnalysisContex::selectionOverTheRecordedRange()
{
    const QSharedPointer<FakeArchive> archive = archiveWithRange();
    const qint64 offset = 2 * 3600ll * 1000 * 1000 * 1000;
    Vtl15CmaAnalysisContex context(archive, offset, 3, {});
    // QCOMPARE needs the same type on both sides, hence the cast of the fake to its base class.
    QCOMPARE(context.archiver().data(), static_cast<Vtl15IeaArchiver*>(archive.data()));
    const Vtl15CpaSelection& selection = *context.selection();
    QCOMPARE(selection.timeShift(), offset);
    QCOMPARE(selection.timeShiftMode(), 3);
    // The entry is in microseconds and the selection in nanoseconds, hence the factor 1000. The
    // two-hour offset is not added to the range: it is kept beside it as the time shift.
    QCOMPARE(selection.availableRange().begin().nanoseconds(), kBeginUs * 1000);
    QCOMPARE(selection.availableRange().end().nanoseconds(), kEndUs * 1000);
    // The selected range starts out as the whole available range.
    QCOMPARE(selection.selectedRange().begin().nanoseconds(), kBeginUs * 1000);
    QCOMPARE(selection.selectedRange().end().nanoseconds(), kEndUs * 1000);
    // The archive's windows are all given back once the range is read.
    QCOMPARE(archive->liveBuffers, 0);
}

void TestAnalysisContex::archiveWithoutRange()
{
    auto archive = QSharedPointer<FakeArchive>::create();
    // The expected warning must be registered before the context is built, because the constructor
    // already reads the range. The test also fails if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("readRange Error")));
    Vtl15CmaAnalysisContex context(archive, 0, 0, {});
    QCOMPARE(context.selection()->availableRange().begin(), Vtl15CmtDateTime());
    QCOMPARE(context.selection()->availableRange().end(), Vtl15CmtDateTime());
    QVERIFY(!context.selection().isNull());
}

void TestAnalysisContex::periodsAreCopied()
{
    // The fifth argument of the first period is the probe type, 3, which is read back below; the
    // second period leaves the last three at their defaults.
    const Vtl15CmaAnalysisContex::Periods periods{RecordingPeriod(1000, 2000, 1, 2, 3),
                                                  RecordingPeriod(3000, 4000)};
    Vtl15CmaAnalysisContex context(archiveWithRange(), 0, 0, periods);
    Vtl15CmaAnalysisContex::Periods copy = context.recordingPeriods();
    QCOMPARE(copy.size(), 2);
    QCOMPARE(copy.at(0).probeType(), quint8(3));
    // Both an element and the length of the copy are changed, so a context that handed out its own
    // list would show a begin of 5 or a size of 1 below.
    copy[0].setBegin(5);
    copy.removeLast();
    QCOMPARE(context.recordingPeriods().size(), 2);
    QCOMPARE(context.recordingPeriods().at(0).begin(), qint64(1000));
}

void TestAnalysisContex::rebindingAnArchive()
{
    QSharedPointer<FakeArchive> first = archiveWithRange();
    const QWeakPointer<FakeArchive> watch = first;
    Vtl15CmaAnalysisContex context(first, 0, 0, {});
    // Drops the test's own reference, so that the weak pointer turns null as soon as the context
    // lets go of the archive.
    first.reset();
    // The spy is created after the constructor has bound the first archive, so its count starts
    // with the calls below.
    QSignalSpy bound(&context, &Vtl15CmaAnalysisContex::signalNewArchiverBinded);

    // The same archive again still announces a new binding.
    context.setArchiver(context.archiver());
    QCOMPARE(bound.count(), 1);
    QVERIFY(!watch.isNull());

    // Another archive releases the previous one.
    const QSharedPointer<FakeArchive> second = archiveWithRange();
    // The old archive must have no other owner left once this returns; a reference kept elsewhere
    // in the context would leave the weak pointer set and fail the check.
    context.setArchiver(second);
    QCOMPARE(bound.count(), 2);
    QVERIFY(watch.isNull());
    QCOMPARE(context.archiver().data(), static_cast<Vtl15IeaArchiver*>(second.data()));
}

VTL_TEST_MAIN_CORE(TestAnalysisContex)
#include "tst_vtl15cmaanalysiscontex.moc"
