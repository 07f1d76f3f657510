// The norm payload exchanged with the analyzers (layout, round trip, refusal of corrupt and
// oversized payloads), the backup of the payloads around a card format, and the per-point norm
// queries and error message over two settings documents.

#include "Norm.h"
#include "NormSerializer.h"
#include "NormTracker.h"
#include "Vtl15CenNormStreamer.h"
#include "Vtl15IenNormDocuments.h"

#include "VtlTest.h"

#include <QtCore/QDataStream>
#include <QtCore/QMap>
#include <QtCore/QPair>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>

using Vtl15::Vtl15CenNormStreamer;
using Point = Vtl15::Vtl15CmgMeasurementPointNumber;

// Test-only pair of settings documents: per (source, point index) the norm name and both flags.
class FakeDocuments final : public Vtl15::Vtl15IenNormDocuments
{
public:
    // The defaults are what a point reads as before it is written: no norm name and both flags
    // off.
    struct General
    {
        QString normName;
        bool en50160 = false;
        bool normFileFlag = false;
    };
    // The first key is the source, 0 for the local document and 1 for the analyzer's. The second
    // is the zero-based Point::index(), not the one-based point number.
    QMap<QPair<int, int>, General> generals;

    // Takes the one-based number and subtracts 1, so at(1, 2) is the entry that Point(1) reads
    // from document 1. A missing entry is created, which lets a test assign to a single field.
    General& at(int source, int number) { return generals[qMakePair(source, number - 1)]; }

    QString normName(int source, const Point& point) const override
    {
        // value() returns a default General for an unknown key and inserts nothing, so a query
        // stays const and an unset point has an empty name.
        return generals.value(qMakePair(source, point.index())).normName;
    }
    void setNormName(int source, const Point& point, const QString& name) override
    {
        generals[qMakePair(source, point.index())].normName = name;
    }
    bool isEn50160Enabled(int source, const Point& point) const override
    {
        return generals.value(qMakePair(source, point.index())).en50160;
    }
    bool normFileFlag(int source, const Point& point) const override
    {
        return generals.value(qMakePair(source, point.index())).normFileFlag;
    }
    void setNormFileFlag(int source, const Point& point, bool value) override
    {
        generals[qMakePair(source, point.index())].normFileFlag = value;
    }
};

// The streamer keeps its backup state in static functions, so the test functions share it although
// each one builds its own FakeDocuments. The folder and tracker are set up once and then only
// read.
class TstVtl15CenNormStreamer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test calls this after each test function and each data row, also after a failed one.
    void cleanup();
    void payloadRoundTrip_data();
    void payloadRoundTrip();
    void refusesBadPayloads_data();
    void refusesBadPayloads();
    void emptyNameChangesNothing_data();
    void emptyNameChangesNothing();
    void storeSetsNamesByOrigin_data();
    void storeSetsNamesByOrigin();
    void backupAroundCardFormat();
    void buildOutsideBackupUsesTheTracker();
    void normFileFlags();
    void normFileErrorMessage_data();
    void normFileErrorMessage();

private:
    // Declared before the tracker because members are destroyed in reverse order: the folder is
    // removed only after the tracker that was initialised with its path is gone.
    QTemporaryDir m_normFolder;
    Vtl15::NormTracker m_tracker;
};

// A norm the tracker holds, and whose definition differs from the tracker's placeholder.
static QString trackerDefinitionName()
{
    return QStringLiteral("en50160_lv_pl.xml");
}

static QByteArray bigEndian32(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, reinterpret_cast<uchar*>(bytes.data()));
    return bytes;
}

