#pragma once

#include "Vtl15CwiPlot.h"
#include "Vtl15IwiReport.h"
#include "Vtl15IwvPlotScreens.h"
#include "Vtl15IwvReportScreens.h"

#include <QtCore/QMap>
#include <QtWidgets/QVBoxLayout>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

namespace VtlTest {

// The plot and report screens of the view tests in place of the user-interface controller:
// plot windows made and reused as the controller does (the most recent first, a pair from the
// two most recent), with their location texts and show counts, and report screens that take the
// report windows. Installs itself for its lifetime. Header-only.
class FakePlotScreens final : public Vtl15::Vtl15IwvPlotScreens, public Vtl15::Vtl15IwvReportScreens
{
public:
    FakePlotScreens()
    {
        Vtl15::Vtl15IwvPlotScreens::setInstalled(this);
        Vtl15::Vtl15IwvReportScreens::setInstalled(this);
    }
    ~FakePlotScreens() override
    {
        Vtl15::Vtl15IwvPlotScreens::setInstalled(nullptr);
        Vtl15::Vtl15IwvReportScreens::setInstalled(nullptr);
    }
    FakePlotScreens(const FakePlotScreens&) = delete;
    FakePlotScreens& operator=(const FakePlotScreens&) = delete;

    PlotScreen plotScreen(bool newWindow) override
    {
        if (!newWindow && !m_windows.empty())
            return PlotScreen{m_windows.front().get(), false};
        return open();
    }
    QPair<PlotScreen, PlotScreen> plotScreenPair(bool newWindows) override
    {
        if (newWindows || m_windows.size() < 2) {
            const bool reuseFirst = !newWindows && m_windows.size() == 1;
            const PlotScreen first =
                reuseFirst ? PlotScreen{m_windows.front().get(), false} : open();
            const PlotScreen second = open();
            // The first window comes to the front, as the controller activates it last.
            toFront(first.window);
            return qMakePair(first, second);
        }
        return qMakePair(PlotScreen{m_windows.at(0).get(), false},
                         PlotScreen{m_windows.at(1).get(), false});
    }
    int plotScreenCount() const override { return int(m_windows.size()); }
    QList<Vtl15::Vtl15CwiPlot*> plotWindows() const override
    {
        QList<Vtl15::Vtl15CwiPlot*> windows;
        for (const auto& window : m_windows)
            windows.append(window.get());
        return windows;
    }
    void setLocationText(Vtl15::Vtl15CwiPlot* window, const QString& text) override
    {
        locationTexts.insert(window, text);
    }
    void showPlotScreen(Vtl15::Vtl15CwiPlot* window) override { ++shown[window]; }

    QWidget* placeReport(Vtl15::Vtl15IwiReport* window, bool, const QSize&) override
    {
        auto screen = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(screen.get());
        window->setParent(screen.get());
        layout->addWidget(window);
        reports.push_back(std::move(screen));
        reportWindows.append(window);
        return reports.back().get();
    }

    Vtl15::Vtl15CwiPlot* window(int index) const { return m_windows.at(size_t(index)).get(); }

    QMap<Vtl15::Vtl15CwiPlot*, QString> locationTexts;
    QMap<Vtl15::Vtl15CwiPlot*, int> shown;
    std::vector<std::unique_ptr<QWidget>> reports;
    QList<Vtl15::Vtl15IwiReport*> reportWindows;

private:
    // A new window in front of the others.
    PlotScreen open()
    {
        m_windows.insert(m_windows.begin(), std::make_unique<Vtl15::Vtl15CwiPlot>());
        return PlotScreen{m_windows.front().get(), true};
    }

    void toFront(Vtl15::Vtl15CwiPlot* window)
    {
        for (auto it = m_windows.begin(); it != m_windows.end(); ++it) {
            if (it->get() == window) {
                std::unique_ptr<Vtl15::Vtl15CwiPlot> moved = std::move(*it);
                m_windows.erase(it);
                m_windows.insert(m_windows.begin(), std::move(moved));
                return;
            }
        }
    }

    std::vector<std::unique_ptr<Vtl15::Vtl15CwiPlot>> m_windows;
};

} // namespace VtlTest
