/*
 * Runs a table of card file names through destinationPath and compares both the returned verdict
 * and the path written to the out parameter. An accepted name is joined to the folder, and a
 * refused name has to leave the out parameter as it was.
 */
#include "DestinationPath.h"
#include "VtlTest.h"

// Names read from an analyzer's card never lead a download out of its destination folder.
class TstDestinationPath : public QObject
{
    Q_OBJECT

private slots:
    void names_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("path");
        QTest::newRow("image") << "SCT00001.PNG" << true << "/dest/SCT00001.PNG";
        QTest::newRow("caption with blanks") << "Motor start 3" << true << "/dest/Motor start 3";
        QTest::newRow("dots inside") << "a..b" << true << "/dest/a..b";
        QTest::newRow("parent") << ".." << false << "";
        QTest::newRow("here") << "." << false << "";
        QTest::newRow("climbing") << "../etc/passwd" << false << "";
        QTest::newRow("absolute") << "/etc/passwd" << false << "";
        QTest::newRow("subfolder") << "sub/file" << false << "";
        QTest::newRow("backslash") << "..\\..\\boot.ini" << false << "";
        QTest::newRow("drive") << "C:autoexec.bat" << false << "";
        QTest::newRow("control character") << QStringLiteral("a\nb") << false << "";
        QTest::newRow("empty") << "" << false << "";
    }

    void names()
    {
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, path);
        // Preset so that a write on refusal shows: for ".." the call must return false and result
        // must still read "untouched". The folder is handed over with its closing slash, and the
        // expected paths hold exactly one slash between folder and name.
        QString result = QStringLiteral("untouched");
        QCOMPARE(Vtl15::destinationPath(QStringLiteral("/dest/"), name, &result), accepted);
        QCOMPARE(result, accepted ? path : QStringLiteral("untouched"));
    }
};

VTL_TEST_MAIN_CORE(TstDestinationPath)
#include "tst_destinationpath.moc"
