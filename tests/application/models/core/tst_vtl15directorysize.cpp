/*
 * Checks the summing of file sizes below a folder on a real tree in a temporary directory.
 * initTestCase() builds that tree once before the other tests, with a different size for each
 * file, so that a wrong sum hints at the file left out or counted twice. The link test adds a
 * folder of its own beside it, which leaves the sums of the shared tree unchanged.
 */
#include "Vtl15DirectorySize.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Vtl15;

class TstVtl15DirectorySize : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_root;

    // The checks return from this helper only: a failure is recorded, but the caller carries on.
    // The folder must exist already, as opening a file does not create it.
    void writeFile(const QString& relativePath, int bytes)
    {
        QFile file(QDir(m_root.path()).filePath(relativePath));
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(bytes, 'v')), qint64(bytes));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_root.isValid());
        QDir dir(m_root.path());
        QVERIFY(dir.mkpath("top/sub/deeper"));
        QVERIFY(dir.mkpath("top/empty"));
        QVERIFY(dir.mkpath("top/.hiddenDir"));
        writeFile("top/a", 100);
        writeFile("top/.hidden", 20);
        writeFile("top/sub/b", 3);
        writeFile("top/sub/deeper/c", 4096);
        writeFile("top/.hiddenDir/d", 1);
        // Lies beside top, so a sum that left the asked folder would be 999 too large.
        writeFile("outside", 999);
    }

    void sumsEveryFileBelow_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<qint64>("clusterSize");
        QTest::addColumn<qint64>("expected");
        QTest::newRow("whole tree") << "top" << qint64(4096) << qint64(100 + 20 + 3 + 4096 + 1);
        // The sum is 4220 bytes with either cluster size; rounding five files up to 4096 each
        // would give 20480.
        QTest::newRow("cluster size does not round")
            << "top" << qint64(1) << qint64(100 + 20 + 3 + 4096 + 1);
        QTest::newRow("sub tree") << "top/sub" << qint64(512) << qint64(3 + 4096);
        QTest::newRow("empty folder") << "top/empty" << qint64(4096) << qint64(0);
        QTest::newRow("missing folder") << "nowhere" << qint64(4096) << qint64(0);
    }

    void sumsEveryFileBelow()
    {
        QFETCH(QString, folder);
        QFETCH(qint64, clusterSize);
        QFETCH(qint64, expected);
        QCOMPARE(directorySize(QDir(m_root.path()).filePath(folder), clusterSize), expected);
    }

    void zeroClusterSizeIsRefused()
    {
        QTest::ignoreMessage(QtWarningMsg, "cluster size must not be 0");
        QCOMPARE(directorySize(QDir(m_root.path()).filePath("top"), 0), qint64(0));
    }

    void linkedFoldersAreNotEntered()
    {
        QDir dir(m_root.path());
        QVERIFY(dir.mkpath("looped/inner"));
        writeFile("looped/inner/f", 10);
        // A link back to the top of the tree and one to a folder outside it.
        QVERIFY(QFile::link(dir.filePath("looped"), dir.filePath("looped/inner/back")));
        // Following this link would add the files of top, and following the one above would count
        // f again on each round. Only the 10 bytes of f may remain.
        QVERIFY(QFile::link(dir.filePath("top"), dir.filePath("looped/away")));
        QCOMPARE(directorySize(dir.filePath("looped"), 4096), qint64(10));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15DirectorySize)
#include "tst_vtl15directorysize.moc"
