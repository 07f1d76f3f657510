#pragma once

#include "Vtl15IcsPointSchemas.h"

namespace Vtl15 {

class Vtl15CagPresenterSettings;

// The sessions' points and schemas from the settings presenter: the points of its documents,
// and the aggregate schemas over a point through the presentation's schema-settings adapter.
// Used on the thread that owns the documents.
class Vtl15CagSessionPointSchemas final : public Vtl15IcsPointSchemas
{
public:
    // presenter: not owned, must outlive this object; null takes the application's presenter.
    explicit Vtl15CagSessionPointSchemas(Vtl15CagPresenterSettings* presenter = nullptr);
    Vtl15CagSessionPointSchemas(const Vtl15CagSessionPointSchemas&) = delete;
    Vtl15CagSessionPointSchemas& operator=(const Vtl15CagSessionPointSchemas&) = delete;
    ~Vtl15CagSessionPointSchemas() override;

    // The point of the document the presenter gives for the index (an index without a document
    // gives document 0); null for a number outside 1 to 4.
    const Vtl15CpsMeasurementPoint* point(int documentIndex, int pointNumber) const override;
    std::shared_ptr<const Vtl15ImimMeasurerSchema> schema(const Vtl15CpsMeasurementPoint& point,
                                                          Schema form) const override;

    // Installs the application's object, which lives until the process ends. Called once at
    // start-up, after the settings presenter exists.
    static void installForApplication();

private:
    Vtl15CagPresenterSettings* presenter() const;

    Vtl15CagPresenterSettings* m_presenter = nullptr;
};

} // namespace Vtl15
