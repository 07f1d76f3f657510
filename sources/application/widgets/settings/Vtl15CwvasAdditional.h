#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Iwvas.h"
#include "ui_Vtl15CwvasAdditional.h"

namespace Vtl15 {

// The additional-settings page of the analyzer-settings screen: the language of the analyzer's
// own display and its heater, each sent to the connected analyzer as soon as the user changes
// it. The screen enables the two groups from the connected model's capabilities. Its form is
// the Designer form Vtl15CwvasAdditional.ui; the languages of the list come from the page's table.
// GUI thread.
class Vtl15CwvasAdditional : public Vtl15Iwvas
{
    Q_OBJECT

public:
    // Analyzer-settings key of the heater.
    static constexpr int kHeaterKey = 4;
    // The identifier written when the combo's index has no row.
    static constexpr int kFallbackLanguage = 224;

    explicit Vtl15CwvasAdditional(QWidget* parent = nullptr);
    ~Vtl15CwvasAdditional() override = default;

    // The analyzer's language identifiers and their combo indexes, in combo order.
    static const Vtl15CmgMap<int, quint8>& analyzerLanguageToIndex();

    void setLanguageSupported(bool supported);
    void setSettingsSupported(bool supported);

    void retranslate() override;
    void onTaskCompleted(const Vtl15CmgTask& task) override;
    void onConnectionChanged(bool connected) override;

public slots:
    void slotAnalyzerSettingsChanged();
    void slotAnalyzerLanguageChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readLanguage();
    void readSettings();
    // The names of the list's languages in the present language.
    void translateLanguages();

    bool m_languageSupported = false;
    bool m_settingsSupported = false;
    bool m_settingsWriteRequested = false;
    Ui_Vtl15CwvasAdditional m_ui{};
};

} // namespace Vtl15
