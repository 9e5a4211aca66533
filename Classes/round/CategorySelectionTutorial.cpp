/*
 * Builds the category step of the tutorial from its scene file and turns its touches off once
 * loaded.
 */
#include "round/CategorySelectionTutorial.h"

#include "round/RoundSceneFile.h"

eng::Ref<CategorySelectionTutorial> CategorySelectionTutorial::create() {
    eng::Ref<CategorySelectionTutorial> overlay{new CategorySelectionTutorial};
    return overlay->init() ? overlay : nullptr;
}

eng::Ref<CategorySelectionTutorial> CategorySelectionTutorial::getCategorySelectionTutorialFromCCB() {
    return round_scene::read<CategorySelectionTutorial>("summary-screen-tutorial", "CategorySelectionTutorial",
                                                        nullptr);
}

void CategorySelectionTutorial::onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) {
    // The base class runs first, so the touch setting made here is the one that remains.
    GameTutorial::onNodeLoaded(node, loader);
    setTouchEnabled(false);
}
