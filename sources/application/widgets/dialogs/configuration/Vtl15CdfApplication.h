#pragma once

#include "Vtl15Cpc.h"
#include "Vtl15CwgWidget.h"

class QGroupBox;

namespace Vtl15 {

class Vtl15CdfAnalyzer;
class Vtl15CdfDisplay;
class Vtl15CdfLanguage;
class Vtl15CdfUpdates;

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

    Vtl15CdfLanguage* languagePage() const { return m_language; }
    Vtl15CdfDisplay* displayPage() const { return m_display; }
    Vtl15CdfUpdates* updatesPage() const { return m_updates; }
    Vtl15CdfAnalyzer* analyzerPage() const { return m_analyzer; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();

    Vtl15Cpc m_configuration;
    Vtl15CdfLanguage* m_language = nullptr;
    Vtl15CdfDisplay* m_display = nullptr;
    Vtl15CdfUpdates* m_updates = nullptr;
    Vtl15CdfAnalyzer* m_analyzer = nullptr;
    QGroupBox* m_analyzerBox = nullptr;
    QGroupBox* m_displayBox = nullptr;
    QGroupBox* m_updateBox = nullptr;
};

} // namespace Vtl15
