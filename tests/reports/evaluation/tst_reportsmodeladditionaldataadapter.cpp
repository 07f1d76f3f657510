// The report header completed with the recording's GPS position: models without positions left
// alone, a recording without a position entry, the point's line of the entry, a header that
// already holds the position and typed coordinates kept before it; completing a header again
// never repeats the position.

#include "ReportsModelAdditionalDataAdapter.h"
#include "Vtl15AnalyzerType.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

#include <memory>

using namespace Reports;

namespace {

constexpr int kR35AnalyzerType = Vtl15::AnalyzerType_R35;
const QByteArray kPositions = "P1 N 50.1 E 19.9\r\nP2 S 33.9 W 18.4\r\n";

QSharedPointer<Vtl15::Vtl15IeaArchiver> archiveWith(const QTemporaryDir& folder,
                                                    const QByteArray& gps)
{
    auto archive = QSharedPointer<Vtl15::Vtl15CeaArchiverTRVAR20>::create();
    archive->create(folder.filePath(QStringLiteral("gps.trvar20")), 4);
    if (!gps.isNull())
        archive->addEntryData(QStringLiteral("gps"), gps, false);
    return archive;
}

} // namespace

class TstReportsModelAdditionalDataAdapter : public QObject
{
    Q_OBJECT

private slots:
    void gpsCoordinates_data()
    {
        QTest::addColumn<int>("analyzerType");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("point");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        const QString separator = QStringLiteral("\r\n");
        QTest::newRow("R26 keeps the header") << 2 << kPositions << 1 << ""
                                              << "";
        QTest::newRow("R18 keeps typed text") << 0 << kPositions << 1 << "Pole 7"
                                              << "Pole 7";
        QTest::newRow("no entry gives ---") << kR35AnalyzerType << QByteArray() << 1 << ""
                                            << "---";
        QTest::newRow("no entry keeps typed text")
            << kR35AnalyzerType << QByteArray() << 1 << "Pole 7"
            << "Pole 7";
        // Latitude and longitude are set apart by a comma, as the header shows a position.
        QTest::newRow("line of the second point") << kR35AnalyzerType << kPositions << 2 << ""
                                                  << "S 33.9, W 18.4";
        QTest::newRow("other line shown as it stands")
            << kR35AnalyzerType << QByteArray("P1 50.1N 19.9E\r\n") << 1 << ""
            << "50.1N 19.9E";
        QTest::newRow("position already there")
            << kR35AnalyzerType << kPositions << 1 << "N 50.1, E 19.9"
            << "N 50.1, E 19.9";
        // A point past the entry's lines (point 0 reads line 255) has no position.
        QTest::newRow("point without a line gives ---") << kR35AnalyzerType << kPositions << 3 << ""
                                                        << "---";
        QTest::newRow("point without a line keeps typed text")
            << kR35AnalyzerType << kPositions << 0 << "Pole 7"
            << "Pole 7";
        QTest::newRow("typed coordinates first")
            << kR35AnalyzerType << kPositions << 1 << "Pole 7"
            << QString(QStringLiteral("Pole 7") + separator + QStringLiteral("N 50.1, E 19.9"));
    }
    void gpsCoordinates()
    {
        QFETCH(int, analyzerType);
        QFETCH(QByteArray, entry);
        QFETCH(int, point);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        std::unique_ptr<ReportsModelIntAdditionalDataAdapter> adapter =
            std::make_unique<ReportsModelAdditionalDataAdapter>(
                quint8(point), analyzerType, archiveWith(folder, entry), QStringLiteral("gps"));
        ReportAdditionalData header;
        header.setGpsCoordinate(typed);
        header.setReportNumber(QStringLiteral("R-17"));

        const ReportAdditionalData once = adapter->apply(header);
        QCOMPARE(once.gpsCoordinate(), expected);
        QCOMPARE(once.reportNumber(), QStringLiteral("R-17"));
        QCOMPARE(header.gpsCoordinate(), typed);
        // A second pass finds the position in place and adds nothing.
        QCOMPARE(adapter->apply(once).gpsCoordinate(), expected);
    }

    void positionTextWithoutArchive()
    {
        const ReportsModelAdditionalDataAdapter adapter(1, kR35AnalyzerType, nullptr,
                                                        QStringLiteral("gps"));
        QCOMPARE(adapter.gpsLocationText(), QStringLiteral("---"));
        QVERIFY(!adapter.hasGpsLocation(0));
        QVERIFY(!adapter.hasGpsLocation(2));
        QVERIFY(adapter.hasGpsLocation(kR35AnalyzerType));
    }
};

VTL_TEST_MAIN_CORE(TstReportsModelAdditionalDataAdapter)
#include "tst_reportsmodeladditionaldataadapter.moc"
