// The shared archive file's buffers hold the file's current bytes whatever wrote them: writes at
// the position, writes at an offset, write buffers and resizes that add zeros or cut bytes, in
// every order; compared with a plain byte array that goes through the same changes.

#include "CedSharedFile.h"

#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

#include <cstring>
#include <functional>

using Vtl15::CedSharedFile;

namespace {

// One change, applied to the file and to the model of its bytes.
struct Change
{
    enum Kind {
        Resize,
        WriteAt,
        WriteAtPosition,
        WriteBuffer
    } kind;
    qint64 offset;
    qint64 size;
    char fill;
};

// Resizes the model as the file is resized: added bytes are zero.
void resizeModel(QByteArray& model, qint64 size)
{
    if (size < model.size())
        model.truncate(int(size));
    else
        model.append(QByteArray(int(size - model.size()), '\0'));
}

void apply(CedSharedFile& file, QByteArray& model, const Change& change)
{
    const QByteArray bytes(int(change.size), change.fill);
    switch (change.kind) {
    case Change::Resize:
        QVERIFY(file.resize(change.offset));
        resizeModel(model, change.offset);
        break;
    case Change::WriteAt: QVERIFY(file.writeAt(change.offset, bytes)); break;
    case Change::WriteAtPosition:
        QVERIFY(file.seek(change.offset));
        QCOMPARE(file.write(bytes), change.size);
        break;
    case Change::WriteBuffer: {
        uchar* buffer = file.mapWrite(quint64(change.offset), quint64(change.size));
        QVERIFY(buffer);
        std::memset(buffer, change.fill, size_t(change.size));
        QVERIFY(file.unmapWrite(buffer));
        break;
    }
    }
    if (change.kind != Change::Resize) {
        if (model.size() < change.offset + change.size)
            resizeModel(model, change.offset + change.size);
        model.replace(int(change.offset), int(change.size), bytes);
    }
}

} // namespace

Q_DECLARE_METATYPE(QVector<Change>)

class TstCedSharedFile : public QObject
{
    Q_OBJECT

private slots:
    void buffersHoldTheCurrentBytes_data();
    void buffersHoldTheCurrentBytes();
    void reusedBuffersAreRefilled();
    void readOnlyBuffersComeBackWithTheirBytes();
};

void TstCedSharedFile::buffersHoldTheCurrentBytes_data()
{
    QTest::addColumn<QVector<Change>>("changes");
    // Whether every stage is also read back through write buffers (which write it again, so that
    // the next stage starts without known zeros).
    QTest::addColumn<bool>("writeBack");

    const qint64 k = 70 * 1024; // above the size from which buffers are reused
    using C = Change;
    QTest::newRow("grown file") << QVector<Change>{{C::WriteAtPosition, 0, 100, 'a'},
                                                   {C::Resize, 4 * k, 0, 0}}
                                << true;
    QTest::newRow("write into the added zeros")
        << QVector<Change>{{C::Resize, 4 * k, 0, 0}, {C::WriteAt, k, 10, 'b'}} << true;
    QTest::newRow("index written behind the added zeros")
        << QVector<Change>{{C::WriteAtPosition, 0, 100, 'a'},
                           {C::Resize, 4 * k, 0, 0},
                           {C::WriteAt, 4 * k, 64, 'i'},
                           {C::WriteBuffer, 100, k, 'd'}}
        << true;
    QTest::newRow("write buffers in sequence") << QVector<Change>{{C::Resize, 4 * k, 0, 0},
                                                                  {C::WriteBuffer, 0, k, '1'},
                                                                  {C::WriteBuffer, k, k, '2'},
                                                                  {C::WriteBuffer, 3 * k, k, '4'}}
                                               << true;
    QTest::newRow("write in the middle of the zeros")
        << QVector<Change>{{C::Resize, 6 * k, 0, 0},
                           {C::WriteAt, 3 * k, 5, 'm'},
                           {C::WriteAtPosition, k, 5, 'n'},
                           {C::WriteAt, 5 * k, 5, 'o'}}
        << true;
    QTest::newRow("cut and grown again") << QVector<Change>{{C::WriteAtPosition, 0, 4 * k, 'x'},
                                                            {C::Resize, k, 0, 0},
                                                            {C::Resize, 3 * k, 0, 0},
                                                            {C::WriteAt, 2 * k, 3, 'y'}}
                                         << true;
    QTest::newRow("two resizes in a row") << QVector<Change>{{C::Resize, k, 0, 0},
                                                             {C::WriteAt, k - 3, 3, 'e'},
                                                             {C::Resize, 2 * k, 0, 0},
                                                             {C::Resize, 5 * k, 0, 0},
                                                             {C::WriteAt, 3 * k, 7, 'f'}}
                                          << true;
    QTest::newRow("write past the end") << QVector<Change>{{C::Resize, k, 0, 0},
                                                           {C::WriteAtPosition, 2 * k, 9, 'p'},
                                                           {C::WriteAt, k / 2, 9, 'q'}}
                                        << true;

    // Entries reserved one after another and filled side by side, each leaving zeros before and
    // behind what was written, read back without writing.
    QTest::newRow("entries filled side by side")
        << QVector<Change>{{C::WriteAtPosition, 0, 100, 'h'},
                           {C::Resize, 3 * k, 0, 0},
                           {C::Resize, 6 * k, 0, 0},
                           {C::Resize, 7 * k, 0, 0},
                           {C::WriteBuffer, k, 4096, 'a'},
                           {C::WriteBuffer, 4 * k, 4096, 'b'},
                           {C::WriteBuffer, k + 4096, 4096, 'c'},
                           {C::WriteAt, 6 * k + 10, 20, 'd'},
                           {C::WriteBuffer, 4 * k + 4096, 4096, 'e'},
                           {C::WriteAt, 200, 50, 'f'},
                           {C::WriteBuffer, 2 * k, k + 100, 'g'},
                           {C::Resize, 5 * k, 0, 0},
                           {C::Resize, 8 * k, 0, 0},
                           {C::WriteAt, 5 * k - 3, 6, 'i'}}
        << false;
    // More zero ranges than the file remembers: the forgotten ones are read.
    QVector<Change> scattered{{C::Resize, 4 * k, 0, 0}};
    for (int i = 0; i < 300; ++i)
        scattered.append({C::WriteAt, qint64(i) * 900 + 17, 3, char('A' + i % 26)});
    scattered.append({C::Resize, 5 * k, 0, 0});
    QTest::newRow("scattered writes") << scattered << false;
}

