#include "engine/scenefile/NodeLoaderLibrary.h"
#include "engine/scenefile/SceneReader.h"
#include "hub/GameListCell.h"
#include "support/Utility.h"

// Reading a row's file lives apart from the row's drawing: the file reader's easing words and the actions' easing
// curves share names.
eng::Ref<eng::Node> GameListCell::readCell(eng::Ref<eng::NodeLoaderLibrary> library, std::string_view file) {
    return eng::SceneReader::create(std::move(library))->readNodeGraphFromFile(Utility::getUIFileName(file));
}
