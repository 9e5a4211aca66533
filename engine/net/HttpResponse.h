#pragma once
// The outcome of one send of a request: only a completed transfer with status 200 succeeded; the code is the HTTP
// status, or negative when no HTTP response arrived at all.

#include <string>
#include <utility>

#include "engine/net/HttpRequest.h"

namespace eng {

class HttpResponse : public Object {
public:
    static Ref<HttpResponse> create(Ref<HttpRequest> request, bool succeeded, long code, std::string body,
                                    std::string error = {}) {
        return Ref<HttpResponse>(
            new HttpResponse(std::move(request), succeeded, code, std::move(body), std::move(error)));
    }

    /// The request this answers; it can be sent again as it is.
    HttpRequest* getHttpRequest() const { return m_request.get(); }
    bool isSucceed() const { return m_succeeded; }
    long getResponseCode() const { return m_code; }
    const std::string& getResponseData() const { return m_body; }
    /// Why the transfer failed; empty when it completed.
    const std::string& getErrorBuffer() const { return m_error; }

private:
    HttpResponse(Ref<HttpRequest> request, bool succeeded, long code, std::string body, std::string error)
        : m_request(std::move(request)),
          m_succeeded(succeeded),
          m_code(code),
          m_body(std::move(body)),
          m_error(std::move(error)) {}

    Ref<HttpRequest> m_request;
    bool m_succeeded;
    long m_code;
    std::string m_body;
    std::string m_error;
};

}  // namespace eng
