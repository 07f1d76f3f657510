// The recording time-range record: bytes of "metaConfig" as the reader reads them back, one
// write per writer, and the refusal of an archive that holds the entry already.

#include "MetaConfigWriter.h"
#include "Vtl15CeaArchiverTRVAR20.h"
#include "Vtl15CestMetaConfigReader.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

// Writes the time range through the writer into an archive in a temporary folder, then checks the
// stored bytes and what the reader makes of them. The writer allows a single attempt: a second
// call fails whether the first one succeeded or was refused by the archive.
class TstMetaConfigWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesTheRecordOnce();
    void existingEntryIsRefused();
};

void TstMetaConfigWriter::writesTheRecordOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("a.trvar20");
    const Vtl15CmtDateTimeRange range(Vtl15CmtDateTime(1700000000123456789ull),
                                      Vtl15CmtDateTime(1700000600987654321ull));
    {
        // The inner scope ends the writer and its archive, so the checks below work on the file
        // reopened by a second archive object.
        Vtl15CeaArchiverTRVAR20 archive;
        QCOMPARE(archive.create(path, 1), Status_Ok);
        MetaConfigWriter writer(archive);
        QCOMPARE(writer.writeTimeRange(range), Status_Ok);
        // The writer's own flag answers here, not the archive: the status differs from the
        // Status_AlreadyExists of an entry found in place.
        QCOMPARE(writer.writeTimeRange(Vtl15CmtDateTimeRange()), Status_OperationError);
        QCOMPARE(archive.close(), Status_Ok);
    }
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.open(path, Vtl15CeaArchiverTRVAR20::OpenMode_ReadOnly), Status_Ok);
    // The value 6 in 32 bits, then begin and end as 64-bit microseconds, all little-endian: 4 + 8
    // + 8 = 20 bytes.
    QCOMPARE(archive.readEntry("metaConfig").toHex(),
             QByteArray("06000000"
                        "40222018240a0600"
                        "0698f03b240a0600"));
    Vtl15CestMetaConfigReader reader(archive);
    QCOMPARE(reader.attach(), Status_Ok);
    QVERIFY(reader.isVersion6());
    // Storing whole microseconds cuts the last three digits, so ...123456789 ns comes back as
    // ...123456000.
    QCOMPARE(reader.readRange().begin().nanoseconds(), 1700000000123456000ull);
    QCOMPARE(reader.readRange().end().nanoseconds(), 1700000600987654000ull);
}

void TstMetaConfigWriter::existingEntryIsRefused()
{
    QTemporaryDir dir;
    Vtl15CeaArchiverTRVAR20 archive;
    QCOMPARE(archive.create(dir.filePath("b.trvar20"), 1), Status_Ok);
    QCOMPARE(archive.addEntry("metaConfig", 20, true), Status_Ok);
    MetaConfigWriter writer(archive);
    QCOMPARE(writer.writeTimeRange(Vtl15CmtDateTimeRange()), Status_AlreadyExists);
    // The flag stays set: no retry.
    QCOMPARE(writer.writeTimeRange(Vtl15CmtDateTimeRange()), Status_OperationError);
}

VTL_TEST_MAIN_CORE(TstMetaConfigWriter)
#include "tst_metaconfigwriter.moc"
