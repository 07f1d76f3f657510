#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

// The analyzer-wide recording settings: analyzer type, memory allocation and GPS synchronisation.
// The tabs' pages are the recording-configuration views; until they exist the window holds
// the tabs and applies their rules. GUI thread.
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
};

} // namespace Vtl15
