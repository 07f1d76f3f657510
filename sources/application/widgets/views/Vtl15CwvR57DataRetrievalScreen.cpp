/*
 * Lists the screenshots of the present analyzer with a mark each and reads the marked ones to a
 * temporary path. The import model's screen container supplies the records; updateView() passes
 * them to the table model, whose mark changes come back through slotUpdateCheckBoxes() to set the
 * read button and the select-all box. slotReadData() queues one download task and starts it, and
 * slotTaskCompleted() leaves the rest of the chain to the base class. The container's stop signal
 * refreshes the table once a listing has ended.
 */
#include "Vtl15CwvR57DataRetrievalScreen.h"

#include "Vtl15CagPresenterImport.h"
#include "Vtl15CagUnitsTransfer.h"
#include "Vtl15CefTemporaryFilename.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CmdDownloadScreenConfig.h"
#include "Vtl15CmoiScreenDownload.h"
#include "Vtl15CmstDataRetrievalScreenQTableModel.h"
#include "Vtl15Cpi.h"
#include "Vtl15CwgDataRetrievalScreenTableModel.h"
#include "Vtl15CwgDataRetrievalScreenTableView.h"
#include "Vtl15IagTaskCommander.h"
#include "Vtl15ImtcCapabilities.h"

#include <QtWidgets/QCheckBox>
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

// Asked anew at each call, so a page refresh sees an analyzer that has come or gone since the last
// one.
Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

} // namespace

Vtl15CwvR57DataRetrievalScreen::Vtl15CwvR57DataRetrievalScreen(QWidget* parent)
    : Vtl15IwvDataRetrieval(parent)
{
    usePageBackground();
    m_ui.setupUi(this);

    Vtl15CpiScreanInfoContainer& screens = importModel().screens();
    // This one model serves the page for its whole life and is refilled by updateScreens(). A
    // replaced model would need the signalChangeSelected connection below made again.
    m_model.reset(new Vtl15CmstDataRetrievalScreenQTableModel);
    m_model->updateScreens(screens.records());
    m_ui.table->setModel(m_model);

    connect(m_model.data(), &Vtl15CmstDataRetrievalScreenQTableModel::signalChangeSelected, this,
            &Vtl15CwvR57DataRetrievalScreen::slotUpdateCheckBoxes);
    // The box is followed by clicked and not by toggled: setChecked() in slotUpdateCheckBoxes()
    // emits only toggled, so a box unticked by the program does not come back as a request to
    // unmark every row.
    connect(m_ui.checkBox_all, &QCheckBox::clicked, this, [this] { slotAllClicked(); });
    connect(m_ui.readDataButton, &QToolButton::clicked, this, [this] { slotReadData(); });
    connect(m_ui.list, &QToolButton::clicked, this,
            &Vtl15CwvR57DataRetrievalScreen::slotActionAnalyze);
    connectSharedUpdates();
    connect(&screens, SIGNAL(signalDataChanged()), this, SLOT(slotUpdate()));
    connect(&screens, &Vtl15CpiScreanInfoContainer::signalScreansProgressStart, this,
            &Vtl15CwvR57DataRetrievalScreen::slotScreansProgressStart);
    connect(&screens, &Vtl15CpiScreanInfoContainer::signalScreansProgressStop, this,
            &Vtl15CwvR57DataRetrievalScreen::slotScreansProgressStop);
    connect(this, &Vtl15CwvR57DataRetrievalScreen::signalClearRegistrations, &screens,
            &Vtl15CpiScreanInfoContainer::slotClearScreans);

    Vtl15CesStyler::instance()->applyStyleSheet(this);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analysis_Chapter1.html"));
}

Vtl15CwvR57DataRetrievalScreen::~Vtl15CwvR57DataRetrievalScreen() = default;

void Vtl15CwvR57DataRetrievalScreen::retranslate()
{
    m_ui.retranslateUi(this);
    updateView();
}

void Vtl15CwvR57DataRetrievalScreen::updateView()
{
    // The clearing is requested before the records are fetched, so that the table is filled from
    // the list as it stands afterwards.
    if (!presentUnit().isValid())
        emit signalClearRegistrations();
    m_model->updateScreens(importModel().screens().records());
    m_ui.table->show();
    // The buttons follow the list and the analyzer too, not only the marks: a list that lost
    // its rows or an analyzer that went away leaves nothing to read.
    slotUpdateCheckBoxes();
}

void Vtl15CwvR57DataRetrievalScreen::slotAllClicked()
{
    // The box has already changed its state when clicked arrives, so isChecked() is the state the
    // user wants for all rows.
    m_model->setAllSelected(m_ui.checkBox_all->isChecked());
    m_ui.table->tableView()->viewport()->update();
}

void Vtl15CwvR57DataRetrievalScreen::slotUpdateCheckBoxes()
{
    // Without a valid analyzer both controls go off whatever the marks say. With one, two marks
    // out of three rows turn the button on and leave the box unticked; the third mark ticks it.
    const bool valid = presentUnit().isValid();
    m_ui.readDataButton->setEnabled(valid && m_model->isAnySelected());
    m_ui.checkBox_all->setChecked(valid && m_model->isAllSelected());
}

void Vtl15CwvR57DataRetrievalScreen::slotReadData()
{
    // Taken once, so that the capability check and the queued task concern the same analyzer.
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!readingCapabilities(unit))
        return;
    // The page is disabled before the queue is built, so a second click cannot start another
    // reading over this one.
    setEnabled(false);
    clearTasks();
    Vtl15CmdDownloadScreenConfig download;
    // The marks are collected here, ahead of the updateView() at the end, which hands the table
    // model its records again.
    download.appendScreens(m_model->selectedScreens());
    download.setDestinationPath(Vtl15CefTemporaryFilename::screenTempPath());
    std::list<Vtl15CmgTask> tasks;
    tasks.emplace_back(unit, Vtl15CmoiScreenDownload(download));
    setWaitingTasks(std::move(tasks));
    // The progress comes first: a task refused at once takes it away again.
    showImportProgress(false, kProgressPriority);
    sendNextTask();
    updateView();
}

void Vtl15CwvR57DataRetrievalScreen::slotTaskCompleted(Vtl15::Vtl15CmgTask task)
{
    continueChain(task, TypeData_Screens);
}

void Vtl15CwvR57DataRetrievalScreen::slotScreansProgressStart()
{
    startListingProgress();
}

void Vtl15CwvR57DataRetrievalScreen::slotScreansProgressStop()
{
    stopListingProgress();
    // The list is complete: a pass that only added or removed entries announced nothing else.
    updateView();
}

} // namespace Vtl15
