#pragma once

#include "Vtl15CmaLineMeasurementsModel.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfAnalysisMeasurements.h"

class QModelIndex;

namespace Vtl15 {

// The "Measurements colors" page of the colour settings: the colour of each quantity in the
// measurement lists, shown by a table over its own colour model; a click opens a colour dialog.
// The colour settings page fills and collects the model's colours and repaints the page; the page
// has no refresh of its own. The form is built in the constructor. GUI thread.
class Vtl15CdfAnalysisMeasurements : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalysisMeasurements(QWidget* parent = nullptr);
    ~Vtl15CdfAnalysisMeasurements() override = default;

    void retranslate() override;

    Vtl15CpaPlotMeasurement& plotMeasurement() { return m_model.measurements(); }
    const Vtl15CpaPlotMeasurement& plotMeasurement() const { return m_model.measurements(); }
    QTableView* tableView() const { return m_ui.tableView; }

public slots:
    void slotTableClicked(const QModelIndex& index);

private:
    Vtl15CmaLineMeasurementsModel m_model;
    Ui_Vtl15CdfAnalysisMeasurements m_ui{};
};

} // namespace Vtl15
