#pragma once

#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvAnalyzerGps.h"

namespace Vtl15 {

// The GPS page of the analyzer settings: the time resynchronisation threshold in seconds and the
// resynchronisation factor in percent of the document's GPS section, each edited in a spin box
// bounded by the section's range. GUI thread.
class Vtl15CwvAnalyzerGps : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvAnalyzerGps(QWidget* parent = nullptr);
    ~Vtl15CwvAnalyzerGps() override = default;

    void retranslate() override;

protected:
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

private:
    Ui_Vtl15CwvAnalyzerGps m_ui{};
    Vtl15CwgDoubleSpinBox* m_threshold = nullptr;
    Vtl15CwgDoubleSpinBox* m_factor = nullptr;
};

} // namespace Vtl15
