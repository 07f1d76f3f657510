#include "Vtl15CcfR35.h"
#include "VtlTest.h"

using Vtl15::Vtl15CcfR35;
using Vtl15::Vtl15CmsR26FileName;

// The card's name rules of the files handler: 8.3 names that never name another file by a cut,
// the order of a directory change, and how many blocks a container carries.
class TstVtl15CcfR35 : public QObject
{
    Q_OBJECT

private slots:
    void shortName_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("isFile");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::newRow("file") << "/POINT1/DATA.PQR" << true << true << "DATA"
                              << "PQR";
        QTest::newRow("eight and three") << "ABCDEFGH.XYZ" << true << true << "ABCDEFGH"
                                         << "XYZ";
        QTest::newRow("no suffix") << "README" << true << true << "README"
                                   << "";
        QTest::newRow("directory") << "/POINT1" << false << true << "POINT1"
                                   << "DIR";
        QTest::newRow("name too long") << "ABCDEFGHI.PQR" << true << false << ""
                                       << "";
        // A four-letter suffix cut to three would name another file.
        QTest::newRow("suffix too long") << "DATA.PQRX" << true << false << ""
                                         << "";
        QTest::newRow("two dots") << "A.B.PQR" << true << false << ""
                                  << "";
        QTest::newRow("nothing before the dot") << ".PQR" << true << false << ""
                                                << "";
    }

    void shortName()
    {
        QFETCH(QString, path);
        QFETCH(bool, isFile);
        QFETCH(bool, fits);
        QFETCH(QString, name);
        QFETCH(QString, extension);
        Vtl15CmsR26FileName record;
        QCOMPARE(Vtl15CcfR35::shortName(path, isFile, record), fits);
        if (fits) {
            QCOMPARE(record.name(), name);
            QCOMPARE(record.extension(), extension);
        }
    }

    void pathComponents_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("components");
        QTest::newRow("root") << "/" << QStringList{"/"};
        QTest::newRow("absolute") << "/DATA/P1" << QStringList{"/", "DATA", "P1"};
        QTest::newRow("relative") << "P1/A" << QStringList{"P1", "A"};
        QTest::newRow("parent first") << "../X" << QStringList{"..", "X"};
        QTest::newRow("cleaned") << "/DATA/./P1/../P2/" << QStringList{"/", "DATA", "P2"};
        QTest::newRow("here") << "." << QStringList{};
    }

    void pathComponents()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, components);
        QCOMPARE(Vtl15CcfR35::pathComponents(path), components);
    }

    void blocksPerContainer_data()
    {
        QTest::addColumn<int>("blockSize");
        QTest::addColumn<int>("blocks");
        QTest::newRow("4096") << 4096 << 3;
        QTest::newRow("1024") << 1024 << 14;
        QTest::newRow("larger than a container") << 20000 << 1;
    }

    void blocksPerContainer()
    {
        QFETCH(int, blockSize);
        QFETCH(int, blocks);
        QCOMPARE(Vtl15CcfR35::blocksPerContainer(blockSize), blocks);
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CcfR35)
#include "tst_vtl15ccfr35.moc"
