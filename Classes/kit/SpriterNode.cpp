/*
 * Parses an animation file into folders of sprites and entities of animations, then plays the
 * current animation by moving those sprites. A main-line key lists the timeline keys in view;
 * update advances the main key with the elapsed time and blends each listed object towards its
 * partner in the next key, and draw visits the sprites of that same key. The sprites are not
 * children of the node, so draw has to visit them itself. References are used as positions in the
 * vectors, with a range check first, and one out of range is skipped.
 */
#include "kit/SpriterNode.h"

#include <tinyxml2.h>

#include <algorithm>

#include "engine/storage/FileUtils.h"

using eng::Ref;
using tinyxml2::XMLElement;

namespace {
using namespace SCMLHelper;

// Times in the file are in milliseconds: 250 becomes 0.25, the unit in which update adds up dt.
float seconds(const XMLElement* e, const char* name) { return e->FloatAttribute(name, 0) / 1000.0f; }
std::string text(const XMLElement* e, const char* name) {
    const char* value = e->Attribute(name);
    return value ? value : "";
}

template <class F>
void eachChild(const XMLElement* parent, const char* name, F f) {
    for (const XMLElement* e = parent->FirstChildElement(name); e; e = e->NextSiblingElement(name))
        f(e);
}

// Serves the main line and the ordinary timelines alike: object_ref entries fill objectRefs, as
// update reads them from the main line, and object entries fill objects, as it reads them from the
// timelines.
Timeline readTimeline(const XMLElement* e) {
    Timeline timeline;
    timeline.id = e->IntAttribute("id", 0);
    eachChild(e, "key", [&](const XMLElement* k) {
        Key key;
        key.id = k->IntAttribute("id", 0);
        key.time = seconds(k, "time");
        // Spin counts as 1 when absent, so only an explicit -1 turns clockwise.
        key.clockwise = k->IntAttribute("spin", 1) == -1;
        eachChild(k, "object_ref", [&](const XMLElement* r) {
            key.objectRefs.push_back({r->IntAttribute("id", 0), r->IntAttribute("timeline", 0),
                                      r->IntAttribute("key", 0), r->IntAttribute("z_index", 0)});
        });
        eachChild(k, "object", [&](const XMLElement* o) {
            Object object;
            object.folder = o->IntAttribute("folder", 0);
            object.file = o->IntAttribute("file", 0);
            object.x = o->FloatAttribute("x", 0);
            object.y = o->FloatAttribute("y", 0);
            object.angle = o->FloatAttribute("angle", 0);
            object.pivotX = o->FloatAttribute("pivot_x", 0);
            object.pivotY = o->FloatAttribute("pivot_y", 1);
            object.zIndex = o->IntAttribute("z_index", 0);
            key.objects.push_back(std::move(object));
        });
        timeline.keys.push_back(std::move(key));
    });
    return timeline;
}

float lerp(float a, float b, float t) { return a + (b - a) * t; }
}  // namespace

Ref<SpriterNode> SpriterNode::create(std::string_view file) {
    const eng::FileUtils& files = eng::FileUtils::shared();
    const std::optional<std::string> xml = files.readFile(files.fullPathForFilename(file));
    if (!xml) return nullptr;
    Ref<SpriterNode> node{new SpriterNode};
    if (!node->initWithText(*xml)) return nullptr;
    node->scheduleUpdate();
    return node;
}

bool SpriterNode::initWithText(std::string_view xml) {
    tinyxml2::XMLDocument document;
    // The length is passed along because a string_view need not end in a null character.
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return false;
    const XMLElement* data = document.FirstChildElement("spriter_data");
    if (!data) return false;
    eachChild(data, "folder", [&](const XMLElement* f) {
        Folder folder{f->IntAttribute("id", 0), text(f, "name"), {}};
        eachChild(f, "file", [&](const XMLElement* e) {
            File file{e->IntAttribute("id", 0), text(e, "name"), e->FloatAttribute("width", 0),
                      e->FloatAttribute("height", 0), nullptr};
            // One sprite is made for each named file and shared by the objects that refer to it.
            if (!file.name.empty()) file.sprite = eng::Sprite::create(file.name);
            folder.files.push_back(std::move(file));
        });
        m_folders.push_back(std::move(folder));
    });
    eachChild(data, "entity", [&](const XMLElement* e) {
        Entity entity{e->IntAttribute("id", 0), text(e, "name"), {}, 0};
        eachChild(e, "animation", [&](const XMLElement* a) {
            Animation animation;
            animation.id = a->IntAttribute("id", 0);
            animation.name = text(a, "name");
            animation.length = seconds(a, "length");
            animation.looping = a->BoolAttribute("looping", true);
            // Without a main line the keys stay empty, and update and draw then do nothing for
            // this animation.
            if (const XMLElement* main = a->FirstChildElement("mainline")) animation.mainline = readTimeline(main);
            eachChild(a, "timeline", [&](const XMLElement* t) { animation.timelines.push_back(readTimeline(t)); });
            entity.animations.push_back(std::move(animation));
        });
        m_entities.push_back(std::move(entity));
    });
    // Objects take the pictures of their files.
    for (Entity& entity : m_entities)
        for (Animation& animation : entity.animations)
            for (Timeline& timeline : animation.timelines)
                for (Key& key : timeline.keys)
                    for (SCMLHelper::Object& object : key.objects)
                        object.sprite = Ref<eng::Sprite>(getSprite(object.folder, object.file));
    return true;
}

// Folder and file are positions in reading order, not the stored ids, so the two must agree in the
// file.
eng::Sprite* SpriterNode::getSprite(int folder, int file) const {
    if (folder < 0 || static_cast<size_t>(folder) >= m_folders.size()) return nullptr;
    const std::vector<File>& list = m_folders[static_cast<size_t>(folder)].files;
    if (file < 0 || static_cast<size_t>(file) >= list.size()) return nullptr;
    return list[static_cast<size_t>(file)].sprite.get();
}

