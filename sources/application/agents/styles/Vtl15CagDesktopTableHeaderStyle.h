#pragma once

#include "Vtl15IagStyle.h"

namespace Vtl15 {

// Rich-text template of a measurements-table header cell on the desktop; the header view puts
// the caption in place of kCaptionMarker.
class Vtl15CagDesktopTableHeaderStyle final : public Vtl15IagStyle
{
public:
    static constexpr const char* kCaptionMarker = "##V##";

    ~Vtl15CagDesktopTableHeaderStyle() override;

    QString text() const override;
};

} // namespace Vtl15
