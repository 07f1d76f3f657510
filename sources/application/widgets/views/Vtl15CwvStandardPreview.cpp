#include "Vtl15CwvStandardPreview.h"

#include "Vtl15CwvStandardAdditional.h"
#include "Vtl15CwvStandardBase.h"
#include "Vtl15CwvStandardEvents.h"
#include "Vtl15CwvStandardHarmonics.h"
#include "Vtl15CwvStandardInterharmonics.h"

#include <QBoxLayout>

namespace Vtl15 {

template <typename Page>
Page* Vtl15CwvStandardPreview::addPage(QWidget* tab, QBoxLayout* layout, const QString& name)
{
    auto* page = new Page(tab);
    page->setObjectName(name);
    layout->addWidget(page);
    return page;
}

Vtl15CwvStandardPreview::Vtl15CwvStandardPreview(QWidget* parent)
    : Vtl15CwgWidget(parent)
{
    m_ui.setupUi(this);
    // Each norm page is made in its tab, where it stays: a page made apart and then moved into
    // the tab would have its whole tree styled again under the application's style sheet.
    m_base = addPage<Vtl15CwvStandardBase>(m_ui.basic_settings, m_ui.layout_basic_settings,
                                           QStringLiteral("base"));
    auto* harmonics = addPage<Vtl15CwvStandardHarmonics>(
        m_ui.harmonics_settings, m_ui.layout_harmonics_settings, QStringLiteral("harmonics"));
    auto* events = addPage<Vtl15CwvStandardEvents>(
        m_ui.events_settings, m_ui.layout_events_settings, QStringLiteral("events"));
    auto* additional = addPage<Vtl15CwvStandardAdditional>(
        m_ui.additional_settings, m_ui.verticalLayout_6, QStringLiteral("additional"));
    m_baseGost = addPage<Vtl15CwvStandardBase>(
        m_ui.basic_settings_gost, m_ui.layout_basic_settings_3, QStringLiteral("base_gost"));
    auto* harmonicsGost = addPage<Vtl15CwvStandardHarmonics>(m_ui.harmonics_settings_gost,
                                                             m_ui.layout_harmonics_settings_3,
                                                             QStringLiteral("harmonics_gost"));
    auto* interharmonicsGost = addPage<Vtl15CwvStandardInterharmonics>(
        m_ui.interharmonics_settings_gost, m_ui.layout_events_settings_3,
        QStringLiteral("interharmonics_gost"));
    auto* eventsGost = addPage<Vtl15CwvStandardEvents>(
        m_ui.events_settings_gost, m_ui.verticalLayout_8, QStringLiteral("events_gost"));
    // Pages made after the form join the end of the focus chain: the GOST tab widget and its
    // scroll buttons go back after the last field of the general pages, where the form had them.
    QWidget* lastGost = m_ui.tabWidget_gost;
    while (m_ui.tabWidget_gost->isAncestorOf(lastGost->nextInFocusChain()))
        lastGost = lastGost->nextInFocusChain();
    QWidget* lastGeneral = lastGost;
    while (m_ui.tabWidget->isAncestorOf(lastGeneral->nextInFocusChain()))
        lastGeneral = lastGeneral->nextInFocusChain();
    if (lastGeneral != lastGost) {
        QWidget* previous = lastGeneral;
        QWidget* moved = m_ui.tabWidget_gost;
        while (true) {
            QWidget* next = moved->nextInFocusChain();
            const bool last = moved == lastGost;
            setTabOrder(previous, moved);
            if (last)
                break;
            previous = moved;
            moved = next;
        }
    }
    // The norm pages in the order of their tabs, general ones first; all of them read-only.
    m_pages = {m_base,        harmonics,          events,    additional, m_baseGost,
               harmonicsGost, interharmonicsGost, eventsGost};
    for (Vtl15Iwv50160* page : m_pages)
        page->setEditable(false);
    // The basic pages scroll within themselves: they fill their tabs rather than stand as
    // small boxes in them.
    for (QWidget* page : {static_cast<QWidget*>(m_base), static_cast<QWidget*>(m_baseGost)})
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