const Animation* SpriterNode::currentAnimation() const {
    if (m_currentEntity >= m_entities.size()) return nullptr;
    const Entity& entity = m_entities[m_currentEntity];
    return entity.current < entity.animations.size() ? &entity.animations[entity.current] : nullptr;
}

const Key* SpriterNode::timelineKeyOf(const Animation& animation, const ObjectRef& ref) const {
    if (ref.timeline < 0 || static_cast<size_t>(ref.timeline) >= animation.timelines.size()) return nullptr;
    const Timeline& timeline = animation.timelines[static_cast<size_t>(ref.timeline)];
    if (ref.key < 0 || static_cast<size_t>(ref.key) >= timeline.keys.size()) return nullptr;
    return &timeline.keys[static_cast<size_t>(ref.key)];
}

// Only the first object of a key is used; a key without one gives null, and the callers skip it.
const SCMLHelper::Object* SpriterNode::objectOf(const Animation& animation, const ObjectRef& ref) const {
    const Key* key = timelineKeyOf(animation, ref);
    return key && !key->objects.empty() ? &key->objects.front() : nullptr;
}

void SpriterNode::update(float dt) {
    if (m_currentEntity >= m_entities.size()) return;
    Entity& entity = m_entities[m_currentEntity];
    if (entity.current >= entity.animations.size()) return;
    Animation& animation = entity.animations[entity.current];
    const std::vector<Key>& keys = animation.mainline.keys;
    if (keys.empty()) return;

    // Capping the step keeps a long pause from jumping far ahead in the animation.
    animation.elapsed += std::min(dt, kMaxStep);
    // The excess is dropped at the end: with a length of 1.0, reaching 1.02 starts again at 0, not
    // at 0.02.
    if (animation.elapsed >= animation.length) {
        animation.done = true;
        animation.elapsed = 0;
        animation.mainKey = 0;
    }
    animation.mainKey = std::min(animation.mainKey, keys.size() - 1);
    // The last key blends towards the first, and its span runs to the animation's length.
    auto nextOf = [&](size_t k) { return k + 1 < keys.size() ? k + 1 : 0; };
    auto nextTime = [&](size_t k) { return k + 1 < keys.size() ? keys[k + 1].time : animation.length; };
    if (animation.elapsed >= nextTime(animation.mainKey) && animation.mainKey + 1 < keys.size()) ++animation.mainKey;

    const Key& current = keys[animation.mainKey];
    const Key& next = keys[nextOf(animation.mainKey)];
    const float interval = nextTime(animation.mainKey) - current.time;
    // With keys at 0.2 and 0.6 and 0.3 elapsed, t is 0.1 / 0.4 = 0.25. Two keys at the same time
    // would divide by zero, hence the check.
    const float t = interval > 0 ? (animation.elapsed - current.time) / interval : 0;

    // References are paired by index, so extra ones in the longer list are not moved.
    const size_t shared = std::min(current.objectRefs.size(), next.objectRefs.size());
    for (size_t j = 0; j < shared; ++j) {
        const ObjectRef& a = current.objectRefs[j];
        const ObjectRef& b = next.objectRefs[j];
        const Key* fromKey = timelineKeyOf(animation, a);
        const SCMLHelper::Object* from = objectOf(animation, a);
        const SCMLHelper::Object* to = objectOf(animation, b);
        if (!fromKey || !from || !to || !from->sprite) continue;
        // Angles and pivots are blended only within one timeline; otherwise the object keeps its
        // own until the next key.
        const float u = a.timeline == b.timeline ? t : 0;
        // The turn follows the spin rather than the shorter way. Clockwise from 10 to 350, d goes
        // from 340 to -20, and halfway the angle is 0. The other way from 350 to 10, d goes from
        // -340 to 20, and the 360 reached halfway is brought back to 0.
        float d = to->angle - from->angle;
        if (fromKey->clockwise && d > 0)
            d = to->angle - 360 - from->angle;
        else if (!fromKey->clockwise && d < 0)
            d = to->angle + 360 - from->angle;
        float angle = from->angle + d * u;
        if (angle >= 360) angle -= 360;
        from->sprite->setPosition(lerp(from->x, to->x, t), lerp(from->y, to->y, t));
        // The file's angles and setRotation run in opposite directions.
        from->sprite->setRotation(-angle);
        from->sprite->setAnchorPoint({lerp(from->pivotX, to->pivotX, u), lerp(from->pivotY, to->pivotY, u)});
    }
}

void SpriterNode::draw(eng::DrawList& list, const eng::AffineTransform& nodeToWorld) {
    const Animation* animation = currentAnimation();
    if (!animation || animation->mainline.keys.empty()) return;
    const size_t k = std::min(animation->mainKey, animation->mainline.keys.size() - 1);
    // Sprites are visited in the order of the references, at the places update last gave them.
    for (const ObjectRef& ref : animation->mainline.keys[k].objectRefs)
        if (const SCMLHelper::Object* object = objectOf(*animation, ref); object && object->sprite)
            object->sprite->visit(list, nodeToWorld);
}

void SpriterNode::PlayNext() {
    if (m_currentEntity >= m_entities.size()) return;
    Entity& entity = m_entities[m_currentEntity];
    if (entity.animations.empty()) return;
    // Wraps from the last animation to the first: with three, index 2 leads to 0. The progress is
    // cleared because an animation keeps its state while another one plays.
    entity.current = (entity.current + 1) % entity.animations.size();
    Animation& animation = entity.animations[entity.current];
    animation.elapsed = 0;
    animation.mainKey = 0;
    animation.done = false;
}
