#pragma once

#include "Vtl15CdqQuestion.h"
#include "ui_Vtl15CdqAnalysis.h"

namespace Vtl15 {

// The question "Analysis has been modified. Save changes?" asked before a modified analysis is
// closed; exec() gives the answer (Vtl15CdqQuestion).
class Vtl15CdqAnalysis : public Vtl15CdqQuestion
{
    Q_OBJECT

public:
    explicit Vtl15CdqAnalysis(QWidget* parent = nullptr);
    ~Vtl15CdqAnalysis() override = default;

    void retranslate() override;

private:
    // Puts the question into the text's placeholder (gone after the first run).
    void fillQuestion();

    Ui_Vtl15CdqAnalysis m_ui{};
};

} // namespace Vtl15
