#pragma once
// The review of a played round: both players' questions and answers, one question a page. A numbered strip at the
// bottom picks a question by a tap or a drag; a swipe of the page turns it. The window draws the frame (background,
// heading, back and share buttons) and hands each question to its page class, one per sub-category, which draws it
// on an emptied page. Either player's answer may be missing: not played, or that side may not be shown.

#include <string_view>

#include "bridges/FacebookDelegate.h"
#include "engine/render/LabelBMFont.h"
#include "engine/render/LabelTTF.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ScrollView.h"
#include "kit/SocialAccountLink.h"
#include "kit/UILayer.h"
#include "model/Game.h"
#include "store/IconLoader.h"
#include "support/ScreenNumbers.h"

class ReviewWindow : public UILayer, public eng::ScrollViewDelegate, public FacebookDelegate {
public:
    static constexpr int kBackgroundTag = 602;
    static constexpr int kShareTag = 26;
    static constexpr int kPageZ = 2;
    static constexpr int kButtonsZ = 3;  // over the strip's bars
    static constexpr int kNoQuestionZ = 10;
    static constexpr int kStripTag = 603, kStripBaseTag = 604, kStripTopTag = 605;
    static constexpr int kPracticeFromTag = kScreenPractice;
    static constexpr float kPictureSide = 58;
    static constexpr float kPageSeconds = 0.175f;  // a page's slide back into place; a turn takes this per width
    static constexpr const char* kScreenshotName = "captured-image.png";
    static constexpr const char* kStripFont = "zx-review-scroll-font-regular.fnt";
    static constexpr const char* kStripBoldFont = "zx-review-scroll-font-bold.fnt";

    ~ReviewWindow() override;
    bool init() override;

    /// Collects both players' answer lists of the round and draws the first question; may be called again.
    void setQuestionData(Game* game, short round, bool practice, int fromTag);

    // What each page class draws, in this order, on an emptied page. The question record and the two answer
    // records come from other players' devices: each may be null or not what its puzzle writes.
    virtual void setQuestionData(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                                 const eng::Dictionary* invitedAnswer) = 0;
    virtual void setAnswers(const eng::Dictionary* question, const eng::Dictionary* initiaterAnswer,
                            const eng::Dictionary* invitedAnswer) = 0;
    virtual void setBackground();
    virtual void questionSelected(eng::Object* sender);

    /// The current question's "ans" record of the initiater (true) or the invited player; null when none.
    const eng::Dictionary* getAnswerData(bool initiater) const;
    /// Tints that player's picture frame green or red.
    void highlightDPFrame(bool initiater, bool correct);

    void backBtnPressed(eng::Object* sender);
    void keyBackClicked() override { backBtnPressed(nullptr); }
    void onExit() override;

    // The strip's reports.
    void scrollViewDidScroll(eng::ScrollView* view) override;
    void scrollViewIsScrolling(eng::ScrollView* view) override;

    bool touchBegan(eng::Touch* touch) override;
    void touchMoved(eng::Touch* touch) override;
    void touchEnded(eng::Touch* touch) override;
    void touchCancelled(eng::Touch* touch) override;

    // Sharing a picture of the window on the social network.
    void menuAction(eng::Object* sender);
    void shareOnFacebook();
    void sharePhoto();
    void fbLoginSuccessfull() override;
    void fbLoginUnSuccessfull() override;
    void fbUploadPhotoSuccessfull() override;
    void fbUploadPhotoUnsuccessfull() override;
    void fbFriendRequestFailed() override;
    void accountChecked(SocialAccountLink::Outcome outcome);

    int getSubCategory() const { return m_subCategory; }
    int getCurrentIndex() const { return m_currentIndex; }
    int getLastLoaded() const { return m_lastLoaded; }
    /// How many questions the strip lists.
    int questionCount() const;
    bool getShowInitiater() const { return m_showInitiater; }
    bool getShowInvited() const { return m_showInvited; }
    eng::Layer* getPage() const { return m_page.get(); }
    eng::ScrollView* getStrip() const { return m_strip.get(); }
    eng::Menu* getNumbers() const { return m_numbers.get(); }
    Game* getGame() const { return m_game.get(); }
    void loadQuestion(int index);

protected:
    ReviewWindow() = default;
    eng::Size windowSize() const;
    /// The side's "unavailable" text is due: no answer, and that side may not be shown.
    bool unavailable(bool initiater, const eng::Dictionary* answer) const;
    /// Whether the answer record says right: its "correct" is a non-zero integer; whenAbsent without the key.
    static bool isCorrect(const eng::Dictionary* answer, bool whenAbsent);
    /// Scales a label down to the room, in points, when it is wider: translations differ in length.
    static void fitWidth(eng::Node* label, float room);
    /// The page's title, the sub-category's name, on the layer.
    void addTitle(eng::Node* layer, eng::Vec2 place);
    /// A player's picture with its frame, and the name cut to nameLimit characters, on the side's layer.
    void addPlayer(bool initiater, eng::Node* layer, eng::Vec2 picture, eng::Vec2 name, float nameWidth, int nameLimit);
    eng::Sprite* frameOf(bool initiater) const { return initiater ? m_initiaterFrame.get() : m_invitedFrame.get(); }

    eng::Ref<eng::LabelTTF> m_titleLabel;
    eng::Ref<eng::Sprite> m_initiaterFrame, m_invitedFrame;
    eng::Ref<eng::LabelTTF> m_initiaterName, m_invitedName;
    eng::Ref<IconLoader> m_initiaterPicture, m_invitedPicture;
    int m_subCategory = 0;

private:
    void showBackButton();
    void setScroller();
    void showNoQuestions();
    void updateScaleEffect();
    void selectQuestionManual(float);
    void moveToNextPage();
    void moveToPreviousPage();
    void nextQuestionAnimationFinished();
    void previousQuestionAnimationFinished();
    void movePage();
    void clearTouch();
    /// The question record and the two answer records of question i (each may be null).
    struct Entry {
        const eng::Dictionary* question = nullptr;
        const eng::Dictionary* initiaterAnswer = nullptr;
        const eng::Dictionary* invitedAnswer = nullptr;
    };
    Entry entryAt(int index) const;
    void alert(std::string_view message);

    bool m_stripTouched = false;
    bool m_numbersTouched = false;
    bool m_moved = false;
    bool m_swiping = false;
    float m_touchStartX = 0;
    int m_fromTag = 0;
    short m_roundIndex = 0;
    eng::Ref<Game> m_game;
    eng::Ref<eng::Array> m_initiaterAnswers, m_invitedAnswers;
    int m_currentIndex = 0;
    eng::Ref<eng::ScrollView> m_strip;
    eng::Ref<eng::Menu> m_numbers;
    eng::Ref<eng::Layer> m_page;
    eng::Ref<eng::LabelTTF> m_noQuestionLabel;
    bool m_practice = false;
    bool m_showInvited = true;
    bool m_showInitiater = true;
    int m_lastLoaded = -1;
    float m_itemStep = 0;
    eng::Ref<SocialAccountLink> m_accountLink;  // while it checks the account
};
