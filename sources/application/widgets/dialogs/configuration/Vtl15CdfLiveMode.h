#pragma once

#include "Vtl15Cpl.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfLiveMode.h"

#include <functional>

namespace Vtl15 {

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
    Vtl15CdfWaveforms* waveformsPage() const { return m_ui.waveforms; }
    Vtl15CdfTimeplot* timeplotPage() const { return m_ui.timeplot; }
    Vtl15CdfMeasurements* measurementsPage() const { return m_ui.measurements; }
    Vtl15CdfPhasor* phasorPage() const { return m_ui.phasor; }
    Vtl15CdfHarmonics* harmonicsPage() const { return m_ui.harmonics; }
    Vtl15CdfInterharmonics* interharmonicsPage() const { return m_ui.interharmonics; }

public slots:
    void slotItemActivated(QTreeWidgetItem* item);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    // No parent: the copy is no child object, so it does not count as a built form.
    Vtl15Cpl m_liveMode;
    CopySource m_copySource;
    Ui_Vtl15CdfLiveMode m_ui{};
};

} // namespace Vtl15
