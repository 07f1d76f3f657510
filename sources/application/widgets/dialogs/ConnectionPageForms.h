#pragma once

#include <QtCore/QString>

#include <initializer_list>
#include <utility>

namespace Vtl15 {

// The parts the scan, PIN, refusal, state and progress pages of the connection wizard share:
// their HTML templates, whose placeholders ("@TEXT1@", "@TAG_1@", ...) the pages replace by
// plain string replacement.

// The state-error page: the heading "@TEXT1@", then the detail "@TEXT2@".
QString stateErrorTemplate();
// The access-denied page: the heading "@TEXT1@", the warning "@TEXT2@" in orange, then the
// explanation "@TEXT3@".
QString accessDeniedTemplate();
// The device-locked page: the heading "@TEXT1@" in orange.
QString deviceLockedTemplate();
// The establishment-progress page: one cell "@TEXT1@".
QString establishmentProgressTemplate();
// The status-OK page: the heading "@TEXT1@", then "@TAG_1@ @TEXT4@ @TAG_2@" (name, "S/N:",
// serial), "@TEXT2@@TAG_3@" (firmware) and "@TEXT3@@TAG_4@" (hardware): the two version labels
// end in their own blank, so the template adds none.
QString statusOkTemplate();

// The template with each placeholder of the list replaced by its text in one pass, so that a
// text that itself holds a placeholder's name is shown as it is.
QString fillPlaceholders(const QString& html,
                         std::initializer_list<std::pair<const char*, QString>> texts);

} // namespace Vtl15