void TstCedSharedFile::buffersHoldTheCurrentBytes()
{
    QFETCH(QVector<Change>, changes);
    QFETCH(bool, writeBack);

    QTemporaryDir dir;
    CedSharedFile file(dir.filePath("f"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray model;
    for (const Change& change : changes) {
        apply(file, model, change);
        if (QTest::currentTestFailed())
            return;
        // Every stage reads back as the model, in one buffer and in pieces.
        const quint64 size = quint64(model.size());
        const uchar* whole = file.mapRead(0, size);
        QVERIFY(whole);
        QCOMPARE(QByteArray(reinterpret_cast<const char*>(whole), int(size)), model);
        QVERIFY(file.unmapRead(whole));
        for (quint64 at = 0; at < size; at += 50000) {
            const quint64 piece = qMin<quint64>(50000, size - at);
            // A copy into the caller's memory holds what a read buffer holds, zero ranges too.
            QByteArray copied(int(piece), '\x7f');
            QVERIFY(file.readRange(at, piece, reinterpret_cast<uchar*>(copied.data())));
            QCOMPARE(copied, model.mid(int(at), int(piece)));
            if (!writeBack) {
                const uchar* bytes = file.mapRead(at, piece);
                QVERIFY(bytes);
                QCOMPARE(QByteArray(reinterpret_cast<const char*>(bytes), int(piece)),
                         model.mid(int(at), int(piece)));
                QVERIFY(file.unmapRead(bytes));
                continue;
            }
            uchar* buffer = file.mapWrite(at, piece);
            QVERIFY(buffer);
            QCOMPARE(QByteArray(reinterpret_cast<const char*>(buffer), int(piece)),
                     model.mid(int(at), int(piece)));
            QVERIFY(file.unmapWrite(buffer));
        }
    }
    // A second object over the same file sees the same bytes.
    file.close();
    CedSharedFile again(dir.filePath("f"));
    QVERIFY(again.open(QIODevice::ReadOnly));
    const uchar* whole = again.mapRead(0, quint64(model.size()));
    QVERIFY(whole);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(whole), model.size()), model);
    QVERIFY(again.unmapRead(whole));
}

