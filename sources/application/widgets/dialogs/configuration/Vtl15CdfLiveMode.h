#pragma once

#include "Vtl15Cpl.h"
#include "Vtl15CwgWidget.h"

#include <functional>

class QStackedWidget;
class QTreeWidget;
class QTreeWidgetItem;

namespace Vtl15 {

class Vtl15CdfHarmonics;
class Vtl15CdfInterharmonics;
class Vtl15CdfMeasurements;
class Vtl15CdfPhasor;
class Vtl15CdfTimeplot;
class Vtl15CdfWaveforms;

// The live-mode option page of the configuration window: a tree of the six live views
// (waveforms, time plots, measurements, phasor, harmonics, interharmonics) beside a stack of
// their pages. It owns the working copy of the live-mode settings that those pages edit; every
// reload re-reads the copy from its source (the user's configuration file unless another is
// set; the configuration window sets the live-mode presenter), and the window copies its user
// settings into the live-mode presenter on Save. The form is built on the first show; until then
// retranslate and refresh do nothing. GUI thread.
class Vtl15CdfLiveMode : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    static constexpr int kViewCount = 6;

    // Fills the working copy on a reload and when the form is built.
    using CopySource = std::function<void(Vtl15Cpl& copy)>;

    explicit Vtl15CdfLiveMode(QWidget* parent = nullptr);
    ~Vtl15CdfLiveMode() override = default;

    void retranslate() override;
    // Refreshes the view pages from the working copy (the sub-pages find it through
    // editedLiveMode).
    virtual void refresh();

    // Re-reads the working copy from its source, then refresh.
    void reload();
    // Overwrites the working copy from the source set, else with the "LiveMode" group of the
    // user's configuration file; a missing or unreadable file, or one without the group, leaves
    // the copy as it is.
    void readWorkingCopy();
    // An empty source stands for the user's configuration file.
    void setCopySource(const CopySource& source) { m_copySource = source; }

    // The edited live-mode settings; live as long as the page.
    Vtl15Cpl& liveMode() { return m_liveMode; }

    // The page widget of view index in the stack (null before the form exists).
    QWidget* viewPage(int index) const;
    Vtl15CdfWaveforms* waveformsPage() const { return m_waveforms; }
    Vtl15CdfTimeplot* timeplotPage() const { return m_timeplot; }
    Vtl15CdfMeasurements* measurementsPage() const { return m_measurements; }
    Vtl15CdfPhasor* phasorPage() const { return m_phasor; }
    Vtl15CdfHarmonics* harmonicsPage() const { return m_harmonics; }
    Vtl15CdfInterharmonics* interharmonicsPage() const { return m_interharmonics; }

public slots:
    void slotItemActivated(QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    // A view's sub-page in stack page index, under its object name.
    template <typename Page>
    Page* addViewPage(int index, const char* name);

    // No parent: the copy is no child object, so it does not count as a built form.
    Vtl15Cpl m_liveMode;
    CopySource m_copySource;
    QTreeWidget* m_tree = nullptr;
    QStackedWidget* m_stack = nullptr;
    Vtl15CdfWaveforms* m_waveforms = nullptr;
    Vtl15CdfTimeplot* m_timeplot = nullptr;
    Vtl15CdfMeasurements* m_measurements = nullptr;
    Vtl15CdfPhasor* m_phasor = nullptr;
    Vtl15CdfHarmonics* m_harmonics = nullptr;
    Vtl15CdfInterharmonics* m_interharmonics = nullptr;
};

} // namespace Vtl15
