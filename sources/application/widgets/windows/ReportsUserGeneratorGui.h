#pragma once

#include "ITableData.h"
#include "ReportAdditionalData.h"
#include "ReportsDataUser.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15FileDialogType.h"

#include <QtCore/QLocale>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <functional>
#include <memory>

class QMimeData;
class QPrinter;

namespace Reports {
class IHasProgress;
class HtmlReportGenerator;
class PdfReportGenerator;
class CsvReportGenerator;
class TxtReportGenerator;
} // namespace Reports

namespace Vtl15 {

class Vtl15CdrReportAdditionalData;

// Drives the user-report writers for the GUI: one writer per output form, each run on a worker
// thread while the GUI thread shows its progress and passes on the user's cancel request. Every
// operation returns once its run has finished. GUI thread.
class ReportsUserGeneratorGui : public QObject
{
    Q_OBJECT

public:
    // The program's report header dialog; null when there is none. The application installs it.
    using AdditionalDataDialogSource = std::function<Vtl15CdrReportAdditionalData*()>;
    // Shows the print dialog for the printer; true when accepted. The default is QPrintDialog.
    using PrintDialog = std::function<bool(QPrinter& printer)>;

    ReportsUserGeneratorGui(std::shared_ptr<const Reports::ITableData> htmlTable,
                            std::shared_ptr<const Reports::ITableData> textTable,
                            std::shared_ptr<const Reports::ITableData> rawTable,
                            const Reports::ReportsDataUser& user,
                            const Reports::ReportAdditionalData& additionalData,
                            const QLocale& locale, QObject* parent = nullptr);
    ~ReportsUserGeneratorGui() override;

    static void setAdditionalDataDialogSource(const AdditionalDataDialogSource& source);
    static void setPrintDialog(const PrintDialog& dialog);

    Vtl15CmtDateTimeRange timeRange() const;
    int rowCount() const;
    int columnCount() const;
    // Rows times columns, in 64 bits.
    qint64 cellCount() const;
    // "UTC", or "UTC+2" / "UTC-5.5" for a table shown in a shifted time.
    QString timeZoneText() const;

    // The report as plain text; null when it failed or was cancelled.
    QString getPreview();
    // Null when none was made.
    std::unique_ptr<QMimeData> createMime();
    bool saveCsvReport(const QString& fileName);
    bool savePdfReport(const QString& fileName);
    bool saveHtmlReport(const QString& fileName);
    bool saveTextReport(const QString& fileName);
    // Asks for a file of the dialog type and saves in the form of its suffix. The chosen path
    // when it could not be written; empty when saved, when no file was chosen or when the user
    // cancelled the save.
    QString saveReport(int fileDialogType);
    // The form a file name is saved in, by its suffix in any letter case.
    enum class SaveForm {
        Csv,
        Pdf,
        Html,
        Text
    };
    static SaveForm saveFormOf(const QString& fileName);
    bool saveAs(const QString& fileName);
    void print();
    void copyToClipboard();

    Reports::IHasProgress& csvProgress();
    Reports::IHasProgress& textProgress();

private:
    enum class Cancel {
        Connected,
        NotConnected
    };
    // Runs body on a worker thread while the progress of generator is shown.
    void run(Reports::IHasProgress& generator, int progressType, bool showCancelButton,
             Cancel cancel, const std::function<void()>& body);
    static Reports::ReportAdditionalData dialogRecord();

    std::unique_ptr<Reports::HtmlReportGenerator> m_htmlGenerator;
    std::unique_ptr<Reports::PdfReportGenerator> m_pdfGenerator;
    std::unique_ptr<Reports::CsvReportGenerator> m_csvGenerator;
    std::unique_ptr<Reports::TxtReportGenerator> m_textGenerator;
    std::shared_ptr<const Reports::ITableData> m_htmlTable;
};

} // namespace Vtl15
