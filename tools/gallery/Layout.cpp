/*
 * Checks a drawn screen for texts that overlap, crowd a neighbouring button, are hidden, too small
 * or run out of their place, and returns the findings as sentences. The node trees are first
 * walked in drawing order, and what a node draws itself is kept as triangles. These are then
 * painted into a grid of one-point cells, where later drawings take over the cells of earlier
 * ones, so that the grid ends up telling what is still seen. Glyph extents are measured apart from
 * the grid, because they must also cover ink that a clip cuts away. The thresholds come from the
 * caller's rule.
 */
#include "Layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "engine/render/DrawList.h"
#include "engine/render/Label.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/ui/ControlButton.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "kit/ScrollLayerN.h"

namespace gallery {

namespace {

/// One node's own drawing: its triangles as the frame would draw them.
struct Drawn {
    // The node pointers are borrowed: the scene has to stay unchanged for as long as the collected
    // items are in use.
    eng::Node* node = nullptr;
    eng::Label* label = nullptr;
    eng::Node* button = nullptr;  // the nearest button the node belongs to, itself included
    eng::AffineTransform toWorld;
    // In screen coordinates, already cut by the clips of the nodes above; empty when nothing clips
    // the node.
    std::optional<eng::Rect> clip;
    eng::DrawList list;
    eng::Rect bounds;  // of the triangles, before any clip
};

// Rectangles that lie apart give a size of zero, never a negative one: spans 0 to 10 and 20 to 30
// give x0 = 20, x1 = 10 and so a width of 0.
eng::Rect intersect(const eng::Rect& a, const eng::Rect& b) {
    const float x0 = std::max(a.minX(), b.minX()), y0 = std::max(a.minY(), b.minY());
    const float x1 = std::min(a.maxX(), b.maxX()), y1 = std::min(a.maxY(), b.maxY());
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool isButton(eng::Node* node) { return dynamic_cast<eng::MenuItem*>(node) || dynamic_cast<eng::ControlButton*>(node); }

bool clips(eng::Node* node) {
    return dynamic_cast<eng::ClippingNode*>(node) || dynamic_cast<eng::ScrollView*>(node) ||
           dynamic_cast<ScrollLayerN*>(node);
}

/// The nodes in the order the frame visits them, each with what it draws itself.
class Collector {
public:
    explicit Collector(const eng::Rect& screen) : m_screen(screen) {}

    // An invisible node takes its whole subtree out of the check. `button` and `clip` are handed
    // down by value, so a change made for one subtree does not leak into its siblings, and the
    // innermost button replaces an outer one.
    void visit(eng::Node* node, const eng::AffineTransform& parentToWorld, std::optional<eng::Rect> clip,
               eng::Node* button = nullptr) {
        if (!node->isVisible()) return;
        if (isButton(node)) button = node;
        const eng::AffineTransform toWorld = node->nodeToParentTransform().concat(parentToWorld);
        if (clips(node)) {
            // A clipping node pushes its rectangle in its own visit: a visit of its own on the side tells it.
            eng::DrawList probe;
            // The probe starts without the clips of outer nodes, so its first rectangle still has
            // to be cut by the inherited one. It gets `parentToWorld`, not `toWorld`, or the
            // node's own transform would count twice. If nothing is pushed, the inherited clip
            // stays in force.
            probe.reset(m_screen);
            node->visit(probe, parentToWorld);
            if (!probe.clips().empty()) clip = clip ? intersect(*clip, probe.clips().front()) : probe.clips().front();
        }
        const auto& children = node->getChildren();
        // Children with a negative z-order are drawn behind their parent, the others in front of
        // it. The first loop stops at the first child of 0 or more, so it relies on the list being
        // sorted by z-order.
        size_t i = 0;
        for (; i < children.size() && children[i]->getZOrder() < 0; ++i)
            visit(children[i].get(), toWorld, clip, button);
        drawSelf(node, button, toWorld, clip);
        for (; i < children.size(); ++i)
            visit(children[i].get(), toWorld, clip, button);
    }

    std::vector<Drawn>& drawn() { return m_drawn; }

private:
    void drawSelf(eng::Node* node, eng::Node* button, const eng::AffineTransform& toWorld,
                  const std::optional<eng::Rect>& clip) {
        Drawn item;
        item.node = node;
        item.button = button;
        item.label = dynamic_cast<eng::Label*>(node);
        item.toWorld = toWorld;
        item.clip = clip;
        item.list.reset(m_screen);
        // The clip has to be pushed before drawing, so that the commands refer to it and
        // `Cells::paint` can cut them. The vertices remain uncut.
        if (clip) item.list.pushClip(*clip);
        node->draw(item.list, toWorld);
        // Nodes without triangles, such as plain containers, are left out, so positions in
        // `m_drawn` count only nodes that draw.
        if (item.list.indices().empty()) return;
        // The limits start inside out, so the first vertex replaces all four.
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        for (const eng::Vertex& v : item.list.vertices()) {
            x0 = std::min(x0, v.position.x), x1 = std::max(x1, v.position.x);
            y0 = std::min(y0, v.position.y), y1 = std::max(y1, v.position.y);
        }
        item.bounds = {x0, y0, x1 - x0, y1 - y0};
        m_drawn.push_back(std::move(item));
    }

    eng::Rect m_screen;
    std::vector<Drawn> m_drawn;
};

/// The screen in cells of one design point, with what shows in each.
class Cells {
public:
    Cells(int width, int height) : m_width(width), m_height(height), m_cells(static_cast<size_t>(width * height)) {}

    // The numbers come from two different lists: `top` and `under` index the texts of
    // `checkLayout`, `backdrop` indexes its drawn items, and -1 stands for none. Only the last two
    // texts are remembered; a third one pushes out the earliest.
    struct Cell {
        int top = -1, under = -1;  // the texts showing here, the later one on top
        int backdrop = -1;         // the picture that the texts are written on
        bool solid = false;        // the last picture over it hides wholly, where a fade or a shade lets through
    };

    /// Calls `mark(cell, opacity)` for every cell whose centre the drawing covers with at least half opacity.
    template <class Mark>
    void paint(const eng::DrawList& list, Mark&& mark) {
        const auto& vertices = list.vertices();
        const auto& indices = list.indices();
        for (const auto& command : list.commands()) {
            if (command.blend == eng::BlendMode::Additive) continue;  // glows light up; they hide nothing
            eng::Rect bound{0, 0, static_cast<float>(m_width), static_cast<float>(m_height)};
            // A negative clip number means that the command is not clipped, and the whole grid is
            // its limit.
            if (command.clip >= 0) bound = intersect(bound, list.clips()[static_cast<size_t>(command.clip)]);
            for (uint32_t i = command.firstIndex; i + 2 < command.firstIndex + command.indexCount; i += 3)
                triangle(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], command.texture,
                         bound, mark);
        }
    }

    // Cells lie row by row, and the range is not checked here: callers must keep x and y within
    // the grid.
    Cell& at(int x, int y) {
        return m_cells[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
    }
    // `checkLayout` works out a cell's index from its address, which holds only while the cells
    // lie in this one vector and it is not resized.
    std::vector<Cell>& all() { return m_cells; }
    int width() const { return m_width; }
    int height() const { return m_height; }

private:
    template <class Mark>
    void triangle(const eng::Vertex& p, const eng::Vertex& q, const eng::Vertex& r, const eng::Texture* texture,
                  const eng::Rect& bound, Mark& mark) {
        // Twice the triangle's signed area. The weights below are divided by it with its sign, so
        // triangles of either winding pass the same test; one with almost no area is dropped
        // before it can divide by zero.
        const float area = (q.position.x - p.position.x) * (r.position.y - p.position.y) -
                           (r.position.x - p.position.x) * (q.position.y - p.position.y);
        if (std::fabs(area) < 1e-6f) return;
        const float minX = std::max(bound.minX(), std::min({p.position.x, q.position.x, r.position.x}));
        const float maxX = std::min(bound.maxX(), std::max({p.position.x, q.position.x, r.position.x}));
        const float minY = std::max(bound.minY(), std::min({p.position.y, q.position.y, r.position.y}));
        const float maxY = std::min(bound.maxY(), std::max({p.position.y, q.position.y, r.position.y}));
        for (int y = static_cast<int>(std::floor(minY)); y < static_cast<int>(std::ceil(maxY)); ++y) {
            for (int x = static_cast<int>(std::floor(minX)); x < static_cast<int>(std::ceil(maxX)); ++x) {
                if (x < 0 || y < 0 || x >= m_width || y >= m_height) continue;
                const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
                // The weights tell how near the cell's centre is to each corner, and a negative
                // one means outside. With p (0,0), q (4,0), r (0,4) the area is 16: cell (1,1) has
                // its centre at 1.5, 1.5 and gets wq = wr = 6/16 and wp = 0.25, so it is inside.
                // Cell (2,2) gets wp = -0.25 and is skipped. A centre exactly on an edge counts as
                // inside, so two triangles sharing that edge may both mark the cell.
                const float wq = ((cx - p.position.x) * (r.position.y - p.position.y) -
                                  (r.position.x - p.position.x) * (cy - p.position.y)) /
                                 area;
                const float wr = ((q.position.x - p.position.x) * (cy - p.position.y) -
                                  (cx - p.position.x) * (q.position.y - p.position.y)) /
                                 area;
                const float wp = 1 - wq - wr;
                if (wp < 0 || wq < 0 || wr < 0) continue;
                const float alpha = (wp * p.color.a + wq * q.color.a + wr * r.color.a) / 255.0f;
                // Without a texture, or with one whose pixels are not at hand, the vertex colour
                // alone decides.
                float ink = 1;
                if (texture && texture->pixelWidth() > 0 && texture->pixelHeight() > 0 && !texture->pixels().empty()) {
                    const float u = wp * p.u + wq * q.u + wr * r.u, v = wp * p.v + wq * q.v + wr * r.v;
                    const int w = texture->pixelWidth(), h = texture->pixelHeight();
                    // Takes the nearest pixel; the clamp is needed because u = 1 would give column
                    // w, one past the last. Pixels have four bytes, the fourth being the opacity.
                    const int tx = std::clamp(static_cast<int>(u * static_cast<float>(w)), 0, w - 1);
                    const int ty = std::clamp(static_cast<int>(v * static_cast<float>(h)), 0, h - 1);
                    ink =
                        texture->pixels()[(static_cast<size_t>(ty) * static_cast<size_t>(w) + static_cast<size_t>(tx)) *
                                              4 +
                                          3] /
                        255.0f;
                }
                // Both opacities count together: 0.8 from the vertices and 0.6 from the texture
                // make 0.48, and the cell stays unmarked.
                if (alpha * ink >= 0.5f) mark(at(x, y), alpha * ink);
            }
        }
    }

    int m_width, m_height;
    std::vector<Cell> m_cells;
};

/// A text as the frame shows it.
struct Text {
    // Points into the collector's vector, which must not grow once texts have been made.
    const Drawn* drawn = nullptr;
    std::string text;
    int inked = 0;      // cells its ink covers when drawn
    int shown = 0;      // of those, cells that nothing covers at the end
    int backdrop = -1;  // what lies under the centre of its ink
    int hidden = 0;     // cells of its ink that a picture drawn later hides wholly
    // Indices into `Cells::all()`, one for each inked cell. They are kept because a later picture
    // wipes the text's number from the grid.
    std::vector<size_t> cells;
    eng::Rect ink;   // the glyphs' extent on screen, before any clip
    float size = 0;  // em size on screen
    // How far the ink runs past the label's own box, in screen points; 0 if the label has no box.
    float boxOverflow = 0;
};

std::string quoted(const std::string& text) {
    std::string shown = text;
    for (char& c : shown)
        if (c == '\n') c = ' ';
    if (shown.size() > 40) {
        size_t cut = 40;
        // Steps back while the cut would fall on a UTF-8 continuation byte, so no character is
        // split. A two-byte letter at bytes 39 and 40 moves the cut from 40 to 39 and is left out
        // whole.
        while (cut > 0 && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80)
            --cut;
        shown = shown.substr(0, cut) + "...";
    }
    return "\"" + shown + "\"";
}

std::string points(float value) { return std::to_string(static_cast<int>(std::lround(value))); }

/// How far `inner` reaches past `outer` on its worst side.
float reachPast(const eng::Rect& inner, const eng::Rect& outer) {
    // Gives 0 when `inner` lies within `outer`: a span of 5 to 50 within one of 0 to 40 reaches
    // past by 10.
    return std::max({outer.minX() - inner.minX(), inner.maxX() - outer.maxX(), outer.minY() - inner.minY(),
                     inner.maxY() - outer.maxY(), 0.0f});
}

/// The glyphs' extent in the label's own space, and how far they reach past the box where the label has one.
void measureInk(Text& text, const eng::Label& label) {
    const eng::TextRequest& request = label.getTextRequest();
    const eng::PlacedText placed = eng::placeText(request);
    const eng::Size content = label.getContentSize();
    const float x0 = static_cast<float>(placed.inkX0), x1 = static_cast<float>(placed.inkX1);
    const float top = static_cast<float>(placed.inkY0), bottom = static_cast<float>(placed.inkY1);
    // Content space runs down from the box's top left; the node's space runs up from its bottom left.
    const eng::Rect local{x0, content.height - bottom, x1 - x0, bottom - top};
    text.ink = text.drawn->toWorld.apply(local);
    const eng::AffineTransform& t = text.drawn->toWorld;
    // The square root of the determinant is the mean scale of the two axes and does not change
    // with rotation. A font size of 20 under a scale of 1.5 both ways gives 30.
    text.size = request.fontSize * std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
    const float scale = std::sqrt(std::fabs(t.a * t.d - t.b * t.c));
    float past = 0;
    // A glyph may overhang the end of its line by its side bearing (the tail of a final Arabic letter): up to
    // 0.15 of the em across is not past the box.
    const float bearing = request.fontSize * 0.15f;
    // A box side of 0 sets no limit in that direction. With a font size of 20 the bearing is 3, so
    // ink ending at 105 in a box 100 wide is past it by 2. Height gets no such allowance.
    if (placed.boxWidth > 0) past = std::max({past, -x0 - bearing, x1 - placed.boxWidth - bearing});
    if (placed.boxHeight > 0) past = std::max({past, -top, bottom - placed.boxHeight});
    text.boxOverflow = past * scale;
}

// True also when both are the same node. The two walks up the parents cover either one being the
// ancestor.
bool nested(const eng::Node* a, const eng::Node* b) {
    for (const eng::Node* n = a; n; n = n->getParent())
        if (n == b) return true;
    for (const eng::Node* n = b; n; n = n->getParent())
        if (n == a) return true;
    return false;
}

// Digits and punctuation count as well; only an empty text or one of blanks, tabs and line breaks
// fails.
bool hasLetters(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n' && c != '\t'; });
}

}  // namespace

std::vector<std::string> checkLayout(const std::vector<eng::Node*>& roots, const LayoutRule& rule) {
    const eng::Size win = eng::Director::shared().getWinSize();
    const eng::Rect screen{0, 0, win.width, win.height};
    Collector collector(screen);
    // Roots are taken in the caller's order, a later one lying over an earlier one, and null ones
    // are skipped. Each starts from the identity, so the transform of a parent above a root is not
    // applied.
    for (eng::Node* root : roots)
        if (root) collector.visit(root, eng::AffineTransform::identity(), std::nullopt);
    std::vector<Drawn>& drawn = collector.drawn();

    Cells cells(static_cast<int>(win.width), static_cast<int>(win.height));
    std::vector<Text> texts;
    for (size_t n = 0; n < drawn.size(); ++n) {
        Drawn& item = drawn[n];
        if (!item.label) {
            const int id = static_cast<int>(n);
            // A picture clears the texts from the cells it covers and becomes their backdrop, even
            // when it is half transparent. Only above 0.95 opacity does it count as hiding them
            // wholly.
            cells.paint(item.list, [id](Cells::Cell& cell, float opacity) { cell = {-1, -1, id, opacity > 0.95f}; });
            continue;
        }
        if (!hasLetters(item.label->getString())) continue;
        const int id = static_cast<int>(texts.size());
        Text text;
        text.drawn = &item;
        text.text = item.label->getString();
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        cells.paint(item.list, [&](Cells::Cell& cell, float) {
            // Triangles of one label may mark the same cell twice. Without this check the text
            // would become its own `under` and be counted as overlapping itself.
            if (cell.top == id) return;
            cell.under = cell.top;
            cell.top = id;
            // With a text on top the cell no longer counts as covered by a picture, so an earlier
            // text that is pushed out by later texts is not taken as hidden.
            cell.solid = false;
            ++text.inked;
            const size_t index = static_cast<size_t>(&cell - cells.all().data());
            text.cells.push_back(index);
            const float x = static_cast<float>(index % static_cast<size_t>(cells.width()));
            const float y = static_cast<float>(index / static_cast<size_t>(cells.width()));
            x0 = std::min(x0, x), x1 = std::max(x1, x + 1), y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
        });
        // A label with no inked cell has left no trace in the grid, so the next text can take the
        // same number.
        if (text.inked == 0) continue;
        // Has to be read now, before later pictures replace the backdrop. The far limits are one
        // past the last cell, so a single cell at 7 gives (7 + 8) / 2, cut to 7.
        text.backdrop = cells.at(static_cast<int>((x0 + x1) / 2), static_cast<int>((y0 + y1) / 2)).backdrop;
        measureInk(text, *item.label);
        texts.push_back(std::move(text));
    }

    for (size_t t = 0; t < texts.size(); ++t)
        for (const size_t index : texts[t].cells) {
            // Runs only after everything is painted, since a text may be covered by anything drawn
            // later. One that is still `top` or `under` was not wiped from the cell and is not
            // hidden there.
            const Cells::Cell& cell = cells.all()[index];
            if (cell.solid && cell.top != static_cast<int>(t) && cell.under != static_cast<int>(t)) ++texts[t].hidden;
        }
    std::map<std::pair<int, int>, int> shared;
    for (const Cells::Cell& cell : cells.all()) {
        if (cell.top >= 0) ++texts[static_cast<size_t>(cell.top)].shown;
        // `under` is set only together with a new `top`, so both numbers of the pair are valid
        // here. A text under another still counts as shown.
        if (cell.under >= 0) {
            ++texts[static_cast<size_t>(cell.under)].shown;
            ++shared[{cell.under, cell.top}];
        }
    }

    std::vector<std::string> problems;
    const auto isShown = [&](const Text& text) {
        return static_cast<float>(text.shown) >= rule.shownShare * static_cast<float>(text.inked);
    };
    for (const auto& [pair, count] : shared) {
        const Text& a = texts[static_cast<size_t>(pair.first)];
        const Text& b = texts[static_cast<size_t>(pair.second)];
        // A text drawn twice, a little apart, is one text with a shadow.
        const bool twin = a.text == b.text && std::fabs(a.ink.midX() - b.ink.midX()) <= 6 &&
                          std::fabs(a.ink.midY() - b.ink.midY()) <= 6;
        if (count >= rule.overlapPoints && !twin)
            problems.push_back("text " + quoted(a.text) + " and " + quoted(b.text) + " overlap by " +
                               std::to_string(count) + " points");
    }
    // What shows in a cell at the end, by the button it belongs to: its picture, and the texts written on it.
    const auto buttonsAt = [&](size_t index, auto&& each) {
        // Calls `each` up to three times for a cell, with -1 for the picture or the text's number
        // for a caption. The button is null for things outside any button, which the callback has
        // to sort out.
        const Cells::Cell& cell = cells.all()[index];
        if (cell.backdrop >= 0) each(drawn[static_cast<size_t>(cell.backdrop)].button, -1);
        if (cell.top >= 0) each(texts[static_cast<size_t>(cell.top)].drawn->button, cell.top);
        if (cell.under >= 0) each(texts[static_cast<size_t>(cell.under)].drawn->button, cell.under);
    };
    const int gap = static_cast<int>(std::lround(rule.buttonGap));
    std::set<std::pair<const eng::Node*, const eng::Node*>> crowded;  // each pair of buttons is told once
    for (size_t t = 0; t < texts.size(); ++t) {
        const Text& text = texts[t];
        eng::Node* own = text.drawn->button;
        if (!own || !isShown(text)) continue;
        // A caption of one button that touches the picture or the caption of another reads as written on both.
        std::map<eng::Node*, int> touched;
        std::map<eng::Node*, int> captionOf;
        for (const size_t index : text.cells) {
            const int cx = static_cast<int>(index % static_cast<size_t>(cells.width()));
            const int cy = static_cast<int>(index / static_cast<size_t>(cells.width()));
            // Collects each neighbouring button once per inked cell, so `touched` counts cells of
            // the caption and not the pairs of cells that lie near each other. A gap of 2 looks at
            // a square of 5 by 5 cells.
            std::vector<eng::Node*> near;
            for (int dy = -gap; dy <= gap; ++dy)
                for (int dx = -gap; dx <= gap; ++dx) {
                    const int x = cx + dx, y = cy + dy;
                    if (x < 0 || y < 0 || x >= cells.width() || y >= cells.height()) continue;
                    buttonsAt(static_cast<size_t>(y) * static_cast<size_t>(cells.width()) + static_cast<size_t>(x),
                              [&](eng::Node* other, int caption) {
                                  // A button inside another one belongs with it, so the two do not
                                  // crowd each other.
                                  if (!other || other == own || nested(own, other)) return;
                                  if (caption >= 0 && caption != static_cast<int>(t)) captionOf[other] = caption;
                                  if (std::find(near.begin(), near.end(), other) == near.end()) near.push_back(other);
                              });
                }
            for (eng::Node* other : near)
                ++touched[other];
        }
        for (const auto& [other, count] : touched) {
            // The count is tested first, so a pair with too few points is not marked as told and
            // may still be reported from the other button's caption. `std::minmax` makes the order
            // of the two irrelevant; it returns references to temporaries here, so its result has
            // to be used within this expression.
            if (count < rule.touchPoints || !crowded.insert(std::minmax<const eng::Node*>(own, other)).second) continue;
            const auto caption = captionOf.find(other);
            // A plain copy for the lambda, as a structured binding cannot be captured before
            // C++20.
            const eng::Node* neighbour = other;
            const auto picture = std::find_if(
                drawn.begin(), drawn.end(), [neighbour](const Drawn& d) { return d.button == neighbour && !d.label; });
            // The button's first drawn picture gives its place for the message.
            const eng::Rect box = picture != drawn.end() ? picture->bounds : eng::Rect{};
            const std::string what = caption != captionOf.end()
                                         ? "the button of " + quoted(texts[static_cast<size_t>(caption->second)].text)
                                         : "the button at [" + points(box.minX()) + ", " + points(box.minY()) + "]";
            problems.push_back("text " + quoted(text.text) + " runs into " + what + " by " + std::to_string(count) +
                               " points");
        }
    }
    for (const Text& text : texts) {
        if (!isShown(text)) continue;
        // Measured against the cells inked at drawing time, which are never 0 for a stored text.
        // The percentage is cut to a whole number: 1 of 3 gives 33.
        if (static_cast<float>(text.hidden) >= rule.coveredShare * static_cast<float>(text.inked))
            problems.push_back("text " + quoted(text.text) + " is " + std::to_string(100 * text.hidden / text.inked) +
                               "% hidden under a picture drawn over it");
        if (text.size < rule.minimumSize)
            problems.push_back("text " + quoted(text.text) + " is drawn at " + points(text.size) + " points, below " +
                               points(rule.minimumSize));
        if (text.boxOverflow > rule.slack)
            problems.push_back("text " + quoted(text.text) + " runs past its box by " + points(text.boxOverflow) +
                               " points");
        const std::optional<eng::Rect>& clip = text.drawn->clip;
        const eng::Rect ink = clip ? intersect(text.ink, *clip) : text.ink;
        // A text that its clip cuts by more than the slack, such as a row scrolled out of a list,
        // may lie beyond the screen and is not reported for it.
        if (!clip || reachPast(text.ink, *clip) <= rule.slack) {
            const float past = reachPast(text.ink, screen);
            if (past > rule.edgeSlack)
                problems.push_back("text " + quoted(text.text) + " runs past the screen by " + points(past) +
                                   " points");
        }
        if (text.backdrop >= 0) {
            const eng::Rect& panel = drawn[static_cast<size_t>(text.backdrop)].bounds;
            // A band from edge to edge is the screen's background, whose colours may change under a text.
            const bool background = panel.size.width >= screen.size.width * 0.95f;
            // Uses the clipped ink, since what the clip removes cannot be seen outside the panel.
            // The panel's own bounds are those before any clip.
            const float past = reachPast(ink, panel);
            if (!background && past > rule.slack)
                problems.push_back("text " + quoted(text.text) + " runs past its panel by " + points(past) + " points");
        }
    }
    return problems;
}

}  // namespace gallery
