#pragma once
// One row of the chat: the node shown inside a speech bubble, whose message it is, when it was sent, and an optional
// avatar. A dummy row draws nothing; short conversations are padded with them so that they start at the bottom.

#include <ctime>
#include <string_view>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "kit/BubbleInsets.h"

enum BubbleType { BubbleTypeMine = 0, BubbleTypeSomeoneElse = 1 };
enum BubbleTypingType { BubbleTypingTypeNobody = 0, BubbleTypingTypeMe = 1, BubbleTypingTypeSomebody = 2 };

class BubbleData : public eng::Object {
public:
    static constexpr const char* kFont = "Calibri.ttf";
    static constexpr float kFontSize = 28;
    static constexpr float kSideRoom = 100;  // points of the screen's width that a text never takes

    /// A text bubble; `date` in whole seconds since 1970.
    static eng::Ref<BubbleData> createWithText(std::string_view text, long long date, BubbleType type);

    void setDummy(bool dummy) { m_dummy = dummy; }
    bool isDummy() const { return m_dummy; }
    BubbleType getType() const { return m_type; }
    eng::Node* getView() const { return m_view.get(); }
    long long getDate() const { return m_date; }
    /// The date as local time.
    const std::tm& getLocalDate() const { return m_localDate; }
    void setAvatar(eng::Sprite* avatar) { m_avatar = avatar; }
    eng::Sprite* getAvatar() const { return m_avatar.get(); }
    const BubbleInsets& getInsets() const { return m_insets; }

private:
    BubbleData() = default;
    bool initWithView(eng::Node* view, long long date, BubbleType type);

    eng::Ref<eng::Node> m_view;
    BubbleType m_type = BubbleTypeMine;
    long long m_date = 0;
    std::tm m_localDate{};
    eng::Ref<eng::Sprite> m_avatar;
    bool m_dummy = false;
    BubbleInsets m_insets = bubble_insets::forText(0);
};
