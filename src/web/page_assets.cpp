/*
 * Finds a built-in file by linear search; the pointer returned refers into PageAssets()'s own
 * table.
 */
#include "web/page_assets.h"

namespace calvessa::web {

const PageAsset* FindPageAsset(std::string_view path) {
    if (path == "/") path = "/index.html";
    for (const PageAsset& asset : PageAssets())
        if (asset.path == path) return &asset;
    return nullptr;
}

}  // namespace calvessa::web
