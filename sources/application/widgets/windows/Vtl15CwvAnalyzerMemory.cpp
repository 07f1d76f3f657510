/*
 * Keeps the two views of a memory page, a selector display and an allocation editor, in step with
 * the document's memory section. An edit travels from the editor's signalChanged through
 * signalDataChanged to slotChanged, while load and store copy the shares in either direction. The
 * document holds percentages, the editor whole tenths of a percent.
 */
#include "Vtl15CwvAnalyzerMemory.h"

#include "Vtl15CesStyler.h"
#include "Vtl15CmgMeasurementPointNumber.h"
#include "Vtl15Cps.h"
#include "Vtl15CpsMemory.h"

#include <cmath>

namespace Vtl15 {

namespace {

constexpr int kPointCount = 4;

Vtl15CmgMeasurementPointNumber pointOf(int index)
{
    return Vtl15CmgMeasurementPointNumber(index);
}

} // namespace

Vtl15CwvAnalyzerMemory::Vtl15CwvAnalyzerMemory(QWidget* parent)
    : Vtl15IwvSettings(parent)
{
    m_ui.setupUi(this);
    m_selector = m_ui.selector;
    m_allocation = m_ui.memoryAllocation;

    Vtl15CesStyler::instance()->applyStyleSheet(this);
    connect(m_allocation, &Vtl15CwgMemoryAllocation::signalChanged, this,
            &Vtl15IwvSettings::signalDataChanged);
    // A change of the shares is stored at once and shown again.
    connect(this, &Vtl15IwvSettings::signalDataChanged, this,
            QOverload<>::of(&Vtl15CwvAnalyzerMemory::slotChanged));
    m_selector->setPercentages(0.0, 0.0, 0.0, 0.0);
}

Vtl15CwvAnalyzerMemory::~Vtl15CwvAnalyzerMemory() = default;

void Vtl15CwvAnalyzerMemory::retranslate()
{
    m_ui.retranslateUi(this);
}

void Vtl15CwvAnalyzerMemory::showEvent(QShowEvent* event)
{
    Vtl15IwvSettings::showEvent(event);
    setFocus(Qt::OtherFocusReason);
}

void Vtl15CwvAnalyzerMemory::blockAllocationSignals(bool block)
{
    m_allocation->blockSignals(block);
}

void Vtl15CwvAnalyzerMemory::load()
{
    Vtl15CpsMemory& memory = document().memory();
    m_selector->setPercentages(memory.size(pointOf(0)), memory.size(pointOf(1)),
                               memory.size(pointOf(2)), memory.size(pointOf(3)));
    // A signalChanged sent while the values are being filled in would run the chain from the
    // constructor and could store a half-loaded set of shares.
    blockAllocationSignals(true);
    // A share of 12.5 becomes 125, and store turns 125 back into 12.5. Finer shares are rounded:
    // 12.34 gives 123 and would be stored as 12.3.
    for (int i = 0; i < kPointCount; ++i)
        m_allocation->setValue(pointOf(i), int(std::round(memory.size(pointOf(i)) * 10.0)));
    memory.setDiskSize(qint64(m_allocation->updateTotalMemory()));
    m_allocation->refresh();
    blockAllocationSignals(false);
}

void Vtl15CwvAnalyzerMemory::store()
{
    Vtl15CpsMemory& memory = document().memory();
    for (int i = 0; i < kPointCount; ++i)
        memory.setSize(pointOf(i), m_allocation->value(pointOf(i)) / 10.0);
    memory.setDiskSize(qint64(m_allocation->updateTotalMemory()));
}

void Vtl15CwvAnalyzerMemory::updateEditable()
{
    // Hiding does not take the editor out of use: load still fills it and store still reads it.
    m_allocation->setVisible(isEditable());
}

} // namespace Vtl15
