/*
 * Walks a node tree and replaces the key in each label named "caption" with its translated text,
 * then shrinks the text to its box, so a second pass would look up translated text.
 */
#include "account/Captions.h"

#include "engine/render/LabelTTF.h"
#include "login/FitText.h"
#include "support/LocalizationManager.h"

void captions::localise(eng::Node* node) {
    if (!node) return;
    if (auto* label = dynamic_cast<eng::LabelTTF*>(node); label && node->getName() == "caption") {
        label->setString(LocalizationManager::getInstance()->getLocalizedString(label->getString()));
        login_text::fitToBox(label);
    }
    for (const auto& child : node->getChildren())
        localise(child.get());
}
