/*
 * Copies the text entries of the view data, turns the poke into a number and starts the Java
 * player with one static call; a failed call is logged and nothing is reported to the caller.
 */
#include "bridges/PokeVideoPlayer.h"

#include "bridges/JavaHandles.h"
#include "engine/java/JavaBridge.h"

namespace java = eng::java;

void PokeVideoPlayer::playPokeFromPath(const std::string& path, const std::string& title, eng::Object* item,
                                       const eng::Dictionary* viewData) {
    java::TextMap data;
    if (viewData) {
        for (const auto& [key, value] : *viewData)
            if (const auto* text = eng::cast<eng::String>(value.get())) data.emplace_back(key, text->value());
    }
    // A null item becomes 0, and the video is still asked for.
    const int handle = JavaHandles::shared().handleFor(item);
    if (!java::callStatic(kJavaClass, "playVideoFromPath", "(Ljava/lang/String;Ljava/lang/String;Ljava/util/Map;I)V",
                          {path, title, data, handle}))
        java::logMissingMethod();
}
