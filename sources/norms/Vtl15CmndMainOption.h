#pragma once

#include "INormDefinition.h"

namespace Vtl15 {

// A main option at the top of the norm catalogue: "Recording default settings" (row 0) or
// "Standard default settings" (row 1, above the countries).
class Vtl15CmndMainOption final : public Norms::INormDefinition
{
public:
    // sourceText is the untranslated name; it must outlive the entry (a string literal).
    explicit Vtl15CmndMainOption(const char* sourceText);
    ~Vtl15CmndMainOption() override = default;

    Kind kind() const override { return Kind_MainOption; }
    QString text() const override;

private:
    const char* m_sourceText = "";
};

} // namespace Vtl15
