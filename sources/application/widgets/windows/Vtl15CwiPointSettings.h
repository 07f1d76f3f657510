#pragma once

#include "Vtl15IwiRecordingSettingsWindow.h"

namespace Vtl15 {

// The measurement point's basic and additional settings and, for an opened analysis, its recordings.
// The tabs' pages are the recording-configuration views; until they exist the window holds
// the tabs and applies their rules. GUI thread.
class Vtl15CwiPointSettings : public Vtl15IwiRecordingSettingsWindow
{
    Q_OBJECT

public:
    explicit Vtl15CwiPointSettings(QWidget* parent = nullptr);
    ~Vtl15CwiPointSettings() override = default;

protected:
    void applySourceType(int sourceType) override;
    void retranslateForm() override;
    void refreshPages() override;
    void storePages() override;
    void focusFirstPage() override;
    void buildForm() override;
};

} // namespace Vtl15
