// Records the pages the program asks the desktop to open, for one scope,
// instead of starting a browser; the previous opener comes back at the end.
#pragma once

#include "app/shell/UrlSeam.h"

#include <QUrl>
#include <vector>

namespace QuillmarkTest {

class UrlOpenerScope {
public:
    // succeeds: what the desktop answers (false: it could not open the page).
    explicit UrlOpenerScope(bool succeeds = true) : succeeds_(succeeds)
    {
        previous_ = Quillmark5::SetUrlOpener([this](const QUrl &url) {
            opened.push_back(url);
            return succeeds_;
        });
    }
    ~UrlOpenerScope() { Quillmark5::SetUrlOpener(previous_); }
    UrlOpenerScope(const UrlOpenerScope &) = delete;
    UrlOpenerScope &operator=(const UrlOpenerScope &) = delete;

    void SetSucceeds(bool succeeds) { succeeds_ = succeeds; }

    std::vector<QUrl> opened;

private:
    bool succeeds_;
    Quillmark5::UrlOpener previous_;
};

} // namespace QuillmarkTest
