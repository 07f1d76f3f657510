// ctest-labels: gui integration journey slow
// ctest-links: vtl_testjourney vtl_simulator
// ctest-timeout: 300
// Every job of the OQT-R57, the HQZ-R57 and the OQT-R64, as the user takes it from the main
// window against the simulator, over each medium the test can play: the analyzer on its USB
// cable (a pseudo-terminal) and its memory card in a card reader. Each row connects, then does
// the jobs the model has: the analyzer's own settings and clock (the R64 keeps them; the two
// Linux-based meters show every page of Analyzer settings disabled), live mode, and the
// recording read into an analysis (the R64 through its points, the meters through their list of
// recordings) whose measurements are the simulator's recorded values. Over a card no on-line job
// is offered.
#include "AnalysisJourney.h"
#include "ScriptedRunWidgets.h"
#include "SimLinuxMeterCard.h"
#include "SimModels.h"
#include "SimR35Analyzer.h"
#include "SimRecordingCard.h"
#include "SimThread.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15Averaging.h"
#include "Vtl15CagPresenterLiveMode.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmgValueType.h"
#include "Vtl15CmstAggregateQTableModel.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgDataRetrievalTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"
#include "Vtl15CwgMeasurementsTableView.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsAnalyzerSettings.h"
#include "Vtl15CwsLiveMode.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvMeasurementsPreview.h"
#include "Vtl15CwvR57DataRetrieval.h"
#include "Vtl15CwvasTimeSecurity.h"
#include "Vtl15MeasureChannel.h"
#include "Vtl15MeasureType.h"
#include "VtlTest.h"

#include <QtCore/QDir>
#include <QtCore/QLocale>
#include <QtTest/QtTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QTabWidget>
#include <QtWidgets/QToolButton>

#include <cmath>
#include <map>
#include <memory>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace {

constexpr quint16 kPin = 123;
constexpr int kDownloadTimeoutMs = 120000;
// Long enough for a few live polls over a cable.
constexpr int kPollsMs = 8000;
// The day the simulator's cards record and its 10-minute rows.
const QDate kRecordedDay(2026, 1, 1);
constexpr qint64 kRowMs = 600000;
// The analyzers keep whole seconds, and the time set takes its way over the link.
constexpr qint64 kClockToleranceMs = 1500;
constexpr qint64 kClockBehindMs = 3 * 3600 * 1000;

enum Medium : int {
    Medium_Usb = 0,
    Medium_Card = 1
};

Vtl15Cpl& live()
{
    return *Vtl15CagPresenterLiveMode::instance()->liveMode();
}

Vtl15CwsMain* window()
{
    return Vtl15CagUserInterface::instance()->mainWindow();
}

// A card's serial number: another analyzer of the model than the one on the cable.
QString cardSerialOf(const QString& model)
{
    return QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber).left(2)
        + QStringLiteral("0456");
}

} // namespace

class TstUserJobEveryModelR57 : public QObject
{
    Q_OBJECT

public:
    explicit TstUserJobEveryModelR57(VtlTest::JourneyProgram& program)
        : m_program(program)
    {
    }

private:
    VtlTest::JourneyProgram& m_program;
    std::map<QString, std::unique_ptr<Vtl::SimThread>> m_usb;

    static Vtl15CagUserInterface* ui() { return Vtl15CagUserInterface::instance(); }

    // The card of the model, taken out of an analyzer and put into the reader alone: an R64's
    // as the simulator's card writer makes it, a Linux-based meter's with its identity block and
    // its recording folder.
    bool putCardInReader(const QString& model, bool linuxMeter)
    {
        QDir root(m_program.cardRoot());
        if (!root.removeRecursively() || !QDir().mkpath(root.path()))
            return false;
        if (!linuxMeter)
            return VtlTest::putRecordedCardInReader(m_program, model, cardSerialOf(model), kPin,
                                                    kRecordedDay, 1);
        Vtl::SimR35Identity identity;
        identity.model = model;
        identity.serialNumber = cardSerialOf(model);
        return Vtl::SimLinuxMeterCard::generate(root.path(), identity, defaultAnalyzerKey())
            && Vtl::SimRecordingCard::writeDays(root.path(), identity, defaultAnalyzerKey(),
                                                kRecordedDay, 1);
    }

