#pragma once

#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CwgWidget.h"

class QTableWidget;

namespace Vtl15 {

// The "Events colors" page of the colour settings: one colour button per event kind over its
// own copy of the event colours, which the colour settings page fills and collects. Style 27 has
// no row and passes through the copy unchanged. The form is built in the constructor. GUI thread.
class Vtl15CdfAnalysisEvents : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kRowCount = 27;

    explicit Vtl15CdfAnalysisEvents(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisEvents() override = default;

    void retranslate() override;
    // Puts each row's colour into its button; emits nothing.
    virtual void refresh();

    Vtl15CpaPlotEvent& plotEvent() { return m_plotEvent; }
    const Vtl15CpaPlotEvent& plotEvent() const { return m_plotEvent; }
    // The event style a row shows, 0 for a row without one.
    static int styleOfRow(int row);

public slots:
    void slotColorChanged();

private:
    Vtl15CpaPlotEvent m_plotEvent;
    QTableWidget* m_table = nullptr;
};

} // namespace Vtl15
