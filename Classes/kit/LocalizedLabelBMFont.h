#pragma once
// A bitmap-font label of the scene files whose tag names an entry of the numbered string table (see its loader).

#include "engine/render/LabelBMFont.h"

class LocalizedLabelBMFont : public eng::LabelBMFont {
public:
    static eng::Ref<LocalizedLabelBMFont> create();

protected:
    LocalizedLabelBMFont() = default;
};
