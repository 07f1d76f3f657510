#pragma once

#include <QtCore/QString>

#include <functional>

class QWidget;

namespace Vtl15 {

class Norm;

// What the norm report choice dialog asks of the norm preview it shows: the analysis views
// above the dialogs provide the preview widget through an installed factory. Without a factory
// the dialog shows an empty page where the preview would be. GUI thread.
class Vtl15IdrStandardPreview
{
public:
    // Creates a preview as a child of parent; the widget is owned by its parent.
    using Factory = std::function<Vtl15IdrStandardPreview*(QWidget* parent)>;

    virtual ~Vtl15IdrStandardPreview() = default;

    virtual QWidget* widget() = 0;
    virtual void setNorm(const QString& fileName, const Norm& norm) = 0;
    virtual void setMicroinstallations(bool microinstallations) = 0;
    virtual void refreshPages() = 0;

    static Factory factory();
    static void setFactory(const Factory& factory);
};

} // namespace Vtl15
