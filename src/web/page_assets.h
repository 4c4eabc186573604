// The page's files (HTML, style sheets, scripts and the chart library), built into the
// program when it is made: nothing of the page is read from disk at run time, so no
// request path ever reaches the file system.
#pragma once

#include <span>
#include <string_view>

namespace calvessa::web {

struct PageAsset {
    std::string_view path;  // as requested: "/index.html", "/page.js", ...
    std::string_view contentType;
    std::string_view bytes;
};

std::span<const PageAsset> PageAssets();

// The asset a request path names exactly ("/" is the page itself); null for any other
// path. Nothing is decoded, joined or normalised here: a path is a key in a table.
const PageAsset* FindPageAsset(std::string_view path);

}  // namespace calvessa::web
