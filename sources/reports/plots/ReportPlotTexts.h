#pragma once

#include <QtCore/QString>

namespace Reports {

// The gettext translation (text domain "vantrel") of a report plot's msgid in the current
// language.
QString plotText(const char* msgid);

} // namespace Reports
