/*
 * Feeds small catalogues to the store manager and checks what the resulting store, group and item
 * records answer. Each test describes its records with CatalogueBuilder and hands them to apply,
 * which loads them as the data of store "515005"; the test then looks records up by id through the
 * manager. Groups and items are tied to their parents only by the ids in parentList, so most
 * expectations concern which records a parent ends up with and in what order. Draws that depend on
 * chance are repeated over fixed seeds.
 */
#include "engine/core/Random.h"
#include "store/VCategory.h"
#include "store/VItem.h"
#include "store/VStore.h"
#include "tests/Classes/store/CatalogueBuilder.h"
#include "tests/Classes/store/StoreFixture.h"

using namespace store_test;

namespace {

class CatalogueTest : public StoreFixture {
protected:
    void apply(const CatalogueBuilder& builder) {
        // Goes through the written text, so values arrive as parsed JSON. The reply has one outer
        // member, and taking the first name reaches the catalogue without repeating its key here.
        const Json::Value reply = eng::json::parseOrNull(builder.body());
        manager().setCompleteStoreData("515005", eng::json::toDictionary(reply[reply.getMemberNames().front()]));
    }
    static std::vector<std::string> ids(const eng::Array* records) {
        std::vector<std::string> out;
        // A missing list and an empty one both come out as no ids; tests that need to tell them
        // apart compare the list itself with nullptr.
        if (!records) return out;
        for (const auto& record : *records)
            out.push_back(dynamic_cast<StoreBaseItem*>(record.get())->idText());
        return out;
    }
    // Makes a change for CatalogueBuilder::item. It keeps the pointer and not a copy of the text,
    // so pass a string literal.
    static auto type(const char* itemType) {
        return [itemType](Json::Value& r) { r["itemType"] = itemType; };
    }
};

TEST_F(CatalogueTest, RecordsReadTheirEntryAndLinkToTheirParents) {
    // Parents that are not in the catalogue are skipped without harming the links to the real
    // ones: "both" still appears in g1 and g2.
    apply(CatalogueBuilder("515005")
              .group("g1", 1, {"515005"})
              .group("g2", 2, {"515005", "no-such-store"})
              .item("both", 1, {"g1", "g2", "no-such-group"}, [](Json::Value& r) {
                  r["description"] = "Shared";
                  r["resources"] = resourcesWith("icon-key", "video-key");
                  r["videoUrl"] = "https://v.example/watch";
                  r["price"] = 7;
                  r["salePercentage"] = 0;
              }));
    VItem* item = manager().getItem("both");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getDescription()->value(), "Shared");
    EXPECT_EQ(item->getTitle()->value(), "Title both");
    EXPECT_EQ(item->getDeviceOS(), nullptr);  // absent stays none
    EXPECT_EQ(item->getThumbKey(false)->value(), "icon-key");
    EXPECT_EQ(item->getThumbKey(true), nullptr);
    EXPECT_EQ(item->getZipKey()->value(), "video-key");
    EXPECT_EQ(item->getYoutubeURL()->value(), "https://v.example/watch");
    EXPECT_EQ(item->getPrice(), 7);
    EXPECT_EQ(ids(manager().getCategory("g1")->getItems()), (std::vector<std::string>{"both"}));
    EXPECT_EQ(ids(manager().getCategory("g2")->getItems()), (std::vector<std::string>{"both"}));
    EXPECT_EQ(ids(manager().getStore("515005")->getSortedCategories()), (std::vector<std::string>{"g1", "g2"}));
    EXPECT_EQ(manager().getItem("g1"), nullptr);  // each kind is looked up in its own table
}

TEST_F(CatalogueTest, AMistypedOrMissingValueReadsAsNone) {
    apply(CatalogueBuilder("515005").group("g", 1, {"515005"}).item("odd", 1, {"g"}, [](Json::Value& r) {
        // Each line spoils one value in its own way: text for a number, null for a flag, text that
        // does not parse, a list for a price, and text for a list. The record itself must survive,
        // reading zero, false or none for each.
        r["sortId"] = "many";
        r["isEnabled"] = Json::Value();
        r["resources"] = "{not json";
        r["price"] = Json::Value(Json::arrayValue);
        r["parentList"] = "g";
    }));
    VItem* item = manager().getItem("odd");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->getSortId(), 0);
    EXPECT_FALSE(item->getIsEnabled());
    EXPECT_EQ(item->getResources(), nullptr);
    EXPECT_EQ(item->getThumbKey(false), nullptr);
    EXPECT_EQ(item->getPrice(), 0);
    // The parent was given as the text "g" and not as a list, so no link is made, and a group
    // without items has no list at all.
    EXPECT_EQ(manager().getCategory("g")->getItems(), nullptr);
}

