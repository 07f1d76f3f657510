#include "Vtl15CwpTableInterharmonics.h"

#include "LivePresentation.h"
#include "LiveTableForms.h"
#include "Vtl15CesStyler.h"
#include "Vtl15Cpl.h"
#include "Vtl15CwtFreezeTableWidget.h"

#include <QtWidgets/QTableView>

namespace Vtl15 {

namespace {

constexpr int kWidthPx = 600;
constexpr int kHeightPx = 180;

} // namespace

Vtl15CwpTableInterharmonics::Vtl15CwpTableInterharmonics(QWidget* parent)
    : Vtl15Iwp(parent)
    , m_tidModel(&livePresentation().interharmonics())
    , m_interharmonicsModel(&livePresentation().interharmonics())
{
    setupForm();
    initializeModels();
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance())
        styler->applyStyleSheet(this);
}

Vtl15CwpTableInterharmonics::~Vtl15CwpTableInterharmonics()
{
    // The form's views would go after the models held here: they go first.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void Vtl15CwpTableInterharmonics::setupForm()
{
    setObjectName(QStringLiteral("Vtl15CwpTableInterharmonics"));
    resize(kWidthPx, kHeightPx);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setStyleSheet(QString());
    setWindowTitle(tr("Harmonic values"));
    const LiveHarmonicsForm form = buildLiveHarmonicsForm(this, "table_interharmonics", 0);
    m_factorTable = form.factorTable;
    m_interharmonicsTable = form.freezeTable;
}

void Vtl15CwpTableInterharmonics::initializeModels()
{
    m_factorTable->setModel(&m_tidModel);
    m_interharmonicsTable->setModel(&m_interharmonicsModel);
    m_interharmonicsTable->setFrozenColumnCount(kFrozenColumns);
}

void Vtl15CwpTableInterharmonics::retranslate() { }

} // namespace Vtl15
