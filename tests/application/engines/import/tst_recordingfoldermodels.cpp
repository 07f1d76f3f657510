// The recording number of a recording-folder source: the six digits of the first "RG" + six
// digits in the paths, case-sensitive, 0 without one; and the point that names that recording's
// folder, also beyond the point numbers 1 to 4.

#include "RecordingFolderModels.h"
#include "VtlTest.h"

using namespace Vtl15;

class TstRecordingFolderModels : public QObject
{
    Q_OBJECT

private slots:
    void recordingNumber_data();
    void recordingNumber();
    void recordingPointKeepsTheNumber();
};

void TstRecordingFolderModels::recordingNumber_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::addColumn<int>("number");
    QTest::newRow("folder") << QStringList{"RG000012/ID.OQT"} << 12;
    QTest::newRow("first path in list order")
        << QStringList{"INFO.TXT", "REG/RG000007/RG000007.PQC", "RG000009/ID.OQT"} << 7;
    QTest::newRow("large number") << QStringList{"RG123456"} << 123456;
    QTest::newRow("lower case") << QStringList{"rg000001/ID.OQT"} << 0;
    QTest::newRow("five digits") << QStringList{"RG12345/ID.OQT"} << 0;
    QTest::newRow("none") << QStringList{} << 0;
}

void TstRecordingFolderModels::recordingNumber()
{
    QFETCH(QStringList, paths);
    QFETCH(int, number);
    QCOMPARE(recordingNumberOf(paths), number);
}

void TstRecordingFolderModels::recordingPointKeepsTheNumber()
{
    const Vtl15CmgMeasurementPointNumber point = recordingPoint(12);
    QCOMPARE(point.index(), 0);
    QCOMPARE(point.number(), 12);
}

VTL_TEST_MAIN_CORE(TstRecordingFolderModels)
#include "tst_recordingfoldermodels.moc"
