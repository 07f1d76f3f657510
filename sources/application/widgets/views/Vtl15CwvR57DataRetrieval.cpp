#include "Vtl15CwvR57DataRetrieval.h"

#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmdDownloadConfig.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15CmoiLogImport.h"
#include "Vtl15CmoiPointDownload.h"
#include "Vtl15CmstDataRetrievalQTableModel.h"
#include "Vtl15CmtDateTimeRangeSet.h"
#include "Vtl15Cpi.h"
#include "Vtl15CwgDataRetrievalTableModel.h"
#include "Vtl15CwgDataRetrievalTableView.h"
#include "Vtl15IagTaskCommander.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtCore/QItemSelectionModel>
#include <QtWidgets/QToolButton>

#include <list>
#include <utility>

namespace Vtl15 {

namespace {

// The import progress of an R57-family reading.
constexpr uint kProgressPriority = 1;

Vtl15Cpi& importModel()
{
    return *Vtl15CagPresenterImport::instance()->importModel();
}

Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

} // namespace

Vtl15CwvR57DataRetrieval::Vtl15CwvR57DataRetrieval(QWidget* parent)
    : Vtl15IwvDataRetrieval(parent)
{
    usePageBackground();
    m_ui.setupUi(this);

    Vtl15CpiRegistrationsInfoContainer& recordings = importModel().registrations();
    m_model.reset(new Vtl15CmstDataRetrievalQTableModel(recordings));
    m_ui.table->setModel(m_model);

    connect(m_ui.readDataButton, &QToolButton::clicked, this, [this] { slotReadData(); });
    connect(m_ui.list, &QToolButton::clicked, this, &Vtl15CwvR57DataRetrieval::slotActionAnalyze);
    connectSharedUpdates();
    connect(&recordings, SIGNAL(signalDataChanged()), this, SLOT(slotUpdate()));
    connect(&recordings, &Vtl15CpiRegistrationsInfoContainer::signalRegistrationsProgressStart,
            this, &Vtl15CwvR57DataRetrieval::slotRegistrationsProgressStart);
    connect(&recordings, &Vtl15CpiRegistrationsInfoContainer::signalRegistrationsProgressStop, this,
            &Vtl15CwvR57DataRetrieval::slotRegistrationsProgressStop);
    connect(this, &Vtl15CwvR57DataRetrieval::signalClearRegistrations, &recordings,
            &Vtl15CpiRegistrationsInfoContainer::slotClearRegistrations);
    slotRegistrationsProgressStart();

    connect(m_ui.table, &Vtl15CwgDataRetrievalTableModel::signalSelectionNameChanged, this,
            &Vtl15CwvR57DataRetrieval::slotUpdateCheckBoxes);
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analysis_Chapter1.html"));
}

Vtl15CwvR57DataRetrieval::~Vtl15CwvR57DataRetrieval() = default;

void Vtl15CwvR57DataRetrieval::retranslate()
{
    m_ui.retranslateUi(this);
    updateView();
}

void Vtl15CwvR57DataRetrieval::updateView()
{
    if (!presentUnit().isValid())
        emit signalClearRegistrations();
    m_model.reset(new Vtl15CmstDataRetrievalQTableModel(importModel().registrations()));
    m_ui.table->setModel(m_model);
    m_ui.table->show();
    // A new list that no longer holds the chosen recording selects nothing and announces
    // nothing: "Read data" must not stay on for a recording that is gone (or an analyzer that
    // went away).
    const Vtl15CwgDataRetrievalTableView* table = m_ui.table->tableView();
    slotUpdateCheckBoxes(table->selectionModel()->hasSelection() ? table->selectedRegistration()
                                                                 : Vtl15CpiRegistrationRecord());
}

void Vtl15CwvR57DataRetrieval::slotUpdateCheckBoxes(
    const Vtl15::Vtl15CpiRegistrationRecord& selected)
{
    m_registration = selected;
    // An emptied selection leaves nothing to read: an empty record would address index 0.
    m_ui.readDataButton->setEnabled(presentUnit().isValid()
                                    && selected != Vtl15CpiRegistrationRecord());
}

void Vtl15CwvR57DataRetrieval::slotReadData()
{
    importModel().memory().setPointSelected(Vtl15CmgMeasurementPointNumber(0), true);
    // The download reads only the points marked as holding data: the chosen recording does.
    importModel().memory().setPointPresent(Vtl15CmgMeasurementPointNumber(0), true);
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!readingCapabilities(unit))
        return;
    setEnabled(false);
    clearTasks();
    // The recording is addressed by its index directory, whatever point it was recorded on.
    Vtl15CmgMeasurementPointNumber point = Vtl15CmgMeasurementPointNumber::all().value(0);
    point.setNumber(int(m_registration.indexDir()));
    point.setName(m_registration.name());
    Vtl15CmdDownloadConfig download;
    download.setPoint(point, m_registration.isStandard());
    Vtl15CmtDateTimeRangeSet everything;
    everything.add(Vtl15CmtDateTimeRange(Vtl15CmtDateTime(0), Vtl15CmtDateTime::maximum()));
    download.setDateTimeRangeSet(everything);
    download.setDestinationPath(Vtl15CefTemporaryFilename::dumpFilePath());
    std::list<Vtl15CmgTask> tasks;
    tasks.emplace_back(unit, Vtl15CmoiPointDownload(download));
    tasks.emplace_back(unit, Vtl15CmoiLogImport());
    setWaitingTasks(std::move(tasks));
    // The progress comes first: a task refused at once takes it away again.
    showImportProgress(false, kProgressPriority);
    sendNextTask();
    updateView();
}

void Vtl15CwvR57DataRetrieval::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    continueChain(task, TypeData_Registration);
}

void Vtl15CwvR57DataRetrieval::slotRegistrationsProgressStart()
{
    startListingProgress();
}

void Vtl15CwvR57DataRetrieval::slotRegistrationsProgressStop()
{
    stopListingProgress();
    // The list is complete: a pass that only added or removed entries announced nothing else.
    updateView();
}

} // namespace Vtl15
