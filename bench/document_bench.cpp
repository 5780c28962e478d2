// The stages of one run, measured apart: the process-level comparison is compare.sh.
#include <benchmark/benchmark.h>

#include "developer_api/document.hpp"
#include "render/render.hpp"

namespace {

void build_document(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(developer_api::build_document());
}
BENCHMARK(build_document)->Unit(benchmark::kMicrosecond);

void document_to_tree(benchmark::State& state) {
    const auto document = developer_api::build_document();
    for (auto _ : state) benchmark::DoNotOptimize(document.to_value());
}
BENCHMARK(document_to_tree)->Unit(benchmark::kMicrosecond);

void render_json(benchmark::State& state) {
    const auto tree = developer_api::build_document().to_value();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto text = render::json(tree);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(render_json)->Unit(benchmark::kMicrosecond);

void render_yaml(benchmark::State& state) {
    const auto tree = developer_api::build_document().to_value();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto text = render::yaml(tree);
        bytes += text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes));
}
BENCHMARK(render_yaml)->Unit(benchmark::kMicrosecond);

// All of a run but the write: what the process does before its output.
void whole_run_in_memory(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(render::json(developer_api::build_document().to_value()));
}
BENCHMARK(whole_run_in_memory)->Unit(benchmark::kMicrosecond);

} // namespace
