#pragma once

#include "Vtl15Iws.h"
#include "Vtl15IwvDataRetrieval.h"
#include "ui_Vtl15CwsAnalysis.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

class QCloseEvent;

namespace Vtl15 {

class Vtl15CwvAnalysis;
class Vtl15CwvImportVtl10;
class Vtl15CwvTimelineSelector;

// The analysis screen: the one place where recorded data enter the analysis. It shows one page
// at a time, owns it and deletes it when it leaves the page: 1 data retrieval, 2 timeline
// selector, 3 analysis window, 4 the conversion of an earlier-generation analysis file. The
// import of the timeline selector and the conversion end in the temporary analysis archive,
// which the analysis window then opens. GUI thread; created by the user-interface controller
// with the main window as parent.
class Vtl15CwsAnalysis : public Vtl15Iws
{
    Q_OBJECT

public:
    enum Page {
        Page_None = 0,
        Page_DataRetrieval = 1,
        Page_Timeline = 2,
        Page_Analysis = 3,
        Page_ImportVtl10 = 4
    };

    explicit Vtl15CwsAnalysis(QWidget* parent = nullptr);
    ~Vtl15CwsAnalysis() override;

    // False when the current page refuses to be left or the page cannot be made here.
    bool setPage(int page);
    bool openTimeline(const QString& file);
    bool openAnalysis(const QString& file);
    // Converts an earlier-generation analysis file into the temporary analysis archive on page 4.
    bool importVtl10File(const QString& file);
    bool summarize(const QString& file);
    // Page 1; when it cannot be made the screen deletes itself.
    void startDataRetrieval();
    void save(bool saveAs);

    int page() const { return m_page; }
    bool isLoaded() const { return m_loaded; }
    bool isAnalysisPage() const { return m_page == Page_Timeline || m_page == Page_Analysis; }
    // On the analysis window: its save question for a modified analysis.
    bool canLeavePage();
    bool isReportIdle() const;
    qint64 timeShift() const;
    int timeZone() const;
    void removeViews();

    // The page object of page 1, null on the other pages.
    Vtl15IwvDataRetrieval* dataRetrieval() const { return m_dataRetrieval; }
    // The page object of page 2, null on the other pages.
    Vtl15CwvTimelineSelector* timelineSelector() const { return m_timelineSelector; }
    // The page object of page 3, null on the other pages.
    Vtl15CwvAnalysis* analysis() const { return m_analysis; }
    // The page object of page 4, null on the other pages.
    Vtl15CwvImportVtl10* importView() const { return m_importView; }

    void retranslate() override;

signals:
    void signalPageChanged();

public slots:
    void slotDataRetrievalAccepted(Vtl15::Vtl15IwvDataRetrieval::TypeData eTypeData);
    void slotTimelineAccepted();
    void slotImportVtl10Accepted();
    void slotUpdateWindowTitle();
    void slotTimelineAcceptedSummarize();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void closePlotAndReportWindows();
    // The file, data-mode, configuration and unsaved-change parts of the title on page 3.
    QStringList analysisTitleParts() const;
    // The data retrieval view for the present unit's model; null when none can be made.
    Vtl15IwvDataRetrieval* makeDataRetrieval();
    // Copies the downloaded screenshots into a folder the user chooses; the temporary copies
    // are removed.
    // Copies the downloaded screenshots into a chosen folder; one that could not be copied stays
    // in the temporary folder and is named in a notice.
    void keepScreenshots();
    void showScreenshotsNotSaved(const QString& folder, const QStringList& names);

    int m_page = Page_None;
    Vtl15IwvDataRetrieval* m_dataRetrieval = nullptr;
    Vtl15CwvTimelineSelector* m_timelineSelector = nullptr;
    Vtl15CwvAnalysis* m_analysis = nullptr;
    Vtl15CwvImportVtl10* m_importView = nullptr;
    bool m_loaded = false;
    // The placeholder "widget" goes with the first page.
    Ui_Vtl15CwsAnalysis m_ui{};
    // Set just before the screen deletes itself, so that its own close asks nothing.
    bool m_closing = false;
};

} // namespace Vtl15
