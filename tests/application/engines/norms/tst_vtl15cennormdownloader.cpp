// ctest-labels: unit
// The walk of the points' norm files over the file operations of a card held in memory: which
// points have a file, what reaches the documents, where the analyzer is left, the upload with its
// read-back and progress, and the same files read from a card folder.

#include "FakeNormDocuments.h"
#include "NormTracker.h"
#include "Vtl15CegProgress.h"
#include "Vtl15CenNormDownloader.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15CenNormUploader.h"
#include "Vtl15CmgR26DirTreeLayout.h"
#include "Vtl15IefFileOperations.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;
using VtlTest::FakeNormDocuments;

namespace {

// Block size handed to the downloader and uploader; refusedBeforeAnything passes 0 in its place to
// get the refusal for absent device capabilities.
constexpr quint32 kBlockBytes = 64;

// A card in memory: the root and its folders, each with files; one current folder.
class MemoryCard final : public Vtl15IefFileOperations
{
public:
    // Keys are full paths with a leading slash and no trailing one, such as "/POINT1";
    // currentDirectoryChange accepts only folders registered under such a key.
    MemoryCard()
    {
        for (const char* folder : {"POINT1", "POINT2", "POINT3", "POINT4"})
            folders[QLatin1Char('/') + QLatin1String(folder)];
        // The bare operator[] call is enough to insert the root with an empty file list.
        folders[QStringLiteral("/")];
    }

    // Creating a file that already exists empties it, so old content cannot survive under a new
    // upload.
    Status createFile(const Vtl15CmsR26FileName& name) override
    {
        folders[path][key(name)] = QByteArray();
        return Status_Ok;
    }
    Status removeFile(const Vtl15CmsR26FileName& name) override
    {
        return folders[path].remove(key(name)) > 0 ? Status_Ok : Status_OperationError;
    }
    Status closeFile(const Vtl15CmsR26FileName&) override { return Status_Ok; }
    Status listDirectory(QList<Vtl15CmsR26FileNameSizeDateTime>& entries) override
    {
        // Entries come out in key order, since QMap is sorted. Only name and size are filled in;
        // the size is set on a copy, which has to be put back into the entry.
        entries.clear();
        const QMap<QString, QByteArray>& files = folders[path];
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            Vtl15CmsR26FileNameSizeDateTime entry;
            entry.setFileName(fileNameOf(it.key()));
            Vtl15CmsR26FileSizeDateTime size = entry.sizeDateTime();
            size.setSize(quint32(it.value().size()));
            entry.setSizeDateTime(size);
            entries.append(entry);
        }
        return Status_Ok;
    }
    Status currentDirectoryPrint(QString& current) override
    {
        current = path;
        return Status_Ok;
    }
    Status currentDirectoryChange(const QString& name) override
    {
        // Counted before the lookup, so a refused change shows in the counter as well. On failure
        // the path stays as it was.
        ++changes;
        // The name is taken relative to the current folder: "POINT1" gives "/POINT1" from the
        // root, but "/POINT2/POINT1" from "/POINT2", which is not registered and fails.
        const QString next = (path == QLatin1String("/") ? path : path + QLatin1Char('/')) + name;
        if (!folders.contains(next))
            return Status_OperationError;
        path = next;
        return Status_Ok;
    }
    Status currentDirectoryChange(int identifier) override
    {
        ++changes;
        // Identifier 1 goes up one level, any other value to the root. In "/A/B" the last slash is
        // at 2, which leaves "/A"; in "/POINT1" it is at 0, so the parent is the root itself.
        path = identifier == 1 && path.lastIndexOf(QLatin1Char('/')) > 0
            ? path.left(path.lastIndexOf(QLatin1Char('/')))
            : QStringLiteral("/");
        return Status_Ok;
    }
    Status writeFileChunk(const QByteArray& data, const Vtl15CmsR26FileName& name, qint64 offset,
                          qint64 size) override
    {
        ++writes;
        QByteArray& file = folders[path][key(name)];
        // Keeps what lies before the offset, appends the chunk and drops everything behind it.
        // Chunks therefore have to arrive in ascending order: rewriting offset 0 of a 100-byte
        // file with 64 bytes leaves 64. An offset past the end is not padded.
        file = file.left(int(offset)) + data.left(int(size));
        return Status_Ok;
    }
    Status readFileChunk(QIODevice& local, const Vtl15CmsR26FileName& name, qint64 offset,
                         qint64 size) override
    {
        // value() and mid() make a missing file, or an offset past the end, read as empty data
        // without adding an entry to the card.
        QByteArray data = folders[path].value(key(name)).mid(int(offset), int(size));
        // Flips one bit in the first byte of the chunk and keeps its length, so only a comparison
        // of the contents can notice it.
        if (spoilReads && !data.isEmpty())
            data[0] = char(data[0] ^ 0x01);
        return writeLocalChunk(local, offset, size, data);
    }

