#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvAnalyzerGps;
class Vtl15CwvAnalyzerMemory;
class Vtl15CwvAnalyzerType;

// The analyzer-wide recording settings: analyzer type, memory allocation and GPS synchronisation.
// Tabs: analyzer type, memory allocation, GPS synchronisation. GUI thread.
class Vtl15CwiAnalyzerSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiAnalyzerSettings(QWidget* parent = nullptr);
    ~Vtl15CwiAnalyzerSettings() override = default;

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;

private:
    // Enables the tabs the document's analyzer model offers.
    void applyTabRules();

    Vtl15CwvAnalyzerType* m_type = nullptr;
    Vtl15CwvAnalyzerMemory* m_memory = nullptr;
    Vtl15CwvAnalyzerGps* m_gps = nullptr;
};

} // namespace Vtl15
