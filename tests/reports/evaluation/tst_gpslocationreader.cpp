// The position of a recording for the report header: the line of a point from an entry with
// carriage returns, the prefix cut whatever it holds, the four-field layout and the lines left as
// they stand, an index past the lines, and an archive without the entry.

#include "GpsLocationParser.h"
#include "GpsLocationReader.h"
#include "Vtl15CeaArchiverTRVAR20.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

using namespace Reports;

namespace {

// A null `gps` leaves the entry out, while an empty but non-null array still stores an entry of no
// bytes; noEntry relies on that difference. The archive file lies inside `folder`, so the
// directory has to outlive the archive.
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

class TstGpsLocationReader : public QObject
{
    Q_OBJECT

private slots:
    // Indexes count from 0, so point 1 is index 0. `parsed` is the line with its first three
    // characters cut, `shown` the same text once the reader has laid it out.
    void lines_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("parsed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("first point") << 0 << "N 50.1 E 19.9"
                                     << "N 50.1, E 19.9";
        QTest::newRow("second point, any prefix") << 1 << "S 33.9 W 18.4"
                                                  << "S 33.9, W 18.4";
        // Split at single spaces this gives N, an empty part, 50.1, E and 19.9: five parts, so no
        // comma is put in.
        QTest::newRow("two spaces: five parts") << 2 << "N  50.1 E 19.9"
                                                << "N  50.1 E 19.9";
        QTest::newRow("three fields") << 3 << "50.1 19.9 300"
                                      << "50.1 19.9 300";
        // "P5" is shorter than the three-character prefix and leaves an empty text.
        QTest::newRow("short line") << 4 << ""
                                    << "";
        QTest::newRow("past the lines") << 9 << ""
                                        << "";
        // Point 0 less one is -1, which as a quint8 is 255, far past the five lines.
        QTest::newRow("point 0 wraps to 255") << 255 << ""
                                              << "";
    }
    void lines()
    {
        QFETCH(int, index);
        QFETCH(QString, parsed);
        QFETCH(QString, shown);
        // Both line endings are mixed here; a carriage return left on a line would show up after
        // 19.9.
        const QByteArray entry = "P1 N 50.1 E 19.9\r\nXY:S 33.9 W 18.4\r\nP3 N  50.1 E 19.9\r\n"
                                 "P4 50.1 19.9 300\nP5\n";
        QCOMPARE(GpsLocationParser().parse(entry, quint8(index)), parsed);
        QTemporaryDir folder;
        const GpsLocationReader reader(std::make_unique<GpsLocationParser>(),
                                       QStringLiteral("gps"));
        QCOMPARE(reader.locationText(archiveWith(folder, entry), quint8(index)), shown);
    }

    void linesOfOtherEntries_data()
    {
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("shown");
        // If empty lines were dropped, index 2 would lie past the end instead of giving the P3
        // line.
        const QByteArray gap = "P1 a b c d\n\nP3 w x y z\n";
        QTest::newRow("an empty line keeps its place") << gap << 2 << "w x, y z";
        QTest::newRow("the empty line itself") << gap << 1 << "";
        QTest::newRow("last line without a line feed")
            << QByteArray("P1 a b c d\nP2 q r s t") << 1 << "q r, s t";
        QTest::newRow("trailing space: five parts")
            << QByteArray("P1 a b c d \n") << 0 << "a b c d ";
    }
    void linesOfOtherEntries()
    {
        QFETCH(QByteArray, entry);
        QFETCH(int, index);
        QFETCH(QString, shown);
        QTemporaryDir folder;
        const GpsLocationReader reader(std::make_unique<GpsLocationParser>(),
                                       QStringLiteral("gps"));
        QCOMPARE(reader.locationText(archiveWith(folder, entry), quint8(index)), shown);
    }

    // The dashes stand for a missing archive, a missing entry or an entry without bytes. A line
    // that is short or out of range in a filled entry gives an empty text instead, as the rows of
    // lines_data show.
    void noEntry()
    {
        QTemporaryDir folder;
        const GpsLocationReader reader(std::make_unique<GpsLocationParser>(),
                                       QStringLiteral("gps"));
        QCOMPARE(reader.locationText(archiveWith(folder, QByteArray()), 0), QStringLiteral("---"));
        QCOMPARE(reader.locationText({}, 0), QStringLiteral("---"));
        QCOMPARE(reader.locationText(archiveWith(folder, QByteArray("")), 0),
                 QStringLiteral("---"));
    }
};

VTL_TEST_MAIN_CORE(TstGpsLocationReader)
#include "tst_gpslocationreader.moc"
