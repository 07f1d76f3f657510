#pragma once

#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvAnalyzerMemory.h"

namespace Vtl15 {

// The recording-configuration page that shares the analyzer's memory card among the four
// measurement points: a pie of the shares and the free rest and, where the settings are
// editable, the share of each point in tenths of a percent; the shares and the card size go into
// the document's memory section. GUI thread.
class Vtl15CwvAnalyzerMemory : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvAnalyzerMemory(QWidget* parent = nullptr);
    ~Vtl15CwvAnalyzerMemory() override;

    void retranslate() override;
    Vtl15CwgSelector5Widget* selector() const { return m_selector; }
    Vtl15CwgMemoryAllocation* memoryAllocation() const { return m_allocation; }

protected:
    void showEvent(QShowEvent* event) override;
    void store() override;
    void populate() override { }
    void load() override;
    void updateEditable() override;
    virtual void blockAllocationSignals(bool block);

private:
    Ui_Vtl15CwvAnalyzerMemory m_ui{};
    Vtl15CwgSelector5Widget* m_selector = nullptr;
    Vtl15CwgMemoryAllocation* m_allocation = nullptr;
};

} // namespace Vtl15
