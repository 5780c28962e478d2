// The stages of one run, measured apart: the process-level comparison is compare.sh.
#include <benchmark/benchmark.h>

#include "developer_api/document.hpp"
#include "render/render.hpp"

namespace {

// Takes every event and does nothing with it: what the walk itself costs.
class NullEmitter final : public render::Emitter {
public:
    void begin_object() override {}
    void key(std::string_view name) override { benchmark::DoNotOptimize(name.data()); }
    void end_object() override {}
    void begin_array() override {}
    void end_array() override {}
    void text(std::string_view value) override { benchmark::DoNotOptimize(value.data()); }
    void signed_integer(std::int64_t) override {}
    void unsigned_integer(std::uint64_t) override {}
    void boolean(bool) override {}
    void null() override {}

protected:
    void finite_floating(double) override {}
};

// The document's frame: info, routes and registries, their parts not yet made.
void build_document(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(developer_api::build_document());
}
BENCHMARK(build_document)->Unit(benchmark::kMicrosecond);

// Makes every part, one at a time, and walks it.
void walk_document(benchmark::State& state) {
    const auto document = developer_api::build_document();
    NullEmitter out;
    for (auto _ : state) openapi::emit(out, document);
}
BENCHMARK(walk_document)->Unit(benchmark::kMicrosecond);

// Making the parts and writing them, as a run does; each text is a fresh
// mapping, so every iteration also pays the first touch of its pages.
template <render::Text (*render_text)(const render::Walk&)>
void render_document(benchmark::State& state) {
    const auto document = developer_api::build_document();
    const auto walk = [&document](render::Emitter& out) { openapi::emit(out, document); };
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto text = render_text(walk);
        bytes += text.size();
        benchmark::DoNotOptimize(text.view().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(render_document<render::json>)->Name("render_json")->Unit(benchmark::kMicrosecond);
BENCHMARK(render_document<render::yaml>)->Name("render_yaml")->Unit(benchmark::kMicrosecond);

// All of a run but the write: what the process does before its output.
void whole_run_in_memory(benchmark::State& state) {
    for (auto _ : state) {
        const auto document = developer_api::build_document();
        const auto text = render::json([&document](render::Emitter& out) { openapi::emit(out, document); });
        benchmark::DoNotOptimize(text.view().data());
    }
}
BENCHMARK(whole_run_in_memory)->Unit(benchmark::kMicrosecond);

} // namespace
