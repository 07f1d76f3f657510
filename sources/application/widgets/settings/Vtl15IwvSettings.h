#pragma once

#include "Vtl15Iwv.h"

namespace Vtl15 {

class Vtl15Cps;
class Vtl15ImgAnalyzerFeatures;

// Base of the recording-configuration pages: each shows and edits one group of settings of one
// of the settings presenter's documents, chosen by the page's source, and looks the document up
// anew for every populate, load and store. Every user change is stored at once and the page is
// reloaded from the document with its own signals blocked, so corrected values show at once
// and the reload stores nothing. GUI thread; the storing flag is the only guard.
class Vtl15IwvSettings : public Vtl15Iwv
{
    Q_OBJECT

public:
    // int underneath: a value outside the three (refused by setEditable) is still a value of the
    // type.
    enum SourceType : int {
        SourceType_Local = 0,    // the locally edited settings, the only editable ones
        SourceType_Analyzer = 1, // read from the connected analyzer
        SourceType_Recording = 2 // of the opened recording
    };

    explicit Vtl15IwvSettings(QWidget* parent = nullptr);
    ~Vtl15IwvSettings() override = default;

    // Takes the source and updates the editable state; the host refreshes the page afterwards.
    void setEditable(SourceType source);
    SourceType source() const { return m_source; }
    // Only the local source is editable; another value logs "Invalid source type".
    bool isEditable() const;
    bool isStoring() const { return m_storing; }

    // Rebuilds the lists and reloads every control with the page's signals blocked; nothing
    // while the page is storing.
    virtual void refresh();
    // Rebuilds the lists only; the caller follows it with refresh.
    virtual void repopulate();
    // Writes every control into the document, then refreshes.
    void storeAndRefresh();

    // The presenter's document of the page's source.
    Vtl15Cps& document() const;

signals:
    void signalDataChanged();

protected:
    virtual void store() = 0;
    virtual void populate() = 0;
    virtual void load() = 0;
    virtual void updateEditable() = 0;

    // The analyzer specification of the model named by the current point of the page's
    // document; null, with the warning "unable to obtain module", when it names none.
    const Vtl15ImgAnalyzerFeatures* analyzerSpecs() const;

protected slots:
    void slotChanged();
    void slotChanged(bool);
    void slotChanged(int);
    void slotChanged(double);

private:
    bool m_storing = false;
    SourceType m_source = SourceType_Local;
};

} // namespace Vtl15
