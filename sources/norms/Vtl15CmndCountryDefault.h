#pragma once

#include "NormCountryDefinition.h"

namespace Vtl15 {

// The default-norm entry at the head of the catalogue's country list: it opens the table of
// built-in norms and holds no norm items.
class Vtl15CmndCountryDefault final : public Norms::NormCountryDefinition
{
public:
    Vtl15CmndCountryDefault();
    ~Vtl15CmndCountryDefault() override = default;

    Kind kind() const override { return Kind_CountryDefault; }
    QString text() const override;
};

} // namespace Vtl15
