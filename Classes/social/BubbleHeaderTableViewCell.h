#pragma once
// A thin row of the chat that names when the messages below it were sent, as local time in grey.

#include <ctime>

#include "engine/render/LabelTTF.h"
#include "engine/ui/TableViewCell.h"

class BubbleHeaderTableViewCell : public eng::TableViewCell {
public:
    static constexpr float kHeight = 28;
    static constexpr const char* kFont = "Calibri.ttf";
    static constexpr float kFontSize = 36;
    static constexpr eng::Color3B kColour{162, 162, 162};

    static eng::Ref<BubbleHeaderTableViewCell> create();

    /// Shows `date` (broken-down local time) as "YYYY-MM-DD HH:MM:SS", centred in the cell's current width.
    void setDate(const std::tm& date);
    eng::LabelTTF* getLabel() const { return m_label.get(); }

    /// The shown form of a date.
    static std::string format(const std::tm& date);

private:
    BubbleHeaderTableViewCell() = default;

    eng::Ref<eng::LabelTTF> m_label;
};
