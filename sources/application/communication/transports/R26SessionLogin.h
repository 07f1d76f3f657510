#pragma once

#include "Vtl15Status.h"

#include <QtCore/QVariant>

#include <functional>

namespace Vtl15 {

class Vtl15Ict;
class Vtl15ItgR26;

// Opens the R26 analyzer session over the link's open medium: "ZA" with the access code as the
// PIN, then "OS", each without repeats; Status_Ok only for an analyzer whose state lets it work.
// A code the PIN record refuses gives Status_ArgumentInvalid (never cut to another code); the
// code never reaches the log. progress (may be empty) hears 0.5 after the login and 1.0 at the
// end.
Status r26OpenSession(Vtl15Ict& link, const QVariant& access,
                      const std::function<void(float)>& progress = {});

// The same with each telegram sent through send; loggedIn (may be null) tells whether the
// analyzer accepted the "ZA", so that a failure after it can end the session it opened.
Status r26OpenSession(const std::function<Status(Vtl15ItgR26&)>& send, const QVariant& access,
                      const std::function<void(float)>& progress, bool* loggedIn);

} // namespace Vtl15
