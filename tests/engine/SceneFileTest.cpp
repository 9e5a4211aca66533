/*
 * Reads small JSON scenes through a reader that knows a handful of test classes, and checks the
 * tree, the bindings and the reports that come out. The test classes note what the reader does to
 * them: which members and selectors it offers, in what order children arrive, when a node hears
 * that it loaded. `testReader` ties class names to loaders, and a test then passes a file name
 * and, in some cases, an owner object. Other tests cover error messages, the parse cache and the
 * mapping of names to files.
 */
#include <gtest/gtest.h>

#include "SceneFileFixture.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scenefile/LabelTTFLoader.h"
#include "engine/scenefile/LayerLoader.h"

using namespace eng;

namespace {
// A button of the test's own: a node with a menu selector.
struct Button : Node {
    static Ref<Button> create() { return Ref<Button>(new Button); }
    Handler<void(Object*)> callback;
};
struct ButtonLoader : ClassLoader<Button> {
    // Takes `selector` itself and passes the rest to the base loader, which is what makes `tag`
    // and `name` work on a button. Returning true says that the property was taken.
    bool setProperty(Node* node, const Property& p) override {
        if (p.name() != "selector") return NodeLoader::setProperty(node, p);
        static_cast<Button*>(node)->callback = p.menuSelector();
        return true;
    }
};

// Sees its children through the virtual addChild.
struct Box : Node {
    static Ref<Box> create() { return Ref<Box>(new Box); }
    void addChild(Node* child, int z, int tag) override {
        // Noted before the base class files the child by z, so `added` holds the order of the
        // calls, not the drawing order.
        added.push_back(child);
        Node::addChild(child, z, tag);
    }
    std::vector<Node*> added;
};

// Owns the members of its own sub-tree.
struct Cell : Node, MemberAssigner {
    static Ref<Cell> create() { return Ref<Cell>(new Cell); }
    bool assignMember(Object* target, std::string_view name, Node* node) override {
        // False refuses the offer. Checking the target as well as the name keeps a cell from
        // taking members meant for another owner.
        if (target != this || name != "m_label") return false;
        m_label = node;
        return true;
    }
    // Weak, as the tree already owns the label; a strong reference here would outlast its removal
    // from the cell.
    Weak<Node> m_label;
};

// Plays a full screen class: it takes members, resolves a selector and listens for its own
// loading, and writes the first and last of these to `events` so that a test can compare their
// order.
struct Screen : Layer, MemberAssigner, SelectorResolver, NodeLoadedListener {
    static Ref<Screen> create() {
        Ref<Screen> s(new Screen);
        return s->init() ? s : nullptr;
    }
    bool assignMember(Object* target, std::string_view name, Node* node) override {
        if (target != this) return false;
        // Noted before the name is looked at, so a name that is then refused would show up in
        // `events` too.
        events.push_back("member " + std::string(name));
        if (name == "m_box") return (m_box = cast<Box>(node)), true;
        if (name == "m_icon") return (m_icon = cast<Sprite>(node)), true;
        if (name == "m_cell") return (m_cell = cast<Cell>(node)), true;
        return false;
    }
    Handler<void(Object*)> resolveMenuSelector(Object* target, std::string_view name) override {
        // Answers for itself and for the one name it knows; an empty handler means that the name
        // was not resolved.
        if (target == this && name == "onPlay") return {this, &Screen::onPlay};
        return {};
    }
    // The text depends on whether `m_box` is set at this moment, which is how the test tells that
    // binding came before the call.
    void onNodeLoaded(Node* node, NodeLoader*) override { events.push_back(m_box ? "loaded, bound" : "loaded"); }
    void onPlay(Object* sender) { played = sender; }

