/*
 * Formats the caller's source location, captured by bindMember's default argument, into a message
 * box with file, function and line.
 */
#include "kit/SceneMember.h"

#include <fmt/format.h>

#include "engine/core/MessageBox.h"
#include "engine/java/JavaBridge.h"

namespace kit_scene {

void reportWrongMember(eng::SourceLocation where) {
    eng::MessageBox::show("Assert error",
                          fmt::format("{} function:{} line:{}", eng::java::sourceName(where.file_name()),
                                      where.function_name(), where.line()));
}

}  // namespace kit_scene
