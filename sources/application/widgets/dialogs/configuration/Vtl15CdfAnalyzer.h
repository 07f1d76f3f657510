#pragma once

#include "Vtl15CwgWidget.h"
#include "ui_Vtl15CdfAnalyzer.h"

namespace Vtl15 {

class Vtl15CpcAnalyzer;

// The default analyzer type sub-page of the application options: one entry per listed analyzer
// model (picture and module identifier, in the module factory's order); the chosen model's
// identifier goes at once into the analyzer type of the configuration window's working copy,
// found anew each time (editedConfiguration). Without a working copy the choice only moves.
// GUI thread.
class Vtl15CdfAnalyzer : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15CdfAnalyzer(QWidget* parent = nullptr);
    ~Vtl15CdfAnalyzer() override = default;

    void retranslate() override;
    // Selects the entry of the working copy's analyzer type; a type that names no listed model
    // leaves the selection as it is.
    virtual void refresh();

    Vtl15CwgComboBox* comboBox() const { return m_combo; }

public slots:
    void slotAnalyzerChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // The analyzer group of the working copy; null (and a debug line) without one.
    static Vtl15CpcAnalyzer* editedAnalyzer();

    Ui_Vtl15CdfAnalyzer m_ui{};
    Vtl15CwgComboBox* m_combo = nullptr;
};

} // namespace Vtl15
