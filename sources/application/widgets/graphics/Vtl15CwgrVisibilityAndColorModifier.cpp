/*
 * Keeps two rows of toggles in step with lists of waveform informations. The list setters end in
 * syncSection, which trims, rebinds and appends toggles, while the add methods append a single one
 * unless the section already shows an equal information. Each toggle is held by an Entry, whose
 * destruction also takes it out of the flow layout, so shrinking a section's vector is all that
 * removal needs. Both sections share one layout through their own positioners.
 */
#include "Vtl15CwgrVisibilityAndColorModifier.h"

#include "FlowLayout.h"
#include "FlowLayoutPositioner.h"
#include "GraphicsLogging.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QDebug>

namespace Vtl15 {

namespace {

constexpr int kStripMarginPx = 2;
constexpr int kStripSpacingPx = 2;

} // namespace

Vtl15CwgrVisibilityAndColorModifier::Entry::Entry(
    WaveformVisibilityAndColorModifierWidget* toggle,
    const std::shared_ptr<Vtl::FlowLayoutPositioner>& positioner)
    : m_toggle(toggle)
    , m_positioner(positioner)
{
}

Vtl15CwgrVisibilityAndColorModifier::Entry::~Entry()
{
    // The QPointer is null when the toggle has already been deleted by other means; nothing is
    // left to undo then.
    if (!m_toggle)
        return;
    // In a Section the entries are declared after the positioner and so destroyed before it, which
    // is why the lock still succeeds while the strip is torn down.
    if (const auto positioner = m_positioner.lock())
        positioner->removeWidget(m_toggle);
    // Until it is deleted the toggle must neither show at its old place nor follow its
    // information.
    m_toggle->setWaveformInfo({});
    m_toggle->hide();
    // Deletion waits for the event loop, so a toggle whose own signal led to its removal is not
    // destroyed while its code runs. If the strip itself is going, QWidget deletes the toggle as
    // its child and the pending deletion lapses.
    m_toggle->deleteLater();
}

Vtl15CwgrVisibilityAndColorModifier::Vtl15CwgrVisibilityAndColorModifier(QWidget* parent)
    : QFrame(parent)
{
    m_layout =
        std::make_shared<Vtl::FlowLayout>(this, kStripMarginPx, kStripSpacingPx, kStripSpacingPx);
    // Created before the first section's positioner, which takes it as an argument.
    m_second.positioner = std::make_shared<Vtl::FlowLayoutPositioner>(m_layout);
    m_first.positioner = std::make_shared<Vtl::FlowLayoutPositioner>(m_layout, m_second.positioner);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance()) {
        styler->applyStyleSheet(this);
        styler->markChangedForPrint(this);
    }
}

// The members go in the order of the entries, the sections and the layout; the layout is thus
// gone before the frame would delete it.
Vtl15CwgrVisibilityAndColorModifier::~Vtl15CwgrVisibilityAndColorModifier() = default;

void Vtl15CwgrVisibilityAndColorModifier::appendToggle(
    Section& section, const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    auto* toggle = new WaveformVisibilityAndColorModifierWidget(this, info);
    // The toggle is appended to the positioner and to the entries alike, which keeps the vector in
    // layout order.
    section.positioner->addWidget(toggle);
    section.entries.push_back(std::make_unique<Entry>(toggle, section.positioner));
}

bool Vtl15CwgrVisibilityAndColorModifier::containsEqual(const Section& section,
                                                        const Vtl15CpcWaveformInfo& info)
{
    for (const auto& entry : section.entries) {
        const auto bound = entry->toggle()->waveformInfo();
        // Compares contents, not pointers. A toggle bound to no information matches nothing.
        if (bound && *bound == info)
            return true;
    }
    return false;
}

void Vtl15CwgrVisibilityAndColorModifier::addWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    // Only this section is searched, so an information shown in the second section can still be
    // added to the first.
    if (info && !containsEqual(m_first, *info))
        appendToggle(m_first, info);
}

void Vtl15CwgrVisibilityAndColorModifier::addExtraWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    if (info && !containsEqual(m_second, *info))
        appendToggle(m_second, info);
}

// Returns true only when toggles were added. With 5 entries and 3 informations, the last two
// entries go, three are checked and the result is false; with 2 entries and 4 informations, two
// are checked, two appended and the result is true.
bool Vtl15CwgrVisibilityAndColorModifier::syncSection(
    Section& section, const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos)
{
    if (int(section.entries.size()) > infos.size())
        section.entries.resize(std::size_t(infos.size()));
    const int kept = int(section.entries.size());
    for (int i = 0; i < kept; ++i) {
        WaveformVisibilityAndColorModifierWidget* toggle =
            section.entries[std::size_t(i)]->toggle();
        // Compares pointers, unlike containsEqual: an equal but different object still has to be
        // bound, so that the toggle works on the very object in the list.
        if (toggle->waveformInfo() != infos.at(i)) {
            toggle->setWaveformInfo(infos.at(i));
            toggle->update();
        }
    }
    for (int i = kept; i < infos.size(); ++i)
        appendToggle(section, infos.at(i));
    return infos.size() > kept;
}

void Vtl15CwgrVisibilityAndColorModifier::setWaveformInfos(
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos)
{
    syncSection(m_first, infos);
}

void Vtl15CwgrVisibilityAndColorModifier::setExtraWaveformInfos(
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos)
{
    syncSection(m_second, infos);
}

void Vtl15CwgrVisibilityAndColorModifier::setWaveforms(
    const std::vector<std::shared_ptr<Vtl15ImgrWaveform>>& waveforms)
{
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> infos;
    infos.reserve(int(waveforms.size()));
    // A null waveform gets a null information instead of being skipped, so that toggle i keeps
    // belonging to waveform i.
    for (const auto& waveform : waveforms)
        infos.append(waveform ? waveform->waveformInfo() : QSharedPointer<Vtl15CpcWaveformInfo>());
    setWaveformInfos(infos);
}

void Vtl15CwgrVisibilityAndColorModifier::updateTexts()
{
    for (const Section* section : {&m_first, &m_second})
        for (const auto& entry : section->entries)
            entry->toggle()->updateText();
}

QSharedPointer<Vtl15CpcWaveformInfo>
Vtl15CwgrVisibilityAndColorModifier::waveformInfoAt(int n) const
{
    if (n < 0 || n >= count()) {
        qCDebug(lcWidgetsGraphics) << "index out of range:" << n;
        return {};
    }
    return m_first.entries[std::size_t(n)]->toggle()->waveformInfo();
}

QList<WaveformVisibilityAndColorModifierWidget*>
Vtl15CwgrVisibilityAndColorModifier::toggles(int section) const
{
    QList<WaveformVisibilityAndColorModifierWidget*> toggles;
    // Any other section number gives an empty list.
    if (section != 0 && section != 1)
        return toggles;
    for (const auto& entry : (section == 0 ? m_first : m_second).entries)
        toggles.append(entry->toggle());
    return toggles;
}

} // namespace Vtl15