    // Analyzer settings from the main window; its time-and-security page once shown.
    static Vtl15CwvasTimeSecurity* openAnalyzerSettings()
    {
        window()->action(QStringLiteral("actionAnalyzerSettings"))->trigger();
        if (!QTest::qWaitFor([] { return VtlTest::shownAnalyzerSettings() != nullptr; },
                             VtlTest::kWaitTimeoutMs))
            return nullptr;
        return VtlTest::shownAnalyzerSettings()->pageTimeSecurity();
    }
    static bool hasRead(Vtl15CwvasTimeSecurity* page)
    {
        auto* shown = page->findChild<QLabel*>(QStringLiteral("analyzer_date"));
        return QTest::qWaitFor(
            [page, shown] {
                return page->isVisible() && page->pendingTaskIds().isEmpty() && shown
                    && !shown->text().isEmpty();
            },
            VtlTest::kWaitTimeoutMs);
    }

    // The R64 keeps its clock and its sleep mode: Set puts the clock three hours behind to the
    // PC's, the sleep mode is switched, and the screen opened again shows what the analyzer
    // keeps. A Linux-based meter shows every page disabled.
    void analyzerSettingsAndClock(Vtl::SimR35Analyzer* analyzer, bool linuxMeter)
    {
        VtlTest::MessageAnswers messages;
        Vtl15CwvasTimeSecurity* page = openAnalyzerSettings();
        QVERIFY(page);
        if (linuxMeter) {
            QVERIFY(!page->isEnabled());
            QVERIFY(
                !page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"))->isEnabled());
            QVERIFY(VtlTest::closeAnalyzerSettings());
            QCOMPARE(messages.asked(), QList<int>());
            return;
        }
        QVERIFY(hasRead(page));
        QTest::mouseClick(page->findChild<QToolButton*>(QStringLiteral("toolButton_systemTime")),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(messages.asked(), QList<int>{Message_SettingSetCompleted},
                                  VtlTest::kWaitTimeoutMs);
        QVERIFY2(qAbs(analyzer->clockAheadMs()) <= kClockToleranceMs,
                 qPrintable(QString::number(analyzer->clockAheadMs())));

        auto* sleep = page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"));
        QVERIFY(sleep);
        const bool before = analyzer->configuration().sleepMode();
        QCOMPARE(sleep->isChecked(), before);
        QTest::mouseClick(sleep, Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(
            messages.asked(),
            (QList<int>{Message_SettingSetCompleted, Message_SettingsWriteCompleted}),
            VtlTest::kWaitTimeoutMs);
        QCOMPARE(analyzer->configuration().sleepMode(), !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());

        page = openAnalyzerSettings();
        QVERIFY(page && hasRead(page));
        QCOMPARE(page->findChild<QCheckBox*>(QStringLiteral("checkBox_sleepMode"))->isChecked(),
                 !before);
        QVERIFY(VtlTest::closeAnalyzerSettings());
    }

    // Live mode: the simulator's 230 V in the measurements; interharmonics only where the
    // model has them.
    void liveMeasurements(bool interharmonics)
    {
        VtlTest::MessageAnswers messages;
        window()->action(QStringLiteral("actionLiveMode"))->trigger();
        Vtl15CwsLiveMode* screen = ui()->liveModeScreen();
        QVERIFY(screen);
        QTRY_VERIFY_WITH_TIMEOUT(screen->isVisible(), VtlTest::kWaitTimeoutMs);
        QTabWidget* tabs = screen->tabWidget();
        tabs->setCurrentIndex(Vtl15CwsLiveMode::Tab_Measurements);
        const auto voltage = [] { return live().measurements().data().value(0, 0); };
        QTRY_VERIFY_WITH_TIMEOUT(!std::isnan(voltage()), kPollsMs);
        QVERIFY2(std::fabs(voltage() - 230.0f) < 1.0f, qPrintable(QString::number(voltage())));
        QCOMPARE(tabs->isTabEnabled(Vtl15CwsLiveMode::Tab_Interharmonics), interharmonics);
        VtlTest::screenshot(QStringLiteral("everymodel-live"));
        ui()->closeLiveModeScreen();
        QCOMPARE(messages.asked(), QList<int>());
    }

    // A Linux-based meter's recording read as the user does: Analysis, "recordings" as the
    // type of data, the first recording of the list chosen and read, imported from the
    // timeline.
    static void readRecordingIntoAnalysis(const QString& saved)
    {
        VtlTest::MessageAnswers messages;
        messages.answer(Message_SelectTypeOfData, 1);
        VtlTest::FileAnswers files;
        files.choose(saved);
        window()->action(QStringLiteral("actionAnalyze"))->trigger();
        Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_DataRetrieval),
                                  VtlTest::kWaitTimeoutMs);
        // The analysis of an earlier row is given up when asked.
        QCOMPARE(messages.asked().count(Message_SelectTypeOfData), 1);
        auto* retrieval = qobject_cast<Vtl15CwvR57DataRetrieval*>(screen->dataRetrieval());
        QVERIFY(retrieval);
        auto* table = retrieval->findChild<Vtl15CwgDataRetrievalTableModel*>();
        QVERIFY(table);
        Vtl15CwgDataRetrievalTableView* view = table->tableView();
        QTRY_VERIFY_WITH_TIMEOUT(view->model() && view->model()->rowCount() > 0,
                                 kDownloadTimeoutMs);
        VtlTest::screenshot(QStringLiteral("everymodel-recordings"));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                          view->visualRect(view->model()->index(0, 0)).center());
        auto* read = retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton"));
        QVERIFY(read);
        QTRY_VERIFY_WITH_TIMEOUT(read->isEnabled(), VtlTest::kWaitTimeoutMs);
        read->click();
        QTRY_COMPARE_WITH_TIMEOUT(screen->page(), int(Vtl15CwsAnalysis::Page_Timeline),
                                  kDownloadTimeoutMs);
        QString notice;
        QVERIFY(VtlTest::importShownRecording(screen, kDownloadTimeoutMs, &notice));
        QVERIFY2(notice.isEmpty(), qPrintable(notice));
        QList<int> asked = messages.asked();
        asked.removeAll(Message_OpenAnalysis);
        QCOMPARE(asked, QList<int>{Message_SelectTypeOfData});
    }

