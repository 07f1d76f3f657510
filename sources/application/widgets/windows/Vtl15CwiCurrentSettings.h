#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvCurrent;

// The current recording settings of the measurement point.
// One tab: the current page. GUI thread.
class Vtl15CwiCurrentSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiCurrentSettings(QWidget* parent = nullptr);
    ~Vtl15CwiCurrentSettings() override = default;

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;

private:
    Vtl15CwvCurrent* m_current = nullptr;
};

} // namespace Vtl15
