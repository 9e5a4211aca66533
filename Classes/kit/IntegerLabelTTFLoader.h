#pragma once
// "IntegerLabelTTF": a TTF label of the scene files that counts; screens register it under that name.

#include "engine/scenefile/LabelTTFLoader.h"
#include "kit/IntegerLabelTTF.h"

class IntegerLabelTTFLoader : public eng::ClassLoader<IntegerLabelTTF, eng::LabelTTFLoader> {};
