#pragma once
// One HTTP request: address, method, body bytes, header lines, an optional tag and the target of its reply. The
// client copies what it sends, so the request may be changed or sent again while an earlier send is in flight.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Handler.h"

namespace eng {

class HttpClient;
class HttpResponse;

class HttpRequest : public Object {
public:
    enum class Type { Get, Post };
    using Callback = Handler<void(HttpClient*, HttpResponse*)>;

    static Ref<HttpRequest> create() { return Ref<HttpRequest>(new HttpRequest); }

    void setUrl(std::string url) { m_url = std::move(url); }
    const std::string& getUrl() const { return m_url; }
    void setRequestType(Type type) { m_type = type; }
    Type getRequestType() const { return m_type; }
    /// The body of a POST; a GET sends none.
    void setRequestData(std::string bytes) { m_data = std::move(bytes); }
    void setRequestData(const char* bytes, size_t size) { m_data.assign(bytes, size); }
    const std::string& getRequestData() const { return m_data; }
    /// Lines "Name: value"; a line holding a line break is not sent.
    void setHeaders(std::vector<std::string> headers) { m_headers = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return m_headers; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    const std::string& getTag() const { return m_tag; }
    /// The client holds the callback's target from the send until the reply has been handed over.
    void setResponseCallback(Callback callback) { m_callback = std::move(callback); }
    template <class T, class M>
    void setResponseCallback(T* target, void (M::*method)(HttpClient*, HttpResponse*)) {
        m_callback = Callback(target, method);
    }
    const Callback& getResponseCallback() const { return m_callback; }

private:
    HttpRequest() = default;

    std::string m_url;
    Type m_type = Type::Get;
    std::string m_data;
    std::vector<std::string> m_headers;
    std::string m_tag;
    Callback m_callback;
};

}  // namespace eng
