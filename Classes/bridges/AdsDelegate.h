#pragma once
// The screen that waits for an ad: told when a video is about to show, has shown, is about to close, has closed,
// was watched to its end, or could not be shown.

class AdsDelegate {
public:
    virtual ~AdsDelegate() = default;
    virtual void adWillAppear() {}
    virtual void adWillDisappear() {}
    virtual void adDidAppear() {}
    /// The video was closed; screens count a watched video here.
    virtual void adDidDisappear() {}
    /// The video was watched to its end.
    virtual void adDidSuccess() {}
    /// No ad could be loaded or shown.
    virtual void adDidFailed() {}
};
