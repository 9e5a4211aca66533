/*
 * Formats a date and shows it in a label that is made on first use and then kept.
 */
#include "social/BubbleHeaderTableViewCell.h"

#include <array>

eng::Ref<BubbleHeaderTableViewCell> BubbleHeaderTableViewCell::create() {
    eng::Ref<BubbleHeaderTableViewCell> cell{new BubbleHeaderTableViewCell};
    return cell->init() ? cell : nullptr;
}

std::string BubbleHeaderTableViewCell::format(const std::tm& date) {
    std::array<char, 32> text{};
    // The text takes 19 characters for a four-digit year, well within 32; strftime returns 0 if it
    // does not fit, giving an empty string.
    const size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M:%S", &date);
    return {text.data(), length};
}

void BubbleHeaderTableViewCell::setDate(const std::tm& date) {
    if (!m_label) {
        m_label = eng::LabelTTF::create("", kFont, kFontSize);
        if (!m_label) return;
        m_label->setColor(kColour);
        m_label->setAnchorPoint({0.5f, 0.5f});
        addChild(m_label);
    }
    m_label->setString(format(date));
    // Centred anew on each call, as the cell's size may have changed.
    const eng::Size row = getContentSize();
    m_label->setPosition({row.width / 2, row.height / 2});
}
