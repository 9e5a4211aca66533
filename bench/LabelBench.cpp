// Drawing labels whose pictures are already made: the cost that every frame pays.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"

using namespace eng;

static void BM_Draw100CachedLabels(benchmark::State& state) {
    Ref<Node> root = Node::create();
    for (int i = 0; i < 100; ++i) {
        Ref<Label> label;
        // Odd numbers get a TrueType label and even ones a bitmap font label, fifty of each.
        if (i % 2)
            label = LabelTTF::create("Player " + std::to_string(i), "Calibri-Bold.ttf", 30);
        else
            label = LabelBMFont::create(std::to_string(i * 37), "zx-button-font.fnt");
        // Five columns and twenty rows; the last label, 99, stands at (540, 1066), inside the 640
        // by 1136 area used below.
        label->setPosition(static_cast<float>(60 + (i % 5) * 120), static_cast<float>(40 + (i / 5) * 54));
        label->getTexture();  // rasterised up front
        root->addChild(label);
    }
    DrawList list;
    for (auto _ : state) {
        // Emptying the list on each pass keeps the quads of earlier frames from piling up, so the
        // counter after the loop tells the quads of one frame.
        list.reset({0, 0, 640, 1136});
        root->visit(list, AffineTransform::identity());
        benchmark::DoNotOptimize(list.vertices().data());
    }
    state.counters["quads"] = static_cast<double>(list.vertices().size() / 4);
}
BENCHMARK(BM_Draw100CachedLabels)->Unit(benchmark::kMicrosecond);

// A score counting up changes its text every frame: one measure and one rasterisation each.
static void BM_CountingLabelFrame(benchmark::State& state) {
    Ref<LabelBMFont> score = LabelBMFont::create("0", "zx-ingame-timer-font.fnt");
    DrawList list;
    int value = 0;
    for (auto _ : state) {
        // The value is raised first, so even the first pass differs from the initial "0" and no
        // pass sets the text already shown. Longer runs reach numbers with more digits.
        score->setString(std::to_string(++value));
        list.reset({0, 0, 640, 1136});
        score->visit(list, AffineTransform::identity());
        benchmark::DoNotOptimize(list.vertices().data());
    }
}
BENCHMARK(BM_CountingLabelFrame)->Unit(benchmark::kMicrosecond);
