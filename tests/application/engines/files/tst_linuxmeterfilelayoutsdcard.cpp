/*
 * Checks the names that three SD card layouts give to the files and folders of a recording. The
 * layouts are compared through their common base class; only the two log file names differ between
 * the rows. Recording numbers are then turned into folder and file names and matched against the
 * card's own folder pattern, which ties the writing side to the reading side. The last table tries
 * the static patterns on names that are nearly right.
 */
#include "HQZR57MeterFileLayoutSDCard.h"
#include "LinuxMeterFileLayoutSDCard.h"
#include "OQTR57MeterFileLayoutSDCard.h"
#include "VtlTest.h"

#include <QtCore/QRegularExpression>

#include <memory>

using namespace Vtl;
using Vtl15::Vtl15CmgMeasurementPointNumber;

using Layout = std::shared_ptr<Vtl15::Vtl15ImgDirTreeLayout>;
// Registers the pointer type with QVariant, through which QTestLib passes row values. Rows hold
// base class pointers, so layouts() calls each layout through its virtual methods.
Q_DECLARE_METATYPE(Layout)

namespace {

// The constructor takes an index, which for the first point is 0 while its number is 1. Tests that
// think in numbers therefore start from any valid index and set the number afterwards.
Vtl15CmgMeasurementPointNumber numbered(int number)
{
    Vtl15CmgMeasurementPointNumber point(0);
    point.setNumber(number);
    return point;
}

} // namespace

class TstLinuxMeterFileLayoutSDCard : public QObject
{
    Q_OBJECT

private slots:
    void layouts_data()
    {
        QTest::addColumn<Layout>("layout");
        QTest::addColumn<QString>("log");
        QTest::addColumn<QString>("pointLog");
        QTest::newRow("Linux meter") << Layout(new LinuxMeterFileLayoutSDCard) << "LOGFILE.LOG"
                                     << "LOGFILER.LOG";
        QTest::newRow("OQT-R57") << Layout(new OQTR57MeterFileLayoutSDCard) << "OQTR57.LOG"
                                 << "OQTR57R.LOG";
        QTest::newRow("HQZ-R57") << Layout(new HQZR57MeterFileLayoutSDCard) << "HQZR57.LOG"
                                 << "HQZR57R.LOG";
    }

    void layouts()
    {
        QFETCH(Layout, layout);
        QFETCH(QString, log);
        QFETCH(QString, pointLog);
        const Vtl15CmgMeasurementPointNumber first(0);

        QCOMPARE(layout->identityFileName(), QStringLiteral("ID.OQT"));
        QCOMPARE(layout->pointIdentityFileName(), QStringLiteral("ID.OQT"));
        QCOMPARE(layout->logFileName(), log);
        QCOMPARE(layout->pointLogFileName(), pointLog);
        QCOMPARE(layout->measurementPoints().size(), 1);
        QCOMPARE(layout->measurementPoints().first().index(), 0);
        QCOMPARE(layout->measurementPoints().first().number(), 1);
        QCOMPARE(layout->pointFolder(first), QStringLiteral("RG000001"));
        QCOMPARE(layout->pointDataFileName(first), QStringLiteral("RG000001.PQC"));
        QCOMPARE(layout->pointFolderPrefix(), QStringLiteral("REG/"));
        // The order matters as well as the names: recordingNumbers() takes the last entry as the
        // recording file.
        QCOMPARE(layout->pointFileNames(first),
                 (QStringList{pointLog, QStringLiteral("ID.OQT"), QStringLiteral("RG000001.QVR")}));
        QCOMPARE(layout->pointFolderFileNames(), QStringList{QStringLiteral("INFO.TXT")});
        QVERIFY(layout->hasNormConfigFile());
        // The point files lie in the recording folder.
        QCOMPARE(layout->pointIdentityFilePath(first), QStringLiteral("RG000001/ID.OQT"));
        // The path is the point folder, a slash and the file name. The "REG/" prefix checked above
        // is not part of it.
        QCOMPARE(layout->pointLogFilePath(first), QStringLiteral("RG000001/") + pointLog);
    }

