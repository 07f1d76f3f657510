#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfReport.h"

class QModelIndex;

namespace Reports {
class ReportAdditionalData;
class ReportsModelSettingsCsv;
} // namespace Reports

namespace Vtl15 {

// The "Report settings" page of the configuration window: a tree of two items over the report
// header form of user reports and the CSV options. Its two sub-pages hold the working copies;
// the configuration window reads them through reportData and csvSettings on Save. GUI thread.
class Vtl15CdfReport : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfReport(QWidget* parent = nullptr);
    ~Vtl15CdfReport() override = default;

    // The user-report header of the report presenter into the form, the export presenter's CSV
    // settings into the CSV widget, then refresh.
    void reloadFromPresenter();
    virtual void refresh();
    void retranslate() override;

    Reports::ReportAdditionalData* reportData() const;
    Reports::ReportsModelSettingsCsv& csvSettings() const;
    Vtl15CdrForm* dataForm() const { return m_ui.widgetData; }
    Vtl15CdrSettingsCsv* csvForm() const { return m_ui.widgetCsv; }

public slots:
    void slotItemClicked(const QModelIndex& rIndex);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Ui_Vtl15CdfReport m_ui{};
};

} // namespace Vtl15
