#pragma once

#include "NormEditor.h"
#include "Vtl15Iwv.h"

namespace Vtl15 {

class Norm;

// Base of the norm pages: each shows, and in the options dialog edits, one part of a norm. A page
// holds no norm of its own; every user change goes at once into the norm item selected in the
// norm tracker (store), never into the norm given to load. The options dialog's norm page
// reaches the pages as its norm editors. GUI thread.
class Vtl15Iwv50160 : public Vtl15Iwv, public NormEditor
{
    Q_OBJECT

public:
    explicit Vtl15Iwv50160(QWidget* parent = nullptr);
    ~Vtl15Iwv50160() override = default;

    // Shows the norm with the page's own signals blocked: values set while loading neither leave
    // the page nor come back as a store.
    void reload(const Norm& norm) override;
    // Writes the page's values into the tracker's current norm.
    virtual void store() = 0;
    virtual void setEditable(bool editable) = 0;
    // Sets the widgets from the norm and shows or hides what the norm has.
    virtual void load(const Norm& norm) = 0;

signals:
    // The user changed a value on the page.
    void signalDataChanged();
};

} // namespace Vtl15