// The uncompressed payload written out from its layout, not by a data stream: the name as a
// 32-bit big-endian byte count followed by its UTF-16 code units, big-endian; then the
// definition as a 32-bit big-endian length (all ones for a null array) followed by its bytes.
static QByteArray layoutBytes(const QString& name, const QByteArray& definition)
{
    // size() counts UTF-16 code units, not characters, so the byte count is twice that: "n" gives
    // 2. The loop below writes the high byte of each unit first.
    QByteArray bytes = bigEndian32(quint32(name.size() * 2));
    for (const QChar unit : name) {
        bytes.append(char(unit.unicode() >> 8));
        bytes.append(char(unit.unicode() & 0xFF));
    }
    // A null array and an empty one differ here: null writes the length 0xFFFFFFFF, empty but not
    // null writes 0. Neither adds any bytes after the length.
    bytes +=
        definition.isNull() ? bigEndian32(0xFFFFFFFFu) : bigEndian32(quint32(definition.size()));
    return bytes + definition;
}

void TstVtl15CenNormStreamer::initTestCase()
{
    // Checked first because the path is of no use if the folder could not be created. A failure
    // here makes Qt Test skip the remaining test functions.
    QVERIFY(m_normFolder.isValid());
    m_tracker.initialise(m_normFolder.path());
    QVERIFY(m_tracker.hasNorm(trackerDefinitionName()));
}

void TstVtl15CenNormStreamer::cleanup()
{
    // Ends a backup that a test left active, for instance when a failed check returned before its
    // own cleanup. Otherwise the next test would build from the backup instead of the tracker.
    Vtl15CenNormStreamer::cleanupAfterBackup();
}

void TstVtl15CenNormStreamer::payloadRoundTrip_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("definition");
    QTest::addColumn<QByteArray>("plain");

    const QByteArray norm("<Norm50160 version=\"1\"/>");
    // The name has 14 code units, hence 28 bytes or 0x1c; the definition has 24 bytes, hence 0x18.
    QTest::newRow("plain") << "EN50160_LV.xml" << norm
                           << QByteArray::fromHex("0000001c"
                                                  "0045004e00350030003100360030005f004c0056"
                                                  "002e0078006d006c"
                                                  "00000018")
            + norm;
    // The "d" is written as \x64 because a plain d after \xb3 would be read as another hex digit
    // of that escape. Ten code units give the byte count 0x14.
    QTest::newRow("non-ASCII name")
        << QString::fromUtf8("Norma \xc5\x81\xc3\xb3\x64\xc5\xba") << QByteArray("<x/>")
        << QByteArray::fromHex("00000014004e006f0072006d0061002001410"
                               "0f30064017a000000043c782f3e");
    // QByteArray() is null, so its length field is all ones rather than zero.
    QTest::newRow("empty definition")
        << "n" << QByteArray() << QByteArray::fromHex("00000002006effffffff");
    // 3 MiB is 3145728 bytes, the 0x00300000 in the expected length field. It stays below the 16
    // MiB bound tried in refusesBadPayloads.
    const QByteArray big(3 * 1024 * 1024, 'a');
    QTest::newRow("large definition") << "big" << big
                                      << QByteArray::fromHex("00000006006200690067"
                                                             "00300000")
            + big;
}

void TstVtl15CenNormStreamer::payloadRoundTrip()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, definition);
    QFETCH(QByteArray, plain);

    // Checks the helper against the bytes written by hand in the table, since
    // buildOutsideBackupUsesTheTracker relies on layoutBytes alone for its expected payload.
    QCOMPARE(layoutBytes(name, definition), plain);
    const QByteArray payload = Vtl15CenNormStreamer::encodePayload(name, definition);
    // qCompress puts the uncompressed size in front of the zlib stream as four big-endian bytes.
    // It is compared on its own because this is the field the refusal rows alter.
    QCOMPARE(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(payload.constData())),
             quint32(plain.size()));
    QCOMPARE(qUncompress(payload), plain);

    QString readName;
    QByteArray readDefinition;
    QVERIFY(Vtl15CenNormStreamer::decodePayload(payload, readName, readDefinition));
    QCOMPARE(readName, name);
    QCOMPARE(readDefinition, definition);
}

// Overwrites only the size in front of the zlib stream. The payload is taken by value, so the
// caller's copy keeps its size; it must hold at least four bytes.
static QByteArray withDeclaredLength(QByteArray payload, quint32 length)
{
    qToBigEndian(length, reinterpret_cast<uchar*>(payload.data()));
    return payload;
}