TEST_F(CatalogueTest, OnlyRecordsWhoseVersionRangeHoldsTheGameAreSupported) {
    struct Case {
        const char* range;
        bool supported;
    };
    // [1.01, 2] passes and [1.02, 2] fails, which puts the game's version at 1.01 or above but
    // below 1.02. A range with one bound, with text bounds or with none counts as unsupported.
    const Case cases[] = {
        {"[1.0, 1.01]", false}, {"[1.01, 2]", true},       {"[1.0, 1.5]", true}, {"[1.02, 2]", false},
        {"[1]", false},         {"[\"a\", \"b\"]", false}, {"null", false},
    };
    CatalogueBuilder builder("515005");
    builder.group("g", 1, {"515005"});
    int n = 0;
    for (const auto& c : cases) {
        builder.item("i" + std::to_string(n++), 1, {"g"},
                     [&c](Json::Value& r) { r["gameVersionRange"] = eng::json::parseOrNull(c.range); });
    }
    apply(builder);
    // The ids are numbered by position, so this loop has to walk the cases in the same order as
    // the one that built them.
    n = 0;
    for (const auto& c : cases)
        EXPECT_EQ(manager().getItem("i" + std::to_string(n++))->getIsSupported(), c.supported) << c.range;
}

TEST_F(CatalogueTest, SortedItemsFollowTheMergeRuleAndLeaveOutWhatCannotBeShown) {
    apply(CatalogueBuilder("515005")
              .group("g", 1, {"515005"})
              .item("a", 2, {"g"})
              .item("b", 1, {"g"})
              .item("c", 1, {"g"})
              .item("d", 0, {"g"}, [](Json::Value& r) { r["isEnabled"] = false; })
              .item("e", 3, {"g"}, [](Json::Value& r) { r["gameVersionRange"] = Json::Value(); }));
    VCategory* group = manager().getCategory("g");
    // Equal sort ids: the right run's element goes first.
    EXPECT_EQ(ids(group->getSortedItems()), (std::vector<std::string>{"c", "b", "a"}));
    // The full list follows the same order but keeps what the sorted one drops: disabled "d" with
    // sort id 0 comes first, and "e", which has no version range, comes last with 3.
    EXPECT_EQ(ids(group->getItems()), (std::vector<std::string>{"d", "c", "b", "a", "e"}));
}

TEST_F(CatalogueTest, SalePricesRoundDown) {
    // Price, sale percentage and expected price. 5 at 50 percent off is 2.5 and gives 2; 10 at 33
    // percent off is 6.7 and gives 6; a full sale gives 0.
    const std::tuple<int, int, int> cases[] = {{5, 50, 2}, {7, 0, 7}, {4, 50, 2}, {10, 33, 6}, {3, 100, 0}};
    CatalogueBuilder builder("515005");
    for (const auto& [priceOf, saleOf, expected] : cases) {
        const int price = priceOf, sale = saleOf;  // a lambda takes copies, not structured bindings
        builder.item("p" + std::to_string(price) + "-" + std::to_string(sale), 1, {}, [&](Json::Value& r) {
            r["price"] = price;
            r["salePercentage"] = sale;
        });
    }
    apply(builder);
    for (const auto& [price, sale, expected] : cases)
        EXPECT_EQ(manager().getItem("p" + std::to_string(price) + "-" + std::to_string(sale))->getPrice(), expected);
}

TEST_F(CatalogueTest, SuggestedPokesAreDistinctItemsOfTheType) {
    // "win1" is in both groups, so collecting group by group meets it twice, yet it may be
    // suggested only once. "off" has the right type but is disabled.
    apply(CatalogueBuilder("515005")
              .group("g1", 1, {"515005"})
              .group("g2", 2, {"515005"})
              .item("win1", 1, {"g1", "g2"}, type("00-WINNER"))
              .item("win2", 2, {"g2"}, type("00-WINNER"))
              .item("lose", 3, {"g1"}, type("01-LOSER"))
              .item("off", 4, {"g1"}, [](Json::Value& r) {
                  r["itemType"] = "00-WINNER";
                  r["isEnabled"] = false;
              }));
    VStore* store = manager().getStore("515005");
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        eng::random().seed(seed);
        auto drawn = ids(store->getSuggestedPokes("00-WINNER"));
        // The draw's order depends on the seed, so the ids are sorted and only the set is
        // compared.
        std::sort(drawn.begin(), drawn.end());
        EXPECT_EQ(drawn, (std::vector<std::string>{"win1", "win2"}));
    }
    EXPECT_EQ(store->getSuggestedPokes("02-NEUTRAL"), nullptr);
}

TEST_F(CatalogueTest, AFreePokeCostsLessThanThreeAfterTheSale) {
    apply(CatalogueBuilder("515005")
              .group("g", 1, {"515005"})
              .item("two", 1, {"g"}, [](Json::Value& r) { r["itemType"] = "02-NEUTRAL", r["price"] = 2; })
              .item("three", 2, {"g"}, [](Json::Value& r) { r["itemType"] = "02-NEUTRAL", r["price"] = 3; })
              .item("sale", 3, {"g"},
                    [](Json::Value& r) { r["itemType"] = "01-LOSER", r["price"] = 4, r["salePercentage"] = 50; }));
    VStore* store = manager().getStore("515005");
    // With "two" and "three" both of the asked type, one lucky draw would prove little; ten seeds
    // must all avoid the item that costs exactly 3.
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        eng::random().seed(seed);
        EXPECT_EQ(store->getFreePoke("02-NEUTRAL")->idText(), "two");
    }
    // The listed price of 4 is too high, but half off makes it 2, which is under the limit.
    EXPECT_EQ(store->getFreePoke("01-LOSER")->idText(), "sale");
    EXPECT_EQ(store->getFreePoke("00-WINNER"), nullptr);
}

}  // namespace
