// bench-links: vtl_program_settings vtl_norms
// The start's share of the settings documents and the norms, each against a yardstick in the same
// run: building one analyzer settings document (five points of some five hundred observable
// groups each) against building as many plain objects, each bound to the one before it; parsing
// the catalogue's built-in norm definitions against a bare token walk of the same files; and the
// norm tracker's whole read of the catalogue on its threads.

#include "NormResources.h"
#include "NormTracker.h"
#include "Vtl15Cps.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QXmlStreamReader>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The groups one document holds: the sections, five points (four and the spare) with their
// event sections of 44 events of ten threshold slots.
constexpr int kGroupsPerDocument = 2500;

void BM_BuildSettingsDocument(benchmark::State& state)
{
    for (auto _ : state) {
        auto document = std::make_unique<Vtl15::Vtl15Cps>();
        benchmark::DoNotOptimize(document.get());
    }
}
BENCHMARK(BM_BuildSettingsDocument)->Unit(benchmark::kMillisecond);

// The yardstick: as many objects, each bound to the one before it.
void BM_BoundObjectsReference(benchmark::State& state)
{
    for (auto _ : state) {
        std::vector<std::unique_ptr<QObject>> objects(kGroupsPerDocument);
        objects[0] = std::make_unique<QObject>();
        for (int index = 1; index < kGroupsPerDocument; ++index) {
            objects[std::size_t(index)] = std::make_unique<QObject>();
            QObject::connect(objects[std::size_t(index)].get(), &QObject::objectNameChanged,
                             objects[std::size_t(index - 1)].get(), &QObject::deleteLater);
        }
        benchmark::DoNotOptimize(objects.data());
    }
}
BENCHMARK(BM_BoundObjectsReference)->Unit(benchmark::kMillisecond);

// The files the catalogue lists, each once.
QStringList catalogueFiles()
{
    QTemporaryDir folder;
    Vtl15::NormTracker tracker;
    tracker.initialise(folder.path());
    QStringList files;
    for (int country = 0; country < tracker.countryDefinitionCount(); ++country) {
        const Norms::NormCountryDefinition* definition = tracker.countryDefinition(country);
        for (int item = 0; item < definition->itemCount(); ++item) {
            if (!files.contains(definition->item(item)->file()))
                files << definition->item(item)->file();
        }
    }
    return files;
}

void BM_ParseBuiltInNorms(benchmark::State& state)
{
    const QStringList files = catalogueFiles();
    for (auto _ : state) {
        for (const QString& file : files) {
            Norms::NormData data = Norms::NormData::empty();
            if (Vtl15::NormTracker::loadBuiltInNorm(file, data) != Vtl15::Status_Ok) {
                state.SkipWithError("a built-in norm did not read");
                return;
            }
            benchmark::DoNotOptimize(data);
        }
    }
    state.counters["files"] = double(files.size());
}
BENCHMARK(BM_ParseBuiltInNorms)->Unit(benchmark::kMillisecond);

void BM_TokenWalkReference(benchmark::State& state)
{
    std::vector<QByteArray> contents;
    for (const QString& file : catalogueFiles()) {
        QFile input(Norms::builtInNormPath(file));
        input.open(QIODevice::ReadOnly);
        contents.push_back(input.readAll());
    }
    for (auto _ : state) {
        for (const QByteArray& bytes : contents) {
            QXmlStreamReader reader(bytes);
            int attributes = 0;
            while (!reader.atEnd()) {
                if (reader.readNext() == QXmlStreamReader::StartElement)
                    attributes += reader.attributes().size();
            }
            benchmark::DoNotOptimize(attributes);
        }
    }
}
BENCHMARK(BM_TokenWalkReference)->Unit(benchmark::kMillisecond);

// The whole catalogue as the program's start reads it, on the tracker's threads.
void BM_InitialiseNormTracker(benchmark::State& state)
{
    QTemporaryDir folder;
    for (auto _ : state) {
        Vtl15::NormTracker tracker;
        tracker.initialise(folder.path());
        benchmark::DoNotOptimize(&tracker);
    }
}
BENCHMARK(BM_InitialiseNormTracker)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