void TstVtl15CenNormStreamer::refusesBadPayloads_data()
{
    QTest::addColumn<QByteArray>("payload");

    const QByteArray valid = Vtl15CenNormStreamer::encodePayload("name", "<x/>");
    // 20 for this payload: 4 for the name's length, 8 for the name, 4 for the definition's length
    // and 4 for the definition.
    const int plainSize =
        int(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(valid.constData())));

    QTest::newRow("empty") << QByteArray();
    // The size field alone, with no zlib stream after it.
    QTest::newRow("length only") << valid.left(4);
    QTest::newRow("declared zero") << withDeclaredLength(valid, 0);
    QTest::newRow("declared above 16 MiB") << withDeclaredLength(valid, 16u * 1024u * 1024u + 1u);
    QTest::newRow("declared 4 GiB") << withDeclaredLength(valid, 0xFFFFFFFFu);
    // Declares 19 bytes for a stream that inflates to 20.
    QTest::newRow("inflates past its length") << withDeclaredLength(valid, quint32(plainSize - 1));
    // A zlib stream ends with a four-byte checksum, so dropping three bytes leaves the compressed
    // data whole but the stream unfinished.
    QTest::newRow("truncated stream") << valid.left(valid.size() - 3);
    // The explicit size of 20 is needed because the leading zero bytes would end a C string at
    // once. The declared size, 0x10, matches the 16 characters that follow, so only the missing
    // zlib format is wrong.
    QTest::newRow("not zlib") << QByteArray("\x00\x00\x00\x10garbage-garbage!", 20);
    QByteArray nameOnly;
    {
        QDataStream stream(&nameOnly, QIODevice::WriteOnly);
        stream << QStringLiteral("name");
    }
    // Inflates without error, but the data ends after the name. The refusal has to come from
    // reading the definition, not from zlib.
    QTest::newRow("definition missing") << qCompress(nameOnly, 9);
    // The name claims 0x00100000 bytes, 1 MiB, while only two bytes follow its length field.
    QTest::newRow("string longer than data")
        << qCompress(QByteArray("\x00\x10\x00\x00\x00\x41", 6), 9);
}

void TstVtl15CenNormStreamer::refusesBadPayloads()
{
    QFETCH(QByteArray, payload);

    // Both outputs start with a marker, so a decoder that fills one of them before it finds the
    // error is caught.
    QString name = QStringLiteral("kept");
    QByteArray definition("kept");
    QVERIFY(!Vtl15CenNormStreamer::decodePayload(payload, name, definition));
    QCOMPARE(name, QStringLiteral("kept"));
    QCOMPARE(definition, QByteArray("kept"));

    // Stored, such a payload has no name: nothing changes.
    FakeDocuments documents;
    documents.at(0, 1).normName = QStringLiteral("local");
    documents.at(1, 1).normName = QStringLiteral("analyzer");
    // Passed as coming from the program, the origin for which a good payload would set the name in
    // both documents, so both are checked for changes.
    QCOMPARE(Vtl15CenNormStreamer::storeNormPayload(payload, Point(0), false, documents),
             Vtl15::Status_ArgumentInvalid);
    QCOMPARE(documents.at(0, 1).normName, QStringLiteral("local"));
    QCOMPARE(documents.at(1, 1).normName, QStringLiteral("analyzer"));
}

void TstVtl15CenNormStreamer::emptyNameChangesNothing_data()
{
    QTest::addColumn<bool>("backup");
    QTest::newRow("outside backup") << false;
    QTest::newRow("in backup") << true;
}

