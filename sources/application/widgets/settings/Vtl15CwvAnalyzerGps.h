#pragma once

#include "Vtl15IwvSettings.h"

class QGroupBox;
class QLabel;

namespace Vtl15 {

class Vtl15CwgDoubleSpinBox;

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
    QGroupBox* m_thresholdGroup = nullptr;
    QLabel* m_thresholdLabel = nullptr;
    Vtl15CwgDoubleSpinBox* m_threshold = nullptr;
    QLabel* m_thresholdUnit = nullptr;
    QGroupBox* m_factorGroup = nullptr;
    QLabel* m_factorLabel = nullptr;
    Vtl15CwgDoubleSpinBox* m_factor = nullptr;
    QLabel* m_factorUnit = nullptr;
};

} // namespace Vtl15
