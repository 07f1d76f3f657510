#pragma once

#include "Norm.h"
#include "Vtl15CwgWidget.h"
#include "Vtl15IdrStandardPreview.h"
#include "ui_Vtl15CwvStandardPreview.h"

#include <vector>

namespace Vtl15 {

class Vtl15CwvStandardBase;
class Vtl15Iwv50160;

// The read-only view of a norm: the basic, harmonics, events and additional settings in one tab
// widget, or for a norm of the GOST kind the basic, harmonics, interharmonics and events
// settings in the other. The norm page of the settings preview and the preview of the norm
// report choice dialog. Keeps its own copy of the norm. Each tab holds one norm standard page,
// read-only. Its form is the Designer form Vtl15CwvStandardPreview.ui. GUI thread.
class Vtl15CwvStandardPreview : public Vtl15CwgWidget, public Vtl15IdrStandardPreview
{
    Q_OBJECT

public:
    static constexpr int kTabHarmonics = 1;
    static constexpr int kTabEvents = 2;
    static constexpr int kTabAdditional = 3;
    static constexpr int kGostMinimumHeightPx = 650;

    explicit Vtl15CwvStandardPreview(QWidget* parent = nullptr);
    ~Vtl15CwvStandardPreview() override;

    void setNormName(const QString& name) { m_normName = name; }
    const QString& normName() const { return m_normName; }
    // Copies the norm and shows the tab widget of its kind with the tabs it offers.
    void setNorm(const Norm& norm);
    const Norm& norm() const { return m_norm; }
    // Loads the pages again from the stored norm and name.
    void reloadPages();
    // The norm pages of both tab widgets, in the order of their tabs (general ones first).
    const std::vector<Vtl15Iwv50160*>& pages() const { return m_pages; }
    // The information block of the first basic page: the averaging periods of the recording.
    void setBaseInfoVisible(bool visible);
    bool isBaseInfoVisible() const { return m_baseInfoVisible; }

    QTabWidget* generalTabs() const { return m_ui.tabWidget; }
    QTabWidget* gostTabs() const { return m_ui.tabWidget_gost; }

    // The norm report choice dialog's view of the preview.
    QWidget* widget() override { return this; }
    void setNorm(const QString& fileName, const Norm& norm) override;
    void setMicroinstallations(bool microinstallations) override;
    void refreshPages() override { reloadPages(); }
    bool isMicroinstallations() const { return m_microinstallations; }

    void retranslate() override;

    // Installs the factory through which the norm report choice dialog makes its preview.
    static void installAsChoicePreview();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Makes a norm page of the given kind inside its tab page and adds it to the tab's layout.
    template <typename Page>
    static Page* addPage(QWidget* tab, QBoxLayout* layout, const QString& name);

    ::Ui_Vtl15CwvStandardPreview m_ui{};
    QString m_normName;
    Norm m_norm;
    bool m_baseInfoVisible = false;
    bool m_microinstallations = false;
    Vtl15CwvStandardBase* m_base = nullptr;
    Vtl15CwvStandardBase* m_baseGost = nullptr;
    std::vector<Vtl15Iwv50160*> m_pages;
};

} // namespace Vtl15
