/*
 * Applies scene file properties to a ControlButton. setProperty picks a branch by name and passes
 * other names, and nodes that are not control buttons, on to NodeLoader. Properties that can
 * differ by state go through perState, which runs the branch's lambda for each state given. A
 * value that cannot be converted leaves its setting alone, yet the property still counts as
 * handled.
 */
#include "engine/scenefile/ControlButtonLoader.h"

#include <fmt/format.h>

#include "engine/scene/NinePatch.h"
#include "engine/scenefile/NodeLoaderLibrary.h"

namespace eng {

namespace {
constexpr ControlState kStates[] = {ControlState::Normal, ControlState::Highlighted, ControlState::Disabled,
                                    ControlState::Selected};
// Must keep the order of kStates: an index found here picks the state there.
constexpr std::string_view kStateNames[] = {"normal", "highlighted", "disabled", "selected"};
constexpr std::pair<std::string_view, ControlEvent> kEvents[] = {
    {"touchDown", ControlEvent::TouchDown},           {"dragInside", ControlEvent::DragInside},
    {"dragOutside", ControlEvent::DragOutside},       {"touchUpInside", ControlEvent::TouchUpInside},
    {"touchUpOutside", ControlEvent::TouchUpOutside}, {"touchCancel", ControlEvent::TouchCancel},
    {"valueChanged", ControlEvent::ValueChanged},
};

/// Calls `apply` with the normal state and the property, or with each state the property's object names.
template <class F>
void perState(const Property& p, F apply) {
    // A plain value sets the normal state only; the other states are not touched.
    if (!p.value().isObject()) return apply(ControlState::Normal, p);
    // JsonCpp lists the keys sorted, so "disabled" is applied before "normal" whatever their order
    // in the file.
    for (const auto& key : p.value().getMemberNames()) {
        size_t i = 0;
        while (i < std::size(kStateNames) && kStateNames[i] != key)
            ++i;
        // An unknown key ends the loop, but states already applied stay: with "disabled" and
        // "pressed", the disabled value is set before "pressed" is reported.
        if (i == std::size(kStateNames)) {
            p.wrongType("a value, or an object of \"normal\", \"highlighted\", \"disabled\" and \"selected\"");
            return;
        }
        // Each state's value is wrapped as a property with the same name and parent, so the
        // lambdas convert and report it just like a plain value.
        apply(kStates[i], Property(p.name(), p.value()[key], p.parent(), p.build()));
    }
}

void setSelector(ControlButton* button, const Property& p) {
    // Being const, a lookup of a missing key gives a null value instead of adding a member, so the
    // type checks below can test the keys directly. The size check refuses objects with further
    // keys.
    const Json::Value& v = p.value();
    std::string name;
    ControlEvent events = ControlEvent::None;
    if (v.isString()) {
        name = v.asString();
        // A bare name stands for the usual button press, a touch released inside.
        events = ControlEvent::TouchUpInside;
    } else if (v.isObject() && v["name"].isString() && v["events"].isArray() && v.size() == 2) {
        name = v["name"].asString();
        for (const auto& e : v["events"]) {
            auto it = std::find_if(std::begin(kEvents), std::end(kEvents),
                                   [&](const auto& k) { return e.isString() && k.first == e.asString(); });
            // One unknown event refuses the whole selector, including events already matched, as
            // the target is added only after the loop.
            if (it == std::end(kEvents)) return void(p.wrongType("events among the control events"));
            // Events add up, so ["touchDown", "touchUpInside"] makes one target that answers to
            // both.
            events = events | it->second;
        }
    } else {
        return void(p.wrongType("a selector name, or {\"name\": ..., \"events\": [...]}"));
    }
    // An empty name means no selector and is not reported as an error.
    if (name.empty()) return;
    // When no handler is found for the name, the button gets no target.
    if (ControlHandler handler = p.build().resolveControlSelector(name))
        button->addTargetWithActionForControlEvents(std::move(handler), events);
}
}  // namespace

bool ControlButtonLoader::setProperty(Node* node, const Property& p) {
    auto* button = dynamic_cast<ControlButton*>(node);
    if (!button) return NodeLoader::setProperty(node, p);
    const std::string_view name = p.name();
    if (name == "title") {
        perState(p, [&](ControlState state, const Property& v) {
            auto title = v.text();
            if (!title) return;
            button->setTitleForState(*title, state);
            // A title needs a label to show on; the normal state's serves the others.
            if (!button->getTitleLabelForState(state)) button->setTitleTTFForState("Helvetica", ControlState::Normal);
        });
    } else if (name == "titleColor") {
        perState(p, [&](ControlState state, const Property& v) {
            if (auto color = v.color()) button->setTitleColorForState(*color, state);
        });
    } else if (name == "font") {
        perState(p, [&](ControlState state, const Property& v) {
            if (auto font = v.text()) button->setTitleTTFForState(*font, state);
        });
    } else if (name == "fontSize") {
        perState(p, [&](ControlState state, const Property& v) {
            // A size of 0 or less is reported here. A value that is no number gives an empty
            // optional and skips both branches.
            if (auto size = v.number(); size && *size > 0)
                button->setTitleTTFSizeForState(*size, state);
            else if (size)
                v.wrongType("a size above 0");
        });
    } else if (name == "background") {
        perState(p, [&](ControlState state, const Property& v) {
            if (auto file = v.text())
                if (Ref<NinePatch> patch = NinePatch::create(*file, Rect{}))
                    button->setBackgroundForState(patch, state);
        });
    } else if (name == "insets") {
        // Reaches only the backgrounds the button has by now, so "background" must be applied
        // before "insets". Backgrounds that are not nine-patches are passed over.
        if (auto insets = p.rect())
            for (ControlState state : kStates)
                if (auto* patch = dynamic_cast<NinePatch*>(button->getBackgroundForState(state)))
                    patch->setCapInsets(*insets);
    } else if (name == "preferredSize") {
        if (auto v = p.size()) button->setPreferredSize(*v);
    } else if (name == "adjustBackground") {
        if (auto v = p.flag()) button->setAdjustBackgroundImage(*v);
    } else if (name == "margins") {
        if (auto v = p.point()) button->setMargins(v->x, v->y);
    } else if (name == "labelAnchor") {
        if (auto v = p.point()) button->setLabelAnchorPoint(*v);
    } else if (name == "zoomOnTouchDown") {
        if (auto v = p.flag()) button->setZoomOnTouchDown(*v);
    } else if (name == "enabled") {
        if (auto v = p.flag()) button->setEnabled(*v);
    } else if (name == "selected") {
        if (auto v = p.flag()) button->setSelected(*v);
    } else if (name == "selector") {
        // setSelector returns nothing, so a refused selector also ends in true below and is not
        // offered to NodeLoader.
        setSelector(button, p);
    } else {
        return NodeLoader::setProperty(node, p);
    }
    return true;
}

namespace {
const DefaultLoader<ControlButtonLoader> kControlButton{"ControlButton"};
}  // namespace

}  // namespace eng