void TstVtl15CenNormStreamer::emptyNameChangesNothing()
{
    QFETCH(bool, backup);
    if (backup)
        Vtl15CenNormStreamer::prepareForBackup();

    FakeDocuments documents;
    documents.at(0, 2).normName = QStringLiteral("local");
    documents.at(1, 2).normName = QStringLiteral("analyzer");
    // The payload itself is well formed and decodes; only its empty name makes storing fail.
    const QByteArray payload = Vtl15CenNormStreamer::encodePayload(QString(), "<x/>");
    // The expected warning has to be announced before the call, and the test fails if it does not
    // appear.
    QTest::ignoreMessage(QtWarningMsg, "norm name is empty");
    QCOMPARE(Vtl15CenNormStreamer::storeNormPayload(payload, Point(1), true, documents),
             Vtl15::Status_ArgumentInvalid);
    QCOMPARE(documents.at(0, 2).normName, QStringLiteral("local"));
    QCOMPARE(documents.at(1, 2).normName, QStringLiteral("analyzer"));
    // Holds in the backup row too, although the payload is marked as coming from the analyzer: the
    // name is refused before a definition is kept.
    QVERIFY(Vtl15CenNormStreamer::backedUpDefinition(Point(1)).isEmpty());

    // Building for a point without a norm name leaves the output as it was.
    QByteArray output("previous");
    QTest::ignoreMessage(QtWarningMsg, "norm name is empty");
    QCOMPARE(Vtl15CenNormStreamer::buildNormPayload(output, Point(2), 1, documents, m_tracker),
             Vtl15::Status_ArgumentInvalid);
    QCOMPARE(output, QByteArray("previous"));
}

void TstVtl15CenNormStreamer::storeSetsNamesByOrigin_data()
{
    QTest::addColumn<bool>("fromAnalyzer");
    QTest::addColumn<QString>("localName");
    // A norm sent by the program replaces the local name as well; one read from the analyzer
    // changes document 1 only.
    QTest::newRow("from the program") << false << "received";
    QTest::newRow("from the analyzer") << true << "local";
}

void TstVtl15CenNormStreamer::storeSetsNamesByOrigin()
{
    QFETCH(bool, fromAnalyzer);
    QFETCH(QString, localName);

    FakeDocuments documents;
    // Document 1 starts without a name, so "received" found there can only come from the store
    // call.
    documents.at(0, 3).normName = QStringLiteral("local");
    const QByteArray payload = Vtl15CenNormStreamer::encodePayload("received", "<defn/>");
    QCOMPARE(Vtl15CenNormStreamer::storeNormPayload(payload, Point(2), fromAnalyzer, documents),
             Vtl15::Status_Ok);
    QCOMPARE(documents.at(0, 3).normName, localName);
    QCOMPARE(documents.at(1, 3).normName, QStringLiteral("received"));
    // Outside backup mode the definition is dropped.
    QVERIFY(Vtl15CenNormStreamer::backedUpDefinition(Point(2)).isEmpty());
}

void TstVtl15CenNormStreamer::backupAroundCardFormat()
{
    FakeDocuments documents;
    Vtl15CenNormStreamer::prepareForBackup();
    QVERIFY(Vtl15CenNormStreamer::isBackupActive());

    const QByteArray stored("<Norm50160 analyzer-own=\"1\"/>");
    // Both conditions for keeping a definition are met here: backup mode is active and the payload
    // comes from the analyzer.
    QCOMPARE(
        Vtl15CenNormStreamer::storeNormPayload(
            Vtl15CenNormStreamer::encodePayload("card norm", stored), Point(1), true, documents),
        Vtl15::Status_Ok);
    QCOMPARE(Vtl15CenNormStreamer::backedUpDefinition(Point(1)), stored);
    // A payload from the program is not backed up.
    QCOMPARE(
        Vtl15CenNormStreamer::storeNormPayload(
            Vtl15CenNormStreamer::encodePayload("program", "<p/>"), Point(3), false, documents),
        Vtl15::Status_Ok);
    QVERIFY(Vtl15CenNormStreamer::backedUpDefinition(Point(3)).isEmpty());

    // The card is formatted; the name may have been edited since.
    documents.at(1, 2).normName = QStringLiteral("renamed");
    QByteArray output;
    QCOMPARE(Vtl15CenNormStreamer::buildNormPayload(output, Point(1), 1, documents, m_tracker),
             Vtl15::Status_Ok);
    QString name;
    QByteArray definition;
    QVERIFY(Vtl15CenNormStreamer::decodePayload(output, name, definition));
    QCOMPARE(name, QStringLiteral("renamed"));
    QCOMPARE(definition, stored);

    // Point(2) gets a name so that the build fails for lack of a backed-up definition and not for
    // an empty name. The warning counts from one, so it says point 3.
    documents.at(1, 3).normName = QStringLiteral("program");
    output = "previous";
    QTest::ignoreMessage(QtWarningMsg, "Point: 3 Backup data is missing");
    QCOMPARE(Vtl15CenNormStreamer::buildNormPayload(output, Point(2), 1, documents, m_tracker),
             Vtl15::Status_ArgumentInvalid);
    QCOMPARE(output, QByteArray("previous"));

    // Leaves backup mode and also drops the definitions kept for the points.
    Vtl15CenNormStreamer::cleanupAfterBackup();
    QVERIFY(!Vtl15CenNormStreamer::isBackupActive());
    QVERIFY(Vtl15CenNormStreamer::backedUpDefinition(Point(1)).isEmpty());
}

