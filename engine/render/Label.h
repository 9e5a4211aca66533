#pragma once
// What the text labels share: a text request kept up to date by the label's setters, a content size measured at
// once, and a picture rasterised on the first draw after a change (through the shared text cache). Labels are
// anchored at their centre and draw one quad. Their colour is part of the picture, so emoji keep theirs; opacity
// goes to the quad.

#include <string_view>

#include "engine/render/DrawList.h"
#include "engine/render/TextCache.h"
#include "engine/scene/Node.h"

namespace eng {

class Label : public Node, public TintState {
public:
    const std::string& getString() const { return m_request.text; }
    virtual void setString(std::string_view text);
    void setColor(const Color3B& color) override;

    void draw(DrawList& list, const AffineTransform& nodeToWorld) override;
    /// The text, for the driver's tree.
    void describe(NodeFacts& facts) const override {
        facts.text = m_request.text;
        facts.hasText = true;
    }

    /// The picture that draw() shows, rasterised now if a change is pending; null when nothing shows.
    Texture* getTexture();
    const TextRequest& getTextRequest() const { return m_request; }

protected:
    Label();
    /// Sets the request's colours from the node's colour.
    virtual void applyColor(TextRequest& request) const = 0;
    TextRequest& request() { return m_request; }
    /// After a change that may move or resize the text: measures again.
    void layoutChanged();
    /// After a change of colours, outline or shadow only.
    void lookChanged() { m_stale = true; }

private:
    void refresh();

    TextRequest m_request;
    RenderedText m_rendered;
    bool m_stale = true;
};

}  // namespace eng
