// ctest-labels: gui
// The settings preview of an opened analysis over an archive without stored settings: its eight
// windows in page order, all showing the opened recording, the menu's choice of a window, and
// binding a recording with and without the norm recording flag (the standard preview and the
// point's event norm), its recordings and the menu refresh.
#include "EventArchiveFixture.h"
#include "Norm.h"
#include "NormParameters.h"
#include "Vtl15CagPresenterSettings.h"
#include "Vtl15CmaAnalysisContex.h"
#include "Vtl15CpaSelection.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMeasurementPoint.h"
#include "Vtl15CwiAnalyzerSimple.h"
#include "Vtl15CwiPointSettings.h"
#include "Vtl15CwiPowerSettings.h"
#include "Vtl15CwvSettingsPreview.h"
#include "Vtl15CwvStandardPreview.h"
#include "VtlTest.h"

#include <QtTest/QSignalSpy>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabWidget>

#include <memory>

using namespace Vtl15;
using VtlTest::EventArchiveFixture;

namespace {

// Zero-based, so 2 is the last of the three tabs that the point window is checked to have.
constexpr int kRecordingTab = 2;

// Hands out a reference into the process-wide presenter settings, not a copy. A test that writes
// through it prepares what the preview finds when a context is bound, and the same reference shows
// what the binding changed. The values outlive a test.
Vtl15CpsMeasurementPoint& recordingPoint()
{
    return Vtl15CagPresenterSettings::instance()
        ->settings(Vtl15CagPresenterSettings::SettingsSource_Recording)
        .currentMeasurementPoint();
}

} // namespace

// init() gives each test its own archive and preview, while the point settings reached through
// recordingPoint() are shared by the whole process. A test arranges those settings and the
// standard window first, binds a context built by context(), and then reads the preview's windows
// and the point settings back.
class TstVtl15CwvSettingsPreview : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowsInPageOrder();
    void menuChoosesTheWindow_data();
    void menuChoosesTheWindow();
    void recordingWithoutNormFlag();
    void recordingWithNormFlag();
    void withoutArchiveNothingIsRead();

private:
    QSharedPointer<Vtl15CmaAnalysisContex>
    context(const Vtl15CmaAnalysisContex::Periods& periods) const;

    // Declared before the preview, so that even without cleanup() the preview would be destroyed
    // first and the archive after it.
    std::unique_ptr<EventArchiveFixture> m_fixture;
    std::unique_ptr<Vtl15CwvSettingsPreview> m_preview;
};

// The flag and the event norm are put back here because a former test may have left them set in
// the shared settings. This happens before the preview is built, so its construction meets the
// same state each time.
void TstVtl15CwvSettingsPreview::init()
{
    m_fixture = std::make_unique<EventArchiveFixture>();
    recordingPoint().general().setEn50160(false);
    recordingPoint().event().setNormEvents(nullptr);
    m_preview = std::make_unique<Vtl15CwvSettingsPreview>();
}

// The order matters: a context given to the preview refers to the fixture's archive without owning
// it, so the preview goes before the archive is freed.
void TstVtl15CwvSettingsPreview::cleanup()
{
    m_preview.reset();
    m_fixture.reset();
}

QSharedPointer<Vtl15CmaAnalysisContex>
TstVtl15CwvSettingsPreview::context(const Vtl15CmaAnalysisContex::Periods& periods) const
{
    // The deleter does nothing because the fixture remains the owner. With the default deleter the
    // last shared pointer would free the archive and the fixture would free it a second time.
    const QSharedPointer<Vtl15IeaArchiver> archive(m_fixture->archive.get(),
                                                   [](Vtl15IeaArchiver*) {});
    // The span of 3600000000000 is one hour when counted in nanoseconds, the unit of the periods;
    // recordingWithNormFlag() expects it back from registrationSpan().
    return QSharedPointer<Vtl15CmaAnalysisContex>::create(archive, 3600000000000ll, 0, periods);
}

