#pragma once
// Plays skeletal animations of the Spriter SCML format: folders of pictures, and entities whose animations move,
// turn and pivot those pictures along a main line of keys. Every animation loops; the node advances the first
// entity's current animation by each frame's time, at most 1/60 s a frame. References to timelines, keys or pictures
// that do not exist are skipped.

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace SCMLHelper {

struct File {
    int id = 0;
    std::string name;
    float width = 0, height = 0;
    eng::Ref<eng::Sprite> sprite;  // none when the name is empty or the picture is missing
};

struct Folder {
    int id = 0;
    std::string name;
    std::vector<File> files;
};

struct ObjectRef {
    int id = 0, timeline = 0, key = 0, zIndex = 0;
};

struct Object {
    int folder = 0, file = 0;
    float x = 0, y = 0;  // points
    float angle = 0;     // degrees, counter-clockwise
    float pivotX = 0, pivotY = 1;
    int zIndex = 0;
    eng::Ref<eng::Sprite> sprite;
};

struct Key {
    int id = 0;
    float time = 0;          // seconds
    bool clockwise = false;  // the way the angle turns towards the next key
    std::vector<ObjectRef> objectRefs;
    std::vector<Object> objects;
};

struct Timeline {
    int id = 0;
    std::vector<Key> keys;
};

struct Animation {
    int id = 0;
    std::string name;
    float length = 0;     // seconds
    bool looping = true;  // as the file says; every animation loops all the same
    Timeline mainline;
    std::vector<Timeline> timelines;
    float elapsed = 0;
    size_t mainKey = 0;
    bool done = false;  // set once it has played through
};

struct Entity {
    int id = 0;
    std::string name;
    std::vector<Animation> animations;
    size_t current = 0;
};

}  // namespace SCMLHelper

class SpriterNode : public eng::Node {
public:
    static constexpr float kMaxStep = 0.0167f;  // seconds a frame at most

    /// Null when the file cannot be read or holds no Spriter data.
    static eng::Ref<SpriterNode> create(std::string_view file);

    /// The current entity moves on to its next animation (after the last, the first) and starts it.
    void PlayNext();
    /// The picture of a folder's file; none for indexes out of range or a file without a picture.
    eng::Sprite* getSprite(int folder, int file) const;

    const std::vector<SCMLHelper::Entity>& entities() const { return m_entities; }
    const SCMLHelper::Animation* currentAnimation() const;

    void update(float dt) override;
    void draw(eng::DrawList& list, const eng::AffineTransform& nodeToWorld) override;

protected:
    SpriterNode() = default;
    bool initWithText(std::string_view xml);

private:
    /// The first object of the timeline key that a main-line reference names; none for a bad reference.
    const SCMLHelper::Object* objectOf(const SCMLHelper::Animation& animation, const SCMLHelper::ObjectRef& ref) const;
    const SCMLHelper::Key* timelineKeyOf(const SCMLHelper::Animation& animation,
                                         const SCMLHelper::ObjectRef& ref) const;

    std::vector<SCMLHelper::Folder> m_folders;
    std::vector<SCMLHelper::Entity> m_entities;
    size_t m_currentEntity = 0;
};
