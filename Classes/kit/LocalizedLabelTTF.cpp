/*
 * Creates the label and returns it once init() succeeds, otherwise null.
 */
#include "kit/LocalizedLabelTTF.h"

eng::Ref<LocalizedLabelTTF> LocalizedLabelTTF::create() {
    eng::Ref<LocalizedLabelTTF> label{new LocalizedLabelTTF};
    return label->init() ? label : nullptr;
}
