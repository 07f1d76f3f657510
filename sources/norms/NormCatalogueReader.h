#pragma once

#include "NormCountryDefinition.h"

#include "Vtl15Status.h"

#include <QtCore/QByteArray>

#include <memory>
#include <vector>

namespace Norms {

// Reads the norm catalogue (root element "NormCatalogue" with a version attribute): the
// countries in order, each with its identifier, title and flag, and its norm items with their
// file names, titles and per-locale titles. On failure the list stays as it was and the warning
// names the reason.
class NormCatalogueReader
{
public:
    static constexpr int kFormatVersion = 1;

    static Vtl15::Status read(const QByteArray& xml,
                              std::vector<std::unique_ptr<NormCountryDefinition>>& countries);
};

} // namespace Norms
