// A skeletal-animation file, read, played through its animations and drawn.
#include <cstdint>
#include <string>

#include "engine/render/DrawList.h"
#include "engine/storage/FileUtils.h"
#include "fuzz/FuzzSupport.h"
#include "kit/SpriterNode.h"

// Runs on every input after the shared set-up; an input that gives no node ends early.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::setUpOnce();
    const std::string path = fuzz::dataFolder() + "animation.scml";
    // The node is created from a path, so the input must be on disk first. Every run writes the
    // same file name.
    eng::FileUtils::shared().writeFileAtomically(path, std::string(fuzz::textOf(data, size)));
    const eng::Ref<SpriterNode> node = SpriterNode::create(path);
    if (!node) return 0;
    eng::DrawList list;
    for (int step = 0; step < 8; ++step) {
        node->update(0.25f);
        list.reset({0, 0, 640, 1136});
        node->draw(list, eng::AffineTransform::identity());
        // True at steps 2 and 5, so the eight quarter-second steps fall into runs of three, three
        // and two.
        if (step % 3 == 2) node->PlayNext();
    }
    return 0;
}
