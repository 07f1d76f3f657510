// ctest-links: vtl_serializers_xml vtl_engines_logs vtl_engines_import vtl_agents_core vtl_models_catalogue
// What the program writes into files, logs and names, and the names it looks for on a card,
// while the system locale is one whose digits are not ASCII (Arabic, Egypt): the R35 log line,
// the analyzer's calibration date and a billing zone's dates and times in XML, the import line of
// a recovered log, the program's own log line, the name an unreadable configuration is kept
// aside under, and the day files of a recording found by their names.

#include "VtlTest.h"

#include "CollectLinuxMeterDataInformation.h"
#include "LogRecovery.h"
#include "LogRecoveryScan.h"
#include "LogToFile.h"
#include "Vtl15CcdR35.h"
#include "Vtl15CeimJoinRawDataFeeder.h"
#include "Vtl15CeimRawArchive.h"
#include "Vtl15CetfTariffsSettings.h"
#include "Vtl15CmgAnalyzerUnit.h"
#include "Vtl15CmgR35DirTreeLayout.h"
#include "Vtl15CmlR35PointDataRemoved.h"
#include "Vtl15CmtDateTimeSpan.h"
#include "Vtl15CpcBillingZone.h"
#include "Vtl15CssR35mlPointDataRemoved_Entire.h"
#include "Vtl15CsxmApplicationFile.h"
#include "Vtl15CsxmgUnit.h"
#include "Vtl15CsxpcBillingZone.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtXml/QDomDocument>

using namespace Vtl15;

namespace {

using Tariffs = Vtl15CetfTariffsSettings;

// The point index counts from 0, while the line counts from 1: index 0 gives I151 and POINT 1,
// index 3 gives I154 and POINT 4. A refused entry returns a word that no row expects, so the row
// fails with a readable text.
QByteArray r35PointDataRemovedLine(int pointIndex, const QDateTime& timeStamp)
{
    Vtl15CmlR35PointDataRemoved entry;
    entry.setPoint(Vtl15CmgMeasurementPointNumber(pointIndex));
    entry.setTimeStamp(timeStamp);
    QByteArray written;
    if (Vtl15CssR35mlPointDataRemoved_Entire(&entry).serialize(written) != Status_Ok)
        return "refused";
    return written;
}

// The returned element shares its node with the local document and holds on to it, so its
// attributes can still be read after the return. A text that does not parse gives a null element
// whose attributes all read as empty.
QDomElement elementOf(const QByteArray& text)
{
    QDomDocument document;
    document.setContent(text);
    return document.documentElement();
}

// Writes a whole unit and picks one attribute out of the XML. QDom gives an empty string for a
// missing attribute, so the row without a calibration date accepts a missing attribute and an
// empty one alike.
QString calibrationAttribute(const Vtl15CmtDateTime& calibration)
{
    Vtl15CmgAnalyzerUnit unit(Vtl15Imd(), QVariant(QStringLiteral("1234")), calibration, false, 0,
                              false, QString(), Vtl15CmgAnalyzerAdditionalInfo());
    return elementOf(Vtl15CsxmgUnit(&unit, nullptr).serialize()).attribute("calibration");
}

// Joins the wanted attributes with blanks, in the order of the names, so one row can check
// several. A missing attribute shows up as an empty place between two blanks.
QString billingZoneAttributes(const QStringList& names)
{
    Vtl15CpcBillingZone zone(2025);
    zone.setEnabled(false);
    zone.setDates(QDate(2025, 3, 1), QDate(2025, 10, 31));
    zone.setTime(Tariffs::TimeType_FromMorning, QTime(6, 30, 0));
    zone.setTime(Tariffs::TimeType_ToMorning, QTime(9, 5, 7));
    const QDomElement element = elementOf(Vtl15CsxpcBillingZone(&zone, nullptr).serialize());
    QStringList values;
    for (const QString& name : names)
        values << element.attribute(name);
    return values.join(QLatin1Char(' '));
}

// Makes the missing folders first, because QFile does not create them. A file that cannot be
// opened is passed over here; the row that relies on it then fails.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// One R26 aggregate block of 10:00 to 10:10: a 20-byte header without a length (start and end
// in 100 us from the day's start at 10 and 14) and a body.
QByteArray r26AggregateBlock()
{
    // One tick is 100 us, so a second has 10000 ticks and a minute 60 * 10000 = 600000.
    constexpr quint32 kTicksPerMinute = 600000;
    QByteArray block(120, '\0');
    block[0] = 'A';
    block[1] = 'G';
    // 600 minutes after midnight is 10:00, stored as 360000000 ticks, which fits 32 bits. The byte
    // order is fixed here, so the block is the same on any host.
    qToLittleEndian<quint32>(600 * kTicksPerMinute, block.data() + 10);
    qToLittleEndian<quint32>(610 * kTicksPerMinute, block.data() + 14);
    return block;
}

} // namespace

