#pragma once

#include <QtCore/QString>

namespace Vtl15 {

// The parts the firmware upgrade pages of the connection wizard share: their HTML templates
// with the placeholders "@TEXT1@" (the heading) and, on the offer, "@TEXT2@" and "@TEXT3@".

// The offer's text: the heading band, the warning in orange and the question.
QString upgradeOfferTemplate();
// The heading band of the progress and result pages.
QString upgradeHeadingTemplate();

} // namespace Vtl15
