// ctest-labels: integration gui
// ctest-links: vtl_testprogramrun vtl_simulator vtl_simrecordings vtl_testhttp vtl_agents_core vtl_engines_presentation Qt5::Sql
// The scripted report runs of the real program over a downloaded recording and over a saved
// analysis: the program opens the file named on its command line, imports the first point of a
// recording, shows the measurements, makes the report and leaves the report's text in the result
// file beside the output path, then ends; a report that cannot be made, or that would hold no
// row of a recording that holds some, leaves the reason there and ends with the failure status. A report reads only the cells its records keep: its runs write
// no warning of a cell or an event class asked for that is not there. The runs go side by side,
// each with a home of its own.
#include "ImportThreadRun.h"
#include "ModelModules.h"
#include "PQCFrameInterpreter.h"
#include "PackedRecording.h"
#include "ProgramRun.h"
#include "RecordedPointSource.h"
#include "ScriptedRunSteps.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "TestFiles.h"
#include "TestHttpServer.h"
#include "UserFolders.h"
#include "Vtl15CecCryptoController.h"
#include "Vtl15CmgR35CrcCalculator.h"
#include "Vtl15CmsR35MeasurementPoint.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QtEndian>
#include <QtTest/QtTest>

#include <algorithm>
#include <memory>

namespace {

// A run: its start delay, the import, the report and the waits between the steps.
constexpr int kRunTimeoutMs = 150000;
const QDate kFirstDay(2026, 3, 2);
constexpr int kRecordingDays = 1;

using VtlTest::testKey;

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using VtlTest::ProgramRun;

// The length of every aggregate block of the damaged card: the length field and the bytes of a
// block's head and its first values, where the recording's settings give longer records.
constexpr int kDamagedBlockBytes = 30;

// Cuts every aggregate block of the card's PQA files to kDamagedBlockBytes bytes, its length
// field telling so; the PQA bytes left, 0 when a file could not be rewritten.
qint64 cutAggregateBlocks(const QString& card)
{
    qint64 total = 0;
    QDirIterator files(card, {QStringLiteral("*.PQA"), QStringLiteral("*.pqa")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        const QByteArray bytes = contentOf(path);
        QByteArray cut;
        int offset = 0;
        while (offset + 4 <= bytes.size()) {
            const int length = qFromLittleEndian<quint16>(bytes.constData() + offset + 2);
            if (length < kDamagedBlockBytes || offset + length > bytes.size())
                return 0;
            QByteArray block = bytes.mid(offset, kDamagedBlockBytes);
            qToLittleEndian(quint16(kDamagedBlockBytes), block.data() + 2);
            cut += block;
            offset += length;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(cut) != cut.size())
            return 0;
        total += cut.size();
    }
    return total;
}

// The averaging code of the user's 10-minute records of the simulator's card.
constexpr char kUserRecordAveraging = 13;

// Removes the user's records from the card's aggregate files, leaving the norm's: a recording of
// norm data only. False when a file could not be read as blocks or rewritten.
bool keepNormRecordsOnly(const QString& card)
{
    QDirIterator files(card, {QStringLiteral("*.PQA"), QStringLiteral("*.pqa")}, QDir::Files,
                       QDirIterator::Subdirectories);
    bool any = false;
    while (files.hasNext()) {
        const QString path = files.next();
        const QByteArray bytes = contentOf(path);
        QByteArray kept;
        int offset = 0;
        while (offset + 8 <= bytes.size()) {
            const int length = qFromLittleEndian<quint16>(bytes.constData() + offset + 2);
            if (length < 8 || offset + length > bytes.size())
                return false;
            if (bytes.at(offset + 7) != kUserRecordAveraging)
                kept += bytes.mid(offset, length);
            offset += length;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(kept) != kept.size())
            return false;
        any = any || kept.size() < bytes.size();
    }
    return any;
}

// The offset of a block's end in the newer block headers: 100 us ticks from the day's midnight,
// biased by 2^31.
constexpr int kBlockEndOffset = 20;
constexpr quint32 kTickBias = 0x80000000u;
// An hour in those ticks.
constexpr quint32 kHourTicks = 36000000u;

// Removes the blocks of every record that end within the first hour of the card's days, as a
// recording whose analyzer kept no rows of that hour leaves them. False when a file could not be
// read as blocks or rewritten.
bool dropFirstHour(const QString& card)
{
    QDirIterator files(card, {QStringLiteral("*.PQA"), QStringLiteral("*.pqa")}, QDir::Files,
                       QDirIterator::Subdirectories);
    bool any = false;
    while (files.hasNext()) {
        const QString path = files.next();
        const QByteArray bytes = contentOf(path);
        QByteArray kept;
        int offset = 0;
        while (offset + kBlockEndOffset + 4 <= bytes.size()) {
            const int length = qFromLittleEndian<quint16>(bytes.constData() + offset + 2);
            if (length < kBlockEndOffset + 4 || offset + length > bytes.size())
                return false;
            const quint32 end =
                qFromLittleEndian<quint32>(bytes.constData() + offset + kBlockEndOffset);
            if (end - kTickBias > kHourTicks)
                kept += bytes.mid(offset, length);
            offset += length;
        }
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(kept) != kept.size())
            return false;
        any = any || kept.size() < bytes.size();
    }
    return any;
}

// Rewrites the recording configuration of the card's point 1 with no quantity of the user's
// record registered, the norm's evaluation left as it was: a recording of the norm's records
// only. False when the configuration could not be read or written.
bool registerNoUserQuantities(const QString& card)
{
    using namespace Vtl15;
    const QString path = card + QStringLiteral("/POINT1/POINT1.PQC");
    const QByteArray file = contentOf(path);
    constexpr int kCrcBytes = 2;
    if (file.size() <= kCrcBytes)
        return false;
    Vtl15CmsR35MeasurementPoint point;
    if (Vtl::PQCFrameInterpreter(&point).deserialize(file.left(file.size() - kCrcBytes))
        != Status_Ok)
        return false;
    Vtl15CmsR35Groups& groups = point.pointConfiguration().groups();
    for (int id : groups.groupIds()) {
        Vtl15CmsR35ParameterConfig& config = groups.group(id)->parameterConfig();
        config.setRegisterAverage(false);
        config.setRegisterInstantaneous(false);
        config.setRegisterMaximum(false);
        config.setRegisterMinimum(false);
    }
    QByteArray frame;
    if (Vtl::PQCFrameInterpreter(&point).serialize(frame) != Status_Ok)
        return false;
    frame += Vtl15CmgR35CrcCalculator().calculate(frame);
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(frame) == frame.size();
}

} // namespace

