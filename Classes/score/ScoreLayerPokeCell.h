#pragma once
// A suggested poke in the score screen's row: its thumbnail, title, price or "free" mark, a preview button and a
// send button that only a row offering sending enables. Built from "score-layer-pokecell".

#include "engine/render/Label.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItem.h"
#include "store/ResourceIconLoader.h"
#include "store/VItem.h"

class ScoreLayer;

class ScoreLayerPokeCell : public eng::Layer,
                           public eng::MemberAssigner,
                           public eng::SelectorResolver,
                           public eng::NodeLoadedListener {
public:
    static constexpr const char* kSceneFile = "score-layer-pokecell";
    static constexpr int kSendTag = 1, kPreviewTag = 2;

    static eng::Ref<ScoreLayerPokeCell> create();
    /// The cell read from its scene file; null when it does not load.
    static eng::Ref<ScoreLayerPokeCell> getCellFromUIFile();

    virtual VItem* getItem() const { return m_item.get(); }
    /// Shows the item; `parent` is watched, not owned.
    void setCellContent(VItem* item, ScoreLayer* parent, bool canSend);
    void setSendButton(bool enabled);
    void menuCallBack(eng::Object* sender);

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    eng::MenuItem* getSendButton() const { return m_sendBtn.get(); }
    eng::Node* getFreeIcon() const { return m_freeIcon.get(); }

protected:
    ScoreLayerPokeCell() = default;

private:
    eng::Ref<ResourceIconLoader> m_iconLoader;
    eng::Ref<eng::Label> m_displayPrice;
    eng::Ref<eng::MenuItem> m_sendBtn;
    eng::Ref<eng::LabelTTF> m_pokeTitle;
    eng::Ref<eng::Node> m_freeIcon, m_priceNode;
    eng::Ref<VItem> m_item;
    eng::Weak<ScoreLayer> m_parent;
};

class ScoreLayerPokeCellLoader : public eng::ClassLoader<ScoreLayerPokeCell, eng::LayerLoader> {};
