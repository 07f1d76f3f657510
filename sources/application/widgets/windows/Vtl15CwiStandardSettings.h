#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

// The norm recording settings of the measurement point.
// The tabs' pages are the recording-configuration views; until they exist the window holds
// the tabs and applies their rules. GUI thread.
class Vtl15CwiStandardSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiStandardSettings(QWidget* parent = nullptr);
    ~Vtl15CwiStandardSettings() override = default;

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;
};

} // namespace Vtl15