    // Builds the "NORM.CFG" form under which files are stored. Both parts are trimmed, so names
    // that differ only in surrounding blanks reach the same file.
    static QString key(const Vtl15CmsR26FileName& name)
    {
        return name.name().trimmed() + QLatin1Char('.') + name.extension().trimmed();
    }

    // Folder path to file key to content; the tests fill and inspect it directly, without going
    // through the file operations.
    QMap<QString, QMap<QString, QByteArray>> folders;
    QString path = QStringLiteral("/");
    bool spoilReads = false;
    int writes = 0;
    int changes = 0;
};

// Encodes with the streamer's own format, so the downloader can decode it. The definition is the
// same for every file; tests tell them apart by the norm name.
QByteArray payload(const QString& name)
{
    return Vtl15CenNormStreamer::encodePayload(name, QByteArray("<norm/>"));
}

} // namespace

// Each slot builds its own card and documents, so no test depends on what another left behind.
// Slots ending in _data supply the rows for the slot of the same name.
class TstVtl15CenNormDownloader : public QObject
{
    Q_OBJECT

private slots:
    // Points 1 and 3 keep a norm file: their names reach the documents, 2 and 4 are missing, and
    // the analyzer is back in the folder it was in.
    void download_data()
    {
        QTest::addColumn<bool>("fromAnalyzer");
        QTest::newRow("both documents") << false;
        QTest::newRow("analyzer document only") << true;
    }

    void download()
    {
        QFETCH(bool, fromAnalyzer);
        MemoryCard card;
        card.folders[QStringLiteral("/POINT1")][QStringLiteral("NORM.CFG")] = payload("a.xml");
        card.folders[QStringLiteral("/POINT3")][QStringLiteral("NORM.CFG")] = payload("c.xml");
        // Starting in a point folder and not in the root shows that the walk returns to the
        // remembered folder.
        card.path = QStringLiteral("/POINT2");
        FakeNormDocuments documents;
        // The list starts with a point that does have a file, so the comparison below passes only
        // if download() discards earlier content.
        QList<Vtl15CmgMeasurementPointNumber> missing{Vtl15CmgMeasurementPointNumber(0)};
        const Vtl15CmgR26DirTreeLayout layout;
        QCOMPARE(Vtl15CenNormDownloader(documents, kBlockBytes)
                     .download(card, &layout, missing, fromAnalyzer),
                 Status_Ok);
        // Point numbers count from 0 here, so 1 and 3 stand for the folders POINT2 and POINT4,
        // while the documents below are addressed by points counted from 1.
        QCOMPARE(missing,
                 (QList<Vtl15CmgMeasurementPointNumber>{Vtl15CmgMeasurementPointNumber(1),
                                                        Vtl15CmgMeasurementPointNumber(3)}));
        QCOMPARE(documents.value(1, 1).normName, QStringLiteral("a.xml"));
        QCOMPARE(documents.value(1, 3).normName, QStringLiteral("c.xml"));
        // Document 1 gets the name in both rows; document 0 gets it only when fromAnalyzer is
        // false.
        QCOMPARE(documents.value(0, 1).normName,
                 fromAnalyzer ? QString() : QStringLiteral("a.xml"));
        QCOMPARE(card.path, QStringLiteral("/POINT2"));
    }

    // A file that holds no norm stops the walk where it happened.
    void unreadableNormStops()
    {
        MemoryCard card;
        card.folders[QStringLiteral("/POINT2")][QStringLiteral("NORM.CFG")] = "not a norm";
        FakeNormDocuments documents;
        QList<Vtl15CmgMeasurementPointNumber> missing;
        const Vtl15CmgR26DirTreeLayout layout;
        // Qt Test fails the test if an announced message does not appear, so both warnings are
        // required, not merely tolerated.
        QTest::ignoreMessage(QtWarningMsg, "norm name is empty");
        QTest::ignoreMessage(QtWarningMsg, "unable to read norm from stream");
        QVERIFY(
            Vtl15CenNormDownloader(documents, kBlockBytes).download(card, &layout, missing, false)
            != Status_Ok);
        // The card started in the root. Point 1 has no file and is passed over; after the failure
        // at point 2 the current folder is not restored.
        QCOMPARE(card.path, QStringLiteral("/POINT2"));
    }

    void refusedBeforeAnything_data()
    {
        QTest::addColumn<bool>("withLayout");
        QTest::addColumn<quint32>("blockSize");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("warning");
        QTest::newRow("no layout")
            << false << kBlockBytes << int(Status_ArgumentInvalid) << "dir specs cannot be NULL";
        QTest::newRow("no capabilities")
            << true << 0u << int(Status_NotFound) << "unable to obtain device capabilities";
    }

