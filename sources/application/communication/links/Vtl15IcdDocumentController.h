#pragma once

#include <QtCore/QtPlugin>

namespace Vtl15 {

// Root of every document-controller interface (live controller, download controllers, settings
// documents). Declared to Qt's meta-object system, so a QObject that implements it answers a
// qobject_cast by its identifier.
class Vtl15IcdDocumentController
{
public:
    virtual ~Vtl15IcdDocumentController() = default;
};

} // namespace Vtl15

Q_DECLARE_INTERFACE(Vtl15::Vtl15IcdDocumentController, "Vtl15IcdDocumentController")
