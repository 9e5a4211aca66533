/*
 * Hands out an initialised label, or null when init() fails.
 */
#include "kit/LocalizedLabelBMFont.h"

eng::Ref<LocalizedLabelBMFont> LocalizedLabelBMFont::create() {
    eng::Ref<LocalizedLabelBMFont> label{new LocalizedLabelBMFont};
    return label->init() ? label : nullptr;
}
