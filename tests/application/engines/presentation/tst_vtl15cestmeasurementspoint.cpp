// ctest-labels: unit
// Whether an archive holds rows of the record of a point index, as the measurements page asks
// it before it offers the user's data: by the recorded periods the import kept of the record's
// A1 set. A recording of the norm's data alone keeps none of the user's; an archive without the
// periods of a record counts as holding rows.
#include "FakeArchive.h"
#include "Vtl15CestMeasurementsPoint.h"
#include "VtlTest.h"

#include <QtTest/QtTest>

using namespace Vtl15;

namespace {

// One recorded period: its begin and end, 8 bytes each.
const QByteArray kOnePeriod(16, '\x01');

} // namespace

class TstVtl15CestMeasurementsPoint : public QObject
{
    Q_OBJECT

private slots:
    void holdsRows_data()
    {
        QTest::addColumn<QByteArray>("userPeriods");
        QTest::addColumn<QByteArray>("normPeriods");
        QTest::addColumn<bool>("periodsKept");
        QTest::addColumn<bool>("user");
        QTest::addColumn<bool>("norm");
        QTest::newRow("both records") << kOnePeriod << kOnePeriod << true << true << true;
        QTest::newRow("the norm's data alone")
            << QByteArray() << kOnePeriod << true << false << true;
        QTest::newRow("the user's data alone")
            << kOnePeriod << QByteArray() << true << true << false;
        QTest::newRow("no periods kept") << QByteArray() << QByteArray() << false << true << true;
    }
    void holdsRows()
    {
        QFETCH(QByteArray, userPeriods);
        QFETCH(QByteArray, normPeriods);
        QFETCH(bool, periodsKept);
        QFETCH(bool, user);
        QFETCH(bool, norm);
        FakeArchive archive;
        if (periodsKept) {
            archive.entries.insert(QStringLiteral("A1/M"), userPeriods);
            archive.entries.insert(QStringLiteral("A1/norm/M"), normPeriods);
        }
        QCOMPARE(Vtl15CestMeasurementsPoint::holdsRows(archive, 0), user);
        QCOMPARE(Vtl15CestMeasurementsPoint::holdsRows(archive, 1), norm);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CestMeasurementsPoint)
#include "tst_vtl15cestmeasurementspoint.moc"
