#include "Vtl15CwpTableHarmonics.h"

#include "LivePresentation.h"
#include "LiveTableForms.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwgHtmlHeaderView.h"
#include "Vtl15CwtFreezeTableWidget.h"

#include <QtWidgets/QHeaderView>
#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 600;
constexpr int kHeightPx = 200;
constexpr int kMaximumHeightPx = 233;

} // namespace

Vtl15CwpTableHarmonics::Vtl15CwpTableHarmonics(QWidget* parent)
    : Vtl15Iwp(parent)
    , m_thdModel(&livePresentation().harmonics())
    , m_harmonicsModel(&livePresentation().harmonics())
{
    m_headerView = new Vtl15CwgHtmlHeaderView(Qt::Vertical, this);
    setupForm();
    initializeModels();
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
}

Vtl15CwpTableHarmonics::~Vtl15CwpTableHarmonics()
{
    // The form's views would go after the models held here: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Vtl15CwpTableHarmonics::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CwpTableHarmonics"));
    resize(kWidthPx, kHeightPx);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QString());
    setWindowTitle(tr("Harmonic values"));
    const LiveHarmonicsForm form =
        buildLiveHarmonicsForm(this, "table_harmonics", kMaximumHeightPx);
    m_factorTable = form.factorTable;
    m_harmonicsTable = form.freezeTable;
}

void Vtl15CwpTableHarmonics::initializeModels()
{
    m_factorTable->setModel(&m_thdModel);
    m_harmonicsTable->setModel(&m_harmonicsModel);
    m_harmonicsTable->setFrozenColumnCount(kHeldFrozenColumns);
    // The row sizes of the form go with the header that replaces its own.
    const QHeaderView* formHeader = m_harmonicsTable->verticalHeader();
    m_headerView->setMinimumSectionSize(formHeader->minimumSectionSize());
    m_headerView->setDefaultSectionSize(formHeader->defaultSectionSize());
    m_harmonicsTable->setVerticalHeader(m_headerView);
}

void Vtl15CwpTableHarmonics::holdFirstHarmonic(bool hold)
{
    if (m_harmonicsTable)
        m_harmonicsTable->setFrozenColumnCount(hold ? kHeldFrozenColumns : kFrozenColumns);
}

void Vtl15CwpTableHarmonics::retranslate() { }

} // namespace Vtl15
