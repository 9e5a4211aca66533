/*
 * The default makers return null, so callers must test the result; they are defined here, where
 * Node is a complete type.
 */
#include "model/ModelLinks.h"

#include "engine/scene/Node.h"

eng::Ref<eng::Node> ModelLinks::makeCoinsReceivedAnimation(int) { return nullptr; }
eng::Ref<eng::Node> ModelLinks::makeMainMenuTutorial(int) { return nullptr; }
eng::Ref<eng::Node> ModelLinks::makeCategorySelectionTutorial() { return nullptr; }
eng::Ref<eng::Node> ModelLinks::makeTutorialPopup(int, TutorialPopupDelegate*, bool) { return nullptr; }
