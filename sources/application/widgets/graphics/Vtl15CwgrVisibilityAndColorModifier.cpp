#include "Vtl15CwgrVisibilityAndColorModifier.h"

#include "GraphicsLogging.h"
#include "Vtl15CesStyler.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImgrWaveform.h"

#include <QtCore/QDebug>
#include <QtWidgets/QHBoxLayout>

namespace Vtl15 {

namespace {

constexpr int kStripMarginPx = 2;
constexpr int kStripSpacingPx = 2;

} // namespace

Vtl15CwgrVisibilityAndColorModifier::Vtl15CwgrVisibilityAndColorModifier(QWidget* parent)
    : QFrame(parent)
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(kStripMarginPx, kStripMarginPx, kStripMarginPx, kStripMarginPx);
    m_layout->setSpacing(kStripSpacingPx);
    // Behind both sections, so the toggles keep to the left.
    m_layout->addStretch(1);
    if (Vtl15CesStyler* styler = Vtl15CesStyler::instance()) {
        styler->applyStyleSheet(this);
        styler->markChangedForPrint(this);
    }
}

Vtl15CwgrVisibilityAndColorModifier::~Vtl15CwgrVisibilityAndColorModifier()
{
    // The toggles are children and go with the frame; they must not reach the informations'
    // signals in between.
    for (auto* toggle : qAsConst(m_first))
        toggle->setWaveformInfo({});
    for (auto* toggle : qAsConst(m_second))
        toggle->setWaveformInfo({});
}

int Vtl15CwgrVisibilityAndColorModifier::sectionEnd(const Section& section) const
{
    return &section == &m_first ? m_first.size() : m_first.size() + m_second.size();
}

void Vtl15CwgrVisibilityAndColorModifier::appendToggle(
    Section& section, const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    auto* toggle = new WaveformVisibilityAndColorModifierWidget(this, info);
    m_layout->insertWidget(sectionEnd(section), toggle);
    section.append(toggle);
}

void Vtl15CwgrVisibilityAndColorModifier::removeToggle(
    WaveformVisibilityAndColorModifierWidget* toggle)
{
    m_layout->removeWidget(toggle);
    toggle->setWaveformInfo({});
    toggle->hide();
    toggle->deleteLater();
}

bool Vtl15CwgrVisibilityAndColorModifier::containsEqual(const Section& section,
                                                        const Vtl15CpcWaveformInfo& info)
{
    for (auto* toggle : section)
        if (toggle->waveformInfo() && *toggle->waveformInfo() == info)
            return true;
    return false;
}

void Vtl15CwgrVisibilityAndColorModifier::addWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    if (info && !containsEqual(m_first, *info))
        appendToggle(m_first, info);
}

void Vtl15CwgrVisibilityAndColorModifier::addExtraWaveformInfo(
    const QSharedPointer<Vtl15CpcWaveformInfo>& info)
{
    if (info && !containsEqual(m_second, *info))
        appendToggle(m_second, info);
}

bool Vtl15CwgrVisibilityAndColorModifier::syncSection(
    Section& section, const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& infos)
{
    while (section.size() > infos.size())
        removeToggle(section.takeLast());
    const int kept = section.size();
    for (int i = 0; i < kept; ++i) {
        if (section.at(i)->waveformInfo() != infos.at(i)) {
            section.at(i)->setWaveformInfo(infos.at(i));
            section.at(i)->update();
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
    for (const auto& waveform : waveforms)
        infos.append(waveform ? waveform->waveformInfo() : QSharedPointer<Vtl15CpcWaveformInfo>());
    setWaveformInfos(infos);
}

void Vtl15CwgrVisibilityAndColorModifier::updateTexts()
{
    for (auto* toggle : qAsConst(m_first))
        toggle->updateText();
    for (auto* toggle : qAsConst(m_second))
        toggle->updateText();
}

QSharedPointer<Vtl15CpcWaveformInfo>
Vtl15CwgrVisibilityAndColorModifier::waveformInfoAt(int n) const
{
    if (n < 0 || n >= m_first.size()) {
        qCDebug(lcWidgetsGraphics) << "index out of range:" << n;
        return {};
    }
    return m_first.at(n)->waveformInfo();
}

QList<WaveformVisibilityAndColorModifierWidget*>
Vtl15CwgrVisibilityAndColorModifier::toggles(int section) const
{
    return section == 0 ? m_first : section == 1 ? m_second : Section();
}

} // namespace Vtl15