class TstScriptedReportRuns : public QObject
{
    Q_OBJECT

    QTemporaryDir m_folder;
    VtlTest::TestHttpServer m_updateServer;
    std::unique_ptr<ProgramRun> m_normRun;
    std::unique_ptr<ProgramRun> m_userRun;
    std::unique_ptr<ProgramRun> m_analysisRun;
    std::unique_ptr<ProgramRun> m_damagedRun;
    std::unique_ptr<ProgramRun> m_normDataRun;
    std::unique_ptr<ProgramRun> m_normDataUserRun;
    std::unique_ptr<ProgramRun> m_emptyHourRun;
    qint64 m_damagedBytes = 0;

    QString dump() const { return m_folder.filePath(QStringLiteral("recording.trvar20")); }
    QString analysis() const { return m_folder.filePath(QStringLiteral("saved.analysis")); }

    std::unique_ptr<ProgramRun> start(const QString& option, const QString& resultName,
                                      const QString& file)
    {
        auto run = std::make_unique<ProgramRun>(resultName);
        // The runs' error output is read for the warnings a report must not write.
        run->errorChannel = QProcess::SeparateChannels;
        run->start(testKey(), m_updateServer.rootUrl(), {"--" + option, run->outputPath(), file});
        return run;
    }

    // Waits for the run's end: its exit status and the result file's content, "(timed out)"
    // or "(missing)".
    static QPair<int, QByteArray> finish(ProgramRun& run)
    {
        if (!run.process.waitForFinished(kRunTimeoutMs)) {
            run.process.kill();
            run.process.waitForFinished();
            return qMakePair(-1, QByteArray("(timed out)"));
        }
        if (run.process.exitStatus() != QProcess::NormalExit)
            return qMakePair(-1, QByteArray("(crashed)"));
        const QString result = run.resultPath();
        return qMakePair(run.process.exitCode(),
                         QFileInfo::exists(result) ? contentOf(result) : QByteArray("(missing)"));
    }

