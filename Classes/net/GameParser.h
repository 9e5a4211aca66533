#pragma once
// Server replies and stored JSON turned into the engine's dictionaries, arrays and texts, and engine values turned
// back into JSON. Every number becomes a decimal text and every boolean "1" or "0". Stateless and never throwing:
// text that does not parse, or a member of another type than expected, gives the documented empty result.

#include <json/json.h>

#include <string>
#include <string_view>

#include "engine/core/Values.h"

class GameParser {
public:
    // Conversions.

    /// Strings as they are; numbers and booleans as the decimal text of a 32-bit signed integer (a fraction cut
    /// toward zero, out of range 0); arrays and objects converted deeply with nulls left out. Null for a JSON null.
    static eng::Ref<eng::Object> jsonToCCObject(const Json::Value& value);
    /// The converted members of an object; an empty dictionary for any other value.
    static eng::Ref<eng::Dictionary> jsonToCCDict(const Json::Value& value);
    /// The converted elements of an array; an empty array for any other value.
    static eng::Ref<eng::Array> jsonToCCArray(const Json::Value& value);
    /// Texts as strings, arrays as arrays (an empty one as null), dictionaries as objects (an empty one as {});
    /// anything else, null included, as null.
    static Json::Value ccObjToJSONValue(const eng::Object* object);
    /// As ccObjToJSONValue, except that an empty dictionary, at any depth, is null.
    static Json::Value ccObjToJSON(const eng::Object* object);
    /// The compact JSON text of ccObjToJSONValue with one newline at the end; empty for a null object.
    static std::string convertToJson(const eng::Object* object);
    /// The same writer for a JSON value: every JSON text that a request field carries is written by it.
    static std::string convertToJson(const Json::Value& value);
    /// The compact JSON text of ccObjToJSON, without the writer's newline; "null" for none or an empty dictionary.
    static std::string dictionaryToJsonText(const eng::Dictionary* dictionary);

    // Readers of JSON texts.

    /// The top-level members; an empty dictionary when the text is not a JSON object.
    static eng::Ref<eng::Dictionary> getDictFromJSON(std::string_view text);
    /// A dictionary, array or text; null when the text is no JSON or is JSON null.
    static eng::Ref<eng::Object> getCCObjectFromJSON(std::string_view text);
    /// The coin-pack list.
    static eng::Ref<eng::Object> parseInAppData(std::string_view text);
    static eng::Ref<eng::Dictionary> parseRandomUserData(std::string_view text);
    /// 1 in progress, 2 completed, 3 resigned, 0 anything else.
    static int getGameStatus(std::string_view status);

    /// One multi-player game; with the players' profile keys when asked and present.
    static eng::Ref<eng::Dictionary> getDataFromGameJson(const Json::Value& game, bool withUserInfo);
    /// One practice game.
    static eng::Ref<eng::Dictionary> getSinglePlayerDataFromGameJson(const Json::Value& game);
    /// Adds both players' profile keys; the record whose "id" is the initiator's id belongs to the initiator.
    static void parseGameUserInfo(const Json::Value& info, std::string_view initiatorId, eng::Dictionary& game);

    /// The game lists ("single-active", "curr-games", "single-history", "played-games", "notification"); an empty
    /// dictionary when the text is not a JSON object, and no key for a member that is absent or mistyped.
    static eng::Ref<eng::Dictionary> parseGameDataJson(std::string_view text);
    /// The sync reply as {"other-data", "games"}; null when the text is not a JSON object or lacks "gameDataJson".
    static eng::Ref<eng::Dictionary> parseGameSyncData(std::string_view text);
    /// One game with its rounds and messages; null when "gameData" is not an object.
    static eng::Ref<eng::Dictionary> parseGameData(std::string_view text);

private:
    /// A string's characters, or a number's or boolean's converted text; empty for anything else.
    static std::string textOf(const Json::Value& value);
    /// The number's whole part in decimal; "0" for anything else.
    static std::string wholeNumberText(const Json::Value& value);
    /// True for true, a non-zero number, a non-empty text, array or object.
    static bool isTruthy(const Json::Value& value);
    static eng::Ref<eng::Array> integerTexts(const Json::Value& array);
    static void readCommonGameKeys(const Json::Value& game, eng::Dictionary& out);
    /// The dictionary of a member that is a string holding a JSON object; null otherwise.
    static eng::Ref<eng::Dictionary> embeddedObject(const Json::Value& value);
    static eng::Ref<eng::Dictionary> syncSettings(const Json::Value& versions);
};
