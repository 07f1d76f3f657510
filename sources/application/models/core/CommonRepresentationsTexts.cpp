#include "CommonRepresentationsTexts.h"

namespace CommonRepresentations {

std::string noValueText()
{
    return "---";
}

std::string overloadText()
{
    return "OL";
}

char decimalSeparator()
{
    return '.';
}

} // namespace CommonRepresentations