void TstVtl15CwvSettingsPreview::windowsInPageOrder()
{
    QStackedWidget* stack = m_preview->stackedWidget();
    QCOMPARE(m_preview->windowTitle(), QStringLiteral("Settings []"));
    QCOMPARE(stack->count(), 8);
    QCOMPARE(stack->currentIndex(), int(Vtl15CwvSettingsPreview::Page_Point));
    // The position in this list is the expected page number, so moving a page means moving its
    // name here too.
    const QStringList windows{"windowPoint",          "window50160",   "windowVoltage",
                              "windowCurrent",        "windowPower",   "windowHarmonics",
                              "windowInterharmonics", "windowAnalyzer"};
    for (int page = 0; page < windows.size(); ++page) {
        // The search starts at the page and not at the stack, so a window that stands on another
        // page is not found and fails the check.
        QWidget* window = stack->widget(page)->findChild<QWidget*>(windows[page]);
        QVERIFY2(window != nullptr, qPrintable(windows[page]));
        // A window of the recording settings kind must carry the analysis source; one that is not
        // of that kind passes only as the standard preview.
        if (auto* settings = qobject_cast<Vtl15IwiRecordingSettingsWindow*>(window))
            QCOMPARE(settings->sourceType(),
                     int(Vtl15IwiRecordingSettingsWindow::SourceType_Analysis));
        else
            QVERIFY(qobject_cast<Vtl15CwvStandardPreview*>(window) != nullptr);
    }
    // The windows built at once: the point window keeps its recordings tab for source 2.
    QCOMPARE(m_preview->pointWindow()->tabWidget()->count(), 3);
    QCOMPARE(m_preview->analyzerWindow()->tabWidget()->count(), 2);
}

// For point 1 the rows follow page = entry + 1: entry -1 gives page 0, entry 6 gives page 7, and
// entry 7 would give 8, past the last of the eight pages. The two rows with a warning expect the
// voltage page because the test goes there first.
void TstVtl15CwvSettingsPreview::menuChoosesTheWindow_data()
{
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("entry");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("warning");
    QTest::newRow("point entry -1")
        << 1 << -1 << int(Vtl15CwvSettingsPreview::Page_Point) << QString();
    QTest::newRow("point entry 0")
        << 1 << 0 << int(Vtl15CwvSettingsPreview::Page_Standard) << QString();
    QTest::newRow("point entry 6")
        << 1 << 6 << int(Vtl15CwvSettingsPreview::Page_Analyzer) << QString();
    QTest::newRow("analyzer") << 0 << 4 << int(Vtl15CwvSettingsPreview::Page_Analyzer) << QString();
    QTest::newRow("other point") << 2 << 0 << int(Vtl15CwvSettingsPreview::Page_Voltage)
                                 << QStringLiteral("invalid point index: 2");
    QTest::newRow("entry beyond the pages") << 1 << 7 << int(Vtl15CwvSettingsPreview::Page_Voltage)
                                            << QStringLiteral("invalid entry index: 7");
}

void TstVtl15CwvSettingsPreview::menuChoosesTheWindow()
{
    QFETCH(int, point);
    QFETCH(int, entry);
    QFETCH(int, page);
    QFETCH(QString, warning);
    // Starting from the voltage page makes both outcomes visible: a refused choice stays on it,
    // and none of the accepted rows leads to it.
    m_preview->slotConfigurationSelected(1, 1);
    QCOMPARE(m_preview->stackedWidget()->currentIndex(),
             int(Vtl15CwvSettingsPreview::Page_Voltage));
    // The expected warning has to be announced before the call. Qt Test also fails the test if an
    // announced message never comes.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    m_preview->slotConfigurationSelected(point, entry);
    QCOMPARE(m_preview->stackedWidget()->currentIndex(), page);
}

