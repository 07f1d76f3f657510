#include "AnalysisJourney.h"

#include "ScriptedRunWidgets.h"
#include "SimCard.h"
#include "SimRecordingCard.h"
#include "UserJourney.h"
#include "Vtl15AnalyzerKey.h"
#include "Vtl15CagUserInterface.h"
#include "Vtl15CmaHistoryProjectionTimeLine.h"
#include "Vtl15CwsAnalysis.h"
#include "Vtl15CwsMain.h"
#include "Vtl15CwvDataRetrieval.h"
#include "Vtl15CwvImportDatabaseData.h"
#include "Vtl15CwvTimelineSelector.h"
#include "VtlTest.h"

#include <QtTest/QtTest>
#include <QtWidgets/QAction>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QToolButton>

using namespace Vtl15;
using namespace Vtl15::SemiFunctionalTestingSpace;

namespace VtlTest {

bool readPointIntoAnalysis(const QString& saved, int timeoutMs)
{
    FileAnswers files;
    files.choose(saved);
    Vtl15CagUserInterface::instance()
        ->mainWindow()
        ->action(QStringLiteral("actionAnalyze"))
        ->trigger();
    Vtl15CwsAnalysis* screen = ScriptedRunWidgets::analysisScreen();
    if (!screen
        || !QTest::qWaitFor(
            [screen] { return screen->page() == Vtl15CwsAnalysis::Page_DataRetrieval; },
            kWaitTimeoutMs)) {
        qWarning("no data retrieval page");
        return false;
    }
    auto* retrieval = qobject_cast<Vtl15CwvDataRetrieval*>(screen->dataRetrieval());
    auto* read =
        retrieval ? retrieval->findChild<QToolButton*>(QStringLiteral("readDataButton")) : nullptr;
    // A simulated analyzer hands over all its points at once: it offers Read data with the point
    // boxes off.
    if (!read
        || !QTest::qWaitFor(
            [retrieval, read] {
                return retrieval->pointCheckBox(0)->isEnabled() || read->isEnabled();
            },
            kWaitTimeoutMs)) {
        qWarning("point 1 is not offered");
        return false;
    }
    if (retrieval->pointCheckBox(0)->isEnabled() && !retrieval->pointCheckBox(0)->isChecked())
        retrieval->pointCheckBox(0)->click();
    if (!read->isEnabled()) {
        qWarning("no Read data");
        return false;
    }
    read->click();
    if (!QTest::qWaitFor([screen] { return screen->page() == Vtl15CwsAnalysis::Page_Timeline; },
                         timeoutMs)) {
        qWarning("the recording did not reach the timeline");
        return false;
    }
    QString notice;
    const bool imported = importShownRecording(screen, timeoutMs, &notice);
    if (!notice.isEmpty())
        qWarning().noquote() << "the import gave notice:" << notice;
    return imported && notice.isEmpty();
}

bool importShownRecording(Vtl15CwsAnalysis* screen, int timeoutMs, QString* notice)
{
    Vtl15CwvTimelineSelector* selector = screen ? screen->timelineSelector() : nullptr;
    if (!selector
        || !QTest::qWaitFor([selector] { return bool(selector->projection()); }, kWaitTimeoutMs)) {
        qWarning("no recording on the timeline");
        return false;
    }
    selector->projection()->selectLine(0);
    selector->slotAccepted();
    const bool imported = QTest::qWaitFor(
        [&] {
            auto* dialog = screen->findChild<Vtl15CwvImportDatabaseData*>();
            if (dialog && dialog->isVisible() && clickButton(dialog, "toolButton_ok") && notice) {
                for (QLabel* label : dialog->findChildren<QLabel*>())
                    *notice += label->text();
            }
            return screen->page() == Vtl15CwsAnalysis::Page_Analysis && screen->isLoaded();
        },
        timeoutMs);
    if (!imported)
        qWarning("the imported recording did not reach the analysis");
    return imported;
}

bool putRecordedCardInReader(const JourneyProgram& program, const QString& model,
                             const QString& serial, quint16 pin, const QDate& firstDay, int days)
{
    Vtl::SimR35Identity carded;
    carded.model = model;
    carded.serialNumber = serial;
    carded.pin = pin;
    const QString card = program.cardRoot();
    // The seed of the card's own files: a fixed one writes the same card on every run.
    constexpr quint32 kCardSeed = 7;
    if (!Vtl::SimCard::generate(card, carded, kCardSeed, {}, Vtl15::defaultAnalyzerKey())
        || !Vtl::SimRecordingCard::writeDays(card, carded, Vtl15::defaultAnalyzerKey(), firstDay,
                                             days)) {
        qWarning().noquote() << "the card of" << serial << "was not written into" << card;
        return false;
    }
    return true;
}

} // namespace VtlTest
