#pragma once
// The more-games panel that drops down over the main menu: a sideways list of the maker's other games, each opening
// its store page. Built from the scene file "dropdown-moregames"; the list comes from "/crosspromo" and is kept in
// "crossPromo.tec".

#include "engine/scenefile/LayerLoader.h"
#include "engine/ui/ScrollView.h"
#include "extras/DropDownPanel.h"
#include "support/ScreenNumbers.h"

class MoreGamesWindow : public DropDownPanel {
public:
    static constexpr int kTag = kScreenMoreGames;
    static constexpr const char* kCacheFile = "crossPromo.tec";
    static constexpr const char* kVersionKey = "cross-p-v";
    static constexpr const char* kMoreGames = "02-MORE_GAMES";
    static constexpr int kCloseTag = 2;

    static eng::Ref<MoreGamesWindow> getMoreGamesWindowFromUIFile();
    static eng::Ref<MoreGamesWindow> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void checkCrossPromo();
    void loadMoreGames(const eng::Dictionary* reply);
    /// The "02-MORE_GAMES" entries of the reply's "dataList", ascending by "sortId".
    static eng::Ref<eng::Array> getDataFromCompleteData(const eng::Dictionary* reply);
    void menuAction(eng::Object* sender);
    eng::Array* getEntries() const { return m_entries.get(); }

private:
    MoreGamesWindow() = default;
    void crossPromoRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void setScrollViewData();
    void showAlert(std::string_view messageKey);
    void touchBeganElsewhere(eng::Touch* touch) override;
    void touchMovedElsewhere(eng::Touch* touch) override;
    void touchEndedElsewhere(eng::Touch* touch, bool cancelled) override;

    eng::Ref<eng::ScrollView> m_scrollView;
    eng::Ref<eng::Array> m_entries;
    bool m_scrollTouched = false;
};

class MoreGamesWindowLoader : public eng::ClassLoader<MoreGamesWindow, eng::LayerLoader> {};