    // The lines of the run's error output that tell of a report reading a cell its records do
    // not keep; the program's other errors are passed on to the test's.
    static QStringList wrongCellWarnings(ProgramRun& run)
    {
        static const QList<QByteArray> texts = {
            "index out of range",      "enum Phase must be \"Phase_Undefined\"",
            "invalid value type",      "Invalid event specs",
            "Invalid voltage range",   "Invalid duration range",
            "Unknown measure channel", "Can't attach a table reader"};
        QStringList warnings;
        for (const QByteArray& line : run.process.readAllStandardError().split('\n')) {
            const bool wrong =
                std::any_of(texts.cbegin(), texts.cend(),
                            [&](const QByteArray& text) { return line.contains(text); });
            if (wrong)
                warnings << QString::fromUtf8(line);
            else if (!line.isEmpty())
                qInfo("%s", line.constData());
        }
        return warnings;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        QVERIFY(m_updateServer.start());
        const QString card = m_folder.filePath(QStringLiteral("card"));
        QVERIFY(Vtl::SimCard::generate(card, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(card, Vtl::SimR35Identity(), testKey(), kFirstDay,
                                                 kRecordingDays));
        QVERIFY(VtlTest::packRecording(card, dump()));
        // The analysis the user saved: the recorded day imported into an analysis archive.
        {
            const VtlTest::TemporaryUserFolders folders;
            QVERIFY(Vtl15CecCryptoController::setAnalyzerKeyOverride(testKey()));
            // The recording card installed them already when it wrote the days.
            Vtl15::installProgramModels(true);
            Vtl15::installRecordedPointSource();
            VtlTest::ImportRun import;
            import.range = Vtl15::Vtl15CmtDateTimeRange(
                Vtl15::Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(),
                                                  kFirstDay.day()),
                Vtl15::Vtl15CmtDateTime::fromDate(kFirstDay.year(), kFirstDay.month(),
                                                  kFirstDay.day() + kRecordingDays));
            QCOMPARE(VtlTest::runImportThread(card, analysis(), import), Vtl15::Status_Ok);
            Vtl15CecCryptoController::clearAnalyzerKeyOverride();
        }
        // The same day on a card whose aggregate records have a length that no record of the
        // recording's settings has.
        const QString damagedCard = m_folder.filePath(QStringLiteral("damaged-card"));
        const QString damagedDump = m_folder.filePath(QStringLiteral("damaged.trvar20"));
        QVERIFY(Vtl::SimCard::generate(damagedCard, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(damagedCard, Vtl::SimR35Identity(), testKey(),
                                                 kFirstDay, kRecordingDays));
        m_damagedBytes = cutAggregateBlocks(damagedCard);
        QVERIFY(m_damagedBytes > 0);
        QVERIFY(VtlTest::packRecording(damagedCard, damagedDump));
        m_normRun = start("rpnn", "_testNormNoneDataExcludedReportResult.txt", dump());
        m_damagedRun = start("rpu", "_testUserReportResult.txt", damagedDump);
        // The same day with the norm's records only.
        const QString normCard = m_folder.filePath(QStringLiteral("norm-card"));
        const QString normDump = m_folder.filePath(QStringLiteral("norm.trvar20"));
        QVERIFY(Vtl::SimCard::generate(normCard, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(normCard, Vtl::SimR35Identity(), testKey(),
                                                 kFirstDay, kRecordingDays));
        QVERIFY(keepNormRecordsOnly(normCard));
        QVERIFY(registerNoUserQuantities(normCard));
        QVERIFY(VtlTest::packRecording(normCard, normDump));
        m_normDataRun = start("rpnu", "_testNormUserReportResult.txt", normDump);
        m_normDataUserRun = start("rpu", "_testUserReportResult.txt", normDump);
        // The same day without rows in its first hour, which the user report of the norm's data
        // covers.
        const QString lateCard = m_folder.filePath(QStringLiteral("late-card"));
        const QString lateDump = m_folder.filePath(QStringLiteral("late.trvar20"));
        QVERIFY(Vtl::SimCard::generate(lateCard, Vtl::SimR35Identity(), 7, {}, testKey()));
        QVERIFY(Vtl::SimRecordingCard::writeDays(lateCard, Vtl::SimR35Identity(), testKey(),
                                                 kFirstDay, kRecordingDays));
        QVERIFY(dropFirstHour(lateCard));
        QVERIFY(VtlTest::packRecording(lateCard, lateDump));
        m_emptyHourRun = start("rpnu", "_testNormUserReportResult.txt", lateDump);
        m_userRun = start("rpu", "_testUserReportResult.txt", dump());
        m_analysisRun = start("rpu", "_testUserReportResult.txt", analysis());
    }

    // The norm report run over the recorded day, evaluated against the norm of the card: the
    // report's values in the result file name the norm and the recording analyzer and give the
    // least ten-minute voltages the simulator recorded (the dip of L1 and the interruption of
    // L3 lower one period each), all of them within the norm's tolerance.
    void normReportRunLeavesTheReportValues()
    {
        const QPair<int, QByteArray> result = finish(*m_normRun);
        QCOMPARE(result.first, 0);
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kFirstDay, kRecordingDays);
        const qint64 midnight = QDateTime(kFirstDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        constexpr qint64 kTenMinutesMs = 600000;
        const auto leastOfPeriod = [&](int phase, int hour) {
            const qint64 from = midnight + hour * 6 * kTenMinutesMs;
            return QByteArray::number(signal.meanVoltsRms(phase, from, from + kTenMinutesMs), 'f',
                                      2);
        };
        const QList<QByteArray> lines = {
            "documentTitle() REPORT: EN 50160",
            "Serial number: PA0123",
            "measurementStartTime() 2026-03-02 00:00:00.000",
            "voltageValue(Full, Minimum, Wire_L1, false, standardReport) " + leastOfPeriod(0, 2),
            "voltageValue(Full, Minimum, Wire_L3, false, standardReport) " + leastOfPeriod(2, 15),
            "voltageValue(Full, Maximum, Wire_L2, false, standardReport) 230.00",
            "voltageValue(Partial, InTolerance, Wire_L3, false, standardReport) 100.00",
        };
        for (const QByteArray& line : lines)
            QVERIFY2(result.second.contains(line), line.constData());
        // The samples of the recorded voltages and flicker are counted.
        for (const QByteArray& counted : {QByteArray("samples(A10min, standardReport) ---"),
                                          QByteArray("samples(A120min, standardReport) ---")})
            QVERIFY2(!result.second.contains(counted), counted.constData());
        // Every value of the report is read from a cell its record keeps.
        const QStringList warnings = wrongCellWarnings(*m_normRun);
        QVERIFY2(warnings.isEmpty(),
                 qPrintable(QString::number(warnings.size()) + QStringLiteral(", first: ")
                            + warnings.value(0)));
    }

    // The user report run leaves the text of the report over the whole table: the recording
    // analyzer and the recorded day's ten-minute rows of 230 V and 50 Hz, the first of which,
    // stamped 00:10, stands for the interval from midnight.
    void userReportRunLeavesTheReportText()
    {
        const QPair<int, QByteArray> result = finish(*m_userRun);
        QCOMPARE(result.first, 0);
        QVERIFY2(result.second.contains("Type: OQT-R35"), result.second.left(200).constData());
        QVERIFY(
            result.second.contains("From: 2026-03-02 00:00:00.000 To: 2026-03-03 00:00:00.000"));
        QVERIFY(result.second.contains("2026-03-02 12:00:00.000 230.00"));
        QVERIFY(result.second.contains("50.00"));
        // The legend of the flag letters, and the flags, the date and the time under headers
        // of their own, the measurements' headers as plain text.
        QVERIFY(result.second.contains("\nf - Fast stream data\no - A/D overflow\n"));
        QVERIFY2(result.second.contains("\nFlags Date       Time (UTC)   U L1 min. [V] "),
                 result.second.left(1200).constData());
        const QStringList warnings = wrongCellWarnings(*m_userRun);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0)));
    }

    // A recording none of whose aggregate records could be read: the run ends with the failure
    // status and says why, with the size of the invalid records the files hold (each cut block
    // counted once, not once per import of the same files) and how many records of which length
    // the settings give none of.
    void runOverUnreadableValuesFails()
    {
        const QPair<int, QByteArray> result = finish(*m_damagedRun);
        QVERIFY2(result.first != 0, result.second.constData());
        QVERIFY(m_damagedBytes < 1024 * 1024);
        const QString size = QString::number(double(m_damagedBytes) / 1024, 'f', 1) + "KB";
        const QRegularExpression said(
            QStringLiteral("^Scripted report run failed: the recording's values could not be "
                           "read: Invalid data records detected \\(%1\\)\\. %2 aggregate "
                           "records of %3 bytes do not match the lengths the recording's "
                           "settings give \\([0-9, ]+\\): their values were not imported\\.\n$")
                .arg(QRegularExpression::escape(size))
                .arg(m_damagedBytes / kDamagedBlockBytes)
                .arg(kDamagedBlockBytes));
        QVERIFY2(said.match(QString::fromUtf8(result.second)).hasMatch(),
                 result.second.constData());
        // The import names the records of the wrong length once in the log, not once per pass
        // (the run's own failure line repeats what the dialog said).
        int named = 0;
        for (const QByteArray& line : m_damagedRun->process.readAllStandardError().split('\n')) {
            if (line.contains("aggregate records of 30 bytes do not match the lengths")
                && !line.startsWith("scripted report run failed:"))
                ++named;
        }
        QCOMPARE(named, 1);
    }

    // Over a recording of the norm's records only, the user report of the norm's data (its
    // automatic time span, the first hour) holds the norm's rows, the values the norm report
    // evaluates: the ten-minute voltages of 230 V, the frequency every ten seconds.
    void normDataReportRunLeavesTheRows()
    {
        const QPair<int, QByteArray> result = finish(*m_normDataRun);
        const QStringList warnings = wrongCellWarnings(*m_normDataRun);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0)));
        QCOMPARE(result.first, 0);
        QVERIFY2(result.second.contains("Recording stop: 2026-03-02 01:00:00.000"),
                 result.second.left(400).constData());
        const QByteArray last = result.second.mid(result.second.lastIndexOf("2026-03-02"));
        QVERIFY2(last.startsWith("2026-03-02 01:00:00.000 230.00          230.00          230.00 "
                                 "         50.00"),
                 last.left(120).constData());
    }

    // Over a recording of the norm's records only the user report has no user's data to show:
    // it reports the norm's rows of the whole day, the ten-minute voltages the simulator recorded
    // (230 V less the dip of L1 to 115 V for 100 ms of the period to 02:10, 229.98 V, and the
    // interruption of L3 for 1 s of the period to 15:10, 229.62 V) and the frequency of 50 Hz.
    void userReportRunOverNormDataLeavesTheNormRows()
    {
        const QPair<int, QByteArray> result = finish(*m_normDataUserRun);
        const QStringList warnings = wrongCellWarnings(*m_normDataUserRun);
        QVERIFY2(warnings.isEmpty(), qPrintable(warnings.value(0)));
        QCOMPARE(result.first, 0);
        QVERIFY2(
            result.second.contains("From: 2026-03-02 00:00:00.000 To: 2026-03-03 00:00:00.000"),
            result.second.left(400).constData());
        for (const QByteArray& row :
             {QByteArray("2026-03-02 00:10:00.000 230.00          230.00          230.00          "
                         "50.00"),
              QByteArray("2026-03-02 02:10:00.000 229.98          230.00          230.00          "
                         "50.00"),
              QByteArray("2026-03-02 15:10:00.000 230.00          230.00          229.62          "
                         "50.00")})
            QVERIFY2(result.second.contains(row), row.constData());
    }

    // A user report whose measurements show no row while the recording holds rows outside them
    // (the norm's data of the first hour, of a recording whose rows begin later) ends with the
    // failure status and says why.
    void runOverAnHourWithoutRowsFails()
    {
        const QPair<int, QByteArray> result = finish(*m_emptyHourRun);
        QVERIFY2(result.first != 0, result.second.left(400).constData());
        QCOMPARE(result.second,
                 "Scripted report run failed: the report holds no rows, while the "
                 "recording holds aggregated data\n");
    }

    // Over a saved analysis, which the start-up opens itself, the run goes on with the analysis
    // shown (asking to open it again would wait for an answer for ever) and ends on its own.
    void runOverASavedAnalysisEnds()
    {
        const QPair<int, QByteArray> result = finish(*m_analysisRun);
        QCOMPARE(result.first, 0);
        QVERIFY2(result.second.contains("Type: OQT-R35"), result.second.left(200).constData());
        QVERIFY(result.second.contains("2026-03-02 12:00:00.000 230.00"));
    }
};

VTL_TEST_MAIN(TstScriptedReportRuns)
#include "tst_scriptedreportruns.moc"
