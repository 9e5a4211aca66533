// The connect popup's buttons and back key, and the player search's request and its late reply.
#include <gtest/gtest.h>

#include "SocialFixture.h"
#include "kit/FacebookConnectPopup.h"
#include "social/FindPlayerPopup.h"
#include "social/PlayerSearch.h"
#include "social/SearchPlayerPopup.h"

using namespace eng;

namespace {
// Takes the place of the screen that opens the find popup. PlayerSearch hands it the popup through
// updateActivePopup, and the search helper in the third test reads it back from `active`. The
// reference is Weak, so it has to be locked before use.
class Host : public Node, public SearchHost {
public:
    void updateActivePopup(Node* popup) override { active = popup; }
    void releaseActivePopup(Object*) override { active.reset(); }
    Weak<Node> active;
};

struct CrossCounter : Object, FacebookConnectPopupDelegate {
    void onFacebookConnectPopupCrossButtonPressed() override { ++crosses; }
    int crosses = 0;
};
}  // namespace

class ConnectAndSearchTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        server.reply("/searchuser",
                     R"({"dataList": [{"id": "u-2", "nick": "Bea"}, {"id": "u-3", "nick": "Cy", "facebookId": ""}]})");
    }
    // The connect test sets an answer on `java`, so this fixture turns the recording on.
    bool recordsJava() const override { return true; }
    int searches() const { return requests("/searchuser"); }
    template <class T>
    size_t count() const {
        size_t n = 0;
        for (const Ref<Node>& child : scene->getChildren())
            if (auto* node = dynamic_cast<T*>(child.get())) {
                auto* popup = dynamic_cast<ZXPopup*>(node);
                // A popup that is closing can still be a child of the scene, so it is left out. A
                // T that is no ZXPopup is counted wherever it is found.
                n += !popup || !popup->isClosing();
            }
        return n;
    }
};

TEST_F(ConnectAndSearchTest, TheConnectPopupsCloseAndBackKeyRemoveItAndOnlyTheButtonsTellTheDelegate) {
    for (const bool byBackKey : {false, true}) {
        SCOPED_TRACE(byBackKey ? "back key" : "close button");
        Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
        ASSERT_TRUE(popup);
        Ref<CrossCounter> delegate = make<CrossCounter>();
        popup->setPopupDelegate(delegate.get());
        scene->addChild(popup, FacebookConnectPopup::kZOrder);
        // Cleared after the popup is in the scene, so the size checked below covers the close
        // alone.
        sounds.clear();
        if (byBackKey) {
            back();
        } else {
            // A bare node with the right tag is enough, because menuSelector gets the pressed item
            // as its argument.
            Ref<Node> close = Node::create();
            close->setTag(FacebookConnectPopup::kCloseTag);
            popup->menuSelector(close);
        }
        // No settle() comes before this check: the popup has to leave its parent within the call.
        EXPECT_FALSE(popup->getParent());
        EXPECT_EQ(delegate->crosses, byBackKey ? 0 : 1);
        EXPECT_EQ(sounds.size(), byBackKey ? 0u : 1u);
    }
}

TEST_F(ConnectAndSearchTest, ConnectingHidesThePopupBehindTheBlockerAndAFailedLoginOnlyLowersIt) {
    Ref<FacebookConnectPopup> popup = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    ASSERT_TRUE(popup);
    bool succeeded = false;
    popup->setLoginSuccessCallback([&] { succeeded = true; });
    scene->addChild(popup, FacebookConnectPopup::kZOrder);
    Ref<Node> connect = Node::create();
    connect->setTag(FacebookConnectPopup::kConnectTag);
    popup->menuSelector(connect);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(BlockingLayer::current());
    ASSERT_TRUE(popup->getLink());
    // The test gives the login's answer itself, on the link that pressing connect has made.
    popup->getLink()->fbLoginUnSuccessfull();
    EXPECT_FALSE(BlockingLayer::current());
    EXPECT_FALSE(succeeded);

    // The player already linked to this social account is accepted without a request.
    Ref<Dictionary> profile = Dictionary::create();
    profile->setText("u-1", "id");
    profile->setText("fb-me", "facebookId");
    profile->setText("1", "isFacebookLogin");
    GameManager::sharedManager()->setUserData(profile.get());
    // This id equals the facebookId of the profile just stored, and that match is what lets the
    // login through without a request.
    java->answers["getUserFbID"] = java::Value{std::string("fb-me")};
    Ref<FacebookConnectPopup> again = FacebookConnectPopup::getFacebookConnectPopupFromUIFile();
    again->setLoginSuccessCallback([&] { succeeded = true; });
    scene->addChild(again, FacebookConnectPopup::kZOrder);
    again->menuSelector(connect);
    again->getLink()->fbLoginSuccessfull();
    // Both popups write the same flag. It was still false after the failed login, so only the
    // second popup can have set it.
    EXPECT_TRUE(succeeded);
    EXPECT_FALSE(again->getParent());
    EXPECT_FALSE(BlockingLayer::current());
}

TEST_F(ConnectAndSearchTest, AnEmptyNameSendsNothingAFoundListOpensAndALateReplyOpensNothing) {
    Ref<Host> host = make<Host>();
    scene->addChild(host);
    // Runs one search up to the press and leaves the reply to the caller's settle(). A failing
    // ASSERT ends only this lambda, not the test around it.
    const auto search = [&](const std::string& name) {
        PlayerSearch::openFindPopup(host.get());
        Ref<FindPlayerPopup> find = cast<FindPlayerPopup>(host->active.lock());
        ASSERT_TRUE(find);
        find->getEditBox()->setText(name);
        find->searchPressed(nullptr);
        EXPECT_TRUE(find->isClosing());
    };
    // A name of nothing but spaces counts as empty: the player gets one alert and the server gets
    // no request.
    search("   ");
    settle();
    EXPECT_EQ(searches(), 0);
    EXPECT_EQ(count<AlertMessagePopup>(), 1u);

    search("bea");
    settle();
    EXPECT_EQ(searches(), 1);
    EXPECT_FALSE(BlockingLayer::current());
    ASSERT_EQ(count<SearchPlayerPopup>(), 1u);
    for (const Ref<Node>& child : scene->getChildren()) {
        if (auto* list = dynamic_cast<SearchPlayerPopup*>(child.get())) {
            // The two players of the reply set in SetUp, one of them without a facebookId, each
            // get a cell.
            EXPECT_EQ(list->getTable()->numberOfCells(), 2);
        }
    }

    // The host leaves before the reply: the blocker goes and nothing opens.
    search("bea");
    host->removeFromParentAndCleanup(true);
    settle();
    // The second request did go out, so the count is 2, while the only list is the one from the
    // earlier search.
    EXPECT_EQ(searches(), 2);
    EXPECT_FALSE(BlockingLayer::current());
    EXPECT_EQ(count<SearchPlayerPopup>(), 1u);
}

TEST_F(ConnectAndSearchTest, TheFoundListsInvitationFitsItsBoxInArabic) {
    // Chosen before the popup is built, so that its texts are made in Arabic.
    useLanguage("ar");
    Ref<SearchPlayerPopup> list = SearchPlayerPopup::getSearchPlayerPopupFromUIFile();
    ASSERT_TRUE(list);
    expectWholeInItsBox(list, "play_game_with_friends");
}
