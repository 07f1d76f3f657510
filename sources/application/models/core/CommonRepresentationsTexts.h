#pragma once

#include <string>

namespace CommonRepresentations {

// "---": a value that is absent or not a number, in tables, reports and views.
std::string noValueText();

// "OL": a live value flagged as overloaded.
std::string overloadText();

// '.': the separator before the fraction of a second in the fixed date-time texts.
char decimalSeparator();

} // namespace CommonRepresentations
