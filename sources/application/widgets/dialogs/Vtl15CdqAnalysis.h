#pragma once

#include "Vtl15CdqQuestion.h"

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
    void retranslateForm();
    // Puts the question into the text's placeholder (gone after the first run).
    void fillQuestion();
};

} // namespace Vtl15
