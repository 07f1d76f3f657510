/*
 * Checks the file and folder names of the directory tree and how paths to a point's identity file
 * and log are chosen. With the default layout the per-point names are empty and the paths lead to
 * shared root files. The PointFilesLayout subclass overrides those names, and the same path
 * methods then answer with files inside the point's folder.
 */
#include "Vtl15CmgR35DirTreeLayout.h"
#include "VtlTest.h"

using namespace Vtl15;

namespace {

// A layout that keeps its identity file and log in the point folders, to check the path rules of
// the interface.
class PointFilesLayout final : public Vtl15CmgR35DirTreeLayout
{
public:
    QString pointIdentityFileName() const override { return QStringLiteral("PID.OQT"); }
    QString pointLogFileName() const override { return QStringLiteral("POINT.LOG"); }
    // Not empty on purpose: pointFilePaths() would show it if the prefix slipped into a path.
    QString pointFolderPrefix() const override { return QStringLiteral("REC/"); }
};

} // namespace

class TstVtl15CmgR35DirTreeLayout : public QObject
{
    Q_OBJECT

private slots:
    // Indexes count from 0 while folder names count from 1, so index 3 gives POINT4. The row with
    // -1 is only a marker for points(), which then builds a point from an invalid number.
    void points_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("dataFile");
        QTest::newRow("first") << 0 << "POINT1"
                               << "POINT1.PQC";
        QTest::newRow("last") << 3 << "POINT4"
                              << "POINT4.PQC";
        QTest::newRow("no point") << -1 << ""
                                  << "";
    }

    void points()
    {
        QFETCH(int, index);
        QFETCH(QString, folder);
        QFETCH(QString, dataFile);
        const Vtl15CmgR35DirTreeLayout layout;
        // Must come before the point is built, since QtTest matches only messages that arrive
        // after registration.
        if (index < 0)
            QTest::ignoreMessage(QtWarningMsg, "invalid point number");
        const Vtl15CmgMeasurementPointNumber point = index < 0
            ? Vtl15CmgMeasurementPointNumber::fromNumber(9)
            : Vtl15CmgMeasurementPointNumber(index);
        // For the invalid point both names are expected to be empty, yet the root paths below stay
        // the same.
        QCOMPARE(layout.pointFolder(point), folder);
        QCOMPARE(layout.pointDataFileName(point), dataFile);
        // The root files serve every point.
        QCOMPARE(layout.pointIdentityFilePath(point), QStringLiteral("ID.OQT"));
        QCOMPARE(layout.pointLogFilePath(point), QStringLiteral("OQTR35.LOG"));
    }

    void constants()
    {
        const Vtl15CmgR35DirTreeLayout layout;
        QCOMPARE(layout.identityFileName(), QStringLiteral("ID.OQT"));
        QCOMPARE(layout.logFileName(), QStringLiteral("OQTR35.LOG"));
        // The empty per-point names go together with the root paths expected in points(); a layout
        // that returns a name here gets a path in the point folder instead.
        QVERIFY(layout.pointIdentityFileName().isEmpty());
        QVERIFY(layout.pointLogFileName().isEmpty());
        QVERIFY(layout.pointFolderPrefix().isEmpty());
        QVERIFY(layout.hasNormConfigFile());
        QVERIFY(layout.pointFileNames(Vtl15CmgMeasurementPointNumber(0)).isEmpty());
        QVERIFY(layout.pointFolderFileNames().isEmpty());
        QCOMPARE(layout.measurementPoints(), Vtl15CmgMeasurementPointNumber::all());
        QCOMPARE(Vtl15ImgDirTreeLayout::recoveredFileSuffix(), QStringLiteral(".recovered"));
        QCOMPARE(Vtl15ImgDirTreeLayout::normConfigFileName(), QStringLiteral("NORM.CFG"));
    }

    void pointFilePaths()
    {
        const PointFilesLayout layout;
        // Built from the zero-based index, so 2 leads to the folder POINT3.
        const Vtl15CmgMeasurementPointNumber point(2);
        // Folder and point file, without the folder prefix.
        QCOMPARE(layout.pointIdentityFilePath(point), QStringLiteral("POINT3/PID.OQT"));
        QCOMPARE(layout.pointLogFilePath(point), QStringLiteral("POINT3/POINT.LOG"));
    }
};

VTL_TEST_MAIN_CORE(TstVtl15CmgR35DirTreeLayout)
#include "tst_vtl15cmgr35dirtreelayout.moc"
