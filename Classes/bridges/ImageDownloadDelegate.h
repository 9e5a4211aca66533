#pragma once
// What asks the Java picture downloader for a file (the icon loaders): told once whether the file arrived.

#include <string>

class ImageDownloadDelegate {
public:
    virtual ~ImageDownloadDelegate() = default;
    virtual void ImageDownloadCallback(bool success, const std::string& path) = 0;
};
