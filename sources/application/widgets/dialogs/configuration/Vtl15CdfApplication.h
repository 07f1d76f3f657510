#pragma once

#include "Vtl15Cpc.h"
#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfApplication.h"

namespace Vtl15 {

// The first option page of the configuration window: owns the edited program configuration, the
// working copy that the language, default analyzer type, display and update sub-pages write into,
// and hosts those sub-pages. The form is built on the first show; until then retranslate and refresh do nothing.
// GUI thread.
class Vtl15CdfApplication : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfApplication(QWidget* parent = nullptr);
    ~Vtl15CdfApplication() override = default;

    void retranslate() override;
    // Refreshes the sub-pages (updates, language, display, default analyzer type) from the working
    // copy.
    virtual void refresh();
    // The working copy := the configuration presenter's configuration, then refresh.
    void reloadFromPresenter();

    // The edited program configuration; lives as long as the page.
    Vtl15Cpc& editedConfiguration() { return m_configuration; }

    // Null before the first show.
    Vtl15CdfLanguage* languagePage() const { return m_ui.widget_2; }
    Vtl15CdfDisplay* displayPage() const { return m_ui.widget_3; }
    Vtl15CdfUpdates* updatesPage() const { return m_ui.widget_1; }
    Vtl15CdfAnalyzer* analyzerPage() const { return m_ui.widget_4; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    Vtl15Cpc m_configuration;
    Ui_Vtl15CdfApplication m_ui{};
};

} // namespace Vtl15
