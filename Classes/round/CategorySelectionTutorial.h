#pragma once
// The first-game tutorial's step on category selection, read from "summary-screen-tutorial": an arrow at the
// categories and a skip button. It takes no touches itself, so taps reach the categories below.

#include "engine/scenefile/LayerLoader.h"
#include "round/GameTutorial.h"

class CategorySelectionTutorial : public GameTutorial {
public:
    static eng::Ref<CategorySelectionTutorial> create();
    /// None when the file cannot be read.
    static eng::Ref<CategorySelectionTutorial> getCategorySelectionTutorialFromCCB();
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    class Loader : public eng::ClassLoader<CategorySelectionTutorial, eng::LayerLoader> {};

private:
    CategorySelectionTutorial() = default;
};
