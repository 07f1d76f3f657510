// The bounds of the analysed data: in mode 1 the first row of the table reader cut down and the
// last row moved up to whole seconds (a last row on a whole second stays), in the other modes
// the date information's own selection, which starts as the context's available range and does
// not follow later changes of the context's selection; the table reader asked for the variant,
// the option and the available range; bounds before binding and without a reader.

#include "Vtl15CestMetaConfigReader.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CmaHistoryDateInfo.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15IestTableReader.h"

#include "FakeArchive.h"
#include "RowTimesReader.h"
#include "VtlTest.h"

#include <QtCore/QtEndian>

using namespace Vtl15;

namespace {

Vtl15CmtDateTime at(int hour, int minute, int second, int millisecond)
{
    Vtl15CmtDateTime time;
    time.setDateTime(2026, 3, 2, quint8(hour), quint8(minute), quint8(second),
                     quint16(millisecond));
    return time;
}

struct SourceCall
{
    int variant = -1;
    int option = -1;
    Vtl15CmtDateTimeRange range;
    int calls = 0;
};

Vtl15CmaHistoryDateInfo::TableReaderSource source(QVector<Vtl15CmtDateTime> rows, SourceCall& call)
{
    return [rows, &call](const Vtl15IeaArchiver&, int variant, const Vtl15CmtDateTimeRange& range,
                         int option) -> std::unique_ptr<Vtl15IestTableReader> {
        call.variant = variant;
        call.option = option;
        call.range = range;
        ++call.calls;
        if (rows.isEmpty())
            return nullptr;
        return std::make_unique<VtlTest::RowTimesReader>(rows);
    };
}

QSharedPointer<FakeArchive> archiveFrom(Vtl15CmtDateTime begin, Vtl15CmtDateTime end)
{
    QByteArray bytes(Vtl15CestMetaConfigReader::kEntrySizeBytes, '\0');
    qToLittleEndian(qint32(Vtl15CestMetaConfigReader::kCurrentArchiveVersion), bytes.data());
    qToLittleEndian(quint64(begin.nanoseconds() / 1000), bytes.data() + 4);
    qToLittleEndian(quint64(end.nanoseconds() / 1000), bytes.data() + 12);
    auto archive = QSharedPointer<FakeArchive>::create();
    archive->entries.insert(QStringLiteral("metaConfig"), bytes);
    return archive;
}

} // namespace

class TestHistoryDateInfo : public QObject
{
    Q_OBJECT

private slots:
    void tableBounds_data();
    void tableBounds();
    void selectionBounds();
    void unboundAndWithoutReader();
};

void TestHistoryDateInfo::tableBounds_data()
{
    QTest::addColumn<Vtl15CmtDateTime>("first");
    QTest::addColumn<Vtl15CmtDateTime>("last");
    QTest::addColumn<Vtl15CmtDateTime>("begin");
    QTest::addColumn<Vtl15CmtDateTime>("end");
    QTest::newRow("inside seconds")
        << at(10, 0, 0, 400) << at(10, 14, 59, 200) << at(10, 0, 0, 0) << at(10, 15, 0, 0);
    QTest::newRow("on whole seconds")
        << at(10, 0, 0, 0) << at(10, 15, 0, 0) << at(10, 0, 0, 0) << at(10, 15, 0, 0);
    QTest::newRow("a nanosecond on either side of a second")
        << Vtl15CmtDateTime(at(10, 0, 1, 0).nanoseconds() - 1)
        << Vtl15CmtDateTime(at(10, 14, 59, 0).nanoseconds() + 1) << at(10, 0, 0, 0)
        << at(10, 15, 0, 0);
    QTest::newRow("one row") << at(11, 30, 5, 999) << at(11, 30, 5, 999) << at(11, 30, 5, 0)
                             << at(11, 30, 6, 0);
}

void TestHistoryDateInfo::tableBounds()
{
    QFETCH(Vtl15CmtDateTime, first);
    QFETCH(Vtl15CmtDateTime, last);
    QFETCH(Vtl15CmtDateTime, begin);
    QFETCH(Vtl15CmtDateTime, end);
    const Vtl15CmtDateTime middle(first.nanoseconds()
                                  + (last.nanoseconds() - first.nanoseconds()) / 2);
    Vtl15CmaAnalysisContex context(archiveFrom(at(9, 0, 0, 0), at(12, 0, 0, 0)), 0, 0, {});
    SourceCall call;
    Vtl15CmaHistoryDateInfo info(source({first, middle, last}, call));
    info.bind(context, 1, 7);
    QCOMPARE(call.calls, 1);
    QCOMPARE(call.variant, 1);
    QCOMPARE(call.option, 7);
    QCOMPARE(call.range.begin(), at(9, 0, 0, 0));
    QCOMPARE(call.range.end(), at(12, 0, 0, 0));
    info.setMode(Vtl15CmaHistoryDateInfo::kTableMode);
    QCOMPARE(info.begin(), begin);
    QCOMPARE(info.end(), end);
}

void TestHistoryDateInfo::selectionBounds()
{
    Vtl15CmaAnalysisContex context(archiveFrom(at(9, 0, 0, 0), at(12, 0, 0, 0)), 3600, 1, {});
    SourceCall call;
    Vtl15CmaHistoryDateInfo info(source({at(10, 0, 0, 400), at(10, 14, 59, 200)}, call));
    info.bind(context, 0, 0);
    QCOMPARE(info.selection()->timeShift(), qint64(3600));
    QCOMPARE(info.selection()->timeShiftMode(), 1);
    // A later selection in the analysis does not move the date information's bounds.
    context.selection()->setSelectedRange(at(10, 0, 0, 0), at(11, 0, 0, 0));
    for (int mode : {0, 2}) {
        info.setMode(mode);
        QCOMPARE(info.begin(), at(9, 0, 0, 0));
        QCOMPARE(info.end(), at(12, 0, 0, 0));
    }
}

void TestHistoryDateInfo::unboundAndWithoutReader()
{
    Vtl15CmaHistoryDateInfo unbound;
    QCOMPARE(unbound.mode(), 0);
    QTest::ignoreMessage(QtWarningMsg, "It should contains data");
    QCOMPARE(unbound.begin(), Vtl15CmtDateTime());
    QTest::ignoreMessage(QtWarningMsg, "It should contains data");
    QCOMPARE(unbound.end(), Vtl15CmtDateTime());

    // The factory gives no reader: the date information stays without bounds in every mode.
    Vtl15CmaAnalysisContex context(archiveFrom(at(9, 0, 0, 0), at(12, 0, 0, 0)), 0, 0, {});
    SourceCall call;
    Vtl15CmaHistoryDateInfo info(source({}, call));
    info.bind(context, 2, 0);
    QCOMPARE(call.calls, 1);
    QVERIFY(!info.hasTableReader());
    QVERIFY(!info.archiver().isNull());
    for (int mode : {0, 1}) {
        info.setMode(mode);
        QTest::ignoreMessage(QtWarningMsg, "It should contains data");
        QCOMPARE(info.end(), Vtl15CmtDateTime());
    }
}

VTL_TEST_MAIN_CORE(TestHistoryDateInfo)
#include "tst_vtl15cmahistorydateinfo.moc"