    Weak<Box> m_box;
    Weak<Sprite> m_icon;
    Weak<Cell> m_cell;
    std::vector<std::string> events;
    Object* played = nullptr;
};

// An object outside the tree that the reader is given as owner.
struct Holder : Object, MemberAssigner {
    bool assignMember(Object* target, std::string_view name, Node* node) override {
        if (target != this || name != "m_first") return false;
        m_first = node;
        return true;
    }
    Weak<Node> m_first;
};

// A label kind whose whole-number property is not a tag but picks its text, as localised labels do.
struct NumberedLabel : LabelTTF {
    static Ref<NumberedLabel> create() {
        Ref<NumberedLabel> label(new NumberedLabel);
        return label->init() ? label : nullptr;
    }
};
struct NumberedLabelLoader : ClassLoader<NumberedLabel, LabelTTFLoader> {
    bool setProperty(Node* node, const Property& p) override {
        // Every `tag` ends here, whatever its value, and never reaches the base loader, so the
        // node keeps no tag. The value 3 sets the text to "third"; another number would change
        // nothing.
        if (p.name() != "tag") return LabelTTFLoader::setProperty(node, p);
        if (auto index = p.integer(); index && *index == 3) static_cast<Label*>(node)->setString("third");
        return true;
    }
};

// Drops its later siblings when it hears that it loaded.
struct Dropper : Node, NodeLoadedListener {
    static Ref<Dropper> create() { return Ref<Dropper>(new Dropper); }
    void onNodeLoaded(Node*, NodeLoader*) override {
        // Loops over a copy, because `removeChild` changes the parent's own list. The copied
        // references also keep the siblings alive until the loop ends.
        for (auto& sibling : std::vector<Ref<Node>>(getParent()->getChildren()))
            if (sibling != this) getParent()->removeChild(sibling);
    }
};
struct Noter : Node, NodeLoadedListener {
    static Ref<Noter> create() { return Ref<Noter>(new Noter); }
    void onNodeLoaded(Node*, NodeLoader*) override { ++*heard; }
    // Static, since the loader creates the node and the test has no chance to hand it a counter.
    // It must be set before a file with a `Noter` is read, and it points at a local of that test.
    static inline int* heard = nullptr;
};

// Builds a new library on each call, so loaders registered here do not affect readers made
// elsewhere. The second template argument picks the base loader: `Screen` takes a layer's
// properties, and those without one get the plain node's.
Ref<SceneReader> testReader() {
    Ref<NodeLoaderLibrary> library = NodeLoaderLibrary::createWithDefaults();
    library->registerLoader("Screen", make<ClassLoader<Screen, LayerLoader>>());
    library->registerLoader("Box", make<ClassLoader<Box>>());
    library->registerLoader("Cell", make<ClassLoader<Cell>>());
    library->registerLoader("Button", make<ButtonLoader>());
    library->registerLoader("NumberedLabel", make<NumberedLabelLoader>());
    library->registerLoader("Dropper", make<ClassLoader<Dropper>>());
    library->registerLoader("Noter", make<ClassLoader<Noter>>());
    return SceneReader::create(library);
}
}  // namespace

TEST_F(SceneFileTest, NestedNodesBindMembersAndSelectorsBeforeTheyHearTheyLoaded) {
    write("main-menu-iphone5", R"({"root": {"class": "Screen", "children": [
        {"class": "Box", "member": "m_box", "size": [200, 100], "position": ["50%", "25%"], "children": [
            {"class": "Sprite", "member": "m_icon", "position": ["50%", 10], "z": -1, "tag": 7, "opacity": 128},
            {"class": "Button", "name": "play", "selector": "onPlay", "tag": 3}]},
        {"class": "Cell", "owner": true, "member": "m_cell", "children": [{"class": "Node", "member": "m_label"}]}
    ]}})");
    // Asked for with the `.ccbi` ending although the file on disk is JSON; the reader maps the
    // name.
    Ref<Node> root = testReader()->readNodeGraphFromFile("main-menu-iphone5.ccbi");
    auto screen = cast<Screen>(root);
    ASSERT_TRUE(screen);
    // A parent is bound before its children, siblings follow file order, and the loaded call comes
    // last. `m_label` is absent, since the cell took it as owner of its own sub-tree.
    EXPECT_EQ(screen->events,
              (std::vector<std::string>{"member m_box", "member m_icon", "member m_cell", "loaded, bound"}));
    ASSERT_TRUE(screen->m_box && screen->m_icon && screen->m_cell);
    Box* box = screen->m_box.get();
    // 50% of 640 is 320 and 25% of 1136 is 284.
    EXPECT_EQ(box->getPosition(), (Vec2{320, 284}));  // percent of the window-sized screen
    // Percentages refer to the parent, here the box of 200 by 100: 50% gives 100, while the plain
    // 10 stays as it is.
    EXPECT_EQ(screen->m_icon->getPosition(), (Vec2{100, 10}));
    EXPECT_EQ(screen->m_icon->getZOrder(), -1);
    EXPECT_EQ(screen->m_icon->getTag(), 7);
    EXPECT_EQ(screen->m_icon->getOpacity(), 128);
    ASSERT_EQ(box->added.size(), 2u);
    // The icon has z -1 but comes first here because the file lists it first.
    EXPECT_EQ(box->added[0], screen->m_icon.get());
    auto* button = box->getChildByTag<Button>(3);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->getName(), "play");
    // Calls the bound handler directly, with the button as sender, so no touch is needed to reach
    // `onPlay`.
    button->callback(button);
    EXPECT_EQ(screen->played, button);
    // The cell declared itself the owner of its sub-tree.
    ASSERT_TRUE(screen->m_cell->m_label);
    EXPECT_EQ(screen->m_cell->m_label->getParent(), screen->m_cell.get());
    EXPECT_TRUE(missing.empty());
}