void TstCedSharedFile::reusedBuffersAreRefilled()
{
    QTemporaryDir dir;
    CedSharedFile file(dir.filePath("g"));
    QVERIFY(file.open(QIODevice::ReadWrite));
    const quint64 size = 128 * 1024;
    QCOMPARE(file.write(QByteArray(int(size), 's')), qint64(size));
    QVERIFY(file.resize(qint64(2 * size)));
    uchar* first = file.mapWrite(0, size);
    QVERIFY(first);
    std::memset(first, 't', size);
    QVERIFY(file.unmapWrite(first));
    // The released buffer may come back for the zero part: it must be cleared.
    const uchar* zeros = file.mapRead(size, size);
    QVERIFY(zeros);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(zeros), int(size)),
             QByteArray(int(size), '\0'));
    QVERIFY(file.unmapRead(zeros));
    const uchar* written = file.mapRead(0, size);
    QVERIFY(written);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(written), int(size)),
             QByteArray(int(size), 't'));
    QVERIFY(file.unmapRead(written));
}

void TstCedSharedFile::readOnlyBuffersComeBackWithTheirBytes()
{
    // Three ranges of 128 KiB holding 'a', 'b' and 'c'.
    QTemporaryDir dir;
    const quint64 size = 128 * 1024;
    {
        CedSharedFile writer(dir.filePath("h"));
        QVERIFY(writer.open(QIODevice::ReadWrite));
        QByteArray bytes =
            QByteArray(int(size), 'a') + QByteArray(int(size), 'b') + QByteArray(int(size), 'c');
        QCOMPARE(writer.write(bytes), qint64(bytes.size()));
    }
    CedSharedFile file(dir.filePath("h"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const auto bytesAt = [&](quint64 offset, quint64 length) {
        const uchar* data = file.mapRead(offset, length);
        if (!data)
            return QByteArray();
        const QByteArray copy(reinterpret_cast<const char*>(data), int(length));
        file.unmapRead(data);
        return copy;
    };
    // Released buffers are kept for the same range and serve it again; a range of the same size
    // elsewhere, a part of a kept range and one across two of them are read for themselves.
    QCOMPARE(bytesAt(0, size), QByteArray(int(size), 'a'));
    QCOMPARE(bytesAt(size, size), QByteArray(int(size), 'b'));
    QCOMPARE(bytesAt(0, size), QByteArray(int(size), 'a'));
    QCOMPARE(bytesAt(2 * size, size), QByteArray(int(size), 'c'));
    QCOMPARE(bytesAt(size, size), QByteArray(int(size), 'b'));
    QCOMPARE(bytesAt(size, size / 2), QByteArray(int(size / 2), 'b'));
    QCOMPARE(bytesAt(size / 2, size),
             QByteArray(int(size / 2), 'a') + QByteArray(int(size / 2), 'b'));
    // Two buffers of one range mapped at once are two buffers.
    const uchar* first = file.mapRead(0, size);
    const uchar* second = file.mapRead(0, size);
    QVERIFY(first && second && first != second);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(second), int(size)),
             QByteArray(int(size), 'a'));
    QVERIFY(file.unmapRead(first));
    QVERIFY(file.unmapRead(second));
    QCOMPARE(bytesAt(0, size), QByteArray(int(size), 'a'));
    file.close();

    // A walk that reads each range once takes no fresh memory for every range: one released
    // buffer serves the next range. A range released a second time is kept for its next request,
    // and its buffer serves no other range.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const uchar* warm = file.mapRead(0, size);
    QVERIFY(warm && file.unmapRead(warm));
    const uchar* next = file.mapRead(size, size);
    QCOMPARE(next, warm);
    QVERIFY(file.unmapRead(next));
    const uchar* again = file.mapRead(0, size);
    QCOMPARE(again, warm);
    QVERIFY(file.unmapRead(again));
    const uchar* other = file.mapRead(size, size);
    QVERIFY(other && other != warm);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(other), int(size)),
             QByteArray(int(size), 'b'));
    QVERIFY(file.unmapRead(other));
    const uchar* kept = file.mapRead(0, size);
    QCOMPARE(kept, warm);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(kept), int(size)),
             QByteArray(int(size), 'a'));
    QVERIFY(file.unmapRead(kept));

    // Reopened for writing, the file's new bytes are read, not the kept ones.
    file.close();
    QVERIFY(file.open(QIODevice::ReadWrite));
    uchar* written = file.mapWrite(0, size);
    QVERIFY(written);
    std::memset(written, 'z', size);
    QVERIFY(file.unmapWrite(written));
    QCOMPARE(bytesAt(0, size), QByteArray(int(size), 'z'));
}

VTL_TEST_MAIN_CORE(TstCedSharedFile)
#include "tst_cedsharedfile.moc"