void TstVtl15CwvSettingsPreview::recordingWithoutNormFlag()
{
    // A norm shown before stays; the point's event norm is cleared.
    Norm ieee;
    ieee.availability().setAvailable(Norms::NormParameters::IEEE519, true);
    m_preview->standardWindow()->setNorm(QStringLiteral("IEEE519.xml"), ieee);
    // An event norm is put in first, since init() leaves it null and its clearing could not be
    // seen otherwise. The data is copied into the new shared object, independent of the local
    // norm.
    recordingPoint().event().setNormEvents(
        std::make_shared<const Norms::NormEventsData>(ieee.data().events()));
    QSignalSpy menu(m_preview.get(), &Vtl15CwvSettingsPreview::signalUpdateMenu);

    m_preview->setAnalysisContext(context({}));
    QCOMPARE(menu.count(), 1);
    QVERIFY(m_preview->standardWindow()->norm().isIeee519());
    QCOMPARE(m_preview->standardWindow()->normName(), QStringLiteral("IEEE519.xml"));
    QVERIFY(m_preview->standardWindow()->isBaseInfoVisible());
    QVERIFY(recordingPoint().event().normEvents() == nullptr);
    // Without recordings the recordings tab is disabled but kept.
    QTabWidget* tabs = m_preview->pointWindow()->tabWidget();
    QCOMPARE(tabs->count(), 3);
    QVERIFY(!tabs->isTabEnabled(kRecordingTab));
    // An archive without identity gives empty texts and no four-quadrant layout.
    QVERIFY(m_preview->analyzerWindow()->serialNumber().isEmpty());
    QVERIFY(!m_preview->powerWindow()->isFourQuadrant());
}

void TstVtl15CwvSettingsPreview::recordingWithNormFlag()
{
    // A norm other than the default is shown first, so that the checks below can tell a replaced
    // norm from one that was left alone.
    Norm ieee;
    ieee.availability().setAvailable(Norms::NormParameters::IEEE519, true);
    m_preview->standardWindow()->setNorm(QStringLiteral("IEEE519.xml"), ieee);
    recordingPoint().general().setEn50160(true);
    // One period from the fixture's day 0 to its day 1, in nanoseconds. It is the single
    // registration counted below and the reason why the recordings tab is enabled.
    const Vtl15CmaAnalysisContex::Periods periods{
        RecordingPeriod(qint64(EventArchiveFixture::day(0).nanoseconds()),
                        qint64(EventArchiveFixture::day(1).nanoseconds()))};

    m_preview->setAnalysisContext(context(periods));
    // The archive stores no norm: the preview shows the default norm under no name, and the
    // point's events are evaluated against that norm's event settings.
    QVERIFY(!m_preview->standardWindow()->norm().isIeee519());
    QVERIFY(m_preview->standardWindow()->normName().isEmpty());
    QVERIFY(recordingPoint().event().normEvents() != nullptr);
    // Compared by value with a default-built norm, as the point holds its own shared object.
    QVERIFY(*recordingPoint().event().normEvents() == Norm().data().events());
    QTabWidget* tabs = m_preview->pointWindow()->tabWidget();
    QVERIFY(tabs->isTabEnabled(kRecordingTab));
    QCOMPARE(m_preview->pointWindow()->registrations().size(), 1);
    QCOMPARE(m_preview->pointWindow()->registrationSpan(), 3600000000000ll);
}

void TstVtl15CwvSettingsPreview::withoutArchiveNothingIsRead()
{
    QSignalSpy menu(m_preview.get(), &Vtl15CwvSettingsPreview::signalUpdateMenu);
    QTest::ignoreMessage(QtWarningMsg,
                         "no archive bound to the analysis: the settings preview stays as it was");
    // A default-built context carries no archive. The binding must then warn and return without
    // asking for a menu refresh.
    m_preview->setAnalysisContext(QSharedPointer<Vtl15CmaAnalysisContex>::create());
    QCOMPARE(menu.count(), 0);
}

VTL_TEST_MAIN(TstVtl15CwvSettingsPreview)
#include "tst_vtl15cwvsettingspreview.moc"
