#pragma once

#include "ReportAdditionalData.h"
#include "ReportsEnergyCostThread.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CprTariffs.h"
#include "Vtl15IwiReport.h"
#include "Vtl15Status.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QString>
#include <QtCore/QVector>

#include <atomic>

class QAction;
class QFile;
class QPrinter;
class QStackedWidget;
class QTextBrowser;
class QToolBar;

namespace Vtl15 {

class RamSortingCache;
class Vtl15CdrForm;
class Vtl15CpcTariffs;
class Vtl15IeaArchiver;

// The window of the energy-cost report: runs the cost calculation of a time range under the
// configured tariffs on a worker thread, lets the user edit the report header on its description
// page, shows the report on its preview page and saves (PDF, HTML with its four pictures beside
// it, text for any other suffix), prints or copies it. Every preview, save, print or copy first
// copies the form's header data into the report presenter's standard-report header and rebuilds
// the report. GUI thread.
class Vtl15CwiReportEnergyCost : public Vtl15IwiReport
{
    Q_OBJECT

public:
    enum Page {
        Page_Preview = 0,
        Page_Description = 1
    };

    // Printable width of the printed and PDF page in layout units.
    static constexpr double kPrintLayoutWidth = 940.0;
    // Progress shown while the cost is calculated: priority and the scale of the bar.
    static constexpr uint kProgressPriority = 30;
    static constexpr uint kProgressMaximum = 100;
    // Pause between two polls of the calculation thread.
    static constexpr unsigned long kPollIntervalMs = 100;

    // The name patterns of the temporary pictures of the preview, in the system's temporary
    // folder.
    static const char kTempLogoPattern[];
    static const char kTempPlotC11Pattern[];
    static const char kTempPlotC12aPattern[];
    static const char kTempPlotC22aPattern[];

    explicit Vtl15CwiReportEnergyCost(QWidget* parent = nullptr);
    ~Vtl15CwiReportEnergyCost() override = default;

    QString title() const override;
    // Re-applies the texts; once a calculation has succeeded the report is rebuilt in the new
    // language.
    void retranslate() override;
    virtual void updateToolBar();

    // Prices the range under the tariff settings on the calculation thread while the GUI thread
    // shows progress and accepts the user's cancel; on success shows the description page with
    // the header data and builds the report. Status_IOError, with nothing started, without an
    // archive or with a range whose begin or end is unset; Status_Terminated when the user
    // cancelled; the calculation's status when it failed (the window then stays without a
    // report); Status_Ok when the report is ready. The inputs of the data (columns, unit, cache,
    // point index, selection range) go to the calculation thread as they are.
    Status calculate(const Vtl15CmtDateTimeRange& range,
                     const QSharedPointer<Vtl15IeaArchiver>& archive,
                     const Vtl15CpcTariffs& settings,
                     const QVector<Vtl15CmgValueTypeWithUnit>& columns,
                     const ReportsEnergyCostThread::UnitFunction& unit,
                     const Reports::ReportAdditionalData& header,
                     const QSharedPointer<RamSortingCache>& sortingCache, int pointIndex,
                     const Vtl15CmtDateTimeRange& selectionRange);

    bool isReady() const { return m_ready; }
    bool isRunning() const { return m_running.load(); }
    const Vtl15CprTariffs& tariffs() const { return m_tariffs; }
    QString html() const { return m_html; }
    QString text() const { return m_text; }
    int currentPage() const;
    Vtl15CdrForm* descriptionForm() const { return m_description; }
    QTextBrowser* browser() const { return m_webView; }

    // Builds the report from the tariff record and the presenter's standard-report header into
    // four new temporary pictures (kept until the program ends) and shows it.
    void buildReport();
    // Copies the form's header data into the presenter's standard-report header.
    void storeHeaderData();
    void updateActions();
    // Writes the report to the file by its suffix, compared case-sensitively: "pdf" a PDF,
    // "html" the HTML with its pictures <base name>Logo.png (only with a logo), PlotC11.png,
    // PlotC12a.png and PlotC22a.png beside it, anything else the text. False when nothing was
    // written.
    bool saveReport(const QString& path);
    // Lays the report out on the printer (940 units of printable width) and prints it.
    void printReport(QPrinter& printer) const;

public slots:
    void slotPreview();
    void slotDescription();
    void slotSave();
    void slotPrint();
    void slotClipboard();
    void progressStop();

private:
    void buildForm();
    void retranslateForm();
    Reports::ReportAdditionalData headerData() const;
    bool saveHtml(const QString& path) const;

    QString m_html;
    QString m_text;
    bool m_ready = false;
    std::atomic<bool> m_running{false};
    Vtl15CprTariffs m_tariffs;

    ReportToolBar m_bar;
    QStackedWidget* m_stackedWidget = nullptr;
    QTextBrowser* m_webView = nullptr;
    Vtl15CdrForm* m_description = nullptr;
};

} // namespace Vtl15