void TstVtl15CenNormStreamer::buildOutsideBackupUsesTheTracker()
{
    FakeDocuments documents;
    documents.at(0, 1).normName = trackerDefinitionName();
    documents.at(1, 1).normName = trackerDefinitionName();
    // The definition is the named norm's, written by the norm writer; not the placeholder's.
    const QByteArray expected =
        Norms::NormSerializer(m_tracker.normProperties(trackerDefinitionName()).data()).write();
    // These two checks guard the expected value itself: if the tracker had returned its
    // placeholder, the comparisons below would pass without showing that the named norm was looked
    // up.
    QVERIFY(expected.contains("Norm50160"));
    QVERIFY(expected != Norms::NormSerializer(Norms::NormData()).write());
    const QByteArray plain = layoutBytes(trackerDefinitionName(), expected);

    for (int source : {0, 1}) {
        QByteArray output;
        QCOMPARE(
            Vtl15CenNormStreamer::buildNormPayload(output, Point(0), source, documents, m_tracker),
            Vtl15::Status_Ok);
        QCOMPARE(qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(output.constData())),
                 quint32(plain.size()));
        QCOMPARE(qUncompress(output), plain);
    }

    // In backup mode the local document still comes from the tracker.
    Vtl15CenNormStreamer::prepareForBackup();
    // Nothing was backed up for Point(0), so this build succeeds only because source 0 does not
    // consult the backup.
    QByteArray output;
    QCOMPARE(Vtl15CenNormStreamer::buildNormPayload(output, Point(0), 0, documents, m_tracker),
             Vtl15::Status_Ok);
    QCOMPARE(qUncompress(output), plain);

    // Only sources 0 and 1 exist; any other is an invalid argument.
    QCOMPARE(Vtl15CenNormStreamer::buildNormPayload(output, Point(0), 2, documents, m_tracker),
             Vtl15::Status_ArgumentInvalid);
}

void TstVtl15CenNormStreamer::normFileFlags()
{
    FakeDocuments documents;
    const QList<Point> all = Point::all();
    QVERIFY(!Vtl15CenNormStreamer::anyNormFileFlag({}, documents));

    // The second argument is the origin and the third the value. From the analyzer only document 1
    // is flagged; from the program, as for Point(3) below, both are, the same rule as for names.
    Vtl15CenNormStreamer::setNormFileFlag(Point(1), true, true, documents);
    QVERIFY(Vtl15CenNormStreamer::normFileFlag(Point(1), true, documents));
    QVERIFY(!Vtl15CenNormStreamer::normFileFlag(Point(1), false, documents));
    QVERIFY(Vtl15CenNormStreamer::anyNormFileFlag(all, documents));
    // The flag set on Point(1) must not count for a list that leaves that point out.
    QVERIFY(!Vtl15CenNormStreamer::anyNormFileFlag({Point(0), Point(2)}, documents));

    Vtl15CenNormStreamer::setNormFileFlag(Point(3), false, true, documents);
    QVERIFY(Vtl15CenNormStreamer::normFileFlag(Point(3), false, documents));
    QVERIFY(Vtl15CenNormStreamer::normFileFlag(Point(3), true, documents));

    // Number 2 is Point(1). Document 0 stays off, so the query must read the source it is given.
    documents.at(1, 2).en50160 = true;
    QVERIFY(Vtl15CenNormStreamer::isEn50160EnabledAt(Point(1), 1, documents));
    QVERIFY(!Vtl15CenNormStreamer::isEn50160EnabledAt(Point(1), 0, documents));
}

