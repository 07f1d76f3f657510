#include "Vtl15CwvStandardPreview.h"

#include "Vtl15CwvStandardBase.h"

namespace Vtl15 {

Vtl15CwvStandardPreview::Vtl15CwvStandardPreview(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // The norm pages in the order of their tabs, general ones first; all of them read-only.
    m_pages = {m_ui.base,
               m_ui.harmonics,
               m_ui.events,
               m_ui.additional,
               m_ui.base_gost,
               m_ui.harmonics_gost,
               m_ui.interharmonics_gost,
               m_ui.events_gost};
    for (Vtl15Iwv50160* page : m_pages)
        page->setEditable(false);
    // The basic pages scroll within themselves: they fill their tabs rather than stand as
    // small boxes in them.
    for (QWidget* page : {static_cast<QWidget*>(m_ui.base), static_cast<QWidget*>(m_ui.base_gost)})
        page->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    retranslate();
    setNorm(m_norm);
}

Vtl15CwvStandardPreview::~Vtl15CwvStandardPreview() = default;

void Vtl15CwvStandardPreview::setNorm(const Norm& norm)
{
    if (&norm != &m_norm)
        m_norm.setData(norm);
    const bool gost = m_norm.isGost();
    m_ui.tabWidget->setVisible(!gost);
    m_ui.tabWidget_gost->setVisible(gost);
    m_ui.tabWidget->setTabEnabled(kTabHarmonics, !m_norm.isNec22087());
    const bool eventsOffered =
        !m_norm.isNec22087() && !m_norm.isEcuadorian() && !m_norm.isIeee519();
    m_ui.tabWidget->setTabEnabled(kTabEvents, eventsOffered);
    m_ui.tabWidget->setTabEnabled(kTabAdditional, eventsOffered);
    if (gost)
        setMinimumHeight(kGostMinimumHeightPx);
}

void Vtl15CwvStandardPreview::setNorm(const QString& fileName, const Norm& norm)
{
    setNormName(fileName);
    setNorm(norm);
}

void Vtl15CwvStandardPreview::setBaseInfoVisible(bool visible)
{
    m_baseInfoVisible = visible;
    if (auto* base = m_ui.tabWidget->findChild<Vtl15CwvStandardBase*>(QStringLiteral("base")))
        base->setAveragingVisible(visible);
}

void Vtl15CwvStandardPreview::setMicroinstallations(bool microinstallations)
{
    m_microinstallations = microinstallations;
}

void Vtl15CwvStandardPreview::reloadPages()
{
    // The basic pages first take the norm's title from its name; the others only the norm.
    for (Vtl15Iwv50160* page : m_pages) {
        page->showNormTitle(m_normName, m_norm);
        page->reload(m_norm);
    }
}

void Vtl15CwvStandardPreview::retranslate()
{
    if (!m_ui.tabWidget)
        return;
    m_ui.retranslateUi(this);
    reloadPages();
}

void Vtl15CwvStandardPreview::showEvent(QShowEvent* event)
{
    Vtl15CwgWidget::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvStandardPreview::installAsChoicePreview()
{
    Vtl15IdrStandardPreview::setFactory([](QWidget* parent) -> Vtl15IdrStandardPreview* {
        return new Vtl15CwvStandardPreview(parent);
    });
}

} // namespace Vtl15
