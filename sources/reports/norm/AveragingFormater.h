#pragma once

#include "Vtl15CmtDateTimeSpan.h"

#include <QtCore/QObject>
#include <QtCore/QString>

namespace Reports {

// The user-facing text and the duration of an averaging-period code (Vtl15::Averaging; the
// report-only codes 18 PQA 10 min, 20 all samples and 21 PQA 15 min have texts but no duration).
// Stateless; every operation is static. Texts are gettext msgids of the domain "vantrel".
class AveragingFormater : public QObject
{
    Q_OBJECT

public:
    AveragingFormater() = default;

    // The empty text, after a warning, for a code without a text (0, 19, 22-255).
    static QString toText(quint8 code);
    // The half-period code reads "Half-period (max 60 s)" unless the plain form is asked for.
    static QString toText(quint8 code, bool plain);
    // A zero span, after a warning, for the codes without a fixed duration (half period and
    // period included).
    static Vtl15::Vtl15CmtDateTimeSpan toSpan(quint8 code);
};

} // namespace Reports
