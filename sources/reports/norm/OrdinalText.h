#pragma once

#include <QtCore/QString>

namespace Reports {

// A positive number with its English ordinal suffix ("1st", "2nd", "3rd", "4th", "11th",
// "21st"); the suffixes "th", "st", "nd" and "rd" are report texts and so translated.
QString ordinalText(int number);

} // namespace Reports
