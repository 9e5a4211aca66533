#pragma once
// The news panel that drops down over the main menu: the current news item, its picture and its link. Built from the
// scene file "dropdown-news"; the list comes from "/news" and is kept in "news.tec".

#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LayerLoader.h"
#include "extras/DropDownPanel.h"
#include "support/ScreenNumbers.h"

class NewsWindow : public DropDownPanel {
public:
    static constexpr int kTag = kScreenNews;
    static constexpr const char* kCacheFile = "news.tec";
    static constexpr const char* kVersionKey = "news-v";
    enum ButtonTag { kTabTag = 1, kLinkTag = 2 };

    /// Reads the scene file; the opener adds the panel over the main menu.
    static eng::Ref<NewsWindow> getNewsWindowFromUIFile();
    static eng::Ref<NewsWindow> create();
    bool init() override;

    bool assignMember(eng::Object* target, std::string_view name, eng::Node* node) override;
    eng::Handler<void(eng::Object*)> resolveMenuSelector(eng::Object* target, std::string_view name) override;
    void onNodeLoaded(eng::Node* node, eng::NodeLoader* loader) override;

    void checkNews();
    void showNews(const eng::Dictionary* reply);
    /// Ascending by "sortId".
    static void sortNews(eng::Array* list);
    void menuAction(eng::Object* sender);
    eng::Dictionary* getNewsItem() const { return m_item.get(); }

private:
    NewsWindow() = default;
    void touchBeganElsewhere(eng::Touch* touch) override;
    void newsRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    void loadNewsIcon();
    void onThumbRequestCompleted(eng::HttpClient* client, eng::HttpResponse* response);
    bool showImageFromPath(const std::string& path);

    eng::Ref<eng::LabelTTF> m_newsText;
    eng::Ref<eng::Sprite> m_newsSprite;
    eng::Ref<eng::Dictionary> m_item;
};

class NewsWindowLoader : public eng::ClassLoader<NewsWindow, eng::LayerLoader> {};
