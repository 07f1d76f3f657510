#pragma once

#include "Vtl15CmgMap.h"
#include "Vtl15Iwvas.h"

class QGroupBox;
class QToolButton;

namespace Vtl15 {

class Vtl15CwgComboBox;
// The additional-settings page of the analyzer-settings screen: the language of the analyzer's
// own display and its heater, each sent to the connected analyzer as soon as the user changes
// it. The screen enables the two groups from the connected model's capabilities. GUI thread.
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

    bool m_languageSupported = false;
    bool m_settingsSupported = false;
    bool m_settingsWriteRequested = false;
    QGroupBox* m_groupLanguage = nullptr;
    Vtl15CwgComboBox* m_language = nullptr;
    QGroupBox* m_groupHeater = nullptr;
    QToolButton* m_heater = nullptr;
};

} // namespace Vtl15