// The texts and search results are made while the data functions build their rows; the test slots
// just compare them. The system locale therefore has to be in place before the first data function
// runs.
class TstWrittenTextsSystemLocale : public QObject
{
    Q_OBJECT

private slots:
    void writtenText_data()
    {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("R35 log line, point 1")
            << QString::fromLatin1(
                   r35PointDataRemovedLine(0, QDateTime(QDate(2024, 1, 9), QTime(14, 7, 9))))
            << "I151 2024-01-09 14:07:09 Info: Measurement data erased, POINT 1\r\n";
        QTest::newRow("R35 log line, point 4, last second of a year")
            << QString::fromLatin1(
                   r35PointDataRemovedLine(3, QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59))))
            << "I154 2026-12-31 23:59:59 Info: Measurement data erased, POINT 4\r\n";
        QTest::newRow("calibration date")
            << calibrationAttribute(Vtl15CmtDateTime::fromDate(2024, 2, 29)) << "2024-02-29";
        QTest::newRow("no calibration date") << calibrationAttribute(Vtl15CmtDateTime()) << "";
        QTest::newRow("billing zone dates")
            << billingZoneAttributes({"from", "to", "year"}) << "2025-03-01 2025-10-31 2025";
        // The one-digit hour, minute and second of 09:05:07 show that each part is padded to two
        // digits.
        QTest::newRow("billing zone times")
            << billingZoneAttributes({"fromMorning", "toMorning"}) << "06:30:00 09:05:07";
        // The new line goes after the existing content, which stays as it was.
        QTest::newRow("import line of a recovered log")
            << QString::fromLatin1(Vtl::LogRecovery::withImportStartedLine(
                   "M110\n", QDateTime(QDate(2024, 1, 9), QTime(8, 0, 5))))
            << "M110\nA000 2024-01-09 08:00:05 Application: Import data started\n";
    }

    void writtenText()
    {
        QFETCH(QString, written);
        QFETCH(QString, expected);
        QCOMPARE(written, expected);
    }

    // Written at the present time: the digits are what is checked.
    void writtenAtThePresentTime_data()
    {
        // The time is not known beforehand, so each row holds a pattern. [0-9] matches ASCII
        // digits alone; a digit of the Arabic locale makes the match fail.
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("pattern");
        QTest::newRow("program log line")
            << LogToFile::line(QStringLiteral("started"))
            << "^ID:[0-9]+ [0-9]{4}\\.[0-9]{2}\\.[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} "
               "started$";

        // Static, so the folder and the file kept aside last until the program ends and not just
        // until this function returns.
        static QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("DefaultUser.config"));
        // This is not XML, so loading fails and the file is put aside under a new name, the text
        // this row checks.
        writeFile(path, "no configuration");
        Vtl15CsxmApplicationFile file(Vtl15CsxmApplication::Groups(), nullptr);
        // The three messages are announced before load because it gives them while it runs. One
        // that does not come counts as a failure.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("not readable"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("kept as"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^couldn't load user settings"));
        file.load(path);
        // The path is escaped because its dots, and on Windows its backslashes, have a meaning in
        // a pattern. After the suffix come groups of 8, 6 and 3 digits and then the end of the
        // name.
        QTest::newRow("configuration kept aside")
            << file.keptAsidePath()
            << "^" + QRegularExpression::escape(path + Vtl15CsxmApplicationFile::keptAsideSuffix())
                + "[0-9]{8}-[0-9]{6}-[0-9]{3}$";
    }

    void writtenAtThePresentTime()
    {
        QFETCH(QString, written);
        QFETCH(QString, pattern);
        QVERIFY2(QRegularExpression(pattern).match(written).hasMatch(), qPrintable(written));
    }

    // The day's files of a recording are looked for by names made from the day.
    void recordedFilesFoundByTheirNames_data()
    {
        QTest::addColumn<bool>("found");
        // The folder name has the day with a four-digit year, 20240109, and the file name has it
        // with a two-digit year, 240109, followed by two more digits.
        QTest::newRow("R35 recording file")
            << Vtl15CcdR35().isRecordingFileName("20240109", "24010900.PQA");
        QTest::newRow("Linux meter recording file")
            << Vtl::CollectLinuxMeterDataInformation(QStringLiteral("OQT-R57"))
                   .isRecordingFileName("20240109", "24010903.VOV");

        // The archive reads this folder from disk, so the file has to be written and the folder
        // has to exist until files() has been called below.
        static QTemporaryDir parts;
        writeFile(parts.filePath("POINT1/20240105/24010500.PQA"), "AAAA");
        const Vtl15CeimRawArchive partsArchive(parts.path());
        const Vtl15CmtDateTime day = Vtl15CmtDateTime::fromDate(2024, 1, 5);
        // The quoted parts of the format are literal and the rest comes from the date: 5 January
        // 2024 gives POINT1/20240105/240105%1.PQA. With 00 in the place of %1 this is the file
        // written above. The range runs from midnight to the next midnight.
        const Vtl15CeimJoinRawDataFeeder feeder(
            &partsArchive, Vtl15CmtDateTimeRange(day, day + Vtl15CmtDateTimeSpan::fromDays(1)),
            QStringLiteral("'POINT1/'yyyyMMdd'/'yyMMdd'%1.PQA'"), nullptr);
        QTest::newRow("part files of a day to import")
            << (feeder.files() == QStringList{"POINT1/20240105/24010500.PQA"});

        static QTemporaryDir card;
        // The day file holds this one block and nothing else, so the scan can find a single range
        // at most.
        writeFile(card.filePath("POINT1/20260302/20260302.PQA"), r26AggregateBlock());
        Vtl15CeimRawArchive cardArchive(card.path());
        // The archive works out its date range from the folder names, here POINT1/20260302, and
        // the scan then looks for day files within it.
        const Vtl15CmtDateTimeRangeSet ranges = Vtl::LogRecoveryScan::scanRecordedRanges(
            cardArchive, cardArchive.dateRange(QStringLiteral("'POINT1/'yyyyMMdd")), 0,
            Vtl15CmgR35DirTreeLayout(), QStringLiteral("OQT-R26"));
        // A block's span before and after the one block of 10:00 to 10:10.
        const Vtl15CmtDateTime begin =
            Vtl15CmtDateTime::fromDate(2026, 3, 2) + Vtl15CmtDateTimeSpan::fromMinutes(9 * 60 + 50);
        // The block of 10 minutes grows by 10 minutes on both sides: 09:50 to 10:20, which is
        // begin plus 30 minutes. The size is tested first because first() must not be called on an
        // empty list.
        QTest::newRow("R26 day file of a log to recover")
            << (ranges.ranges().size() == 1 && ranges.ranges().first().begin() == begin
                && ranges.ranges().first().end() == begin + Vtl15CmtDateTimeSpan::fromMinutes(30));
    }

    void recordedFilesFoundByTheirNames()
    {
        QFETCH(bool, found);
        QVERIFY(found);
    }
};

VTL_TEST_MAIN_CORE_ARABIC_SYSTEM_LOCALE(TstWrittenTextsSystemLocale)
#include "tst_writtentextssystemlocale.moc"
