#pragma once

#include <QtCore/QList>
#include <QtWidgets/QWizard>

#include <memory>

class QTemporaryDir;

namespace Vtl15 {
class Vtl15Cps;
} // namespace Vtl15

namespace Vtl {
namespace wizards {

class ConfigurationWizardPage;
class ConfigurationWizardSidePanel;

// The recording-settings wizard: leads through the analyzer model, a preset scenario or norm,
// the mains system, nominal frequency and voltage, probes, measurement interval, trigger and (for
// a scheduled start) the schedule, and ends on a page that sends, saves or opens the settings in
// the advanced screen. It edits the document in place after backing it up into "temp.settings"
// of a temporary folder of its own; a confirmed Cancel reads the backup back (or, where the file
// cannot serve, takes the copy kept in memory). Every other way
// out goes through accept, which shows the recording-settings screen. Modal, for one exec of its
// creator; the document is not owned and outlives the wizard. GUI thread.
class ConfigurationWizard : public QWizard
{
    Q_OBJECT

public:
    // The ids the pages receive: they are added last first.
    enum PageId {
        Page_Final = 0,
        Page_Triggering = 1,
        Page_MeasurementInterval = 2,
        Page_Probes = 3,
        Page_NominalVoltage = 4,
        Page_NominalFrequency = 5,
        Page_MainsSystem = 6,
        Page_Preset = 7,
        Page_Analyzer = 8,
        Page_Schedule = 9
    };
    // The start mode that inserts the schedule page after the triggering page.
    static constexpr int kScheduledStartMode = 3;
    static constexpr int kWidth = 920;
    static constexpr int kHeight = 700;

    explicit ConfigurationWizard(Vtl15::Vtl15Cps& document, QWidget* parent = nullptr);
    ~ConfigurationWizard() override;

    // Adds the page under the next free id with the page that follows it by default, lists it in
    // the side panel and keeps it; the page's id.
    int appendPage(const std::shared_ptr<ConfigurationWizardPage>& page, int nextId);
    // Adds a run of pages that follow each other in the given order, the last one followed by
    // nextId; the id of the first. The pages reach the wizard last first.
    template <typename Page>
    int addPages(int nextId, const std::shared_ptr<Page>& page)
    {
        return appendPage(page, nextId);
    }
    template <typename First, typename... Rest>
    int addPages(int nextId, const std::shared_ptr<First>& first,
                 const std::shared_ptr<Rest>&... rest)
    {
        const int tail = addPages(nextId, rest...);
        return appendPage(first, tail);
    }

    ConfigurationWizardSidePanel* sidePanel() const { return m_sidePanel; }
    // The wizard's own page of the id; null for an id it has not given.
    ConfigurationWizardPage* wizardPage(int id) const;
    QList<std::shared_ptr<ConfigurationWizardPage>> pages() const { return m_pages; }
    // Where the document was backed up; empty when the temporary folder could not be made.
    QString temporaryFilePath() const { return m_temporaryFilePath; }
    Vtl15::Vtl15Cps& document() const { return m_document; }

public slots:
    // Asks whether to leave (message 78); on yes restores the backup, activates the main window
    // and closes. On no the wizard stays as it is.
    void reject() override;
    // Closes and shows the recording-settings screen; nothing when the wizard is closed already
    // or its current page refuses to be left.
    void accept() override;

protected:
    // Places the wizard over the program's main window below its menu bar, which it would
    // otherwise cover when centred over the smaller window that opened it.
    void showEvent(QShowEvent* event) override;

private:
    void createPages();
    void replaceButtons();
    void currentPageChanged(int id);
    bool isScheduledStart() const;

    ConfigurationWizardSidePanel* m_sidePanel = nullptr;
    std::unique_ptr<QTemporaryDir> m_temporaryDir;
    QString m_temporaryFilePath;
    Vtl15::Vtl15Cps& m_document;
    // The document as it was backed up, for a backup that cannot be written or read back (a
    // document without a model is no settings file).
    std::unique_ptr<Vtl15::Vtl15Cps> m_snapshot;
    QList<std::shared_ptr<ConfigurationWizardPage>> m_pages;
};

} // namespace wizards
} // namespace Vtl