    // The measurements of the shown analysis: each 10-minute mean of the L1 voltage is the
    // simulator's recorded value.
    static void verifyRecordedVoltage()
    {
        QVERIFY(ScriptedRunWidgets::analysisWindow());
        QAbstractButton* measurements =
            ScriptedRunWidgets::selectorButton(QStringLiteral("toolButton_Measurements"));
        QVERIFY(measurements);
        QTest::mouseClick(measurements, Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(ScriptedRunWidgets::measurementsPreview(),
                                 VtlTest::kWaitTimeoutMs);
        Vtl15CwvMeasurementsPreview* preview = ScriptedRunWidgets::measurementsPreview();
        QAbstractButton* userData =
            ScriptedRunWidgets::previewButton(QStringLiteral("radioButton_aggregationData_user"));
        if (userData && userData->isEnabled())
            QTest::mouseClick(userData, Qt::LeftButton);
        const Vtl15CmstAggregateQTableModel* table = preview->tableModel();
        QTRY_VERIFY_WITH_TIMEOUT(table && table->rowCount() > 0, VtlTest::kWaitTimeoutMs);
        const Vtl::SimRecordingSignal signal =
            Vtl::SimRecordingCard::standardSignal(kRecordedDay, 1);
        const qint64 midnight = QDateTime(kRecordedDay, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
        int column = -1;
        for (int c = 1; c < table->columnCount() && column < 0; ++c) {
            const Vtl15CmstAggregateQTableModel::ColumnValueType shown =
                table->valueTypeOfColumn(c);
            if (shown.first.measureType() == MTVoltage
                && int(shown.first.channel()) == MeasureChannel_L1N
                && shown.first.value() != Vtl15CmgValueType::kValueMinimum
                && shown.first.value() != Vtl15CmgValueType::kValueMaximum
                && shown.second == Averaging_10min)
                column = c;
        }
        QVERIFY2(column > 0, "no 10-minute mean of the L1 voltage");
        for (int row = 0; row < table->rowCount(); ++row) {
            const qint64 from = midnight + row * kRowMs;
            const double expected = signal.meanVoltsRms(MeasureChannel_L1N, from, from + kRowMs);
            bool ok = false;
            const QString text = table->data(table->index(row, column)).toString().trimmed();
            const double value = QLocale().toDouble(text, &ok);
            QVERIFY2(
                ok && qAbs(value - expected) < 0.006,
                qPrintable(
                    QStringLiteral("row %1: %2 instead of %3").arg(row).arg(text).arg(expected)));
        }
    }

private slots:
    void initTestCase()
    {
        for (const QString& model :
             {QStringLiteral("OQT-R57"), QStringLiteral("HQZ-R57"), QStringLiteral("OQT-R64")}) {
            auto simulator = VtlTest::startUsbAnalyzer(
                m_program, model, kPin, m_program.home() + QStringLiteral("/card-") + model, 1);
            QVERIFY2(simulator, qPrintable(model));
            m_usb[model] = std::move(simulator);
        }
    }

    void cleanupTestCase() { m_usb.clear(); }

    // A row that stopped half-way leaves neither a screen nor the connection to the next.
    void cleanup()
    {
        ui()->closeLiveModeScreen();
        if (ui()->existingScreen(ScreenType_AnalyzerSettings))
            VtlTest::closeAnalyzerSettings();
        if (Vtl15CagUnitsTransfer::instance()->presentUnit().isValid())
            VtlTest::disconnectFromMainWindow();
    }

    void everyJobOfTheModel_data()
    {
        QTest::addColumn<QString>("model");
        QTest::addColumn<int>("medium");
        // The model keeps its recordings as a Linux-based meter does (no PIN, no analyzer
        // settings of its own, a list of recordings to read).
        QTest::addColumn<bool>("linuxMeter");
        // The meters come first: the wizard's PIN field has not been typed into yet.
        QTest::newRow("OQT-R57 on USB") << "OQT-R57" << int(Medium_Usb) << true;
        QTest::newRow("OQT-R57 memory card") << "OQT-R57" << int(Medium_Card) << true;
        QTest::newRow("HQZ-R57 on USB") << "HQZ-R57" << int(Medium_Usb) << true;
        QTest::newRow("HQZ-R57 memory card") << "HQZ-R57" << int(Medium_Card) << true;
        QTest::newRow("OQT-R64 on USB") << "OQT-R64" << int(Medium_Usb) << false;
        QTest::newRow("OQT-R64 memory card") << "OQT-R64" << int(Medium_Card) << false;
    }
    void everyJobOfTheModel()
    {
        QFETCH(QString, model);
        QFETCH(int, medium);
        QFETCH(bool, linuxMeter);
        const bool card = medium == Medium_Card;
        Vtl::SimR35Analyzer* analyzer = card ? nullptr : m_usb.at(model)->analyzer();
        const QString serial = card ? cardSerialOf(model)
                                    : QString::fromLatin1(Vtl::simModel(model).defaultSerialNumber);
        if (card)
            QVERIFY(putCardInReader(model, linuxMeter));
        else
            analyzer->setClockAheadMs(-kClockBehindMs);

        QVERIFY(
            VtlTest::connectFromMainWindow(serial, linuxMeter ? QString() : QString::number(kPin)));
        if (card) {
            // A card allows no on-line work: live mode and the analyzer's own settings are off.
            QVERIFY(!window()->action(QStringLiteral("actionLiveMode"))->isEnabled());
            QVERIFY(!window()->action(QStringLiteral("actionAnalyzerSettings"))->isEnabled());
        } else {
            analyzerSettingsAndClock(analyzer, linuxMeter);
            if (QTest::currentTestFailed())
                return;
            liveMeasurements(!linuxMeter);
            if (QTest::currentTestFailed())
                return;
        }

        const QString saved = m_program.home() + QLatin1Char('/') + serial + QStringLiteral(".rec");
        if (linuxMeter) {
            readRecordingIntoAnalysis(saved);
        } else {
            VtlTest::MessageAnswers messages;
            QVERIFY(VtlTest::readPointIntoAnalysis(saved, kDownloadTimeoutMs));
        }
        if (QTest::currentTestFailed())
            return;
        VtlTest::screenshot(QStringLiteral("everymodel-analysis-") + serial);
        verifyRecordedVoltage();
    }
};

VTL_JOURNEY_MAIN(TstUserJobEveryModelR57)
#include "tst_userjobeverymodelr57.moc"
