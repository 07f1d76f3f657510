// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 300
// Every job of the R91 meters (DVX-R91, DVX-R91-PS, JMV-R91), as the user takes it from the main
// window, over each medium a meter has: its USB cable (a pseudo-terminal) and its memory card in
// a reader. Connect finds the meter; the jobs a Linux meter does not offer over these links (live
// mode, the control window, the analyzer settings with its clock, the recording settings and the
// data removal) stay disabled on the main window; Analysis reads the day the meter recorded into
// an analysis, and the measurements it then shows are the simulator's recorded values, row by row,
// and its events page the recorded disturbances with their oscillograms.
#include "AnalysisJourney.h"
#include "MeasurementsPage.h"
#include "ScriptedRunWidgets.h"
#include "SimLinuxMeterCard.h"
#include "SimModels.h"
#include "SimRecordingCard.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15CwgDataRetrievalTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvR57DataRetrieval.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QToolButton>

#include <map>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr int kDownloadTimeoutMs = 120000;
const QStringList kModels = {QStringLiteral("DVX-R91"), QStringLiteral("DVX-R91-PS"),
                             QStringLiteral("JMV-R91")};
// The day the simulator's meters record (its --recording-days) and its 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr int kRowsOfTheDay = 144;
constexpr qint64 kRowMs = 600000;
// The answer to "Select the type of data:" that reads the recordings (0: the screenshots).
constexpr int kRecordingsAnswer = 1;
// The main window's jobs that need online work with the analyzer.
const char* const kOnlineJobs[] = {"actionLiveMode", "actionStartStop", "actionAnalyzerSettings",
                                   "actionSettings", "actionEraseData"};

// The serial number of the meter whose card lies in the reader: the model's prefix, another
// number than the meter on the cable.
QString cardSerialOf(const QString& model)
{
    return QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber).left(2)
        + QStringLiteral("0456");
}

// The suffix of the model's recordings ("dvxR91", "dvxR91ps", "jmvR91").
QString fileSuffixOf(const QString& model)
{
    return model.toLower()
        .remove(QLatin1Char('-'))
        .replace(QStringLiteral("r91"), QStringLiteral("R91"));
}

} // namespace

