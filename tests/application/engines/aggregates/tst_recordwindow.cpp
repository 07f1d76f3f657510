// The window over fixed-size records: records served from the window in hand, a move to the
// window of another record, and windows kept while a run of rows is read: the records served
// meanwhile stay where they were, a kept window serves its records again, and ending the keeping
// leaves the window in hand.

#include "RecordWindow.h"
#include "StoredRows.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

namespace {

// Two records fit into a window.
constexpr int kRecordBytes = 3400000;
constexpr int kRecords = 4;

// Record i is filled with the byte i + 1.
IedDataStoragePtr numberedRecords(const VtlTest::StoredRows& stored)
{
    QByteArray bytes;
    for (int i = 0; i < kRecords; ++i)
        bytes += QByteArray(kRecordBytes, char(i + 1));
    return stored.entry("records", bytes);
}

bool holds(const uchar* record, int number)
{
    return record && record[0] == uchar(number + 1)
        && record[kRecordBytes - 1] == uchar(number + 1);
}

} // namespace

class TestRecordWindow : public QObject
{
    Q_OBJECT

private slots:
    void recordsOfTheWindowInHand()
    {
        QTemporaryDir folder;
        RecordWindow window(numberedRecords(VtlTest::StoredRows(folder.path())), kRecordBytes);
        QCOMPARE(window.recordCount(), quint64(kRecords));
        const uchar* first = window.record(0);
        QVERIFY(holds(first, 0));
        QCOMPARE(window.record(1), first + kRecordBytes);
        QCOMPARE(window.held(1), first + kRecordBytes);
        QVERIFY(!window.held(2));
        QVERIFY(holds(window.record(2), 2));
        QVERIFY(!window.held(0));
        QVERIFY(!window.record(kRecords));
    }

    void keptWindowsStayUntilTheKeepingEnds()
    {
        QTemporaryDir folder;
        RecordWindow window(numberedRecords(VtlTest::StoredRows(folder.path())), kRecordBytes);
        window.keep(true);
        const uchar* first = window.record(0);
        const uchar* third = window.record(2);
        QVERIFY(holds(third, 2));
        // The window left is still mapped and serves its records again, where they were.
        QVERIFY(holds(first, 0));
        QCOMPARE(window.record(1), first + kRecordBytes);
        QCOMPARE(window.record(3), third + kRecordBytes);
        QCOMPARE(window.record(0), first);
        // The keeping ends: the window in hand stays.
        window.keep(false);
        QCOMPARE(window.held(1), first + kRecordBytes);
        QVERIFY(holds(window.record(1), 1));
        QVERIFY(!window.held(2));
        QVERIFY(holds(window.record(2), 2));
    }
};

VTL_TEST_MAIN_CORE(TestRecordWindow)
#include "tst_recordwindow.moc"
