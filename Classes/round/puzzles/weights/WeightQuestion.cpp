/*
 * Turns a weights question into a JSON record and back, and makes new ones from a ScaleFactory.
 * toRecord writes ids and weights as decimal strings, and fromRecord rebuilds the question from
 * the same keys. Reading is all or nothing: one bad object, count or answer yields nullopt, not a
 * partial question.
 */
#include "round/puzzles/weights/WeightQuestion.h"

#include "round/puzzles/RecordFields.h"

namespace {

// A limit for reading records; ScaleFactory itself puts at most two objects on a pan.
constexpr size_t kMostOnAPan = 4;

// These are the weights ScaleFactory hands out. A new weight there has to be added here too, or
// its records will be refused.
bool isWeight(int weight) { return weight == 100 || weight == 50 || weight == 25 || weight == 12 || weight == 5; }

std::optional<WeightObject> objectFrom(const Json::Value& record) {
    const std::optional<int> id = RecordFields::integerIn(record, "objectid", 1, 25);
    const std::optional<int> weight = RecordFields::integer(RecordFields::member(record, "weight"));
    if (!id || !weight || !isWeight(*weight)) return std::nullopt;
    return WeightObject{*id, *weight};
}

std::optional<std::vector<WeightObject>> objectsFrom(const Json::Value& array, size_t minCount, size_t maxCount) {
    // Both bounds are inclusive, and a minimum of 0 admits an empty pan, though it must still be
    // an array.
    if (!array.isArray() || array.size() < minCount || array.size() > maxCount) return std::nullopt;
    std::vector<WeightObject> objects;
    for (const Json::Value& entry : array) {
        const std::optional<WeightObject> object = objectFrom(entry);
        if (!object) return std::nullopt;
        objects.push_back(*object);
    }
    return objects;
}

Json::Value objectsRecord(const std::vector<WeightObject>& objects) {
    // Created as an array up front, so an empty pan is written as an empty array, which
    // objectsFrom can read back.
    Json::Value array{Json::arrayValue};
    for (const WeightObject& object : objects) {
        Json::Value record{Json::objectValue};
        record["objectid"] = std::to_string(object.objectId);
        record["weight"] = std::to_string(object.weight);
        array.append(record);
    }
    return array;
}

}  // namespace

int WeightQuestion::complexityForCounter(int counter) {
    // Each test relies on the ones above it. Complexity does not simply grow: counter 28 gives 2,
    // 29 to 39 give 0, 40 to 50 give 1, and 58 onwards gives 3.
    if (counter <= 1) return 0;
    if (counter == 2) return 1;
    if (counter <= 10) return 0;
    if (counter <= 20) return 1;
    if (counter <= 28) return 2;
    if (counter <= 39) return 0;
    if (counter <= 50) return 1;
    return counter <= 57 ? 2 : 3;
}

WeightQuestion WeightQuestion::generate(ScaleFactory& factory, int complexity, PuzzleRandom random) {
    WeightQuestion question;
    // Has to run first: the choices and the answer read below are the ones this call leaves in the
    // factory.
    question.scales = factory.generateScales(complexity, random);
    question.choices = factory.getChosanObjects();
    question.correctOption = factory.getCorrectAnswer();
    return question;
}

std::optional<WeightQuestion> WeightQuestion::fromRecord(const Json::Value& record) {
    std::optional<std::vector<WeightObject>> choices = objectsFrom(RecordFields::member(record, "choices"), 2, 4);
    const std::optional<int> answer = RecordFields::integerIn(record, "correctoption", 1, 25);
    const Json::Value& scales = RecordFields::member(record, "scales");
    if (!choices || !answer || !scales.isArray() || scales.empty() || scales.size() > 3) return std::nullopt;

    std::vector<int> ids;
    int heaviest = 0;
    for (const WeightObject& choice : *choices) {
        ids.push_back(choice.objectId);
        if (choice.weight == 100) ++heaviest;
        // A choice of 100 must be the answer: with object 7 at 100 and object 3 at 50, an answer
        // of 3 is refused.
        if (choice.weight == 100 && choice.objectId != *answer) return std::nullopt;
    }
    // Exactly one 100 also proves that the answer is among the choices. Ids must differ because
    // the answer is known by its id alone.
    if (heaviest != 1 || !RecordFields::distinct(ids)) return std::nullopt;

    WeightQuestion question{std::move(*choices), *answer, {}};
    for (const Json::Value& scale : scales) {
        // Objects on the pans are not matched against the choices, as a scale may hold a weight of
        // 5 that is not one of them.
        std::optional<std::vector<WeightObject>> left =
            objectsFrom(RecordFields::member(scale, "left"), 0, kMostOnAPan);
        std::optional<std::vector<WeightObject>> right =
            objectsFrom(RecordFields::member(scale, "right"), 0, kMostOnAPan);
        if (!left || !right) return std::nullopt;
        question.scales.push_back(WeightScale{std::move(*left), std::move(*right)});
    }
    return question;
}

Json::Value WeightQuestion::toRecord() const {
    Json::Value record{Json::objectValue};
    // The type and subtype label the record; fromRecord does not look at them.
    record["type"] = "Logic";
    record["subtype"] = "Weight";
    record["choices"] = objectsRecord(choices);
    record["correctoption"] = std::to_string(correctOption);
    Json::Value scaleRecords{Json::arrayValue};
    for (const WeightScale& scale : scales) {
        Json::Value entry{Json::objectValue};
        entry["left"] = objectsRecord(scale.left);
        entry["right"] = objectsRecord(scale.right);
        scaleRecords.append(entry);
    }
    record["scales"] = scaleRecords;
    return record;
}
