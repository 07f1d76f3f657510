#pragma once

#include "Vtl15CdqQuestion.h"
#include "ui_Vtl15CdqSettings.h"

namespace Vtl15 {

// The question "Settings have been modified. Save changes?" asked before modified recording
// settings are closed or replaced; exec() gives the answer (Vtl15CdqQuestion).
class Vtl15CdqSettings : public Vtl15CdqQuestion
{
    Q_OBJECT

public:
    explicit Vtl15CdqSettings(QWidget* parent = nullptr);
    ~Vtl15CdqSettings() override = default;

    void retranslate() override;

private:
    // Puts the picture and the question into the text's placeholders (gone after the first run).
    void fillQuestion();

    Ui_Vtl15CdqSettings m_ui{};
};

} // namespace Vtl15