TEST_F(SceneFileTest, ANodeLoadedCallbackMayDropNodesThatHaveYetToHear) {
    write("dropping", R"({"root": {"class": "Node", "children": [{"class": "Dropper"}, {"class": "Noter"}]}})");
    int heard = 0;
    Noter::heard = &heard;
    Ref<Node> root = testReader()->readNodeGraphFromFile("dropping");
    ASSERT_TRUE(root);
    // The `Noter` has left the tree by now, and yet it heard once: the reader must keep the nodes
    // it has still to tell alive, and tell them even when they were removed.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_EQ(heard, 1);
}

TEST_F(SceneFileTest, AGivenOwnerTakesMembersAndWhatNobodyTakesIsReported) {
    write("profile-container", R"({"root": {"class": "Node", "children": [
        {"class": "Node", "member": "m_first"},
        {"class": "Node", "member": "m_typo"},
        {"class": "Button", "selector": "noSuchSelector"}]}})");
    auto holder = make<Holder>();
    Ref<Node> root = testReader()->readNodeGraphFromFile("profile-container.ccbi", holder.get());
    ASSERT_TRUE(root);
    ASSERT_TRUE(holder->m_first);
    EXPECT_EQ(holder->m_first->getParent(), root.get());
    ASSERT_EQ(missing.size(), 2u);
    // A node without a name appears in the path by its class and its index among its siblings, so
    // the third child is `Button[2]`. The selector comes before `m_typo`, although that node
    // stands earlier in the file, because members are handed out after the tree is built.
    EXPECT_EQ(missing[0], "scene selector: profile-container.ccbi Node/Button[2] \"noSuchSelector\"");
    EXPECT_EQ(missing[1], "scene member: profile-container.ccbi Node/m_typo \"m_typo\"");
}

TEST_F(SceneFileTest, ABrokenFileLogsOneLineNamingFileAndNodeAndBindsNothing) {
    struct Case {
        const char* json;
        const char* expected;
    };
    // Each case pairs a file with a piece of the log line it must cause. Two of them put a good
    // `m_first` child ahead of or inside the faulty part, to show that a node already built is
    // still not bound when the file fails.
    const Case cases[] = {
        {R"({"root": {"class": "Node", "children": [)", "broken.ccbi (broken.json): (file): is not valid JSON"},
        {R"({"root": {"class": "Node", "children": [{"class": "Node", "member": "m_first"}, {"class": "Nope"}]}})",
         "Node/Nope[1]: unknown class \"Nope\""},
        {R"({"root": {"class": "Node", "children": [{"class": "Sprite", "name": "icon", "position": "middle"}]}})",
         "Node/icon: property \"position\" wants [x, y]"},
        {R"({"root": {"class": "Layer", "name": "menu", "colour": "#ffffff"}})", "menu: unknown property \"colour\""},
        {R"({"root": {"class": "Node", "children": [{"class": "Node", "member": "m_first"}], "tag": "7"}})",
         "Node: property \"tag\" wants a whole number"},
        {R"({"root": {"class": "Node", "animations": {"intro": {"scale": [{"time": 0, "value": 1}]}}}})",
         "Node: animations of an unknown timeline \"intro\""},
        {R"({"timelines": [{"name": "a", "length": 1, "autoPlay": true}, {"name": "b", "length": 1, "autoPlay": true}],
             "root": {"class": "Node"}})",
         "timelines[1]: a second timeline to play on load"},
        {R"({"timelines": [{"name": "a", "length": 1}], "root": {"class": "Node", "name": "n",
             "animations": {"a": {"rotation": [{"time": 0.5, "value": 0}, {"time": 0.2, "value": 9}]}}}})",
         "n/animations \"a\" rotation[1]: a keyframe comes before the one above it"},
        {R"([{"class": "Node"}])", "the file wants an object with a \"root\" node"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // The same name is rewritten on every pass, so the loop also relies on the cache noticing
        // a changed file.
        write("broken", c.json);
        // One line per broken file is the rule under test, so the lines of the last pass must go
        // first.
        logs.clear();
        // A new holder for each pass, so that a binding made in one cannot be mistaken for one
        // made in the next.
        auto holder = make<Holder>();
        auto reader = testReader();
        EXPECT_EQ(reader->readNodeGraphFromFile("broken.ccbi", holder.get()), nullptr);
        ASSERT_EQ(logs.size(), 1u);
        EXPECT_NE(logs[0].find("Scene file broken.ccbi"), std::string::npos) << logs[0];
        EXPECT_NE(logs[0].find(c.expected), std::string::npos) << logs[0];
        EXPECT_EQ(reader->getError(), logs[0]);
        EXPECT_FALSE(holder->m_first);
    }
    // A file that exists but cannot be used is an error in the log, not a missing resource.
    EXPECT_TRUE(missing.empty());
}