class TstUserJobEveryModelR91 : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobEveryModelR91(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::map<QString, std::unique_ptr<Vtl::SimThread>> m_meters;

    static Vtl15CwsMain* window() { return Vtl15CagUserInterface::instance()->mainWindow(); }

    // A memory card taken out of a meter of the model and put into a reader of its own: the
    // meter's identification file and the day it recorded, in the meter's card layout.
    QString putCardInReader(const QString& model)
    {
        const QString folder = m_program.home() + QStringLiteral("/reader-") + model;
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = cardSerialOf(model);
        const QByteArray key = Vtl15::defaultAnalyzerKey();
        if (!Vtl::SimLinuxMeterCard::generate(folder, identity, key)
            || !Vtl::SimRecordingCard::writeDays(folder, identity, key, kRecordedDay, 1))
            return QString();
        return folder;
    }

    // Analysis from the main window as the user reads a meter's recording: the type of data it
    // asks (answered by messages) taken as the recordings, the list of the meter's recordings
    // awaited, its only recording chosen and read, the file dialog answered with saved, and the
    // recording on the timeline imported whole without a notice. The recording chosen, or an
    // empty one with a warning naming the step that did not come.
    static Vtl15CpiRegistrationRecord readRecordingIntoAnalysis(const QString& saved)
    {
        VtlTest::FileAnswers files;
        files.choose(saved);
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        Vtl15CwvR57DataRetrieval* retrieval = nullptr;
        if (!screen
            || !QTest::qWaitFor(
                [screen, &retrieval] {
                    retrieval = qobject_cast<Vtl15CwvR57DataRetrieval*>(screen->dataRetrieval());
                    return screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval && retrieval;
                },
                VtlTest::kWaitTimeoutMs)) {
            qWarning("no list of recordings");
            return {};
        }
        Vtl15CwgDataRetrievalTableView* table =
            retrieval->findChild<Vtl15CwgDataRetrievalTableModel*>()->tableView();
        if (!QTest::qWaitFor([table] { return table->model() && table->model()->rowCount() == 1; },
                             VtlTest::kWaitTimeoutMs)) {
            qWarning() << "the meter lists" << (table->model() ? table->model()->rowCount() : 0)
                       << "recordings";
            return {};
        }
        table->selectRow(0);
        auto* read = retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"));
        if (!read
            || !QTest::qWaitFor([read] { return read->isEnabled(); }, VtlTest::kWaitTimeoutMs)) {
            qWarning("no Read data");
            return {};
        }
        const Vtl15CpiRegistrationRecord chosen = retrieval->registration();
        read->click();
        if (!QTest::qWaitFor([screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                             kDownloadTimeoutMs)) {
            qWarning("the recording did not reach the timeline");
            return {};
        }
        QString notice;
        if (!VtlTest::importShownRecording(screen, kDownloadTimeoutMs, &notice)
            || !notice.isEmpty()) {
            qWarning().noquote() << "the import did not end without notice:" << notice;
            return {};
        }
        return chosen;
    }

    // Measurements, then the user's aggregation, of the analysis shown; null when the table
    // stays empty.
    static const Vtl15CmstAggregateQTableModel* shownUserMeasurements()
    {
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        if (!measurements)
            return nullptr;
        QTest::mouseClick(measurements, Qt::LeftButton);
        if (!QTest::qWaitFor([] { return ScriptedRunWidgets::measurementsPreview() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        if (!userData)
            return nullptr;
        QTest::mouseClick(userData, Qt::LeftButton);
        Vtl15CwgMeasurementsTableView* table = ScriptedRunWidgets::measurementsTable();
        if (!table
            || !QTest::qWaitFor(
                [table] { return table->model() && table->model()->rowCount() > 0; },
                VtlTest::kWaitTimeoutMs))
            return nullptr;
        return VtlTest::tableModel(*ScriptedRunWidgets::measurementsPreview());
    }

    // The 10-minute rows of the recorded day as the simulator recorded them: the least, largest
    // and mean RMS of each phase voltage (230 V but for the dip, swell and interruption) and
    // 50 Hz.
    static void verifyRecordedRows(const Vtl15CmstAggregateQTableModel* table)
    {
        QVERIFY(table);
        QCOMPARE(table->rowCount(), kRowsOfTheDay);
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kRecordedDay, 1);
        const qint64 midnight = QDateTime(kRecordedDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        int voltages = 0;
        int frequencies = 0;
        for (int column = 1; column < table->columnCount(); ++column) {
            const Vtl15CmstAggregateQTableModel::ColumnValueType shown =
                table->valueTypeOfColumn(column);
            const Vtl15CmgValueType& type = shown.first;
            const int phase = int(type.channel());
            const bool phaseVoltage = type.measureType() == MTVoltage && phase >= MeasureChannel_L1N
                && phase <= MeasureChannel_L3N;
            if (shown.second != Averaging_10min
                || (!phaseVoltage && type.measureType() != MTVoltageFreq))
                continue;
            (phaseVoltage ? voltages : frequencies) += 1;
            for (int row = 0; row < table->rowCount(); ++row) {
                const qint64 from = midnight + row * kRowMs;
                const qint64 to = from + kRowMs;
                double expected = Vtl::SimRecordingSignal::kFrequencyHz;
                if (phaseVoltage && type.value() == Vtl15CmgValueType::kValueMinimum)
                    expected = signal.minVoltsRms(phase, from, to);
                else if (phaseVoltage && type.value() == Vtl15CmgValueType::kValueMaximum)
                    expected = signal.maxVoltsRms(phase, from, to);
                else if (phaseVoltage)
                    expected = signal.meanVoltsRms(phase, from, to);
                const QString text = table->data(table->index(row, column)).toString();
                bool ok = false;
                const double value = QLocale().toDouble(text.trimmed(), &ok);
                QVERIFY2(ok && qAbs(value - expected) < 0.006,
                         qPrintable(QStringLiteral("row %1, %2 %3 %4: %5 instead of %6")
                                        .arg(row)
                                        .arg(int(type.measureType()))
                                        .arg(phase)
                                        .arg(type.value())
                                        .arg(text)
                                        .arg(expected)));
            }
        }
        // Least, largest and mean of L1, L2 and L3 and of the frequency.
        QCOMPARE(voltages, 9);
        QCOMPARE(frequencies, 3);
    }

private slots:
    void initTestCase()
    {
        QStringList readers;
        for (const QString& model : kModels) {
            // The meter on its cable with the day it recorded on its card.
            auto meter = VtlTest::startUsbAnalyzer(
                m_program, model, 0, m_program.home() + QStringLiteral("/meter-") + model, 1);
            QVERIFY2(meter, qPrintable(model));
            m_meters[model] = std::move(meter);
            const QString reader = putCardInReader(model);
            QVERIFY2(!reader.isEmpty(), qPrintable(model));
            readers.append(reader);
        }
        qputenv("VTL_CARD_ROOTS", readers.join(QDir::listSeparator()).toUtf8());
    }

    void cleanupTestCase() { m_meters.clear(); }

    // Every job ends disconnected, whatever it came to.
    void cleanup()
    {
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            QVERIFY(VtlTest::disconnectFromMainWindow());
    }

    void everyJob_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("serial");
        QTest::addColumn<int>("medium");
        for (const QString& model : kModels) {
            QTest::newRow(qPrintable(model + QStringLiteral(" on USB")))
                << model << QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber)
                << int(Vtl15Imd::Medium_Usb);
            QTest::newRow(qPrintable(model + QStringLiteral(" memory card")))
                << model << cardSerialOf(model) << int(Vtl15Imd::Medium_SDCard);
        }
    }
    void everyJob()
    {
        QFETCH(QString, model);
        QFETCH(QString, serial);
        QFETCH(int, medium);
        VtlTest::MessageAnswers messages;
        messages.answer(Message_SelectTypeOfData, kRecordingsAnswer);
        QVERIFY(VtlTest::connectFromMainWindow(serial));
        const Vtl15CmgAnalyzerUnit present = Vtl15CagUnitsTransfer::instance()->presentUnit();
        QCOMPARE(present.medium().module(), model);
        QCOMPARE(int(present.medium().medium()), medium);

        // Nothing online: the meter's links answer no live data, status, clock or settings.
        for (const char* job : kOnlineJobs)
            QVERIFY2(!window()->action(QLatin1String(job))->isEnabled(), job);

        // The recorded day listed, downloaded and imported; the analysis it opens shows what the
        // meter recorded.
        auto* shown = qobject_cast<Vtl15CwsAnalysis*>(
            Vtl15CagUserInterface::instance()->existingScreen(ScreenType_Analysis));
        const bool earlierAnalysis = shown && shown->isLoaded();
        const QString saved =
            m_program.home() + QLatin1Char('/') + serial + QLatin1Char('.') + fileSuffixOf(model);
        const Vtl15CpiRegistrationRecord recording = readRecordingIntoAnalysis(saved);
        // The meter's first recording, over the day it recorded.
        QCOMPARE(recording.indexDir(), 1u);
        QCOMPARE(recording.range().begin().toQDateTime(),
                 QDateTime(kRecordedDay, QTime(0, 0), Qt::UTC));
        QVERIFY(QFileInfo(saved).size() > 0);
        VtlTest::screenshot(QStringLiteral("every-r91-") + serial);
        verifyRecordedRows(shownUserMeasurements());
        if (QTest::currentTestFailed())
            return;
        // The type of data, after the question whether to give up the analysis shown before.
        QCOMPARE(messages.asked(),
                 earlierAnalysis ? (QList<int>{Message_OpenAnalysis, Message_SelectTypeOfData})
                                 : QList<int>{Message_SelectTypeOfData});
        // The day's dip, swell and interruption on the events page, each listed once (the
        // polyphase event, grouped as the page starts), and the waveform of the oscillograms
        // recorded with them offered, as for the R35 family.
        int events = 0;
        int waveforms = 0;
        QVERIFY(VtlTest::shownEvents(&events, &waveforms));
        QCOMPARE(events, 3);
        QVERIFY2(waveforms > 0, "no event offers its waveform");
    }
};

VTL_JOURNEY_MAIN(TstUserJobEveryModelR91)
#include "tst_userjobeverymodelr91.moc"
