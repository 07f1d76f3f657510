/*
 * Checks a reader that presents a folder tree as an archive, with relative paths as entry names.
 * One small tree is built before the first test and is only read afterwards, so the tests do not
 * depend on one another. A file beside the tree shows whether a name can lead out of it.
 */
#include "Vtl15CeaArchiverDirReader.h"
#include "VtlTest.h"

#include <QtCore/QTemporaryDir>

using namespace Vtl15;

class TstVtl15CeaArchiverDirReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_base;
    // The root lies one level below the temporary folder, so there is room for a file outside the
    // root that "../" would reach.
    QString m_root;

    // Makes the parent folders first. A failed QVERIFY in here leaves only this helper, but Qt
    // Test still records the failure.
    void writeFile(const QString& path, const QByteArray& bytes)
    {
        QVERIFY(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_base.isValid());
        m_root = m_base.filePath("card");
        writeFile(m_root + "/1.PQA", "aggregates");
        writeFile(m_root + "/sub/2.VOV", "events");
        writeFile(m_root + "/sub/3.RUV", "waves");
        writeFile(m_base.filePath("secret.txt"), "outside");
        // A linked folder is not walked (it could lead in a circle or out of the tree).
        QVERIFY(QFile::link(m_root + "/sub", m_root + "/loop"));
    }

    void entryNames()
    {
        Vtl15CeaArchiverDirReader reader;
        QVERIFY(reader.entryNames().isEmpty());
        // The root is given in a roundabout form, and the names must still be relative to the real
        // folder.
        QCOMPARE(reader.open(m_root + "/sub/.."), Status_Ok);
        QCOMPARE(reader.rootPath(), QFileInfo(m_root + "/sub/..").absoluteFilePath());
        // The order of folders is left open, but files of one folder must be neighbours. If both
        // were missing, both indexes would be -1, the distance 0, and the check would fail.
        QStringList names = reader.entryNames();
        // The two files of "sub" follow one another.
        QCOMPARE(qAbs(names.indexOf("sub/2.VOV") - names.indexOf("sub/3.RUV")), 1);
        names.sort();
        QCOMPARE(names, (QStringList{"1.PQA", "sub/2.VOV", "sub/3.RUV"}));
        QCOMPARE(reader.readEntry("sub/2.VOV"), QByteArray("events"));
    }

    void entry_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::newRow("file") << "1.PQA" << int(Status_Ok);
        QTest::newRow("missing") << "9.PQA" << int(Status_NotFound);
        QTest::newRow("folder") << "sub" << int(Status_NotFound);
        // The file exists, so NotFound can come only from the refusal to leave the root.
        QTest::newRow("parent") << "../secret.txt" << int(Status_NotFound);
        QTest::newRow("parent inside path") << "sub/../../secret.txt" << int(Status_NotFound);
        QTest::newRow("absolute") << m_base.filePath("secret.txt") << int(Status_NotFound);
    }

    void entry()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        Vtl15CeaArchiverDirReader reader;
        QCOMPARE(reader.open(m_root), Status_Ok);
        // A valid window of 5 bytes is taken first, so a failing call has to clear it to pass the
        // null check below.
        IedDataStoragePtr window;
        QCOMPARE(reader.entry("sub/3.RUV", window), Status_Ok);
        QCOMPARE(window->size(), quint64(5));
        QCOMPARE(int(reader.entry(name, window)), status);
        QCOMPARE(window.isNull(), status != Status_Ok);
        // The size, read without opening the file, is the window's.
        quint64 size = 99;
        QCOMPARE(int(reader.entrySize(name, size)), status);
        QCOMPARE(size, status == Status_Ok ? window->size() : quint64(0));
    }

    void missingRoot()
    {
        Vtl15CeaArchiverDirReader reader;
        QCOMPARE(reader.open(m_base.filePath("nothing")), Status_NotFound);
        // A plain file is no root either. After a failed open the reader has no entries, even for
        // a name that exists in the tree.
        QCOMPARE(reader.open(m_root + "/1.PQA"), Status_NotFound);
        QVERIFY(reader.entryNames().isEmpty());
        IedDataStoragePtr window;
        QCOMPARE(reader.entry("1.PQA", window), Status_NotFound);
    }
};

// The moc output follows because the Q_OBJECT class is defined in this source file.
VTL_TEST_MAIN_CORE(TstVtl15CeaArchiverDirReader)
#include "tst_vtl15ceaarchiverdirreader.moc"
