#pragma once

#include <QtCore/QString>

namespace Reports {

// The gettext translation (text domain "vantrel") of a norm-report msgid in the current language;
// the msgid itself when the catalogue has none.
QString reportText(const char* msgid);
QString reportText(const QString& msgid);

// The text of a missing, unavailable or not-a-number report value: "---".
QString reportNoValueText();

} // namespace Reports
