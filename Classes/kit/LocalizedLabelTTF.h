#pragma once
// A text label of the scene files whose tag names an entry of the numbered string table (see its loader).

#include "engine/render/LabelTTF.h"

class LocalizedLabelTTF : public eng::LabelTTF {
public:
    static eng::Ref<LocalizedLabelTTF> create();

protected:
    LocalizedLabelTTF() = default;
};
