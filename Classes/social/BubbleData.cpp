#include "social/BubbleData.h"

#include <algorithm>

#include "engine/render/LabelTTF.h"
#include "engine/scene/Director.h"

eng::Ref<BubbleData> BubbleData::createWithText(std::string_view text, long long date, BubbleType type) {
    auto label =
        eng::LabelTTF::create(text, kFont, kFontSize, {}, eng::TextAlignment::Left, eng::VerticalTextAlignment::Center);
    if (!label) return nullptr;
    label->setColor({0, 0, 0});
    const eng::Size line = label->getContentSize();
    const float maxWidth = eng::Director::shared().getWinSize().width - kSideRoom;
    if (line.width > maxWidth) {
        // Wrapped at the widest a bubble may be; the height is what the wrapped lines take, since breaking at words
        // can need more lines than the single line's width suggests.
        label->setDimensions({maxWidth, 0});
        const float wrapped = label->getContentSize().height;
        const float lines = static_cast<float>(static_cast<int>(line.width / maxWidth) + 1);
        label->setDimensions({maxWidth, std::max(wrapped, lines * line.height)});
    }
    eng::Ref<BubbleData> data{new BubbleData};
    return data->initWithView(label, date, type) ? data : nullptr;
}

bool BubbleData::initWithView(eng::Node* view, long long date, BubbleType type) {
    m_view = view;
    m_type = type;
    m_date = date;
    const std::time_t seconds = static_cast<std::time_t>(date);
    localtime_r(&seconds, &m_localDate);
    m_insets = bubble_insets::forText(type);
    return true;
}
