#pragma once

#include <QtCore/QString>

namespace Norms {

// The gettext translation of a norm text (text domain "vantrel") in the current language; the
// text itself when there is none.
QString translatedNormText(const QString& text);

// The Qt translation of a user-interface text of the norm catalogue, in the context of the norm
// tracker.
QString translatedCatalogueText(const char* text);

} // namespace Norms
