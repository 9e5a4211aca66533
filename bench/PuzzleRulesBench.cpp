// Making each puzzle's question at its hardest, as a round does before every question, and taking an opponent's
// question as the second player does. Target: a few microseconds; never more than one frame (16 ms).
//
// "Never" is checked over 10,000 seeds, each the fastest of three runs of the same draws, so that a pause of the
// machine is not taken for the question's own cost.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <random>

#include "round/puzzles/PuzzleRules.h"

namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr uint32_t kSeeds = 10000;

RoundProgress hardest() {
    RoundProgress progress;
    progress.complexityCounter = 60;
    progress.scoreLevel = 2;
    return progress;
}

/// The slowest seed of a call that makes a question from a round's rules and a random source.
template <class Call>
double slowestSeed(int subCategory, Call call) {
    double slowest = 0;
    for (uint32_t seed = 0; seed < kSeeds; ++seed) {
        double fastest = 1e9;
        for (int run = 0; run < 3; ++run) {
            std::mt19937 random{seed};
            const auto rules = PuzzleRules::forRound(subCategory, random);
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(call(*rules, random));
            fastest =
                std::min(fastest, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        slowest = std::max(slowest, fastest);
    }
    return slowest;
}

template <class Call>
void run(benchmark::State& state, Call call) {
    const int subCategory = static_cast<int>(state.range(0));
    std::mt19937 random{1};
    const auto rules = PuzzleRules::forRound(subCategory, random);
    for (auto _ : state)
        benchmark::DoNotOptimize(call(*rules, random));
    const double slowest = slowestSeed(subCategory, call);
    state.counters["slowest_us"] = slowest * 1e6;
    if (slowest > kFrameSeconds) state.SkipWithError("a question took longer than a frame");
}

void BM_GenerateQuestion(benchmark::State& state) {
    run(state, [](PuzzleRules& rules, std::mt19937& random) { return rules.generate(hardest(), random); });
}
BENCHMARK(BM_GenerateQuestion)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

void BM_TakeOpponentsQuestion(benchmark::State& state) {
    run(state, [](PuzzleRules& rules, std::mt19937& random) {
        Json::Value records{Json::arrayValue};
        records.append(Json::Value{Json::objectValue});
        records[0]["question"] = rules.generate(hardest(), random);
        return rules.question(records, 1, hardest(), random);
    });
}
BENCHMARK(BM_TakeOpponentsQuestion)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
