#pragma once

#include "INormDefinition.h"

namespace Norms {

// One editor tab under a norm item of the catalogue ("Basic", "Harmonics", ...); its row is the
// tab's position in the norm's tab list.
class NormTabRefDefinition final : public INormDefinition
{
public:
    // sourceText is the untranslated tab name; it must outlive the entry (a string literal).
    explicit NormTabRefDefinition(const char* sourceText);
    ~NormTabRefDefinition() override = default;

    Kind kind() const override { return Kind_TabRef; }
    // The tab name in the current user-interface language.
    QString text() const override;
    const char* sourceText() const { return m_sourceText; }

private:
    const char* m_sourceText = "";
};

} // namespace Norms