    void recordingNumbers_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("recordingFile");
        // The number is padded with zeros to at least six digits, so 1 becomes 000001.
        QTest::newRow("1") << 1 << "RG000001"
                           << "RG000001.QVR";
        QTest::newRow("six digits") << 123456 << "RG123456"
                                    << "RG123456.QVR";
        // Written whole: cut to six digits it would be the folder of recording 234567.
        QTest::newRow("seven digits") << 1234567 << "RG1234567"
                                      << "RG1234567.QVR";
        QTest::newRow("largest six digits") << 999999 << "RG999999"
                                            << "RG999999.QVR";
    }

    void recordingNumbers()
    {
        QFETCH(int, number);
        QFETCH(QString, folder);
        QFETCH(QString, recordingFile);
        const LinuxMeterFileLayoutSDCard layout;
        QCOMPARE(layout.pointFolder(numbered(number)), folder);
        QCOMPARE(layout.pointDataFileName(numbered(number)), folder + ".PQC");
        QCOMPARE(layout.pointFileNames(numbered(number)).last(), recordingFile);
        // A folder of the card's form is the one of its own number and of no other.
        const QRegularExpressionMatch card =
            QRegularExpression(LinuxMeterFileLayoutSDCard::recordingFolderPattern()).match(folder);
        // The pattern takes exactly six digits. 999999 still gives a folder that matches, whereas
        // "RG1234567" has seven digits and must not match, not even by its first six.
        QCOMPARE(card.hasMatch(), number <= 999999);
        // Skips the two letters and reads the rest as decimal, so "RG000001" gives back 1 despite
        // the leading zeros.
        if (card.hasMatch())
            QCOMPARE(folder.mid(2).toInt(), number);
    }

    void patterns_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("matches");
        const QString folder = LinuxMeterFileLayoutSDCard::recordingFolderPattern();
        const QString config = LinuxMeterFileLayoutSDCard::recordingConfigurationPattern();
        const QString shot = LinuxMeterFileLayoutSDCard::screenshotPattern();
        const QString text = LinuxMeterFileLayoutSDCard::screenshotTextPattern();
        QTest::newRow("folder") << folder << "RG000001" << true;
        QTest::newRow("folder five digits") << folder << "RG00001" << false;
        QTest::newRow("folder lower case") << folder << "rg000001" << false;
        // match() also finds a pattern in the middle of a text, so the pattern itself has to be
        // anchored. Without an anchor at its end, this configuration file would pass for a
        // recording folder.
        QTest::newRow("folder tail") << folder << "RG000001.PQC" << false;
        QTest::newRow("config") << config << "RG000001.PQC" << true;
        // An unescaped dot in the pattern would accept the "X" in its place. The screenshot row
        // with an underscore guards the same point.
        QTest::newRow("config without dot") << config << "RG000001XPQC" << false;
        // Case counts: the patterns must not be used with a case-insensitive option, or lower-case
        // names would be taken as well.
        QTest::newRow("config lower case") << config << "RG000001.pqc" << false;
        QTest::newRow("screenshot") << shot << "SCT00001.PNG" << true;
        QTest::newRow("screenshot without dot") << shot << "SCT00001_PNG" << false;
        // Screenshots carry five digits where recordings carry six, so the two digit counts cannot
        // be shared.
        QTest::newRow("screenshot six digits") << shot << "SCT000001.PNG" << false;
        QTest::newRow("screenshot text") << text << "SCT12345.TXT" << true;
        QTest::newRow("screenshot text as picture") << text << "SCT12345.PNG" << false;
    }

    void patterns()
    {
        QFETCH(QString, pattern);
        QFETCH(QString, name);
        QFETCH(bool, matches);
        QCOMPARE(QRegularExpression(pattern).match(name).hasMatch(), matches);
    }
};

VTL_TEST_MAIN_CORE(TstLinuxMeterFileLayoutSDCard)
#include "tst_linuxmeterfilelayoutsdcard.moc"
