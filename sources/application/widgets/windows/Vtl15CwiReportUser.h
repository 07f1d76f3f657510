#pragma once

#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15IwiReport.h"
#include "ui_Vtl15CwiReportUser.h"

#include <QtCore/QString>

#include <functional>
#include <memory>

namespace Vtl15 {

class CommandLineOptions;
class ReportsUserGeneratorGui;

// The user report window: the included range and table size of a user report, its plain-text
// preview, and save, print, copy and close around the report's generator. GUI thread.
class Vtl15CwiReportUser : public Vtl15IwiReport
{
    Q_OBJECT

public:
    enum ReportKind {
        ReportKind_Measurements = 0,
        ReportKind_Events = 1
    };
    // Preview and copy refuse tables of more cells than this; save and print do not.
    static constexpr qint64 kMaximumShownCells = 1000000;

    explicit Vtl15CwiReportUser(QWidget* parent = nullptr);
    ~Vtl15CwiReportUser() override;

    // Stores the generator and the kind, takes what the included-data box shows of the report's
    // table, fills the box and, in a scripted user report run, writes the report's text to the
    // run's result file.
    void setGenerator(const std::shared_ptr<ReportsUserGeneratorGui>& generator, int reportKind);
    std::shared_ptr<ReportsUserGeneratorGui> generator() const { return m_generator; }
    int reportKind() const { return m_reportKind; }

    QString title() const override;
    void retranslate() override;
    virtual void updateInfo();
    virtual void updateToolBar();

    // The result file of a scripted user report run; empty when the options ask for none.
    static QString resultFilePath(const CommandLineOptions& options);
    // Writes the generator's text to the result file the options name; false when none is asked
    // for or it cannot be written.
    bool writeScriptedResult(const CommandLineOptions& options);

public slots:
    void slotPreview();
    void slotSave();
    void slotPrint();
    void slotClipboard();
    void slotClose();

protected:
    // The report table's row count, as taken with the generator.
    int tableRowCount() const { return m_facts.rows; }

    Ui_Vtl15CwiReportUser m_ui{};

private:
    // Runs the action with the host sub-window disabled; nothing without a generator.
    void guarded(const std::function<void()>& action);

    std::shared_ptr<ReportsUserGeneratorGui> m_generator;
    int m_reportKind = ReportKind_Measurements;
    // What the included-data box shows of the report's table, taken once with the generator: a
    // save, print or preview reads the table on a worker thread while this thread handles its
    // events, and a language change among them only writes these again in the new language,
    // without reading the table beside the worker.
    struct TableFacts
    {
        Vtl15CmtDateTimeRange range;
        int rows = 0;
        int columns = 0;
        QString timeZone;
    };
    TableFacts m_facts;
};

} // namespace Vtl15
