#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

class Vtl15CwvStandardBaseNew;

// The norm recording settings of the measurement point.
// One tab: the norm logging page. GUI thread.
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

private:
    Vtl15CwvStandardBaseNew* m_base = nullptr;
};

} // namespace Vtl15
