#pragma once

#include "Vtl15CdqQuestion.h"

class QGridLayout;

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
    void retranslateForm();
    // Puts the picture and the question into the text's placeholders (gone after the first run).
    void fillQuestion();

    QGridLayout* m_gridLayout = nullptr;
};

} // namespace Vtl15
