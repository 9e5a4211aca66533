/*
 * Seeds one shared generator from std::random_device on the first call.
 */
#include "engine/core/Random.h"

namespace eng {

Random& random() {
    static Random source{std::random_device{}()};
    return source;
}

}  // namespace eng