    void refusedBeforeAnything()
    {
        QFETCH(bool, withLayout);
        QFETCH(quint32, blockSize);
        QFETCH(int, status);
        QFETCH(QString, warning);
        MemoryCard card;
        FakeNormDocuments documents;
        QList<Vtl15CmgMeasurementPointNumber> missing;
        const Vtl15CmgR26DirTreeLayout layout;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^operation 'prepare' failed"));
        QCOMPARE(int(Vtl15CenNormDownloader(documents, blockSize)
                         .download(card, withLayout ? &layout : nullptr, missing, false)),
                 status);
        // The counter includes refused changes too, so 0 proves that the refusal came before any
        // attempt to leave the folder.
        QCOMPARE(card.changes, 0);
    }

    // Point 1 records with EN 50160 and gets its norm file; point 2 does not and is only visited.
    // Each point makes three steps of the progress.
    void upload()
    {
        MemoryCard card;
        FakeNormDocuments documents;
        documents.at(0, 1).en50160 = true;
        documents.at(0, 1).normName = QStringLiteral("en50160_lv_pl.xml");
        // Document 1 asks for a norm on point 2, yet no file is expected there: with the last
        // argument false, the settings in document 0 decide.
        documents.at(1, 2).en50160 = true;
        documents.at(1, 2).normName = QStringLiteral("other.xml");
        NormTracker tracker;
        const Vtl15CmgR26DirTreeLayout layout;
        Vtl15CegProgress progress(Vtl15IegProgress::ProgressType_Sending, 0,
                                  uint(Vtl15CenNormUploader::progressSteps(&layout)));
        const QList<Vtl15CmgMeasurementPointNumber> points{Vtl15CmgMeasurementPointNumber(0),
                                                           Vtl15CmgMeasurementPointNumber(1)};
        QCOMPARE(Vtl15CenNormUploader(documents, kBlockBytes, tracker)
                     .upload(card, &layout, points, &progress, false),
                 Status_Ok);
        QString name;
        QByteArray definition;
        QVERIFY(Vtl15CenNormStreamer::decodePayload(
            card.folders[QStringLiteral("/POINT1")].value(QStringLiteral("NORM.CFG")), name,
            definition));
        QCOMPARE(name, QStringLiteral("en50160_lv_pl.xml"));
        QVERIFY(!card.folders[QStringLiteral("/POINT2")].contains(QStringLiteral("NORM.CFG")));
        // Two points of three steps each give 6 of the 12 announced for all four. Point 2
        // contributes its full three although nothing is written for it.
        QCOMPARE(progress.value(), 6u);
        QCOMPARE(card.path, QStringLiteral("/"));
    }

    void readBackThatDiffersFails()
    {
        MemoryCard card;
        card.spoilReads = true;
        FakeNormDocuments documents;
        documents.at(0, 1).en50160 = true;
        documents.at(0, 1).normName = QStringLiteral("en50160_lv_pl.xml");
        NormTracker tracker;
        const Vtl15CmgR26DirTreeLayout layout;
        QTest::ignoreMessage(QtWarningMsg, "file contents mismatch");
        // The upload has to read the file back to notice the flipped bit. It also runs here
        // without a progress object, and the failure leaves the card in the point's folder.
        QCOMPARE(Vtl15CenNormUploader(documents, kBlockBytes, tracker)
                     .upload(card, &layout, {Vtl15CmgMeasurementPointNumber(0)}, nullptr, false),
                 Status_OperationError);
        QCOMPARE(card.path, QStringLiteral("/POINT1"));
    }

    void progressSteps()
    {
        const Vtl15CmgR26DirTreeLayout layout;
        // Without a layout there are no points to count; with this one, four points of three steps
        // make 12.
        QCOMPARE(Vtl15CenNormUploader::progressSteps(nullptr), 0);
        QCOMPARE(Vtl15CenNormUploader::progressSteps(&layout), 12);
    }

    void loadFromFolder()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        for (const char* folder : {"POINT1", "POINT4"}) {
            QVERIFY(QDir(root.path()).mkpath(QLatin1String(folder)));
            QFile file(root.filePath(QStringLiteral("%1/NORM.CFG").arg(QLatin1String(folder))));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The QFile goes out of scope at the end of each pass, which closes it and flushes the
            // payload before loadFromFolder reads it.
            file.write(payload(QStringLiteral("%1.xml").arg(QLatin1String(folder))));
        }
        FakeNormDocuments documents;
        QList<Vtl15CmgMeasurementPointNumber> missing;
        const Vtl15CmgR26DirTreeLayout layout;
        // A block size of 0 is accepted here, although download() refuses it. The last argument is
        // true, so only document 1 receives the names.
        QCOMPARE(Vtl15CenNormDownloader(documents, 0)
                     .loadFromFolder(root.path(), &layout, missing, true),
                 Status_Ok);
        QCOMPARE(missing,
                 (QList<Vtl15CmgMeasurementPointNumber>{Vtl15CmgMeasurementPointNumber(1),
                                                        Vtl15CmgMeasurementPointNumber(2)}));
        QCOMPARE(documents.value(1, 4).normName, QStringLiteral("POINT4.xml"));
        QCOMPARE(documents.value(0, 4).normName, QString());
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CenNormDownloader)
#include "tst_vtl15cennormdownloader.moc"
