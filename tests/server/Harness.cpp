#include "server/Harness.h"

#include <openssl/evp.h>

#include <fstream>
#include <random>

#include "tests/support/CardPairTurn.h"

namespace gameserver::testing {

namespace {
std::string compact(const Json::Value& v) {
    Json::StreamWriterBuilder b;
    b["indentation"] = "";
    return Json::writeString(b, v);
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

std::string md5(const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_Digest(text.data(), text.size(), out, &size, EVP_md5(), nullptr);
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned i = 0; i < size; ++i) {
        hex += digits[out[i] >> 4];
        hex += digits[out[i] & 15];
    }
    return hex;
}
}  // namespace

TempDir::TempDir() {
    std::random_device rd;
    m_path = std::filesystem::temp_directory_path() / ("dexamora-server-test-" + std::to_string(rd()));
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

void writeContent(const std::filesystem::path& folder) {
    writeFile(folder / "virtualgoods/515005.json", R"({
      "rootDict": {"515005": {"id": "515005", "title": "Pokes", "isEnabled": true, "sortId": 1,
                              "gameVersionRange": [1, 99]}},
      "groupDict": {"winner": {"id": "winner", "title": "Winner", "parentList": ["515005"], "isEnabled": true,
                               "gameVersionRange": [1, 99]}},
      "itemDict": {"poke-cheap": {"id": "poke-cheap", "price": 2, "salePercentage": 0, "itemType": "00-WINNER",
                                  "parentList": ["winner"], "isEnabled": true, "gameVersionRange": [1, 99]},
                   "poke-dear": {"id": "poke-dear", "price": 10, "salePercentage": 50, "itemType": "01-LOSER",
                                 "parentList": ["winner"], "isEnabled": true, "gameVersionRange": [1, 99]}}})");
    writeFile(folder / "virtualgoods/avatars.json", R"({
      "rootDict": {"avatars": {"id": "avatars", "title": "Avatars"}},
      "groupDict": {"male": {"id": "male", "title": "Male Avatars", "parentList": ["avatars"]}},
      "itemDict": {"avatar-free": {"id": "avatar-free", "price": 0, "parentList": ["male"]},
                   "avatar-paid": {"id": "avatar-paid", "price": 4, "parentList": ["male"],
                                   "resources": "{\"b-icon\": {\"id\": \"n1\"}}"}}})");
    writeFile(folder / "inapp.json", R"({"version": 1, "dataList": [
      {"productId": "coins.small", "reward": "20", "isEnabled": 1, "reuseableType": "01-CONSUMEABLE",
       "salePercentage": 0, "displayPrice": "0.99"},
      {"productId": "coins.sale", "reward": "100", "isEnabled": 1, "reuseableType": "01-CONSUMEABLE",
       "salePercentage": 50, "displayPrice": "3.99"}]})");
    writeFile(folder / "news.json", R"({"version": 1, "dataList": [{"sortId": 1, "newsText": "Hello", "icon": "n1",
      "newsUrl": "https://example.org"}]})");
    writeFile(folder / "resources/n1", "PICTURE");
}

std::string sign(Json::Value& body, const std::string& constant) {
    std::string text;
    for (const std::string& name : body.getMemberNames()) {  // jsoncpp keeps members in byte order
        if (name == "auth") continue;
        text += name;
        const Json::Value& v = body[name];
        if (v.type() == Json::intValue)
            text += std::to_string(v.asInt64());
        else if (v.type() == Json::stringValue)
            text += v.asString();
        else if (v.type() == Json::arrayValue)
            for (const Json::Value& e : v) {
                if (e.type() == Json::intValue)
                    text += std::to_string(e.asInt64());
                else if (e.type() == Json::stringValue)
                    text += e.asString();
                else if (e.type() == Json::booleanValue)
                    text += e.asBool() ? "true" : "false";
            }
    }
    body["auth"] = md5(text + constant);
    return compact(body) + "\n";
}

Harness::Harness() : m_dir(std::make_unique<TempDir>()) { start(m_dir->path()); }
Harness::Harness(const std::filesystem::path& dataDir) { start(dataDir); }

void Harness::start(const std::filesystem::path& dataDir) {
    writeContent(dataDir / "content");
    GameServer::Options options;
    options.dataDir = (dataDir / "data").string();
    options.contentDir = (dataDir / "content").string();
    options.signingConstant = kConstant;
    options.tokenSalt = kSalt;
    options.botTickSeconds = 0;
    options.logRequests = false;
    options.seed = 7;
    options.clock = [this] { return now.load(); };
    m_server = std::make_unique<GameServer>(options);
    if (!m_server->start()) throw std::runtime_error("the server did not start");
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_server->port());
}

Harness::~Harness() {
    m_client.reset();
    if (m_server) m_server->stop();
}

Json::Value Harness::post(const std::string& path, Json::Value body) {
    body["__ts"] = std::to_string(ts++);
    body["gameVersion"] = "1.010000";
    body["appId"] = "android-test";
    body["buildType"] = "01-DEV";
    m_lastBody = sign(body);
    return postRaw(path, m_lastBody);
}

Json::Value Harness::postRaw(const std::string& path, const std::string& bytes) {
    const auto res = m_client->Post(path, bytes, "application/json");
    if (!res || res->status != 200) return Json::nullValue;
    Json::Value reply;
    std::string errors;
    Json::CharReaderBuilder b;
    std::unique_ptr<Json::CharReader> reader{b.newCharReader()};
    if (!reader->parse(res->body.data(), res->body.data() + res->body.size(), &reply, &errors)) return Json::nullValue;
    return reply;
}

std::string Harness::registerPlayer(const std::string& email) {
    Json::Value body;
    body["email"] = email;
    body["password"] = "secret";
    return post("/registerwithemail", body)["id"].asString();
}

Json::Value Harness::sync(const std::string& userId) {
    Json::Value body;
    body["gameuserId"] = userId;
    return post("/serversync", body);
}

std::int64_t Harness::coins(const std::string& userId) { return sync(userId)["coinCount"].asInt64(); }

std::string scoreText(int subCategory, int score) {
    return "{\"" + std::to_string(subCategory) + "\":" + std::to_string(score) + "}";
}

Json::Value turnBody(const std::string& userId, const std::string& gameId, int turnCount, int score,
                     const Json::Value& powerUps) {
    return test_support::cardPairTurnBody({userId, gameId, turnCount, score, 1, powerUps});
}

}  // namespace gameserver::testing
