#pragma once
// The link between one pending download and the delegate that asked for it. The delegate is not owned: it clears the
// link when it detaches or goes.

#include <utility>

#include "engine/core/Object.h"

class ResourceDownloadDelegate;

class ResourceDownloadDelegateRapper : public eng::Object {
public:
    /// A link to the delegate, made the delegate's latest.
    static eng::Ref<ResourceDownloadDelegateRapper> create(ResourceDownloadDelegate* delegate);

    virtual ResourceDownloadDelegate* getDelegate() const { return m_delegate; }
    virtual void setDelegate(ResourceDownloadDelegate* delegate) { m_delegate = delegate; }

    /// Calls the delegate while it is linked, holding it meanwhile when it is an engine object, so that it may drop
    /// whatever shows it from inside the call.
    template <class Method, class... Args>
    void call(Method method, Args&&... args) const {
        ResourceDownloadDelegate* delegate = m_delegate;
        if (!delegate) return;
        eng::Ref<eng::Object> hold(dynamic_cast<eng::Object*>(delegate));
        (delegate->*method)(std::forward<Args>(args)...);
    }

private:
    ResourceDownloadDelegateRapper() = default;

    ResourceDownloadDelegate* m_delegate = nullptr;
};