void TstVtl15CenNormStreamer::normFileErrorMessage_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("arguments");

    // The message is still shown for an empty list, with the mode as its only argument.
    QTest::newRow("empty list") << QList<int>() << 1 << QStringList{"1"};
    // The mode comes first, then the one-based numbers of the points with both flags in document
    // 1. Points 1 and 3 have one flag each there and are left out.
    QTest::newRow("start of recording")
        << QList<int>{1, 2, 3, 4} << 0 << QStringList{"0", "2", "4"};
    QTest::newRow("list order kept") << QList<int>{4, 2} << 7 << QStringList{"7", "4", "2"};
}

void TstVtl15CenNormStreamer::normFileErrorMessage()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, mode);
    QFETCH(QStringList, arguments);

    // Document 1: points 2 and 4 have both flags, point 3 only the norm-file flag.
    // Document 0: point 1 has both flags.
    FakeDocuments documents;
    for (int number : {2, 4}) {
        documents.at(1, number).en50160 = true;
        documents.at(1, number).normFileFlag = true;
    }
    documents.at(1, 3).normFileFlag = true;
    // Document 1: point 1 has EN 50160 on but no norm-file flag; neither flag alone lists a point.
    documents.at(1, 1).en50160 = true;
    // With both flags in document 0, this point's norm name is replaced by the default, but only
    // when the point is in the list passed in.
    documents.at(0, 1).en50160 = true;
    documents.at(0, 1).normFileFlag = true;
    documents.at(0, 1).normName = QStringLiteral("missing.xml");
    // Document 0: point 2 has only the norm-file flag, point 3 only EN 50160: both keep their
    // norm.
    documents.at(0, 2).normFileFlag = true;
    documents.at(0, 2).normName = QStringLiteral("kept.xml");
    documents.at(0, 3).en50160 = true;
    documents.at(0, 3).normName = QStringLiteral("kept.xml");

    QList<Point> points;
    for (int number : numbers)
        points << Point::fromNumber(number);

    // An id of -1 makes the comparison below fail if the callback is never called.
    int shownId = -1;
    QStringList shown;
    if (points.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, "Measurement point list is empty");
    // The callback writes to locals by reference and they are read straight after, so it has to
    // run before this call returns.
    Vtl15CenNormStreamer::showNormFileErrorPoints(points, quint8(mode), documents,
                                                  QStringLiteral("default.xml"),
                                                  [&](int id, const QStringList& args) {
                                                      shownId = id;
                                                      shown = args;
                                                  });
    QCOMPARE(shownId, int(Vtl15::Message_NormSettingsMissing));
    QCOMPARE(shown, arguments);
    // Only "start of recording" lists point 1, so only there does "missing.xml" become
    // "default.xml".
    QCOMPARE(documents.at(0, 1).normName,
             numbers.contains(1) ? QStringLiteral("default.xml") : QStringLiteral("missing.xml"));
    QCOMPARE(documents.at(0, 2).normName, QStringLiteral("kept.xml"));
    QCOMPARE(documents.at(0, 3).normName, QStringLiteral("kept.xml"));
}

VTL_TEST_MAIN_CORE(TstVtl15CenNormStreamer)
#include "tst_vtl15cennormstreamer.moc"
