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

#include <QtGui/QShowEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QSpacerItem>
#include <QtWidgets/QToolButton>

#include <list>
#include <utility>

namespace Vtl15 {

namespace {

// The import progress of an R57-family reading.
constexpr uint kProgressPriority = 1;
constexpr int kTableMinimumHeight = 400;

Vtl15Cpi& importModel()
{
    return *Vtl15CagPresenterImport::instance()->importModel();
}

Vtl15CmgAnalyzerUnit presentUnit()
{
    return Vtl15CagUnitsTransfer::instance()->presentUnit();
}

} // namespace

Vtl15CwvR57DataRetrievalScreen::Vtl15CwvR57DataRetrievalScreen(QWidget* parent)
    : Vtl15IwvDataRetrieval(parent)
{
    setupForm();
    Vtl15CesStyler::instance()->applyStyleSheet(this);
    setHelpPage(QStringLiteral("qthelp://oqt/doc/html/analysis_Chapter1.html"));
}

Vtl15CwvR57DataRetrievalScreen::~Vtl15CwvR57DataRetrievalScreen() = default;

void Vtl15CwvR57DataRetrievalScreen::setupForm()
{
    QGridLayout* inner = setupPageFrame(QStringLiteral("Vtl15CwvR57DataRetrievalScreen"));
    auto* outer = static_cast<QGridLayout*>(layout());
    m_table = new Vtl15CwgDataRetrievalScreenTableModel(this);
    m_table->setObjectName(QStringLiteral("table"));
    m_table->setMinimumHeight(kTableMinimumHeight);
    inner->addWidget(m_table, 0, 0, 1, 3);
    inner->addWidget(separator(this, "line_5"), 1, 0, 1, 3);
    m_all = new QCheckBox(this);
    m_all->setObjectName(QStringLiteral("checkBox_all"));
    m_all->setTristate(false);
    inner->addWidget(m_all, 2, 0);
    auto* allRow = new QHBoxLayout;
    allRow->setObjectName(QStringLiteral("horizontalLayout_1"));
    allRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    inner->addLayout(allRow, 2, 1, 1, 2);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 1, 0);
    outer->addWidget(separator(this, "line"), 2, 0);
    QHBoxLayout* row = listAndReadRow(m_list, m_readData);
    outer->addLayout(row, 3, 0, 2, 1);
    outer->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);
    retranslateForm();

    Vtl15CpiScreanInfoContainer& screens = importModel().screens();
    m_model.reset(new Vtl15CmstDataRetrievalScreenQTableModel);
    m_model->updateScreens(screens.records());
    m_table->setModel(m_model);

    connect(m_model.data(), &Vtl15CmstDataRetrievalScreenQTableModel::signalChangeSelected, this,
            &Vtl15CwvR57DataRetrievalScreen::slotUpdateCheckBoxes);
    connect(m_all, &QCheckBox::clicked, this, [this] { slotAllClicked(); });
    connect(m_readData, &QToolButton::clicked, this, [this] { slotReadData(); });
    connect(m_list, &QToolButton::clicked, this,
            &Vtl15CwvR57DataRetrievalScreen::slotActionAnalyze);
    connectSharedUpdates();
    connect(&screens, SIGNAL(signalDataChanged()), this, SLOT(slotUpdate()));
    connect(&screens, &Vtl15CpiScreanInfoContainer::signalScreansProgressStart, this,
            &Vtl15CwvR57DataRetrievalScreen::slotScreansProgressStart);
    connect(&screens, &Vtl15CpiScreanInfoContainer::signalScreansProgressStop, this,
            &Vtl15CwvR57DataRetrievalScreen::slotScreansProgressStop);
    connect(this, &Vtl15CwvR57DataRetrievalScreen::signalClearRegistrations, &screens,
            &Vtl15CpiScreanInfoContainer::slotClearScreans);
}

void Vtl15CwvR57DataRetrievalScreen::retranslateForm()
{
    m_all->setText(tr("Select all"));
    m_list->setText(tr("List"));
    m_readData->setText(tr("Read data"));
}

void Vtl15CwvR57DataRetrievalScreen::retranslate()
{
    retranslateForm();
    updateView();
}

void Vtl15CwvR57DataRetrievalScreen::updateView()
{
    if (!presentUnit().isValid())
        emit signalClearRegistrations();
    m_model->updateScreens(importModel().screens().records());
    m_table->show();
    // The buttons follow the list and the analyzer too, not only the marks: a list that lost
    // its rows or an analyzer that went away leaves nothing to read.
    slotUpdateCheckBoxes();
}

void Vtl15CwvR57DataRetrievalScreen::slotAllClicked()
{
    m_model->setAllSelected(m_all->isChecked());
    m_table->tableView()->viewport()->update();
}

void Vtl15CwvR57DataRetrievalScreen::slotUpdateCheckBoxes()
{
    const bool valid = presentUnit().isValid();
    m_readData->setEnabled(valid && m_model->isAnySelected());
    m_all->setChecked(valid && m_model->isAllSelected());
}

void Vtl15CwvR57DataRetrievalScreen::slotReadData()
{
    setEnabled(false);
    const Vtl15CmgAnalyzerUnit unit = presentUnit();
    if (!unit.isValid())
        return;
    clearTasks();
    Vtl15CmdDownloadScreenConfig download;
    download.appendScreens(m_model->selectedScreens());
    download.setDestinationPath(Vtl15CefTemporaryFilename::screenTempPath());
    if (!capabilitiesOf(unit.medium()))
        return;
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
