#pragma once

#include "Vtl15CpaPlotGeneral.h"
#include "Vtl15CwgWidget.h"

class QTableWidget;

namespace Vtl15 {

// The "General colors" page of the colour settings: colour buttons for the measurements, events
// and waveforms styles over its own copy, which the colour settings page fills and collects. The
// form is built in the constructor. GUI thread.
class Vtl15CdfAnalysisGeneral : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = Vtl15CpaPlotGeneral::kStyleCount;

    explicit Vtl15CdfAnalysisGeneral(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisGeneral() override = default;

    void retranslate() override;
    // Puts each row's colour into its button; emits nothing.
    virtual void refresh();

    Vtl15CpaPlotGeneral& plotGeneral() { return m_plotGeneral; }
    const Vtl15CpaPlotGeneral& plotGeneral() const { return m_plotGeneral; }

public slots:
    void slotColorChanged();

private:
    Vtl15CpaPlotGeneral m_plotGeneral;
    QTableWidget* m_table = nullptr;
};

} // namespace Vtl15
