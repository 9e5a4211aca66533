/*
 * Declares a cell that takes part in its own scene-file loading: through its three interfaces it
 * can receive its members, supply button handlers and hear when a node has loaded. MoreGamesWindow
 * then passes it one entry of its list through setCellData.
 */
#pragma once
// One of the maker's other games in the more-games list: its icon, which opens its store page, and its name. Built
// from the scene file "more-game-cell".

#include "engine/core/Values.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Layer.h"
#include "engine/scenefile/LayerLoader.h"
#include "engine/scenefile/SceneBindings.h"
#include "engine/ui/MenuItemSprite.h"
#include "kit/ActivityIndicator.h"

class MoreGameCell : public eng::Layer,
                     public eng::MemberAssigner,
                     public eng::SelectorResolver,
                     public eng::NodeLoadedListener {
public:
    static eng::Ref<MoreGameCell> getMoreGameCellFromUIFile();
    static eng::Ref<MoreGameCell> create();

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    // MoreGamesWindow::setScrollViewData calls this before it positions the cell and adds it to
    // the list, so the work done here cannot count on the cell having a parent.
    void setCellData(eng::Dictionary* entry);
    void menuAction(eng::Object* sender);

private:
    // Private, so that other code gets its cells from the static functions above.
    MoreGameCell() = default;
    void loadGameIcon();
    void onThumbRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    bool showImageFromPath(const std::string& path);

    eng::Ref<eng::MenuItemSprite> m_image;
    eng::Ref<eng::LabelTTF> m_name;
    eng::Ref<eng::Dictionary> m_entry;
    eng::Ref<ActivityIndicator> m_spinner;
};

class MoreGameCellLoader : public eng::ClassLoader<MoreGameCell, eng::LayerLoader> {};