TEST_F(SceneFileTest, AMissingFileIsReportedAsAMissingSceneFile) {
    EXPECT_EQ(testReader()->readNodeGraphFromFile("score-screen-iphone5.ccbi"), nullptr);
    // The report carries the name as it was asked for, not the JSON name it maps to.
    EXPECT_EQ(missing, (std::vector<std::string>{"scene file: score-screen-iphone5.ccbi"}));
}

TEST_F(SceneFileTest, AFileIsParsedOnceAndItsNodesBuiltFreshEachTime) {
    write("splash-screen", R"({"root": {"class": "Sprite", "tag": 1}})");
    // The counter belongs to the shared cache, and other tests raise it too, so only the
    // difference from here counts.
    const size_t before = SceneFileCache::shared().parseCount();
    Ref<Node> first = SceneReader::create()->readNodeGraphFromFile("splash-screen.ccbi");
    Ref<Node> second = SceneReader::create()->readNodeGraphFromFile("splash-screen.ccbi");
    ASSERT_TRUE(first && second);
    // The parsed file is shared, the nodes are not: changing one screen must not change another
    // built from the same file.
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(SceneFileCache::shared().parseCount(), before + 1);
    // A rewritten file is read again.
    write("splash-screen", R"({"root": {"class": "Sprite", "tag": 22}})");
    Ref<Node> third = SceneReader::create()->readNodeGraphFromFile("splash-screen.ccbi");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->getTag(), 22);
    EXPECT_EQ(SceneFileCache::shared().parseCount(), before + 2);
}

TEST_F(SceneFileTest, LabelsTakeTheirTextAndADerivedLoaderMayHandleAPropertyItsOwnWay) {
    write("labels", R"({"root": {"class": "Node", "children": [
        {"class": "LabelTTF", "text": "Coins", "font": "Grobold.ttf", "fontSize": 30, "dimensions": [200, 0],
         "hAlign": "right", "color": "#ffe27a", "tag": 5},
        {"class": "NumberedLabel", "text": "designed", "tag": 3},
        {"class": "LabelBMFont", "text": "120", "font": "zx-font-score.fnt", "tag": 6}]}})");
    Ref<Node> root = testReader()->readNodeGraphFromFile("labels");
    ASSERT_TRUE(root);
    auto* coins = root->getChildByTag<LabelTTF>(5);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->getString(), "Coins");
    EXPECT_EQ(coins->getFontName(), "Grobold.ttf");
    EXPECT_EQ(coins->getFontSize(), 30);
    EXPECT_EQ(coins->getDimensions().width, 200);
    EXPECT_EQ(coins->getHorizontalAlignment(), TextAlignment::Right);
    // The three pairs of hex digits are red, green and blue.
    EXPECT_EQ(coins->getColor(), (Color3B{0xff, 0xe2, 0x7a}));
    // Found by position, as its loader swallowed the tag that would have found it. All three
    // children have the same z, so they stand in file order.
    auto* numbered = cast<NumberedLabel>(root->getChildren()[1].get());
    ASSERT_TRUE(numbered);
    EXPECT_EQ(numbered->getString(), "third");
    EXPECT_EQ(numbered->getTag(), kInvalidTag);
    auto* score = root->getChildByTag<LabelBMFont>(6);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->getFntFile(), "zx-font-score.fnt");
    EXPECT_EQ(score->getString(), "120");
}

TEST_F(SceneFileTest, RequestedNamesMapToTheJsonSources) {
    // `.ccbi` gives way to `.json`, a bare name gains it, and a name that already ends in it
    // stays.
    EXPECT_EQ(SceneReader::sourceName("main-menu-iphone5.ccbi"), "main-menu-iphone5.json");
    EXPECT_EQ(SceneReader::sourceName("gifts-cell"), "gifts-cell.json");
    EXPECT_EQ(SceneReader::sourceName("credits.json"), "credits.json");
}
