#pragma once

#include "Vtl15IwvSettings.h"
#include "ui_Vtl15CwvAnalyzerType.h"

#include <QtCore/QList>

namespace Vtl15 {

class Vtl15IcgMainModule;

// The recording-configuration page on which the user chooses the analyzer model the settings
// are made for: the selectable models with their pictures, the chosen model's picture and, when
// the host gives them, the serial number and firmware of the connected analyzer. A new model is
// given to all four points; while no analyzer is connected the recording-settings screen
// (Vtl15IwiAnalyzerModelSwitch) first switches the edited settings to the model's defaults and
// may refuse. A change of the document's model deletes the point settings the configuration
// menu copied. The points' firmware flags follow the model and the connected analyzer. Its form
// is the Designer form Vtl15CwvAnalyzerType.ui. GUI thread.
class Vtl15CwvAnalyzerType : public Vtl15IwvSettings
{
    Q_OBJECT

public:
    explicit Vtl15CwvAnalyzerType(QWidget* parent = nullptr);
    ~Vtl15CwvAnalyzerType() override;

    void retranslate() override;

    // "S/N: %1" / "FW: %1", shown only for a non-empty text.
    void setSerialNumber(const QString& text);
    void setFirmwareVersion(const QString& text);

    // The models offered for the page's source: every installed model for the settings of a
    // recording, the listed ones otherwise, in installation order, followed by the document's
    // own model when the lists leave it out but it takes recording settings (a simulator).
    QList<Vtl15IcgMainModule*> models() const;

protected:
    void store() override;
    void populate() override;
    void load() override;
    void updateEditable() override;

    using Vtl15IwvSettings::slotChanged;

protected slots:
    // The model-change check, then store and refresh.
    void slotChanged();

private:
    // Deletes the copied point settings when the document's model is not the one of the last
    // check.
    void checkModelChange();
    void updateFirmwareFlags();

    // The analyzer type of the document's model at the last check; the unknown analyzer at first.
    int m_analyzerType = 18;
    Ui_Vtl15CwvAnalyzerType m_ui{};
};

} // namespace Vtl15
