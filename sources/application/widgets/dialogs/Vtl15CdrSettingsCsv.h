#pragma once

#include "ReportsModelSettingsCsv.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdrSettingsCsv.h"

class QButtonGroup;

namespace Vtl15 {

// The CSV options of the report settings page: field separator, text delimiter and the split
// of long tables into files by rows or by columns. It edits a working copy that it takes from
// the export presenter when built and whenever the report page reloads (the configuration
// window's show, Cancel and reloads); a look at another page keeps the edits. GUI thread.
class Vtl15CdrSettingsCsv : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kMinimumPerFile = 1;
    static constexpr int kMaximumPerFile = 1000000;

    explicit Vtl15CdrSettingsCsv(QWidget* parent = nullptr);
    ~Vtl15CdrSettingsCsv() override = default;

    Reports::ReportsModelSettingsCsv& csvSettings() { return m_csvSettings; }
    // Copies the seven settings into the working copy; the editors are not touched.
    void setCsvSettings(const Reports::ReportsModelSettingsCsv& settings);
    // The export presenter's settings into the working copy and every editor.
    void reloadFromPresenter();

    void retranslate() override;

public slots:
    void slotFieldSelected(int iId);
    void slotSplitSelected(bool bState);
    void slotSplitValueChanged(int iValue);
    void slotSplitColumnSelected(bool bState);
    void slotSplitColumnValueChanged(int iValue);
    void slotOtherSeparatorChanged(const QString& rSeparator);
    void slotTextDelimiterChanged(int iValue);

private:
    Reports::ReportsModelSettingsCsv m_csvSettings;
    QButtonGroup* m_separators = nullptr;
    Ui_Vtl15CdrSettingsCsv m_ui{};
};

} // namespace Vtl15
