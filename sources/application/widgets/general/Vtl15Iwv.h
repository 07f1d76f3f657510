#pragma once

#include "Vtl15CwgWidget.h"

namespace Vtl15 {

// Base of the pages a screen embeds and exchanges (data retrieval, timeline selector, analysis
// window, previews, settings pages): a program widget with a help page and live retranslation.
class Vtl15Iwv : public Vtl15CwgWidget
{
    Q_OBJECT

public:
    explicit Vtl15Iwv(QWidget* parent = nullptr);
    ~Vtl15Iwv() override = default;
};

} // namespace Vtl15
