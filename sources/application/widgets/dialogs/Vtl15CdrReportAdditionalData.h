#pragma once

#include "ReportAdditionalData.h"
#include "Vtl15CwgDialog.h"
#include "ui_Vtl15CdrReportAdditionalData.h"

namespace Vtl15 {

// The dialog in which the user enters the header data of a report or a printed plot before it
// is printed: the report data form (without its report number), OK and Cancel. The record lives
// in the form, which writes every edit into it at once; a run that ends otherwise than by OK
// puts back the record it started with, so a cancelled run changes nothing. Callers put the
// report's record in before each run and go on only after OK. One instance lives for the
// program's run (the long-lived dialogs factory). GUI thread.
class Vtl15CdrReportAdditionalData : public Vtl15CwgDialog
{
    Q_OBJECT

public:
    explicit Vtl15CdrReportAdditionalData(QWidget* parent = nullptr);
    ~Vtl15CdrReportAdditionalData() override = default;

    // The form's record; valid as long as the dialog.
    Reports::ReportAdditionalData& additionalData();
    // Copies every field into the form's record; the editors show it at the next showing.
    void setAdditionalData(const Reports::ReportAdditionalData& data);

    Vtl15CdrForm* form() const { return m_ui.widget; }
    // 1 after OK (the edits kept); 0 after Cancel or the title bar (the record as before).
    int exec() override;
    // Title, button texts and their shortcuts.
    void retranslate() override;

private:
    Ui_Vtl15CdrReportAdditionalData m_ui{};
};

} // namespace Vtl15
